// The generated art: every catalogue entry under its type and name, pictures at
// their stated sizes, clips of 30 frames at 30 frames per second.

#include "game/Catalogue.h"
#include "media/Art.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

struct Picture {
  const char* path;
  int width;
  int height;
};

// Every picture the windows show; the catalogue's pictures are 320 x 193 but these.
const Picture kPictures[] = {
    {":/JPG/EMPTY", 384, 232},       {":/JPG/DRAGONPIPE", 319, 192}, {":/ART/BACKGROUND", 552, 850},
    {":/ART/BOARD", 222, 262},       {":/ART/SPLASH", 334, 298},     {":/ART/CANDLESKULL", 49, 64},
    {":/ART/DRAGONHOARD", 356, 451}, {":/ART/ROPE", 61, 64},         {":/ART/POTION", 61, 64},
    {":/ART/SUN", 32, 30},           {":/ART/SKULL", 25, 32},        {":/ART/ICON_CANDLESKULL", 32, 32},
    {":/ART/ICON_MAP", 32, 32},      {":/ART/CURSOR", 32, 32},       {":/ART/APPICON_16", 16, 16},
    {":/ART/APPICON_64", 64, 64},
};

// The catalogue's pictures and the windows' pictures, by path, at their sizes.
std::vector<std::pair<QString, QSize>> AllPictures() {
  std::vector<std::pair<QString, QSize>> all;
  for (const Picture& picture : kPictures)
    all.emplace_back(QLatin1String(picture.path), QSize(picture.width, picture.height));
  for (const auto& picture : qlm::catalogue::kPictures) {
    const QString path = QStringLiteral(":/JPG/") + QLatin1String(picture.id);
    if (std::none_of(all.begin(), all.end(), [&](const auto& known) { return known.first == path; })) {
      all.emplace_back(path, QSize(320, 193));
    }
  }
  return all;
}

TEST(Art, EveryPictureDecodesAtItsSize) {
  qlm::Art::LoadResources();
  for (const auto& [path, size] : AllPictures()) {
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(QFile::exists(path));
    const QImage image = qlm::Art::Read(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), size);
    // Drawn again at twice the size for dense screens; the board's stone and the
    // game's icon (which comes in sizes of its own) are not.
    const QImage twice = qlm::Art::Read(path + QStringLiteral("@2x"));
    if (path == QLatin1String(":/ART/BOARD") || path.startsWith(QLatin1String(":/ART/APPICON"))) {
      EXPECT_TRUE(twice.isNull());
    } else {
      EXPECT_EQ(twice.size(), 2 * image.size());
      EXPECT_EQ(twice.devicePixelRatio(), 2.0);
    }
  }
  // The program carries its window icon up to 64 pixels; the larger sizes are the
  // desktop's, from the installed icon theme.
  EXPECT_FALSE(QFile::exists(QStringLiteral(":/ART/APPICON_128")));
  // The catalogue pictures are JPEG files, as the encounter window loads them.
  QFile bats(QStringLiteral(":/JPG/BATS"));
  ASSERT_TRUE(bats.open(QIODevice::ReadOnly));
  EXPECT_TRUE(bats.read(3).startsWith("\xff\xd8\xff"));
}

