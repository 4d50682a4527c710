// The encounter window's clip player: the game's clips open as AVI whatever their
// extension and play 30 frames at 30 per second; wired to the window's notification
// handler a clip loops until "Close", which ends it for good and lets go of the file;
// a broken file reports 8 once and draws nothing, and so does every clip when Qt's
// JPEG reader cannot be had.

#include "game/Catalogue.h"
#include "media/Art.h"
#include "media/ClipDecoder.h"
#include "media/Resources.h"
#include "support/Patience.h"
#include "windows/MM.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using qlm::MM;

const auto& kClips = qlm::catalogue::kClips;

using qlm::test::WaitUntil;

// Lets the event loop run a while, for a check that nothing more happens; whatever
// must happen is waited for with WaitUntil.
void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The encounter window's answer to a notification: close, then open again, and play
// unless the play was aborted.
void WireWindowHandler(MM& mm, std::vector<int>& codes) {
  QObject::connect(&mm, &MM::Done, &mm, [&mm, &codes](int code) {
    codes.push_back(code);
    mm.Command(QStringLiteral("Close"));
    mm.Command(QStringLiteral("Open"));
    if (code != MM::Aborted) mm.Command(QStringLiteral("Play"));
  });
}

// Is the file open anywhere in this process? (Linux: the links in /proc/self/fd.)
bool HeldOpen(const QString& canonicalPath) {
  const QDir fds(QStringLiteral("/proc/self/fd"));
  for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    if (fd.symLinkTarget() == canonicalPath) return true;
  }
  return false;
}

// The first frame of an AVI clip as Qt's own JPEG reader sees it: each frame of a
// Motion JPEG clip is a "00dc" chunk holding a whole JPEG picture.
QImage FirstFrameByQt(const QByteArray& avi) {
  const qsizetype chunk = avi.indexOf("00dc", avi.indexOf("movi"));
  if (chunk < 0) return QImage();
  const auto* size = reinterpret_cast<const uchar*>(avi.constData() + chunk + 4);
  const qsizetype length = size[0] | size[1] << 8 | size[2] << 16 | qsizetype(size[3]) << 24;
  return QImage::fromData(avi.mid(chunk + 8, length), "JPG").convertToFormat(QImage::Format_RGB32);
}

// The mean difference of two pictures of one size, per colour channel (0 to 255).
double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

// The video area: a 322 x 195 box whose own background is pure magenta, so any
// pixel of another colour was painted by the player.
struct VideoArea {
  VideoArea() {
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, Qt::magenta);
    box.setPalette(palette);
    box.setAutoFillBackground(true);
    box.resize(322, 195);
    box.show();
  }
  double MagentaShare() {
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 magenta = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) magenta += shot.pixel(x, y) == qRgb(255, 0, 255);
    return double(magenta) / (double(shot.width()) * shot.height());
  }
  QWidget box;
};

class MMTest : public ::testing::Test {
 protected:
  void SetUp() override { qlm::Art::LoadResources(); }
  void TearDown() override {
    for (const QString& name : extracted_) qlm::DeleteTempFile(name);
  }
  // Extracts a clip under a game file name with a letter extension.
  QString ExtractClip(const QString& clip, const QString& gameName) {
    EXPECT_TRUE(qlm::Extract(clip, QStringLiteral("AVI"), gameName));
    extracted_.push_back(gameName);
    return qlm::TempFilePath(gameName);
  }
  std::vector<QString> extracted_;
};

