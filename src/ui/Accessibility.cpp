#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace qlm {

namespace {

// The widgets that get an accessible interface of ours carry its kind in this property.
constexpr char kKind[] = "qlmAccessible";
// An option's group: the object name of the label that names it.
constexpr char kGroupName[] = "qlmGroupName";

// The interfaces of ours, told apart from those Qt makes.
class Ours {
 public:
  virtual ~Ours() = default;
};

// The attributes of a text that has none of its own: one run, the whole text. (A run
// that ends where it starts makes a screen reader that joins runs stop a character
// early.)
QString OneRun(int characterCount, int* startOffset, int* endOffset) {
  *startOffset = 0;
  *endOffset = characterCount;
  return QString();
}

// What a text box's interface says of it beyond what its widget's does.
QAccessible::State TextBoxState(QAccessible::State s, bool readOnly) {
  s.readOnly = readOnly;
  s.editable = !readOnly;
  s.selectableText = true;
  return s;
}

// The text from start to end, an end past the text (or -1) meaning its end.
QString Slice(const QString& all, int start, int end) {
  if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
  start = std::clamp(start, 0, end);
  return all.mid(start, end - start);
}

// A widget with a role Qt does not give it: a window, the announcer and its notes.
class RoleAccessible final : public QAccessibleWidget, public Ours {
 public:
  RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

// A radio button whose group is named by a label elsewhere in its window.
class OptionAccessible final : public QAccessibleWidget, public Ours {
 public:
  explicit OptionAccessible(QAbstractButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {
    addControllingSignal(QStringLiteral("toggled(bool)"));
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Option() && Option()->accessibleName().isEmpty())
      return Option()->text().remove(QLatin1Char('&'));
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Option() && Option()->isChecked();
    return s;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) && Option()) {
      // The label is found by its name, so that one gone first is never read.
      const QString labelName = Option()->property(kGroupName).toString();
      if (auto* name = Option()->window()->findChild<QLabel*>(labelName)) {
        if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(name))
          found.append({label, QAccessible::Label});
      }
    }
    return found;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction()) {
      if (Option() && Option()->isEnabled()) Option()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QAbstractButton* Option() const { return qobject_cast<QAbstractButton*>(widget()); }
};

// A read-only log box whose text is read without the underscores that end its lines
// (the marker of the newest). Offsets are the box's own, with those taken out.
class LogAccessible final : public QAccessibleWidget, public QAccessibleTextInterface, public Ours {
 public:
  explicit LogAccessible(QTextEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return Box() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    return QAccessibleWidget::interface_cast(t);
  }

  QAccessible::State state() const override {
    if (!Box()) return QAccessibleWidget::state();
    QAccessible::State s = TextBoxState(QAccessibleWidget::state(), Box()->isReadOnly());
    s.multiLine = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box() ? Read().text : QString();
    return QAccessibleWidget::text(t);
  }

