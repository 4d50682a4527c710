#pragma once
// The encounter window: a picture or a looping clip of what the adventurer meets,
// the message box rtb2 and seven picture buttons. It is the face of the Encounter
// rules and lives for the whole run, hidden between encounters.

#include "encounter/Encounter.h"
#include "media/TempFileNames.h"
#include "windows/MM.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTextEdit;

namespace qlm {

class Announcer;
class MessageBoxes;

class frmEvent final : public QDialog, public EncounterFace {
  Q_OBJECT

 public:
  // boxes tells the player when the clips cannot be shown.
  frmEvent(GlobalState& state, MessageBoxes& boxes);
  ~frmEvent() override;

  Encounter& Rules() { return rules_; }
  // The temporary files the adventure under way draws for the window's media.
  void UseTempFiles(const TempFileNames& files) { files_ = files; }
  MM& Player() { return MM_; }
  // Speaks what happens in the encounter to a screen reader.
  Announcer& Speech() { return *speech_; }

  // Copies the rules' state onto the widgets.
  void Sync();

  // Shows the window for the encounter the rules were prepared for, modally over the
  // main window, and returns once the player has left it. The encounter starts (its
  // reaction row, its clip) when the window comes up this way, and only then: the
  // window system showing it again after it was iconified starts nothing.
  void Present(QWidget* mainWindow);

 signals:
  // The player acted in the window (or the encounter began); what the rules changed
  // may concern the main window too: life, gold, the potion, the turn bar.
  void Acted();

 public:
  // What the rules ask of the window.
  QByteArray TableBytes(const QString& id) override;
  void LoadPicture(const QString& id) override;
  void OpenClip(const QString& id) override;
  void CloseClip() override;
  void Hide() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void MM_Done(int NotifyCode);
  void Click(void (Encounter::*handler)());
  // A key for each shown button, the first letter of its tooltip; Space and Enter for
  // the focused button, and Enter for Go on when no button has the focus: pressed as
  // a click would press it. True when a button took the key.
  bool PressForKey(QKeyEvent& e);
  // The keys that speak, whenever the player asks: I the state (life, gold and the
  // turns left), R the last announcement again, L the keys that work now; and F1 the
  // help.
  bool TellStateForKey(const QKeyEvent& e);
  // Says the lines the message box gained, and life and gold when they changed.
  void TellWhatHappened();
  // A focused button about to be hidden hands the focus to the one shown in its place.
  void KeepFocus();

  Encounter rules_;
  TempFileNames files_;
  bool starting_ = false;  // Present has shown the window and the encounter begins
  bool opening_ = true;  // the player has not acted yet in this encounter
  MessageBoxes& boxes_;
  bool toldNoClips_ = false;  // the player knows that the clip decoder is missing
  MM MM_;
  QPixmap background_;
  std::uint64_t shownRtb2Revision_ = ~0ull;
  std::uint64_t shownPictureRevision_ = ~0ull;
  // What has been said in this encounter: the message box (without its marker),
  // life and gold; -1 before the first word of an encounter.
  Announcer* speech_ = nullptr;
  QString spokenBox_;
  QString spokenShows_;
  int spokenLife_ = -1;
  std::int32_t spokenGold_ = 0;
  QString pictureShows_;  // what the picture or the clip shows, for a screen reader
  QString clipShows_;

  QWidget* Frame = nullptr;
  QLabel* ImgEvent = nullptr;
  QTextEdit* rtb2 = nullptr;
  QPushButton* buttfight = nullptr;
  QPushButton* buttcomb = nullptr;
  QPushButton* buttescape = nullptr;
  QPushButton* buttwnsee = nullptr;
  QPushButton* buttsearch = nullptr;
  QPushButton* buttsex = nullptr;
  QPushButton* buttcont = nullptr;
};

}  // namespace qlm