TEST_F(MMTest, EveryClipOpensAsAviAndPlaysThirtyFramesAtItsRate) {
  // All nine play side by side, each through its own player.
  std::vector<std::unique_ptr<MM>> players;
  std::vector<std::vector<int>> codes(std::size(kClips));
  std::vector<QImage> firstFrames;
  for (size_t i = 0; i < std::size(kClips); ++i) {
    const QString name = QLatin1String(kClips[i].id);
    SCOPED_TRACE(kClips[i].id);
    // Game file names such as "\orc.xyz": the extension says nothing of the contents.
    const QString gameName = QStringLiteral("\\%1.xyz").arg(name.toLower());
    const QString path = ExtractClip(name, gameName);
    auto mm = std::make_unique<MM>();
    mm->DeviceType = QStringLiteral("AVIVideo");
    mm->FileName = gameName;
    mm->Notify = true;
    QObject::connect(mm.get(), &MM::Done, mm.get(), [&codes, i](int code) { codes[i].push_back(code); });
    mm->Command(QStringLiteral("Open"));
    ASSERT_TRUE(mm->IsOpen());
    EXPECT_FALSE(mm->IsPlaying());
    EXPECT_EQ(mm->FrameCount(), 30);
    EXPECT_EQ(mm->FrameSize(), QSize(320, 193));
    EXPECT_DOUBLE_EQ(mm->FrameRate(), 30.0);
    const QImage first = mm->CurrentFrame();
    ASSERT_EQ(first.size(), QSize(320, 193));
    EXPECT_EQ(first.format(), QImage::Format_RGB32);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage reference = FirstFrameByQt(file.readAll());
    ASSERT_EQ(reference.size(), first.size());
    // The first frame is the clip's first JPEG picture.
    EXPECT_LT(MeanDifference(first, reference), 1.0);
    EXPECT_EQ(mm->FramesShown(), 0) << "Open shows the first frame as a still, not as played";
    firstFrames.push_back(first);
    players.push_back(std::move(mm));
  }
  EXPECT_TRUE(codes[0].empty()) << "notifications arrive through the event loop, never inside Command";

  QElapsedTimer clock;
  clock.start();
  for (auto& mm : players) mm->Command(QStringLiteral("play"));
  const bool allDone =
      WaitUntil([&] { return std::all_of(codes.begin(), codes.end(), [](const auto& c) { return !c.empty(); }); });
  const qint64 elapsed = clock.elapsed();
  ASSERT_TRUE(allDone);
  // 30 frames of 1/30 s each: the play cannot report before a second has passed.
  EXPECT_GE(elapsed, 980);
  RunFor(50);
  for (size_t i = 0; i < players.size(); ++i) {
    SCOPED_TRACE(kClips[i].id);
    // The Open's own notification was superseded by the Play: only the Play reports.
    EXPECT_EQ(codes[i], std::vector<int>{MM::Successful});
    EXPECT_EQ(players[i]->FramesShown(), 30);
    EXPECT_FALSE(players[i]->IsPlaying());
    EXPECT_TRUE(players[i]->IsOpen());
    EXPECT_NE(players[i]->CurrentFrame(), firstFrames[i]) << "it stops on the last frame, which differs from the first";
  }
}

TEST_F(MMTest, TheWindowsHandlerLoopsTheClipUntilCloseEndsItForGood) {
  const QString path = ExtractClip(QStringLiteral("ORC"), QStringLiteral("\\q.zk"));
  const QString canonical = QFileInfo(path).canonicalFilePath();
  VideoArea area;
  MM mm;
  mm.setDisplay(&area.box);
  mm.DeviceType = QStringLiteral("AVIVideo");
  std::vector<int> codes;
  WireWindowHandler(mm, codes);
  EXPECT_DOUBLE_EQ(area.MagentaShare(), 1.0);

  // GetAVI: notification on, the file name, "Open". The clip is read whole.
  mm.Notify = true;
  mm.FileName = path;
  mm.Command(QStringLiteral("Open"));
  EXPECT_TRUE(mm.IsOpen());
  // The Open's notification, then at least one finished play, and the next one begun.
  EXPECT_TRUE(WaitUntil([&] { return mm.FramesShown() > 30 && codes.size() >= 2; }));
  EXPECT_GT(mm.FramesShown(), 30);
  EXPECT_TRUE(mm.IsPlaying());
  ASSERT_GE(codes.size(), 2u) << "the Open's notification, then at least one finished play";
  for (int code : codes) EXPECT_EQ(code, MM::Successful);
  EXPECT_LT(area.MagentaShare(), 0.01) << "the frame covers the whole video area";

  // StopAVI: hide the video area, "Close", delete the file.
  area.box.hide();
  mm.Command(QStringLiteral("Close"));
  EXPECT_FALSE(mm.IsOpen());
  EXPECT_FALSE(mm.IsPlaying());
  EXPECT_TRUE(mm.CurrentFrame().isNull());
  EXPECT_FALSE(HeldOpen(canonical));
  EXPECT_TRUE(QFile::remove(path));
  const int shown = mm.FramesShown();
  const size_t heard = codes.size();
  RunFor(300);
  EXPECT_EQ(mm.FramesShown(), shown);
  EXPECT_EQ(codes.size(), heard);
  EXPECT_FALSE(mm.IsOpen());
  EXPECT_FALSE(QFileInfo::exists(path));
  area.box.show();
  EXPECT_DOUBLE_EQ(area.MagentaShare(), 1.0);
}

