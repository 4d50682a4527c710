#pragma once
// The clip decoder lives in a module of its own, loaded when the first clip opens:
// FFmpeg's libraries, and the many libraries they pull in, are then mapped only by a
// run that meets a clip, and the program starts as fast as any Qt program.
//
// The module is found beside the program: in the folder the install rules give it
// (relative to the executable, so that it moves with the install prefix), or in the
// executable's own folder (a build tree). Nothing from outside the program (no
// environment variable, no current folder) chooses which file is loaded.

#include <QImage>
#include <QString>

#include <vector>

namespace qlm {

// A clip decoded whole: every frame as Format_RGB32 at the clip's own size.
struct DecodedClip {
  std::vector<QImage> frames;
  double fps = 0;        // frames per second, finite and above 0
  int headerFrames = 0;  // as the clip's header says; 0 when it does not say
  bool endsInError = false;  // a frame after the last one in `frames` could not be decoded
};

// The one symbol the module exports, and what it holds. The version changes whenever
// this interface does, so that a module from another build is refused, not called.
struct ClipDecoderEntry {
  int version;
  // Decodes the clip at `path` ("AVI" as its format when forceAvi, else guessed from the
  // contents). False when it cannot be opened or its first frame cannot be decoded.
  bool (*decode)(const QString& path, bool forceAvi, DecodedClip& out);
};
inline constexpr int kClipDecoderVersion = 1;
#define QLM_CLIP_DECODER_SYMBOL "qlm_clip_decoder"

// The module's file name, in every folder it is looked for.
inline constexpr char kClipModuleFile[] = "quillmere-clips.so";

// Loads the module on first call and gives its entry, or null when it cannot be
// loaded; then `problem` says why (also on every later call: a missing module is
// looked for once).
const ClipDecoderEntry* ClipDecoder(QString* problem = nullptr);

// Looks for the module in `folder` alone from now on (tests and benchmarks, which
// live elsewhere in the build tree); the next clip looks there afresh.
void SetClipModuleFolder(const QString& folder);

}  // namespace qlm
