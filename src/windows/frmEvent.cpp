#include "windows/frmEvent.h"

#include "game/Catalogue.h"
#include "media/Art.h"
#include "media/ClipDecoder.h"
#include "media/Resources.h"
#include "ui/Accessibility.h"
#include "ui/Dialogs.h"
#include "ui/Fonts.h"
#include "ui/GameWindow.h"
#include "ui/Narration.h"
#include "ui/Placement.h"
#include "windows/Help.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <string_view>

namespace qlm {

namespace {

// A 61 x 64 dark grey picture button that names its action only in its tooltip.
QPushButton* MakeButton(QWidget* parent, const char* name, int left, const QString& tooltip) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(left, 289, 61, 64);  // top 4335 twips, 915 x 960
  button->setToolTip(tooltip);
  button->setAccessibleName(tooltip);
  UseColours(*button, Surface::PictureButton);
  const QImage picture = Art::EncounterButton(QLatin1String(name));
  if (!picture.isNull()) {
    button->setIcon(Art::Icon(picture));
    button->setIconSize(picture.size());
  }
  button->setFocusPolicy(Qt::TabFocus);
  // No button is the dialog's default: Enter presses the button that has the focus,
  // or Go on where it is shown (PressForKey), never the first button in the Tab order.
  button->setAutoDefault(false);
  button->hide();
  return button;
}

// What a picture or a clip of the catalogue shows, for a screen reader.
QString WhatItShows(const QString& id) {
  return frmEvent::tr(catalogue::ShowsOf(std::string_view(id.toLatin1().constData())));
}

}  // namespace

