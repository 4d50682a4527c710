#pragma once
// What every window of the game shares for talking to the player beyond its own
// controls: the message boxes and the file and printer dialogs, both behind
// interfaces, so that tests can answer them.

#include "game/GameState.h"

#include <QString>

#include <functional>

class QFileDialog;
class QPrinter;
class QWidget;

namespace qlm {

// Every message box of the game goes through here, so that tests can answer them.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows text under title with OK, or Yes and No, over parent (may be null), and
  // waits for the answer. Only a Yes answer is ever acted on.
  virtual MsgAnswer Ask(QWidget* parent, const QString& text, MsgButtons buttons, const QString& title) = 0;
};

// The real boxes: an application-modal QMessageBox with no icon.
class QtMessageBoxes final : public MessageBoxes {
 public:
  MsgAnswer Ask(QWidget* parent, const QString& text, MsgButtons buttons, const QString& title) override;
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

// The file a name chosen in the save dialog stands for. A name without an extension
// gets ".bsm"; some desktops' own dialogs add it only after they have returned, so
// they never asked about replacing that file: then mayReplace is asked, and an empty
// text is returned when it says no. A name the dialog returned as it is comes back
// unchanged (the dialog has asked already).
QString LogFileToWrite(const QString& chosen, const std::function<bool(const QString&)>& mayReplace);

// The settings of the two log dialogs (used by QtFileDialogs; tests look at them).
void SetUpSaveLogDialog(QFileDialog& dialog, const QString& folder);
void SetUpOpenLogDialog(QFileDialog& dialog, const QString& folder);

}  // namespace qlm
