// The windows on a screen of two device pixels per pixel (Qt scaling them to 200 %):
// every picture drawn at the screen's resolution from the art made at twice the size,
// at the size the 1x art has in device-independent pixels, and the board scaled by
// whole pixels so that its walls stay crisp. This program runs with Qt's scale
// factor at 2 (its main sets it before the application exists).

#include "WindowsFixture.h"

#include "media/Art.h"
#include "windows/frmDragon.h"
#include "windows/frmEvent.h"
#include "windows/frmSplash.h"

#include <QApplication>
#include <QScreen>

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace qlm::test {
namespace {

// The art as it was drawn at twice its size.
QImage Twice(const QString& path) {
  Art::LoadResources();
  QImage image(path + QStringLiteral("@2x"));
  EXPECT_FALSE(image.isNull()) << path.toStdString();
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Plain(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// A picture shown at the screen's resolution: device pixel ratio 2, the 1x size in
// device-independent pixels, and the very pixels drawn at twice the size (not the 1x
// art stretched).
void ExpectSharp(const QPixmap& pixmap, const QString& path, QSize size) {
  SCOPED_TRACE(path.toStdString());
  EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
  EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), size);
  EXPECT_TRUE(Plain(pixmap) == Twice(path));
}

void ExpectSharpLabel(QWidget& window, const char* name, const QString& path, QSize size) {
  ExpectSharp(Child<QLabel>(window, QLatin1String(name)).pixmap(), path, size);
}

void ExpectSharpButton(QWidget& window, const char* name, const QString& path, QSize size) {
  auto& button = Child<QPushButton>(window, QLatin1String(name));
  EXPECT_EQ(button.iconSize(), size) << name;
  ExpectSharp(button.icon().pixmap(button.iconSize(), 2.0), path, size);
}

// What a window shows in an area of it, as the screen gets it.
QImage Shown(QWidget& window, const QRect& area) { return Plain(window.grab(area)); }

using DenseScreenTest = WindowsTest;

TEST_F(DenseScreenTest, TheScreenIsTwiceAsDense) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "this program runs with Qt's scale factor at 2";
}

// The offscreen screen, 800 x 600 device pixels, is 400 x 300 at this scale: smaller
// than the windows. Each is placed with its top-left corner on the work area, and the
// player is told once, whichever windows follow.
TEST_F(DenseScreenTest, AWindowLargerThanTheScreenKeepsItsTitleBarOnItAndIsToldOfOnce) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_LT(area.height(), 509) << "the screen is smaller than the main window";
  frmqlmmain& window = EnterDungeon();
  for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&SetupDialog())}) {
    SCOPED_TRACE(shown->objectName().toStdString());
    EXPECT_GE(shown->frameGeometry().top(), area.top());
    EXPECT_GE(shown->frameGeometry().left(), area.left());
  }
  window.close();
  EnterDungeon();
  const auto told = std::count_if(boxes_.asked.cbegin(), boxes_.asked.cend(), [](const ScriptedBoxes::Asked& box) {
    return box.text.startsWith(QStringLiteral("The game's windows do not fit on this screen"));
  });
  EXPECT_EQ(told, 1);
}

TEST_F(DenseScreenTest, TheMainWindowShowsItsArtAtTheScreensResolution) {
  frmqlmmain& window = EnterDungeon();
  window.show();
  EXPECT_EQ(window.size(), QSize(481, 509));
  const char* const arrows[] = {"ARROW_N", "ARROW_E", "ARROW_S", "ARROW_W"};
  for (int i = 0; i < 4; ++i) {
    ExpectSharpButton(window, qPrintable(QStringLiteral("buttmove_%1").arg(i)), QStringLiteral(":/ART/") + arrows[i],
                      QSize(32, 32));
  }
  ExpectSharpButton(window, "buttsearch", QStringLiteral(":/ART/TORCH"), QSize(32, 40));
  ExpectSharpButton(window, "buttpotion", QStringLiteral(":/ART/POTION"), QSize(61, 64));
  ExpectSharpLabel(window, "imgrope", QStringLiteral(":/ART/ROPE"), QSize(61, 64));
  ExpectSharpLabel(window, "Image2", QStringLiteral(":/ART/SUN"), QSize(32, 30));
  ExpectSharpLabel(window, "Image1", QStringLiteral(":/ART/SKULL"), QSize(25, 32));
  ExpectSharp(window.windowIcon().pixmap(QSize(32, 32), 2.0), QStringLiteral(":/ART/ICON_MAP"), QSize(32, 32));
  ExpectSharp(window.cursor().pixmap(), QStringLiteral(":/ART/CURSOR"), QSize(32, 32));
  // The background, where no control covers it, is painted pixel for pixel.
  const QRect corner(0, 481, 20, 28);
  EXPECT_TRUE(Shown(window, corner) == Twice(QStringLiteral(":/ART/BACKGROUND")).copy(0, 962, 40, 56));
}

