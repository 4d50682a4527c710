// What a screen reader is told, read back through Qt's accessibility interfaces: the
// roles, names and relations of the windows' parts, the log read without its marker,
// and what the windows say after a move, a trap, a fight round, a search, a reroll
// and the state key. (On the offscreen platform Qt sends no accessibility events;
// what is said is read from the notification a window shows. The events themselves
// reach a real screen-reader client in tests/app/screen_reader_check.py.)

#include "WindowsFixture.h"

#include "records/LogFiles.h"
#include "ui/Accessibility.h"
#include "windows/frmSplash.h"
#include "windows/frmlog.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace qlm::test {
namespace {

using AccessibilityTest = WindowsTest;

QAccessibleInterface* Face(QWidget& widget) { return QAccessible::queryAccessibleInterface(&widget); }

// What the window said last: the name of the notification it shows.
QString Said(QWidget& window) {
  std::function<QString(QAccessibleInterface*)> find = [&find](QAccessibleInterface* face) -> QString {
    if (face->role() == QAccessible::Notification && !face->state().invisible) return face->text(QAccessible::Name);
    for (int i = 0; i < face->childCount(); ++i) {
      if (QAccessibleInterface* child = face->child(i)) {
        const QString said = find(child);
        if (!said.isEmpty()) return said;
      }
    }
    return QString();
  };
  return find(Face(window));
}

// Waits, with a generous cap, until the window has said something new.
QString NextSaid(QWidget& window, const QString& before) {
  return QTest::qWaitFor([&] { return Said(window) != before; }, 10000) ? Said(window) : QString();
}

// The names of what the widget's interface says labels it.
QStringList LabelsOf(QWidget& widget) {
  QStringList labels;
  for (const auto& [label, relation] : Face(widget)->relations(QAccessible::Label))
    labels << label->text(QAccessible::Name);
  return labels;
}

frmqlmmain& ActiveMainWindow(frmqlmmain& window) {
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 10000));
  return window;
}

TEST_F(AccessibilityTest, WindowsGroupsAndLabelsAreToldAsWhatTheyAre) {
  Dialog& dialog = SetupDialog();
  EXPECT_EQ(Face(dialog)->role(), QAccessible::Window);
  EXPECT_EQ(Face(dialog)->text(QAccessible::Name), QStringLiteral("Quillmere - Setup"));
  EXPECT_EQ(Face(dialog)->text(QAccessible::Description), QStringLiteral("Best till now: Unknown Adventurer, 0 GP"));

  const struct {
    const char* control;
    QAccessible::Role role;
    const char* name;
    QStringList labels;
  } controls[] = {
      {"Text1", QAccessible::EditableText, "Name", {"Name"}},
      {"Text2", QAccessible::EditableText, "Age", {"Age"}},
      {"Text3", QAccessible::EditableText, "Credit Card No", {"Credit Card No"}},
      {"Combo1", QAccessible::ComboBox, "Blinding", {"Spell"}},
      {"Option1_0", QAccessible::RadioButton, "NW", {"Entry Tower"}},
      {"Option1_2", QAccessible::RadioButton, "SE", {"Entry Tower"}},
      {"Option4", QAccessible::RadioButton, "Yes!", {"Sex"}},
      {"Option2", QAccessible::RadioButton, "Male", {"Sex"}},
      {"Option3", QAccessible::RadioButton, "Female", {"Sex"}},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.control);
    QWidget& control = Child<QWidget>(dialog, QLatin1String(c.control));
    EXPECT_EQ(Face(control)->role(), c.role);
    EXPECT_EQ(Face(control)->text(QAccessible::Name), QLatin1String(c.name));
    EXPECT_EQ(LabelsOf(control), c.labels);
  }
  // The captions stay as they are; the options tell whether they are chosen.
  EXPECT_EQ(Child<QRadioButton>(dialog, QStringLiteral("Option2")).text(), QStringLiteral("M"));
  EXPECT_TRUE(Face(Child<QWidget>(dialog, QStringLiteral("Option1_0")))->state().checked);
  EXPECT_FALSE(Face(Child<QWidget>(dialog, QStringLiteral("Option1_2")))->state().checked);
  EXPECT_EQ(Face(Child<QWidget>(dialog, QStringLiteral("Combo1")))->text(QAccessible::Description),
            QStringLiteral("Blinding: Use once. Defeat one enemy without combat."));

  frmSplash splash(*windows_);
  EXPECT_EQ(Face(splash)->role(), QAccessible::Window);
  EXPECT_EQ(Face(splash)->text(QAccessible::Name), QStringLiteral("Quillmere"));
  EXPECT_EQ(Face(splash)->text(QAccessible::Description),
            QStringLiteral("A simple game. Press any key or click to go on."));

  frmqlmmain& window = EnterDungeon();
  EXPECT_EQ(Face(window)->role(), QAccessible::Window);
  EXPECT_EQ(Face(windows_->EncounterWindow())->role(), QAccessible::Window);
}

