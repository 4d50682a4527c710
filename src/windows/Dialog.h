#pragma once
// The setup dialog: the program's home window. The player rolls the adventurer,
// chooses a name, age, sex, spell and entry tower, and enters the dungeon. It is
// hidden during an adventure and comes back, unchanged, when the adventure ends.
//
// Controls carry the object names of the game's documents; the four tower options
// are "Option1_0" (NW), "Option1_1" (NE), "Option1_2" (SE) and "Option1_3" (SW).

#include "setup/SetupRules.h"

#include <QPixmap>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qlm {

class Announcer;
class Windows;

class Dialog final : public QWidget {
  Q_OBJECT

 public:
  // Making the dialog loads it: the first spell is chosen and the attributes rolled.
  explicit Dialog(Windows& windows);
  ~Dialog() override;

  SetupRules& Rules() { return rules_; }
  // Speaks to a screen reader: a new roll, a spell's description.
  Announcer& Speech() { return *speech_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void BuildControls();
  void SetTabOrder();
  void ShowAttributes();
  void ShowSpell();
  void Form_Activate();
  void Combo1_Click(int index);
  void OKButton_Click();
  // The keys the dialog takes from any of its controls: F1 the help, Ctrl+H the hall
  // of fame. True when the key was one of them.
  bool TakeWindowKey(QKeyEvent& e);

  Windows& windows_;
  SetupRules rules_;
  QPixmap background_;

  QLabel* HighScoreLabel = nullptr;
  QLabel* AbilityLabel = nullptr;
  QLabel* ToughnessLabel = nullptr;
  QLabel* LuckLabel = nullptr;
  QLabel* MaxLifeLabel = nullptr;
  QLabel* SpellDescriptionLabel = nullptr;
  QPushButton* RerollButton = nullptr;
  Announcer* speech_ = nullptr;
  QLineEdit* NameBox = nullptr;
  QLineEdit* AgeBox = nullptr;
  QLineEdit* CreditCardBox = nullptr;
  QComboBox* SpellList = nullptr;
  QRadioButton* MaleOption = nullptr;
  QRadioButton* FemaleOption = nullptr;
  QButtonGroup* TowerOptions = nullptr;  // the entry towers, by index
};

}  // namespace qlm
