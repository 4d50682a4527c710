// The splash screen: the high-score file on a first start, and leaving it.

#include "WindowsFixture.h"

#include "windows/frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace qlm::test {
namespace {

class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFonts(); }  // as the game does before its first window
  QString path() const { return folder_.filePath(QStringLiteral("qlm.ini")); }
  QTemporaryDir folder_;
  ScriptedBoxes boxes_;
};

void Click(QWidget& widget) {
  const QPoint at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

TEST_F(SplashTest, AFirstStartWritesTheHighScoreAndAnExistingOneIsLeftAlone) {
  {
    Windows windows(path(), &boxes_);
    frmSplash splash(windows);
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_EQ(windows.HighScore().Read().Summary, QStringLiteral("Best till now: Unknown Adventurer, 0 GP"));
  }
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("odd bytes \xff\r\nstay\r\n");
  file.close();
  {
    Windows windows(path(), &boxes_);
    frmSplash splash(windows);
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("odd bytes \xff\r\nstay\r\n"));
  EXPECT_TRUE(boxes_.asked.empty());
}

// The report names the step that failed and the system's reason: here the folder of
// the file cannot be made, because a plain file stands where it belongs (as a
// read-only home stops it). A folder that is missing is made.
TEST_F(SplashTest, AHighScoreThatCannotBeWrittenIsReportedWithItsCause) {
  {
    QFile blocker(folder_.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  const QString path = folder_.filePath(QStringLiteral("data/Quillmere/qlm.ini"));
  Windows windows(path, &boxes_);
  frmSplash splash(windows);
  ASSERT_EQ(boxes_.asked.size(), 1u);
  EXPECT_EQ(boxes_.asked[0].text, QStringLiteral("The high score will not be kept: the file ") + path +
                                      QStringLiteral(" cannot be written.\nThe folder ") +
                                      folder_.filePath(QStringLiteral("data")) +
                                      QStringLiteral(" cannot be made: File exists"));

  boxes_.asked.clear();
  Windows elsewhere(folder_.filePath(QStringLiteral("missing/folder/qlm.ini")), &boxes_);
  frmSplash another(elsewhere);
  EXPECT_TRUE(boxes_.asked.empty());
  EXPECT_EQ(elsewhere.HighScore().Read().Summary, QStringLiteral("Best till now: Unknown Adventurer, 0 GP"));
}

// The window manager's close (Alt+F4, a taskbar) leaves the splash screen as a click
// does: the program never runs on without a window.
TEST_F(SplashTest, ClosingItFromTheWindowManagerGoesOnToTheSetupDialog) {
  Windows windows(path(), &boxes_);
  frmSplash splash(windows);
  splash.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  QCloseEvent close;  // as the window system sends it to the window
  QApplication::sendEvent(splash.windowHandle(), &close);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_TRUE(windows.SetupDialog().isVisible());
}

TEST_F(SplashTest, ItShowsItsPicturesAndItsFacesOrTheirStandIns) {
  Windows windows(path(), &boxes_);
  frmSplash splash(windows);
  splash.show();
  EXPECT_EQ(Child<QLabel>(splash, "Image1").pixmap().size(), QSize(334, 298));
  EXPECT_EQ(Child<QLabel>(splash, "Image2").pixmap().size(), QSize(49, 64));
  // The faces asked for where the machine has them, else the named stand-ins, never
  // whatever the font system finds nearest.
  const QLabel& credit = Child<QLabel>(splash, "Label1");
  const QString serif = QFontInfo(credit.font()).family();
  EXPECT_TRUE(serif == QStringLiteral("Times New Roman") || serif == QStringLiteral("Liberation Serif"))
      << serif.toStdString();
  // Its three lines fit the label's height.
  const QRect room = credit.contentsRect();
  EXPECT_LE(QFontMetrics(credit.font()).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, credit.text()).height(),
            room.height());
  // The captions are fitted to their labels once the event loop has run: the subtitle,
  // made a little larger here, no longer fits as it stands and is drawn narrower.
  QLabel& subtitle = Child<QLabel>(splash, "Label3");
  QFont larger = subtitle.font();
  larger.setPointSizeF(13.5);
  subtitle.setFont(larger);
  ASSERT_GT(QFontMetrics(larger).horizontalAdvance(subtitle.text()), subtitle.contentsRect().width());
  QCoreApplication::processEvents();
  EXPECT_LT(subtitle.font().stretch(), 100);
  for (const char* name : {"Label2", "Label3"}) {
    const QLabel& caption = Child<QLabel>(splash, name);
    const QString face = QFontInfo(caption.font()).family();
    EXPECT_TRUE(face == kWindowFont || face == QStringLiteral("TeX Gyre Chorus")) << name << " " << face.toStdString();
    EXPECT_LE(QFontMetrics(caption.font()).horizontalAdvance(caption.text()), caption.contentsRect().width()) << name;
  }
}

TEST_F(SplashTest, AnyClickOrCharacterKeyLeavesForTheSetupDialog) {
  const std::pair<const char*, std::function<void(frmSplash&)>> ways[] = {
      {"the window", [](frmSplash& s) { Click(s); }},
      {"the big picture", [](frmSplash& s) { Click(Child<QLabel>(s, "Image1")); }},
      {"the small picture", [](frmSplash& s) { Click(Child<QLabel>(s, "Image2")); }},
      {"the credit line", [](frmSplash& s) { Click(Child<QLabel>(s, "Label1")); }},
      {"the name", [](frmSplash& s) { Click(Child<QLabel>(s, "Label2")); }},
      {"the subtitle", [](frmSplash& s) { Click(Child<QLabel>(s, "Label3")); }},
      {"a key",
       [](frmSplash& s) {
         QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
         QApplication::sendEvent(&s, &key);
       }},
  };
  for (const auto& [what, leave] : ways) {
    SCOPED_TRACE(what);
    Windows windows(path(), &boxes_);
    frmSplash splash(windows);
    splash.show();
    EXPECT_EQ(Child<QLabel>(splash, "Image1").toolTip(),
              QStringLiteral("Don't worry... it's just a splash screen. You won't have to do THAT!"));
    leave(splash);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(windows.SetupDialog().isVisible());
  }
}

TEST_F(SplashTest, KeysWithoutACharacterDoNotLeave) {
  Windows windows(path(), &boxes_);
  frmSplash splash(windows);
  splash.show();
  QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString());
  QApplication::sendEvent(&splash, &shift);
  EXPECT_TRUE(splash.isVisible());
}

}  // namespace
}  // namespace qlm::test
