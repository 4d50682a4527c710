#pragma once
// The main window: the face of one adventure. It shows the state the rules keep
// (the board, the log, the adventurer's labels, the buttons and the turn bar),
// forwards the player's clicks to the rules, and answers what the rules ask of it.
//
// Controls carry the object names of the game's documents. The four move buttons
// are "buttmove_0" (north) to "buttmove_3" (west), in the order of the directions.

#include "adventure/Adventure.h"
#include "ui/Narration.h"
#include "windows/Help.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QDialog;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace qlm {

class Announcer;
class FileDialogs;
class HighScoreFile;
class MessageBoxes;
class frmEvent;

// What the main window needs of the program around it: the game state and the
// high score, the boxes and dialogs that wait for the player, the other windows.
class MainWindowHost {
 public:
  virtual ~MainWindowHost() = default;
  virtual GlobalState& State() = 0;
  virtual HighScoreFile& HighScore() = 0;
  virtual MessageBoxes& Boxes() = 0;
  virtual FileDialogs& Files() = 0;
  // Where the logs the player keeps are written.
  virtual FileSink& LogDisk() = 0;
  // The encounter window, made on first use; the shown one, or null.
  virtual frmEvent& EncounterWindow() = 0;
  virtual frmEvent* ShownEncounterWindow() const = 0;
  // The dragon window (windows/frmDragon), made on first use.
  virtual QDialog& DragonWindow() = 0;
  virtual void ShowSetupDialog() = 0;
  // Speaks in the setup dialog: what is left to say when an adventure ends is said there.
  virtual Announcer* SetupSpeech() { return nullptr; }
};

class frmqlmmain final : public QWidget, public AdventureFace {
  Q_OBJECT

 public:
  // Making the window loads it: a new game is set up from the game state before
  // the window is first shown.
  explicit frmqlmmain(MainWindowHost& host);
  ~frmqlmmain() override;

  Adventure& Rules() { return *rules_; }
  // False once the window has closed; a closed window shows and reads nothing more.
  bool IsOpen() const { return !closed_; }

  // Copies the state of every control from the rules onto the widgets.
  void Sync();

  // What the rules ask of the window.
  MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, const QString& title) override;
  void CloseMainWindow() override;
  void ShowSetupDialog() override;
  void ShowDragon() override;
  Encounter& EncounterWindow() override;
  EncounterEnd ShowEncounter() override;
  QString ChooseLogFile(const QString& folder) override;
  FileSink& LogDisk() override;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void BuildControls();
  // Runs one of the player's actions, then shows what it changed.
  void Handle(const std::function<void()>& action);
  void Form_Unload();
  // The button a key stands for: the arrows (the keypad's too) for the moves, the
  // first letter of the other buttons' tooltip or caption. Null for other keys.
  QPushButton* ButtonForKey(const QKeyEvent& e) const;
  // Presses the key's button as a click would, when it can be pressed. True when the
  // key is one of the game's, so that no other control acts on it.
  bool PressForKey(QKeyEvent& e);
  // The window as a screen reader is told of it.
  Scene Here() const;
  // Says what the last action changed: the log's new lines, life and gold, and the
  // square after a move (or the turns left when the adventurer stayed).
  void TellWhatHappened(const Scene& now);
  // The keys that speak, whenever the player asks: I the state (life, gold, turns left
  // and the square), N the squares around, R the last announcement again, L the keys
  // that work now; and F1 the help.
  bool TellStateForKey(const QKeyEvent& e);
  QString KeysHere() const;
  // Every key of the window, as the help lists them.
  std::vector<Help::Key> HelpKeys() const;
  // Why a button's key did nothing: the button is hidden or disabled.
  QString WhyNot(const QPushButton& button) const;
  // Another window comes in front: the map says where the adventurer stands again
  // once this window has spoken.
  // The map's description (where the adventurer stands) comes back on the player's
  // first key or click after KeepBoardQuiet.
  void DescribeBoardOnAction(const QEvent& e);
  void KeepBoardQuiet();
  // The focus leaves a control that is about to be disabled or hidden for the board,
  // rather than falling to the next control in order.
  void KeepFocus();

  MainWindowHost& host_;
  std::unique_ptr<Adventure> rules_;
  QPixmap background_;

  QLabel* Picture1 = nullptr;
  QTextEdit* RTB = nullptr;
  std::array<QPushButton*, 4> buttmove{};
  QPushButton* buttsearch = nullptr;
  QLabel* LblName = nullptr;
  QPushButton* butthealopen = nullptr;
  QLabel* LblSpell = nullptr;
  QLabel* LblAbility = nullptr;
  QLabel* LblToughness = nullptr;
  QLabel* LblLuck = nullptr;
  QLabel* LblLife = nullptr;
  QLabel* LblGold = nullptr;
  QLabel* imgrope = nullptr;
  QPushButton* buttpotion = nullptr;
  QProgressBar* turns = nullptr;

  // What the widgets show of the log and of the board, to redraw them only on change.
  bool shown_ = false;
  std::uint64_t shownRtbRevision_ = 0;
  std::uint64_t shownPictureRevision_ = 0;
  // What has been said: the log (without its marker), life, gold, square and turn.
  Announcer* speech_ = nullptr;
  Scene spoken_;  // as the screen reader was last told of it
  bool boardDescribed_ = true;

  bool closed_ = false;
  int busy_ = 0;  // player's actions under way (nested ones run inside modal windows)
};

}  // namespace qlm