TEST_F(MMTest, ANotificationQueuedBeforeCloseNeverRestartsTheClip) {
  const QString path = ExtractClip(QStringLiteral("TROLL"), QStringLiteral("\\tr.b"));
  MM mm;
  mm.DeviceType = QStringLiteral("AVIVideo");
  std::vector<int> codes;
  WireWindowHandler(mm, codes);
  mm.Notify = true;
  mm.FileName = path;
  mm.Command(QStringLiteral("Open"));  // its notification is now in the queue
  mm.Command(QStringLiteral("Close"));
  RunFor(150);
  EXPECT_TRUE(codes.empty());
  EXPECT_FALSE(mm.IsOpen());
  EXPECT_EQ(mm.FramesShown(), 0);

  // The same with the end of a looping play: its notification is queued when the
  // last frame has had its time, and "Close" comes before the event loop delivers it.
  struct CloseFirst : QObject {
    MM* mm = nullptr;
    bool closed = false;
    bool eventFilter(QObject*, QEvent* event) override {
      // Queued notifications reach the player as meta-call events; the one that
      // arrives while nothing plays is the end of a play.
      if (event->type() == QEvent::MetaCall && !closed && mm->IsOpen() && !mm->IsPlaying()) {
        closed = true;
        mm->Command(QStringLiteral("Close"));
      }
      return false;
    }
  } closeFirst;
  closeFirst.mm = &mm;
  mm.Command(QStringLiteral("Open"));
  ASSERT_TRUE(WaitUntil([&] { return !codes.empty(); }));  // the Open's notification starts the play
  EXPECT_TRUE(mm.IsPlaying());
  mm.installEventFilter(&closeFirst);
  ASSERT_TRUE(WaitUntil([&] { return closeFirst.closed; }));
  RunFor(150);
  EXPECT_EQ(codes, std::vector<int>{MM::Successful}) << "only the Open was heard";
  EXPECT_FALSE(mm.IsOpen());
  EXPECT_EQ(mm.FramesShown(), 30);
  mm.removeEventFilter(&closeFirst);
}

TEST_F(MMTest, PlayAgainRestartsFromTheFirstFrameAndOnlyTheLastPlayReports) {
  const QString path = ExtractClip(QStringLiteral("CHAMPION"), QStringLiteral("\\ch.xx"));
  MM mm;
  mm.DeviceType = QStringLiteral("AVIVideo");
  mm.FileName = path;
  std::vector<int> codes;
  QObject::connect(&mm, &MM::Done, &mm, [&codes](int code) { codes.push_back(code); });
  mm.Command(QStringLiteral("Open"));
  const QImage first = mm.CurrentFrame();
  mm.Notify = true;
  mm.Command(QStringLiteral("Play"));
  ASSERT_TRUE(WaitUntil([&] { return mm.FramesShown() > 1; }));
  ASSERT_TRUE(mm.IsPlaying());
  EXPECT_NE(mm.CurrentFrame(), first);
  const int before = mm.FramesShown();
  mm.Command(QStringLiteral("Play"));
  EXPECT_EQ(mm.CurrentFrame(), first);
  ASSERT_TRUE(WaitUntil([&] { return !codes.empty(); }));
  RunFor(50);
  EXPECT_EQ(codes, std::vector<int>{MM::Successful});
  EXPECT_EQ(mm.FramesShown() - before, 30);

  // Without the notification switch a play is silent; a word the player does not
  // know changes nothing.
  codes.clear();
  mm.Notify = false;
  mm.Command(QStringLiteral("Play"));
  mm.Command(QStringLiteral("Rewind"));
  EXPECT_TRUE(mm.IsPlaying());
  ASSERT_TRUE(WaitUntil([&] { return !mm.IsPlaying(); }));
  RunFor(50);
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(mm.FramesShown() - before, 60);
}

TEST_F(MMTest, AFileThatIsNoClipReportsFailureOnceAndDrawsNothing) {
  const QString clip = ExtractClip(QStringLiteral("ADV1F"), QStringLiteral("\\good.avi"));
  QFile clipFile(clip);
  ASSERT_TRUE(clipFile.open(QIODevice::ReadOnly));
  const QByteArray bytes = clipFile.readAll();
  const qsizetype movi = bytes.indexOf("movi");
  ASSERT_GT(movi, 0);
  // The header kept, every frame blanked.
  const QByteArray framesZeroed = bytes.left(movi + 4) + QByteArray(bytes.size() - movi - 4, '\0');

  struct Case {
    const char* what;
    QByteArray contents;  // written to the file; null: no file at all
  };
  const Case cases[] = {
      {"missing file", QByteArray()},
      {"empty file", QByteArray("")},
      {"text", QByteArray("Orc, 2 life points, grins.\r\n")},
      {"a JPEG picture", qlm::ResourceBytes(QStringLiteral("BATS"), QStringLiteral("JPG"))},
      {"a clip cut inside its header", bytes.left(200)},
      {"a clip whose frames are blank", framesZeroed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = qlm::TempFilePath(QStringLiteral("\\bad.qz"));
    QFile::remove(path);
    if (!c.contents.isNull()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.contents);
    }
    VideoArea area;
    MM mm;
    mm.setDisplay(&area.box);
    mm.DeviceType = QStringLiteral("AVIVideo");
    std::vector<int> codes;
    WireWindowHandler(mm, codes);
    mm.Notify = true;
    mm.FileName = path;
    mm.Command(QStringLiteral("Open"));
    EXPECT_FALSE(mm.IsOpen());
    // The handler opens and plays again, which fails again; that failure is
    // superseded by its own "Play", so the window hears of it once.
    ASSERT_TRUE(WaitUntil([&] { return !codes.empty(); }));
    RunFor(100);
    EXPECT_EQ(codes, std::vector<int>{MM::Failure});
    EXPECT_FALSE(mm.IsOpen());
    EXPECT_FALSE(mm.IsPlaying());
    EXPECT_EQ(mm.FramesShown(), 0);
    EXPECT_TRUE(mm.CurrentFrame().isNull());
    EXPECT_DOUBLE_EQ(area.MagentaShare(), 1.0);
    QFile::remove(path);
  }
}

