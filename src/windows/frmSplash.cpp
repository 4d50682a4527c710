#include "windows/frmSplash.h"

#include "windows/Help.h"

#include "media/Art.h"
#include "ui/Accessibility.h"
#include "ui/Fonts.h"
#include "ui/GameWindow.h"
#include "ui/Placement.h"
#include "windows/Windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace qlm {

namespace {

QLabel* MakeCentredLabel(QWidget* parent, const char* name, const QRect& rect) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(rect);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

QFont SplashFont(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

frmSplash::frmSplash(Windows& windows) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), windows_(windows) {
  MakeGameWindow(*this);
  UseColours(*this, Surface::Splash);
  setObjectName(QStringLiteral("frmSplash"));
  setFixedSize(492, 299);  // 7380 x 4485 twips
  setFocusPolicy(Qt::StrongFocus);
  // It has no caption to show, but a screen reader names it and says how it goes on.
  ExposeAsWindow(*this);
  setAccessibleName(QStringLiteral("Quillmere"));
  setAccessibleDescription(tr("A simple game. Press any key or click to go on."));
  setAutoFillBackground(true);

  QLabel* picture = MakeCentredLabel(this, "Image1", QRect(0, 0, 334, 298));
  picture->setPixmap(Art::Pixmap(Art::Splash(), picture->devicePixelRatioF()));
  picture->setToolTip(tr("Don't worry... it's just a splash screen. You won't have to do THAT!"));
  picture->setAccessibleName(tr("A warrior faces a dragon"));

  QLabel* candle = MakeCentredLabel(this, "Image2", QRect(389, 87, 49, 64));
  candle->setPixmap(Art::Pixmap(Art::CandleSkull(), candle->devicePixelRatioF()));
  candle->setAccessibleName(tr("A skull with a burning candle"));

  QLabel* credit = MakeCentredLabel(this, "Label1", QRect(356, 8, 114, 66));
  credit->setFont(SplashFont(QStringLiteral("Times New Roman"), 14.25, true));
  credit->setText(tr("The Quillmere Guild"));

  QLabel* name = MakeCentredLabel(this, "Label2", QRect(357, 147, 121, 93));
  name->setFont(SplashFont(kWindowFont, 26.25, false));
  name->setText(QStringLiteral("Quillmere"));

  QLabel* subtitle = MakeCentredLabel(this, "Label3", QRect(375, 260, 76, 17));
  subtitle->setFont(SplashFont(kWindowFont, 9.75, false));
  subtitle->setText(tr("A simple game"));

  // Measuring a caption loads the font database, which takes longer than all the rest
  // of this window. The splash screen is the program's first window: its captions are
  // fitted as soon as the event loop runs, which is after the window is on its way to
  // the screen and before it is first painted (the window system answers the new
  // window only after the events already waiting).
  QMetaObject::invokeMethod(this, &frmSplash::FitCaptions, Qt::QueuedConnection);

  PutLabelsBeneath(*this);
  CentreOnScreen(*this);
  Form_Load();
}

void frmSplash::FitCaptions() {
  for (const char* name : {"Label2", "Label3"}) NarrowToFit(*findChild<QLabel*>(QLatin1String(name)));
}

void frmSplash::Form_Load() {
  // The first start in a folder writes the default high score. Where it cannot be
  // written the game is played all the same, only without a record of the best.
  QString error;
  if (!windows_.HighScore().CreateDefault(&error)) {
    windows_.Boxes().Ask(nullptr,
                         //: %1 is the file's path, %2 the reason.
                         tr("The high score will not be kept: the file %1 cannot be written.\n%2")
                             .arg(windows_.HighScore().Path(), error),
                         MsgButtons::OKOnly, QStringLiteral("Quillmere"));
  }
}

void frmSplash::Form_KeyPress(int) {
  if (left_) return;
  left_ = true;
  close();
  windows_.ShowSetupDialog();
}

// Closed by the window manager (Alt+F4, a taskbar's close): the splash screen is left
// as a click leaves it, so the program never runs on without a window.
void frmSplash::closeEvent(QCloseEvent* e) {
  e->accept();
  if (left_) return;
  left_ = true;
  windows_.ShowSetupDialog();
}

void frmSplash::mousePressEvent(QMouseEvent* e) {
  // Clicks on the pictures and labels arrive here too: labels do not keep them.
  e->accept();
  Form_KeyPress(0);
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
  if (Help::Asked(*e)) {
    e->accept();
    Help::Open(*this, tr("Keys on the splash screen"),
               {{tr("Any character key"), tr("goes on to the setup dialog, as a click does")}, Help::F1()});
    return;
  }
  if (e->text().isEmpty()) {
    e->ignore();
    return;
  }
  e->accept();
  Form_KeyPress(e->text().at(0).unicode());
}

}  // namespace qlm
