/*
 * Implements the setup dialog's rules on the shared GlobalState and keeps the dialog's display
 * strings in its public fields. Form_Load seeds the dice, selects the first spell and rolls;
 * Form_Activate re-reads the high-score file into Shared.BestGold and the summary, then seeds
 * again. Roll redraws all three values until they sum to 20 and derives MaxLife from Toughness.
 * EnterDungeon stores the player's final choices, keeping earlier values where a choice is absent
 * or out of range.
 */
#include "setup/SetupRules.h"

#include "game/Dice.h"

namespace qlm {

SetupRules::SetupRules(GlobalState& state, const HighScoreFile& highScore) : Shared(state), highScore_(highScore) {}

void SetupRules::Form_Load() {
  Randomize();
  ChooseSpell(0);
  Roll();
}

void SetupRules::Form_Activate() {
  const HighScoreReading reading = highScore_.Read();
  Shared.BestGold = reading.BestGold;
  HighScoreSummary = reading.Summary;
  Randomize();
}

// All three values are redrawn together until their total is exactly 20, so any single value
// depends on the other two.
void SetupRules::Roll() {
  do {
    Shared.Ability = RandomRange(3, 9);
    Shared.Toughness = RandomRange(3, 9);
    Shared.Luck = RandomRange(3, 9);
  } while (Shared.Ability + Shared.Toughness + Shared.Luck != 20);

  // Toughness 4 gives MaxLife 15, 7 gives 16, and 8 gives 17.
  if (Shared.Toughness <= 4) Shared.MaxLife = 15;
  else if (Shared.Toughness <= 7) Shared.MaxLife = 16;
  else Shared.MaxLife = 17;

  AbilityText = QString::number(Shared.Ability);
  ToughnessText = QString::number(Shared.Toughness);
  LuckText = QString::number(Shared.Luck);
  MaxLifeText = QString::number(Shared.MaxLife);
}

void SetupRules::ChooseSpell(int index) {
  // An out-of-range index leaves the previous spell and description unchanged.
  if (index < 0 || index >= static_cast<int>(kSpells.size())) return;
  Shared.Spell = kSpells[index];
  SpellDescription = DescriptionOf(Shared.Spell);
}

void SetupRules::ChooseTower(Corner tower) { Shared.EntryTower = tower; }

void SetupRules::EnterDungeon(const QString& name, const QString& ageText, int spellIndex, std::optional<Corner> tower,
                              std::optional<Sex> sex) {
  // The name is stored in the form HighScoreFile::StoredName returns, not as typed.
  Shared.PlayerName = HighScoreFile::StoredName(name);
  ChooseSpell(spellIndex);
  // An age text without a leading number stores 0.
  Shared.Age = LeadingNumber(ageText);
  if (tower) ChooseTower(*tower);
  if (sex) Shared.Sex = *sex;
}

// Scans past leading whitespace, then an optional sign, digits and an optional fraction, and
// converts only that span; for example, "  -3.5 kg" gives -3.5.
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
  // A sign or a point with no digit around it, such as "-" or ".", counts as no number.
  if (!digits) return 0;
  return text.mid(start, i - start).toDouble();
}

}  // namespace qlm
