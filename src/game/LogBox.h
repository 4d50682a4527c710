#pragma once
// The log boxes and the log writer.

#include <QString>

#include <cstdint>

namespace qlm {

// A rich-text box as the rules see it: its whole text, and where its caret stands.
// The main log RTB and the encounter box rtb2 are LogBoxes; the windows show them.
struct LogBox {
  QString Text;
  qsizetype Caret = 0;
  // Bumped on every change, so a window redraws the box only when it changed.
  std::uint64_t Revision = 0;

  void SetText(const QString& text) {
    Text = text;
    Caret = 0;
    ++Revision;
  }
};

// Appends a line to a log box and keeps the newest line in view: the marker "_"
// ends the newest line and is taken away again by the next line.
void AddLog(LogBox& box, const QString& text);

}  // namespace qlm
