/*
 * Answers the game's dialogs from queues a test fills beforehand. MsgBox records every box and
 * answers OK-only boxes itself. A Yes/No box takes the next queued answer, and the end-of-game
 * save offer gets No when nothing is queued. ShowEncounter activates the shared Encounter, runs
 * the next click script against it and returns the encounter's end. The encounter face's shown
 * flag is set here and cleared by Hide, which is how this code tells whether the script closed the
 * window.
 */
#include "support/ScriptedFace.h"
#include "support/Locations.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace qlm::test {

ScriptedFace::~ScriptedFace() {
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) never asked for";
}

MsgAnswer ScriptedFace::MsgBox(const QString& prompt, MsgButtons buttons, const QString& title) {
  const Box box{prompt, buttons, title};
  boxes.push_back(box);
  if (onBox) onBox(box);
  if (buttons == MsgButtons::OKOnly) return MsgAnswer::OK;
  // The offer to save the log at the end of an adventure is declined unless a test
  // scripts an answer for it.
  if (answers_.empty() && title == QLatin1String("End Game")) return MsgAnswer::No;
  if (answers_.empty()) {
    ADD_FAILURE() << "unscripted Yes/No box: " << box;
    return MsgAnswer::No;
  }
  const MsgAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::ostream& operator<<(std::ostream& os, const Box& box) {
  return os << '"' << box.prompt.toStdString() << "\" titled \"" << box.title.toStdString() << "\" "
            << (box.buttons == MsgButtons::OKOnly ? "[OK]" : "[Yes/No]");
}

}  // namespace qlm::test

namespace qlm::test {

// The reaction table is read from the folder EncounterTablesFolder names; a file that cannot be
// opened fails the test and yields an empty array.
QByteArray ScriptedEncounterFace::TableBytes(const QString& id) {
  QFile table(QDir(EncounterTablesFolder()).filePath(id));
  if (!table.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no reaction table " << id.toStdString();
    return QByteArray();
  }
  return table.readAll();
}

EncounterEnd ScriptedFace::ShowEncounter() {
  ++encountersShown;
  encounterFace.shown = true;
  encounter.Form_Activate();
  if (encounterScripts_.empty()) {
    ADD_FAILURE() << "unscripted encounter: " << encounter.Caption.toStdString();
    // Cleared before End, so the encounter finishes as if closed and the flag does not carry into
    // the next one.
    encounterFace.shown = false;
    return encounter.End();
  }
  // The script is taken off the queue before it runs, so an encounter started inside it meets the
  // following script.
  const auto clicks = std::move(encounterScripts_.front());
  encounterScripts_.pop_front();
  clicks(encounter);
  EXPECT_FALSE(encounterFace.shown) << "the encounter window was left open: " << encounter.Caption.toStdString();
  // Reset even when the check above failed, so each encounter starts hidden.
  encounterFace.shown = false;
  return encounter.End();
}

}  // namespace qlm::test
