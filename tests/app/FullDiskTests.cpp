// The files a player keeps, on a full disk: the log saved at the end of an adventure
// and a log printed into a PDF file. Each failure names its cause, nothing is left
// behind, and the log can be kept elsewhere until the player gives it up.

#include "WindowsFixture.h"

#include "records/LogFiles.h"
#include "support/FullDisk.h"
#include "windows/frmlog.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>

namespace qlm::test {
namespace {

class FullDiskTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    // The same program, with no room left for the player's files.
    windows_.reset();
    windows_ = std::make_unique<Windows>(folder_.filePath(QStringLiteral("qlm.ini")), &boxes_, &files_, &disk_);
    windows_->ShowSetupDialog();
  }

  FullDisk disk_;
};

TEST_F(FullDiskTest, SavingTheLogSaysWhyItFailedAndOffersTheSaveDialogAgain) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  ScriptedDice dice{{0, 114, 0}, {0, 97, 0}, {0, 5, 1}};  // an empty room east of the tower
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
  const QString first = folder_.filePath(QStringLiteral("quest.bsm"));
  const QString second = folder_.filePath(QStringLiteral("elsewhere/quest.bsm"));
  files_.files = {first, second, QString()};  // two places, then Cancel
  boxes_.answers = {MsgAnswer::Yes, MsgAnswer::Yes};  // out of the dungeon, and keep the log
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_3")));

  QStringList texts;
  for (const auto& box : boxes_.asked) texts << box.text;
  EXPECT_EQ(texts, (QStringList{"Do you want to exit Dungeon?", "You got out in time, but with no gold.",
                                "Do you want to save your log?",
                                "The log could not be saved in " + first + ":\nNo space left on device",
                                "The log could not be saved in " + second + ":\nNo space left on device"}));
  EXPECT_EQ(boxes_.asked.back().title, QStringLiteral("Quillmere"));
  EXPECT_EQ(files_.asked.size(), 3u) << "the save dialog after each failure, until cancelled";
  EXPECT_EQ(disk_.tried, (std::vector<QString>{first, second}));
  EXPECT_TRUE(QDir(folder_.path()).entryList({QStringLiteral("*.bsm")}).isEmpty());
  EXPECT_EQ(windows_->MainWindow(), nullptr);
  EXPECT_TRUE(SetupDialog().isVisible());
}

TEST_F(FullDiskTest, PrintingIntoAPdfFileSaysWhyItFailedAndLeavesNoFile) {
  const QString log = folder_.filePath(QStringLiteral("quest.bsm"));
  ASSERT_TRUE(SaveLogFile(log, QStringLiteral("MY QUEST\nTower room\n"), nullptr));  // written before the disk filled
  const QString pdf = folder_.filePath(QStringLiteral("quest.pdf"));
  files_.files = {log};
  files_.printInto = pdf;

  frmlog viewer(*windows_);
  viewer.show();
  ClickCentreOf(Child<QPushButton>(viewer, QStringLiteral("buttopen")));
  ClickCentreOf(Child<QPushButton>(viewer, QStringLiteral("buttprint")));
  EXPECT_EQ(files_.printerDialogs, 1);
  ASSERT_EQ(boxes_.asked.size(), 1u);
  EXPECT_EQ(boxes_.asked[0].text, "The log could not be printed into " + pdf + ":\nNo space left on device");
  EXPECT_EQ(boxes_.asked[0].title, QStringLiteral("Print Log"));
  EXPECT_EQ(disk_.tried, std::vector<QString>{pdf});
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(viewer.isVisible());
}

}  // namespace
}  // namespace qlm::test
