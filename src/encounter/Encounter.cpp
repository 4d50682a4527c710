// The encounter window's rules: the window itself, the reaction tables, the fight,
// the escape and the searches.

#include "encounter/Encounter.h"

#include "game/Catalogue.h"
#include "game/Dice.h"
#include "game/LogBox.h"
#include "game/TextAndSums.h"

namespace qlm {

namespace {

QString PictureId(catalogue::Picture picture) { return QLatin1String(catalogue::IdOf(picture)); }
QString ClipId(catalogue::Clip clip) { return QLatin1String(catalogue::IdOf(clip)); }

// The number a field's leading digits make; 0 for an empty field.
int FieldValue(const QString& field) {
  int value = 0;
  for (QChar c : field) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
    value = value * 10 + (c.unicode() - '0');
    if (value > 100000) break;  // the tables hold single digits
  }
  return value;
}

MonsterMove MoveOf(const QString& field) {
  static const struct {
    const char* word;
    MonsterMove move;
  } kMoves[] = {{"Combat", MonsterMove::Combat},
                {"Flee", MonsterMove::Flee},
                {"Slash", MonsterMove::Slash},
                {"Escape", MonsterMove::Escape}};
  for (const auto& known : kMoves) {
    if (field == QLatin1String(known.word)) return known.move;
  }
  return MonsterMove::None;
}

}  // namespace

bool ParseReactionLine(const QString& line, ReactionRow& row) {
  QString rest = line;
  QString fields[8];
  for (int i = 0; i < 7; ++i) {
    const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
    if (semicolon < 0) return false;
    fields[i] = rest.left(semicolon);
    rest = CutFirst(rest, fields[i] + QStringLiteral(";"));
  }
  fields[7] = rest;
  row.FightReaction = MoveOf(fields[0]);
  row.FightValue = FieldValue(fields[1]);
  row.WaitReaction = MoveOf(fields[2]);
  row.WaitValue = FieldValue(fields[3]);
  row.SlashReaction = MoveOf(fields[4]);
  row.SlashValue = FieldValue(fields[5]);
  row.EscapeReaction = MoveOf(fields[6]);
  row.EscapeValue = FieldValue(fields[7]);
  return true;
}

Encounter::Encounter(GlobalState& state, EncounterFace& face) : Shared(state), face_(face) {}

void Encounter::MainLog(const QString& line) {
  if (main_) main_->Log(line);
}

void Encounter::Fought(std::optional<RunRecord::Fight::End> end) {
  if (!main_ || main_->Record().fights.empty()) return;
  RunRecord::Fight& fight = main_->Record().fights.back();
  if (end) fight.end = *end;
  else ++fight.rounds;
}

// ---------------------------------------------------------------------------
// The window's media and life

void Encounter::ResetEvent() {
  ImgEvent.Visible = false;
  for (ButtonState* button : {&buttcont, &buttescape, &buttfight, &buttcomb, &buttsearch, &buttwnsee, &buttsex})
    button->Visible = false;
  Frame.Visible = false;
  rtb2.SetText(QString());
}

void Encounter::Begin(AdventureActions& main, const EncounterStart& start) {
  main_ = &main;
  ResetEvent();
  kind_ = start.kind;
  end_ = EncounterEnd::WentOn;
  Caption = start.caption;
  for (const QString& line : start.lines) AddLog(rtb2, line);
  if (!start.picture.isEmpty()) GetJPG(start.picture);
  buttfight.Visible = start.buttons.fight;
  buttescape.Visible = start.buttons.escape;
  buttwnsee.Visible = start.buttons.waitAndSee;
  buttsearch.Visible = start.buttons.search;
  buttsex.Visible = start.buttons.whatever;
  buttcont.Visible = start.buttons.goOn;
}

void Encounter::GetJPG(const QString& id) {
  face_.LoadPicture(id);
  ImgEvent.Caption = id;
  ImgEvent.Visible = true;
  ++PictureRevision;
}

void Encounter::GetAVI(const QString& id) {
  Frame.Visible = true;
  face_.OpenClip(id);
}

void Encounter::StopAVI() {
  Frame.Visible = false;
  face_.CloseClip();
}

void Encounter::GetMonstrAttr(const QString& id) {
  const QList<QByteArray> lines = face_.TableBytes(id).split('\n');
  const int n = RandomRange(1, 15);
  const QString line = n <= lines.size() ? QString::fromLatin1(lines[n - 1]).remove(QLatin1Char('\r')) : QString();
  ReactionRow row;
  // A table that cannot be read leaves the row of the last monster in place.
  if (ParseReactionLine(line, row)) Reaction = row;
}

