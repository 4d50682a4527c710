// The game in German and French: which language the locale settings choose, the
// counted words, Qt's own buttons, and adventures played in each language with the log
// compared letter for letter.

#include "records/LogFiles.h"
#include "setup/SetupRules.h"
#include "support/AdventureFixture.h"
#include "ui/Language.h"
#include "ui/QtStrings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTextDocument>

#include <cstdlib>
#include <functional>
#include <span>

namespace qlm::test {
namespace {

// Speaks a language (with its numbers) for as long as it lives; English afterwards, as
// every other test expects.
class Speaking {
 public:
  explicit Speaking(const QString& language) {
    EXPECT_EQ(SpeakLanguage(language), language);
    QLocale::setDefault(QLocale(language));
  }
  ~Speaking() {
    SpeakLanguage(QStringLiteral("en"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  Speaking(const Speaking&) = delete;
  Speaking& operator=(const Speaking&) = delete;
};

// Sets the locale variables for as long as it lives, and puts back what was there.
class LocaleSettings {
 public:
  LocaleSettings(const char* language, const char* all, const char* messages, const char* lang) {
    const char* values[] = {language, all, messages, lang};
    for (int i = 0; i < 4; ++i) {
      saved_[i] = qgetenv(kNames[i]);
      had_[i] = qEnvironmentVariableIsSet(kNames[i]);
      if (values[i]) qputenv(kNames[i], values[i]);
      else qunsetenv(kNames[i]);
    }
  }
  ~LocaleSettings() {
    for (int i = 0; i < 4; ++i) {
      if (had_[i]) qputenv(kNames[i], saved_[i]);
      else qunsetenv(kNames[i]);
    }
  }

 private:
  static constexpr const char* kNames[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  QByteArray saved_[4];
  bool had_[4] = {};
};

TEST(LanguageChoiceTest, TheLocaleSettingsInTheirOrder) {
  struct Case {
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    const char* chosen;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
      {nullptr, nullptr, nullptr, "fr_CA.UTF-8@euro", "fr"},
      {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},  // LC_MESSAGES before LANG
      {nullptr, "de_AT.UTF-8", "fr_FR.UTF-8", "en_GB.UTF-8", "de"},  // LC_ALL before both
      {"fr:de", nullptr, nullptr, "de_DE.UTF-8", "fr"},  // LANGUAGE first
      {"pt_BR:de", nullptr, nullptr, "en_US.UTF-8", "de"},  // a language the game lacks is passed over
      {"en:de", nullptr, nullptr, "de_DE.UTF-8", "en"},  // English asked for first
      {"de", nullptr, nullptr, "C.UTF-8", "de"},  // LANGUAGE counts under the C locale too
      {"fr", nullptr, nullptr, nullptr, "fr"},  // and with no locale set at all
      {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
      {nullptr, "C", nullptr, "de_DE.UTF-8", "en"},  // LC_ALL=C speaks English
      {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "en"},  // unknown: English
      {nullptr, nullptr, nullptr, nullptr, "en"},
  };
  for (const Case& c : cases) {
    const LocaleSettings settings(c.language, c.all, c.messages, c.lang);
    EXPECT_EQ(ChooseLanguage(WantedLanguages()), QLatin1String(c.chosen))
        << (c.language ? c.language : "-") << " " << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-")
        << " " << (c.lang ? c.lang : "-");
  }
}

TEST(LanguageChoiceTest, AnUnknownLanguageKeepsEnglish) {
  EXPECT_EQ(SpeakLanguage(QStringLiteral("xx")), QStringLiteral("en"));
  EXPECT_EQ(SpokenLanguage(), QStringLiteral("en"));
  EXPECT_EQ(QCoreApplication::translate("qlm::Adventure", "I lost %n LP.", nullptr, 2), QStringLiteral("I lost 2 LP."));
}

TEST(LanguageChoiceTest, CountedWordsInEveryLanguage) {
  struct Case {
    const char* language;
    const char* context;
    const char* source;
    int n;
    const char* expected;
  };
  const Case cases[] = {
      {"en", "qlm::Narration", "%n turns left.", 2, "2 turns left."},
      {"de", "qlm::Narration", "%n turns left.", 2, "Noch 2 Runden."},
      {"de", "qlm::Narration", "%n turns left.", 0, "Noch 0 Runden."},
      {"fr", "qlm::Narration", "%n turns left.", 0, "Il reste 0 tour."},
      {"fr", "qlm::Narration", "%n turns left.", 2, "Il reste 2 tours."},
      {"fr", "qlm::Narration", "%n turns left", 2, "2 tours restants"},
      {"de", "qlm::Adventure", "I healed %n LP.", 1, "Ich gewann 1\u00a0LP zurück."},
      {"fr", "qlm::Adventure", "I lost %n LP.", 2, "J'ai perdu 2\u00a0PV."},
      {"en", "qlm::Encounter", "As you try to escape, the %1 slashes you for %n lifepoints.", 1,
       "As you try to escape, the %1 slashes you for 1 lifepoints."},
      {"de", "qlm::Encounter", "As you try to escape, the %1 slashes you for %n lifepoints.", 1,
       "Auf der Flucht erwischt dich %1: Du verlierst 1\u00a0Lebenspunkt."},
      {"de", "qlm::Encounter", "As you try to escape, the %1 slashes you for %n lifepoints.", 3,
       "Auf der Flucht erwischt dich %1: Du verlierst 3\u00a0Lebenspunkte."},
      {"fr", "qlm::Encounter", "As you try to escape, the %1 slashes you for %n lifepoints.", 1,
       "Alors que vous tentez de fuir, %1 vous frappe\u00a0: vous perdez 1\u00a0point de vie."},
      {"fr", "qlm::Encounter", "As you try to escape, the %1 slashes you for %n lifepoints.", 2,
       "Alors que vous tentez de fuir, %1 vous frappe\u00a0: vous perdez 2\u00a0points de vie."},
      {"en", "qlm::Adventure", "Are you sure you want to use the Opening spell? You have %n  left.", 1,
       "Are you sure you want to use the Opening spell? You have 1  left."},
      {"de", "qlm::Adventure", "Are you sure you want to use the Opening spell? You have %n  left.", 1,
       "Willst du den Öffnungszauber wirklich wirken? Er reicht noch für 1 Anwendung."},
      {"de", "qlm::Adventure", "Are you sure you want to use the Opening spell? You have %n  left.", 2,
       "Willst du den Öffnungszauber wirklich wirken? Er reicht noch für 2 Anwendungen."},
  };
  for (const Case& c : cases) {
    const bool english = QLatin1String(c.language) == QLatin1String("en");
    std::unique_ptr<Speaking> speaking = english ? nullptr : std::make_unique<Speaking>(QLatin1String(c.language));
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, c.n), QString::fromUtf8(c.expected))
        << c.language << " " << c.source << " " << c.n;
  }
}

TEST(LanguageChoiceTest, QtsOwnButtonsSpeakTheLanguageToo) {
  const Speaking german(QStringLiteral("de"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

// An adventure played in a language: the fight with an Orc, then out through the tower
// with a new high score.
class AdventureInLanguageTest : public AdventureTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void Play() {
    g.Spell = Spell::Warning;  // no Blinding question
    NewPlayedGame();
    face.OnEncounter([&](Encounter& e) {
      e.buttfight_Click();
      dice.Add({{1, 10, 10}, {1, 12, 8}, {1, 12, 7}});  // r 10 and a hit: the Orc loses 2
      e.buttcomb_Click();
      encounterBox = e.rtb2.Text;
      caption = e.Caption;
      e.buttcont_Click();
    });
    // East into a crossing with an Orc (row 5 of its table).
    dice.Add({{0, 114, FirstCard("cross")}, {0, 97, 51}, {1, 15, 5}});
    game->buttmove_Click(East);
    game->SetGold(1500);
    // Back west into the tower, and out; the log is not kept.
    face.Answer(MsgAnswer::Yes);
    face.Answer(MsgAnswer::No);
    game->buttmove_Click(West);
  }

  QString encounterBox;
  QString caption;
};

TEST_P(AdventureInLanguageTest, TheLogReadsInTheLanguage) {
  const QString language = QLatin1String(GetParam());
  const Speaking speaking(language);
  Play();
  const QString date = QLocale().toString(kToday, QLocale::ShortFormat);
  struct Expected {
    const char* log;
    const char* box;
    const char* caption;
    std::vector<Box> boxes;
  };
  const Expected german = {
      "MEINE HELDENFAHRT\n\nvon\n\nNamenlos, männlich, 99 Jahre alt\n\n"
      "Geschick 8 Zähigkeit 7 Glück 5 Leben 16\nWarnzauber\n\n%1\n\n"
      "OSTEN\nMir stellte sich ein Ork in den Weg!\nIch griff den Ork an.\nDer Ork schlug zurück.\n"
      "Ich bezwang den Ork.\nWESTEN\nTurmzimmer\n"
      "Ich kam rechtzeitig hinaus, mit Schätzen im Wert von 1.500\u00a0Goldmünzen!_\n",
      "Dir stellt sich ein Ork in den Weg!\nDer Ork schlägt zurück.\nDer Ork verliert 2\u00a0LP.\n"
      "Du bezwingst den Ork._\n",
      "Ork",
      {{"Willst du das Verlies verlassen?", MsgButtons::YesNo, "Turm"},
       {"Du bist rechtzeitig draußen – mit 1.500\u00a0GM!", MsgButtons::OKOnly, "Geschafft!"},
       {"NEUER REKORD!", MsgButtons::OKOnly, "Quillmere"},
       {"Willst du deine Chronik speichern?", MsgButtons::YesNo, "Spielende"}}};
  const Expected french = {
      "MA QUÊTE\n\npar\n\nSans-Nom, homme, 99 ans\n\n"
      "Habileté 8 Résistance 7 Chance 5 Vie 16\nSort de vigilance\n\n%1\n\n"
      "EST\nSur mon chemin se dressait un orque\u00a0!\nJ'ai attaqué l'orque.\nL'orque a riposté.\n"
      "J'ai terrassé l'orque.\nOUEST\nSalle de la tour\n"
      "J'ai quitté le donjon à temps, avec un trésor de 1\u202f500\u00a0pièces d'or\u00a0!_\n",
      "Sur votre chemin se dresse un orque\u00a0!\nL'orque riposte.\nL'orque perd 2\u00a0PV.\n"
      "Vous terrassez l'orque._\n",
      "Orque",
      {{"Voulez-vous quitter le donjon\u00a0?", MsgButtons::YesNo, "Tour"},
       {"Vous avez quitté le donjon à temps, avec 1\u202f500\u00a0PO\u00a0!", MsgButtons::OKOnly,
        "Vous avez réussi\u00a0!"},
       {"NOUVEAU RECORD\u00a0!", MsgButtons::OKOnly, "Quillmere"},
       {"Voulez-vous enregistrer votre journal\u00a0?", MsgButtons::YesNo, "Fin de la partie"}}};
  const Expected& expected = language == QLatin1String("de") ? german : french;
  EXPECT_EQ(game->MainLog().Text, QString::fromUtf8(expected.log).arg(date));
  EXPECT_EQ(encounterBox, QString::fromUtf8(expected.box));
  EXPECT_EQ(caption, QString::fromUtf8(expected.caption));
  EXPECT_EQ(face.boxes, expected.boxes);
}

// The document's text with its no-break spaces (which the plain text turns into blanks).
QString TextOf(const QTextDocument& document) {
  return document.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

TEST_P(AdventureInLanguageTest, ALogKeptInOneLanguageOpensInTheOther) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString translated = folder.filePath(QStringLiteral("translated.bsm"));
  QString log;
  {
    const Speaking speaking{QLatin1String(GetParam())};
    Play();
    log = game->MainLog().Text;
    ASSERT_TRUE(SaveLogFile(translated, log, nullptr));
  }
  // Read again by the game in English: every letter and space as written.
  QTextDocument document;
  ASSERT_EQ(LoadLogFile(translated, document), QString());
  EXPECT_EQ(TextOf(document), log);

  // And an English log read by the game in the language.
  const QString english = folder.filePath(QStringLiteral("english.bsm"));
  const QString englishLog = QStringLiteral("MY QUEST\n\nby\n\nWEST\nTower room\n");
  ASSERT_TRUE(SaveLogFile(english, englishLog, nullptr));
  const Speaking speaking{QLatin1String(GetParam())};
  QTextDocument again;
  ASSERT_EQ(LoadLogFile(english, again), QString());
  EXPECT_EQ(TextOf(again), englishLog);
}

// The high-score file holds the same bytes whatever the language: the default name the
// player keeps is written in English, and shown in the language.
TEST_P(AdventureInLanguageTest, TheHighScoreFileIsTheSameInEveryLanguage) {
  const HighScoreFile english(dir.filePath(QStringLiteral("english.ini")), QByteArrayLiteral("ABCDEFGHIJKLMNO"));
  ASSERT_TRUE(english.RecordIfBetter(HighScoreFile::kDefaultName, 1500).written);
  QFile englishFile(english.Path());
  ASSERT_TRUE(englishFile.open(QIODevice::ReadOnly));

  const Speaking speaking{QLatin1String(GetParam())};
  SetupRules setup(g, highScore);
  const QString shownDefault = HighScoreFile::ShownName(HighScoreFile::kDefaultName);
  EXPECT_NE(shownDefault, HighScoreFile::kDefaultName);
  setup.EnterDungeon(shownDefault, QStringLiteral("99"), 0, Corner::NorthWest, Sex::Male);
  EXPECT_EQ(g.PlayerName, HighScoreFile::kDefaultName);
  Play();
  QFile played(highScore.Path());
  ASSERT_TRUE(played.open(QIODevice::ReadOnly));
  EXPECT_EQ(played.readAll(), englishFile.readAll());
  setup.Form_Activate();
  EXPECT_EQ(setup.HighScoreSummary, QLatin1String(GetParam()) == QLatin1String("de")
                                        ? QString::fromUtf8("Bisheriger Rekord: Namenlos, 1.500\u00a0GM")
                                        : QString::fromUtf8("Record actuel\u00a0: Sans-Nom, 1\u202f500\u00a0PO"));
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, AdventureInLanguageTest, ::testing::Values("de", "fr"));

// Every monster through every sentence that names it, played through the adventure and
// the encounter. The names are written out here in each form as a reader expects them
// (article, case, gender, elision), so that a slip in one form of one name, or a
// sentence that reads right for some monsters only, fails.
struct MonsterNames {
  EventKind kind;
  const char* title;  // {T}: the name alone
  const char* theAtStart;  // {S}: definite, the subject at the start of a sentence
  const char* the;  // {s}: definite, the subject
  const char* theObject;  // {O}: definite, the object
  const char* a;  // {A}: indefinite, the subject
};

const MonsterNames kGermanNames[] = {
    {EventKind::FemaleOrc, "Orkin", "Die Orkin", "die Orkin", "die Orkin", "eine Orkin"},
    {EventKind::Orc, "Ork", "Der Ork", "der Ork", "den Ork", "ein Ork"},
    {EventKind::UndeadWarrior, "Untoter Krieger", "Der untote Krieger", "der untote Krieger", "den untoten Krieger",
     "ein untoter Krieger"},
    {EventKind::CaveTroll, "Höhlentroll", "Der Höhlentroll", "der Höhlentroll", "den Höhlentroll", "ein Höhlentroll"},
    {EventKind::CursedChampion, "Verfluchter Recke", "Der verfluchte Recke", "der verfluchte Recke",
     "den verfluchten Recken", "ein verfluchter Recke"},
    {EventKind::GiantSpider, "Riesenspinne", "Die Riesenspinne", "die Riesenspinne", "die Riesenspinne",
     "eine Riesenspinne"},
    {EventKind::Skeleton, "Skelett", "Das Skelett", "das Skelett", "das Skelett", "ein Skelett"},
};

const MonsterNames kFrenchNames[] = {
    {EventKind::FemaleOrc, "Orque femelle", "L'orque femelle", "l'orque femelle", "l'orque femelle",
     "une orque femelle"},
    {EventKind::Orc, "Orque", "L'orque", "l'orque", "l'orque", "un orque"},
    {EventKind::UndeadWarrior, "Guerrier mort-vivant", "Le guerrier mort-vivant", "le guerrier mort-vivant",
     "le guerrier mort-vivant", "un guerrier mort-vivant"},
    {EventKind::CaveTroll, "Troll des cavernes", "Le troll des cavernes", "le troll des cavernes",
     "le troll des cavernes", "un troll des cavernes"},
    {EventKind::CursedChampion, "Champion maudit", "Le champion maudit", "le champion maudit", "le champion maudit",
     "un champion maudit"},
    {EventKind::GiantSpider, "Araignée géante", "L'araignée géante", "l'araignée géante", "l'araignée géante",
     "une araignée géante"},
    {EventKind::Skeleton, "Squelette", "Le squelette", "le squelette", "le squelette", "un squelette"},
};

// What a step of an encounter writes: the main log's lines, the encounter's box, its
// caption and the message boxes.
struct Written {
  QString log;
  QString box;
  QString caption;
  std::vector<Box> boxes;
  bool operator==(const Written&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Written& w) {
  os << "log \"" << w.log.toStdString() << "\", box \"" << w.box.toStdString() << "\", caption \""
     << w.caption.toStdString() << "\"";
  for (const Box& box : w.boxes) os << ", " << box;
  return os;
}

// The steps are public: the test's table names them.
class MonsterSentencesTest : public AdventureTest, public ::testing::WithParamInterface<const char*> {
 public:
  Encounter& E() { return face.encounter; }

  // A fresh start for each step: full life, the logs empty.
  void Begin() {
    Edit(*game).Life().SetPoints(16);
    Edit(*game).Log().SetText(QString());
    E().rtb2.SetText(QString());
    face.boxes.clear();
  }

  // What the step wrote, without the marker of the newest line.
  Written Taken(const QString& box = QString(), const QString& caption = QString()) {
    const auto unmarked = [](QString text) { return text.endsWith(QLatin1String("_\n")) ? text.chopped(2) : text; };
    return {unmarked(game->MainLog().Text), unmarked(box), caption, face.boxes};
  }

  // The adventure meets the monster in a room; the encounter, if it comes, is left at once.
  Written Met(EventKind kind, bool sneak, Spell spell, MsgAnswer blinding) {
    Begin();
    g.Spell = spell;
    if (spell == Spell::Blinding) face.Answer(blinding);
    if (sneak) dice.Add(D12(7));  // 7 less Luck 5: two life points
    QString box;
    QString caption;
    if (spell != Spell::Blinding || blinding == MsgAnswer::No) {
      if (kind != EventKind::GiantSpider) dice.Add({1, 15, 1});  // the row of its reaction table
      face.OnEncounter([&](Encounter& e) {
        box = e.rtb2.Text;
        caption = e.Caption;
        e.buttcont_Click();
      });
    }
    game->Enemy(kind, sneak);
    return Taken(box, caption);
  }

  // The encounter window facing the monster, which reacts as the line of a reaction
  // table says.
  void Facing(EventKind kind, const char* reactions) {
    ReactionRow row;
    ASSERT_TRUE(ParseReactionLine(QLatin1String(reactions), row));
    Begin();
    E().Begin(*game, EncounterStart(kind, QString()));
    E().buttfight.Visible = E().buttescape.Visible = E().buttwnsee.Visible = true;
    E().Reaction = row;
    face.encounterFace.shown = true;
  }

  // Fight, the monster fights back, and falls after two exchanges (2 LP, then 1).
  Written Fought(EventKind kind) {
    Facing(kind, "Combat;3;;;;;;");
    E().buttfight_Click();
    dice.Add({{1, 10, 10}, D12(1), D12(1)});
    E().buttcomb_Click();
    dice.Add({{1, 10, 7}, D12(1), D12(1)});
    E().buttcomb_Click();
    return Taken(E().rtb2.Text);
  }

  Written Waited(EventKind kind) {
    Facing(kind, ";;Combat;3;;;;");
    E().buttwnsee_Click();
    return Taken(E().rtb2.Text);
  }

  Written Fled(EventKind kind) {
    Facing(kind, "Flee;;;;;;;");
    E().buttfight_Click();
    return Taken(E().rtb2.Text);
  }

  // An escape, the monster reacting as the reaction table's line says.
  Written Escaping(EventKind kind, const char* reactions) {
    Facing(kind, reactions);
    E().buttescape_Click();
    return Taken(E().rtb2.Text);
  }
};

TEST_P(MonsterSentencesTest, EveryMonsterInEverySentenceThatNamesIt) {
  const bool german = QLatin1String(GetParam()) == QLatin1String("de");
  const Speaking speaking{QLatin1String(GetParam())};
  NewPlayedGame();

  using Step = std::function<Written(MonsterSentencesTest&, EventKind)>;
  struct Case {
    const char* what;
    bool inRooms;  // met in the rooms; else in the encounter window, where the skeleton is fought too
    Step step;
    Written german, french;  // with {T}, {S}, {s}, {O} and {A} for the names
  };
  const Case cases[] = {
      {"met, and blinded",
       true,
       [](MonsterSentencesTest& t, EventKind k) { return t.Met(k, false, Spell::Blinding, MsgAnswer::Yes); },
       {"Mir stellte sich {A} in den Weg!\nMit dem Blendzauber bezwang ich {O}.",
        "",
        "",
        {{"{T}! Willst du den Blendzauber wirken?", MsgButtons::YesNo, "{T}!"}}},
       {"Sur mon chemin se dressait {A}\u00a0!\nGrâce au sort d'aveuglement, j'ai vaincu {O}.",
        "",
        "",
        {{"{T}\u00a0! Voulez-vous lancer le sort d'aveuglement\u00a0?", MsgButtons::YesNo, "{T}\u00a0!"}}}},
      {"sneak attack, the Blinding spell kept",
       true,
       [](MonsterSentencesTest& t, EventKind k) { return t.Met(k, true, Spell::Blinding, MsgAnswer::No); },
       {"Aus dem Hinterhalt fiel mich {A} an!\nEin Hieb sauste heran!\nIch verlor 2\u00a0LP.",
        "Aus dem Hinterhalt fällt dich {A} an! Ein Hieb saust heran!\nDu verlierst 2\u00a0LP.",
        "{T} – Hinterhalt",
        {{"{T} – Hinterhalt! Willst du den Blendzauber wirken?", MsgButtons::YesNo, "{T} – Hinterhalt!"}}},
       {"Par surprise, {A} m'a sauté dessus\u00a0!\nLe coup est parti\u00a0!\nJ'ai perdu 2\u00a0PV.",
        "Par surprise, {A} vous saute dessus\u00a0! Le coup part\u00a0!\nVous perdez 2\u00a0PV.",
        "{T} – attaque surprise",
        {{"{T} – attaque surprise\u00a0! Voulez-vous lancer le sort d'aveuglement\u00a0?", MsgButtons::YesNo,
          "{T} – attaque surprise\u00a0!"}}}},
      {"met without the Blinding spell",
       true,
       [](MonsterSentencesTest& t, EventKind k) { return t.Met(k, false, Spell::Warning, MsgAnswer::No); },
       {"Mir stellte sich {A} in den Weg!", "Dir stellt sich {A} in den Weg!", "{T}", {}},
       {"Sur mon chemin se dressait {A}\u00a0!", "Sur votre chemin se dresse {A}\u00a0!", "{T}", {}}},
      {"fought",
       false,
       &MonsterSentencesTest::Fought,
       {"Ich griff {O} an.\n{S} schlug zurück.\nIch bezwang {O}.",
        "{S} schlägt zurück.\n{S} verliert 2\u00a0LP.\n{S} verliert 1\u00a0LP.\nDu bezwingst {O}.",
        "",
        {}},
       {"J'ai attaqué {O}.\n{S} a riposté.\nJ'ai terrassé {O}.",
        "{S} riposte.\n{S} perd 2\u00a0PV.\n{S} perd 1\u00a0PV.\nVous terrassez {O}.",
        "",
        {}}},
      {"waited for",
       false,
       &MonsterSentencesTest::Waited,
       {"Ich wartete ab...\n{S} griff mich an.", "{S} greift dich an.", "", {}},
       {"J'ai attendu...\n{S} a lancé l'assaut.", "{S} passe à l'attaque.", "", {}}},
      {"fled",
       false,
       &MonsterSentencesTest::Fled,
       {"Ich griff {O} an.\n{S} floh.", "{S} flieht.", "", {}},
       {"J'ai attaqué {O}.\n{S} a pris la fuite.", "{S} prend la fuite.", "", {}}},
      {"escaped with a slash",
       false,
       [](MonsterSentencesTest& t, EventKind k) { return t.Escaping(k, ";;;;Slash;1;Escape;"); },
       {"Ich versuchte zu fliehen.\nIch verlor 1\u00a0LP.\nMir gelang die Flucht.",
        "Auf der Flucht erwischt dich {s}: Du verlierst 1\u00a0Lebenspunkt.\nDir gelingt die Flucht.",
        "",
        {}},
       {"J'ai tenté de fuir.\nJ'ai perdu 1\u00a0PV.\nJ'ai réussi à fuir.",
        "Alors que vous tentez de fuir, {s} vous frappe\u00a0: vous perdez 1\u00a0point de vie.\nVous parvenez à fuir.",
        "",
        {}}},
      {"slashed and held",
       false,
       [](MonsterSentencesTest& t, EventKind k) { return t.Escaping(k, ";;;;Slash;2;Combat;2"); },
       {"Ich versuchte zu fliehen.\nIch verlor 2\u00a0LP.\nMeine Flucht misslang.",
        "Auf der Flucht erwischt dich {s}: Du verlierst 2\u00a0Lebenspunkte.\nDie Flucht misslingt. Du musst kämpfen!",
        "",
        {}},
       {"J'ai tenté de fuir.\nJ'ai perdu 2\u00a0PV.\nMa fuite a échoué.",
        "Alors que vous tentez de fuir, {s} vous frappe\u00a0: vous perdez 2\u00a0points de vie.\nVotre fuite échoue. "
        "Il va falloir vous battre\u00a0!",
        "",
        {}}},
  };
  // The spider is met with words of its own; only the spell's names it.
  const Case spider = {
      "the spider, blinded",
      false,
      [](MonsterSentencesTest& t, EventKind k) { return t.Met(k, false, Spell::Blinding, MsgAnswer::Yes); },
      {"Eine Riesenspinne fiel mich an!\nMit dem Blendzauber bezwang ich {O}.",
       "",
       "",
       {{"{T}! Willst du den Blendzauber wirken?", MsgButtons::YesNo, "{T}!"}}},
      {"Une araignée géante s'est jetée sur moi\u00a0!\nGrâce au sort d'aveuglement, j'ai vaincu {O}.",
       "",
       "",
       {{"{T}\u00a0! Voulez-vous lancer le sort d'aveuglement\u00a0?", MsgButtons::YesNo, "{T}\u00a0!"}}}};

  for (const MonsterNames& names : german ? std::span(kGermanNames) : std::span(kFrenchNames)) {
    const auto named = [&](QString text) {
      const std::pair<const char*, const char*> forms[] = {{"{T}", names.title},
                                                           {"{S}", names.theAtStart},
                                                           {"{s}", names.the},
                                                           {"{O}", names.theObject},
                                                           {"{A}", names.a}};
      for (const auto& [mark, name] : forms) text.replace(QLatin1String(mark), QString::fromUtf8(name));
      return text;
    };
    const auto expected = [&](const Written& w) {
      Written out{named(w.log), named(w.box), named(w.caption), {}};
      for (const Box& box : w.boxes) out.boxes.push_back({named(box.prompt), box.buttons, named(box.title)});
      return out;
    };
    // Every form as the sentences take it, also those no sentence shows.
    const std::pair<NameForm, const char*> forms[] = {{NameForm::Caption, names.title},
                                                      {NameForm::SubjectStart, names.theAtStart},
                                                      {NameForm::Subject, names.the},
                                                      {NameForm::Object, names.theObject},
                                                      {NameForm::ASubject, names.a}};
    for (const auto& [form, name] : forms) {
      EXPECT_EQ(ShownName(names.kind, form), QString::fromUtf8(name)) << NameOf(names.kind).toStdString();
    }
    const bool spiderOnly = names.kind == EventKind::GiantSpider;
    const bool skeleton = names.kind == EventKind::Skeleton;
    for (const Case& c : cases) {
      if (spiderOnly || (c.inRooms && skeleton)) continue;
      SCOPED_TRACE(NameOf(names.kind).toStdString() + ", " + c.what);
      EXPECT_EQ(c.step(*this, names.kind), expected(german ? c.german : c.french));
    }
    if (spiderOnly) {
      SCOPED_TRACE(spider.what);
      EXPECT_EQ(spider.step(*this, names.kind), expected(german ? spider.german : spider.french));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, MonsterSentencesTest, ::testing::Values("de", "fr"));

// Qt's help lines that Qt's own catalogue lacks in a language come from the game's
// translation, which is installed before the options are described.
TEST(LanguageChoiceTest, TheHelpSpeaksTheLanguage) {
  for (const char* language : {"de", "fr"}) {
    const Speaking speaking{QLatin1String(language)};
    for (const ToolkitText& text : kToolkitTexts) {
      EXPECT_NE(QCoreApplication::translate(text.context, text.source), QLatin1String(text.source))
          << language << ": " << text.source;
    }
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    EXPECT_FALSE(parser.helpText().contains(QLatin1String("Displays"))) << language << ":\n"
                                                                        << parser.helpText().toStdString();
  }
}

}  // namespace
}  // namespace qlm::test
