// The hall of fame and the help, as the player meets them: opened by their keys, a row
// chosen and played again by mouse and by Enter, a damaged book told of.

#include "WindowsFixture.h"
#include "game/GoldText.h"
#include "records/AdventureBook.h"
#include "windows/HallOfFame.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

namespace qlm::test {
namespace {

// Twelve adventurers out through a tower with 100 to 1,200 gold (seeds 1000 to 1011),
// one overtaken by the night and one killed by the Dragon.
AdventureBook FixtureBook() {
  AdventureBook book;
  auto entry = [](int i, RunRecord::Ending ending, std::int32_t gold) {
    AdventureEntry e;
    e.adventurer.name = QStringLiteral("Hero %1").arg(i);
    e.adventurer.spell = Spell::Healing;
    e.when = QDateTime(QDate(2026, 3, 1), QTime(9, i), Qt::UTC);
    e.seed = 1000 + static_cast<std::uint64_t>(i);
    e.seedChosen = false;
    e.turns = 20;
    e.ending = ending;
    e.gold = gold;
    return e;
  };
  for (int i = 0; i < 12; ++i) book.entries.push_back(entry(i, RunRecord::Ending::Tower, 100 * (i + 1)));
  book.entries.push_back(entry(12, RunRecord::Ending::Sunset, 0));
  AdventureEntry eaten = entry(13, RunRecord::Ending::Killed, 0);
  eaten.killedBy.by = Harm::By::Dragon;
  book.entries.push_back(eaten);
  return book;
}

class HallOfFameTest : public WindowsTest {
 protected:
  void WriteBook(const QByteArray& bytes) {
    QFile file(folder_.filePath(AdventureBookFile::kFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // Ctrl+H typed into the setup dialog, and the hall of fame it opens.
  HallOfFame& OpenByKey() {
    Type(SetupDialog(), Qt::Key_H, Qt::ControlModifier);
    HallOfFame* hall = windows_->ShownHallOfFame();
    if (!hall || !hall->isVisible()) throw std::runtime_error("Ctrl+H opened no hall of fame");
    return *hall;
  }

  // The help shown over a window, once F1 was typed into it.
  static QDialog* HelpOver(QWidget& window) {
    QDialog* help = nullptr;
    WaitUntil([&] {
      help = window.findChild<QDialog*>(QStringLiteral("Help"));
      return help && help->isVisible();
    });
    return help;
  }
};

TEST_F(HallOfFameTest, F1OpensTheHelpWithTheKeysOfTheWindowInFrontAndEscapeGivesTheFocusBack) {
  struct Case {
    const char* window;
    std::function<QWidget&()> open;
    QStringList keysListed;
  };
  const Case cases[] = {
      {"setup dialog", [&]() -> QWidget& { return SetupDialog(); }, {"Keys in the setup dialog", "Ctrl+H", "Escape"}},
      {"main window",
       [&]() -> QWidget& { return EnterDungeon(); },
       {"Keys in the main window", "Search and Plunder", "Drink potion", "speaks the keys that work now"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget& window = c.open();
    ASSERT_TRUE(WaitUntil([&] { return window.isActiveWindow(); }));
    QWidget* focused = window.focusWidget();
    Type(window, Qt::Key_F1);
    QDialog* help = HelpOver(window);
    ASSERT_NE(help, nullptr);
    auto& text = Child<QTextEdit>(*help, QStringLiteral("HelpText"));
    EXPECT_EQ(text.accessibleName(), QStringLiteral("Help"));
    EXPECT_TRUE(text.isReadOnly());
    const QString shown = text.toPlainText();
    for (const QString& key : c.keysListed) EXPECT_TRUE(shown.contains(key)) << key.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("within 30 turns"))) << "the rules come with the keys";
    ASSERT_TRUE(WaitUntil([&] { return help->isActiveWindow(); }));
    Type(*help, Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return !window.findChild<QDialog*>(QStringLiteral("Help")); }))
        << "Escape closes the help";
    EXPECT_TRUE(WaitUntil([&] { return window.isActiveWindow() && window.focusWidget() == focused; }))
        << "the focus is back where it was";
  }
}

TEST_F(HallOfFameTest, CtrlHShowsTheTenBestAndTheStatistics) {
  WriteBook(AdventureBookFile::Encode(FixtureBook()));
  // From the name box, which would take Ctrl+H for a backspace of its own.
  ASSERT_TRUE(WaitUntil([&] { return Child<QLineEdit>(SetupDialog(), QStringLiteral("Text1")).hasFocus(); }));
  HallOfFame& hall = OpenByKey();
  EXPECT_TRUE(boxes_.asked.empty());
  auto& table = Child<QTableWidget>(hall, QStringLiteral("Best"));
  ASSERT_EQ(table.rowCount(), 10);
  for (int row = 0; row < 10; ++row) {
    EXPECT_EQ(table.item(row, 1)->text(), QStringLiteral("Hero %1").arg(11 - row));
    EXPECT_EQ(table.item(row, 2)->text(), GoldText(1200 - 100 * row));
    EXPECT_EQ(table.item(row, 8)->text(), QString::number(1011 - row));
  }
  EXPECT_EQ(table.item(0, 6)->text(), QStringLiteral("Out through a tower"));
  const QString chart = Child<QWidget>(hall, QStringLiteral("Chart")).accessibleDescription();
  EXPECT_TRUE(chart.contains(QStringLiteral("Out through a tower: 12, Dragon: 1, Night: 1"))) << chart.toStdString();
  const QString figures = Child<QTextEdit>(hall, QStringLiteral("Figures")).toPlainText();
  EXPECT_TRUE(figures.contains(QStringLiteral("12 (86%)"))) << figures.toStdString();
  EXPECT_TRUE(figures.contains(GoldText(7800))) << "the gold carried out, all told";
}

// "Play this dungeon again" by a click on a row and on the button, and by Enter on a
// row chosen with the arrows: the setup dialog comes back, and "Enter Dungeon!" plays
// that dungeon.
TEST_F(HallOfFameTest, PlayThisDungeonAgainByMouseAndByEnter) {
  WriteBook(AdventureBookFile::Encode(FixtureBook()));
  {
    HallOfFame& hall = OpenByKey();
    auto& table = Child<QTableWidget>(hall, QStringLiteral("Best"));
    const QRect third = table.visualItemRect(table.item(2, 1));
    ClickAt(hall, table.viewport()->mapTo(&hall, third.center()));
    ClickCentreOf(Child<QPushButton>(hall, QStringLiteral("PlayAgain")));
    ASSERT_TRUE(WaitUntil([&] { return windows_->ShownHallOfFame() == nullptr; }));
    EXPECT_EQ(State().Seed, std::optional<std::uint64_t>(1009));
  }
  {
    HallOfFame& hall = OpenByKey();
    ASSERT_TRUE(WaitUntil([&] { return hall.isActiveWindow(); }));
    Type(hall, Qt::Key_Down);
    Type(hall, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return windows_->ShownHallOfFame() == nullptr; }));
    EXPECT_EQ(State().Seed, std::optional<std::uint64_t>(1010));
  }
  EXPECT_TRUE(SetupDialog().isVisible());
  frmqlmmain& main = EnterDungeon();
  EXPECT_EQ(main.Rules().Seed(), 1010u) << "the adventure plays the dungeon chosen";
  EXPECT_TRUE(main.Rules().SeedChosen());
  EXPECT_FALSE(State().Seed.has_value()) << "the next adventure draws its own";
}

TEST_F(HallOfFameTest, ADamagedBookIsToldOfAndTheWindowStillOpens) {
  WriteBook("quillmere-adventures\t1\nadventure\tnot a date\n");
  HallOfFame& hall = OpenByKey();
  ASSERT_EQ(boxes_.asked.size(), 1u);
  EXPECT_FALSE(boxes_.asked[0].text.isEmpty());
  EXPECT_TRUE(Child<QLabel>(hall, QStringLiteral("NoneYet")).isVisible());
  EXPECT_FALSE(Child<QPushButton>(hall, QStringLiteral("PlayAgain")).isEnabled());
  EXPECT_TRUE(QFile::exists(folder_.filePath(AdventureBookFile::kFileName))) << "reading never sets it aside";
}

// Every adventure goes into the book, however it ends: one closed with the window half
// way is kept as left unfinished, with the seed of its dungeon, and the statistics
// count it.
TEST_F(HallOfFameTest, AnAdventureClosedHalfWayIsKeptInTheBookWithItsSeed) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  const std::uint64_t seed = window->Rules().Seed();
  EXPECT_FALSE(window->Rules().SeedChosen());
  window->close();
  EXPECT_TRUE(boxes_.asked.empty()) << "closing shows no box";
  const AdventureBookFile::Reading reading = AdventureBookFile(folder_.path()).Read();
  EXPECT_TRUE(reading.message.isEmpty()) << reading.message.toStdString();
  ASSERT_EQ(reading.book.entries.size(), 1u);
  const AdventureEntry& kept = reading.book.entries.front();
  EXPECT_EQ(kept.ending, RunRecord::Ending::Closed);
  EXPECT_EQ(kept.seed, seed);
  EXPECT_FALSE(kept.seedChosen);
  EXPECT_EQ(kept.adventurer.name, State().PlayerName);
  EXPECT_EQ(Statistics(reading.book).adventures, 1);
}

}  // namespace
}  // namespace qlm::test
