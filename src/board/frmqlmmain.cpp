/*
 * The Qt main window that shows one adventure and carries the player's input to it. It builds its
 * widgets, then creates the Adventure rules with itself as their face and runs Form_Load. Every
 * button click and game key goes through Handle, which runs one rule and then calls Sync. Sync
 * copies the rules' plain state onto the widgets: enabled and visible flags, captions, the turn
 * bar, the log text and the board image. Every dialog the rules open is synced first, and after
 * the window closes it is only deleted once no action is still running.
 */
#include "board/frmqlmmain.h"

#include "encounter/frmEvent.h"
#include "events/frmDragon.h"
#include "media/Art.h"
#include "ui/Dialogs.h"
#include "ui/GameWindow.h"
#include "ui/Placement.h"
#include "ui/Fonts.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

namespace qlm {

namespace {

// Every font of the window is built here from kWindowFont, with only its size and weight changed.
QFont WindowFont(double points, bool bold) {
  QFont font(kWindowFont);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Plain text, so a caption is always shown literally and never read as markup.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect, const QFont& font,
                  const QString& caption = QString()) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(rect);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  NarrowToFit(*label);
  return label;
}

// Sync calls this after every action, so an unchanged caption is skipped without being set and
// fitted again.
void ShowCaption(QLabel* label, const QString& caption) {
  if (label->text() == caption) return;
  label->setText(caption);
  NarrowToFit(*label);
}

// The pixmap is made once, for the label's device pixel ratio when it is built.
QLabel* MakePicture(QWidget* parent, const char* name, const QRect& rect, const QImage& image) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(QLatin1String(name));
  picture->setGeometry(rect);
  picture->setAlignment(Qt::AlignCenter);
  picture->setPixmap(Art::Pixmap(image, picture->devicePixelRatioF()));
  return picture;
}

// A dark grey button that shows a picture instead of a caption.
QPushButton* MakePictureButton(QWidget* parent, const char* name, const QRect& rect, const QImage& image) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(rect);
  UseColours(*button, Surface::PictureButton);
  button->setIcon(Art::Icon(image));
  // The icon is as large as its image, so the picture is never scaled down inside the button.
  button->setIconSize(image.size());
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

// The frameless-resize hints and the fixed size keep the window at the size of its painted
// background.
frmqlmmain::frmqlmmain(MainWindowHost& host)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      host_(host),
      background_(Art::Pixmap(Art::Background(), devicePixelRatioF())) {
  MakeGameWindow(*this);
  setObjectName(QStringLiteral("frmqlmmain"));
  setWindowTitle(QStringLiteral("Quillmere"));
  setFixedSize(481, 509);
  setWindowIcon(Art::MapIcon());
  setCursor(Art::DaggerCursor(devicePixelRatioF()));
  setFont(WindowFont(8.25, false));
  BuildControls();

  // The rules get this window as their face, and Form_Load deals a new game. Sync needs both the
  // widgets from BuildControls and rules_, so it must come after both.
  rules_ = std::make_unique<Adventure>(host_.State(), *this, host_.HighScore(), Art::BoardTexture());
  rules_->Form_Load();
  Sync();
}

// Destroying rules_ runs the Adventure destructor, which unhooks that adventure from the encounter
// window.
frmqlmmain::~frmqlmmain() = default;

