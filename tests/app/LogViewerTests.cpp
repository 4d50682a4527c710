// The log viewer: opened by "View Logs" and "About...", its buttons across openings,
// reading logs (and files that are not), printing, and the save dialog's settings.

#include "WindowsFixture.h"

#include "game/Places.h"
#include "media/Resources.h"
#include "records/LogFiles.h"
#include "windows/frmlog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace qlm::test {
namespace {

using LogViewerTest = WindowsTest;

// Runs `inside` once the next modal window is up, then lets it go on. A check that
// fails there closes the window, so that the test ends with the failure.
void WhenModal(std::function<void(QWidget&)> inside) {
  QTimer::singleShot(0, [inside] {
    CheckInsideModal([&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      inside(*modal);
    });
  });
}

QPushButton& Button(QWidget& window, const char* name) { return Child<QPushButton>(window, QLatin1String(name)); }

TEST_F(LogViewerTest, AboutThenViewLogsGivesTheViewerItsOwnCaptionAndButtonsBack) {
  WhenModal([](QWidget& viewer) {
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("About Quillmere"));
    EXPECT_FALSE(Button(viewer, "buttopen").isVisible());
    EXPECT_FALSE(Button(viewer, "buttprint").isVisible());
    const QString text = Child<QTextEdit>(viewer, QStringLiteral("rtblog")).toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("No levels!")));
    EXPECT_TRUE(text.contains(QStringLiteral("No nothing!")));
    EXPECT_TRUE(text.contains(QStringLiteral("30 game turns")));
    ClickCentreOf(Button(viewer, "buttclose"));
  });
  ClickCentreOf(Button(SetupDialog(), "Command3"));
  EXPECT_TRUE(boxes_.asked.empty()) << "the About text was shown";
  EXPECT_TRUE(QDir(TempFolder()).entryList(QDir::Files).isEmpty()) << "the About file is deleted";

  WhenModal([](QWidget& viewer) {
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("View Quest Logs"));
    EXPECT_TRUE(Button(viewer, "buttopen").isVisible());
    EXPECT_TRUE(Button(viewer, "buttprint").isVisible());
    EXPECT_FALSE(Button(viewer, "buttprint").isEnabled());
    EXPECT_TRUE(Child<QTextEdit>(viewer, QStringLiteral("rtblog")).toPlainText().isEmpty());
    ClickCentreOf(Button(viewer, "buttclose"));
  });
  ClickCentreOf(Button(SetupDialog(), "Command2"));
}

TEST_F(LogViewerTest, OpeningALogShowsItAndAllowsPrinting) {
  const QString log = folder_.filePath(QStringLiteral("quest.bsm"));
  ASSERT_TRUE(SaveLogFile(log, QStringLiteral("MY QUEST\n\nby\n\nWEST\nTower room\n"), nullptr));
  const QString junk = folder_.filePath(QStringLiteral("junk.bsm"));
  {
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 not a manuscript at all");
  }
  const QString pdf = folder_.filePath(QStringLiteral("printed.pdf"));
  files_.files = {QString(), log, junk};
  files_.printInto = pdf;

  frmlog viewer(*windows_);
  auto& text = Child<QTextEdit>(viewer, QStringLiteral("rtblog"));
  viewer.buttopen_Click();  // cancelled
  EXPECT_TRUE(text.toPlainText().isEmpty());
  EXPECT_FALSE(Button(viewer, "buttprint").isEnabled());

  viewer.buttopen_Click();
  EXPECT_EQ(text.toPlainText(), QStringLiteral("MY QUEST\n\nby\n\nWEST\nTower room\n"));
  EXPECT_TRUE(Button(viewer, "buttprint").isEnabled());

  // A file that is not rich text: a message, and the viewer keeps what it showed.
  viewer.buttopen_Click();
  ASSERT_EQ(boxes_.asked.size(), 1u);
  EXPECT_TRUE(boxes_.asked[0].text.startsWith(QStringLiteral("The log junk.bsm cannot be opened:\n")));
  EXPECT_EQ(boxes_.asked[0].title, QStringLiteral("Open Log"));
  EXPECT_TRUE(text.toPlainText().startsWith(QStringLiteral("MY QUEST")));

  viewer.buttprint_Click();
  EXPECT_EQ(files_.printerDialogs, 1);
  EXPECT_EQ(files_.printedDocName, QStringLiteral("quest")) << "printing to a file proposes quest.pdf";
  QFile printed(pdf);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.read(5) == "%PDF-");
  EXPECT_GT(printed.size(), 500);

  // The program's folder when the game may write there (a build folder), else the player's.
  EXPECT_EQ(files_.asked.front(), "Open Log in " + LogFolder());
}

