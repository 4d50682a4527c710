#pragma once
// Writing the encounter clips: silent AVI files of Motion JPEG frames.

#include <QImage>
#include <QString>

#include <functional>

namespace artgen {

// Encodes `frames` pictures, asked for one by one, at `fps` frames per second into
// an AVI file at `path`. The encoder runs on one thread with FFmpeg's bit-exact
// flags, so the same pictures always give the same file. False on failure.
bool WriteClip(const QString& path, int width, int height, int frames, int fps,
               const std::function<QImage(int)>& frame);

}  // namespace artgen
