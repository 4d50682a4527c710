/*
 * Fills the shared game state for a new adventurer. Loading writes the spell descriptions, selects
 * the first spell and rolls the attributes; activating reloads the best gold and the score summary
 * from the high-score file. Roll, ChooseSpell and ChooseTower write both g and the labels.
 * EnterDungeon copies the player's entries into g, passing over indices out of range and any sex
 * other than "M" or "F".
 */
#include "app/SetupRules.h"

#include "game/Mylib.h"

namespace qlm {

SetupRules::SetupRules(GlobalState& state, const HighScoreFile& highScore) : g(state), highScore_(highScore) {}

void SetupRules::Form_Load() {
  Randomize();
  SpellInfo[0] = QStringLiteral("Use once. Defeat one enemy without combat.");
  SpellInfo[1] = QStringLiteral("Use once. Heal 6 life points. You may never exceed your initial life points.");
  SpellInfo[2] = QStringLiteral("Use twice. Reveal a secret exit, leading to any adjacent room.");
  SpellInfo[3] =
      QStringLiteral("Allways active. Avoid all room traps. Doesn't work when searching items within a room.");
  ChooseSpell(0);
  Roll();
}

void SetupRules::Form_Activate() {
  const HighScoreReading reading = highScore_.Read();
  g.BestGold = reading.BestGold;
  Label13 = reading.Summary;
  Randomize();
}

void SetupRules::Roll() {
  // Redraws all three together until they sum to 20, so each stays within RandomRange(3, 9): 9, 6,
  // 5 is kept, 3, 3, 3 is drawn again.
  do {
    g.Ability = RandomRange(3, 9);
    g.Toughness = RandomRange(3, 9);
    g.Luck = RandomRange(3, 9);
  } while (g.Ability + g.Toughness + g.Luck != 20);

  // Toughness up to 4 gives 15 life, 5 to 7 gives 16, higher gives 17; toughness 6, for example,
  // gives 16.
  if (g.Toughness <= 4) g.MaxLife = 15;
  else if (g.Toughness <= 7) g.MaxLife = 16;
  else g.MaxLife = 17;

  Label1 = QString::number(g.Ability);
  Label2 = QString::number(g.Toughness);
  Label3 = QString::number(g.Luck);
  Label4 = QString::number(g.MaxLife);
}

void SetupRules::ChooseSpell(int index) {
  // An index outside kSpells leaves the label and the spell as they were; EnterDungeon relies on
  // this for a bad choice.
  if (index < 0 || index >= static_cast<int>(kSpells.size())) return;
  Label12 = SpellInfo[index];
  g.Spell = kSpells[index];
}

void SetupRules::ChooseTower(int index) {
  if (index < 0 || index >= static_cast<int>(kTowers.size())) return;
  g.EntryTower = kTowers[index];
}

void SetupRules::EnterDungeon(const QString& name, const QString& ageText, int spellIndex, int towerIndex,
                              const QString& sex) {
  g.PlayerName = name;
  ChooseSpell(spellIndex);
  g.Age = LeadingNumber(ageText);
  ChooseTower(towerIndex);
  if (sex == QLatin1String("M") || sex == QLatin1String("F")) g.Sex = sex;
}

// After leading blanks, reads an optional sign, digits and a fractional part, and ignores whatever
// follows: " 12 years" gives 12, "+.5" gives 0.5, and "abc" or "-" alone gives 0.
double SetupRules::LeadingNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  const qsizetype start = i;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
  bool digits = false;
  while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
    ++i;
    digits = true;
  }
  if (i < text.size() && text[i] == QLatin1Char('.')) {
    ++i;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
      ++i;
      digits = true;
    }
  }
  if (!digits) return 0;
  return text.mid(start, i - start).toDouble();
}

}  // namespace qlm
