// Every window in every language the game speaks: each caption, label and button text
// fits its control, measured with the control's own font, with its letters narrowed to
// no less than 90 per cent and never made smaller. German runs a third longer than
// English, French a fifth: where a caption needs more, the translation takes shorter words.
//
// With QLM_TEST_SCREENSHOTS set to a folder, each window is also saved there as
// <window>-<language>.png, to be looked at.

#include "WindowsFixture.h"

#include "ui/Fonts.h"
#include "ui/Language.h"
#include "windows/frmDragon.h"
#include "windows/frmSplash.h"
#include "windows/frmlog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace qlm::test {
namespace {

// The Dialog's buttons whose caption runs onto a second line when one is too short.
bool Wraps(const QAbstractButton& button) {
  static const QStringList kWrapping = {QStringLiteral("Command2"), QStringLiteral("Command3"),
                                        QStringLiteral("OKButton"), QStringLiteral("CancelButton")};
  return kWrapping.contains(button.objectName());
}

// The narrowest a caption may be drawn. A little narrowing passes unseen; more looks
// squeezed beside the captions that need none, and so does a smaller size.
constexpr int kNarrowest = 90;

// The few labels of the setup dialog that need more in every language. The dialog was
// laid out for the window font, which runs narrower than its stand-in: "Max Life Points"
// and the one-letter sex options ("M", "H") are narrowed in English already, and no
// German word for "Age" fits in its three letters' room ("Alter").
int Narrowest(const QWidget& window, const QWidget& control) {
  struct Allowance {
    const char* window;
    const char* control;
    int narrowest;
  };
  static const Allowance kAllowances[] = {
      {"Dialog", "Label8", 70}, {"Dialog", "Option2", 82}, {"Dialog", "Label14", 78}};
  for (const Allowance& a : kAllowances) {
    if (window.objectName() == QLatin1String(a.window) && control.objectName() == QLatin1String(a.control))
      return a.narrowest;
  }
  return kNarrowest;
}

// The texts of a window's labels and buttons (and list entries) that do not fit their
// controls, measured with each control's font as drawn, or that fit only because the
// fitting narrowed their letters below the bound or made them smaller.
QStringList Misfits(QWidget& window) {
  QStringList misfits;
  const auto check = [&](const QWidget& control, const QRect& area, const QString& text, bool wrap) {
    if (text.trimmed().isEmpty()) return;
    const QFont& drawn = control.font();
    const int stretch = drawn.stretch() == QFont::AnyStretch ? 100 : drawn.stretch();
    const bool smaller = drawn.pointSizeF() != OwnFont(control).pointSizeF();
    if (TextFits(drawn, area.size(), text, wrap) && stretch >= Narrowest(window, control) && !smaller) return;
    misfits << QStringLiteral("%1 \"%2\" (%3 x %4, drawn %5 % wide%6)")
                   .arg(control.objectName(), text)
                   .arg(area.width())
                   .arg(area.height())
                   .arg(stretch)
                   .arg(smaller ? QStringLiteral(" and smaller") : QString());
  };
  for (QLabel* label : window.findChildren<QLabel*>())
    check(*label, TextArea(*label), label->text(), label->wordWrap());
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
    check(*button, TextArea(*button), button->text(), Wraps(*button));
  for (QComboBox* list : window.findChildren<QComboBox*>()) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect area = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i) check(*list, area, list->itemText(i), false);
  }
  return misfits;
}

