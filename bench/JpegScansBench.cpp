// What a clip of progressive JPEG frames with many scans costs the clip decoder: writes
// a clip of grey frames of the given size, each coded in the given number of scans, and
// decodes it as the encounter window does, printing the time per frame, the peak
// resident memory and whether the decoder took the frames.
// Run: build/<dir>/bench/qlm_jpeg_scans_bench <width> <height> <scans> [frames]
//
// The frames are progressive JPEG as the standard allows it: a DC scan, then for each
// of the 63 AC coefficients a first scan at 13 bits of precision lost and a refinement
// scan for each of those bits (883 scans in all); past that the refinement scans are
// sent again, which decoders warn of and decode all the same. All coefficients are zero,
// so a scan takes a few bytes however large the frame: its cost is in the decoder.

#include "media/ClipDecoder.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray bytes;
  for (const int v : values) bytes += char(v);
  return bytes;
}
QByteArray Le16(int v) { return Bytes({v, v >> 8}); }
QByteArray Le32(quint32 v) { return Bytes({int(v), int(v >> 8), int(v >> 16), int(v >> 24)}); }
QByteArray Be16(int v) { return Bytes({v >> 8, v}); }

// Entropy-coded bits, most significant first, with a 0 stuffed after every 0xFF byte and
// the last byte filled with ones.
class Bits {
 public:
  void Put(quint32 value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      byte_ = (byte_ << 1) | ((value >> i) & 1);
      if (++filled_ == 8) Flush();
    }
  }
  QByteArray Finish() {
    while (filled_ != 0) Put(1, 1);
    return std::move(out_);
  }

 private:
  void Flush() {
    out_ += char(byte_);
    if (byte_ == 0xFF) out_ += '\0';
    byte_ = 0;
    filled_ = 0;
  }
  QByteArray out_;
  quint32 byte_ = 0;
  int filled_ = 0;
};

QByteArray Segment(int marker, const QByteArray& body) {
  return Bytes({0xFF, marker}) + Be16(int(body.size()) + 2) + body;
}

// One grey frame in `scans` scans.
QByteArray ProgressiveFrame(int width, int height, int scans) {
  const int blocks = ((width + 7) / 8) * ((height + 7) / 8);
  QByteArray jpeg = Bytes({0xFF, 0xD8});
  jpeg += Segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
  jpeg += Segment(0xC2, QByteArray(1, 8) + Be16(height) + Be16(width) + Bytes({1, 1, 0x11, 0}));
  // DC: one code, "0", for a difference of 0. AC: the end-of-band runs EOB0 to EOB14, in
  // codes of four bits.
  QByteArray dcLengths(16, '\0');
  dcLengths[0] = 1;
  jpeg += Segment(0xC4, QByteArray(1, 0x00) + dcLengths + QByteArray(1, 0));
  QByteArray acLengths(16, '\0');
  acLengths[3] = 15;
  QByteArray acSymbols;
  for (int r = 0; r <= 14; ++r) acSymbols += char(r << 4);
  jpeg += Segment(0xC4, QByteArray(1, 0x10) + acLengths + acSymbols);

  const auto scan = [&](int ss, int se, int ah, int al) {
    jpeg += Segment(0xDA, Bytes({1, 1, 0x00, ss, se, ah << 4 | al}));
    Bits bits;
    if (ss == 0) {
      for (int i = 0; i < blocks; ++i) bits.Put(0, 1);
    } else {
      // Every block ends its band at once: runs of up to 32767 blocks.
      for (int left = blocks; left > 0;) {
        const int run = std::min(left, 32767);
        int r = 0;
        while ((2 << r) <= run) ++r;
        bits.Put(quint32(r), 4);
        bits.Put(quint32(run - (1 << r)), r);
        left -= run;
      }
    }
    jpeg += bits.Finish();
  };
  scan(0, 0, 0, 0);
  std::vector<std::array<int, 4>> script;
  for (int k = 1; k <= 63; ++k) {
    script.push_back({k, k, 0, 13});
    for (int ah = 13; ah >= 1; --ah) script.push_back({k, k, ah, ah - 1});
  }
  for (int i = 1; i < scans; ++i) {
    const std::array<int, 4>& s = i - 1 < int(script.size()) ? script[size_t(i - 1)] : script.back();
    scan(s[0], s[1], s[2], s[3]);
  }
  jpeg += Bytes({0xFF, 0xD9});
  return jpeg;
}

QByteArray Chunk(const char* id, const QByteArray& body) {
  QByteArray chunk = QByteArray(id, 4) + Le32(quint32(body.size())) + body;
  if (body.size() & 1) chunk += '\0';
  return chunk;
}

QByteArray List(const char* type, const QByteArray& body) { return Chunk("LIST", QByteArray(type, 4) + body); }

// An AVI clip of Motion JPEG frames at 30 frames a second.
QByteArray Clip(const QByteArray& frame, int width, int height, int frames) {
  QByteArray avih = Le32(33333) + QByteArray(12, '\0') + Le32(quint32(frames)) + Le32(0) + Le32(1) + Le32(0) +
                    Le32(quint32(width)) + Le32(quint32(height)) + QByteArray(16, '\0');
  QByteArray strh = QByteArray("vidsMJPG") + QByteArray(12, '\0') + Le32(1) + Le32(30) + Le32(0) +
                    Le32(quint32(frames)) + QByteArray(20, '\0');
  QByteArray strf =
      Le32(40) + Le32(quint32(width)) + Le32(quint32(height)) + Le16(1) + Le16(24) + "MJPG" + QByteArray(20, '\0');
  QByteArray movi;
  for (int i = 0; i < frames; ++i) movi += Chunk("00dc", frame);
  const QByteArray body = QByteArray("AVI ") +
                          List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf))) +
                          List("movi", movi);
  return Chunk("RIFF", body);
}

double PeakMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: qlm_jpeg_scans_bench <width> <height> <scans> [frames]\n");
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const int scans = std::max(1, std::atoi(argv[3]));
  const int frames = argc > 4 ? std::max(1, std::atoi(argv[4])) : 30;
  if (width < 1 || height < 1 || width > 65535 || height > 65535) {
    std::fprintf(stderr, "a frame is 1 to 65535 pixels wide and high\n");
    return 2;
  }
  if (!qlm::ClipDecoderReady()) {
    std::fprintf(stderr, "Qt's JPEG reader is missing\n");
    return 1;
  }
  const QByteArray frame = ProgressiveFrame(width, height, scans);
  const QByteArray clip = Clip(frame, width, height, frames);
  const double before = PeakMB();
  QElapsedTimer timer;
  timer.start();
  qlm::DecodedClip decoded;
  const bool opened = qlm::DecodeClip(clip, decoded);
  const double seconds = double(timer.nsecsElapsed()) / 1e9;
  std::printf("%d frames of %d x %d in %d scans, %lld bytes a frame\n", frames, width, height, scans,
              static_cast<long long>(frame.size()));
  std::printf("  decoder       %s, %zu frames decoded%s\n", opened ? "opened the clip" : "refused the clip",
              decoded.frames.size(), decoded.endsInError ? ", then a frame it refused" : "");
  std::printf(
      "  time          %.3f s in all, %.2f ms a frame read\n", seconds,
      1000.0 * seconds / double(std::max<std::size_t>(1, decoded.frames.size() + (decoded.endsInError ? 1 : 0))));
  std::printf("  peak memory   %.0f MB before, %.0f MB after\n", before, PeakMB());
  return 0;
}