  // Selection and caret.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    const QTextCursor caret = Box()->textCursor();
    if (selectionIndex != 0 || !caret.hasSelection()) return;
    const Reading r = Read();
    *startOffset = r.FromBox(caret.selectionStart());
    *endOffset = r.FromBox(caret.selectionEnd());
  }
  int selectionCount() const override { return Box()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex != 0) return;
    QTextCursor caret = Box()->textCursor();
    caret.clearSelection();
    Box()->setTextCursor(caret);
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex != 0) return;
    const Reading r = Read();
    QTextCursor caret = Box()->textCursor();
    caret.setPosition(r.ToBox(startOffset));
    caret.setPosition(r.ToBox(endOffset), QTextCursor::KeepAnchor);
    Box()->setTextCursor(caret);
  }
  int cursorPosition() const override { return Read().FromBox(Box()->textCursor().position()); }
  void setCursorPosition(int position) override {
    QTextCursor caret = Box()->textCursor();
    caret.setPosition(Read().ToBox(position));
    Box()->setTextCursor(caret);
  }

  // Text.
  QString text(int startOffset, int endOffset) const override { return Slice(Read().text, startOffset, endOffset); }
  int characterCount() const override { return static_cast<int>(Read().text.size()); }

  // A line is a line as the box shows it, wrapped where the box wraps it.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
    const Reading r = Read();
    const auto [start, end] = LineAround(r, offset);
    *startOffset = start;
    *endOffset = end;
    return r.text.mid(start, end - start);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
    const Reading r = Read();
    const int start = LineAround(r, offset).first;
    *startOffset = *endOffset = start;
    if (start == 0) return QString();
    return textAtOffset(start - 1, type, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
    const Reading r = Read();
    const int end = LineAround(r, offset).second;
    *startOffset = *endOffset = end;
    if (end >= r.text.size()) return QString();
    return textAtOffset(end, type, startOffset, endOffset);
  }

  // Geometry.
  QRect characterRect(int offset) const override {
    QTextCursor at(Box()->document());
    at.setPosition(Read().ToBox(offset));
    QRect rect = Box()->cursorRect(at);
    const QString all = Box()->document()->toPlainText();
    const QChar c = at.position() < all.size() ? all.at(at.position()) : QChar(u' ');
    rect.setWidth(std::max(1, Box()->fontMetrics().horizontalAdvance(c)));
    return QRect(Box()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inside = Box()->viewport()->mapFromGlobal(point);
    if (!Box()->viewport()->rect().contains(inside)) return -1;
    return Read().FromBox(Box()->cursorForPosition(inside).position());
  }
  void scrollToSubstring(int startIndex, int) override {
    QTextCursor at(Box()->document());
    at.setPosition(Read().ToBox(startIndex));
    const QRect rect = Box()->cursorRect(at);
    if (Box()->viewport()->rect().contains(rect)) return;
    QScrollBar* bar = Box()->verticalScrollBar();
    bar->setValue(bar->value() + rect.top());
  }
  QString attributes(int, int* startOffset, int* endOffset) const override {
    return OneRun(characterCount(), startOffset, endOffset);
  }

 private:
  // The box's text as it is read: without the underscores that end a line (the marker
  // of the newest line, the drawn-out end of the last words), where they stood.
  struct Reading {
    QString text;
    std::vector<int> left;  // the offsets in the box's own text of what is left out, in order
    int FromBox(int at) const {
      return at - static_cast<int>(std::lower_bound(left.begin(), left.end(), at) - left.begin());
    }
    int ToBox(int offset) const {
      int at = std::clamp(offset, 0, static_cast<int>(text.size()));
      for (const int out : left) {
        if (out > at) break;
        ++at;
      }
      return at;
    }
  };

  Reading Read() const {
    Reading r;
    const QString shown = Box()->document()->toPlainText();
    r.text.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (shown.at(i) == QLatin1Char('_')) {
        qsizetype end = i;
        while (end < shown.size() && shown.at(end) == QLatin1Char('_')) ++end;
        if (end == shown.size() || shown.at(end) == QLatin1Char('\n')) {
          for (qsizetype out = i; out < end; ++out) r.left.push_back(static_cast<int>(out));
          i = end - 1;
          continue;
        }
      }
      r.text += shown.at(i);
    }
    return r;
  }

  // The shown line that holds the offset: its start and its end after its line break,
  // if it has one, as Qt's own text widgets give it (a line wrapped by the box ends
  // where the next begins).
  std::pair<int, int> LineAround(const Reading& r, int offset) const {
    const int at = r.ToBox(offset);
    const QTextBlock block = Box()->document()->findBlock(at);
    const int shownEnd = static_cast<int>(Box()->document()->toPlainText().size());
    int start = block.position();
    int end = std::min(block.position() + block.length(), shownEnd);  // through the break
    if (const QTextLayout* layout = block.layout(); layout && layout->lineCount() > 1) {
      const QTextLine line = layout->lineForTextPosition(at - block.position());
      if (line.isValid()) {
        start = block.position() + line.textStart();
        if (line.lineNumber() < layout->lineCount() - 1) end = start + line.textLength();
      }
    }
    return {r.FromBox(start), r.FromBox(end)};
  }

  // Null while the box is being destroyed (it is only a QWidget then): nothing of
  // it is read any more.
  QTextEdit* Box() const { return qobject_cast<QTextEdit*>(widget()); }
};