// A clip cut short inside a frame opens, plays the frames before the cut and then
// reports Failure; the window hears nothing of the Open it superseded.
TEST_F(MMTest, AClipCutInsideAFramePlaysTheFramesBeforeItAndReportsFailure) {
  const QByteArray whole = qlm::ResourceBytes(QStringLiteral("UNDEAD"), QStringLiteral("AVI"));
  // The eleventh frame chunk of the movi list, cut 100 bytes into it.
  qsizetype chunk = whole.indexOf("movi") + 4;
  for (int i = 0; i < 10; ++i) {
    const auto* size = reinterpret_cast<const uchar*>(whole.constData() + chunk + 4);
    const qsizetype length = size[0] | size[1] << 8 | size[2] << 16 | qsizetype(size[3]) << 24;
    chunk += 8 + length + (length & 1);
  }
  ASSERT_EQ(whole.mid(chunk, 4), "00dc");
  const QString gameName = QStringLiteral("\\cut.qz");
  const QString path = qlm::TempFilePath(gameName);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(whole.left(chunk + 100));
  }
  extracted_.push_back(gameName);
  MM mm;
  mm.DeviceType = QStringLiteral("AVIVideo");
  mm.FileName = gameName;
  mm.Notify = true;
  std::vector<int> codes;
  QObject::connect(&mm, &MM::Done, &mm, [&codes](int code) { codes.push_back(code); });
  mm.Command(QStringLiteral("Open"));
  ASSERT_TRUE(mm.IsOpen());
  EXPECT_EQ(mm.FrameCount(), 30) << "as the header says";
  mm.Command(QStringLiteral("Play"));
  ASSERT_TRUE(WaitUntil([&] { return !codes.empty(); }));
  RunFor(50);
  EXPECT_EQ(codes, std::vector<int>{MM::Failure});
  EXPECT_EQ(mm.FramesShown(), 10);
  EXPECT_FALSE(mm.IsPlaying());
}

// Without Qt's JPEG reader the player opens nothing, whatever the file, and says why.
TEST_F(MMTest, WithoutQtsJpegReaderEveryClipFailsToOpen) {
  const QString clip = ExtractClip(QStringLiteral("ORC"), QStringLiteral("\\nojpg.avi"));
  qlm::SetJpegReaderMissingForTests(true);
  struct Restore {
    ~Restore() { qlm::SetJpegReaderMissingForTests(false); }
  } restore;
  {
    MM mm;
    std::vector<int> codes;
    WireWindowHandler(mm, codes);
    mm.Notify = true;
    mm.DeviceType = QStringLiteral("AVIVideo");
    mm.FileName = clip;
    mm.Command(QStringLiteral("Open"));
    ASSERT_TRUE(WaitUntil([&] { return !codes.empty(); }));
    RunFor(100);
    EXPECT_EQ(codes, std::vector<int>{MM::Failure});
    EXPECT_FALSE(mm.IsOpen());
    QString problem;
    EXPECT_FALSE(qlm::ClipDecoderReady(&problem));
    EXPECT_EQ(problem, QStringLiteral("Qt's JPEG image reader is not installed"));
  }
  qlm::SetJpegReaderMissingForTests(false);
  QString problem;
  EXPECT_TRUE(qlm::ClipDecoderReady(&problem)) << "Qt's own reader is installed with Qt: " << problem.toStdString();
  MM mm;
  mm.DeviceType = QStringLiteral("AVIVideo");
  mm.FileName = clip;
  mm.Command(QStringLiteral("Open"));
  EXPECT_TRUE(mm.IsOpen()) << "the reader is found again";
}

}  // namespace
