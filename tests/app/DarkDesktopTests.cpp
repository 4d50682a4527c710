// The game's windows on a desktop with a dark colour scheme: every text the player
// reads stands out from the pixels behind it, while message boxes keep the desktop's
// colours.

#include "WindowsFixture.h"

#include "ui/Fonts.h"
#include "windows/frmDragon.h"
#include "windows/frmSplash.h"
#include "windows/frmlog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

namespace qlm::test {
namespace {

// What a desktop with a dark colour scheme hands a program: light text on dark grey.
QPalette DarkDesktop() {
  const QColor window(49, 54, 59), base(35, 38, 41), text(239, 240, 241), dim(110, 114, 118);
  QPalette palette(text, window, QColor(70, 76, 82), QColor(25, 27, 29), QColor(40, 44, 48), text, Qt::white, base,
                   window);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, dim);
  }
  palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
  palette.setColor(QPalette::HighlightedText, QColor(20, 20, 20));
  palette.setColor(QPalette::ToolTipBase, window);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, dim);
  return palette;
}

double Luminance(QRgb pixel) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

QImage Shot(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The colours a control asks its text to be drawn in: its palette's, and in a rich
// text box those its text carries.
std::vector<QColor> TextColours(QWidget& control) {
  const QPalette::ColorRole role = qobject_cast<QLineEdit*>(&control) || qobject_cast<QTextEdit*>(&control)
                                       ? QPalette::Text
                                       : control.foregroundRole();
  const QColor plain = control.palette().color(role);
  auto* edit = qobject_cast<QTextEdit*>(&control);
  if (!edit) return {plain};
  std::vector<QColor> colours;
  for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (it.fragment().text().trimmed().isEmpty()) continue;
      colours.push_back(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : plain);
    }
  }
  return colours;
}

struct Reading {
  QString what;
  double contrast = 0;  // 0 when the text is not drawn at all
  bool drawnAsAsked = false;
};

// The contrast of one text against what lies behind it as the window shows it. The
// window is grabbed with the text and without it: the pixels that differ are the
// text's, the same pixels of the second picture are what lies behind it, taken on
// average as the eye takes a textured picture. The text's colour is the one the
// control asks for (the strokes of a thin face never cover a pixel whole), and the
// pixels must show it: the one that stands out most from what lies behind lies on
// that colour's side, at least halfway to it.
Reading ReadText(QWidget& window, QWidget& control, const QString& text, const std::function<void()>& removeText) {
  Reading reading{control.objectName() + QStringLiteral(" \"") + text.left(24) + QStringLiteral("\"")};
  const std::vector<QColor> colours = TextColours(control);
  QWidget& area = qobject_cast<QTextEdit*>(&control) ? *qobject_cast<QTextEdit*>(&control)->viewport() : control;
  const QRect rect = QRect(area.mapTo(&window, QPoint(0, 0)), area.size()).intersected(window.rect());
  const QImage with = Shot(window);
  removeText();
  const QImage without = Shot(window);
  std::vector<std::pair<double, double>> pixels;  // drawn, behind
  double behind = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
      if (a == b) continue;
      pixels.emplace_back(Luminance(a), Luminance(b));
      behind += pixels.back().second;
    }
  }
  if (pixels.empty() || colours.empty()) return reading;
  behind /= static_cast<double>(pixels.size());
  double outstanding = behind;
  for (const auto& pixel : pixels) {
    if (std::abs(pixel.first - behind) > std::abs(outstanding - behind)) outstanding = pixel.first;
  }
  reading.contrast = 1e9;
  reading.drawnAsAsked = true;
  for (const QColor& colour : colours) {
    const double asked = Luminance(colour.rgb());
    reading.contrast = std::min(reading.contrast, Contrast(asked, behind));
    const bool sameSide = (outstanding - behind) * (asked - behind) > 0;
    if (!sameSide || std::abs(outstanding - behind) < 0.5 * std::abs(asked - behind)) reading.drawnAsAsked = false;
  }
  return reading;
}

// Every shown and enabled label, caption and text box of a window, read. Text boxes
// that are empty get a few typed figures first, as a player would type.
std::vector<Reading> ReadTexts(QWidget& window) {
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (box->text().isEmpty()) box->setText(QStringLiteral("4242"));
    box->deselect();
    box->setCursorPosition(0);
  }
  QCoreApplication::processEvents();
  std::vector<Reading> readings;
  const auto read = [&](QWidget& control, const QString& text, const std::function<void()>& removeText) {
    if (!control.isVisible() || !control.isEnabled() || text.trimmed().isEmpty()) return;
    if (qobject_cast<QComboBox*>(control.parentWidget())) return;  // the list's own line
    readings.push_back(ReadText(window, control, text, removeText));
  };
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
      read(*label, label->text(), [label] { label->setText(QString()); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      read(*button, button->text(), [button] { button->setText(QString()); });
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
      read(*box, box->text(), [box] { box->setText(QString()); });
    } else if (auto* edit = qobject_cast<QTextEdit*>(control)) {
      read(*edit, edit->toPlainText(), [edit] { edit->clear(); });
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
      read(*list, list->currentText(), [list] { list->setItemText(list->currentIndex(), QString()); });
    }
  }
  return readings;
}

// Fails for each text that is drawn with less than 4.5 : 1 against what lies behind it.
void ExpectReadable(QWidget& window, size_t atLeast) {
  SCOPED_TRACE(window.objectName().toStdString());
  const std::vector<Reading> readings = ReadTexts(window);
  EXPECT_GE(readings.size(), atLeast) << "texts found in the window";
  for (const Reading& r : readings) {
    EXPECT_GE(r.contrast, 4.5) << r.what.toStdString();
    EXPECT_TRUE(r.drawnAsAsked) << r.what.toStdString() << " is not drawn in the colour it asks for";
  }
}

