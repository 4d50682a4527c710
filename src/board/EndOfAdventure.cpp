// The two ways an adventure ends: alive through a tower (EndGame), or dead or
// overtaken by the night (GameOver). Either way the main window closes and the
// setup dialog comes back.

#include "board/Adventure.h"
#include "game/GoldText.h"
#include "game/LogBox.h"
#include "records/HighScore.h"
#include "records/LogFiles.h"

namespace qlm {

void Adventure::EndGame() {
  if (closed_) return;

  if (life_.Gold() > 0) {
    AddLog(RTB, QStringLiteral("I got out in time, carrying treasure worth ") + GoldText(life_.Gold()) +
                    QStringLiteral(" gold pieces!"));
    face_.MsgBox(QStringLiteral("You got out in time, and with ") + GoldText(life_.Gold()) + QStringLiteral(" GP!"),
                 MsgButtons::OKOnly, QStringLiteral("You made it!"));
  } else {
    AddLog(RTB, QStringLiteral("I got out in time, but with no gold."));
    face_.MsgBox(QStringLiteral("You got out in time, but with no gold."), MsgButtons::OKOnly,
                 QStringLiteral("You made it!"));
  }

  // A new high score is written at once, before the save question. Another game of
  // the same player may have set one while this adventure ran: the gold is compared
  // with the file as it stands now, not with the score the setup dialog showed. The
  // high score in memory stays as it is: the setup dialog reads the file again when
  // it returns.
  const HighScoreFile::Record record = highScore_.RecordIfBetter(Shared.PlayerName, life_.Gold());
  if (record.better) {
    face_.MsgBox(QStringLiteral("NEW HIGHSCORE!"), MsgButtons::OKOnly, kAppTitle);
    if (!record.written) {
      face_.MsgBox(QStringLiteral("The high score could not be saved in ") + highScore_.Path() + QStringLiteral(":\n") +
                       record.error,
                   MsgButtons::OKOnly, kAppTitle);
    }
  }

  // Last, the offer to keep the log, and the main window closes.
  SaveLog(QStringLiteral("Do you want to save your log?"));
  CloseAdventure();
}

void Adventure::GameOver(const QString& mess) {
  if (closed_) return;
  AddLog(RTB, QStringLiteral("\nMy quest ends here, as well as my li__________"));
  face_.MsgBox(mess, MsgButtons::OKOnly, QStringLiteral("Game Over"));
  SaveLog(QStringLiteral("Do you want your log to be found?"));
  CloseAdventure();
}

// Offers to keep the log as a "Blood-stained manuscript". The log exists nowhere
// else: after a failure the player may choose another place, until he cancels.
void Adventure::SaveLog(const QString& m) {
  if (face_.MsgBox(m, MsgButtons::YesNo, QStringLiteral("End Game")) != MsgAnswer::Yes) return;
  for (;;) {
    const QString path = face_.ChooseLogFile(CDInitDir);
    if (path.isEmpty()) return;  // cancelled: nothing is written
    QString error;
    if (SaveLogFile(path, RTB.Text, &error, face_.LogDisk())) return;
    face_.MsgBox(QStringLiteral("The log could not be saved in ") + path + QStringLiteral(":\n") + error,
                 MsgButtons::OKOnly, kAppTitle);
  }
}

void Adventure::CloseAdventure() {
  closed_ = true;
  face_.CloseMainWindow();
  face_.ShowSetupDialog();
}

}  // namespace qlm
