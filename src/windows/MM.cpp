#include "windows/MM.h"

#include "media/ClipDecoder.h"
#include "media/Resources.h"

#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qlm {

namespace {

// A timer's interval in whole milliseconds; a clip of one frame in an hour, or in a
// year, waits as long as a timer can.
int Milliseconds(double ms) {
  return static_cast<int>(std::lround(std::clamp(ms, 0.0, double(std::numeric_limits<int>::max()))));
}

}  // namespace

// One opened clip, decoded whole, and the file it came from as it was then.
struct MM::Clip {
  DecodedClip decoded;
  QString path;
  qint64 size = -1;
  QDateTime modified;

  static bool Same(const QString& path, const Clip& clip) {
    const QFileInfo file(path);
    return clip.path == path && file.isFile() && file.size() == clip.size && file.lastModified() == clip.modified;
  }
};

// Reads the file at `path` whole and decodes it, or gives null. The file is closed
// again before the frames are decoded.
std::unique_ptr<MM::Clip> MM::OpenClip(const QString& path) {
  if (path.isEmpty() || !ClipDecoderReady()) return nullptr;
  auto clip = std::make_unique<Clip>();
  QByteArray bytes;
  {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostClipBytes) return nullptr;
    const QFileInfo info(file);
    clip->path = path;
    clip->size = info.size();
    clip->modified = info.lastModified();
    bytes = file.read(kMostClipBytes);
  }
  if (!DecodeClip(bytes, clip->decoded)) return nullptr;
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

int MM::FrameCount() const { return clip_ ? clip_->decoded.headerFrames : 0; }
QSize MM::FrameSize() const { return clip_ ? clip_->decoded.frames.front().size() : QSize(); }
double MM::FrameRate() const { return clip_ ? clip_->decoded.fps : 0; }

void MM::Open() {
  Close();
  const QString path = FileName.startsWith(QLatin1Char('\\')) ? TempFilePath(FileName) : FileName;
  // The window opens a looping clip again each time it has played: the frames that
  // "Close" has just let go of serve again while the file is unchanged.
  if (closed_ && Clip::Same(path, *closed_)) {
    clip_ = std::move(closed_);
  } else {
    closed_.reset();
    clip_ = OpenClip(path);
  }
  // The clip stands still on its first frame until it is played.
  if (clip_) Show(clip_->decoded.frames.front());
  if (Notify) Post(clip_ ? Successful : Failure);
}

void MM::Play() {
  if (!clip_) return;  // nothing open: nothing to play, nothing to report
  playNotifies_ = Notify;
  playing_ = true;
  nextFrame_ = 1;
  clock_.start();
  ++framesShown_;
  Show(clip_->decoded.frames.front());
  timer_.start(Milliseconds(1000.0 / clip_->decoded.fps));
}

void MM::Tick() {
  if (!playing_ || !clip_) return;
  const DecodedClip& d = clip_->decoded;
  if (nextFrame_ >= static_cast<int>(d.frames.size())) {
    Finish(d.endsInError ? Failure : Successful);
    return;
  }
  ++framesShown_;
  Show(d.frames[nextFrame_]);
  ++nextFrame_;
  // Paced from the start of the play, so late ticks do not add up.
  const double due = nextFrame_ * 1000.0 / d.fps;
  timer_.start(Milliseconds(due - double(clock_.elapsed())));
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
  if (clip_) {
    // Kept until the event loop turns, for an "Open" of the same file right after.
    closed_ = std::move(clip_);
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!closed_) return;
          closed_.reset();
#ifdef __GLIBC__
          malloc_trim(0);  // the frames' memory goes back to the system, not only to the heap
#endif
        },
        Qt::QueuedConnection);
  }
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
