// The clip decoder module (quillmere-clips.so): reads a whole clip with FFmpeg's
// libraries into frames the player keeps and replays. The program loads it when the
// first clip opens (see ClipModule.h); nothing else in the program touches FFmpeg.

#include "encounter/ClipModule.h"

#include <QFile>

#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace {

// A clip the player holds whole must stay small: the game's clips take 7.4 MB.
constexpr qsizetype kMostBytes = 64 * 1024 * 1024;

// One opened clip: the demuxer, the decoder and the converter to RGB32.
struct Reader {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwsContext* scaler = nullptr;
  int stream = -1;
  // What the scaler was last set up for.
  int scalerWidth = 0;
  int scalerHeight = 0;
  AVPixelFormat scalerSource = AV_PIX_FMT_NONE;
  bool scalerFullRange = false;
  bool draining = false;  // the file is read to its end; the decoder gives what it still holds

  ~Reader() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);  // closes the file too
  }

  enum Result { Frame, End, Error };

  // Decodes the next frame of the clip into `out`.
  Result Next(QImage& out) {
    for (;;) {
      int r = avcodec_receive_frame(codec, frame);
      if (r == 0) {
        const bool ok = Convert(out);
        av_frame_unref(frame);
        return ok ? Frame : Error;
      }
      if (r == AVERROR_EOF) return End;
      if (r != AVERROR(EAGAIN) || draining) return Error;
      r = av_read_frame(format, packet);
      if (r < 0) {
        // The end of the file, or a file cut short: play what there is.
        draining = true;
        avcodec_send_packet(codec, nullptr);
        continue;
      }
      if (packet->stream_index == stream) r = avcodec_send_packet(codec, packet);
      av_packet_unref(packet);
      if (r < 0) return Error;
    }
  }

  bool Convert(QImage& out) {
    const int w = frame->width;
    const int h = frame->height;
    if (w <= 0 || h <= 0) return false;
    // Motion JPEG comes in the full-range "J" formats, which swscale wants named as
    // their plain twins with the range set apart.
    AVPixelFormat source = static_cast<AVPixelFormat>(frame->format);
    bool fullRange = frame->color_range == AVCOL_RANGE_JPEG;
    switch (source) {
      case AV_PIX_FMT_YUVJ420P: source = AV_PIX_FMT_YUV420P; fullRange = true; break;
      case AV_PIX_FMT_YUVJ422P: source = AV_PIX_FMT_YUV422P; fullRange = true; break;
      case AV_PIX_FMT_YUVJ444P: source = AV_PIX_FMT_YUV444P; fullRange = true; break;
      case AV_PIX_FMT_YUVJ440P: source = AV_PIX_FMT_YUV440P; fullRange = true; break;
      case AV_PIX_FMT_YUVJ411P: source = AV_PIX_FMT_YUV411P; fullRange = true; break;
      default: break;
    }
    // AV_PIX_FMT_RGB32 is 0xAARRGGBB in native order, with an opaque alpha: the
    // memory layout of QImage::Format_RGB32.
    // The scaler is made anew when the picture's size or format changes; only then,
    // or when the range changes, are its colour tables set again.
    const bool fresh = !scaler || w != scalerWidth || h != scalerHeight || source != scalerSource;
    scaler = sws_getCachedContext(scaler, w, h, source, w, h, AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr,
                                  nullptr);
    if (!scaler) return false;
    if (fresh || fullRange != scalerFullRange) {
      const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
      sws_setColorspaceDetails(scaler, coefficients, fullRange ? 1 : 0, coefficients, 1, 0, 1 << 16, 1 << 16);
      scalerWidth = w;
      scalerHeight = h;
      scalerSource = source;
      scalerFullRange = fullRange;
    }
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull()) return false;
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    if (sws_scale(scaler, frame->data, frame->linesize, 0, h, planes, strides) != h) return false;
    out = std::move(image);
    return true;
  }
};

bool Decode(const QString& path, bool forceAvi, qlm::DecodedClip& out) {
  out = qlm::DecodedClip();
  if (path.isEmpty()) return false;
  Reader clip;
  const AVInputFormat* avi = forceAvi ? av_find_input_format("avi") : nullptr;
  // On failure avformat_open_input frees the context and leaves it null.
  if (avformat_open_input(&clip.format, QFile::encodeName(path).constData(), avi, nullptr) < 0) return false;
  const AVCodec* decoder = nullptr;
  clip.stream = av_find_best_stream(clip.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (clip.stream < 0 || !decoder) return false;
  AVStream* stream = clip.format->streams[clip.stream];

  AVRational rate = stream->avg_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) rate = stream->r_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) rate = av_inv_q(stream->time_base);  // AVI: one tick per frame
  const double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
  if (!std::isfinite(fps) || fps <= 0) return false;

  clip.codec = avcodec_alloc_context3(decoder);
  if (!clip.codec || avcodec_parameters_to_context(clip.codec, stream->codecpar) < 0) return false;
  clip.codec->thread_count = 1;  // all on the calling thread: no decoder threads
  if (avcodec_open2(clip.codec, decoder, nullptr) < 0) return false;
  clip.packet = av_packet_alloc();
  clip.frame = av_frame_alloc();
  if (!clip.packet || !clip.frame) return false;

  qsizetype bytes = 0;
  for (;;) {
    QImage image;
    const Reader::Result r = clip.Next(image);
    if (r == Reader::End) break;
    if (r == Reader::Error || bytes + image.sizeInBytes() > kMostBytes) {
      out.endsInError = true;
      break;
    }
    bytes += image.sizeInBytes();
    out.frames.push_back(std::move(image));
  }
  if (out.frames.empty()) return false;
  out.fps = fps;
  out.headerFrames = stream->nb_frames > 0 && stream->nb_frames < (1 << 30) ? static_cast<int>(stream->nb_frames) : 0;
  return true;
}

}  // namespace

extern "C" Q_DECL_EXPORT const qlm::ClipDecoderEntry qlm_clip_decoder = {qlm::kClipDecoderVersion, &Decode};