void Encounter::Form_Activate() {
  const catalogue::EventRow& row = catalogue::RowOf(kind_);
  const catalogue::Clip clip = row.clip[static_cast<std::size_t>(Shared.Sex)];
  if (row.group == catalogue::Group::Stranger) {
    GetAVI(ClipId(clip));
  } else if (row.group == catalogue::Group::Monster && row.table) {
    GetMonstrAttr(QLatin1String(row.table));
    GetAVI(ClipId(clip));
  }
}

void Encounter::Abandon() {
  kind_ = EventKind::None;
  end_ = EncounterEnd::AdventureEnded;
  StopAVI();
  face_.Hide();
}

// Go on: every step runs, whatever happened before.
void Encounter::buttcont_Click() {
  kind_ = EventKind::None;
  StopAVI();
  face_.Hide();
}

// ---------------------------------------------------------------------------
// Fight! and Wait and see...

void Encounter::buttfight_Click() {
  if (!Alive()) return;
  buttescape.Visible = false;
  buttwnsee.Visible = false;

  if (kind_ == EventKind::GiantSpider) {
    // A single hit kills the spider; it has no table and no life points.
    const int attack = D12();
    const int defence = D12();
    Fought();
    if (attack <= Shared.Ability) {
      Fought(RunRecord::Fight::End::Won);
      AddLog(rtb2, tr("You kill the Giant Spider!"));
      MainLog(tr("I killed the Giant Spider!"));
      GetJPG(PictureId(catalogue::Picture::Empty));
      buttfight.Visible = false;
      buttcont.Visible = true;
      return;
    }
    AddLog(rtb2, tr("The Giant Spider is unharmed. You loose precious time."));
    MainLog(tr("I lost precious time."));
    main_->SpendTurns(1);
    if (!Alive()) return;
    if (defence > Shared.Toughness) {
      AddLog(rtb2, tr("You loose 1 life point."));
      main_->TakeDamage(1, Harm::Of(Harm::By::Monster, kind_));
    }
    return;
  }

  buttfight.Visible = false;
  //: %1 is the monster, definite, as the object.
  MainLog(tr("I attacked the %1.").arg(ShownName(kind_, NameForm::Object)));
  if (Reaction.FightReaction == MonsterMove::Flee) {
    EnemyFled();
    return;
  }
  const QString name = ShownName(kind_, NameForm::SubjectStart);
  //: %1 is the monster, definite, as the subject at the start of a sentence.
  AddLog(rtb2, tr("The %1 attacks back.").arg(name));
  //: %1 is the monster, definite, as the subject at the start of a sentence.
  MainLog(tr("The %1 attacked back.").arg(name));
  EnemyLife = Reaction.FightValue;
  buttcomb.Visible = true;
}

void Encounter::buttwnsee_Click() {
  if (!Alive()) return;
  const QString name = ShownName(kind_, NameForm::SubjectStart);
  buttwnsee.Visible = false;
  buttescape.Visible = false;
  buttfight.Visible = false;
  MainLog(tr("I waited..."));
  if (Reaction.WaitReaction == MonsterMove::Flee) {
    EnemyFled();
    return;
  }
  //: %1 is the monster, definite, as the subject at the start of a sentence.
  AddLog(rtb2, tr("The %1 attacks you.").arg(name));
  //: %1 is the monster, definite, as the subject at the start of a sentence.
  MainLog(tr("The %1 attacked me.").arg(name));
  EnemyLife = Reaction.WaitValue;
  buttcomb.Visible = true;
}

void Encounter::EnemyFled() {
  const QString name = ShownName(kind_, NameForm::SubjectStart);
  buttfight.Visible = false;
  buttcont.Visible = true;
  //: %1 is the monster, definite, as the subject at the start of a sentence.
  AddLog(rtb2, tr("The %1 flees.").arg(name));
  //: %1 is the monster, definite, as the subject at the start of a sentence.
  MainLog(tr("The %1 fled.").arg(name));
  Fought(RunRecord::Fight::End::Fled);
  StopAVI();
  GetJPG(PictureId(catalogue::Picture::Empty));
}