// A line edit as Qt's own interface shows it to a screen reader, the text one line, and
// one run of attributes over it. Offsets are those of the text the box shows; edits
// go through the box as typing does (its validator, its length, its undo).
class LineAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface,
                             public Ours {
 public:
  explicit LineAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (Box() && t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (Box() && t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QAccessible::State state() const override {
    if (!Box()) return QAccessibleWidget::state();
    QAccessible::State s = TextBoxState(QAccessibleWidget::state(), Box()->isReadOnly());
    s.passwordEdit = Box()->echoMode() != QLineEdit::Normal;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value && Box()) return Shown();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value && Box()) {
      Replace(0, characterCount(), text);
      return;
    }
    QAccessibleWidget::setText(t, text);
  }

  // Selection and caret.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
    *startOffset = Box()->selectionStart();
    *endOffset = Box()->selectionEnd();
  }
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Box()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Box()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Box()->cursorPosition(); }
  void setCursorPosition(int position) override { Box()->setCursorPosition(position); }

  // Text: one line, the whole of it, wherever the offset.
  QString text(int startOffset, int endOffset) const override { return Slice(Shown(), startOffset, endOffset); }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
    *startOffset = 0;
    *endOffset = characterCount();
    return Shown();
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
    *startOffset = *endOffset = 0;
    return QString();
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
    *startOffset = *endOffset = characterCount();
    return QString();
  }
  QString attributes(int, int* startOffset, int* endOffset) const override {
    return OneRun(characterCount(), startOffset, endOffset);
  }

  // Geometry, measured from the caret: the box tells where its caret stands (in the
  // middle of the rectangle it gives for it), scrolled as it is; a character stands
  // as far from it as the text between them is wide.
  QRect characterRect(int offset) const override {
    const QString all = Shown();
    offset = std::clamp(offset, 0, static_cast<int>(all.size()));
    const QFontMetrics metrics = Box()->fontMetrics();
    const QRect caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.left() + caret.width() / 2 + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(Box()->cursorPosition()));
    const QChar c = offset < all.size() ? all.at(offset) : QChar(u' ');
    return QRect(Box()->mapToGlobal(QPoint(x, caret.top())),
                 QSize(std::max(1, metrics.horizontalAdvance(c)), caret.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inside = Box()->mapFromGlobal(point);
    if (!Box()->rect().contains(inside)) return -1;
    // The box gives the caret position nearest the point: the character is the one
    // that begins there, or the one before if that begins to the right of the point.
    const int at = Box()->cursorPositionAt(inside);
    return at > 0 && characterRect(at).x() > point.x() ? at - 1 : at;
  }
  // The box scrolls only to keep its caret in view.
  void scrollToSubstring(int startIndex, int endIndex) override {
    Box()->setCursorPosition(endIndex);
    Box()->setCursorPosition(startIndex);
  }

  // Editing.
  void deleteText(int startOffset, int endOffset) override { Replace(startOffset, endOffset, QString()); }
  void insertText(int offset, const QString& text) override { Replace(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Replace(startOffset, endOffset, text);
  }

 private:
  QString Shown() const { return Box()->displayText(); }

  // Replaces the text from start to end as a player would: selects it and types.
  void Replace(int start, int end, const QString& text) {
    if (Box()->isReadOnly()) return;
    const int count = characterCount();
    if (end < 0 || end > count) end = count;
    start = std::clamp(start, 0, end);
    Box()->setSelection(start, end - start);
    Box()->insert(text);
  }

  // Null while the box is being destroyed: nothing of it is read any more.
  QLineEdit* Box() const { return qobject_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  const QByteArray kind = widget->property(kKind).toByteArray();
  if (kind.isEmpty()) return nullptr;
  if (kind == "window") return new RoleAccessible(widget, QAccessible::Window);
  if (kind == "statusbar") return new RoleAccessible(widget, QAccessible::StatusBar);
  if (kind == "notification") return new RoleAccessible(widget, QAccessible::Notification);
  // A bar read as the words it is given, never as a value: a screen reader says a
  // value as a percentage.
  if (kind == "words") return new RoleAccessible(widget, QAccessible::StaticText);
  // A widget being destroyed is only a QWidget by now: Qt's own interface serves then.
  if (kind == "option") {
    auto* option = qobject_cast<QAbstractButton*>(widget);
    return option ? new OptionAccessible(option) : nullptr;
  }
  if (kind == "log") {
    auto* box = qobject_cast<QTextEdit*>(widget);
    return box ? new LogAccessible(box) : nullptr;
  }
  if (kind == "line") {
    auto* box = qobject_cast<QLineEdit*>(widget);
    return box ? new LineAccessible(box) : nullptr;
  }
  return nullptr;
}

// Gives the widget an accessible interface of the kind: ours from now on, in place of
// one Qt may have made for it already.
void Install(QWidget& widget, const char* kind) {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  Q_UNUSED(installed);
  widget.setProperty(kKind, QByteArray(kind));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
  if (face && !dynamic_cast<Ours*>(face)) {
    // Qt made one before the property was set: it goes, and the next query asks us.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
  }
}

}  // namespace

void ExposeAsWindow(QWidget& window) { Install(window, "window"); }

void JoinOptionGroup(QAbstractButton& option, QLabel& groupName) {
  option.setProperty(kGroupName, groupName.objectName());
  Install(option, "option");
}

void ReadWithoutMarker(QTextEdit& box) { Install(box, "log"); }

void ReadWhole(QLineEdit& box) { Install(box, "line"); }

void ReadAsWords(QWidget& bar) { Install(bar, "words"); }

void ShowLog(QTextEdit& box, const QString& text, qsizetype caret) {
  QTextDocument* document = box.document();
  // A log box is read-only: nothing it shows is ever undone.
  if (document->isUndoRedoEnabled()) document->setUndoRedoEnabled(false);
  const QString shown = document->toPlainText();
  if (shown != text) {
    // Only the part between what stays at the start and what stays at the end is
    // replaced: AddLog inserts the new lines before the marker's line break.
    const qsizetype most = std::min(shown.size(), text.size());
    qsizetype same = 0;
    while (same < most && shown.at(same) == text.at(same)) ++same;
    qsizetype sameEnd = 0;
    while (sameEnd < most - same && shown.at(shown.size() - 1 - sameEnd) == text.at(text.size() - 1 - sameEnd))
      ++sameEnd;
    QTextCursor edit(document);
    edit.setPosition(static_cast<int>(same));
    edit.setPosition(static_cast<int>(shown.size() - sameEnd), QTextCursor::KeepAnchor);
    edit.insertText(text.mid(same, text.size() - same - sameEnd));
  }
  QTextCursor at = box.textCursor();
  at.setPosition(static_cast<int>(std::clamp<qsizetype>(caret, 0, document->characterCount() - 1)));
  box.setTextCursor(at);
  box.ensureCursorVisible();
}

// --- The announcer -------------------------------------------------------------

Announcer::Announcer(QWidget& window) : QWidget(&window), window_(window) {
  setObjectName(QStringLiteral("announcer"));
  Install(*this, "statusbar");
  setAccessibleName(tr("What happens"));
  // It takes no room and no clicks: only a screen reader knows of it.
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  for (QWidget*& note : notes_) {
    note = new QWidget(this);
    note->setObjectName(QStringLiteral("announcement"));
    Install(*note, "notification");
    note->setGeometry(0, 0, 0, 0);
    note->hide();
  }
  settling_.setSingleShot(true);
  settling_.setInterval(kSettle);
  connect(&settling_, &QTimer::timeout, this, &Announcer::Flush);
  window_.installEventFilter(this);
}

Announcer::~Announcer() = default;

void Announcer::Say(const QString& text) {
  if (text.isEmpty()) return;
  if (!waiting_.isEmpty()) waiting_ += QLatin1Char(' ');
  waiting_ += text;
  Flush();
}

void Announcer::SayLast(const QString& text) {
  last_ = text;
  Flush();
}

void Announcer::Repeat() {
  //: Spoken on the repeat key before anything was said in the window.
  Say(said_.isEmpty() ? tr("Nothing said yet.") : said_);
}

void Announcer::Drop() { waiting_.clear(); }

QString Announcer::Withdraw() {
  const QString text = waiting_;
  waiting_.clear();
  last_.clear();
  return text;
}

void Announcer::PassTo(Announcer& other) {
  const QString text = waiting_;
  waiting_.clear();
  other.Say(text);
}

void Announcer::Flush() {
  if ((waiting_.isEmpty() && last_.isEmpty()) || held_ > 0 || settling_.isActive() || !window_.isVisible() ||
      !window_.isActiveWindow())
    return;
  // A screen reader reads a note when it appears, by the name it has then: each
  // announcement gets the next of several notes, so that one that follows closely
  // does not rename a note before it has been read.
  if (shown_ >= 0) notes_[shown_]->hide();
  next_ = (next_ + 1) % static_cast<int>(notes_.size());
  shown_ = next_;
  QWidget* note = notes_[shown_];
  said_ = QStringList{waiting_, last_}.join(QLatin1Char(' ')).trimmed();
  waiting_.clear();
  last_.clear();
  note->setAccessibleName(said_);
  note->show();
}

void Announcer::FlushLater() { QTimer::singleShot(0, this, &Announcer::Flush); }

bool Announcer::eventFilter(QObject* watched, QEvent* e) {
  if (watched == &window_) {
    // Once the window is active again, and a screen reader has taken in the flood of
    // events that a window coming up sends: it drops what comes amid them.
    if (e->type() == QEvent::WindowActivate) settling_.start();
    // A note still shown when the window comes back would be read again.
    if (e->type() == QEvent::Hide && shown_ >= 0) {
      notes_[shown_]->hide();
      shown_ = -1;
    }
  }
  return QWidget::eventFilter(watched, e);
}

Announcer::Hold::Hold(std::initializer_list<Announcer*> announcers) {
  std::size_t i = 0;
  for (Announcer* announcer : announcers) {
    if (!announcer || i == held_.size()) continue;
    ++announcer->held_;
    held_[i++] = announcer;
  }
}

Announcer::Hold::~Hold() {
  for (Announcer* announcer : held_) {
    if (!announcer) continue;
    if (--announcer->held_ == 0) announcer->FlushLater();
  }
}

}  // namespace qlm
