// The setup dialog: its layout, what it shows, and what it hands to the adventure.

#include "WindowsFixture.h"

#include "app/QuitOnSignals.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <csignal>

namespace qlm::test {
namespace {

using DialogTest = WindowsTest;

// Each entry of the table below is checked against the live widget's geometry, so moving any
// control in the layout breaks this test.
TEST_F(DialogTest, ControlsStandWhereTheLayoutPutsThem) {
  Dialog& dialog = SetupDialog();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Quillmere - Setup"));
  EXPECT_EQ(dialog.size(), QSize(430, 352));
  // Equal minimum and maximum sizes make the dialog fixed at 430 x 352 pixels, so the window
  // system cannot resize it.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

  const struct {
    const char* name;
    QRect rect;  // relative to the control's parent: Frame1 for the sex options
  } controls[] = {
      {"Label13", {1, 7, 428, 25}},     {"Label1", {85, 54, 34, 21}},         {"Command1", {8, 162, 81, 25}},
      {"Text1", {182, 53, 177, 25}},    {"Text2", {182, 95, 36, 25}},         {"Frame1", {223, 94, 197, 28}},
      {"Option4", {44, 5, 46, 18}},     {"Option2", {105, 5, 33, 17}},        {"Combo1", {141, 196, 150, 25}},
      {"Label12", {140, 227, 279, 59}}, {"Option1_0", {8, 234, 47, 17}},      {"Option1_1", {65, 234, 47, 17}},
      {"Option1_2", {65, 255, 47, 17}}, {"Option1_3", {8, 255, 47, 17}},      {"Command3", {102, 294, 72, 50}},
      {"OKButton", {266, 294, 72, 50}}, {"CancelButton", {348, 294, 72, 50}},
  };
  for (const auto& control : controls) {
    SCOPED_TRACE(control.name);
    // SCOPED_TRACE puts the control's name on any failure message, so a wrong rectangle points at
    // its control and the loop still goes on through every entry.
    EXPECT_EQ(Child<QWidget>(dialog, QLatin1String(control.name)).geometry(), control.rect);
  }
  // The table gives Option2's rectangle in Frame1's coordinates, so this line confirms that Frame1
  // really is its parent.
  EXPECT_EQ(Child<QWidget>(dialog, QStringLiteral("Option2")).parentWidget()->objectName(), QStringLiteral("Frame1"));
  EXPECT_EQ(Child<QWidget>(dialog, QStringLiteral("Text3")).toolTip(), QStringLiteral("Just kiddin'"));
}

TEST_F(DialogTest, TabVisitsTheControlsInTheGamesOrder) {
  Dialog& dialog = SetupDialog();
  QStringList visited;
  QWidget* start = &Child<QWidget>(dialog, QStringLiteral("Text1"));
  QWidget* widget = start;
  do {
    // Only widgets that accept Tab focus are recorded; labels and frames stay in the chain but are
    // skipped.
    if (widget->focusPolicy() & Qt::TabFocus) visited << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != start && visited.size() < 40);
  // The order follows the game rather than the screen: Option1_3 comes before Option1_2, and
  // Option4 and Option2 come only after CancelButton.
  EXPECT_EQ(visited, (QStringList{"Text1", "Text2", "Text3", "Combo1", "Option1_0", "Option1_1", "Option1_3",
                                  "Option1_2", "Command1", "OKButton", "Command2", "CancelButton", "Option4", "Option2",
                                  "Option3", "Command3"}));
}

TEST_F(DialogTest, ShowsTheHighScoreAndTheRolledAdventurer) {
  Dialog& dialog = SetupDialog();
  EXPECT_EQ(Child<QLabel>(dialog, QStringLiteral("Label13")).text(),
            QStringLiteral("Best till now: Unknown Adventurer, 0 GP"));

  // Calling this lambda reads the four labels again each time, so it shows what the dialog
  // displays after a click.
  auto shown = [&] {
    QStringList values;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
      values << Child<QLabel>(dialog, QLatin1String(name)).text();
    return values;
  };
  // `g` is a reference, so it gives the values after the reroll as well as before it.
  const GlobalState& g = State();
  EXPECT_EQ(shown(), (QStringList{QString::number(g.Ability), QString::number(g.Toughness), QString::number(g.Luck),
                                  QString::number(g.MaxLife)}));

  // "Reroll" rolls until the three attributes make 20, and shows the new values.
  ScriptedDice dice{{3, 9, 5}, {3, 9, 5}, {3, 9, 5}, {3, 9, 9}, {3, 9, 4}, {3, 9, 7}};
  ClickCentreOf(Child<QAbstractButton>(dialog, QStringLiteral("Command1")));
  // The first three rolls, 5, 5 and 5, make 15 and are thrown away. The next three, 9, 4 and 7,
  // make 20 and are kept.
  EXPECT_EQ(shown(), (QStringList{"9", "4", "7", "15"}));
  EXPECT_EQ(g.MaxLife, 15);
}

TEST_F(DialogTest, ChoosingASpellShowsItsDescriptionAtOnce) {
  Dialog& dialog = SetupDialog();
  auto& description = Child<QLabel>(dialog, QStringLiteral("Label12"));
  EXPECT_EQ(description.text(), QStringLiteral("Use once. Defeat one enemy without combat."));

  // Setting the index directly makes the label change at once, with no event loop turn in between.
  Child<QComboBox>(dialog, QStringLiteral("Combo1")).setCurrentIndex(1);
  EXPECT_EQ(description.text(),
            QStringLiteral("Use once. Heal 6 life points. You may never exceed your initial life points."));
  EXPECT_EQ(State().Spell, Spell::Healing);

  // A spell cast by hand gets its button in the main window instead of a label.
  frmqlmmain& window = EnterDungeon();
  auto& button = Child<QAbstractButton>(window, QStringLiteral("butthealopen"));
  EXPECT_TRUE(button.isVisible());
  EXPECT_EQ(button.text(), QStringLiteral("Healing spell"));
  // When the spell has a button, LblSpell is left empty.
  EXPECT_EQ(Child<QLabel>(window, QStringLiteral("LblSpell")).text(), QString());
}

TEST_F(DialogTest, EnterDungeonHandsTheDefaultsToANewAdventure) {
  Dialog& dialog = SetupDialog();
  // The adventure starts from the dialog exactly as it opened, with no field edited.
  frmqlmmain& window = EnterDungeon();

  const GlobalState& g = State();
  EXPECT_EQ(g.PlayerName, QStringLiteral("Unknown Adventurer"));
  EXPECT_EQ(g.Age, 99);
  EXPECT_EQ(g.Sex, Sex::Male);
  EXPECT_EQ(g.Spell, Spell::Blinding);
  EXPECT_EQ(g.EntryTower, Corner::NorthWest);

  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Child<QLabel>(window, QStringLiteral("LblName")).text(), QStringLiteral("Unknown Adventurer"));
  EXPECT_EQ(Child<QLabel>(window, QStringLiteral("LblAbility")).text(),
            QStringLiteral("Ability  ") + Child<QLabel>(dialog, QStringLiteral("Label1")).text());
  EXPECT_EQ(Child<QLabel>(window, QStringLiteral("LblSpell")).text(), QStringLiteral("Blinding spell"));
  // isVisibleTo checks against the window, so the heal button stays hidden for Blinding even while
  // the window itself is shown.
  EXPECT_FALSE(Child<QWidget>(window, QStringLiteral("butthealopen")).isVisibleTo(&window));
  EXPECT_TRUE(Child<QTextEdit>(window, QStringLiteral("RTB"))
                  .toPlainText()
                  .startsWith(QStringLiteral("MY QUEST\n\nby\n\nUnknown Adventurer, male, 99 years of age\n\n")));
}

TEST_F(DialogTest, FocusSelectsTheNameAndAgeFromWhereTheSelectionStarts) {
  auto focus = [](QLineEdit& box, QEvent::Type type) {
    // The focus events are sent straight to the box, so the test does not depend on which window
    // the platform activates.
    QFocusEvent event(type, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&box, &event);
  };
  auto& name = Child<QLineEdit>(SetupDialog(), QStringLiteral("Text1"));
  auto& age = Child<QLineEdit>(SetupDialog(), QStringLiteral("Text2"));

  focus(age, QEvent::FocusIn);
  EXPECT_EQ(age.selectedText(), QStringLiteral("99"));

  focus(name, QEvent::FocusIn);
  EXPECT_EQ(name.selectedText(), QStringLiteral("Unknown Adventurer"));
  // With the cursor at 3, refocusing selects from there to the end. "Unknown Adventurer" minus its
  // first three letters, "Unk", leaves "nown Adventurer".
  name.setCursorPosition(3);
  focus(name, QEvent::FocusOut);
  focus(name, QEvent::FocusIn);
  EXPECT_EQ(name.selectedText(), QStringLiteral("nown Adventurer"));
}

TEST_F(DialogTest, AnotherTimeOrClosingTheDialogEndsTheProgram) {
  for (const bool titleBar : {false, true}) {
    SCOPED_TRACE(titleBar ? "closed through the title bar" : "Another time...");
    windows_->ShowSetupDialog();
    // A zero timeout runs the click only after exec below has started its loop, so closing the
    // dialog happens inside a running event loop.
    QTimer::singleShot(0, [&] {
      if (titleBar) SetupDialog().close();
      else ClickCentreOf(Child<QAbstractButton>(SetupDialog(), QStringLiteral("CancelButton")));
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the program never quits, the watchdog ends the loop with 1, and the check on exec's
    // result then fails instead of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(kPatienceMs);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(SetupDialog().isVisible());
  }
}

// A desktop that logs out sends SIGTERM or SIGHUP: the program quits as usual, even
// from inside a modal window, instead of dying where it stands.
TEST_F(DialogTest, TheEndOfTheDesktopSessionQuitsTheProgramCleanly) {
  // The signal handlers are installed once, before either signal is raised.
  QuitOnSignals();
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
    bool modalLeft = false;
    QTimer::singleShot(0, [&] {
      // A modal window that refuses to close, as the encounter window does.
      struct Refusing final : QDialog {
        using QDialog::QDialog;
        // This dialog ignores every close request, so quitting cannot depend on the modal window
        // agreeing to close.
        void closeEvent(QCloseEvent* e) override { e->ignore(); }
      } modal(&SetupDialog());
      // The raise is queued, so it fires inside modal.exec's nested loop and not before that loop
      // starts.
      QTimer::singleShot(0, [signal] { ::raise(signal); });
      modal.exec();
      // This line is reached only if modal.exec returns, which means the signal ended the nested
      // loop.
      modalLeft = true;
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(kPatienceMs);
    // A result of 0 means a normal quit; the watchdog's exit would give 1.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(modalLeft);
  }
}

}  // namespace
}  // namespace qlm::test
