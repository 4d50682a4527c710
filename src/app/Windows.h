#pragma once
// The program's windows and what they share: the one game state of the run, the
// high-score file, the message boxes, the setup dialog and the main window of the
// adventure under way (at most one).

#include "board/Adventure.h"
#include "game/GameState.h"
#include "records/HighScore.h"

#include <QPointer>
#include <QString>

#include <memory>

class QFileDialog;
class QPrinter;
class QWidget;

namespace qlm {

class Dialog;
class frmDragon;
class frmEvent;
class frmqlmmain;

// Every message box of the game goes through here, so that tests can answer them.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows text under title with OK, or Yes and No, over parent (may be null), and
  // waits for the answer. Only a Yes answer is ever acted on.
  virtual MsgAnswer Ask(QWidget* parent, const QString& text, MsgButtons buttons,
                        const QString& title) = 0;
};

// The real boxes: an application-modal QMessageBox with no icon.
class QtMessageBoxes final : public MessageBoxes {
 public:
  MsgAnswer Ask(QWidget* parent, const QString& text, MsgButtons buttons,
                const QString& title) override;
};

// The file dialogs and the printer dialog, so that tests can answer them too.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The save dialog for a log ("Save Log"): the chosen file, or empty when cancelled.
  virtual QString SaveLog(QWidget* parent, const QString& folder) = 0;
  // The open dialog of the log viewer ("Open Log"): the chosen file, or empty.
  virtual QString OpenLog(QWidget* parent, const QString& folder) = 0;
  // The printer dialog ("Print Log"): true when the player chose to print.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The real dialogs. The file dialogs carry the log filter and add ".bsm" to a name
// typed without an extension; saving asks before it replaces a file.
class QtFileDialogs final : public FileDialogs {
 public:
  QString SaveLog(QWidget* parent, const QString& folder) override;
  QString OpenLog(QWidget* parent, const QString& folder) override;
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

// The settings of the two log dialogs (used by QtFileDialogs; tests look at them).
void SetUpSaveLogDialog(QFileDialog& dialog, const QString& folder);
void SetUpOpenLogDialog(QFileDialog& dialog, const QString& folder);

// Places a window that is about to be shown in the middle of its screen.
void CentreOnScreen(QWidget& window);

class Windows {
 public:
  // boxes stays owned by the caller; null means the real message boxes.
  explicit Windows(const QString& highScorePath, MessageBoxes* boxes = nullptr, FileDialogs* files = nullptr);
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  GlobalState& State() { return state_; }
  HighScoreFile& HighScore() { return highScore_; }
  MessageBoxes& Boxes() { return *boxes_; }
  FileDialogs& Files() { return *files_; }

  // The setup dialog, made on first use (making it rolls the first adventurer).
  Dialog& SetupDialog();
  // Shows the setup dialog as an ordinary window; showing it again changes nothing.
  void ShowSetupDialog();

  // The main window of the adventure under way; null once it has closed.
  frmqlmmain* MainWindow() const;
  // A fresh main window, which sets up a new adventure from the game state, shown.
  frmqlmmain& OpenMainWindow();

  // The log viewer over the setup dialog, made afresh for each opening: "View Logs".
  void ViewLogs();
  // The About text in the log viewer: "About...".
  void ShowAbout();

  // The encounter window, made on first use and only hidden afterwards.
  frmEvent& EncounterWindow();
  // The encounter window when it is shown, otherwise null.
  frmEvent* ShownEncounterWindow() const;

  // The dragon window, made on first use and only hidden afterwards.
  frmDragon& DragonWindow();

  // "Another time...": every window goes, and the program ends.
  void EndProgram();

 private:
  GlobalState state_;
  HighScoreFile highScore_;
  QtMessageBoxes realBoxes_;
  MessageBoxes* boxes_;
  QtFileDialogs realFiles_;
  FileDialogs* files_;
  std::unique_ptr<Dialog> dialog_;
  std::unique_ptr<frmDragon> dragon_;
  std::unique_ptr<frmEvent> encounter_;
  QPointer<frmqlmmain> mainWindow_;
};

}  // namespace qlm
