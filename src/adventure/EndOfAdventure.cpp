// The two ways an adventure ends: alive through a tower (EndGame), or dead or
// overtaken by the night (GameOver). Either way the main window closes and the
// setup dialog comes back.

#include "adventure/Adventure.h"
#include "game/GoldText.h"
#include "game/LogBox.h"
#include "records/AdventureBook.h"
#include "records/HighScore.h"
#include "records/LogFiles.h"

#include <QDateTime>

namespace qlm {

void Adventure::EndGame() {
  if (closed_) return;
  record_.ending = RunRecord::Ending::Tower;
  record_.goldCarriedOut = life_.Gold();

  if (life_.Gold() > 0) {
    //: %1 is the gold, grouped by thousands as the locale does.
    AddLog(RTB, tr("I got out in time, carrying treasure worth %1 gold pieces!").arg(GoldText(life_.Gold())));
    //: %1 is the gold, grouped by thousands as the locale does.
    face_.MsgBox(tr("You got out in time, and with %1 GP!").arg(GoldText(life_.Gold())), MsgButtons::OKOnly,
                 tr("You made it!"));
  } else {
    AddLog(RTB, tr("I got out in time, but with no gold."));
    face_.MsgBox(tr("You got out in time, but with no gold."), MsgButtons::OKOnly, tr("You made it!"));
  }

  // A new high score is written at once, before the save question. Another game of
  // the same player may have set one while this adventure ran: the gold is compared
  // with the file as it stands now, not with the score the setup dialog showed. The
  // high score in memory stays as it is: the setup dialog reads the file again when
  // it returns.
  const HighScoreFile::Record record = highScore_.RecordIfBetter(Shared.PlayerName, life_.Gold());
  if (record.better) {
    face_.MsgBox(tr("NEW HIGHSCORE!"), MsgButtons::OKOnly, kAppTitle);
    if (!record.written) {
      //: %1 is the file's path, %2 the reason.
      face_.MsgBox(tr("The high score could not be saved in %1:\n%2").arg(highScore_.Path(), record.error),
                   MsgButtons::OKOnly, kAppTitle);
    }
  }

  // Last, the offer to keep the log, and the main window closes.
  SaveLog(tr("Do you want to save your log?"));
  CloseAdventure();
}

void Adventure::GameOver(const QString& mess) {
  if (closed_) return;
  AddLog(RTB, tr("\nMy quest ends here, as well as my li__________"));
  face_.MsgBox(mess, MsgButtons::OKOnly, tr("Game Over"));
  SaveLog(tr("Do you want your log to be found?"));
  CloseAdventure();
}

// Offers to keep the log as a "Blood-stained manuscript". The log exists nowhere
// else: after a failure the player may choose another place, until he cancels.
void Adventure::SaveLog(const QString& m) {
  if (face_.MsgBox(m, MsgButtons::YesNo, tr("End Game")) != MsgAnswer::Yes) return;
  for (;;) {
    const QString path = face_.ChooseLogFile(CDInitDir);
    if (path.isEmpty()) return;  // cancelled: nothing is written
    QString error;
    if (SaveLogFile(path, RTB.Text, &error, face_.LogDisk())) return;
    //: %1 is the file's path, %2 the reason.
    face_.MsgBox(tr("The log could not be saved in %1:\n%2").arg(path, error), MsgButtons::OKOnly, kAppTitle);
  }
}

void Adventure::CloseAdventure() {
  if (record_.ending == RunRecord::Ending::Running) record_.ending = RunRecord::Ending::Closed;
  KeepInTheBook();
  closed_ = true;
  face_.CloseMainWindow();
  face_.ShowSetupDialog();
}

void Adventure::LeftUnfinished() {
  if (closed_ || record_.ending != RunRecord::Ending::Running) return;
  record_.ending = RunRecord::Ending::Closed;
  KeepInTheBook();
}

void Adventure::KeepInTheBook() {
  if (inTheBook_) return;
  inTheBook_ = true;
  const AdventureBookFile book(highScore_.Folder());
  const AdventureBookFile::Outcome kept =
      book.Add(AdventureEntry::Of(record_, QDateTime::currentDateTimeUtc(), seed_, seedChosen_));
  if (!kept.message.isEmpty()) face_.MsgBox(kept.message, MsgButtons::OKOnly, kAppTitle);
}

}  // namespace qlm
