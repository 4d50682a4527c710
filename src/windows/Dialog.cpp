#include "windows/Dialog.h"

#include "media/Art.h"
#include "ui/Accessibility.h"
#include "ui/Fonts.h"
#include "ui/GameWindow.h"
#include "ui/Placement.h"
#include "windows/Help.h"
#include "windows/Windows.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace qlm {

namespace {

// The dialog's layout is measured in twips; 15 of them make a pixel.
QRect Twips(int left, int top, int width, int height) {
  auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
  return QRect(px(left), px(top), px(width), px(height));
}

// A text box that selects its text when it receives the focus: the selection runs
// from where it started the last time (the beginning, at first) to the end.
class SelectingTextBox final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    setSelection(std::min<int>(start_, text().size()), text().size());
  }
  void focusOutEvent(QFocusEvent* e) override {
    start_ = hasSelectedText() ? selectionStart() : cursorPosition();
    QLineEdit::focusOutEvent(e);
  }

 private:
  int start_ = 0;
};

// A button whose caption runs onto a second line when one line is too short for it,
// as "Enter Dungeon!" does on the dialog's tall buttons.
class WrappingButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
  }
};

template <typename W>
W* Place(W* widget, const char* name, const QRect& rect) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(rect);
  if constexpr (std::is_base_of_v<QAbstractButton, W>) NarrowToFit(*widget, std::is_same_v<W, WrappingButton>);
  return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect, const QString& caption = QString()) {
  auto* label = Place(new QLabel(caption, parent), name, rect);
  label->setTextFormat(Qt::PlainText);
  NarrowToFit(*label);
  return label;
}

QLabel* MakeValueLabel(QWidget* parent, const char* name, const QRect& rect) {
  QLabel* label = MakeLabel(parent, name, rect);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name, const QRect& rect, const QString& text, bool selectOnFocus) {
  QLineEdit* box = selectOnFocus ? new SelectingTextBox(text, parent) : new QLineEdit(text, parent);
  Place(box, name, rect);
  ReadWhole(*box);
  box->setCursorPosition(0);
  UseColours(*box, Surface::TextBox);
  return box;
}

}  // namespace

Dialog::Dialog(Windows& windows)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      windows_(windows),
      rules_(windows.State(), windows.HighScore()),
      background_(Art::Pixmap(Art::Background(), devicePixelRatioF())) {
  MakeGameWindow(*this);
  setObjectName(QStringLiteral("Dialog"));
  setWindowTitle(tr("Quillmere - Setup"));
  setFixedSize(Twips(0, 0, 6450, 5280).size());
  setWindowIcon(Art::CandleSkullIcon());
  QFont font(kWindowFont);
  font.setPointSizeF(9.75);
  font.setBold(true);
  setFont(font);
  ExposeAsWindow(*this);
  BuildControls();
  speech_ = new Announcer(*this);
  PutLabelsBeneath(*this);
  SetTabOrder();
  // F1 and Ctrl+H work whichever control has the focus, before a text box takes
  // Ctrl+H for its own.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  // Loading: the first spell and a first roll of the attributes.
  rules_.Form_Load();
  SpellList->setCurrentIndex(0);
  ShowSpell();
  ShowAttributes();
  connect(SpellList, &QComboBox::currentIndexChanged, this, &Dialog::Combo1_Click);

  NameBox->setFocus();
  CentreOnScreen(*this);
}

Dialog::~Dialog() = default;

