#pragma once
// The program's windows and what they share: the one game state of the run, the
// high-score file, the message boxes, the setup dialog and the main window of the
// adventure under way (at most one).

#include "game/GameState.h"
#include "records/HighScore.h"
#include "ui/Dialogs.h"
#include "windows/HallOfFame.h"
#include "windows/frmDragon.h"
#include "windows/frmqlmmain.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <memory>

namespace qlm {

class Dialog;
class frmEvent;

class Windows final : public MainWindowHost {
  Q_DECLARE_TR_FUNCTIONS(qlm::Windows)

 public:
  // boxes, files and disk stay owned by the caller; null means the real message
  // boxes, dialogs and disk.
  explicit Windows(const QString& highScorePath, MessageBoxes* boxes = nullptr, FileDialogs* files = nullptr,
                   FileSink* disk = nullptr);
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  GlobalState& State() override { return state_; }
  HighScoreFile& HighScore() override { return highScore_; }
  MessageBoxes& Boxes() override { return *boxes_; }
  FileDialogs& Files() override { return *files_; }
  FileSink& LogDisk() override { return *disk_; }

  // The setup dialog, made on first use (making it rolls the first adventurer).
  Dialog& SetupDialog();
  // Shows the setup dialog as an ordinary window; showing it again changes nothing.
  void ShowSetupDialog() override;
  Announcer* SetupSpeech() override;

  // The main window of the adventure under way; null once it has closed.
  frmqlmmain* MainWindow() const;
  // A fresh main window, which sets up a new adventure from the game state, shown.
  frmqlmmain& OpenMainWindow();

  // The log viewer over the setup dialog, made afresh for each opening: "View Logs".
  void ViewLogs();
  // The About text in the log viewer: "About...".
  void ShowAbout();

  // The encounter window, made on first use and only hidden afterwards.
  frmEvent& EncounterWindow() override;
  // The encounter window when it is shown, otherwise null.
  frmEvent* ShownEncounterWindow() const override;

  // The dragon window, made on first use and only hidden afterwards.
  frmDragon& DragonWindow() override;

  // The hall of fame, from the book of adventures beside the high-score file, over the
  // setup dialog when it is shown; a damaged book is told of once it is up. Alone (at
  // start, by --hall-of-fame), closing it ends the program unless it led to the setup
  // dialog ("Play this dungeon again").
  void OpenHallOfFame(bool alone = false);
  // The hall of fame while it is open, otherwise null.
  HallOfFame* ShownHallOfFame() const { return hallOfFame_.data(); }

  // "Another time...": every window goes, and the program ends.
  void EndProgram();

 private:
  // Says once a run that a window shown does not fit whole on its screen (at a large
  // scale on a small screen), and what helps.
  void TellIfTooLargeForTheScreen(QWidget& window);

  GlobalState state_;
  HighScoreFile highScore_;
  QtMessageBoxes realBoxes_;
  MessageBoxes* boxes_;
  QtFileDialogs realFiles_;
  FileDialogs* files_;
  FileSink* disk_;
  std::unique_ptr<QObject> keyboardKeeper_;
  std::unique_ptr<Dialog> dialog_;
  std::unique_ptr<frmDragon> dragon_;
  std::unique_ptr<frmEvent> encounter_;
  QPointer<frmqlmmain> mainWindow_;
  QPointer<HallOfFame> hallOfFame_;
  bool toldTooLarge_ = false;
};

}  // namespace qlm
