#pragma once
// What the window tests share: message boxes answered from a script, and a fixture
// holding the program's windows with a high-score file of their own.

#include "support/Patience.h"
#include "support/PositionEditor.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDice.h"
#include "ui/Fonts.h"
#include "windows/Dialog.h"
#include "windows/Windows.h"
#include "windows/frmEvent.h"
#include "windows/frmqlmmain.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qlm::test {

// Records every box with what the main window showed at that moment. Yes/No boxes
// take their answers from the script, in order, and are answered No when the
// script has run out.
class ScriptedBoxes final : public MessageBoxes {
 public:
  struct Asked {
    QString text;
    MsgButtons buttons;
    QString title;
    QString logShown;  // the log box's text as the player saw it
    int turnShown = -1;  // the turn bar's value as the player saw it
  };

  std::deque<MsgAnswer> answers;
  std::vector<Asked> asked;

  MsgAnswer Ask(QWidget* parent, const QString& text, MsgButtons buttons, const QString& title) override {
    Asked box{text, buttons, title, QString(), -1};
    if (parent) {
      if (auto* log = parent->findChild<QTextEdit*>(QStringLiteral("RTB"))) box.logShown = log->toPlainText();
      if (auto* bar = parent->findChild<QProgressBar*>(QStringLiteral("turns"))) box.turnShown = bar->value();
    }
    asked.push_back(box);
    if (buttons == MsgButtons::OKOnly) return MsgAnswer::OK;
    if (answers.empty()) return MsgAnswer::No;
    const MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// File dialogs answered from a script: each dialog returns the next file (an empty
// text cancels); the printer dialog prints into a PDF file of the test's choice.
class ScriptedFiles final : public FileDialogs {
 public:
  std::deque<QString> files;
  std::vector<QString> asked;  // "Save Log in <folder>", "Open Log in <folder>"
  QString printInto;  // empty: the printer dialog is cancelled
  int printerDialogs = 0;
  QString printedDocName;  // the document name the printer dialog was given

  QString SaveLog(QWidget*, const QString& folder) override { return Next("Save Log in " + folder); }
  QString OpenLog(QWidget*, const QString& folder) override { return Next("Open Log in " + folder); }
  bool ChoosePrinter(QWidget*, QPrinter& printer) override {
    ++printerDialogs;
    printedDocName = printer.docName();
    if (printInto.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printInto);
    return true;
  }

 private:
  QString Next(const QString& what) {
    asked.push_back(what);
    if (files.empty()) return QString();
    const QString file = files.front();
    files.pop_front();
    return file;
  }
};

// A control of a window by its object name; a missing one fails the test.
template <typename W>
W& Child(QWidget& window, const QString& name) {
  W* widget = window.findChild<W*>(name);
  if (!widget)
    throw std::runtime_error("no control " + name.toStdString() + " in " + window.objectName().toStdString());
  return *widget;
}

// A click as the player makes it: at a point of a shown window, delivered by the
// window system to whatever lies on top there.
inline void ClickAt(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier, at);
}

// A click at the centre of a control, through its window.
inline void ClickCentreOf(QWidget& control) {
  ClickAt(*control.window(), control.mapTo(control.window(), control.rect().center()));
}

// A key as the player types it: to the window, which hands it to its focused control.
inline void Type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

// The shown and enabled buttons of a window that a press at their centre, made
// through the window, does not reach. The press is let go without clicking.
inline QStringList ButtonsMissedAtTheirCentre(QWidget& window) {
  QStringList missed;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || !button->isEnabled()) continue;
    const QPoint at = button->mapTo(&window, button->rect().center());
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    if (!button->isDown()) missed << button->objectName();
    button->setDown(false);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  }
  return missed;
}

// Runs `inside` on the shown encounter window, `ms` milliseconds after it was asked for.
// A check that fails there closes the window, so that the test ends with the failure.
inline void ClickWhenShown(Windows& windows, std::function<void(frmEvent&)> inside, int ms = 0) {
  QTimer::singleShot(ms, [&windows, inside] {
    CheckInsideModal([&] {
      frmEvent* window = windows.ShownEncounterWindow();
      ASSERT_NE(window, nullptr) << "the encounter window is not shown";
      inside(*window);
    });
  });
}

// The program as the player meets it: the setup dialog shown, the high score in a
// folder of the test's own.
class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFonts();
    ASSERT_TRUE(folder_.isValid());
    windows_ = std::make_unique<Windows>(folder_.filePath(QStringLiteral("qlm.ini")), &boxes_, &files_);
    ASSERT_TRUE(windows_->HighScore().CreateDefault());
    windows_->ShowSetupDialog();
  }

  void TearDown() override {
    windows_.reset();
    LetClosedWindowsGo();
  }

  // Windows that closed are deleted once control is back in the event loop.
  static void LetClosedWindowsGo() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  Dialog& SetupDialog() { return windows_->SetupDialog(); }
  GlobalState& State() { return windows_->State(); }
  // The square the adventurer stands on, in the open main window.
  const RoomCell& Here() {
    frmqlmmain* window = windows_->MainWindow();
    if (!window) throw std::runtime_error("no main window is open");
    return window->Rules().Board().Current();
  }

  // "Enter Dungeon!", and the main window it opens.
  frmqlmmain& EnterDungeon() {
    ClickCentreOf(Child<QAbstractButton>(SetupDialog(), QStringLiteral("OKButton")));
    frmqlmmain* window = windows_->MainWindow();
    if (!window) throw std::runtime_error("\"Enter Dungeon!\" opened no main window");
    return *window;
  }

  QTemporaryDir folder_;
  ScriptedBoxes boxes_;
  ScriptedFiles files_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace qlm::test