TEST_F(AccessibilityTest, ARerollAndAChosenSpellAreSpoken) {
  Dialog& dialog = SetupDialog();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 10000));
  ScriptedDice dice{{3, 9, 7}, {3, 9, 7}, {3, 9, 6}};
  ClickCentreOf(Child<QPushButton>(dialog, QStringLiteral("Command1")));
  const QString roll = QStringLiteral("Ability 7, Toughness 7, Luck 6, Max Life Points 16.");
  EXPECT_EQ(NextSaid(dialog, QString()), roll);
  EXPECT_EQ(Face(Child<QWidget>(dialog, QStringLiteral("Command1")))->text(QAccessible::Description), roll);
  const char* const values[][2] = {
      {"Label1", "Ability 7"}, {"Label2", "Toughness 7"}, {"Label3", "Luck 6"}, {"Label4", "Max Life Points 16"}};
  for (const auto& value : values)
    EXPECT_EQ(Face(Child<QLabel>(dialog, QLatin1String(value[0])))->text(QAccessible::Name), QLatin1String(value[1]));

  Child<QComboBox>(dialog, QStringLiteral("Combo1")).setCurrentIndex(1);
  EXPECT_EQ(NextSaid(dialog, roll),
            QStringLiteral("Healing: Use once. Heal 6 life points. You may never exceed your initial life points."));
}

// After each action the main window says, in one go, the lines its log gained, the
// life and gold when they changed, and where the adventurer stands after a move.
TEST_F(AccessibilityTest, TheMainWindowSpeaksWhatAMoveAndTheStateKeyBring) {
  const struct {
    const char* what;
    std::vector<Roll> dice;
    const char* said;
  } moves[] = {
      {"an empty room",
       {{0, 114, 0}, {0, 97, 0}, {0, 5, 1}},
       "EAST. Empty. You stand in a room, column 2, row 1. Ways open: east, south, west. 29 turns left. "
       "The Treasure Chamber lies 4 east and 6 south. The nearest tower, the north-west, lies 1 west."},
      {"a crossfire trap",
       {{0, 114, 0}, {0, 97, 76}, {1, 12, 12}},
       "EAST. THE ROOM WAS TRAPPED! CROSSFIRE TRAP! I lost 5 LP. Life 11 of 16. You stand in a room, column 2, "
       "row 1. Ways open: east, south, west. 29 turns left. The Treasure Chamber lies 4 east and 6 south. "
       "The nearest tower, the north-west, lies 1 west."},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.what);
    State().Toughness = 7;
    State().MaxLife = 16;
    frmqlmmain& window = ActiveMainWindow(EnterDungeon());
    Edit(window.Rules()).Life().SetPoints(16);
    ScriptedDice dice;
    for (const auto& roll : move.dice) dice.Add(roll);
    // The map has the focus: the arrow walks.
    Type(window, Qt::Key_Right);
    EXPECT_EQ(NextSaid(window, QString()), QLatin1String(move.said));
    EXPECT_EQ(dice.Left(), 0u);

    Type(window, Qt::Key_I);
    EXPECT_TRUE(
        NextSaid(window, QLatin1String(move.said))
            .startsWith(QStringLiteral("Life %1 of 16, gold 0, 29 turns left. You stand in a room, column 2, row 1.")
                            .arg(window.Rules().Life())));
    window.close();
    LetClosedWindowsGo();
  }
}

