#include "ui/Narration.h"

#include "game/Squares.h"

#include <cstdlib>

namespace qlm {

namespace {

// How far a square lies from another, in the words of the compass: "4 east and 5 south".
QString Distance(const RoomCell& from, int col, int row) {
  QStringList parts;
  if (col != from.Col)
    //: A part of a distance the screen reader says: %n squares east (or west, south, north).
    parts << (col > from.Col ? Narration::tr("%n east", nullptr, std::abs(col - from.Col))
                             : Narration::tr("%n west", nullptr, std::abs(col - from.Col)));
  if (row != from.Row)
    parts << (row > from.Row ? Narration::tr("%n south", nullptr, std::abs(row - from.Row))
                             : Narration::tr("%n north", nullptr, std::abs(row - from.Row)));
  //: Joins the two parts of a distance: "4 east and 5 south".
  return parts.size() == 2 ? Narration::tr("%1 and %2").arg(parts[0], parts[1]) : parts.value(0);
}

// A kind of square as the screen reader names it.
QString SpokenSquare(SquareKind kind) {
  switch (kind) {
    case SquareKind::Tower: return Narration::tr("a tower");
    case SquareKind::TreasureChamber: return Narration::tr("the Treasure Chamber");
    case SquareKind::Room: break;
  }
  return Narration::tr("a room");
}

// The four ways, in the order of the move buttons.
constexpr const char* kWays[] = {
    QT_TRANSLATE_NOOP("qlm::Narration", "north"), QT_TRANSLATE_NOOP("qlm::Narration", "east"),
    QT_TRANSLATE_NOOP("qlm::Narration", "south"), QT_TRANSLATE_NOOP("qlm::Narration", "west")};

}  // namespace

Told Narrate(const Scene& before, const Scene& after) {
  Told told;
  QStringList said;
  // A log that does not go on from what was said is a new one: nothing to tell.
  if (after.log.startsWith(before.log)) said << Sentences(after.log.mid(before.log.size()));
  if (after.life != before.life) said << LifeSentence(after.life, after.maxLife);
  if (after.gold != before.gold) said << GoldSentence(after.goldShown);
  said.removeAll(QString());
  told.now = said.join(QLatin1Char(' '));
  // Where the adventurer stands comes after all the lines, once.
  if (after.here.Col != before.here.Col || after.here.Row != before.here.Row) {
    told.last = BoardDescription(after);
  } else if (after.turnsSpent != before.turnsSpent) {
    told.last = TurnsLeftSentence(after.turnsLeft);
  }
  return told;
}

QString LifeSentence(int life, int maxLife) {
  //: Spoken when life changes: %1 life points of %2 at most.
  return Narration::tr("Life %1 of %2.").arg(life).arg(maxLife);
}

QString GoldSentence(const QString& goldShown) {
  //: Spoken when the gold changes: %1 is the gold as shown, grouped by thousands as the locale does.
  return Narration::tr("Gold %1.").arg(goldShown);
}

QString TurnsLeftSentence(int left) {
  // One turn has a sentence of its own, as English says it: the plural forms of the
  // other languages serve the others.
  return left == 1 ? Narration::tr("1 turn left.") : Narration::tr("%n turns left.", nullptr, left);
}

QString OpenWays(const std::array<bool, 4>& open) {
  QStringList ways;
  for (int d = North; d <= West; ++d) {
    if (open[d]) ways << Narration::tr(kWays[d]);
  }
  return ways.isEmpty() ? Narration::tr("none") : ways.join(QStringLiteral(", "));
}

QString SquareSentence(const Scene& scene) {
  //: Spoken; %1 is the kind of square ("a tower", "the Treasure Chamber", "a room"), %2 and %3 count from 1,
  //: %4 lists the ways open ("north, east") or says "none".
  return Narration::tr("You stand in %1, column %2, row %3. Ways open: %4.")
      .arg(SpokenSquare(scene.here.Kind))
      .arg(scene.here.Col + 1)
      .arg(scene.here.Row + 1)
      .arg(OpenWays(scene.open));
}

QString Whereabouts(const RoomCell& here) {
  QStringList said;
  if (here.Kind != SquareKind::TreasureChamber)
    //: Spoken; %1 is the distance ("4 east and 5 south").
    said << Narration::tr("The Treasure Chamber lies %1.")
                .arg(Distance(here, kTreasureChamber.Col, kTreasureChamber.Row));
  if (here.Kind != SquareKind::Tower) {
    // The nearest of the four towers, by the steps to it.
    const auto steps = [&here](const Tower& t) {
      return std::abs(t.At.Col - here.Col) + std::abs(t.At.Row - here.Row);
    };
    const Tower* nearest = &kTowers[0];
    for (const Tower& tower : kTowers) {
      if (steps(tower) < steps(*nearest)) nearest = &tower;
    }
    //: Spoken; %1 is where the tower lies ("north-west"), %2 the distance ("4 east and 5 south").
    said << Narration::tr("The nearest tower, the %1, lies %2.")
                .arg(ShownDirection(*nearest), Distance(here, nearest->At.Col, nearest->At.Row));
  }
  return said.join(QLatin1Char(' '));
}

QString BoardDescription(const Scene& scene) {
  return QStringList{SquareSentence(scene), TurnsLeftSentence(scene.turnsLeft), Whereabouts(scene.here)}
      .join(QLatin1Char(' '))
      .trimmed();
}

QString Neighbourhood(const Scene& scene) {
  const RoomCell& here = scene.here;
  // Clockwise from north; the four between are the towers' words.
  static const struct {
    int dCol, dRow;
    const char* name;
    const char* context;
  } kAround[] = {{0, -1, kWays[North], "qlm::Narration"}, {1, -1, kTowers[1].Direction, "qlm::Tower"},
                 {1, 0, kWays[East], "qlm::Narration"},   {1, 1, kTowers[2].Direction, "qlm::Tower"},
                 {0, 1, kWays[South], "qlm::Narration"},  {-1, 1, kTowers[3].Direction, "qlm::Tower"},
                 {-1, 0, kWays[West], "qlm::Narration"},  {-1, -1, kTowers[0].Direction, "qlm::Tower"}};
  QStringList explored, unexplored;
  for (const auto& a : kAround) {
    const int col = here.Col + a.dCol;
    const int row = here.Row + a.dRow;
    if (col < 0 || col >= kColumns || row < 0 || row >= kRows || !scene.board) continue;
    QString words = QCoreApplication::translate(a.context, a.name);
    if (IsTower(col, row) || IsTreasureChamber(col, row))
      words += QLatin1Char(' ') + SpokenSquare(IsTower(col, row) ? SquareKind::Tower : SquareKind::TreasureChamber);
    (scene.board->At(col, row).Unexplored ? unexplored : explored) << words;
  }
  QStringList said;
  //: Spoken on the neighbourhood key; %1 lists the squares around ("north, east a tower").
  if (!explored.isEmpty()) said << Narration::tr("Explored around you: %1.").arg(explored.join(QStringLiteral(", ")));
  //: Spoken on the neighbourhood key; %1 lists the squares around ("south, south-east").
  if (!unexplored.isEmpty()) said << Narration::tr("Not yet explored: %1.").arg(unexplored.join(QStringLiteral(", ")));
  said << Whereabouts(here);
  return said.join(QLatin1Char(' ')).trimmed();
}

QString StateSentence(const Scene& scene) {
  return SpokenState(scene.life, scene.maxLife, scene.goldShown, scene.turnsLeft) + QLatin1Char(' ') +
         SquareSentence(scene) + QLatin1Char(' ') + Whereabouts(scene.here);
}

QString SpokenState(int life, int maxLife, const QString& gold, int turnsLeft) {
  //: Spoken on the I key: %1 life points of %2 at most, %3 the gold as shown, %4 the turns left ("5 turns left").
  return Narration::tr("Life %1 of %2, gold %3, %4.")
      .arg(life)
      .arg(maxLife)
      .arg(gold, turnsLeft == 1 ? Narration::tr("1 turn left") : Narration::tr("%n turns left", nullptr, turnsLeft));
}

QString Sentences(const QString& lines) {
  QStringList sentences;
  for (QString line : lines.split(QLatin1Char('\n'))) {
    line = line.remove(QLatin1Char('_')).trimmed();
    if (line.isEmpty()) continue;
    const QChar last = line.back();
    if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?') && last != QLatin1Char(':'))
      line += QLatin1Char('.');
    sentences << line;
  }
  return sentences.join(QLatin1Char(' '));
}

QString KeyEntry(const QString& words) { return QStringLiteral("%1, %2").arg(words.left(1).toUpper(), words); }

QString KeysSentence(QStringList keys) {
  //: A key and what it does, in the list of keys: the state key.
  keys << Narration::tr("I, your state");
  //: A key and what it does, in the list of keys: the repeat key.
  keys << Narration::tr("R, the last words again");
  //: A key and what it does, in the list of keys: this list.
  keys << Narration::tr("L, these keys");
  //: A key and what it does, in the list of keys: the help window.
  keys << Narration::tr("F1, the help");
  //: Spoken on L: %1 lists the keys that work in the window, "S, Search and Plunder; I, your state".
  return Narration::tr("Keys here: %1.").arg(keys.join(QStringLiteral("; ")));
}

QString NoSuchKey(const QString& key) {
  //: Spoken when a key does nothing in the window; %1 is the key ("Q").
  return Narration::tr("%1 does nothing here. L lists the keys, F1 opens the help.").arg(key);
}

}  // namespace qlm