TEST(Art, TheWindowsGetTheirPictures) {
  EXPECT_EQ(qlm::Art::Background().size(), QSize(552, 850));
  EXPECT_EQ(qlm::Art::BoardTexture().size(), QSize(222, 262));
  EXPECT_EQ(qlm::Art::DragonHoard().size(), QSize(356, 451));
  for (int d = 0; d < 4; ++d) EXPECT_FALSE(qlm::Art::Arrow(d).isNull()) << d;
  // The arrows really point four ways: no two are the same picture.
  EXPECT_NE(qlm::Art::Arrow(0), qlm::Art::Arrow(1));
  EXPECT_NE(qlm::Art::Arrow(0), qlm::Art::Arrow(2));
  // Fight! shows one picture for both of its buttons; Whatever has none.
  EXPECT_EQ(qlm::Art::EncounterButton("buttfight"), qlm::Art::EncounterButton("buttcomb"));
  for (const char* name : {"buttfight", "buttescape", "buttwnsee", "buttsearch", "buttcont"}) {
    const QImage& image = qlm::Art::EncounterButton(QLatin1String(name));
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_LE(image.width(), 61) << name;
    EXPECT_LE(image.height(), 64) << name;
  }
  EXPECT_TRUE(qlm::Art::EncounterButton("buttsex").isNull());
  EXPECT_FALSE(qlm::Art::CandleSkullIcon().isNull());
  EXPECT_EQ(qlm::Art::AppIcon().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
  EXPECT_FALSE(qlm::Art::DaggerCursor().pixmap().isNull());
}

TEST(Art, PicturesForScreensBetweenRatios) {
  // At 150 % the picture drawn at twice the size comes down smoothly to the screen's
  // own resolution, keeping its size in device-independent pixels.
  const QPixmap background = qlm::Art::Pixmap(qlm::Art::Background(), 1.5);
  EXPECT_EQ(background.size(), QSize(828, 1275));
  EXPECT_EQ(background.devicePixelRatio(), 1.5);
  const QPixmap plain = qlm::Art::Pixmap(qlm::Art::Background(), 1.0);
  EXPECT_EQ(plain.devicePixelRatio(), 1.0);
  EXPECT_EQ(plain.size(), QSize(552, 850));
  // An image that is none of the game's pictures is given back as it is.
  QImage drawing(3, 2, QImage::Format_RGB32);
  drawing.fill(Qt::red);
  EXPECT_EQ(qlm::Art::Pixmap(drawing, 2.0).size(), QSize(3, 2));
  // The board is scaled by the whole number at or above the ratio, in solid blocks.
  drawing.setPixel(1, 0, qRgb(0, 0, 255));
  for (const auto& [ratio, scale] : {std::pair{1.0, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2}, {2.5, 3}, {3.0, 3}}) {
    const QImage crisp = qlm::Art::Crisp(drawing, ratio).toImage();
    ASSERT_EQ(crisp.size(), drawing.size() * scale) << ratio;
    EXPECT_EQ(crisp.devicePixelRatio(), scale);
    for (int y = 0; y < crisp.height(); ++y) {
      for (int x = 0; x < crisp.width(); ++x) {
        EXPECT_EQ(crisp.pixel(x, y), drawing.pixel(x / scale, y / scale)) << ratio << " " << x << "," << y;
      }
    }
  }
}

struct ClipFacts {
  int width = 0;
  int height = 0;
  double fps = 0;
  int frames = 0;
};

// Decodes a whole clip with FFmpeg: a reader independent of the game's own decoder.
ClipFacts Decode(const QString& file) {
  ClipFacts facts;
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, file.toLocal8Bit().constData(), nullptr, nullptr) < 0) return facts;
  avformat_find_stream_info(format, nullptr);
  const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  EXPECT_EQ(format->nb_streams, 1u) << "a silent clip has one stream";
  if (index >= 0) {
    AVStream* stream = format->streams[index];
    facts.fps = av_q2d(stream->avg_frame_rate);
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(codec, stream->codecpar);
    avcodec_open2(codec, decoder, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    auto drain = [&] {
      while (avcodec_receive_frame(codec, frame) == 0) {
        facts.width = frame->width;
        facts.height = frame->height;
        ++facts.frames;
      }
    };
    while (av_read_frame(format, packet) >= 0) {
      if (packet->stream_index == index) {
        avcodec_send_packet(codec, packet);
        drain();
      }
      av_packet_unref(packet);
    }
    avcodec_send_packet(codec, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
  }
  avformat_close_input(&format);
  return facts;
}

TEST(Art, EveryClipIsThirtyFramesAtThirtyPerSecond) {
  qlm::Art::LoadResources();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const auto& clip : qlm::catalogue::kClips) {
    const char* name = clip.id;
    SCOPED_TRACE(name);
    const QString resource = QStringLiteral(":/AVI/") + QLatin1String(name);
    ASSERT_TRUE(QFile::exists(resource));
    // The player reads clips from a file, so the test does too.
    const QString file = dir.filePath(QLatin1String(name));
    ASSERT_TRUE(QFile::copy(resource, file));
    QFile avi(file);
    ASSERT_TRUE(avi.open(QIODevice::ReadOnly));
    EXPECT_EQ(avi.read(12).mid(8), QByteArray("AVI "));
    const ClipFacts facts = Decode(file);
    EXPECT_EQ(facts.width, 320);
    EXPECT_EQ(facts.height, 193);
    EXPECT_DOUBLE_EQ(facts.fps, 30.0);
    EXPECT_EQ(facts.frames, 30);
  }
}

}  // namespace
