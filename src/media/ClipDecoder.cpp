#include "media/ClipDecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

constexpr quint32 FourCC(const char (&code)[5]) {
  return quint32(uchar(code[0])) | quint32(uchar(code[1])) << 8 | quint32(uchar(code[2])) << 16 |
         quint32(uchar(code[3])) << 24;
}

// A little-endian number at `at`; the caller has checked that its bytes are there.
quint32 U32(QByteArrayView bytes, qsizetype at) {
  const auto* p = reinterpret_cast<const uchar*>(bytes.data() + at);
  return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// The upper-case form of a four-character code, for codes that writers spell either way.
quint32 Upper(quint32 code) {
  quint32 upper = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    uchar c = uchar(code >> shift);
    if (c >= 'a' && c <= 'z') c = uchar(c - 'a' + 'A');
    upper |= quint32(c) << shift;
  }
  return upper;
}

// One chunk: an id, a declared size, and as much of its body as the bytes hold.
struct Chunk {
  quint32 id = 0;
  quint32 size = 0;
  qsizetype body = 0;  // where the body starts
  qsizetype length = 0;  // how much of it lies before the end of the enclosing range
  qsizetype next = 0;  // where the following chunk starts (bodies are padded to an even size)
  bool Whole() const { return length == qsizetype(size); }
  bool IsList(quint32 type, QByteArrayView file) const {
    return id == FourCC("LIST") && length >= 4 && U32(file, body) == type;
  }
};

// The chunk at `pos` in a range ending at `end`; false when no chunk header fits.
bool ChunkAt(QByteArrayView file, qsizetype pos, qsizetype end, Chunk& c) {
  if (end - pos < 8) return false;
  c.id = U32(file, pos);
  c.size = U32(file, pos + 4);
  c.body = pos + 8;
  c.length = std::min<qsizetype>(c.size, end - c.body);
  c.next = c.body + qsizetype(c.size) + (c.size & 1);
  return true;
}

// What a stream list says of its stream.
struct Stream {
  quint32 handler = 0;
  quint32 compression = 0;
  bool hasFormat = false;
  quint32 scale = 0;
  quint32 rate = 0;
  quint32 length = 0;
};

// What the header list says of the clip and of its video stream.
struct Header {
  quint32 microsecondsPerFrame = 0;
  quint32 totalFrames = 0;
  int stream = -1;  // the number of the first video stream; -1: none
  Stream video;
};

void ReadStreamList(QByteArrayView file, qsizetype begin, qsizetype end, int number, Header& h) {
  quint32 type = 0;
  Stream s;
  for (qsizetype pos = begin; pos < end;) {
    Chunk c;
    if (!ChunkAt(file, pos, end, c)) break;
    if (c.id == FourCC("strh") && c.length >= 36) {
      type = U32(file, c.body);
      s.handler = U32(file, c.body + 4);
      s.scale = U32(file, c.body + 20);
      s.rate = U32(file, c.body + 24);
      s.length = U32(file, c.body + 32);
    } else if (c.id == FourCC("strf") && c.length >= 20) {
      s.compression = U32(file, c.body + 16);  // the picture format's biCompression
      s.hasFormat = true;
    }
    pos = c.next;
  }
  if (type != FourCC("vids")) return;
  h.stream = number;
  h.video = s;
}

void ReadHeaderList(QByteArrayView file, qsizetype begin, qsizetype end, Header& h) {
  int streams = 0;
  for (qsizetype pos = begin; pos < end;) {
    Chunk c;
    if (!ChunkAt(file, pos, end, c)) break;
    if (c.id == FourCC("avih") && c.length >= 40) {
      h.microsecondsPerFrame = U32(file, c.body);
      h.totalFrames = U32(file, c.body + 16);
    } else if (c.IsList(FourCC("strl"), file)) {
      if (h.stream < 0) ReadStreamList(file, c.body + 4, c.body + c.length, streams, h);
      ++streams;
    }
    pos = c.next;
  }
}

// Lists inside the movi list (such as "rec " groups) are entered to this depth.
constexpr size_t kDeepestList = 8;

}  // namespace

AviReader::AviReader(QByteArrayView file) : file_(file) {
  done_ = true;
  if (file.size() < 12 || U32(file, 0) != FourCC("RIFF") || U32(file, 8) != FourCC("AVI ")) return;
  const qsizetype end = std::min<qsizetype>(file.size(), 8 + qsizetype(U32(file, 4)));
  Header h;
  bool header = false;
  Chunk movi;
  bool hasMovi = false;
  for (qsizetype pos = 12; pos < end;) {
    Chunk c;
    if (!ChunkAt(file, pos, end, c)) break;
    if (!header && c.IsList(FourCC("hdrl"), file)) {
      header = true;
      ReadHeaderList(file, c.body + 4, c.body + c.length, h);
    } else if (!hasMovi && c.IsList(FourCC("movi"), file)) {
      hasMovi = true;
      movi = c;
    }
    pos = c.next;
  }
  if (!hasMovi || h.stream < 0 || h.stream > 99) return;
  // The picture format names the codec; a stream without one goes by its handler.
  const quint32 codec = h.video.hasFormat ? h.video.compression : h.video.handler;
  if (Upper(codec) != FourCC("MJPG")) return;

  double fps = 0;
  if (h.video.rate > 0 && h.video.scale > 0) {
    fps = double(h.video.rate) / double(h.video.scale);
  } else if (h.microsecondsPerFrame > 0) {
    fps = 1e6 / double(h.microsecondsPerFrame);
  }
  if (!std::isfinite(fps) || fps <= 0) return;
  fps_ = fps;
  constexpr quint32 kMostFrames = 1u << 30;
  if (h.video.length > 0 && h.video.length < kMostFrames) {
    headerFrames_ = int(h.video.length);
  } else if (h.totalFrames > 0 && h.totalFrames < kMostFrames) {
    headerFrames_ = int(h.totalFrames);
  }
  const char digits[2] = {char('0' + h.stream / 10), char('0' + h.stream % 10)};
  const auto id = [&digits](char a, char b) {
    const char code[5] = {digits[0], digits[1], a, b, 0};
    return FourCC(code);
  };
  frameIds_[0] = id('d', 'c');
  frameIds_[1] = id('d', 'b');
  pos_ = movi.body + 4;
  lists_.push_back({movi.body + movi.length, movi.next});
  done_ = false;
  isClip_ = true;
}