// One exchange of blows.
void Encounter::buttcomb_Click() {
  if (!Alive()) return;
  const QString name = ShownName(kind_, NameForm::SubjectStart);
  const int r = RandomRange(1, 10);
  const bool hit = D12() <= Shared.Ability;
  const bool wounded = D12() > Shared.Toughness;
  Fought();
  //: Neither side hits (the tennis word).
  const QString deuce = tr("Deuce.");
  auto monsterLoses = [&](int k) {
    //: %1 is the monster, definite, as the subject at the start of a sentence (English writes no article).
    AddLog(rtb2, tr("%1 looses %n LP.", nullptr, k).arg(name));
    EnemyLife -= k;
  };
  auto adventurerLoses = [&] {
    AddLog(rtb2, tr("You loose %n LP.", nullptr, 1));
    main_->TakeDamage(1, Harm::Of(Harm::By::Monster, kind_));
  };

  if (r <= 3) {
    if (wounded) adventurerLoses();
    else AddLog(rtb2, deuce);
  } else if (r <= 6) {
    if (hit) monsterLoses(1);
    if (wounded) adventurerLoses();
    if (!hit && !wounded) AddLog(rtb2, deuce);
  } else if (r <= 9) {
    if (hit) monsterLoses(1);
    else AddLog(rtb2, deuce);
  } else {
    monsterLoses(hit ? 2 : 1);
  }

  // A monster that falls in the exchange that kills the adventurer is not reported.
  if (Alive() && EnemyLife <= 0) {
    StopAVI();
    buttcomb.Visible = false;
    buttcont.Visible = true;
    const QString object = ShownName(kind_, NameForm::Object);
    //: %1 is the monster, definite, as the object.
    AddLog(rtb2, tr("You defeat the %1.").arg(object));
    //: %1 is the monster, definite, as the object.
    MainLog(tr("I defeated the %1.").arg(object));
    Fought(RunRecord::Fight::End::Won);
    GetJPG(PictureId(catalogue::Picture::Empty));
  }
}

// ---------------------------------------------------------------------------
// Escape!

void Encounter::buttescape_Click() {
  if (!Alive()) return;
  buttescape.Visible = false;
  buttwnsee.Visible = false;
  if (kind_ == EventKind::GiantSpider) {
    // Two chances in three, and the spider never strikes.
    if (RandomRange(0, 2) == 0) NotEscape();
    else EscapeOK();
    return;
  }
  buttfight.Visible = false;
  MainLog(tr("I tried to escape."));
  if (Reaction.SlashReaction == MonsterMove::Slash) {
    Slash(Reaction.SlashValue);
    if (!Alive()) return;
  }
  if (Reaction.EscapeReaction == MonsterMove::Escape) {
    EscapeOK();
  } else {
    buttcomb.Visible = true;
    EnemyLife = Reaction.EscapeValue;
    NotEscape();
  }
}

void Encounter::Slash(int dam) {
  //: %1 is the monster, definite, as the subject; %n the life points lost.
  AddLog(rtb2, tr("As you try to escape, the %1 slashes you for %n lifepoints.", nullptr, dam)
                   .arg(ShownName(kind_, NameForm::Subject)));
  if (main_) main_->TakeDamage(dam, Harm::Of(Harm::By::Monster, kind_));
}

void Encounter::EscapeOK() {
  AddLog(rtb2, tr("You manage to escape."));
  MainLog(tr("I managed to escape."));
  Fought(RunRecord::Fight::End::Escaped);
  buttfight.Visible = false;
  buttwnsee.Visible = false;
  buttcont.Visible = true;
  end_ = EncounterEnd::Escaped;
}

void Encounter::NotEscape() {
  AddLog(rtb2, tr("You failed to escape. You 'll have to fight!"));
  MainLog(tr("I failed to escape."));
  end_ = EncounterEnd::WentOn;
}

// ---------------------------------------------------------------------------
// Search and Plunder, and Whatever

void Encounter::buttsearch_Click() {
  if (!Alive()) return;
  buttsearch.Visible = false;
  const EventKind kind = kind_;
  if (kind == EventKind::Sarcophage || kind == EventKind::Chest) {
    CryptSearch();
  } else if (kind == EventKind::Corps) {
    CorpseSearch();
  }
}

void Encounter::CryptSearch() {
  const catalogue::CryptOdds& found =
      catalogue::Pick(catalogue::kCryptSearch, RandomRange(0, catalogue::kCryptSearchLast));
  switch (found.what) {
    case catalogue::CryptFind::Empty:
      AddLog(rtb2, tr("Empty!"));
      MainLog(tr("Empty!"));
      break;
    case catalogue::CryptFind::Trap: {
      const int damage = RollOf(found.roll) - (found.lessLuck ? Shared.Luck : 0);
      TrapDamage(damage, QCoreApplication::translate("qlm::Encounter", found.word),
                 Harm::Of(Harm::By::CryptTrap, kind_));
      break;
    }
    case catalogue::CryptFind::Potion:
      AddLog(rtb2, tr("You come across a vial containing a mysterious potion..."));
      main_->GainPotion();
      break;
    case catalogue::CryptFind::Gold: {
      const int gold = RollOf(found.roll);
      main_->GainGold(gold);
      //: %1 is the gold, in plain digits.
      AddLog(rtb2, tr("You find treasure worth %1 GP inside.").arg(gold));
      break;
    }
    case catalogue::CryptFind::Inside:
      if (kind_ == EventKind::Chest) Drawing();
      else Skeleton();
      break;
  }
}

