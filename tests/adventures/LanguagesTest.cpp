// The game in German and French: which language the locale settings choose, the
// counted words, Qt's own buttons, and adventures played in each language with the log
// compared letter for letter.

#include "app/SetupRules.h"
#include "records/LogFiles.h"
#include "support/AdventureFixture.h"
#include "ui/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextDocument>

#include <cstdlib>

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
      {"en", "qlm::frmqlmmain", "%n turns left.", 2, "2 turns left."},
      {"de", "qlm::frmqlmmain", "%n turns left.", 2, "Noch 2 Runden."},
      {"de", "qlm::frmqlmmain", "%n turns left.", 0, "Noch 0 Runden."},
      {"fr", "qlm::frmqlmmain", "%n turns left.", 0, "Il reste 0 tour."},
      {"fr", "qlm::frmqlmmain", "%n turns left.", 2, "Il reste 2 tours."},
      {"fr", "qlm::Announcer", "%n turns left", 2, "2 tours restants"},
      {"de", "qlm::Adventure", "I healed %n LP.", 1, "Ich heilte 1 LP."},
      {"fr", "qlm::Adventure", "I lost %n LP.", 2, "J'ai perdu 2 PV."},
      {"en", "qlm::Encounter", "As you try to escape, the %1 slashes you for %n lifepoints.", 1,
       "As you try to escape, the %1 slashes you for 1 lifepoints."},
      {"de", "qlm::Encounter", "As you try to escape, the %1 slashes you for %n lifepoints.", 1,
       "Auf der Flucht erwischt dich %1: Du verlierst 1 Lebenspunkt."},
      {"de", "qlm::Encounter", "As you try to escape, the %1 slashes you for %n lifepoints.", 3,
       "Auf der Flucht erwischt dich %1: Du verlierst 3 Lebenspunkte."},
      {"fr", "qlm::Encounter", "As you try to escape, the %1 slashes you for %n lifepoints.", 1,
       "Alors que vous tentez de fuir, %1 vous frappe\u00a0: vous perdez 1 point de vie."},
      {"fr", "qlm::Encounter", "As you try to escape, the %1 slashes you for %n lifepoints.", 2,
       "Alors que vous tentez de fuir, %1 vous frappe\u00a0: vous perdez 2 points de vie."},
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
      "MEINE HELDENFAHRT\n\nvon\n\nUnbekannter Abenteurer, männlich, 99 Jahre alt\n\n"
      "Geschick 8 Zähigkeit 7 Glück 5 Leben 16\nWarnzauber\n\n%1\n\n"
      "OSTEN\nMir stellte sich ein Ork in den Weg!\nIch griff den Ork an.\nDer Ork schlug zurück.\n"
      "Ich bezwang den Ork.\nWESTEN\nTurmzimmer\n"
      "Ich kam rechtzeitig hinaus, mit Schätzen im Wert von 1.500 Goldmünzen!_\n",
      "Dir stellt sich ein Ork in den Weg!\nDer Ork schlägt zurück.\nDer Ork verliert 2 LP.\n"
      "Du bezwingst den Ork._\n",
      "Ork",
      {{"Willst du das Verlies verlassen?", MsgButtons::YesNo, "Turm"},
       {"Du bist rechtzeitig draußen, und zwar mit 1.500 GM!", MsgButtons::OKOnly, "Geschafft!"},
       {"NEUER REKORD!", MsgButtons::OKOnly, "Quillmere"},
       {"Willst du deine Chronik speichern?", MsgButtons::YesNo, "Spielende"}}};
  const Expected french = {
      "MA QUÊTE\n\npar\n\nAventurier inconnu, homme, 99 ans\n\n"
      "Habileté 8 Résistance 7 Chance 5 Vie 16\nSort de vigilance\n\n%1\n\n"
      "EST\nSur mon chemin se dressait un orque\u00a0!\nJ'ai attaqué l'orque.\nL'orque a riposté.\n"
      "J'ai terrassé l'orque.\nOUEST\nSalle de la tour\n"
      "J'ai quitté le donjon à temps, avec un trésor de 1\u202f500 pièces d'or\u00a0!_\n",
      "Sur votre chemin se dresse un orque\u00a0!\nL'orque riposte.\nL'orque perd 2 PV.\n"
      "Vous terrassez l'orque._\n",
      "Orque",
      {{"Voulez-vous quitter le donjon\u00a0?", MsgButtons::YesNo, "Tour"},
       {"Vous avez quitté le donjon à temps, avec 1\u202f500 PO\u00a0!", MsgButtons::OKOnly, "Vous avez réussi\u00a0!"},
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
  setup.EnterDungeon(shownDefault, QStringLiteral("99"), 0, 0, QStringLiteral("M"));
  EXPECT_EQ(g.PlayerName, HighScoreFile::kDefaultName);
  Play();
  QFile played(highScore.Path());
  ASSERT_TRUE(played.open(QIODevice::ReadOnly));
  EXPECT_EQ(played.readAll(), englishFile.readAll());
  setup.Form_Activate();
  EXPECT_EQ(setup.HighScoreSummary, QLatin1String(GetParam()) == QLatin1String("de")
                                        ? QStringLiteral("Bisheriger Rekord: Unbekannter Abenteurer, 1.500 GM")
                                        : QString::fromUtf8("Record actuel\u00a0: Aventurier inconnu, 1\u202f500 PO"));
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, AdventureInLanguageTest, ::testing::Values("de", "fr"));

}  // namespace
}  // namespace qlm::test
