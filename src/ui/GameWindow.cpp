#include "ui/GameWindow.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qlm {

// One that draws with the palette it is given. Some desktop styles (a dark Adwaita, for
// one) draw buttons and lists in colours of their own, which the art's black text would
// not stand out from.
QStyle* ArtStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (style) style->setParent(qApp);  // lives as long as the application
  }
  return style;
}

namespace {

constexpr QRgb kFace = qRgb(240, 240, 240);

// Holds a window at its fixed size. A window system may maximise a window or make it
// full screen although the window's least and greatest sizes are the same: Qt's own
// title bar on Wayland offers maximise on every window, and a Wayland compositor ends
// the program of a window that then keeps another size than the one it was given. So
// while the window system holds the window in that state, the window takes the size
// it is given; as soon as that size has arrived the window asks to leave the state
// (asked any earlier, the request would not reach the window system, which has not
// granted the state yet), and once the window system has let it go it has its own
// size again. The controls keep their places meanwhile.
class SizeKeeper final : public QObject {
 public:
  explicit SizeKeeper(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == &window_) {
      if (e->type() == QEvent::Show) Watch();  // the window system's window exists by now
      if (e->type() == QEvent::Show || e->type() == QEvent::Resize || e->type() == QEvent::WindowStateChange) {
        Settle();
      }
    } else if (watched == handle_ && e->type() == QEvent::WindowStateChange && e->spontaneous()) {
      granted_ = handle_->windowStates();  // what the window system says the state is
      Settle();
    }
    return false;
  }

 private:
  static constexpr Qt::WindowStates kLarge = Qt::WindowMaximized | Qt::WindowFullScreen;

  bool Fixed() const { return window_.minimumSize() == window_.maximumSize(); }

  void Watch() {
    QWindow* handle = window_.windowHandle();
    if (!handle || handle == handle_) return;
    handle_ = handle;
    granted_ = handle->windowStates();
    handle->installEventFilter(this);
    // Told at once when the title bar asks, before the window system answers: the
    // window must be free to take the size that comes with the answer.
    connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
      if ((state & kLarge) && Fixed()) handle_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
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
    if (!handle_ || handle_ != window_.windowHandle() || !Fixed() || !window_.isVisible()) return;
    const QSize size = window_.maximumSize();
    const QSize free(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (granted_ & kLarge) {
      if (handle_->maximumSize() != free) handle_->setMaximumSize(free);
      const bool leaving = !(handle_->windowStates() & kLarge);
      if (!leaving && window_.size() != size) handle_->setWindowStates(handle_->windowStates() & ~kLarge);
      return;  // until the window system lets the window go
    }
    if (handle_->windowStates() & kLarge) {
      if (handle_->maximumSize() != free) handle_->setMaximumSize(free);
      return;  // asked for, not granted yet
    }
    if (handle_->maximumSize() != size) handle_->setMaximumSize(size);
    if (handle_->minimumSize() != size) handle_->setMinimumSize(size);
    if (window_.size() != size) window_.resize(size);
  }

  QWidget& window_;
  QPointer<QWindow> handle_;
  Qt::WindowStates granted_;
  bool settling_ = false;
};

// Gives a window and every control in it (not the windows it opens: message boxes
// follow the desktop) the art's style, once the controls are made and whenever one is
// added later.
class StyleKeeper final : public QObject {
 public:
  explicit StyleKeeper(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != &window_) return false;
    if (e->type() == QEvent::Show) {
      shown_ = true;
      Restyle(window_);
    } else if (e->type() == QEvent::ChildAdded && shown_ && !pending_) {
      // The child is still being made: it is restyled once the event loop runs again.
      pending_ = true;
      QTimer::singleShot(0, this, [this] {
        pending_ = false;
        Restyle(window_);
      });
    }
    return false;
  }

 private:
  static void Restyle(QWidget& widget) {
    QStyle* style = ArtStyle();
    if (!style) return;
    if (widget.style() != style) widget.setStyle(style);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isWindow()) Restyle(*child);
    }
  }

  QWidget& window_;
  bool shown_ = false;
  bool pending_ = false;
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
  new StyleKeeper(window);
  KeepFixedSize(window);
}

void KeepFixedSize(QWidget& window) { new SizeKeeper(window); }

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
      case Surface::PictureButton:
        return {QPalette::Button, qRgb(64, 64, 64), QPalette::ButtonText, qRgb(240, 240, 240)};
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

namespace {

class KeyboardKeeper final : public QObject {
 public:
  KeyboardKeeper() { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Hide && watched->isWidgetType()) {
      auto* gone = static_cast<QWidget*>(watched);
      // Windows and dialogs only: a list that drops down or a tooltip gives the focus back itself.
      if (gone->windowType() == Qt::Window || gone->windowType() == Qt::Dialog) {
        // Once the hide is through and the window system has had its say.
        // A busy window manager may take seconds to catch up, and may drop a request
        // that comes before it has seen the window go: asked again, less and less
        // often, for some seconds while still no window is active. Once one of the
        // game's windows is active, the requests left do nothing.
        const QPointer<QWidget> under(Under(*gone));
        for (const int ms : {0, 250, 1000, 2000, 4000, 8000})
          QTimer::singleShot(ms, this, [under] { GiveBack(under); });
      }
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  // The window a window stood over: its parent's, or the one it was made transient for.
  static QWidget* Under(QWidget& window) {
    if (QWidget* parent = window.parentWidget()) return parent->window();
    const QWindow* handle = window.windowHandle();
    const QWindow* over = handle ? handle->transientParent() : nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
      if (over && candidate->windowHandle() == over) return candidate;
    }
    return nullptr;
  }

  static void GiveBack(QWidget* under) {
    const QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) return;
    QWidget* next = QApplication::activeModalWidget();
    if (!next || !next->isVisible()) next = under;
    if (next && next->isVisible()) next->activateWindow();
  }
};

}  // namespace

std::unique_ptr<QObject> KeepKeyboardWhenWindowsGo() { return std::make_unique<KeyboardKeeper>(); }

}  // namespace qlm