// Two dark desktops: one that hands the program a dark palette (a dark colour scheme
// of qt6ct or KDE), and one whose style draws in dark colours of its own (Adwaita-Dark,
// from the package adwaita-qt6).
class DarkDesktopTest : public WindowsTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    savedPalette_ = QApplication::palette();
    savedStyle_ = QApplication::style()->name();
    // As a desktop does, before the first window.
    if (QString::fromLatin1(GetParam()) == QLatin1String("a dark palette")) {
      QApplication::setPalette(DarkDesktop());
    } else {
      QStyle* style = QStyleFactory::create(QString::fromLatin1(GetParam()));
      ASSERT_NE(style, nullptr) << "the style " << GetParam() << " is not installed (scripts/setup.sh installs it)";
      QApplication::setStyle(style);
      QApplication::setPalette(style->standardPalette());
    }
    WindowsTest::SetUp();
  }
  void TearDown() override {
    WindowsTest::TearDown();
    QApplication::setStyle(savedStyle_);
    QApplication::setPalette(savedPalette_);
  }

 private:
  QPalette savedPalette_;
  QString savedStyle_;
};

INSTANTIATE_TEST_SUITE_P(Desktops, DarkDesktopTest, ::testing::Values("a dark palette", "Adwaita-Dark"),
                         [](const auto& info) { return std::string(info.index == 0 ? "DarkPalette" : "AdwaitaDark"); });

TEST_P(DarkDesktopTest, TheSplashScreenAndTheSetupDialogAreReadable) {
  frmSplash splash(*windows_);
  splash.show();
  ExpectReadable(splash, 3);
  splash.hide();

  // Name, age and credit card, the attributes and their names, the sex and the towers,
  // the spell and its description, the summary and the four buttons.
  ExpectReadable(SetupDialog(), 25);
}

// The captions are fitted to the space the game's own style leaves them, whatever the
// desktop's style: under Adwaita-Dark, whose radio indicator is larger, "M" and "F"
// kept to half their size.
TEST_P(DarkDesktopTest, TheSexCaptionsKeepTheirSize) {
  std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
  for (const char* name : {"Option2", "Option3"}) {
    const auto& option = Child<QRadioButton>(SetupDialog(), QLatin1String(name));
    // The same caption on its own, fitted in the game's style from the start.
    QRadioButton alone(option.text());
    alone.setStyle(plain.get());
    alone.setFont(option.parentWidget()->font());  // the font it was made with, its frame's
    alone.setGeometry(option.geometry());
    NarrowToFit(alone);
    EXPECT_EQ(option.font().stretch(), alone.font().stretch()) << name;
    EXPECT_EQ(option.font().pointSizeF(), alone.font().pointSizeF()) << name;
  }
}

TEST_P(DarkDesktopTest, TheMainWindowAndTheDragonAreReadable) {
  frmqlmmain& window = EnterDungeon();
  // The name, the spell, the attributes, life and gold with their names, the log.
  ExpectReadable(window, 10);

  frmDragon& dragon = windows_->DragonWindow();
  dragon.show();
  ExpectReadable(dragon, 1);
  dragon.hide();
}

TEST_P(DarkDesktopTest, TheEncounterWindowIsReadable) {
  frmqlmmain& window = EnterDungeon();
  ScriptedDice dice{{0, 114, 0}, {0, 97, 51}, {1, 15, 13}};  // an Orc whose row says "Flee"
  bool checked = false;
  ClickWhenShown(
      *windows_,
      [&](frmEvent& e) {
        ExpectReadable(e, 1);
        checked = true;
        ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttfight")));
        ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttcont")));
      },
      300);
  ClickCentreOf(Child<QPushButton>(window, QStringLiteral("buttmove_1")));
  EXPECT_TRUE(checked);
}

TEST_P(DarkDesktopTest, TheLogViewerIsReadableWithTheAboutTextAndWithItsButtons) {
  for (const char* opener : {"Command3", "Command2"}) {  // "About...", "View Logs"
    SCOPED_TRACE(opener);
    bool checked = false;
    QTimer::singleShot(0, [&] {
      QWidget* viewer = QApplication::activeModalWidget();
      ASSERT_NE(viewer, nullptr);
      ExpectReadable(*viewer, 1);
      checked = true;
      ClickCentreOf(Child<QPushButton>(*viewer, QStringLiteral("buttclose")));
    });
    ClickCentreOf(Child<QPushButton>(SetupDialog(), QLatin1String(opener)));
    EXPECT_TRUE(checked);
  }
}

TEST_P(DarkDesktopTest, MessageBoxesKeepTheDesktopsColours) {
  QColor window, text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    window = box->palette().color(QPalette::Active, QPalette::Window);
    text = box->palette().color(QPalette::Active, QPalette::WindowText);
    box->accept();
  });
  QtMessageBoxes().Ask(&SetupDialog(), QStringLiteral("Do you want to save your log?"), MsgButtons::OKOnly,
                       QStringLiteral("End Game"));
  EXPECT_EQ(window, QApplication::palette().color(QPalette::Active, QPalette::Window));
  EXPECT_EQ(text, QApplication::palette().color(QPalette::Active, QPalette::WindowText));
  EXPECT_LT(window.lightness(), 128) << "the desktop's dark colours";
}

}  // namespace
}  // namespace qlm::test