// A paragraph without a blank, wrapped at word boundaries, took the viewer minutes to
// lay out; it is wrapped anywhere, and an ordinary log at word boundaries again.
TEST_F(LogViewerTest, ALongRunWithoutBlanksIsShownWithoutFreezingTheViewer) {
  const QString run = folder_.filePath(QStringLiteral("run.bsm"));
  {
    QFile file(run);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 " + QByteArray(300'000, 'a') + "}");
  }
  const QString log = folder_.filePath(QStringLiteral("quest.bsm"));
  ASSERT_TRUE(SaveLogFile(log, QStringLiteral("MY QUEST\nTower room\n"), nullptr));
  files_.files = {run, log};

  frmlog viewer(*windows_);
  auto& text = Child<QTextEdit>(viewer, QStringLiteral("rtblog"));
  viewer.show();
  viewer.buttopen_Click();
  EXPECT_GT(text.document()->size().height(), 1000) << "laid out";
  EXPECT_EQ(text.wordWrapMode(), QTextOption::WrapAnywhere);
  EXPECT_EQ(text.toPlainText().size(), 300'000);

  viewer.buttopen_Click();
  EXPECT_EQ(text.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  EXPECT_EQ(text.toPlainText(), QStringLiteral("MY QUEST\nTower room\n"));
}

TEST_F(LogViewerTest, TheSaveDialogAddsTheExtensionAndAsksBeforeReplacing) {
  const QString existing = folder_.filePath(QStringLiteral("old.bsm"));
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  SetUpSaveLogDialog(dialog, folder_.path());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Log"));
  EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Blood-stained manuscript (*.bsm)")});
  EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder_.path()).absolutePath());

  // A name typed without an extension gets ".bsm".
  dialog.selectFile(QStringLiteral("fresh"));
  static_cast<QDialog&>(dialog).accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.selectedFiles().value(0), folder_.filePath(QStringLiteral("fresh.bsm")));

  // An existing file is replaced only after the player confirms it.
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    dialog.setResult(QDialog::Rejected);
    dialog.selectFile(QStringLiteral("old"));
    bool asked = false;
    QTimer::singleShot(0, [&] {
      CheckInsideModal([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = true;
        ClickCentreOf(*box->button(answer));
      });
    });
    static_cast<QDialog&>(dialog).accept();
    EXPECT_TRUE(asked);
    EXPECT_EQ(dialog.result(), answer == QMessageBox::Yes ? QDialog::Accepted : QDialog::Rejected);
  }
}

// A desktop's own dialog may return "quest" and leave the ".bsm" to us: replacing an
// existing quest.bsm is asked then, and a No chooses again.
TEST_F(LogViewerTest, ALogNameWithoutExtensionAsksBeforeReplacingWhateverTheDialog) {
  const QString existing = folder_.filePath(QStringLiteral("quest.bsm"));
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  struct Case {
    const char* chosen;
    bool answer;
    bool asked;
    const char* result;  // empty: choose again
  };
  const Case cases[] = {
      {"quest", true, true, "quest.bsm"},       {"quest", false, true, ""},
      {"fresh", false, false, "fresh.bsm"},     {"quest.bsm", false, false, "quest.bsm"},
      {"notes.txt", false, false, "notes.txt"},
  };
  for (const Case& c : cases) {
    QStringList asked;
    const QString file = LogFileToWrite(folder_.filePath(QLatin1String(c.chosen)), [&](const QString& f) {
      asked << f;
      return c.answer;
    });
    EXPECT_EQ(!asked.isEmpty(), c.asked) << c.chosen;
    if (c.asked) {
      EXPECT_EQ(asked, QStringList{existing}) << c.chosen;
    }
    EXPECT_EQ(file, *c.result ? folder_.filePath(QLatin1String(c.result)) : QString()) << c.chosen;
  }
  EXPECT_EQ(LogFileToWrite(QString(), [](const QString&) { return true; }), QString()) << "cancelled";
}

TEST_F(LogViewerTest, AnAdventuresLogSavedThroughTheWindowsOpensInTheViewer) {
  frmqlmmain& window = EnterDungeon();
  const QString log = folder_.filePath(QStringLiteral("my quest"));
  ScriptedDice dice{{0, 114, 0}, {0, 97, 0}, {0, 5, 1}};
  ClickCentreOf(Child<QPushButton>(window, QStringLiteral("buttmove_1")));
  const QString written = window.Rules().MainLog().Text;
  // Into the dungeon and out again at once, keeping the log.
  boxes_.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  files_.files = {log + QStringLiteral(".bsm")};
  ClickCentreOf(Child<QPushButton>(window, QStringLiteral("buttmove_3")));
  ASSERT_TRUE(QFile::exists(log + QStringLiteral(".bsm")));
  EXPECT_EQ(files_.asked.front(), "Save Log in " + LogFolder());

  files_.files = {log + QStringLiteral(".bsm")};
  frmlog viewer(*windows_);
  viewer.buttopen_Click();
  const QString shown = Child<QTextEdit>(viewer, QStringLiteral("rtblog")).toPlainText();
  EXPECT_TRUE(shown.startsWith(written.left(written.size() - 2)));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("Tower room\nI got out in time, but with no gold._\n")));
}

}  // namespace
}  // namespace qlm::test
