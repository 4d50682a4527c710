#pragma once
// The main window as the rules' tests see it: message boxes answered from a script
// and recorded, and the closing of the window recorded.

#include "adventure/Adventure.h"
#include "encounter/Encounter.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace qlm::test {

struct Box {
  QString prompt;
  MsgButtons buttons;
  QString title;
  bool operator==(const Box&) const = default;
};

// The encounter window as the rules' tests see it: tables read from the source
// folder, pictures and clips recorded.
class ScriptedEncounterFace : public EncounterFace {
 public:
  QByteArray TableBytes(const QString& id) override;
  void LoadPicture(const QString& id) override { pictures.push_back(id); }
  void OpenClip(const QString& id) override {
    clips.push_back(id);
    clipOpen = true;
  }
  void CloseClip() override { clipOpen = false; }
  void Hide() override { shown = false; }

  std::vector<QString> pictures;
  std::vector<QString> clips;
  bool clipOpen = false;
  bool shown = false;
};

class ScriptedFace : public AdventureFace {
 public:
  explicit ScriptedFace(GlobalState& state) : encounter(state, encounterFace) {}

  ScriptedEncounterFace encounterFace;
  ~ScriptedFace() override;  // fails the test when scripted answers are left over

  // The answer for the next Yes/No box. OK boxes need no answer.
  void Answer(MsgAnswer answer) { answers_.push_back(answer); }

  MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, const QString& title) override;
  void CloseMainWindow() override {
    ++closed;
    // The adventure ended inside the encounter: the window goes first.
    if (encounterFace.shown) encounter.Abandon();
  }
  void ShowSetupDialog() override { ++dialogShown; }
  QString ChooseLogFile(const QString& folder) override {
    logFolders.push_back(folder);
    if (logFiles_.empty()) {
      ADD_FAILURE() << "unscripted save dialog";
      return QString();
    }
    const QString file = logFiles_.front();
    logFiles_.pop_front();
    return file;
  }
  // The file the next save dialog returns; an empty text cancels it.
  void ChooseFile(const QString& file) { logFiles_.push_back(file); }
  std::vector<QString> logFolders;
  // Where logs are written: the disk, unless a test puts another in its place.
  FileSink* logDisk = nullptr;
  FileSink& LogDisk() override { return logDisk ? *logDisk : Disk(); }
  Encounter& EncounterWindow() override { return encounter; }
  // Shows the encounter: its activation, then the scripted clicks, one script per
  // encounter in order. A script that leaves the window shown fails the test.
  EncounterEnd ShowEncounter() override;
  void OnEncounter(std::function<void(Encounter&)> clicks) { encounterScripts_.push_back(std::move(clicks)); }
  Encounter encounter;
  int encountersShown = 0;

  void ShowDragon() override {
    ++dragonShown;
    if (onDragon) onDragon();
  }

  std::vector<Box> boxes;
  int closed = 0;
  int dialogShown = 0;
  int dragonShown = 0;
  // Called on every box, for tests that look at the state while a box is open.
  std::function<void(const Box&)> onBox;
  // Called while the dragon window is shown.
  std::function<void()> onDragon;

 private:
  std::deque<MsgAnswer> answers_;
  std::deque<QString> logFiles_;
  std::deque<std::function<void(Encounter&)>> encounterScripts_;
};

std::ostream& operator<<(std::ostream& os, const Box& box);

}  // namespace qlm::test