class LanguageFitTest : public WindowsTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    language_ = QLatin1String(GetParam());
    ASSERT_EQ(SpeakLanguage(language_), language_);
    QLocale::setDefault(QLocale(language_));
    WindowsTest::SetUp();
  }
  void TearDown() override {
    WindowsTest::TearDown();
    SpeakLanguage(QStringLiteral("en"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  // Checks a window, and keeps a picture of it when asked to.
  void ExpectEverythingFits(QWidget& window, const QString& what) {
    EXPECT_EQ(Misfits(window), QStringList()) << what.toStdString() << " in " << language_.toStdString();
    const QString folder = qEnvironmentVariable("QLM_TEST_SCREENSHOTS");
    if (!folder.isEmpty()) window.grab().save(folder + QLatin1Char('/') + what + QLatin1Char('-') + language_ + ".png");
  }

  QString language_;
};

TEST_P(LanguageFitTest, EveryWindowHoldsItsTexts) {
  frmSplash splash(*windows_);
  splash.show();
  QCoreApplication::processEvents();  // the captions are fitted once the event loop runs
  ExpectEverythingFits(splash, QStringLiteral("splash"));
  splash.hide();

  // The setup dialog with each spell's description, and the best adventurer so far.
  ASSERT_TRUE(windows_->HighScore().Write(QStringLiteral("Unknown Adventurer"), 123456));
  SetupDialog().hide();
  windows_->ShowSetupDialog();
  auto& spells = Child<QComboBox>(SetupDialog(), QStringLiteral("Combo1"));
  for (int i = spells.count() - 1; i >= 0; --i) {
    spells.setCurrentIndex(i);
    ExpectEverythingFits(SetupDialog(), QStringLiteral("setup-") + QString::number(i));
  }

  // The main window with the attributes at their highest and a purse of gold, with each
  // spell: the ones cast by hand are buttons, the others labels.
  for (int i = 0; i < spells.count(); ++i) {
    spells.setCurrentIndex(i);
    State().Ability = 12;
    State().Toughness = 12;
    State().Luck = 12;
    QPointer<frmqlmmain> main = &EnterDungeon();
    main->Rules().SetGold(123456);
    main->Sync();
    ExpectEverythingFits(*main, QStringLiteral("main-") + QString::number(i));
    main->close();
    LetClosedWindowsGo();
  }

  frmEvent& encounter = windows_->EncounterWindow();
  encounter.show();
  ExpectEverythingFits(encounter, QStringLiteral("encounter"));
  encounter.hide();

  QDialog& dragon = windows_->DragonWindow();
  dragon.show();
  ExpectEverythingFits(dragon, QStringLiteral("dragon"));
  dragon.hide();

  frmlog viewer(*windows_, &SetupDialog());
  viewer.show();
  ExpectEverythingFits(viewer, QStringLiteral("logs"));
}

// A key presses the button whose tooltip (or caption) starts with its letter, and I tells
// the state: the buttons shown together start with different letters, none with I.
TEST_P(LanguageFitTest, TheButtonsShownTogetherAnswerDifferentKeys) {
  const auto firstLetters = [](QWidget& window, std::initializer_list<const char*> names) {
    QStringList letters;
    for (const char* name : names) {
      auto& button = Child<QPushButton>(window, QLatin1String(name));
      const QString words = button.toolTip().isEmpty() ? button.text().trimmed() : button.toolTip();
      if (!words.isEmpty()) letters << words.left(1).toUpper();
    }
    return letters;
  };
  const auto expectApart = [this](QStringList letters, const char* what) {
    EXPECT_FALSE(letters.contains(QStringLiteral("I"))) << what << " in " << language_.toStdString();
    const qsizetype count = letters.size();
    letters.removeDuplicates();
    EXPECT_EQ(letters.size(), count) << what << " in " << language_.toStdString();
  };
  auto& spells = Child<QComboBox>(SetupDialog(), QStringLiteral("Combo1"));
  for (int i = 0; i < spells.count(); ++i) {
    spells.setCurrentIndex(i);
    QPointer<frmqlmmain> main = &EnterDungeon();
    expectApart(firstLetters(*main, {"buttsearch", "buttpotion", "butthealopen"}), "main window");
    main->close();
    LetClosedWindowsGo();
  }
  frmEvent& encounter = windows_->EncounterWindow();
  expectApart(firstLetters(encounter, {"buttfight", "buttescape", "buttwnsee"}), "a monster");
  expectApart(firstLetters(encounter, {"buttcomb", "buttescape"}), "a fight");
  expectApart(firstLetters(encounter, {"buttsearch", "buttcont"}), "a crypt");
  expectApart(firstLetters(encounter, {"buttsex", "buttcont"}), "a stranger");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFitTest, ::testing::Values("en", "de", "fr"));

}  // namespace
}  // namespace qlm::test