TEST_F(DenseScreenTest, TheBoardIsScaledByWholePixelsAndKeepsItsWallsCrisp) {
  frmqlmmain& window = EnterDungeon();
  window.show();
  const QImage& board = window.Rules().BoardPicture();
  ASSERT_EQ(board.size(), QSize(222, 262)) << "the rules draw at their own size";
  const QPixmap pixmap = Child<QLabel>(window, QStringLiteral("Picture1")).pixmap();
  EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
  EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(222, 262));
  // Every pixel of the board becomes a solid 2 x 2 block, so a wall one pixel wide is
  // two device pixels wide with no blended pixel beside it; the window shows exactly
  // that.
  const QImage shown = Shown(window, QRect(18, 19, 222, 262));
  ASSERT_EQ(shown.size(), QSize(444, 524));
  const QImage rules = board.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != rules.pixel(x / 2, y / 2);
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(DenseScreenTest, TheEncounterWindowShowsButtonsAndPicturesAtTheScreensResolution) {
  // A game names the temporary file the pictures pass through.
  frmqlmmain& main = EnterDungeon();
  frmEvent& window = windows_->EncounterWindow();
  window.UseTempFiles(main.Rules().TempFiles());
  for (const auto& [name, art] : {std::pair{"buttfight", "BUTTON_FIGHT"},
                                  {"buttcomb", "BUTTON_FIGHT"},
                                  {"buttescape", "BUTTON_ESCAPE"},
                                  {"buttwnsee", "BUTTON_WAIT"},
                                  {"buttsearch", "BUTTON_SEARCH"},
                                  {"buttcont", "BUTTON_GOON"}}) {
    ExpectSharpButton(window, name, QStringLiteral(":/ART/") + QLatin1String(art), QSize(52, 52));
  }
  window.LoadPicture(QStringLiteral("BATS"));
  ExpectSharpLabel(window, "ImgEvent", QStringLiteral(":/JPG/BATS"), QSize(320, 193));
  // The empty room is larger than the picture area and is brought down to fill it:
  // its picture for the dense screen comes down from the one drawn at twice the size.
  window.LoadPicture(QStringLiteral("EMPTY"));
  const QPixmap empty = Child<QLabel>(window, QStringLiteral("ImgEvent")).pixmap();
  EXPECT_EQ(empty.devicePixelRatio(), 2.0);
  const QSize fitted =
      QImage(QStringLiteral(":/JPG/EMPTY")).scaled(QSize(322, 195), Qt::KeepAspectRatioByExpanding).size();
  EXPECT_EQ(empty.deviceIndependentSize().toSize(), fitted);
  EXPECT_EQ(empty.size(), fitted * 2);
}

TEST_F(DenseScreenTest, TheOtherWindowsShowTheirArtAtTheScreensResolution) {
  Dialog& setup = SetupDialog();
  ExpectSharp(setup.windowIcon().pixmap(QSize(32, 32), 2.0), QStringLiteral(":/ART/ICON_CANDLESKULL"), QSize(32, 32));
  EXPECT_TRUE(Shown(setup, QRect(0, 0, 4, 4)) == Twice(QStringLiteral(":/ART/BACKGROUND")).copy(0, 0, 8, 8));

  frmSplash splash(*windows_);
  ExpectSharpLabel(splash, "Image1", QStringLiteral(":/ART/SPLASH"), QSize(334, 298));
  ExpectSharpLabel(splash, "Image2", QStringLiteral(":/ART/CANDLESKULL"), QSize(49, 64));

  frmDragon& dragon = windows_->DragonWindow();
  EXPECT_TRUE(Shown(dragon, QRect(0, 0, 356, 451)) == Twice(QStringLiteral(":/ART/DRAGONHOARD")));
}

}  // namespace
}  // namespace qlm::test
