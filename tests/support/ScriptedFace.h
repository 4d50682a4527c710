#pragma once
// The main window as the rules' tests see it: message boxes answered from a script
// and recorded, and the closing of the window recorded.

#include "board/Adventure.h"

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

class ScriptedFace : public AdventureFace {
 public:
  ~ScriptedFace() override;  // fails the test when scripted answers are left over

  // The answer for the next Yes/No box. OK boxes need no answer.
  void Answer(MsgAnswer answer) { answers_.push_back(answer); }

  MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, const QString& title) override;
  void CloseMainWindow() override { ++closed; }
  void ShowSetupDialog() override { ++dialogShown; }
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
};

std::ostream& operator<<(std::ostream& os, const Box& box);

}  // namespace qlm::test