// A fight round and a search are spoken in the encounter window, and what the main
// log wrote meanwhile once the player is back on the main window.
TEST_F(AccessibilityTest, TheEncounterWindowSpeaksEachRoundAndSearch) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  Edit(window.Rules()).Life().SetPoints(17);
  State().MaxLife = 17;
  State().Toughness = 7;
  ScriptedDice dice{{0, 114, 0}, {0, 97, 51}, {1, 15, 1}};  // an Orc that fights
  QStringList said;
  QString caretLine;
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, 10000));
    // The focused box's caret stands on the first line, which a screen reader reads
    // as the window comes up; the announcement goes on from there.
    QAccessibleTextInterface* box = Face(Child<QTextEdit>(e, QStringLiteral("rtb2")))->textInterface();
    int start = 0, end = 0;
    caretLine = box->textAtOffset(box->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    said << NextSaid(e, QString());
    EXPECT_EQ(Face(Child<QWidget>(e, QStringLiteral("Frame")))->text(QAccessible::Description),
              QStringLiteral("An Orc."));
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttfight")));
    said << NextSaid(e, said.back());
    dice.Add({{1, 10, 1}, {1, 12, 1}, {1, 12, 12}});  // the Orc's blow lands
    Type(e, Qt::Key_F);
    said << NextSaid(e, said.back());
    Type(e, Qt::Key_I);
    said << NextSaid(e, said.back());
    // The rest of the fight is not this test's: the window goes as at the end of an adventure.
    e.Rules().Abandon();
  });
  boxes_.answers = {MsgAnswer::No};  // no Blinding spell
  Type(window, Qt::Key_Right);
  EXPECT_EQ(caretLine, QStringLiteral("You are confronted by an Orc!\n"));
  EXPECT_EQ(said, QStringList({"Life 17 of 17.", "The Orc attacks back.", "You loose 1 LP. Life 16 of 17.",
                               "Life 16 of 17, gold 0, 29 turns left."}));
  // Back on the main window, not the encounter again in the first person: where the
  // adventurer stands, once.
  window.activateWindow();
  const QString back = NextSaid(window, QString());
  EXPECT_TRUE(back.startsWith(QStringLiteral("You stand in a room, column 2, row 1."))) << back.toStdString();
  EXPECT_EQ(back.count(QStringLiteral("You stand")), 1) << back.toStdString();
}

// Closing the main window with the adventure under way ends it without a box, as an
// adventure closed so does; a screen reader hears it in the dialog that comes back.
TEST_F(AccessibilityTest, AnAdventureClosedUnfinishedIsSaidToBe) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  window->close();
  EXPECT_TRUE(boxes_.asked.empty());
  EXPECT_TRUE(SetupDialog().isVisible());
  EXPECT_EQ(NextSaid(SetupDialog(), QString()), QStringLiteral("You left the adventure unfinished: no score, no log."));
}

// Bats take their bite as their window goes: the encounter tells the damage, the main
// window the life after it, then where the adventurer stands.
TEST_F(AccessibilityTest, LifeAfterTheBatsIsSpokenOnceTheyAreGone) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  Edit(window.Rules()).Life().SetPoints(17);
  State().MaxLife = 17;
  ScriptedDice dice{{0, 114, 0}, {0, 97, 70}, {1, 6, 5}};  // bats that bite for 3
  QString opening;
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, 10000));
    opening = NextSaid(e, QString());
    Type(e, Qt::Key_G);
  });
  Type(window, Qt::Key_Right);
  window.activateWindow();
  const QString back = NextSaid(window, QString());
  EXPECT_EQ(opening, QStringLiteral("You loose 3 LP.")) << "no life from before the bite";
  EXPECT_TRUE(back.startsWith(QStringLiteral("I lost 3 LP. Life 14 of 17. You stand in a room, column 2, row 1.")))
      << back.toStdString();
}

TEST_F(AccessibilityTest, ASearchIsSpokenAndTheChestDescribed) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  ScriptedDice dice{{0, 114, 0}, {0, 97, 82}};  // a chest east of the tower
  QString picture, search;
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, 10000));
    picture = Face(e)->text(QAccessible::Description);
    const QString opening = NextSaid(e, QString());
    dice.Add({0, 16, 0});  // empty
    Type(e, Qt::Key_S);
    search = NextSaid(e, opening);
    Type(e, Qt::Key_G);
  });
  Type(window, Qt::Key_Right);
  EXPECT_EQ(picture, QStringLiteral("An old chest bound with iron."));
  EXPECT_EQ(search, QStringLiteral("Empty!"));
  // Back on the main window after Go on: where the adventurer stands, once, though the
  // encounter told the rest.
  window.activateWindow();
  const QString back = NextSaid(window, QString());
  EXPECT_TRUE(back.startsWith(QStringLiteral("You stand in a room, column 2, row 1."))) << back.toStdString();
  EXPECT_EQ(back.count(QStringLiteral("You stand")), 1) << back.toStdString();
}

