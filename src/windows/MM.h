#pragma once
// The encounter window's clip player: a small player over the clip decoder (our own
// AVI reader and Qt's JPEG reader; see ClipDecoder.h) that keeps the shape of the
// multimedia control the window talks to. The window sets a display, a device type, a
// file name and the notification switch, sends the string commands "Open", "Play" and
// "Close", and hears back through Done(code).
//
// Everything runs on the thread that owns the player (the UI thread): "Open" reads the
// whole clip into memory (the game's clips are 30 small frames, 7.4 MB), a QTimer
// paces the frames, and each tick only paints the next one. The frames are let go
// when the clip closes; an "Open" of the same unchanged file straight after "Close"
// (as the window does after every play) takes them back instead of reading it again.
// A clip that cannot be read, also when Qt's JPEG reader is missing, fails its
// "Open"; ClipDecoderReady() tells whether the decoder is at fault.
//
// Notifications. A command sent while Notify is on asks to hear how it ended:
//   "Open"  at once (queued): Successful, or Failure when the file is no clip;
//   "Play"  when the last frame has had its time on screen: Successful, or Failure
//           when a frame cannot be decoded.
// Done is always posted to the event queue, never emitted from inside Command.
// Only the newest command speaks: any command that is sent (Open, Play, Close)
// supersedes every notification that has not reached the window yet, and those are
// dropped rather than delivered. The window answers every notification by closing and
// opening the clip again (and playing it, unless the code is Aborted), so a stale
// notification that still got through would restart a clip the window has just
// stopped. In particular a Play aborted by "Close" (code Aborted) and a notification
// queued before a "Close" never reach the window: after "Close" the player stays
// silent until it is opened again.

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>

#include <memory>

class QWidget;

namespace qlm {

class MM : public QObject {
  Q_OBJECT

 public:
  // The codes of the notification. Superseded and Aborted name what became of a
  // notification that was dropped (see above), so Done itself carries Successful or
  // Failure.
  enum NotifyCode { Successful = 1, Superseded = 2, Aborted = 4, Failure = 8 };

  explicit MM(QObject* parent = nullptr);
  ~MM() override;

  // Where the frames go: each one is painted over the whole widget, scaled to its
  // size. The widget keeps its own look while no clip is open. May be null.
  void setDisplay(QWidget* frame);
  QWidget* display() const { return display_; }

  // "AVIVideo" opens any file as an AVI clip, whatever its extension; any other
  // value lets the player tell the format from the file's contents. AVI is the one
  // format the player knows, and it never looks at the extension, so both come to
  // reading the file as AVI.
  QString DeviceType;
  // The clip. A game file name ("\abcd.xyz", starting with a backslash) stands for
  // that file in the run's temporary folder; anything else is an ordinary path.
  QString FileName;
  // Whether the commands sent from now on report how they ended through Done.
  bool Notify = false;

  // "Open", "Play" or "Close", in any letter case; anything else is ignored.
  // "Open" closes whatever was open first and shows the clip's first frame, standing
  // still. "Play" plays from the first frame at the clip's frame rate, also when sent
  // again during or after a play; with nothing open it does nothing. "Close" stops,
  // lets go of the frames and clears the display.
  void Command(const QString& command);

  int FrameCount() const;  // as the clip's header says; 0 when closed
  QSize FrameSize() const;  // 320 x 193 for the game's clips; empty when closed
  double FrameRate() const;  // frames per second; 0 when closed
  int FramesShown() const { return framesShown_; }  // frames put on the display by Play, since creation
  bool IsOpen() const { return clip_ != nullptr; }
  bool IsPlaying() const { return playing_; }
  QImage CurrentFrame() const { return current_; }  // null when nothing is open

 signals:
  void Done(int NotifyCode);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Clip;

  static std::unique_ptr<Clip> OpenClip(const QString& path);
  void Open();
  void Play();
  void Close();
  void Tick();
  void Finish(int code);
  void Post(int code);
  void Show(const QImage& image);

  QPointer<QWidget> display_;
  std::unique_ptr<Clip> clip_;
  std::unique_ptr<Clip> closed_;  // the clip "Close" just let go of, until the event loop turns
  QImage current_;
  QTimer timer_;
  QElapsedTimer clock_;  // since the start of the current Play
  int nextFrame_ = 0;  // index of the next frame Play shows
  int framesShown_ = 0;
  bool playing_ = false;
  bool playNotifies_ = false;  // the current Play was sent with Notify on
  // Counts the commands sent; a notification carries the count of its command and
  // is dropped on arrival when a later command has been sent.
  quint64 generation_ = 0;
};

}  // namespace qlm
