#include "rtf/Fields.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace qlm::rtf {
namespace {

// The text of an EQ field's formula, as a word processor shows it when the field has no
// result. A formula is text with switches, each followed by options and its arguments
// in brackets: \o(…) sets its arguments over one another, which is how ruby is written
// (\o\ad(\s\up 9(ruby),base)): the base is shown, the raised ruby is not; \f(a,b) is a
// fraction, shown a/b; \r(n,x) a root; \b(…) brackets its argument; \l(…) is a list,
// shown with commas; the other switches show their arguments one after the other.
class Equation {
 public:
  explicit Equation(const QString& formula) : s_(formula) {}

  QString Text() { return Sequence(0, false).text; }

 private:
  struct Part {
    QString text;
    bool raised = false;  // a raised \s(…) alone: ruby, when it stands over a base
  };

  // Switches nested deeper than this are read as text.
  static constexpr int kDeepest = 32;

  // Text and switches up to the end of the formula, or, inside brackets, up to the ',',
  // ';' or ')' that ends the argument.
  Part Sequence(int depth, bool argument) {
    Part part;
    bool onlySwitches = true;  // nothing but raised switches and blanks so far
    bool anySwitch = false;
    while (i_ < s_.size()) {
      const QChar c = s_.at(i_);
      if (argument && (c == u',' || c == u';' || c == u')')) break;
      if (c == u'\\' && i_ + 1 < s_.size()) {
        const QChar next = s_.at(i_ + 1);
        i_ += 2;
        if (next == u'*') {
          SkipFormatSwitch();
        } else if (IsAsciiLetter(next) && depth < kDeepest) {
          --i_;
          const Part inner = Switch(depth);
          part.text += inner.text;
          anySwitch = true;
          onlySwitches = onlySwitches && inner.raised;
        } else {
          part.text += next;  // an escaped character: \( \, \\ …
          onlySwitches = false;
        }
        continue;
      }
      part.text += c;
      ++i_;
      if (!c.isSpace()) onlySwitches = false;
    }
    part.raised = anySwitch && onlySwitches;
    if (part.raised) part.text = part.text.trimmed();
    return part;
  }

  // A switch, at the letters of its name.
  Part Switch(int depth) {
    const QString name = Letters().toLower();
    bool up = false;
    QString open = QStringLiteral("(");
    QString close = QStringLiteral(")");
    // Options: letters after a backslash, some with a number (\up 9) or a character (\lc\[).
    for (;;) {
      SkipBlanks();
      if (i_ + 1 >= s_.size() || s_.at(i_) != u'\\' || !IsAsciiLetter(s_.at(i_ + 1))) break;
      ++i_;
      const QString option = Letters().toLower();
      static const QStringList kBracketOptions = {QStringLiteral("lc"), QStringLiteral("rc"), QStringLiteral("bc"),
                                                  QStringLiteral("fc"), QStringLiteral("vc")};
      if (kBracketOptions.contains(option)) {
        if (i_ < s_.size() && s_.at(i_) == u'\\') ++i_;
        if (i_ >= s_.size()) break;
        const QChar bracket = s_.at(i_++);
        if (option == QLatin1String("lc") || option == QLatin1String("bc")) open = bracket;
        if (option == QLatin1String("rc")) close = bracket;
        if (option == QLatin1String("bc")) close = ClosingBracket(bracket);
      } else {
        SkipBlanks();
        while (i_ < s_.size() && (s_.at(i_).isDigit() || s_.at(i_) == u'-' || s_.at(i_) == u'.')) ++i_;
        if (option == QLatin1String("up")) up = true;
      }
    }
    if (i_ >= s_.size() || s_.at(i_) != u'(') return Part{};  // no arguments: nothing to show
    ++i_;
    std::vector<Part> args;
    for (;;) {
      args.push_back(Sequence(depth + 1, true));
      if (i_ >= s_.size()) break;
      if (s_.at(i_++) == u')') break;
    }
    const auto join = [&args](const QString& between, bool withRaised) {
      QStringList texts;
      for (const Part& arg : args) {
        if (withRaised || !arg.raised) texts.append(arg.text);
      }
      return texts.join(between);
    };
    Part part;
    if (name == QLatin1String("o")) {
      const bool base = std::any_of(args.begin(), args.end(), [](const Part& arg) { return !arg.raised; });
      part.text = join(QString(), !base);
    } else if (name == QLatin1String("s")) {
      part.text = join(QString(), true);
      part.raised = up;
    } else if (name == QLatin1String("f") && args.size() == 2) {
      part.text = args[0].text + QLatin1Char('/') + args[1].text;
    } else if (name == QLatin1String("r")) {
      part.text =
          args.size() == 2 ? args[0].text + QChar(0x221A) + args[1].text : QChar(0x221A) + join(QString(), true);
    } else if (name == QLatin1String("b")) {
      part.text = open + join(QString(), true) + close;
    } else if (name == QLatin1String("l")) {
      part.text = join(QStringLiteral(","), true);
    } else {
      part.text = join(QString(), true);
    }
    return part;
  }

  static QString ClosingBracket(QChar open) {
    switch (open.unicode()) {
      case u'(': return QStringLiteral(")");
      case u'[': return QStringLiteral("]");
      case u'{': return QStringLiteral("}");
      case u'<': return QStringLiteral(">");
      default: return open;
    }
  }

  static bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

  QString Letters() {
    const qsizetype start = i_;
    while (i_ < s_.size() && IsAsciiLetter(s_.at(i_))) ++i_;
    return s_.mid(start, i_ - start);
  }

  void SkipBlanks() {
    while (i_ < s_.size() && s_.at(i_).isSpace()) ++i_;
  }

  // A general switch after \*: a word or a quoted text, such as \* jc2 or \* "Font:Mincho".
  void SkipFormatSwitch() {
    SkipBlanks();
    if (i_ < s_.size() && s_.at(i_) == u'"') {
      const qsizetype end = s_.indexOf(u'"', i_ + 1);
      i_ = end < 0 ? s_.size() : end + 1;
      return;
    }
    while (i_ < s_.size() && !s_.at(i_).isSpace() && s_.at(i_) != u'\\') ++i_;
  }

  const QString& s_;
  qsizetype i_ = 0;
};

}  // namespace

QString FieldFallback(const QString& instruction) {
  // The instruction's words, from the first: where each starts and ends.
  qsizetype at = 0;
  const auto word = [&instruction, &at] {
    while (at < instruction.size() && instruction.at(at).isSpace()) ++at;
    const qsizetype start = at;
    while (at < instruction.size() && !instruction.at(at).isSpace()) ++at;
    return instruction.mid(start, at - start);
  };
  const QString kind = word().toUpper();
  if (kind == QLatin1String("MACROBUTTON")) {
    word();  // the macro's name
    return instruction.mid(at).trimmed();
  }
  if (kind == QLatin1String("EQ")) return Equation(instruction.mid(at)).Text().trimmed();
  return QString();
}

QString Fields::Close(qsizetype shown) {
  const Field field = std::move(fields_.back());
  fields_.pop_back();
  if (shown != field.outputBefore) return QString();
  return FieldFallback(field.instruction);
}

}  // namespace qlm::rtf