// The same after a monster met behind the Blinding spell's question: the square that
// waited behind the box and the fight is said once the main window is back.
TEST_F(AccessibilityTest, TheSquareIsSaidOnceAfterAFightBehindABox) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  ScriptedDice dice{{0, 114, 0}, {0, 97, 51}, {1, 15, 13}};  // an Orc whose row says "Flee"
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, 10000));
    NextSaid(e, QString());
    Type(e, Qt::Key_F);  // the Orc flees
    Type(e, Qt::Key_G);
  });
  boxes_.answers = {MsgAnswer::No};  // no Blinding spell
  Type(window, Qt::Key_Right);
  ASSERT_FALSE(boxes_.asked.empty()) << "the Blinding spell's question";
  window.activateWindow();
  const QString back = NextSaid(window, QString());
  EXPECT_TRUE(back.contains(QStringLiteral("You stand in a room, column 2, row 1."))) << back.toStdString();
  EXPECT_EQ(back.count(QStringLiteral("You stand")), 1) << back.toStdString();
}

// A player who goes on before the encounter window has had its say (it waits a
// moment after coming up) hears the encounter's words on the main window.
TEST_F(AccessibilityTest, AnEncounterLeftAtOnceIsSpokenOnTheMainWindow) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  ScriptedDice dice{{0, 114, 0}, {0, 97, 82}};  // a chest east of the tower
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, 10000));
    const Announcer::Hold notYet{&e.Speech()};  // as if G came within the moment
    dice.Add({0, 16, 0});  // an empty chest
    Type(e, Qt::Key_S);
    Type(e, Qt::Key_G);
  });
  Type(window, Qt::Key_Right);
  window.activateWindow();
  const QString back = NextSaid(window, QString());
  EXPECT_TRUE(back.contains(QStringLiteral("Empty! You stand in a room"))) << back.toStdString();
}

// The log is read without its marker, line by line as the box shows it, with the
// caret that Tab brings to it; a log shown by adding the new lines looks exactly as
// one set whole.
TEST_F(AccessibilityTest, TheLogIsReadWithoutItsMarkerAndShownAsIfSetWhole) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  ScriptedDice dice{{0, 114, 0}, {0, 97, 0}, {0, 5, 1}};
  Type(window, Qt::Key_Right);
  auto& log = Child<QTextEdit>(window, QStringLiteral("RTB"));
  const QString text = window.Rules().MainLog().Text;
  ASSERT_TRUE(text.endsWith(QStringLiteral("EAST\nEmpty._\n")));
  EXPECT_EQ(log.toPlainText(), text) << "the marker stays on screen";

  QAccessibleTextInterface* read = Face(log)->textInterface();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->text(0, read->characterCount()), QString(text).remove(QLatin1Char('_')));
  int start = 0, end = 0;
  EXPECT_EQ(read->textAtOffset(read->cursorPosition(), QAccessible::LineBoundary, &start, &end),
            QStringLiteral("Empty.\n"));
  EXPECT_TRUE(Face(log)->state().readOnly);

  // The same box with the whole text set again shows the same, scrolled the same.
  const QString appended = log.document()->toHtml();
  const int scrolled = log.verticalScrollBar()->value();
  EXPECT_GT(scrolled, 0) << "the newest line is scrolled into view";
  log.setPlainText(text);
  QTextCursor caret = log.textCursor();
  caret.setPosition(static_cast<int>(window.Rules().MainLog().Caret));
  log.setTextCursor(caret);
  log.ensureCursorVisible();
  EXPECT_EQ(log.document()->toHtml(), appended);
  EXPECT_EQ(log.verticalScrollBar()->value(), scrolled);

  // Tab brings the focus from the map to the log, where the arrows move the caret.
  ASSERT_TRUE(Child<QLabel>(window, QStringLiteral("Picture1")).hasFocus());
  Type(window, Qt::Key_Tab);
  ASSERT_TRUE(log.hasFocus());
  const int before = read->cursorPosition();
  Type(window, Qt::Key_Up);
  EXPECT_LT(read->cursorPosition(), before);
  EXPECT_EQ(Here().Col, 1) << "the arrow moved the caret, not the adventurer";
}