frmEvent::frmEvent(GlobalState& state, MessageBoxes& boxes)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      rules_(state, *this),
      boxes_(boxes),
      background_(Art::Pixmap(Art::Background(), devicePixelRatioF())) {
  MakeGameWindow(*this);
  setObjectName(QStringLiteral("frmEvent"));
  setModal(true);
  // A window, not a dialog, to a screen reader: it then reads what happens here
  // without naming the window before every line.
  ExposeAsWindow(*this);
  setFixedSize(324, 360);  // 4860 x 5400 twips
  QFont font(kWindowFont);
  font.setPointSizeF(8.25);
  setFont(font);

  // The picture area lies under the video area, which hides it while a clip shows.
  const QRect area(1, 4, 322, 195);  // in twips: at 15, 60, 4830 x 2925
  ImgEvent = new QLabel(this);
  ImgEvent->setObjectName(QStringLiteral("ImgEvent"));
  ImgEvent->setGeometry(area);
  ImgEvent->setAlignment(Qt::AlignCenter);
  ImgEvent->setAccessibleName(tr("Picture"));
  ImgEvent->hide();
  Frame = new QWidget(this);
  Frame->setObjectName(QStringLiteral("Frame"));
  Frame->setGeometry(area);
  Frame->setAutoFillBackground(true);
  Frame->setAccessibleName(tr("Clip"));
  UseColours(*Frame, Surface::ClipArea);
  Frame->hide();

  rtb2 = new QTextEdit(this);
  rtb2->setObjectName(QStringLiteral("rtb2"));
  ReadWithoutMarker(*rtb2);
  rtb2->setGeometry(0, 203, 321, 78);  // in twips: at 0, 3045, 4815 x 1170
  rtb2->setReadOnly(true);
  rtb2->setAccessibleName(tr("Messages"));
  rtb2->setAcceptRichText(false);
  QFont boxFont(kWindowFont);
  boxFont.setPointSizeF(9.75);
  boxFont.setBold(true);
  rtb2->setFont(boxFont);

  buttfight = MakeButton(this, "buttfight", 11, tr("Fight!"));
  buttcomb = MakeButton(this, "buttcomb", 11, tr("Fight!"));
  buttescape = MakeButton(this, "buttescape", 71, tr("Escape!"));
  buttwnsee = MakeButton(this, "buttwnsee", 131, tr("Wait and see..."));
  buttsearch = MakeButton(this, "buttsearch", 191, tr("Search and Plunder"));
  buttsex = MakeButton(this, "buttsex", 191, tr("Whatever"));
  buttcont = MakeButton(this, "buttcont", 251, tr("Go on"));
  connect(buttfight, &QPushButton::clicked, this, [this] { Click(&Encounter::buttfight_Click); });
  connect(buttcomb, &QPushButton::clicked, this, [this] { Click(&Encounter::buttcomb_Click); });
  connect(buttescape, &QPushButton::clicked, this, [this] { Click(&Encounter::buttescape_Click); });
  connect(buttwnsee, &QPushButton::clicked, this, [this] { Click(&Encounter::buttwnsee_Click); });
  connect(buttsearch, &QPushButton::clicked, this, [this] { Click(&Encounter::buttsearch_Click); });
  connect(buttsex, &QPushButton::clicked, this, [this] { Click(&Encounter::buttsex_Click); });
  connect(buttcont, &QPushButton::clicked, this, [this] { Click(&Encounter::buttcont_Click); });

  speech_ = new Announcer(*this);

  // Load: the player draws into the video area.
  MM_.setDisplay(Frame);
  MM_.DeviceType = QStringLiteral("AVIVideo");
  connect(&MM_, &MM::Done, this, &frmEvent::MM_Done);
  PutLabelsBeneath(*this);
  CentreOnScreen(*this);
  // The window's keys reach it before any control: the message box never takes them.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

frmEvent::~frmEvent() { MM_.Command(QStringLiteral("Close")); }

void frmEvent::Sync() {
  setWindowTitle(rules_.Caption);
  KeepFocus();
  const std::pair<QPushButton*, const ButtonState*> buttons[] = {
      {buttfight, &rules_.buttfight}, {buttcomb, &rules_.buttcomb},     {buttescape, &rules_.buttescape},
      {buttwnsee, &rules_.buttwnsee}, {buttsearch, &rules_.buttsearch}, {buttsex, &rules_.buttsex},
      {buttcont, &rules_.buttcont}};
  for (const auto& [button, state] : buttons) button->setVisible(state->Visible);
  ImgEvent->setVisible(rules_.ImgEvent.Visible);
  Frame->setVisible(rules_.Frame.Visible);
  // The window tells what it shows when it comes up.
  setAccessibleDescription(rules_.Frame.Visible ? clipShows_ : rules_.ImgEvent.Visible ? pictureShows_ : QString());
  if (rules_.rtb2.Revision != shownRtb2Revision_) {
    ShowLog(*rtb2, rules_.rtb2.Text, rules_.rtb2.Caret);
    shownRtb2Revision_ = rules_.rtb2.Revision;
    // Until the player first acts, the caret of a focused box stands on the first
    // line: a screen reader reads that line as the window comes up, and the
    // announcement goes on from there.
    if (opening_ && focusWidget() == rtb2) rtb2->moveCursor(QTextCursor::Start);
  }
  TellWhatHappened();
}

void frmEvent::KeepFocus() {
  // Fight! takes up the fight and strikes the blows after it, as one button to the player.
  const std::pair<QPushButton*, QPushButton*> pairs[] = {
      {buttfight, buttcomb}, {buttcomb, buttfight}, {buttsearch, buttsex}, {buttsex, buttsearch}};
  const std::pair<QPushButton*, const ButtonState*> buttons[] = {
      {buttfight, &rules_.buttfight}, {buttcomb, &rules_.buttcomb},     {buttescape, &rules_.buttescape},
      {buttwnsee, &rules_.buttwnsee}, {buttsearch, &rules_.buttsearch}, {buttsex, &rules_.buttsex},
      {buttcont, &rules_.buttcont}};
  auto shown = [&buttons](QPushButton* button) {
    for (const auto& [b, state] : buttons) {
      if (b == button) return state->Visible;
    }
    return false;
  };
  QWidget* focused = focusWidget();
  auto* button = qobject_cast<QPushButton*>(focused);
  if (!button || shown(button)) return;
  for (const auto& [from, to] : pairs) {
    if (from == button && shown(to)) {
      to->setFocus();
      return;
    }
  }
  for (const auto& [b, state] : buttons) {
    if (state->Visible) {
      b->setFocus();
      return;
    }
  }
}

void frmEvent::TellWhatHappened() {
  if (!isVisible()) return;
  QStringList said;
  const QString box = QString(rules_.rtb2.Text).remove(QLatin1Char('_'));
  QString news = box.startsWith(spokenBox_) ? box.mid(spokenBox_.size()) : box;
  // The first line is read with the focused box as the window comes up: once.
  if (spokenLife_ < 0 && opening_ && focusWidget() == rtb2) news = news.mid(news.indexOf(QLatin1Char('\n')) + 1);
  said << Sentences(news);
  // What the picture or the clip shows when it changes (the empty room after a
  // fight, a drawing found). When the window comes up, a screen reader reads it as
  // the window's description.
  const QString shows = accessibleDescription();
  if (!shows.isEmpty() && shows != spokenShows_ && isActiveWindow()) said << shows;
  spokenShows_ = shows;
  spokenBox_ = box;
  if (const AdventureActions* main = rules_.MainWindow()) {
    // The first words of an encounter tell the life the adventurer brings into it;
    // where its damage is taken as the window goes (bats, snakes, the centipede) the
    // main window tells the life after it.
    const bool damageAfter = catalogue::RowOf(rules_.Kind()).group == catalogue::Group::Swarm;
    if (main->Life() != spokenLife_ && !damageAfter) said << LifeSentence(main->Life(), main->MaxLife());
    if (spokenLife_ >= 0 && main->GoldAmount() != spokenGold_) said << GoldSentence(main->GoldCaption());
    spokenLife_ = main->Life();
    spokenGold_ = main->GoldAmount();
  }
  said.removeAll(QString());
  speech_->Say(said.join(QLatin1Char(' ')));
}

bool frmEvent::TellStateForKey(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int key = e.key();
  if (key != Qt::Key_I && key != Qt::Key_R && key != Qt::Key_L && key != Qt::Key_F1) return false;
  if (e.isAutoRepeat()) return true;
  const AdventureActions* main = rules_.MainWindow();
  QPushButton* const buttons[] = {buttfight, buttcomb, buttescape, buttwnsee, buttsearch, buttsex, buttcont};
  if (key == Qt::Key_F1) {
    std::vector<Help::Key> keys;
    QStringList listed;
    for (const QPushButton* button : buttons) {
      const QString words = button->toolTip();
      if (words.isEmpty() || listed.contains(words)) continue;
      listed << words;
      keys.push_back({words.left(1).toUpper(), words});
    }
    //: In the help's list of keys.
    keys.push_back({tr("Space, Enter"), tr("press the button that has the focus")});
    keys.push_back({tr("Enter"), tr("\"Go on\", when no button has the focus")});
    keys.push_back({tr("Escape"), tr("\"Go on\", where it is shown")});
    keys.push_back({QStringLiteral("I"), tr("speaks your life, gold and the turns left")});
    for (const Help::Key& speaking : Help::SpeakingKeys()) keys.push_back(speaking);
    Help::Open(*this, tr("Keys in the encounter window"), keys);
  } else if (key == Qt::Key_I && main) {
    speech_->Say(SpokenState(main->Life(), main->MaxLife(), main->GoldCaption(), main->TurnsLeft()));
  } else if (key == Qt::Key_R) {
    speech_->Repeat();
  } else if (key == Qt::Key_L) {
    QStringList keys;
    for (const QPushButton* button : buttons) {
      if (button->isVisible() && button->isEnabled()) keys << KeyEntry(button->toolTip());
    }
    speech_->Say(KeysSentence(keys));
  }
  return true;
}

QByteArray frmEvent::TableBytes(const QString& id) {
  const QString file = files_.table;
  QByteArray bytes;
  if (Extract(id, QStringLiteral("TXT"), file)) {
    QFile table(TempFilePath(file));
    if (table.open(QIODevice::ReadOnly)) bytes = table.readAll();
  }
  DeleteTempFile(file);
  return bytes;
}

void frmEvent::LoadPicture(const QString& id) {
  const QString file = files_.picture;
  QImage picture;
  if (Extract(id, QStringLiteral("JPG"), file)) picture.load(TempFilePath(file));
  DeleteTempFile(file);
  // Pictures show at their own size; only one larger than the area (the empty room) is
  // scaled down to fill it.
  if (!picture.isNull() && (picture.width() > ImgEvent->width() || picture.height() > ImgEvent->height())) {
    picture = picture.scaled(ImgEvent->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  }
  ImgEvent->setPixmap(Art::CataloguePixmap(id, picture, ImgEvent->devicePixelRatioF()));
  pictureShows_ = WhatItShows(id);
  ImgEvent->setAccessibleDescription(pictureShows_);
}

void frmEvent::OpenClip(const QString& id) {
  const QString file = files_.clip;
  if (!Extract(id, QStringLiteral("AVI"), file)) return;
  clipShows_ = WhatItShows(id);
  Frame->setAccessibleDescription(clipShows_);
  Frame->show();
  MM_.Notify = true;
  MM_.FileName = file;
  MM_.Command(QStringLiteral("Open"));
}

void frmEvent::CloseClip() {
  Frame->hide();
  MM_.Command(QStringLiteral("Close"));
  DeleteTempFile(files_.clip);
}

void frmEvent::Hide() { hide(); }

// Every finished command starts the clip again, so the one-second clip loops
// until the window stops it.
void frmEvent::MM_Done(int NotifyCode) {
  MM_.Command(QStringLiteral("Close"));
  // A clip that cannot be played is not tried again and again: the area stays grey.
  if (NotifyCode == MM::Failure) {
    QString problem;
    if (!ClipDecoderReady(&problem) && !toldNoClips_) {
      // Once a run: the encounters go on with a grey video area.
      toldNoClips_ = true;
      //: %1 is the reason.
      boxes_.Ask(this, tr("The encounter clips cannot be shown:\n%1\nThe encounters go on without them.").arg(problem),
                 MsgButtons::OKOnly, QStringLiteral("Quillmere"));
    }
    return;
  }
  MM_.Command(QStringLiteral("Open"));
  if (NotifyCode != MM::Aborted) MM_.Command(QStringLiteral("Play"));
}

void frmEvent::Click(void (Encounter::*handler)()) {
  opening_ = false;
  (rules_.*handler)();
  emit Acted();
  if (isVisible()) Sync();
}

bool frmEvent::PressForKey(QKeyEvent& e) {
  if (TellStateForKey(e)) return true;
  if (e.isAutoRepeat() || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
  const bool enter = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
  const bool space = e.key() == Qt::Key_Space;
  const QString letter = e.text().left(1).toUpper();
  QPushButton* const buttons[] = {buttfight, buttcomb, buttescape, buttwnsee, buttsearch, buttsex, buttcont};
  auto pressable = [](const QPushButton* button) { return button->isVisible() && button->isEnabled(); };
  // Space and Enter press the button that has the focus, as in any window; with no
  // button focused, Enter presses Go on, the window's default.
  if (enter || space) {
    for (QPushButton* button : buttons) {
      if (focusWidget() == button && pressable(button)) {
        button->click();
        return true;
      }
    }
    if (space) return false;
  }
  for (QPushButton* button : buttons) {
    if (!pressable(button)) continue;
    const bool named = !letter.isEmpty() && letter.at(0).isLetter() && button->toolTip().left(1).toUpper() == letter;
    if (named || (enter && button == buttcont)) {
      button->click();  // the click's own way, and nothing else
      return true;
    }
  }
  // Any other letter does nothing, and says so.
  if (!letter.isEmpty() && letter.at(0).isLetter()) {
    speech_->Say(NoSuchKey(letter));
    return true;
  }
  return false;
}

bool frmEvent::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress && isVisible() && PressForKey(*static_cast<QKeyEvent*>(e))) return true;
  return QDialog::eventFilter(watched, e);
}

void frmEvent::keyPressEvent(QKeyEvent* e) {
  if (!PressForKey(*e)) QDialog::keyPressEvent(e);
}

void frmEvent::Present(QWidget* mainWindow) {
  // Owned by the main window on the desktop: it stays above it, is iconified with it
  // and cannot be lost behind it.
  if (mainWindow && mainWindow->windowHandle()) {
    winId();
    windowHandle()->setTransientParent(mainWindow->windowHandle());
  }
  // Every encounter starts with no button in focus, whatever the last one left: Enter
  // goes on, and Tab picks a button for Space or Enter.
  rtb2->setFocus(Qt::OtherFocusReason);
  starting_ = true;
  exec();
  starting_ = false;
}

void frmEvent::showEvent(QShowEvent* e) {
  Sync();
  QDialog::showEvent(e);
  if (!starting_) return;
  starting_ = false;
  rules_.Form_Activate();
  emit Acted();
  Sync();
}

void frmEvent::hideEvent(QHideEvent* e) {
  // The next encounter is told from its first line.
  opening_ = true;
  spokenBox_.clear();
  spokenShows_.clear();
  spokenLife_ = -1;
  QDialog::hideEvent(e);
}

// The window offers no way out but Go on: closing it counts as Go on once that is shown.
void frmEvent::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (rules_.buttcont.Visible) Click(&Encounter::buttcont_Click);
}

void frmEvent::reject() {
  if (rules_.buttcont.Visible) Click(&Encounter::buttcont_Click);
}

void frmEvent::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}

}  // namespace qlm