AviReader::Result AviReader::Next(QByteArrayView& frame) {
  while (!done_) {
    Chunk c;
    if (!ChunkAt(file_, pos_, lists_.back().end, c)) {
      // This list is read to its end: on with the chunk after it.
      pos_ = lists_.back().resume;
      lists_.pop_back();
      done_ = lists_.empty();
      continue;
    }
    if (c.id == FourCC("LIST") && c.length >= 4 && lists_.size() < kDeepestList) {
      lists_.push_back({c.body + c.length, c.next});
      pos_ = c.body + 4;
      continue;
    }
    pos_ = c.next;
    if (c.id != frameIds_[0] && c.id != frameIds_[1]) continue;
    if (!c.Whole()) {
      done_ = true;
      return Damaged;
    }
    frame = file_.sliced(c.body, c.length);
    return Frame;
  }
  return End;
}

namespace {

bool jpegMissingForTests = false;

// The scans of a JPEG picture, counted by walking its markers up to `most` + 1: each
// scan starts with a start-of-scan segment, and the entropy-coded data after it holds
// no marker but restart markers (0xFF is followed by 0 there).
int CountScans(QByteArrayView jpeg, int most) {
  const auto* bytes = reinterpret_cast<const uchar*>(jpeg.data());
  const qsizetype size = jpeg.size();
  int scans = 0;
  for (qsizetype i = 0; i + 1 < size && scans <= most;) {
    if (bytes[i] != 0xFF) {
      ++i;
      continue;
    }
    const uchar marker = bytes[i + 1];
    if (marker == 0xD9) break;  // the end of the picture
    // Fill bytes, stuffed zeros, restart markers and the markers without a length.
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    if (i + 4 > size) break;
    const qsizetype length = qsizetype(bytes[i + 2]) << 8 | bytes[i + 3];
    if (length < 2) break;
    if (marker == 0xDA) ++scans;
    i += 2 + length;
  }
  return scans;
}

// One frame through Qt's JPEG reader, as RGB32; false when it cannot be decoded, its
// picture would take more than `room` bytes, or it comes in more than kMostScans scans.
bool DecodeFrame(QByteArrayView jpeg, qsizetype room, QImage& out) {
  if (CountScans(jpeg, kMostScans) > kMostScans) return false;
  QByteArray bytes = QByteArray::fromRawData(jpeg.data(), jpeg.size());
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer, QByteArrayLiteral("jpeg"));
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (size.isEmpty() || qint64(size.width()) * size.height() * 4 > room) return false;
  QImage image;
  if (!reader.read(&image)) return false;
  if (image.format() != QImage::Format_RGB32) image.convertTo(QImage::Format_RGB32);
  if (image.isNull() || image.sizeInBytes() > room) return false;
  out = std::move(image);
  return true;
}

}  // namespace

bool DecodeClip(QByteArrayView file, DecodedClip& out) {
  out = DecodedClip();
  if (!ClipDecoderReady()) return false;
  AviReader avi(file);
  if (!avi.IsClip()) return false;
  qsizetype bytes = 0;
  for (;;) {
    QByteArrayView frame;
    AviReader::Result r = avi.Next(frame);
    if (r == AviReader::End) break;
    QImage image;
    if (r == AviReader::Frame && frame.isEmpty()) {
      // An empty chunk is a dropped frame: the one before stays on screen for its time.
      if (out.frames.empty()) continue;
      image = out.frames.back();
      if (image.sizeInBytes() > kMostClipBytes - bytes) r = AviReader::Damaged;
    } else if (r == AviReader::Frame && !DecodeFrame(frame, kMostClipBytes - bytes, image)) {
      r = AviReader::Damaged;
    }
    if (r == AviReader::Damaged) {
      out.endsInError = true;
      break;
    }
    // A repeated frame shares its pixels, but counts in full: the list stays short.
    bytes += image.sizeInBytes();
    out.frames.push_back(std::move(image));
  }
  if (out.frames.empty()) {
    out = DecodedClip();
    return false;
  }
  out.fps = avi.FrameRate();
  out.headerFrames = avi.HeaderFrames();
  return true;
}

bool ClipDecoderReady(QString* problem) {
  // Looked for once a run, at the first clip, by asking Qt for a JPEG reader: without
  // its plugin Qt calls the format unsupported. (Listing the formats Qt supports
  // would load every image plugin, and the libraries behind them, for good.)
  static const bool installed = [] {
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader reader(&nothing, QByteArrayLiteral("jpeg"));
    reader.setAutoDetectImageFormat(false);
    reader.canRead();
    return reader.error() != QImageReader::UnsupportedFormatError;
  }();
  const bool ready = installed && !jpegMissingForTests;
  if (problem)
    *problem = ready ? QString() : QCoreApplication::translate("qlm::Files", "Qt's JPEG image reader is not installed");
  return ready;
}

void SetJpegReaderMissingForTests(bool missing) { jpegMissingForTests = missing; }

}  // namespace qlm