// Lines are read as Qt's own text widgets give them, through their line break, and
// the text has one run of attributes: a screen reader that joins runs and cuts the
// break reads every line whole. The drawn-out end of the last words is not read.
TEST_F(AccessibilityTest, EveryLineIsReadWholeThroughItsBreak) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  auto& log = Child<QTextEdit>(window, QStringLiteral("RTB"));
  log.setPlainText(QStringLiteral("Leben 17\nEAST\nmy li___________\n"));
  QAccessibleTextInterface* read = Face(log)->textInterface();
  ASSERT_NE(read, nullptr);
  const QString all = read->text(0, read->characterCount());
  EXPECT_EQ(all, QStringLiteral("Leben 17\nEAST\nmy li\n"));
  const struct {
    int offset;
    const char* line;
    int start, end;
  } lines[] = {{0, "Leben 17\n", 0, 9},
               {8, "Leben 17\n", 0, 9},
               {9, "EAST\n", 9, 14},
               {13, "EAST\n", 9, 14},
               {14, "my li\n", 14, 20}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.offset);
    int start = -1, end = -1;
    EXPECT_EQ(read->textAtOffset(l.offset, QAccessible::LineBoundary, &start, &end), QLatin1String(l.line));
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(l.start, l.end));
    int runStart = -1, runEnd = -1;
    read->attributes(l.offset, &runStart, &runEnd);
    EXPECT_TRUE(runStart <= l.start && runEnd >= l.end) << runStart << "-" << runEnd;
  }
  int start = -1, end = -1;
  EXPECT_EQ(read->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("EAST\n"));
  EXPECT_EQ(read->textBeforeOffset(10, QAccessible::LineBoundary, &start, &end), QStringLiteral("Leben 17\n"));

  // A line the box wraps ends where the next begins: nothing falls between them.
  log.setPlainText(
      QStringLiteral("I was attacked by a swarm of vampire bats and they bit me everywhere I could "
                     "feel, from head to toe and back again.\n"));
  log.resize(120, 200);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.document()->firstBlock().layout()->lineCount() > 1; }, 10000));
  int next = 0;
  QString whole;
  while (next < read->characterCount()) {
    const QString line = read->textAtOffset(next, QAccessible::LineBoundary, &start, &end);
    ASSERT_EQ(start, next);
    ASSERT_GT(end, start);
    whole += line;
    next = end;
  }
  EXPECT_EQ(whole, read->text(0, read->characterCount()));
}

// The line at the offset as a screen reader that builds it from the attribute runs
// hears it: the line's range, cut where the runs joined from its start end.
QString HeardLine(QAccessibleTextInterface& read, int offset) {
  int start = 0, end = 0;
  const QString line = read.textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
  int at = start, runsEnd = start;
  while (at < end) {
    int runStart = 0;
    read.attributes(at, &runStart, &runsEnd);
    at = std::max(runsEnd, at + 1);
  }
  return line.left(std::min(end, runsEnd) - start);
}

