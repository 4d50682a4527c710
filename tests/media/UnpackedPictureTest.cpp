// Pictures kept as bare pixels: what is packed comes back pixel for pixel, damaged
// bytes give a null image rather than a garbled or oversized one, and the splash
// screen's painting kept this way is the same picture as the one drawn for dense screens.

#include "media/Art.h"
#include "media/UnpackedPicture.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using qlm::UnpackedPicture::Pack;
using qlm::UnpackedPicture::Unpack;

QImage Sample(QImage::Format format) {
  // An odd width, so that a row read at the wrong length shows.
  QImage image(7, 3, format);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, QColor(30 * x, 80 * y, 200, 60 + 20 * x));
  }
  return image;
}

QByteArray WithHeader(std::uint32_t width, std::uint32_t height, std::uint32_t format, qsizetype pixels) {
  QByteArray bytes("QLMP", 4);
  for (std::uint32_t n : {width, height, format}) bytes.append(reinterpret_cast<const char*>(&n), 4);
  return bytes + QByteArray(pixels, '\x7f');
}

TEST(UnpackedPicture, ComesBackPixelForPixel) {
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
    const QImage sample = Sample(format);
    const QImage back = Unpack(Pack(sample));
    EXPECT_EQ(back.format(), format);
    EXPECT_EQ(back, sample) << format;
  }
  // Any other format is kept with premultiplied alpha.
  const QImage rgb = Sample(QImage::Format_RGB888);
  const QImage back = Unpack(Pack(rgb));
  EXPECT_EQ(back.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB888), rgb);
}

TEST(UnpackedPicture, DamagedBytesGiveNoPicture) {
  const QByteArray sound = Pack(Sample(QImage::Format_RGB32));
  const struct {
    const char* what;
    QByteArray bytes;
  } kCases[] = {
      {"nothing", QByteArray()},
      {"the header cut short", sound.left(10)},
      {"another magic", QByteArray("\x89PNG", 4) + sound.mid(4)},
      {"the last row cut short", sound.chopped(1)},
      {"a byte left over", sound + 'x'},
      {"no width", WithHeader(0, 3, QImage::Format_RGB32, 0)},
      {"no height", WithHeader(7, 0, QImage::Format_RGB32, 0)},
      {"a side too large", WithHeader(100000, 1, QImage::Format_RGB32, 400000)},
      {"a size that overflows", WithHeader(0xffffffffu, 0xffffffffu, QImage::Format_RGB32, 4)},
      {"a format not kept", WithHeader(2, 2, QImage::Format_RGB888, 16)},
      {"a format Qt does not know", WithHeader(2, 2, 999, 16)},
  };
  for (const auto& c : kCases) EXPECT_TRUE(Unpack(c.bytes).isNull()) << c.what;
}

TEST(UnpackedPicture, TheSplashIsTheSamePictureAsTheOneForDenseScreens) {
  const QImage splash = qlm::Art::Read(QStringLiteral(":/ART/SPLASH"));
  const QImage twice = qlm::Art::Read(QStringLiteral(":/ART/SPLASH@2x"));
  ASSERT_EQ(splash.size(), QSize(334, 298));
  ASSERT_EQ(twice.size(), 2 * splash.size());
  // Brought down to the same size, the two differ only by the drawing's finer detail
  // and the packed one's compression: a picture unpacked with rows or channels out of
  // place would differ everywhere.
  const QImage down = twice.scaled(splash.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
  const QImage own = splash.convertToFormat(QImage::Format_RGB32);
  double difference = 0;
  for (int y = 0; y < own.height(); ++y) {
    for (int x = 0; x < own.width(); ++x) {
      const QRgb a = own.pixel(x, y), b = down.pixel(x, y);
      difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
  }
  EXPECT_LT(difference / (3.0 * own.width() * own.height()), 6.0);
}

}  // namespace