void Dialog::BuildControls() {
  HighScoreLabel = MakeLabel(this, "Label13", Twips(15, 105, 6420, 375));
  HighScoreLabel->setAlignment(Qt::AlignCenter);
  QFont summaryFont = font();
  summaryFont.setPointSizeF(12);
  HighScoreLabel->setFont(summaryFont);

  MakeLabel(this, "Label5", Twips(135, 855, 690, 285), tr("Ability"));
  AbilityLabel = MakeValueLabel(this, "Label1", Twips(1275, 810, 510, 315));
  MakeLabel(this, "Label6", Twips(135, 1200, 1035, 285), tr("Toughness"));
  ToughnessLabel = MakeValueLabel(this, "Label2", Twips(1275, 1155, 510, 315));
  MakeLabel(this, "Label7", Twips(135, 1530, 600, 285), tr("Luck"));
  LuckLabel = MakeValueLabel(this, "Label3", Twips(1275, 1515, 510, 315));
  MakeLabel(this, "Label8", Twips(135, 1920, 825, 285), tr("Max Life Points"));
  MaxLifeLabel = MakeValueLabel(this, "Label4", Twips(1275, 1875, 510, 315));

  RerollButton = Place(new QPushButton(tr("Reroll"), this), "Command1", Twips(120, 2430, 1215, 375));
  connect(RerollButton, &QPushButton::clicked, this, [this] {
    rules_.Roll();
    ShowAttributes();
    speech_->Say(RerollButton->accessibleDescription());
  });

  // Each box is tied to the label beside it, which a screen reader reads as its name.
  QLabel* nameLabel = MakeLabel(this, "Label10", Twips(2115, 840, 600, 285), tr("Name"));
  NameBox = MakeTextBox(this, "Text1", Twips(2730, 795, 2655, 375),
                        HighScoreFile::ShownName(HighScoreFile::kDefaultName), true);
  nameLabel->setBuddy(NameBox);
  QLabel* ageLabel = MakeLabel(this, "Label14", Twips(2235, 1470, 330, 285), tr("Age"));
  AgeBox = MakeTextBox(this, "Text2", Twips(2730, 1425, 540, 375), QStringLiteral("99"), true);
  ageLabel->setBuddy(AgeBox);

  auto* frame = Place(new QFrame(this), "Frame1", Twips(3345, 1410, 2955, 420));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setAutoFillBackground(true);
  UseColours(*frame, Surface::SexFrame);
  QLabel* sexLabel = MakeLabel(frame, "Label16", Twips(90, 75, 405, 225), tr("Sex"));
  auto* yes = Place(new QRadioButton(tr("Yes!"), frame), "Option4", Twips(660, 75, 690, 270));
  yes->setEnabled(false);  // shown, but never to be had
  MaleOption = Place(new QRadioButton(ShownLetterOf(Sex::Male), frame), "Option2", Twips(1575, 75, 495, 255));
  // Wider than the letter F needs: to the frame's edge, room for W and its swash.
  FemaleOption = Place(new QRadioButton(ShownLetterOf(Sex::Female), frame), "Option3", Twips(2325, 75, 600, 270));
  for (QRadioButton* option : {yes, MaleOption, FemaleOption}) JoinOptionGroup(*option, *sexLabel);
  MaleOption->setAccessibleName(tr("Male"));
  FemaleOption->setAccessibleName(tr("Female"));
  auto* sex = new QButtonGroup(this);
  sex->addButton(yes);
  sex->addButton(MaleOption);
  sex->addButton(FemaleOption);
  MaleOption->setChecked(true);

  QLabel* creditCard = MakeLabel(this, "Label15", Twips(1845, 1965, 870, 465), tr("Credit Card No"));
  creditCard->setFont(font());  // two lines tall: it wraps, and narrows only when the words need it
  creditCard->setWordWrap(true);
  NarrowToFit(*creditCard);
  CreditCardBox = MakeTextBox(this, "Text3", Twips(2730, 2055, 2655, 375), QString(), false);
  CreditCardBox->setToolTip(tr("Just kiddin'"));
  creditCard->setBuddy(CreditCardBox);
  // The text boxes are named after the labels beside them.
  NameBox->setAccessibleName(tr("Name"));
  AgeBox->setAccessibleName(tr("Age"));
  CreditCardBox->setAccessibleName(tr("Credit Card No"));

  QLabel* spellLabel = MakeLabel(this, "Label9", Twips(2115, 2655, 2235, 285), tr("Spell"));
  SpellList = Place(new QComboBox(this), "Combo1", Twips(2115, 2940, 2250, 375));
  spellLabel->setBuddy(SpellList);
  SpellList->setEditable(false);
  for (const Spell spell : kSpells) SpellList->addItem(ShownNameOf(spell));
  SpellDescriptionLabel = MakeLabel(this, "Label12", Twips(2100, 3405, 4185, 885));
  SpellDescriptionLabel->setWordWrap(true);
  SpellDescriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  QLabel* towerLabel = MakeLabel(this, "Label11", Twips(120, 3180, 1380, 285), tr("Entry Tower"));
  // Laid out like the corners of a map: NW NE above, SW SE below.
  const std::array<QRect, 4> towerRects = {Twips(120, 3510, 705, 255), Twips(975, 3510, 705, 255),
                                           Twips(975, 3825, 705, 255), Twips(120, 3825, 705, 255)};
  TowerOptions = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    const QByteArray name = "Option1_" + QByteArray::number(i);
    auto* option = Place(new QRadioButton(ShownName(qlm::kTowers[i]), this), name.constData(), towerRects[i]);
    JoinOptionGroup(*option, *towerLabel);
    TowerOptions->addButton(option, i);
  }
  TowerOptions->button(0)->setChecked(true);
  connect(TowerOptions, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    if (const std::optional<Corner> tower = CornerAt(index); checked && tower) rules_.ChooseTower(*tower);
  });

  auto* about = Place(new WrappingButton(tr("About..."), this), "Command3", Twips(1530, 4410, 1080, 750));
  connect(about, &QPushButton::clicked, this, [this] { windows_.ShowAbout(); });
  auto* logs = Place(new WrappingButton(tr("View Logs"), this), "Command2", Twips(2760, 4410, 1080, 750));
  connect(logs, &QPushButton::clicked, this, [this] { windows_.ViewLogs(); });

  auto* enter = Place(new WrappingButton(tr("Enter Dungeon!"), this), "OKButton", Twips(3990, 4410, 1080, 750));
  connect(enter, &QPushButton::clicked, this, &Dialog::OKButton_Click);
  auto* cancel = Place(new WrappingButton(tr("Another time..."), this), "CancelButton", Twips(5220, 4410, 1080, 750));
  connect(cancel, &QPushButton::clicked, this, [this] { windows_.EndProgram(); });
}