// The setup dialog's text boxes are read as Qt reads a line edit, their text one line
// heard whole, and a screen reader's edits act on them as typing does.
TEST_F(AccessibilityTest, ATextBoxIsReadWholeAndEditedAsTyped) {
  Dialog& dialog = SetupDialog();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 10000));
  auto& box = Child<QLineEdit>(dialog, QStringLiteral("Text1"));
  QAccessibleInterface* face = Face(box);
  EXPECT_EQ(face->role(), QAccessible::EditableText);
  EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("Unknown Adventurer"));
  const QAccessible::State state = face->state();
  EXPECT_TRUE(state.editable && state.selectableText && state.focusable && state.focused);
  EXPECT_FALSE(state.readOnly || state.multiLine || state.passwordEdit);
  QAccessibleTextInterface* read = face->textInterface();
  QAccessibleEditableTextInterface* edit = face->editableTextInterface();
  ASSERT_TRUE(read && edit);

  // Wherever the offset, the end too: the one line, heard whole.
  const int count = read->characterCount();
  ASSERT_EQ(count, 18);
  for (int offset = 0; offset <= count; ++offset) {
    SCOPED_TRACE(offset);
    int start = -1, end = -1;
    EXPECT_EQ(read->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), box.text());
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, count));
    EXPECT_EQ(HeardLine(*read, offset), box.text());
    EXPECT_TRUE(read->textAfterOffset(offset, QAccessible::LineBoundary, &start, &end).isEmpty());
  }
  int start = -1, end = -1;
  EXPECT_EQ(read->textAtOffset(8, QAccessible::WordBoundary, &start, &end), QStringLiteral("Adventurer"));

  // Each character where the box draws it: the box puts its caret at the character's
  // left part, and the character found at its middle is the character.
  for (int offset = 0; offset < count; ++offset) {
    SCOPED_TRACE(offset);
    const QRect rect = read->characterRect(offset);
    EXPECT_EQ(box.cursorPositionAt(box.mapFromGlobal(rect.center() - QPoint(rect.width() / 4, 0))), offset);
    EXPECT_EQ(read->offsetAtPoint(rect.center()), offset);
  }
  EXPECT_EQ(read->offsetAtPoint(box.mapToGlobal(QPoint(-5, 5))), -1);

  // Caret and selection are the box's.
  read->setSelection(0, 2, 5);
  EXPECT_EQ(box.selectedText(), QStringLiteral("kno"));
  read->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(2, 5));
  read->removeSelection(0);
  EXPECT_FALSE(box.hasSelectedText());
  EXPECT_EQ(read->selectionCount(), 0);
  read->setCursorPosition(3);
  EXPECT_EQ(box.cursorPosition(), 3);

  // Edits go through the box as typing: the caret after them, each one undone.
  edit->replaceText(0, 7, QStringLiteral("Brave"));
  edit->deleteText(5, 16);
  edit->insertText(5, QStringLiteral(" Knight"));
  EXPECT_EQ(box.text(), QStringLiteral("Brave Knight"));
  EXPECT_EQ(read->cursorPosition(), 12);
  for (int undo = 0; undo < 3 && box.isUndoAvailable(); ++undo) box.undo();
  EXPECT_EQ(box.text(), QStringLiteral("Unknown Adventurer"));
  box.setReadOnly(true);
  edit->insertText(0, QStringLiteral("Sir "));
  EXPECT_EQ(box.text(), QStringLiteral("Unknown Adventurer")) << "a read-only box is not edited";
  EXPECT_TRUE(face->state().readOnly);
}

// The keys that speak: R the last words again, N what lies around, L the keys that
// work here; a key that does nothing says why.
TEST_F(AccessibilityTest, TheSpeakingKeysAndTheKeysThatDoNothing) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  QString said = Said(window);
  const auto press = [&](Qt::Key key) {
    Type(window, key);
    said = NextSaid(window, said);
    return said;
  };
  // Each press is a new announcement, even when it says the same.
  const auto pressAgain = [&](Qt::Key key) {
    Type(window, key);
    return NextSaid(window, QString());
  };
  const QString start =
      QStringLiteral("Not yet explored: east, south-east, south. The Treasure Chamber lies 5 east and 6 south.");
  EXPECT_EQ(press(Qt::Key_N), start);
  EXPECT_EQ(press(Qt::Key_S), QStringLiteral("Nothing to search here."));
  EXPECT_EQ(press(Qt::Key_D), QStringLiteral("You have no potion."));
  EXPECT_EQ(press(Qt::Key_Up), QStringLiteral("A wall there. Ways open: east, south."));
  EXPECT_EQ(press(Qt::Key_Q), QStringLiteral("Q does nothing here. L lists the keys, F1 opens the help."));
  EXPECT_EQ(press(Qt::Key_L), QStringLiteral("Keys here: arrow keys, walk; N, what lies around; I, your state; R, the "
                                             "last words again; L, these keys; F1, the help."));
  const QString keys = said;
  Child<QLabel>(window, QStringLiteral("Picture1")).setFocus();
  EXPECT_EQ(pressAgain(Qt::Key_R), keys);
  EXPECT_EQ(Here().Col, 0) << "no key walked";
}

