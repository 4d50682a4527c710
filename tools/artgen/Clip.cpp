/*
 * Encodes a run of pictures into an AVI file of Motion JPEG frames through FFmpeg. WriteClip fills
 * one Encoder with the muxer, codec context, frame, packet, pixel converter and stream, then asks
 * for each picture. Each picture is converted from Qt's 32-bit ARGB to full-range 4:4:4 YUV,
 * stamped with its index as its timestamp, and handed to Encoder::Drain, which writes every packet
 * the codec has ready. The order matters: the codec is opened and its parameters copied to the
 * stream before the header is written, and a final flushing Drain runs before the trailer. Any
 * failed step returns false at once, and the Encoder's destructor frees whatever was already
 * allocated.
 */
#include "Clip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstdio>

namespace artgen {

namespace {

// The clips are Motion JPEG at a fixed quantiser: every frame a JPEG picture, at
// the exact size the encounter window shows, with full chroma so the red and
// green of the monsters keep sharp edges.
constexpr int kQuantiser = 4;

// Owns every FFmpeg object of one encoding. WriteClip fills the members step by step, so an early
// return leaves some of them null.
struct Encoder {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;
  AVStream* stream = nullptr;

  // Closes the output file through its I/O context only if avio_open got that far, and does so
  // before the format context itself is freed.
  ~Encoder() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format) {
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  // Passing a null frame tells the codec to flush. EAGAIN means it wants more input and EOF means
  // it has nothing left, so both end the loop without error. Packets come stamped in the codec's
  // 1/fps time base and are rescaled to the stream's time base, which the muxer may change when it
  // writes the header.
  bool Drain(bool flushing) {
    avcodec_send_frame(codec, flushing ? nullptr : frame);
    while (true) {
      const int r = avcodec_receive_packet(codec, packet);
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) return false;
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
  }
};

}  // namespace

bool WriteClip(const QString& path, int width, int height, int frames, int fps,
               const std::function<QImage(int)>& picture) {
  av_log_set_level(AV_LOG_ERROR);
  Encoder e;
  const QByteArray file = path.toLocal8Bit();
  // Naming the "avi" muxer fixes the container whatever extension the path has.
  if (avformat_alloc_output_context2(&e.format, nullptr, "avi", file.constData()) < 0) return false;
  e.format->flags |= AVFMT_FLAG_BITEXACT;

  const AVCodec* mjpeg = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
  if (!mjpeg) return false;
  e.stream = avformat_new_stream(e.format, nullptr);
  e.codec = avcodec_alloc_context3(mjpeg);
  e.codec->width = width;
  e.codec->height = height;
  // With a time base of 1/fps, frame i's timestamp is simply i.
  e.codec->time_base = AVRational{1, fps};
  e.codec->framerate = AVRational{fps, 1};
  e.codec->pix_fmt = AV_PIX_FMT_YUVJ444P;
  e.codec->color_range = AVCOL_RANGE_JPEG;
  e.codec->thread_count = 1;
  e.codec->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
  e.codec->global_quality = FF_QP2LAMBDA * kQuantiser;
  if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(e.codec, mjpeg, nullptr) < 0) return false;
  avcodec_parameters_from_context(e.stream->codecpar, e.codec);
  e.stream->time_base = e.codec->time_base;
  e.stream->avg_frame_rate = AVRational{fps, 1};
  e.stream->r_frame_rate = AVRational{fps, 1};

  if (avio_open(&e.format->pb, file.constData(), AVIO_FLAG_WRITE) < 0) return false;
  if (avformat_write_header(e.format, nullptr) < 0) return false;

  e.frame = av_frame_alloc();
  e.packet = av_packet_alloc();
  e.frame->format = e.codec->pix_fmt;
  e.frame->width = width;
  e.frame->height = height;
  e.frame->color_range = AVCOL_RANGE_JPEG;
  if (av_frame_get_buffer(e.frame, 0) < 0) return false;
  // Source and target sizes are equal, so the context only converts the pixel format. On a
  // little-endian machine Format_ARGB32 lies in memory as B, G, R, A, which matches
  // AV_PIX_FMT_BGRA.
  e.scaler = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, e.codec->pix_fmt,
                            SWS_POINT | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
  if (!e.scaler) return false;

  for (int i = 0; i < frames; ++i) {
    // The picture callback is called with 0 to frames-1 in order. A picture of any other size
    // stops the whole clip.
    const QImage image = picture(i).convertToFormat(QImage::Format_ARGB32);
    if (image.width() != width || image.height() != height) return false;
    // The encoder may still hold a reference to the last frame's buffers, so the frame must be
    // made writable before it is overwritten.
    if (av_frame_make_writable(e.frame) < 0) return false;
    const uint8_t* src[1] = {image.constBits()};
    const int stride[1] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(e.scaler, src, stride, 0, height, e.frame->data, e.frame->linesize);
    e.frame->pts = i;
    e.frame->quality = e.codec->global_quality;
    if (!e.Drain(false)) return false;
  }
  if (!e.Drain(true)) return false;
  return av_write_trailer(e.format) == 0;
}

}  // namespace artgen