void Dialog::SetTabOrder() {
  // Name, age, credit card, spell, the towers as they stand on the map, the buttons,
  // then the sex and "About...".
  const char* const order[] = {"Text1",     "Text2",     "Text3",    "Combo1",   "Option1_0", "Option1_1",
                               "Option1_3", "Option1_2", "Command1", "OKButton", "Command2",  "CancelButton",
                               "Option4",   "Option2",   "Option3",  "Command3"};
  QWidget* previous = nullptr;
  for (const char* name : order) {
    auto* widget = findChild<QWidget*>(QLatin1String(name));
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void Dialog::ShowAttributes() {
  const struct {
    QLabel* label;
    QString caption;  // of the label beside it
    const QString& value;
  } values[] = {{AbilityLabel, tr("Ability"), rules_.AbilityText},
                {ToughnessLabel, tr("Toughness"), rules_.ToughnessText},
                {LuckLabel, tr("Luck"), rules_.LuckText},
                {MaxLifeLabel, tr("Max Life Points"), rules_.MaxLifeText}};
  QStringList roll;
  for (const auto& value : values) {
    value.label->setText(value.value);
    // Named with its caption, as the player sees the two side by side.
    //: A value's name for a screen reader: %1 is the caption beside it, %2 the value ("Ability 7").
    value.label->setAccessibleName(tr("%1 %2").arg(value.caption, value.value));
    roll << value.label->accessibleName();
  }
  // Reroll tells the roll it made, and the roll there is when the focus comes to it.
  RerollButton->setAccessibleDescription(roll.join(QStringLiteral(", ")) + QLatin1Char('.'));
}

void Dialog::Form_Activate() {
  rules_.Form_Activate();
  HighScoreLabel->setText(rules_.HighScoreSummary);
  NarrowToFit(*HighScoreLabel);
  // A screen reader reads the best result so far when the window comes up.
  setAccessibleDescription(rules_.HighScoreSummary);
}

void Dialog::Combo1_Click(int index) {
  rules_.ChooseSpell(index);
  ShowSpell();
  speech_->Say(SpellList->accessibleDescription());
}

void Dialog::ShowSpell() {
  SpellDescriptionLabel->setText(rules_.SpellDescription);
  // A screen reader names the list by its label and says this; its own value it misses.
  //: The spell list for a screen reader: %1 is the spell chosen, %2 what it does.
  SpellList->setAccessibleDescription(tr("%1: %2").arg(SpellList->currentText(), rules_.SpellDescription));
}

void Dialog::OKButton_Click() {
  std::optional<Sex> sex;
  if (MaleOption->isChecked()) sex = Sex::Male;
  else if (FemaleOption->isChecked()) sex = Sex::Female;
  rules_.EnterDungeon(NameBox->text(), AgeBox->text(), SpellList->currentIndex(), CornerAt(TowerOptions->checkedId()),
                      sex);
  windows_.OpenMainWindow();
  hide();
}

bool Dialog::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(e);
}

void Dialog::showEvent(QShowEvent* e) {
  // Being shown makes the dialog the active window; the summary is read here as well,
  // so that it is fresh even where activation arrives late or not at all.
  Form_Activate();
  QWidget::showEvent(e);
}

void Dialog::closeEvent(QCloseEvent* e) {
  e->accept();
  windows_.EndProgram();
}

bool Dialog::TakeWindowKey(QKeyEvent& e) {
  if (e.key() == Qt::Key_H && (e.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
    e.accept();
    if (!e.isAutoRepeat()) windows_.OpenHallOfFame();
    return true;
  }
  if (!Help::Asked(e)) return false;
  e.accept();
  if (e.isAutoRepeat()) return true;
  Help::Open(*this, tr("Keys in the setup dialog"),
             {{tr("Enter"), tr("presses the button that has the focus, otherwise \"Enter Dungeon!\"")},
              {tr("Space"), tr("presses the button or chooses the option that has the focus")},
              {tr("Arrow keys"), tr("choose among the towers and the sexes, and in the spell list")},
              Help::Tab(),
              {tr("Escape"), tr("\"Another time...\": the game ends")},
              {tr("Ctrl+H"), tr("the hall of fame: the ten best adventures and the statistics")},
              Help::F1()});
  return true;
}

bool Dialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress && TakeWindowKey(*static_cast<QKeyEvent*>(e))) return true;
  return QWidget::eventFilter(watched, e);
}

// Enter presses the focused button, or "Enter Dungeon!", the dialog's default; Escape
// presses "Another time...", its Cancel. Keys a control keeps for itself (Enter in an
// open list) never arrive here.
void Dialog::keyPressEvent(QKeyEvent* e) {
  if (TakeWindowKey(*e)) return;
  if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QWidget::keyPressEvent(e);
    return;
  }
  QPushButton* button = nullptr;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    button = qobject_cast<QPushButton*>(focusWidget());
    if (!button || !button->isVisible() || !button->isEnabled()) {
      button = findChild<QPushButton*>(QStringLiteral("OKButton"));
    }
  } else if (e->key() == Qt::Key_Escape) {
    button = findChild<QPushButton*>(QStringLiteral("CancelButton"));
  }
  if (!button) {
    QWidget::keyPressEvent(e);
    return;
  }
  e->accept();
  button->click();
}

void Dialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}

}  // namespace qlm
