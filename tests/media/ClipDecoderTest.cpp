// The clip decoder on damaged clips: each damage is made in a real clip's bytes
// (ORC as artgen draws it), and the decoder either refuses the file, or gives the
// frames before the damage and says that the clip ends in error.

#include "media/Art.h"
#include "media/ClipDecoder.h"
#include "media/Resources.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using qlm::DecodedClip;

quint32 Get32(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
  return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

QByteArray Le32(quint32 v) {
  const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  return QByteArray(bytes, 4);
}

void Put32(QByteArray& b, qsizetype at, quint32 v) { b.replace(at, 4, Le32(v)); }

// The clip's landmarks: where its headers' bodies start, where the movi list's type
// lies, and where each frame chunk starts.
struct Clip {
  QByteArray bytes;
  qsizetype avih = 0;
  qsizetype strh = 0;
  qsizetype strf = 0;
  qsizetype movi = 0;
  std::vector<qsizetype> frames;

  explicit Clip(QByteArray b) : bytes(std::move(b)) {
    avih = bytes.indexOf("avih") + 8;
    strh = bytes.indexOf("strh") + 8;
    strf = bytes.indexOf("strf") + 8;
    movi = bytes.indexOf("movi");
    const qsizetype end = movi + Get32(bytes, movi - 4);
    for (qsizetype p = movi + 4; p + 8 <= end;) {
      const quint32 size = Get32(bytes, p + 4);
      if (bytes.mid(p, 4) == "00dc") frames.push_back(p);
      p += 8 + size + (size & 1);
    }
  }

  // `chunk` put into the movi list at `at` in place of `removed` bytes, the sizes of the
  // list and the file changed with it.
  QByteArray Splice(qsizetype at, qsizetype removed, const QByteArray& chunk) const {
    QByteArray b = bytes;
    b.replace(at, removed, chunk);
    Put32(b, 4, quint32(Get32(b, 4) + chunk.size() - removed));
    Put32(b, movi - 4, quint32(Get32(b, movi - 4) + chunk.size() - removed));
    return b;
  }

  QByteArray Insert(qsizetype at, const QByteArray& chunk) const { return Splice(at, 0, chunk); }

  // Frame `i` replaced by the picture `jpeg`.
  QByteArray Replace(std::size_t i, const QByteArray& jpeg) const {
    const quint32 size = Get32(bytes, frames[i] + 4);
    QByteArray chunk = "00dc" + Le32(quint32(jpeg.size())) + jpeg;
    if (jpeg.size() & 1) chunk += '\0';
    return Splice(frames[i], 8 + size + (size & 1), chunk);
  }
};

class ClipDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override { qlm::Art::LoadResources(); }
};

