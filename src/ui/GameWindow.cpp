#include "ui/GameWindow.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qlm {

namespace {

constexpr QRgb kFace = qRgb(240, 240, 240);

// Holds a window at its fixed size. A window system may maximise a window or make it
// full screen although the window's least and greatest sizes are the same: Qt's own
// title bar on Wayland offers maximise on every window, and a Wayland compositor ends
// the program of a window that then keeps another size than the one it was given. So
// the window takes the size it is given while it is in that state, and as soon as
// that size has arrived it asks to leave the state (asked any earlier, the request
// would not reach the window system, which has not granted the state yet); back in
// the normal state it has its own size again. What the window shows stays at its
// place meanwhile: the controls never move.
class SizeKeeper final : public QObject {
 public:
  explicit SizeKeeper(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == &window_) {
      switch (e->type()) {
        case QEvent::Show:
          Watch();  // the window system's window exists by now
          Settle();
          break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
          Settle();
          break;
        default:
          break;
      }
    }
    return false;
  }

 private:
  static constexpr Qt::WindowStates kLarge = Qt::WindowMaximized | Qt::WindowFullScreen;

  bool Fixed() const { return window_.minimumSize() == window_.maximumSize(); }

  void Watch() {
    QWindow* handle = window_.windowHandle();
    if (!handle || handle == watched_) return;
    watched_ = handle;
    // Told at once, before the window system answers, when the title bar asks.
    connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
      if (Fixed() && watched_ && (state & kLarge)) {
        watched_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
      }
      Settle();
    });
  }

  void Settle() {
    if (settling_) return;
    settling_ = true;
    QTimer::singleShot(0, this, [this] {
      settling_ = false;
      SettleNow();
    });
  }

  void SettleNow() {
    QWindow* handle = window_.windowHandle();
    if (!handle || !Fixed() || !window_.isVisible()) return;
    const QSize size = window_.maximumSize();
    if (handle->windowStates() & kLarge) {
      handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
      if (window_.size() != size) handle->setWindowStates(handle->windowStates() & ~kLarge);
      return;
    }
    if (handle->maximumSize() != size) handle->setMaximumSize(size);
    if (handle->minimumSize() != size) handle->setMinimumSize(size);
    if (window_.size() != size) window_.resize(size);
  }

  QWidget& window_;
  QPointer<QWindow> watched_;
  bool settling_ = false;
};

}  // namespace

QPalette ArtPalette() {
  struct Role {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
  };
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), grey = qRgb(120, 120, 120);
  static const Role roles[] = {
      {QPalette::WindowText, black, grey},
      {QPalette::Button, kFace, kFace},
      {QPalette::Light, white, white},
      {QPalette::Midlight, qRgb(227, 227, 227), qRgb(247, 247, 247)},
      {QPalette::Dark, qRgb(160, 160, 160), qRgb(160, 160, 160)},
      {QPalette::Mid, qRgb(180, 180, 180), qRgb(180, 180, 180)},
      {QPalette::Text, black, grey},
      {QPalette::BrightText, white, white},
      {QPalette::ButtonText, black, grey},
      {QPalette::Base, white, kFace},
      {QPalette::Window, kFace, kFace},
      {QPalette::Shadow, qRgb(105, 105, 105), qRgb(0, 0, 0)},
      {QPalette::Highlight, qRgb(0, 120, 215), qRgb(145, 145, 145)},
      {QPalette::HighlightedText, white, white},
      {QPalette::Link, qRgb(0, 0, 255), qRgb(0, 0, 255)},
      {QPalette::LinkVisited, qRgb(128, 0, 128), qRgb(128, 0, 128)},
      {QPalette::AlternateBase, qRgb(245, 245, 245), qRgb(245, 245, 245)},
      {QPalette::NoRole, black, black},
      {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
      {QPalette::ToolTipText, black, black},
      {QPalette::PlaceholderText, qRgb(110, 110, 110), qRgb(110, 110, 110)},
  };
  QPalette palette;
  for (const Role& r : roles) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, r.role, r.normal);
    palette.setColor(QPalette::Disabled, r.role, r.disabled);
  }
  return palette;
}

void MakeGameWindow(QWidget& window) {
  window.setPalette(ArtPalette());
  new SizeKeeper(window);
}

void UseColours(QWidget& widget, Surface surface) {
  struct Colours {
    QPalette::ColorRole backgroundRole;
    QRgb background;
    QPalette::ColorRole textRole;
    QRgb text;
  };
  const auto colours = [surface]() -> Colours {
    switch (surface) {
      case Surface::LogBox: return {QPalette::Base, qRgb(224, 224, 224), QPalette::Text, qRgb(0, 0, 0)};
      case Surface::SexFrame: return {QPalette::Window, qRgb(224, 224, 224), QPalette::WindowText, qRgb(0, 0, 0)};
      case Surface::TextBox: return {QPalette::Base, kFace, QPalette::Text, qRgb(0, 0, 0)};
      case Surface::PictureButton: return {QPalette::Button, qRgb(64, 64, 64), QPalette::ButtonText, qRgb(240, 240, 240)};
      case Surface::ClipArea: return {QPalette::Window, qRgb(192, 192, 192), QPalette::WindowText, qRgb(0, 0, 0)};
      case Surface::Splash: return {QPalette::Window, qRgb(0, 0, 0), QPalette::WindowText, qRgb(255, 255, 0)};
      case Surface::DragonCaption:
        return {QPalette::Window, qRgb(24, 16, 12), QPalette::WindowText, qRgb(240, 200, 90)};
    }
    return {QPalette::Window, kFace, QPalette::WindowText, qRgb(0, 0, 0)};
  }();
  QPalette palette = widget.palette();
  palette.setColor(colours.backgroundRole, colours.background);
  palette.setColor(colours.textRole, colours.text);
  widget.setPalette(palette);
}

}  // namespace qlm
