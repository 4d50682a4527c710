#include "encounter/MM.h"

#include "media/Resources.h"

#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace qlm {

// One opened clip: the demuxer, the decoder and the converter to RGB32, read one
// frame at a time.
struct MM::Clip {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwsContext* scaler = nullptr;
  int stream = -1;
  // What the scaler was last set up for.
  QSize scalerSize;
  AVPixelFormat scalerSource = AV_PIX_FMT_NONE;
  bool scalerFullRange = false;
  bool draining = false;  // the file is read to its end; the decoder gives what it still holds

  ~Clip() {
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
    const bool fresh = !scaler || w != scalerSize.width() || h != scalerSize.height() || source != scalerSource;
    scaler = sws_getCachedContext(scaler, w, h, source, w, h, AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr,
                                  nullptr);
    if (!scaler) return false;
    if (fresh || fullRange != scalerFullRange) {
      const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
      sws_setColorspaceDetails(scaler, coefficients, fullRange ? 1 : 0, coefficients, 1, 0, 1 << 16, 1 << 16);
      scalerSize = QSize(w, h);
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

// Opens `path` and decodes its first frame, or gives null.
std::unique_ptr<MM::Clip> MM::OpenClip(const QString& path, bool forceAvi, QImage& first, double& fps, int& frames) {
  if (path.isEmpty()) return nullptr;
  auto clip = std::make_unique<MM::Clip>();
  const AVInputFormat* avi = forceAvi ? av_find_input_format("avi") : nullptr;
  // On failure avformat_open_input frees the context and leaves it null.
  if (avformat_open_input(&clip->format, QFile::encodeName(path).constData(), avi, nullptr) < 0) return nullptr;
  const AVCodec* decoder = nullptr;
  clip->stream = av_find_best_stream(clip->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (clip->stream < 0 || !decoder) return nullptr;
  AVStream* stream = clip->format->streams[clip->stream];

  AVRational rate = stream->avg_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) rate = stream->r_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) rate = av_inv_q(stream->time_base);  // AVI: one tick per frame
  fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
  if (!std::isfinite(fps) || fps <= 0) return nullptr;
  frames = stream->nb_frames > 0 && stream->nb_frames < (1 << 30) ? static_cast<int>(stream->nb_frames) : 0;

  clip->codec = avcodec_alloc_context3(decoder);
  if (!clip->codec || avcodec_parameters_to_context(clip->codec, stream->codecpar) < 0) return nullptr;
  clip->codec->thread_count = 1;  // all on the UI thread: no decoder threads
  if (avcodec_open2(clip->codec, decoder, nullptr) < 0) return nullptr;
  clip->packet = av_packet_alloc();
  clip->frame = av_frame_alloc();
  if (!clip->packet || !clip->frame) return nullptr;
  if (clip->Next(first) != Clip::Frame) return nullptr;
  return clip;
}

MM::MM(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &MM::Tick);
}

MM::~MM() {
  // The members free the clip; the display may be on its way out too, so it is left
  // unpainted.
  timer_.stop();
  if (display_) display_->removeEventFilter(this);
}

void MM::setDisplay(QWidget* frame) {
  if (display_ == frame) return;
  if (display_) {
    display_->removeEventFilter(this);
    display_->update();
  }
  display_ = frame;
  if (display_) {
    display_->installEventFilter(this);
    display_->update();
  }
}

bool MM::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == display_ && !current_.isNull()) {
    // The frame covers the whole widget, so the widget's own painting is skipped.
    QPainter painter(display_);
    // The clips have one size: on a dense screen they are drawn up smoothly.
    if (display_->devicePixelRatioF() > 1) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(display_->rect(), current_);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void MM::Command(const QString& command) {
  const QString c = command.trimmed();
  const auto is = [&c](const char* name) { return c.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
  if (!is("Open") && !is("Play") && !is("Close")) return;
  ++generation_;  // whatever has not reached the window yet is superseded
  if (is("Open")) {
    Open();
  } else if (is("Play")) {
    Play();
  } else {
    Close();
  }
}

void MM::Open() {
  Close();
  path_ = FileName.startsWith(QLatin1Char('\\')) ? TempFilePath(FileName) : FileName;
  forceAvi_ = DeviceType.compare(QLatin1String("AVIVideo"), Qt::CaseInsensitive) == 0;
  QImage first;
  double fps = 0;
  int frames = 0;
  clip_ = OpenClip(path_, forceAvi_, first, fps, frames);
  if (clip_) {
    frameRate_ = fps;
    frameCount_ = frames;
    frameSize_ = first.size();
    atStart_ = true;
    Show(first);  // the clip stands still on its first frame until it is played
  }
  if (Notify) Post(clip_ ? Successful : Failure);
}

void MM::Play() {
  if (!clip_) return;  // nothing open: nothing to play, nothing to report
  const bool notify = Notify;
  timer_.stop();
  playing_ = false;
  if (!atStart_) {
    // Played before: read the clip again from its beginning.
    QImage first;
    double fps = 0;
    int frames = 0;
    clip_ = OpenClip(path_, forceAvi_, first, fps, frames);
    if (!clip_) {
      Close();
      if (notify) Post(Failure);
      return;
    }
    current_ = first;
  }
  playNotifies_ = notify;
  atStart_ = false;
  playing_ = true;
  nextFrame_ = 1;
  clock_.start();
  ++framesShown_;
  Show(current_);
  timer_.start(std::max(0, static_cast<int>(std::lround(1000.0 / frameRate_))));
}

void MM::Tick() {
  if (!playing_ || !clip_) return;
  QImage image;
  switch (clip_->Next(image)) {
    case Clip::Frame: {
      ++framesShown_;
      Show(image);
      ++nextFrame_;
      // Paced from the start of the play, so late ticks do not add up.
      const double due = nextFrame_ * 1000.0 / frameRate_;
      timer_.start(std::max<qint64>(0, std::llround(due) - clock_.elapsed()));
      break;
    }
    case Clip::End:
      Finish(Successful);
      break;
    case Clip::Error:
      Finish(Failure);
      break;
  }
}

void MM::Finish(int code) {
  timer_.stop();
  playing_ = false;
  if (playNotifies_) Post(code);
}

void MM::Close() {
  timer_.stop();
  // A Play in progress ends here as aborted; its notification is superseded by this
  // command and so never reaches the window (see the header).
  playing_ = false;
  playNotifies_ = false;
  atStart_ = false;
  clip_.reset();
  frameCount_ = 0;
  frameRate_ = 0;
  frameSize_ = QSize();
  Show(QImage());
}

void MM::Post(int code) {
  const quint64 generation = generation_;
  QMetaObject::invokeMethod(
      this,
      [this, generation, code] {
        if (generation == generation_) emit Done(code);
      },
      Qt::QueuedConnection);
}

void MM::Show(const QImage& image) {
  current_ = image;
  if (display_) display_->update();
}

}  // namespace qlm