TEST_F(ClipDecoderTest, DamagedClipsGiveTheFramesBeforeTheDamageOrNothing) {
  const Clip clip(qlm::ResourceBytes(QStringLiteral("ORC"), QStringLiteral("AVI")));
  ASSERT_EQ(clip.frames.size(), 30u);
  const qsizetype frame0 = clip.frames[0];
  const quint32 frame0Size = Get32(clip.bytes, frame0 + 4);

  struct Case {
    const char* what;
    std::function<QByteArray()> make;
    int frames;  // -1: the file is refused
    bool endsInError = false;
    double fps = 30;
    int headerFrames = 30;
  };
  const auto changed = [&clip](const std::function<void(QByteArray&)>& change) {
    return [&clip, change] {
      QByteArray b = clip.bytes;
      change(b);
      return b;
    };
  };
  // The frames after the first wrapped in 20 lists, one inside the other.
  const auto nested = [&clip] {
    const qsizetype end = clip.movi + Get32(clip.bytes, clip.movi - 4);
    QByteArray inner = clip.bytes.mid(clip.frames[1], end - clip.frames[1]);
    for (int i = 0; i < 20; ++i) inner = "LIST" + Le32(4 + inner.size()) + "rec " + inner;
    QByteArray b = clip.bytes;
    b.replace(clip.frames[1], end - clip.frames[1], inner);
    Put32(b, clip.movi - 4, Get32(b, clip.movi - 4) + 20 * 12);
    Put32(b, 4, Get32(b, 4) + 20 * 12);
    return b;
  };
  const Case cases[] = {
      {"the clip as made", [&] { return clip.bytes; }, 30},
      {"cut inside its eleventh frame", [&] { return clip.bytes.left(clip.frames[10] + 100); }, 10, true},
      {"cut after its tenth frame", [&] { return clip.bytes.left(clip.frames[10]); }, 10},
      {"cut inside a chunk header", [&] { return clip.bytes.left(clip.frames[10] + 5); }, 10},
      {"a frame's size running past the end", changed([&](QByteArray& b) { Put32(b, clip.frames[4] + 4, 0xFFFFFF00); }),
       4, true},
      {"a frame that is no JPEG picture",
       changed([&](QByteArray& b) { b.replace(clip.frames[2] + 8, 16, QByteArray(16, '\0')); }), 2, true},
      {"a frame declaring a picture of 60000 x 60000", changed([&](QByteArray& b) {
         const qsizetype sof = b.indexOf("\xff\xc0", clip.frames[1]);
         b.replace(sof + 5, 4, QByteArray("\xea\x60\xea\x60", 4));
       }),
       1, true},
      {"a dropped frame (an empty chunk) shows the one before again",
       [&] { return clip.Insert(clip.frames[1], "00dc" + Le32(0)); }, 31},
      {"only empty frames", changed([&](QByteArray& b) {
         const QByteArray empty = "00dc" + Le32(0);
         b.replace(clip.movi + 4, Get32(b, clip.movi - 4) - 4, empty + empty + empty);
         Put32(b, clip.movi - 4, 4 + 3 * 8);
       }),
       -1},
      {"an odd-sized chunk with its pad byte, and a frame inside a list",
       [&] {
         return clip.Insert(frame0, "JUNK" + Le32(3) + QByteArray("abc\0", 4) + "LIST" +
                                        Le32(4 + 8 + frame0Size + (frame0Size & 1)) + "rec ");
       },
       30},
      {"lists nested 20 deep", nested, 1},
      {"a file size running past the end", changed([](QByteArray& b) { Put32(b, 4, 0xFFFFFFF0); }), 30},
      {"a movi list of size 0", changed([&](QByteArray& b) { Put32(b, clip.movi - 4, 0); }), -1},
      {"no movi list", changed([&](QByteArray& b) { b.replace(clip.movi, 4, "mova"); }), -1},
      {"no video stream", changed([&](QByteArray& b) { b.replace(clip.strh, 4, "auds"); }), -1},
      {"another codec", changed([&](QByteArray& b) {
         b.replace(clip.strh + 4, 4, "H264");
         b.replace(clip.strf + 16, 4, "H264");
       }),
       -1},
      {"a zero rate: the main header's frame time serves", changed([&](QByteArray& b) { Put32(b, clip.strh + 24, 0); }),
       30, false, 1e6 / 33333},
      {"no rate anywhere", changed([&](QByteArray& b) {
         Put32(b, clip.strh + 24, 0);
         Put32(b, clip.avih, 0);
       }),
       -1},
      {"a rate of one frame in 4294967295 seconds", changed([&](QByteArray& b) {
         Put32(b, clip.strh + 20, 0xFFFFFFFF);
         Put32(b, clip.strh + 24, 1);
       }),
       30, false, 1.0 / 0xFFFFFFFF},
      {"a huge frame count", changed([&](QByteArray& b) {
         Put32(b, clip.strh + 32, 0xFFFFFFFF);
         Put32(b, clip.avih + 16, 0xFFFFFFFF);
       }),
       30, false, 30, 0},
      {"a RIFF file of another kind", changed([](QByteArray& b) { b.replace(8, 4, "WAVE"); }), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray bytes = c.make();
    DecodedClip decoded;
    const bool opened = qlm::DecodeClip(bytes, decoded);
    if (c.frames < 0) {
      EXPECT_FALSE(opened);
      EXPECT_TRUE(decoded.frames.empty());
      continue;
    }
    ASSERT_TRUE(opened);
    EXPECT_EQ(int(decoded.frames.size()), c.frames);
    EXPECT_EQ(decoded.endsInError, c.endsInError);
    EXPECT_DOUBLE_EQ(decoded.fps, c.fps);
    EXPECT_EQ(decoded.headerFrames, c.headerFrames);
    for (const QImage& frame : decoded.frames) {
      EXPECT_EQ(frame.size(), QSize(320, 193));
      EXPECT_EQ(frame.format(), QImage::Format_RGB32);
    }
  }

  // The dropped frame: the first frame again, sharing its pixels.
  DecodedClip dropped;
  ASSERT_TRUE(qlm::DecodeClip(clip.Insert(clip.frames[1], "00dc" + Le32(0)), dropped));
  EXPECT_EQ(dropped.frames[1].constBits(), dropped.frames[0].constBits());
  EXPECT_NE(dropped.frames[2], dropped.frames[0]);
}

// A progressive frame may come in any number of scans, and the JPEG reader passes over
// the whole picture for each: a frame of more than kMostScans counts as damaged.
TEST_F(ClipDecoderTest, AFrameOfTooManyScansCountsAsDamaged) {
  const Clip clip(qlm::ResourceBytes(QStringLiteral("ORC"), QStringLiteral("AVI")));
  DecodedClip original;
  ASSERT_TRUE(qlm::DecodeClip(clip.bytes, original));
  // The fourth frame as a progressive picture, then with its last scan sent again until
  // it has as many scans as asked; the reader decodes that, with a warning.
  QByteArray progressive;
  QBuffer buffer(&progressive);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  QImageWriter writer(&buffer, QByteArrayLiteral("jpeg"));
  writer.setProgressiveScanWrite(true);
  ASSERT_TRUE(writer.write(original.frames[3]));
  buffer.close();
  const auto scans = [](const QByteArray& jpeg) { return int(jpeg.count("\xff\xda")); };
  ASSERT_GT(scans(progressive), 1);
  const auto withScans = [&](int count) {
    const qsizetype last = progressive.lastIndexOf("\xff\xda");
    const QByteArray scan = progressive.mid(last, progressive.size() - 2 - last);
    QByteArray jpeg = progressive;
    for (int i = scans(progressive); i < count; ++i) jpeg.insert(jpeg.size() - 2, scan);
    return jpeg;
  };
  for (const int count : {qlm::kMostScans, qlm::kMostScans + 1, 1000}) {
    SCOPED_TRACE(count);
    const QByteArray jpeg = withScans(count);
    ASSERT_EQ(scans(jpeg), count);
    DecodedClip decoded;
    ASSERT_TRUE(qlm::DecodeClip(clip.Replace(3, jpeg), decoded));
    const bool taken = count <= qlm::kMostScans;
    EXPECT_EQ(decoded.frames.size(), taken ? 30u : 3u);
    EXPECT_EQ(decoded.endsInError, !taken);
  }
}

}  // namespace
