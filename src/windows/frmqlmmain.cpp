#include "windows/frmqlmmain.h"

#include "media/Art.h"
#include "ui/Accessibility.h"
#include "ui/Dialogs.h"
#include "ui/Fonts.h"
#include "ui/GameWindow.h"
#include "ui/Narration.h"
#include "ui/Placement.h"
#include "windows/frmEvent.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cstdlib>

namespace qlm {

namespace {

// What a button does, in words: its tooltip, or its caption where it has none.
QString WordsOf(const QPushButton& button) {
  return button.toolTip().isEmpty() ? button.text().trimmed() : button.toolTip();
}

QFont WindowFont(double points, bool bold) {
  QFont font(kWindowFont);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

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

void ShowCaption(QLabel* label, const QString& caption) {
  if (label->text() == caption) return;
  label->setText(caption);
  NarrowToFit(*label);
}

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
  button->setIconSize(image.size());
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

frmqlmmain::frmqlmmain(MainWindowHost& host)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      host_(host),
      background_(Art::Pixmap(Art::Background(), devicePixelRatioF())) {
  MakeGameWindow(*this);
  setObjectName(QStringLiteral("frmqlmmain"));
  setWindowTitle(tr("Quillmere"));
  setFixedSize(481, 509);
  setWindowIcon(Art::MapIcon());
  setCursor(Art::DaggerCursor(devicePixelRatioF()));
  setFont(WindowFont(8.25, false));
  ExposeAsWindow(*this);
  BuildControls();

  rules_ = std::make_unique<Adventure>(host_.State(), *this, host_.HighScore(), Art::BoardTexture());
  rules_->Form_Load();
  Sync();
  // The window opens on the map, where the arrows walk.
  Picture1->setFocus();
}

frmqlmmain::~frmqlmmain() = default;

void frmqlmmain::BuildControls() {
  const QFont labelFont = WindowFont(9.75, true);

  Picture1 = new QLabel(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setGeometry(18, 19, 222, 262);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The map takes the focus, so that a screen reader tells where the adventurer stands.
  Picture1->setFocusPolicy(Qt::StrongFocus);

  RTB = new QTextEdit(this);
  RTB->setObjectName(QStringLiteral("RTB"));
  ReadWithoutMarker(*RTB);
  RTB->setGeometry(252, 19, 214, 168);
  RTB->setFont(labelFont);
  RTB->setReadOnly(true);
  RTB->setAcceptRichText(false);
  // Read with a caret, line by line, once Tab has brought the focus here; a click
  // leaves the focus where it was, so the arrows go on walking.
  RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RTB->setFocusPolicy(Qt::TabFocus);
  RTB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The log box would show its own text cursor: it takes the window's dagger.
  RTB->setCursor(cursor());
  RTB->viewport()->setCursor(cursor());
  UseColours(*RTB, Surface::LogBox);

  // The cross of move buttons around the search button.
  const std::array<QRect, 4> moveRects = {QRect(339, 199, 45, 45), QRect(384, 246, 45, 45), QRect(340, 293, 45, 45),
                                          QRect(293, 246, 45, 45)};
  for (int i = 0; i < 4; ++i) {
    const QByteArray name = "buttmove_" + QByteArray::number(i);
    buttmove[i] = MakePictureButton(this, name.constData(), moveRects[i], Art::Arrow(i));
    static const char* const kWays[] = {QT_TR_NOOP("North"), QT_TR_NOOP("East"), QT_TR_NOOP("South"),
                                        QT_TR_NOOP("West")};
    buttmove[i]->setAccessibleName(tr(kWays[i]));
    buttmove[i]->setEnabled(false);
    connect(buttmove[i], &QPushButton::clicked, this, [this, i] { Handle([this, i] { rules_->buttmove_Click(i); }); });
  }

  buttsearch = MakePictureButton(this, "buttsearch", QRect(339, 246, 45, 45), Art::Torch());
  buttsearch->setToolTip(tr("Search and Plunder"));
  buttsearch->setAccessibleName(buttsearch->toolTip());
  {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    buttsearch->setFont(font);
  }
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
  MakeLabel(this, "Label1", QRect(20, 422, 26, 17), labelFont, tr("Life"));
  LblLife = MakeLabel(this, "LblLife", QRect(56, 422, 52, 17), labelFont);
  MakeLabel(this, "Label2", QRect(19, 445, 29, 17), labelFont, tr("Gold"));
  LblGold = MakeLabel(this, "LblGold", QRect(56, 445, 48, 17), labelFont);

  imgrope = MakePicture(this, "imgrope", QRect(333, 386, 61, 64), Art::Rope());
  imgrope->setToolTip(tr("You have a rope"));
  imgrope->setAccessibleName(imgrope->toolTip());
  imgrope->hide();

  buttpotion = MakePictureButton(this, "buttpotion", QRect(407, 386, 61, 64), Art::Potion());
  buttpotion->setToolTip(tr("Drink potion"));
  buttpotion->setAccessibleName(buttpotion->toolTip());
  buttpotion->hide();
  connect(buttpotion, &QPushButton::clicked, this, [this] { Handle([this] { rules_->buttpotion_Click(); }); });

  // The turn bar runs from the sun to the skull.
  MakePicture(this, "Image2", QRect(26, 468, 32, 30), Art::Sun())->setAccessibleName(tr("Sunrise"));
  turns = new QProgressBar(this);
  turns->setObjectName(QStringLiteral("turns"));
  turns->setGeometry(60, 473, 365, 21);
  turns->setRange(0, 30);
  turns->setValue(0);
  turns->setTextVisible(false);
  MakePicture(this, "Image1", QRect(432, 465, 25, 32), Art::Skull())->setAccessibleName(tr("Sunset"));
  Picture1->setAccessibleName(tr("Map of the dungeon"));
  RTB->setAccessibleName(tr("Log"));
  turns->setAccessibleName(tr("Turns"));
  ReadAsWords(*turns);
  LblLife->setAccessibleName(tr("Life"));
  LblGold->setAccessibleName(tr("Gold"));
  speech_ = new Announcer(*this);

  // The game's keys reach the window before any control: the log box never takes them.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  PutLabelsBeneath(*this);
}

void frmqlmmain::Sync() {
  if (closed_ || !rules_) return;
  const Adventure& r = *rules_;

  KeepFocus();
  for (int i = 0; i < 4; ++i) {
    buttmove[i]->setEnabled(r.Controls().buttmove[i].Enabled);
    buttmove[i]->setVisible(r.Controls().buttmove[i].Visible);
  }
  buttsearch->setEnabled(r.Controls().buttsearch.Enabled);
  buttsearch->setVisible(r.Controls().buttsearch.Visible);
  if (butthealopen->text() != r.Controls().butthealopen.Caption) {
    butthealopen->setText(r.Controls().butthealopen.Caption);
    NarrowToFit(*butthealopen);
  }
  butthealopen->setEnabled(r.Controls().butthealopen.Enabled);
  butthealopen->setVisible(r.Controls().butthealopen.Visible);
  buttpotion->setEnabled(r.Controls().buttpotion.Enabled);
  buttpotion->setVisible(r.Controls().buttpotion.Visible);
  imgrope->setVisible(r.Controls().imgrope.Visible);

  ShowCaption(LblName, r.Controls().LblName.Caption);
  ShowCaption(LblSpell, r.Controls().LblSpell.Caption);
  LblSpell->setVisible(r.Controls().LblSpell.Visible);
  ShowCaption(LblAbility, r.Controls().LblAbility.Caption);
  ShowCaption(LblToughness, r.Controls().LblToughness.Caption);
  ShowCaption(LblLuck, r.Controls().LblLuck.Caption);
  ShowCaption(LblLife, r.Controls().LblLife.Caption);
  ShowCaption(LblGold, r.Controls().LblGold.Caption);

  turns->setRange(r.Turns().Min(), r.Turns().Max());
  turns->setValue(r.Turns().Value());
  turns->setAccessibleDescription(TurnsLeftSentence(rules_->TurnsLeft()));
  butthealopen->setAccessibleName(r.Controls().butthealopen.Caption.trimmed());
  const Scene now = Here();  // what a screen reader is told of, worked out once
  if (boardDescribed_) Picture1->setAccessibleDescription(BoardDescription(now));
  LblLife->setAccessibleDescription(tr("%1 of %2").arg(r.Life()).arg(r.State().MaxLife));
  LblGold->setAccessibleDescription(r.Controls().LblGold.Caption);

  if (!shown_ || r.MainLog().Revision != shownRtbRevision_) {
    ShowLog(*RTB, r.MainLog().Text, r.MainLog().Caret);
    shownRtbRevision_ = r.MainLog().Revision;
  }
  if (!shown_ || r.BoardPictureRevision() != shownPictureRevision_) {
    Picture1->setPixmap(Art::Crisp(r.BoardPicture(), Picture1->devicePixelRatioF()));
    shownPictureRevision_ = r.BoardPictureRevision();
  }
  TellWhatHappened(now);
  shown_ = true;
}

void frmqlmmain::KeepFocus() {
  const Adventure& r = *rules_;
  const std::pair<QPushButton*, const ButtonState*> buttons[] = {
      {buttmove[0], &r.Controls().buttmove[0]}, {buttmove[1], &r.Controls().buttmove[1]},
      {buttmove[2], &r.Controls().buttmove[2]}, {buttmove[3], &r.Controls().buttmove[3]},
      {buttsearch, &r.Controls().buttsearch},   {butthealopen, &r.Controls().butthealopen},
      {buttpotion, &r.Controls().buttpotion}};
  QWidget* focused = focusWidget();
  for (const auto& [button, state] : buttons) {
    if (button == focused && (!state->Enabled || !state->Visible)) Picture1->setFocus();
  }
}

void frmqlmmain::TellWhatHappened(const Scene& now) {
  if (shown_) {
    const Told told = Narrate(spoken_, now);
    speech_->Say(told.now);
    if (!told.last.isEmpty()) speech_->SayLast(told.last);
  }
  spoken_ = now;
}

Scene frmqlmmain::Here() const {
  const Adventure& r = *rules_;
  Scene scene;
  scene.log = QString(r.MainLog().Text).remove(QLatin1Char('_'));
  scene.life = r.Life();
  scene.maxLife = r.State().MaxLife;
  scene.gold = r.GoldAmount();
  scene.goldShown = r.Controls().LblGold.Caption;
  scene.here = r.Board().Current();
  for (int d = North; d <= West; ++d) scene.open[d] = r.Controls().buttmove[d].Enabled;
  scene.turnsSpent = r.Turns().Value();
  scene.turnsLeft = r.TurnsLeft();
  scene.board = &r.Board();
  return scene;
}

MsgAnswer frmqlmmain::MsgBox(const QString& prompt, MsgButtons buttons, const QString& title) {
  // The player sees the new life points, log lines and buttons while the box is open;
  // a screen reader reads the box first, and what happened once the player is back.
  frmEvent* encounter = host_.ShownEncounterWindow();
  const Announcer::Hold quiet{speech_, encounter ? &encounter->Speech() : nullptr};
  KeepBoardQuiet();
  Sync();
  if (encounter) encounter->Sync();
  return host_.Boxes().Ask(closed_ ? nullptr : this, prompt, buttons, title);
}

void frmqlmmain::CloseMainWindow() {
  // What is left to say of the adventure is said in the setup dialog that comes back:
  // the result (the log's last line) first, then what waited, and not where the
  // adventurer stood.
  Sync();
  Announcer* next = host_.SetupSpeech();
  QString rest = speech_->Withdraw();
  if (next) {
    const QString log = QString(rules_->MainLog().Text).remove(QLatin1Char('_')).trimmed();
    const QString result = Sentences(log.mid(log.lastIndexOf(QLatin1Char('\n')) + 1));
    const qsizetype at = result.isEmpty() ? -1 : rest.lastIndexOf(result);
    if (at >= 0) {
      rest.remove(at, result.size());
      next->Say(result);
    }
  }
  // An adventure that ends inside an encounter takes the encounter window with it. What
  // the encounter has not said yet follows the result; the main log's first-person
  // account of the same fight is not told again.
  if (frmEvent* encounter = host_.ShownEncounterWindow()) {
    if (next) encounter->Speech().PassTo(*next);
    encounter->Rules().Abandon();
    rest.clear();
  }
  if (next) next->Say(rest.simplified());
  close();
}

Encounter& frmqlmmain::EncounterWindow() {
  frmEvent& window = host_.EncounterWindow();
  window.UseTempFiles(rules_->TempFiles());
  return window.Rules();
}

EncounterEnd frmqlmmain::ShowEncounter() {
  const Announcer::Hold quiet{speech_};
  KeepBoardQuiet();
  Sync();
  // Whatever the player does in the encounter shows at once on this window as well.
  frmEvent& encounter = host_.EncounterWindow();
  const QMetaObject::Connection shown = connect(&encounter, &frmEvent::Acted, this, &frmqlmmain::Sync);
  encounter.Present(this);
  disconnect(shown);
  // The encounter window has told the encounter: what the main log wrote of it, in
  // the first person, is not said again here (nor the life and gold it spoke), only
  // what comes after it and where the adventurer stands.
  speech_->Drop();
  const Scene now = Here();
  spoken_.log = now.log;
  spoken_.life = now.life;
  spoken_.gold = now.gold;
  // The square waited behind the encounter and went with what was dropped: it is said
  // once more, after whatever comes next.
  spoken_.here.Col = spoken_.here.Row = -1;
  // A player who goes on before the encounter has spoken hears its words here.
  encounter.Speech().PassTo(*speech_);
  return encounter.Rules().End();
}

void frmqlmmain::ShowSetupDialog() { host_.ShowSetupDialog(); }

QString frmqlmmain::ChooseLogFile(const QString& folder) {
  const Announcer::Hold quiet{speech_};
  KeepBoardQuiet();
  Sync();
  return host_.Files().SaveLog(closed_ ? nullptr : this, folder);
}

FileSink& frmqlmmain::LogDisk() { return host_.LogDisk(); }

void frmqlmmain::ShowDragon() {
  // The player sees the gold gone and the log line while the Dragon glares.
  const Announcer::Hold quiet{speech_};
  KeepBoardQuiet();
  Sync();
  host_.DragonWindow().exec();
}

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
  if (TellStateForKey(e)) return true;
  QPushButton* button = ButtonForKey(e);
  const QString letter = e.text().left(1).toUpper();
  if (!button) {
    // Any other letter does nothing, and says so.
    const bool plain = !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plain || letter.isEmpty() || !letter.at(0).isLetter()) return false;
    if (!e.isAutoRepeat() && !closed_) speech_->Say(NoSuchKey(letter));
    return true;
  }
  // A held key does not walk on by itself: every step is a key press of its own.
  // The click is the button's own, so a hidden or disabled button does nothing, and
  // the player hears why.
  if (e.isAutoRepeat() || closed_) return true;
  if (button->isVisible() && button->isEnabled()) {
    button->click();
  } else {
    speech_->Say(WhyNot(*button));
  }
  return true;
}

QString frmqlmmain::WhyNot(const QPushButton& button) const {
  if (std::find(buttmove.begin(), buttmove.end(), &button) != buttmove.end())
    //: Spoken when an arrow key meets a wall; %1 lists the ways open ("north, east") or says "none".
    return tr("A wall there. Ways open: %1.").arg(OpenWays(Here().open));
  //: Spoken when the search key is pressed where nothing can be searched.
  if (&button == buttsearch) return tr("Nothing to search here.");
  //: Spoken when the potion key is pressed without a potion.
  if (&button == buttpotion && !button.isVisible()) return tr("You have no potion.");
  //: Spoken when a button's key is pressed while the button cannot be used; %1 is the button ("Healing").
  return tr("%1: not possible now.").arg(WordsOf(button));
}

void frmqlmmain::DescribeBoardOnAction(const QEvent& e) {
  if (boardDescribed_ || closed_ || !rules_) return;
  if (e.type() != QEvent::KeyPress && e.type() != QEvent::MouseButtonPress) return;
  boardDescribed_ = true;
  Picture1->setAccessibleDescription(BoardDescription(Here()));
}

bool frmqlmmain::eventFilter(QObject* watched, QEvent* e) {
  DescribeBoardOnAction(*e);
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    // In the log, reached with Tab, the arrows and the page keys move its caret.
    static const int kCaretKeys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    if (watched == RTB && RTB->hasFocus() &&
        std::find(std::begin(kCaretKeys), std::end(kCaretKeys), key->key()) != std::end(kCaretKeys))
      return false;
    if (PressForKey(*key)) return true;
  }
  return QWidget::eventFilter(watched, e);
}

void frmqlmmain::keyPressEvent(QKeyEvent* e) {
  if (!PressForKey(*e)) QWidget::keyPressEvent(e);
}

bool frmqlmmain::TellStateForKey(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int key = e.key();
  if (key != Qt::Key_I && key != Qt::Key_N && key != Qt::Key_R && key != Qt::Key_L && key != Qt::Key_F1) return false;
  if (e.isAutoRepeat() || closed_) return true;
  if (key == Qt::Key_F1) {
    Help::Open(*this, tr("Keys in the main window"), HelpKeys());
  } else if (key == Qt::Key_I) {
    speech_->Say(StateSentence(Here()));
  } else if (key == Qt::Key_N) {
    speech_->Say(Neighbourhood(Here()));
  } else if (key == Qt::Key_R) {
    speech_->Repeat();
  } else {
    speech_->Say(KeysHere());
  }
  return true;
}

std::vector<Help::Key> frmqlmmain::HelpKeys() const {
  //: In the help's list of keys.
  std::vector<Help::Key> keys = {{tr("Arrow keys (the keypad's too)"), tr("walk, where the way is open")}};
  for (const QPushButton* button : {buttsearch, buttpotion, butthealopen}) {
    const QString words = WordsOf(*button);
    if (!words.isEmpty()) keys.push_back({words.left(1).toUpper(), words});
  }
  keys.push_back({QStringLiteral("I"), tr("speaks your life, gold, the turns left and the square")});
  keys.push_back({QStringLiteral("N"), tr("speaks what lies around")});
  for (const Help::Key& speaking : Help::SpeakingKeys()) keys.push_back(speaking);
  return keys;
}

QString frmqlmmain::KeysHere() const {
  QStringList keys;
  for (const QPushButton* move : buttmove) {
    if (move->isVisible() && move->isEnabled()) {
      //: A key and what it does, in the list of keys: the arrow keys.
      keys << tr("arrow keys, walk");
      break;
    }
  }
  for (const QPushButton* button : {buttsearch, buttpotion, butthealopen}) {
    if (!button->isVisible() || !button->isEnabled()) continue;
    keys << KeyEntry(WordsOf(*button));
  }
  //: A key and what it does, in the list of keys: the neighbourhood key.
  keys << tr("N, what lies around");
  return KeysSentence(keys);
}

// While another window is in front the map keeps where the adventurer stands to
// itself, and goes on keeping it once the window is back until the player acts here
// (DescribeBoardOnAction): coming back, a screen reader reads the map as it takes the
// focus (later, the busier the machine), and the new lines come first, then the
// square, once.
void frmqlmmain::KeepBoardQuiet() {
  boardDescribed_ = false;
  Picture1->setAccessibleDescription(QString());
}

bool frmqlmmain::event(QEvent* e) {
  DescribeBoardOnAction(*e);
  if (e->type() == QEvent::WindowActivate && !closed_ && rules_) rules_->Form_Activate();
  return QWidget::event(e);
}

void frmqlmmain::closeEvent(QCloseEvent* e) {
  e->accept();
  if (closed_) return;
  closed_ = true;
  // The player closed the window with the adventure under way: it ends here, with no
  // closing line, no score and no log, and a screen reader says so in the dialog that
  // comes back.
  if (rules_ && rules_->Running()) {
    rules_->LeftUnfinished();
    if (Announcer* next = host_.SetupSpeech()) {
      next->Say(tr("You left the adventure unfinished: no score, no log."));
    }
  }
  Form_Unload();
  // While an action is under way its rules are still on the stack: Handle lets the
  // window go when it returns.
  if (busy_ == 0) deleteLater();
}

void frmqlmmain::Form_Unload() { host_.ShowSetupDialog(); }

void frmqlmmain::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}

}  // namespace qlm