// The last lines of an adventure come after its message boxes: the setup dialog that
// comes back says them.
TEST_F(AccessibilityTest, TheEndOfTheAdventureIsSaidInTheSetupDialog) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  ScriptedDice dice{{0, 114, 0}, {0, 97, 0}, {0, 5, 1}};
  Type(window, Qt::Key_Right);
  const QString east = NextSaid(window, QString());
  boxes_.answers = {MsgAnswer::Yes, MsgAnswer::No};  // out of the dungeon, the log not kept
  Type(window, Qt::Key_Left);
  ASSERT_EQ(windows_->MainWindow(), nullptr);
  Dialog& dialog = SetupDialog();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 10000));
  const QString end = NextSaid(dialog, QString());
  // The result first, then the lines that waited; where the adventurer stood no more.
  EXPECT_EQ(end, QStringLiteral("I got out in time, but with no gold. WEST. Tower room.")) << end.toStdString();
}

// Death inside an encounter: the result first, then what the encounter had not said,
// and not the whole fight again in the first person.
TEST_F(AccessibilityTest, ADeathInAFightIsNotToldTwice) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  Edit(window.Rules()).Life().SetPoints(1);
  ScriptedDice dice{{0, 114, 0}, {0, 97, 51}, {1, 15, 1}};  // an Orc that fights
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, 10000));
    Type(e, Qt::Key_F);  // the Orc attacks back
    dice.Add({{1, 10, 1}, {1, 12, 1}, {1, 12, 12}});  // the Orc's blow lands
    Type(e, Qt::Key_F);
  });
  boxes_.answers = {MsgAnswer::No, MsgAnswer::No};  // no Blinding spell; the log not kept
  Type(window, Qt::Key_Right);
  ASSERT_EQ(windows_->MainWindow(), nullptr);
  Dialog& dialog = SetupDialog();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 10000));
  const QString end = NextSaid(dialog, QString());
  EXPECT_TRUE(end.startsWith(QStringLiteral("My quest ends here"))) << end.toStdString();
  EXPECT_FALSE(end.contains(QStringLiteral("I attacked the Orc"))) << end.toStdString();
}

TEST_F(AccessibilityTest, FocusStaysOnTheMapWhenTheFocusedWayCloses) {
  frmqlmmain& window = ActiveMainWindow(EnterDungeon());
  auto& east = Child<QPushButton>(window, QStringLiteral("buttmove_1"));
  east.setFocus();
  ScriptedDice dice{{0, 114, 105}, {0, 97, 0}, {0, 5, 1}};  // a room with only the way back
  Type(window, Qt::Key_Space);
  ASSERT_EQ(Here().Col, 1);
  EXPECT_FALSE(east.isEnabled());
  EXPECT_TRUE(Child<QLabel>(window, QStringLiteral("Picture1")).hasFocus());
}

TEST_F(AccessibilityTest, TheAboutTextIsNamedAsItsWindowAndReadWithACaret) {
  frmlog viewer(*windows_);
  viewer.setWindowTitle(QStringLiteral("About Quillmere"));
  viewer.HideFileButtons();
  auto& text = Child<QTextEdit>(viewer, QStringLiteral("rtblog"));
  EXPECT_EQ(Face(text)->text(QAccessible::Name), QStringLiteral("About Quillmere"));
  EXPECT_TRUE(text.textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_TRUE(Face(text)->state().readOnly);
}

}  // namespace
}  // namespace qlm::test

namespace qlm::test {
namespace {

// "Open Log" takes the focus to the log it opened, which is read without its marker.
TEST_F(AccessibilityTest, AnOpenedLogTakesTheFocusAndIsReadWithoutItsMarker) {
  const QString log = folder_.filePath(QStringLiteral("quest.bsm"));
  ASSERT_TRUE(SaveLogFile(log, QStringLiteral("MY QUEST\n\nWEST\nTower room_\n"), nullptr));
  files_.files = {log};
  frmlog viewer(*windows_);
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer, 10000));
  ClickCentreOf(Child<QPushButton>(viewer, QStringLiteral("buttopen")));
  auto& text = Child<QTextEdit>(viewer, QStringLiteral("rtblog"));
  EXPECT_TRUE(text.hasFocus());
  QAccessibleTextInterface* read = Face(text)->textInterface();
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->text(0, read->characterCount()).contains(QLatin1Char('_')));
  EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("Tower room_"))) << "the marker stays on screen";
}

}  // namespace
}  // namespace qlm::test
