#pragma once
// What the windows tell a screen reader beyond what Qt's widgets say of themselves:
// roles for the windows and groups of options, log boxes read without their marker,
// and an announcer that speaks what happens in the game.
//
// With Qt 6.4 a screen reader is told of a change of a name or a description without
// the new text, and it does not read lines added to a read-only text. What it does
// read at once, whatever has the focus, is a notification that appears; so the
// announcer speaks through small notifications inside its window.

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <initializer_list>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace qlm {

// A top-level window is a window to a screen reader (Qt says "a generic container"
// of a plain QWidget). Call before the window is shown.
void ExposeAsWindow(QWidget& window);

// An option that belongs to a group named by a label (found by its object name in the
// option's window): a screen reader says the group's name when the focus enters it
// ("Entry Tower", then "NW").
void JoinOptionGroup(QAbstractButton& option, QLabel& groupName);

// A log box, read by a screen reader without the marker "_" that ends its newest
// line: the marker stays on screen and in the text, only the reader skips it. Lines
// are the lines the box shows. Call before the box's name or text is first set.
void ReadWithoutMarker(QTextEdit& box);

// A text box read by a screen reader as Qt's own, its text one line, but read whole:
// Qt 6.4 gives a line edit's text an attribute run that ends where it starts, and a
// screen reader that builds a line from the runs drops its last character. Call
// before the box is shown.
void ReadWhole(QLineEdit& box);

// Shows a log's text in its box as AddLog leaves it, the caret at `caret` and the
// caret's line in view: only what changed is replaced, so that a screen reader is
// told of the new lines and not of the whole log written again. What the box shows
// is the same as if the text had been set whole.
void ShowLog(QTextEdit& box, const QString& text, qsizetype caret);

// A bar (the turn bar) read by a screen reader as its name and description only: no
// value, which a screen reader would say as a percentage.
void ReadAsWords(QWidget& bar);

// Speaks for one window. What it is given while its window is not the active one,
// or while it is held, waits and is spoken together once the window is active again
// (and has settled a moment, so that its words do not drown among the events of a
// window coming up).
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget& window);
  ~Announcer() override;

  // Adds text to what is to be said, and says it all at once when it can.
  void Say(const QString& text);
  // What is said after everything else, once, however often it is given before it
  // is said (where the adventurer stands): the last given counts.
  void SayLast(const QString& text);
  // Says the last announcement again.
  void Repeat();
  // Forgets what waits to be said, but not what is said last (what the player has
  // heard in another window meanwhile).
  void Drop();
  // Takes away all that waits to be said, and returns it without what is said last.
  QString Withdraw();
  // Gives what waits to be said to another window's announcer (a window that goes
  // away without having said it all).
  void PassTo(Announcer& other);

  // Holds the announcers given while another window is in front (a message box,
  // the encounter window): they speak once it is gone and their window is active.
  class Hold {
   public:
    Hold(std::initializer_list<Announcer*> announcers);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    std::array<Announcer*, 4> held_{};
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Flush();
  void FlushLater();

  // How long a window that has become active settles before it speaks.
  static constexpr int kSettle = 400;  // milliseconds

  QWidget& window_;
  QTimer settling_;
  std::array<QWidget*, 8> notes_{};
  int next_ = -1;  // the note the last announcement took
  int shown_ = -1;  // the note shown, or -1
  QString waiting_;
  QString last_;  // said after what waits
  QString said_;  // the last announcement
  int held_ = 0;
};

}  // namespace qlm
