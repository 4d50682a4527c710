#pragma once
// The clip decoder: the game's clips are AVI files of Motion JPEG frames, each frame
// a whole JPEG picture. AviReader walks the file's chunks and hands out the
// compressed frames; DecodeClip turns every frame into a picture with Qt's own JPEG
// reader (an image plugin Qt loads on first use).

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <vector>

namespace qlm {

// A clip held whole must stay small: the game's files take about 350 KB and their
// frames 7.4 MB. Both the file and its decoded frames are held to this.
inline constexpr qsizetype kMostClipBytes = 64 * 1024 * 1024;

// A progressive JPEG picture comes in scans, and the JPEG reader passes over the whole
// picture for each; nothing in the format limits their number, so a small frame of a
// thousand scans took seconds. Encoders send ten or so (libjpeg's progressive script
// has 10 for colour pictures); a frame of more scans than this counts as damaged.
inline constexpr int kMostScans = 32;

// The frames of an AVI file with a Motion JPEG video stream, read straight from the
// file's bytes (RIFF "AVI ": the header list "hdrl" with the main header "avih" and
// one stream list "strl" per stream, then the "movi" list with the data chunks; the
// index "idx1" is not needed, the frames are read in file order). Safe on any input:
// nothing is allocated for a size the file declares, every size is checked against
// the bytes present.
class AviReader {
 public:
  // Reads the headers; the bytes must outlive the reader.
  explicit AviReader(QByteArrayView file);

  // A RIFF AVI file with a Motion JPEG video stream, a frame rate and a movi list.
  bool IsClip() const { return isClip_; }
  double FrameRate() const { return fps_; }  // frames per second, finite and above 0 for a clip
  int HeaderFrames() const { return headerFrames_; }  // as the header says; 0 when it does not say

  enum Result { Frame, End, Damaged };
  // The next frame's compressed bytes, in file order. Damaged: a frame's chunk runs
  // past the end of the file (a file cut short); nothing follows it.
  Result Next(QByteArrayView& frame);

 private:
  QByteArrayView file_;
  bool isClip_ = false;
  double fps_ = 0;
  int headerFrames_ = 0;
  quint32 frameIds_[2] = {0, 0};  // the video stream's data chunks: "##dc", and "##db"
  // Where the walk through the movi list stands, and the lists it is in.
  qsizetype pos_ = 0;
  struct List {
    qsizetype end;  // where the list's bytes end
    qsizetype resume;  // where the chunk after the list starts
  };
  std::vector<List> lists_;
  bool done_ = false;
};

// A clip decoded whole: every frame as Format_RGB32.
struct DecodedClip {
  std::vector<QImage> frames;
  double fps = 0;  // frames per second, finite and above 0
  int headerFrames = 0;  // as the clip's header says; 0 when it does not say
  bool endsInError = false;  // a frame after the last one in `frames` could not be decoded
};

// Decodes the clip in `file` (the whole file's bytes). False when it is no Motion JPEG
// AVI clip, or its first frame cannot be decoded; `out` is then empty. A frame cannot be
// decoded when it is no JPEG picture, would take more than what is left of
// kMostClipBytes, or comes in more than kMostScans scans.
bool DecodeClip(QByteArrayView file, DecodedClip& out);

// Whether clips can be decoded at all: false when Qt's JPEG image reader cannot be
// had, and then `problem` says why.
bool ClipDecoderReady(QString* problem = nullptr);

// Tests: makes the JPEG reader count as missing (true) or as Qt has it (false).
void SetJpegReaderMissingForTests(bool missing);

}  // namespace qlm
