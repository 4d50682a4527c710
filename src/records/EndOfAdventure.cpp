// The two ways an adventure ends: alive through a tower (EndGame), or dead or
// overtaken by the night (GameOver). Either way the main window closes and the
// setup dialog comes back.

#include "board/Adventure.h"
#include "records/HighScore.h"
#include "records/LogFiles.h"

namespace qlm {

void Adventure::EndGame() {
  if (closed_) return;

  if (Gold > 0) {
    AddLog(RTB, QStringLiteral("I got out in time, carrying treasure worth ") + GoldText(Gold) +
                    QStringLiteral(" gold pieces!"));
    face_.MsgBox(QStringLiteral("You got out in time, and with ") + GoldText(Gold) + QStringLiteral(" GP!"),
                 MsgButtons::OKOnly, QStringLiteral("You made it!"));
  } else {
    AddLog(RTB, QStringLiteral("I got out in time, but with no gold."));
    face_.MsgBox(QStringLiteral("You got out in time, but with no gold."), MsgButtons::OKOnly,
                 QStringLiteral("You made it!"));
  }

  // A new high score is written at once, before the save question. The high score
  // in memory stays as it is: the setup dialog reads the file again when it returns.
  if (Gold > g.BestGold) {
    face_.MsgBox(QStringLiteral("NEW HIGHSCORE!"), MsgButtons::OKOnly, kAppTitle);
    QString error;
    if (!highScore_.Write(g.PlayerName, Gold, &error)) {
      face_.MsgBox(QStringLiteral("The high score could not be saved in ") + highScore_.Path() +
                       QStringLiteral(":\n") + error,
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

// Offers to keep the log as a "Blood-stained manuscript".
void Adventure::SaveLog(const QString& m) {
  if (face_.MsgBox(m, MsgButtons::YesNo, QStringLiteral("End Game")) != MsgAnswer::Yes) return;
  const QString path = face_.ChooseLogFile(CDInitDir);
  if (path.isEmpty()) return;  // cancelled: nothing is written
  QString error;
  if (!SaveLogFile(path, RTB.Text, &error)) {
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