void frmqlmmain::BuildControls() {
  const QFont labelFont = WindowFont(9.75, true);

  Picture1 = new QLabel(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setGeometry(18, 19, 222, 262);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // The log box is read-only. Sync rewrites its whole text from the rules' log.
  RTB = new QTextEdit(this);
  RTB->setObjectName(QStringLiteral("RTB"));
  RTB->setGeometry(252, 19, 214, 168);
  RTB->setFont(labelFont);
  RTB->setReadOnly(true);
  RTB->setAcceptRichText(false);
  RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RTB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The log box would show its own text cursor: it takes the window's dagger.
  RTB->setCursor(cursor());
  RTB->viewport()->setCursor(cursor());
  UseColours(*RTB, Surface::LogBox);

  // The cross of move buttons around the search button.
  const std::array<QRect, 4> moveRects = {QRect(339, 199, 45, 45), QRect(384, 246, 45, 45),
                                          QRect(340, 293, 45, 45), QRect(293, 246, 45, 45)};
  // Button i carries direction index i, the same index buttmove_Click receives, and its object
  // name runs from buttmove_0 to buttmove_3.
  for (int i = 0; i < 4; ++i) {
    const QByteArray name = "buttmove_" + QByteArray::number(i);
    buttmove[i] = MakePictureButton(this, name.constData(), moveRects[i], Art::Arrow(i));
    static const char* const kWays[] = {"North", "East", "South", "West"};
    buttmove[i]->setAccessibleName(QLatin1String(kWays[i]));
    buttmove[i]->setEnabled(false);
    // The index is captured by value, so each button moves its own way, and every click passes
    // through Handle.
    connect(buttmove[i], &QPushButton::clicked, this, [this, i] { Handle([this, i] { rules_->buttmove_Click(i); }); });
  }

  buttsearch = MakePictureButton(this, "buttsearch", QRect(339, 246, 45, 45), Art::Torch());
  buttsearch->setToolTip(QStringLiteral("Search and Plunder"));
  buttsearch->setAccessibleName(buttsearch->toolTip());
  {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    buttsearch->setFont(font);
  }
  // The search, spell and potion controls start off or hidden: only a later Sync shows or enables
  // them, from the rules' flags.
  buttsearch->setEnabled(false);
  connect(buttsearch, &QPushButton::clicked, this, [this] { Handle([this] { rules_->buttsearch_Click(); }); });

  LblName = MakeLabel(this, "LblName", QRect(19, 296, 218, 17), WindowFont(12, true));

  butthealopen = new QPushButton(QStringLiteral(" "), this);
  butthealopen->setObjectName(QStringLiteral("butthealopen"));
  butthealopen->setGeometry(16, 328, 113, 21);
  butthealopen->setFocusPolicy(Qt::TabFocus);
  butthealopen->hide();
  connect(butthealopen, &QPushButton::clicked, this, [this] { Handle([this] { rules_->butthealopen_Click(); }); });

  LblSpell = MakeLabel(this, "LblSpell", QRect(20, 330, 113, 17), labelFont);
  LblAbility = MakeLabel(this, "LblAbility", QRect(20, 353, 93, 17), labelFont);
  LblToughness = MakeLabel(this, "LblToughness", QRect(20, 376, 93, 17), labelFont);
  LblLuck = MakeLabel(this, "LblLuck", QRect(20, 399, 93, 17), labelFont);
  MakeLabel(this, "Label1", QRect(20, 422, 26, 17), labelFont, QStringLiteral("Life"));
  LblLife = MakeLabel(this, "LblLife", QRect(56, 422, 52, 17), labelFont);
  MakeLabel(this, "Label2", QRect(19, 445, 29, 17), labelFont, QStringLiteral("Gold"));
  LblGold = MakeLabel(this, "LblGold", QRect(56, 445, 48, 17), labelFont);

  imgrope = MakePicture(this, "imgrope", QRect(333, 386, 61, 64), Art::Rope());
  imgrope->setToolTip(QStringLiteral("You have a rope"));
  imgrope->setAccessibleName(imgrope->toolTip());
  imgrope->hide();

  buttpotion = MakePictureButton(this, "buttpotion", QRect(407, 386, 61, 64), Art::Potion());
  buttpotion->setToolTip(QStringLiteral("Drink potion"));
  buttpotion->setAccessibleName(buttpotion->toolTip());
  buttpotion->hide();
  connect(buttpotion, &QPushButton::clicked, this, [this] { Handle([this] { rules_->buttpotion_Click(); }); });

  // The turn bar runs from the sun to the skull.
  MakePicture(this, "Image2", QRect(26, 468, 32, 30), Art::Sun())->setAccessibleName(QStringLiteral("Sunrise"));
  turns = new QProgressBar(this);
  turns->setObjectName(QStringLiteral("turns"));
  turns->setGeometry(60, 473, 365, 21);
  // A first range only. Sync replaces it with the rules' Min and Max.
  turns->setRange(0, 30);
  turns->setValue(0);
  turns->setTextVisible(false);
  MakePicture(this, "Image1", QRect(432, 465, 25, 32), Art::Skull())->setAccessibleName(QStringLiteral("Sunset"));
  Picture1->setAccessibleName(QStringLiteral("Map of the dungeon"));
  RTB->setAccessibleName(QStringLiteral("Log"));
  turns->setAccessibleName(QStringLiteral("Turns"));

  // The game's keys reach the window before any control: the log box never takes them.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  PutLabelsBeneath(*this);
}

// A one-way copy from rules to widgets: nothing is read back. It does nothing once the window has
// closed.
void frmqlmmain::Sync() {
  if (closed_ || !rules_) return;
  const Adventure& r = *rules_;

  for (int i = 0; i < 4; ++i) {
    buttmove[i]->setEnabled(r.buttmove[i].Enabled);
    buttmove[i]->setVisible(r.buttmove[i].Visible);
  }
  buttsearch->setEnabled(r.buttsearch.Enabled);
  buttsearch->setVisible(r.buttsearch.Visible);
  butthealopen->setText(r.butthealopen.Caption);
  butthealopen->setEnabled(r.butthealopen.Enabled);
  butthealopen->setVisible(r.butthealopen.Visible);
  buttpotion->setEnabled(r.buttpotion.Enabled);
  buttpotion->setVisible(r.buttpotion.Visible);
  imgrope->setVisible(r.imgrope.Visible);

  ShowCaption(LblName, r.LblName.Caption);
  ShowCaption(LblSpell, r.LblSpell.Caption);
  LblSpell->setVisible(r.LblSpell.Visible);
  ShowCaption(LblAbility, r.LblAbility.Caption);
  ShowCaption(LblToughness, r.LblToughness.Caption);
  ShowCaption(LblLuck, r.LblLuck.Caption);
  ShowCaption(LblLife, r.LblLife.Caption);
  ShowCaption(LblGold, r.LblGold.Caption);

  // The range is set before the value, so the new value is never checked against the old range.
  turns->setRange(r.turns.Min, r.turns.Max);
  turns->setValue(r.turns.Value);
  turns->setAccessibleDescription(QStringLiteral("%1 of %2").arg(r.turns.Value).arg(r.turns.Max));
  butthealopen->setAccessibleName(r.butthealopen.Caption.trimmed());
  Picture1->setAccessibleDescription(BoardDescription());

  // The log is rewritten only when its revision changed, or on the first Sync. Otherwise
  // setPlainText would reset the caret and scrolling after every action.
  if (!shown_ || r.RTB.Revision != shownRtbRevision_) {
    RTB->setPlainText(r.RTB.Text);
    QTextCursor caret = RTB->textCursor();
    // characterCount counts a closing paragraph mark, so for the text "ab" it is 3 and the last
    // caret position is 2. The clamp keeps the rules' caret inside that range.
    const int last = RTB->document()->characterCount() - 1;
    caret.setPosition(static_cast<int>(std::clamp<qsizetype>(r.RTB.Caret, 0, last)));
    RTB->setTextCursor(caret);
    RTB->ensureCursorVisible();
    shownRtbRevision_ = r.RTB.Revision;
    // A screen reader reads out the lines the log gained (the marker of the newest
    // line, which moves down with it, aside).
    const QString text = QString(r.RTB.Text).remove(QLatin1Char('_'));
    // Only an append is read out: the old text must be a prefix of the new one. A log rewritten by
    // a new game announces nothing.
    if (shown_ && text.size() > shownRtbText_.size() && text.startsWith(shownRtbText_)) {
      QAccessibleTextInsertEvent added(RTB, static_cast<int>(shownRtbText_.size()), text.mid(shownRtbText_.size()));
      QAccessible::updateAccessibility(&added);
    }
    shownRtbText_ = text;
  }
  // The board pixmap is rebuilt only when the rules' picture revision moved on.
  if (!shown_ || r.Picture1Revision != shownPictureRevision_) {
    Picture1->setPixmap(Art::Crisp(r.Picture1, Picture1->devicePixelRatioF()));
    shownPictureRevision_ = r.Picture1Revision;
  }
  shown_ = true;
}

MsgAnswer frmqlmmain::MsgBox(const QString& prompt, MsgButtons buttons, const QString& title) {
  // The player sees the new life points, log lines and buttons while the box is open.
  Sync();
  if (frmEvent* encounter = host_.ShownEncounterWindow()) encounter->Sync();
  // Once the window has closed, the box gets no parent, so it never hangs off a window that is
  // going away.
  return host_.Boxes().Ask(closed_ ? nullptr : this, prompt, buttons, title);
}

void frmqlmmain::CloseMainWindow() {
  // An adventure that ends inside an encounter takes the encounter window with it.
  if (frmEvent* encounter = host_.ShownEncounterWindow()) encounter->Rules().Abandon();
  // close() triggers closeEvent, which marks the window closed and brings back the setup dialog.
  close();
}

Encounter& frmqlmmain::EncounterWindow() { return host_.EncounterWindow().Rules(); }

void frmqlmmain::ShowEncounter() {
  Sync();
  // Whatever the player does in the encounter shows at once on this window as well.
  frmEvent& encounter = host_.EncounterWindow();
  // The connection lives only while Present runs and is cut as soon as it returns, so Acted no
  // longer reaches this window afterwards.
  const QMetaObject::Connection shown = connect(&encounter, &frmEvent::Acted, this, &frmqlmmain::Sync);
  encounter.Present(this);
  disconnect(shown);
}

void frmqlmmain::ShowSetupDialog() { host_.ShowSetupDialog(); }

QString frmqlmmain::ChooseLogFile(const QString& folder) {
  Sync();
  // The same rule as MsgBox: no parent once the window has closed.
  return host_.Files().SaveLog(closed_ ? nullptr : this, folder);
}

FileSink& frmqlmmain::LogDisk() { return host_.LogDisk(); }

void frmqlmmain::ShowDragon() {
  // The player sees the gold gone and the log line while the Dragon glares.
  Sync();
  host_.DragonWindow().exec();
}

// busy_ counts the actions that are still running, nested ones included. If closeEvent comes while
// busy_ is 1, it skips deleteLater. The outer Handle then sees closed_ and busy_ back at 0 and
// deletes the window itself.
void frmqlmmain::Handle(const std::function<void()>& action) {
  if (closed_) return;
  ++busy_;
  action();
  --busy_;
  if (!closed_) {
    Sync();
  } else if (busy_ == 0) {
    // The adventure ended inside the action. Now that no rule is running any more,
    // the window and its rules can go.
    deleteLater();
  }
}

// The arrow keys give their direction, and the keypad digits 8, 6, 2 and 4 do so only with
// KeypadModifier. Otherwise the typed letter is matched against the first letter of each button's
// tooltip, or its caption when it has none: S for search, D for the potion, H or O for the spell.
// The first match in that order wins.
QPushButton* frmqlmmain::ButtonForKey(const QKeyEvent& e) const {
  const bool keypad = e.modifiers() & Qt::KeypadModifier;
  switch (e.key()) {
    case Qt::Key_Up: return buttmove[North];
    case Qt::Key_Right: return buttmove[East];
    case Qt::Key_Down: return buttmove[South];
    case Qt::Key_Left: return buttmove[West];
    // The keypad's arrows while it types digits.
    case Qt::Key_8: return keypad ? buttmove[North] : nullptr;
    case Qt::Key_6: return keypad ? buttmove[East] : nullptr;
    case Qt::Key_2: return keypad ? buttmove[South] : nullptr;
    case Qt::Key_4: return keypad ? buttmove[West] : nullptr;
    default: break;
  }
  // Keys with Ctrl, Alt or Meta never match a letter, so they pass on to the focused control.
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return nullptr;
  const QString letter = e.text().left(1).toUpper();
  if (letter.isEmpty() || !letter.at(0).isLetter()) return nullptr;
  for (QPushButton* button : {buttsearch, buttpotion, butthealopen}) {
    const QString words = button->toolTip().isEmpty() ? button->text().trimmed() : button->toolTip();
    if (words.left(1).toUpper() == letter) return button;
  }
  return nullptr;
}

bool frmqlmmain::PressForKey(QKeyEvent& e) {
  QPushButton* button = ButtonForKey(e);
  if (!button) return false;
  // A held key does not walk on by itself: every step is a key press of its own.
  // The click is the button's own, so a hidden or disabled button does nothing.
  if (!e.isAutoRepeat() && !closed_ && button->isVisible() && button->isEnabled()) button->click();
  // The key counts as handled even when no click happened. Arrow keys and button letters therefore
  // never reach the log box or the default handling.
  return true;
}

bool frmqlmmain::eventFilter(QObject* watched, QEvent* e) {
  // Keys meant for the game end here. All other events go on to the base filter.
  if (e->type() == QEvent::KeyPress && PressForKey(*static_cast<QKeyEvent*>(e))) return true;
  return QWidget::eventFilter(watched, e);
}

void frmqlmmain::keyPressEvent(QKeyEvent* e) {
  // Keys that reach the window itself, rather than a child, are matched in the same way.
  if (!PressForKey(*e)) QWidget::keyPressEvent(e);
}

// The screen reader's text for the map. Columns and rows are given from 1, and the open ways are
// the move buttons the rules have enabled.
QString frmqlmmain::BoardDescription() const {
  const Adventure& r = *rules_;
  const RoomCell& here = r.g.CurrentRoom;
  const QString room = here.Kind == QLatin1String("tower")      ? QStringLiteral("a tower")
                       : here.Kind == QLatin1String("treasure") ? QStringLiteral("the Treasure Chamber")
                                                                : QStringLiteral("a room");
  static const char* const kWays[] = {"north", "east", "south", "west"};
  QStringList ways;
  for (int d = North; d <= West; ++d) {
    // A way is listed only while its move button is enabled.
    if (r.buttmove[d].Enabled) ways << QLatin1String(kWays[d]);
  }
  return QStringLiteral("You stand in %1, column %2, row %3. Ways open: %4.")
      .arg(room)
      .arg(here.Col + 1)
      .arg(here.Row + 1)
      .arg(ways.isEmpty() ? QStringLiteral("none") : ways.join(QStringLiteral(", ")));
}

bool frmqlmmain::event(QEvent* e) {
  // Each activation of the window calls Form_Activate, which calls Randomize.
  if (e->type() == QEvent::WindowActivate && !closed_ && rules_) rules_->Form_Activate();
  return QWidget::event(e);
}

// Every close is accepted, and the closed_ guard makes a second one do nothing. Form_Unload shows
// the setup dialog again.
void frmqlmmain::closeEvent(QCloseEvent* e) {
  e->accept();
  if (closed_) return;
  closed_ = true;
  Form_Unload();
  // While an action is under way its rules are still on the stack: Handle lets the
  // window go when it returns.
  if (busy_ == 0) deleteLater();
}

void frmqlmmain::Form_Unload() { host_.ShowSetupDialog(); }

void frmqlmmain::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The whole background is drawn at the origin, and the child widgets paint over it.
  p.drawPixmap(0, 0, background_);
}

}  // namespace qlm
