/*
 * Tests the character set-up rules against a GlobalState and a high-score file in a fresh
 * temporary folder. The tests cover rolling the three attributes and the life they give, the
 * default and chosen spell with its description, entering the dungeon, the age parser and the
 * high-score summary. Tests that need exact rolls create a ScriptedDice before calling into setup.
 */
#include "setup/SetupRules.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDice.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qlm {
namespace {

class SetupRulesTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Each test gets its own folder, so a high score written by one test is never read by another.
  HighScoreFile file{dir.filePath(QStringLiteral("qlm.ini"))};
  GlobalState g;
  // Declared after g and file, so both exist before SetupRules takes them, since members are built
  // in declaration order.
  SetupRules setup{g, file};
};

TEST_F(SetupRulesTest, RollsAlwaysSumToTwentyAndLifeFollowsToughness) {
  setup.Form_Load();
  for (int i = 0; i < 2000; ++i) {
    setup.Roll();
    EXPECT_EQ(g.Ability + g.Toughness + g.Luck, 20);
    for (int v : {g.Ability, g.Toughness, g.Luck}) {
      EXPECT_GE(v, 3);
      EXPECT_LE(v, 9);
    }
    // Toughness 3 to 4 gives 15 life, 5 to 7 gives 16, and 8 to 9 gives 17.
    const int expectedLife = g.Toughness <= 4 ? 15 : g.Toughness <= 7 ? 16 : 17;
    EXPECT_EQ(g.MaxLife, expectedLife);
    EXPECT_EQ(setup.MaxLifeText, QString::number(g.MaxLife));
  }
}

TEST_F(SetupRulesTest, RollRepeatsUntilTheSumIsTwenty) {
  struct Case {
    int toughness, life;
  };
  // Each boundary of the life bands, from both sides, plus the extremes 3 and 9.
  for (const Case& c : {Case{4, 15}, Case{5, 16}, Case{7, 16}, Case{8, 17}, Case{3, 15}, Case{9, 17}}) {
    // For toughness 5: ability is (20 − 5) / 2 = 7 and luck is 20 − 5 − 7 = 8, so the three again
    // sum to 20.
    const int ability = (20 - c.toughness) / 2;
    const int luck = 20 - c.toughness - ability;
    test::ScriptedDice dice{{3, 9, 9},       {3, 9, 9},           {3, 9, 9},  // 27: again
                            {3, 9, ability}, {3, 9, c.toughness}, {3, 9, luck}};
    setup.Roll();
    EXPECT_EQ(g.Toughness, c.toughness);
    EXPECT_EQ(g.MaxLife, c.life);
    EXPECT_EQ(setup.AbilityText, QString::number(ability));
    EXPECT_EQ(setup.ToughnessText, QString::number(c.toughness));
    EXPECT_EQ(setup.LuckText, QString::number(luck));
    EXPECT_EQ(setup.MaxLifeText, QString::number(c.life));
  }
}

TEST_F(SetupRulesTest, LoadingChoosesBlindingAndTheSpellsExplainThemselves) {
  // 8 + 7 + 5 = 20, so the roll made on loading is accepted at the first try.
  test::ScriptedDice dice{{3, 9, 8}, {3, 9, 7}, {3, 9, 5}};
  setup.Form_Load();
  EXPECT_EQ(g.Spell, Spell::Blinding);
  EXPECT_EQ(setup.SpellDescription, QStringLiteral("Use once. Defeat one enemy without combat."));
  setup.ChooseSpell(1);
  EXPECT_EQ(g.Spell, Spell::Healing);
  EXPECT_EQ(setup.SpellDescription,
            QStringLiteral("Use once. Heal 6 life points. You may never exceed your initial life points."));
  setup.ChooseSpell(3);
  EXPECT_EQ(setup.SpellDescription,
            QStringLiteral("Allways active. Avoid all room traps. Doesn't work when searching items within a room."));
}

TEST_F(SetupRulesTest, EnteringTheDungeonStoresTheAdventurer) {
  setup.EnterDungeon(QStringLiteral("Unknown Adventurer"), QStringLiteral("99"), 0, Corner::NorthWest, Sex::Male);
  EXPECT_EQ(g.PlayerName, QStringLiteral("Unknown Adventurer"));
  EXPECT_EQ(g.Age, 99);
  EXPECT_EQ(g.Spell, Spell::Blinding);
  EXPECT_EQ(g.EntryTower, Corner::NorthWest);
  EXPECT_EQ(g.Sex, Sex::Male);
  // An empty name is kept as empty, the age is read from its leading number, and spell index 2
  // chooses Opening.
  setup.EnterDungeon(QString(), QStringLiteral("27 summers"), 2, Corner::SouthEast, Sex::Female);
  EXPECT_EQ(g.PlayerName, QString());
  EXPECT_EQ(g.Age, 27);
  EXPECT_EQ(g.Spell, Spell::Opening);
  EXPECT_EQ(g.EntryTower, Corner::SouthEast);
  EXPECT_EQ(g.Sex, Sex::Female);
}

TEST_F(SetupRulesTest, TheAgeIsTheLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"99", 99}, {"27abc", 27}, {"old", 0}, {"", 0}, {"  12.5 years", 12.5}, {"-3", -3}, {".5", 0.5}, {"+", 0}};
  for (const auto& [text, age] : cases) EXPECT_EQ(SetupRules::LeadingNumber(text), age) << text;
}

TEST_F(SetupRulesTest, ActivationReadsTheHighScore) {
  ASSERT_TRUE(file.Write(QStringLiteral("Brisk Wanda"), 2500));
  setup.Form_Activate();
  EXPECT_EQ(g.BestGold, 2500);
  // The gold is shown with its thousands separated by a comma.
  EXPECT_EQ(setup.HighScoreSummary, QStringLiteral("Best till now: Brisk Wanda, 2,500 GP"));
}

}  // namespace
}  // namespace qlm
