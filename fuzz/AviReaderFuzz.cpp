// Feeds arbitrary bytes to the clip decoder. The AVI reader must hand out only frames
// that lie inside the file, each after the one before, and stop; the decoder must keep
// to its limits, with frames of one format and a usable rate whenever it opens a file.

#include "media/ClipDecoder.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  qlm::AviReader avi(file);
  if (avi.IsClip() && !(std::isfinite(avi.FrameRate()) && avi.FrameRate() > 0)) Fail("a clip without a usable rate");
  if (avi.HeaderFrames() < 0) Fail("a negative frame count");
  // Every chunk takes at least its 8-byte header, so the frames cannot outnumber that.
  qsizetype frames = 0;
  const char* last = file.data();
  for (;;) {
    QByteArrayView frame;
    const qlm::AviReader::Result r = avi.Next(frame);
    if (r != qlm::AviReader::Frame) {
      if (avi.Next(frame) != qlm::AviReader::End) Fail("the reader goes on after its end");
      break;
    }
    if (frame.data() < last || frame.data() + frame.size() > file.data() + file.size())
      Fail("a frame outside the file");
    last = frame.data();
    if (++frames > qsizetype(size) / 8) Fail("more frames than chunk headers fit in the file");
  }

  qlm::DecodedClip clip;
  if (qlm::DecodeClip(file, clip)) {
    if (clip.frames.empty() || !(std::isfinite(clip.fps) && clip.fps > 0))
      Fail("an opened clip without frames or rate");
    qsizetype bytes = 0;
    for (const QImage& f : clip.frames) {
      if (f.format() != QImage::Format_RGB32) Fail("a frame not in RGB32");
      bytes += f.sizeInBytes();
    }
    if (bytes > qlm::kMostClipBytes) Fail("the frames take more than a clip may");
  } else if (!clip.frames.empty()) {
    Fail("a refused clip left frames behind");
  }
  return 0;
}