void Encounter::Drawing() {
  MainLog(tr("I found a drawing inside."));
  if (RandomRange(0, 1) == 0) {
    GetJPG(PictureId(catalogue::Picture::DragonPipe));
    AddLog(rtb2, tr("A drawing... This must be Smauk! The fierce, tobacco-breathing Dragon!"));
  } else {
    GetJPG(PictureId(catalogue::Picture::DragonWalk));
    AddLog(rtb2, tr("A drawing... The Dragon and Mrs. Dragon, I presume."));
  }
}

void Encounter::Skeleton() {
  AddLog(rtb2, tr("There is a skeleton inside!"));
  MainLog(tr("There was a skeleton inside."));
  if (RandomRange(0, 1) == 0) return;
  AddLog(rtb2, tr("The skeleton springs to life!"));
  MainLog(tr("The skeleton sprang to life!"));
  kind_ = EventKind::Skeleton;
  main_->Record().fights.push_back({EventKind::Skeleton});
  Caption = ShownName(EventKind::Skeleton);
  buttcont.Visible = false;
  buttfight.Visible = true;
  buttescape.Visible = true;
  buttwnsee.Visible = true;
  const catalogue::EventRow& risen = catalogue::RowOf(EventKind::Skeleton);
  GetMonstrAttr(QLatin1String(risen.table));
  GetAVI(ClipId(risen.clip[static_cast<std::size_t>(Shared.Sex)]));
}

void Encounter::CorpseSearch() {
  const catalogue::CorpseOdds& found =
      catalogue::Pick(catalogue::kCorpseSearch, RandomRange(0, catalogue::kCorpseSearchLast));
  switch (found.what) {
    case catalogue::CorpseFind::Nothing:
      AddLog(rtb2, tr("Nothing!"));
      MainLog(tr("Nothing!"));
      break;
    case catalogue::CorpseFind::Scorpion: {
      const int sting = RollOf(found.roll);
      const int damage = sting - RollOf(found.less);
      TrapDamage(damage, tr("Scorpion"), Harm::Of(Harm::By::Scorpion, kind_));
      break;
    }
    case catalogue::CorpseFind::Potion:
      AddLog(rtb2, tr("You come across a vial containing a mysterious potion..."));
      main_->GainPotion();
      break;
    case catalogue::CorpseFind::Gold: {
      const int gold = RollOf(found.roll);
      //: %1 is the gold, in plain digits.
      AddLog(rtb2, tr("You find treasure worth %1 GP.").arg(gold));
      main_->GainGold(gold);
      break;
    }
    case catalogue::CorpseFind::Rope: Rope(); break;
  }
}

void Encounter::Rope() {
  AddLog(rtb2, tr("You find a rope."));
  if (!main_) return;
  if (main_->CarriesRope()) {
    MainLog(tr("I found a piece of rope. But since I already had one, I left it there."));
  } else {
    MainLog(tr("I found a piece of rope."));
    main_->TakeRope();
  }
}

void Encounter::TrapDamage(int dam, const QString& reason, const Harm& harm) {
  if (dam < 0) dam = 0;
  if (dam == 0) {
    //: %1 is what struck: "Trapped", "Trap" or "Scorpion".
    AddLog(rtb2, tr("%1! It almost got you!").arg(reason));
    //: %1 is what struck: "Trapped", "Trap" or "Scorpion".
    MainLog(tr("%1! It almost got me!").arg(reason));
    return;
  }
  //: %1 is what struck: "Trapped", "Trap" or "Scorpion".
  AddLog(rtb2, tr("%1! You loose %n LP.", nullptr, dam).arg(reason));
  //: %1 is what struck: "Trapped", "Trap" or "Scorpion".
  MainLog(tr("%1!").arg(reason));
  if (main_) main_->TakeDamage(dam, harm);
}

void Encounter::buttsex_Click() {
  if (!Alive()) return;
  buttsex.Visible = false;
  AddLog(rtb2,
         tr("After a pleasant, but time-consuming intercourse, you discover some clues of the Dragon's whereabouts."));
  MainLog(tr("After a pleasant, but time-consuming intercourse, I discovered some clues of the Dragon's whereabouts."));
  StopAVI();
  GetJPG(PictureId(catalogue::RowOf(kind_).afterwards[static_cast<std::size_t>(Shared.Sex)]));
  main_->SpendTurns(1);
}

}  // namespace qlm
