#pragma once
// The setup dialog's rules: rolling the adventurer, the spell descriptions, the
// high-score summary and storing the adventurer when the player enters the dungeon.

#include "game/GameState.h"
#include "records/HighScore.h"

#include <QString>

#include <array>
#include <optional>

namespace qlm {

class SetupRules {
 public:
  SetupRules(GlobalState& state, const HighScoreFile& highScore);

  void Form_Load();
  void Form_Activate();
  void Roll();
  void ChooseSpell(int index);
  void ChooseTower(Corner tower);

  // "Enter Dungeon!": stores what the player chose. The window then opens the main window.
  // No tower or sex chosen leaves the one stored before.
  void EnterDungeon(const QString& name, const QString& ageText, int spellIndex, std::optional<Corner> tower,
                    std::optional<Sex> sex);

  // The leading number of a text: "27 years" gives 27, "old" gives 0.
  static double LeadingNumber(const QString& text);

  // The rolled values as the dialog shows them.
  QString AbilityText, ToughnessText, LuckText, MaxLifeText;
  QString SpellDescription;  // of the chosen spell
  QString HighScoreSummary;  // "Best till now: ..."

  GlobalState& Shared;  // the state every window shares

 private:
  const HighScoreFile& highScore_;
};

}  // namespace qlm
