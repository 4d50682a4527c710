#pragma once
// A picture kept as its bare pixels. The few pictures the splash screen shows (its
// painting, the candle skull, the window icon) are carried this way, so that the first
// window needs no image decoder: Qt's image readers load and ask every image-format
// plugin on their first use, which costs more than the pictures themselves.
//
// The layout: the four bytes "QLMP"; the width, the height and the QImage format, each
// a 32-bit number; then the rows, top to bottom, of width x 4 bytes each. Numbers and
// pixels are in the byte order of the machine that builds the game, which draws its art
// at build time for itself. Only 32-bit formats are kept (opaque, with alpha, or with
// premultiplied alpha).
//
// Used by the art generator, which writes it, and by the game, which reads it.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <cstdint>
#include <cstring>

namespace qlm::UnpackedPicture {

inline constexpr char kMagic[4] = {'Q', 'L', 'M', 'P'};
inline constexpr qsizetype kHeaderSize = 16;
inline constexpr std::uint32_t kLargestSide = 16384;

inline bool IsKept(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

// Whether the bytes begin as a picture of this kind does (and so are not a PNG or JPEG).
inline bool Is(QByteArrayView bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) == 0; }

// The picture's bytes; an image of another format is kept with premultiplied alpha.
inline QByteArray Pack(const QImage& picture) {
  const QImage image =
      IsKept(picture.format()) ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const std::uint32_t header[3] = {static_cast<std::uint32_t>(image.width()),
                                   static_cast<std::uint32_t>(image.height()),
                                   static_cast<std::uint32_t>(image.format())};
  const qsizetype row = qsizetype(image.width()) * 4;
  QByteArray bytes(kMagic, 4);
  bytes.append(reinterpret_cast<const char*>(header), sizeof header);
  for (int y = 0; y < image.height(); ++y) bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), row);
  return bytes;
}

// The picture the bytes hold; a null image when they are not a whole, sound picture of
// this kind (another magic, a size of nothing or too large, a format not kept, rows
// missing or left over).
inline QImage Unpack(QByteArrayView bytes) {
  if (bytes.size() < kHeaderSize || !Is(bytes)) return {};
  std::uint32_t header[3];
  std::memcpy(header, bytes.data() + 4, sizeof header);
  const auto [width, height, format] = header;
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
  if (format >= QImage::NImageFormats || !IsKept(static_cast<QImage::Format>(format))) return {};
  const qsizetype row = qsizetype(width) * 4;
  if (bytes.size() != kHeaderSize + row * height) return {};
  QImage image(int(width), int(height), static_cast<QImage::Format>(format));
  if (image.isNull()) return {};
  const char* pixels = bytes.data() + kHeaderSize;
  for (int y = 0; y < image.height(); ++y) std::memcpy(image.scanLine(y), pixels + y * row, row);
  return image;
}

}  // namespace qlm::UnpackedPicture
