// The RTF reader: any ordinary RTF document into a QTextDocument, within the limits
// Rtf.h names.
#include "rtf/Rtf.h"
#include "rtf/CodePages.h"
#include "rtf/Words.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace qlm::rtf {
namespace {

// Where the text of a group goes.
enum class Dest : std::uint8_t {
  Text,  // the document
  Skip,  // nowhere
  FontTable,
  ColorTable,
  PnDef,  // an old-style list number's definition (\pn), and the texts before
  PnBefore,  // and after its number
  PnAfter,
  FieldInst,  // a field's instruction, kept for a field that brings no result
  Shape,  // a shape or drawing object: only the text of its text box is shown
  ListTable,  // the list table: its lists, their levels, each level's text and the
  List,  // places of the numbers in that text
  ListLevel,
  LevelText,
  LevelNumbers,
  OverrideTable,  // the list override table: the list each \ls number stands for
  Override,
  OverrideLevel,
};

// Whether the characters of a destination are read at all.
bool ReadsCharacters(Dest dest) {
  switch (dest) {
    case Dest::Text:
    case Dest::FontTable:
    case Dest::ColorTable:
    case Dest::PnBefore:
    case Dest::PnAfter:
    case Dest::FieldInst:
    case Dest::LevelText:
    case Dest::LevelNumbers: return true;
    default: return false;
  }
}

QString NumberText(int n, Numbering style) {
  switch (style) {
    case Numbering::Arabic: return QString::number(n);
    case Numbering::LowerRoman:
    case Numbering::UpperRoman: {
      if (n <= 0 || n >= 4000) return QString::number(n);
      static const std::pair<int, const char*> parts[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                          {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                          {5, "v"},    {4, "iv"},   {1, "i"}};
      QString text;
      for (const auto& [value, letters] : parts) {
        for (; n >= value; n -= value) text += QLatin1String(letters);
      }
      return style == Numbering::UpperRoman ? text.toUpper() : text;
    }
    case Numbering::LowerLetter:
    case Numbering::UpperLetter: {
      // a to z, then aa to zz and so on, as word processors count.
      if (n <= 0 || n > 26 * 100) return QString::number(n);
      const QChar letter(static_cast<char16_t>((style == Numbering::LowerLetter ? u'a' : u'A') + (n - 1) % 26));
      return QString((n - 1) / 26 + 1, letter);
    }
    case Numbering::Symbols: {
      if (n <= 0 || n > 400) return QString::number(n);
      static const char16_t symbols[] = {u'*', 0x2020, 0x2021, 0x00A7};
      return QString((n - 1) / 4 + 1, QChar(symbols[(n - 1) % 4]));
    }
    case Numbering::Ordinal: {
      const int tens = n % 100;
      const int ones = n % 10;
      const char* suffix = (tens >= 11 && tens <= 13) || ones == 0 || ones > 3 ? "th"
                           : ones == 1                                         ? "st"
                           : ones == 2                                         ? "nd"
                                                                               : "rd";
      return QString::number(n) + QLatin1String(suffix);
    }
    case Numbering::LeadingZero: return n >= 0 && n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n);
    case Numbering::None: return QString();
  }
  return QString::number(n);
}

// The numbering of a list level's \levelnfc.
Numbering LevelNumbering(int nfc) {
  switch (nfc) {
    case 1: return Numbering::UpperRoman;
    case 2: return Numbering::LowerRoman;
    case 3: return Numbering::UpperLetter;
    case 4: return Numbering::LowerLetter;
    case 5: return Numbering::Ordinal;
    case 22: return Numbering::LeadingZero;
    case 23:  // a bullet: the level's text is the bullet
    case 255: return Numbering::None;  // no number
    default: return Numbering::Arabic;  // decimal, and the numbers of scripts we do not write out
  }
}

// A list bullet from a symbol font (Symbol, Wingdings), given by the character's code
// in that font: the Unicode character that looks like it. Word processors write such
// bullets as U+F0xx or as the byte in the font; these are the bullets they offer, and
// any other shows as `other`, a round bullet unless said otherwise.
char16_t SymbolBullet(int code, char16_t other = 0x2022) {
  switch (code) {
    case 0xA7: return 0x25AA;  // small black square
    case 0xA8: return 0x25FB;  // white square
    case 0xD8: return 0x27A2;  // arrowhead
    case 0xFC: return 0x2713;  // check mark
    case 0x76: return 0x2756;  // black diamond minus white X
    case 0x6E: return 0x25A0;  // black square
    case 0x6C: return 0x25CF;  // black circle
    case 0x71: return 0x2751;  // shadowed white square
    case 0xB7: return 0x2022;  // Symbol's bullet
    default: return other;
  }
}

// The code in a symbol font of a character read in a font: that of U+F0xx in any font,
// and in a symbol font the windows-1252 byte the character was read from; -1 for others.
int SymbolCode(char16_t unit, bool symbolFont) {
  if (unit >= 0xF000 && unit <= 0xF0FF) return unit & 0xFF;
  return symbolFont && unit > 0x20 ? Cp1252Byte(unit) : -1;
}

bool IsSymbolFamily(const QString& family) {
  return family.contains(QLatin1String("symbol"), Qt::CaseInsensitive) ||
         family.contains(QLatin1String("dings"), Qt::CaseInsensitive);
}

// Paragraph numbering as the old-style \pn words give it: the kind of number and its
// outline level (0 for \pnlvlbody, 1 to 9 for \pnlvlN), with its texts before and after.
struct ListNumber {
  enum class Kind : std::uint8_t { None, Numbered, Bullet, Continue };
  Kind kind = Kind::None;
  int level = 0;
  Numbering numbering = Numbering::Arabic;
  int start = 1;
  QString before;
  QString after;
};

// Paragraph properties.
struct Para {
  Qt::Alignment align = Qt::AlignLeft;
  int left = 0;  // twips
  int right = 0;
  int first = 0;
  // Indents stated for the paragraph itself, which win over those of its list level.
  bool hasLeft = false;
  bool hasFirst = false;
  // The list of the list table that numbers the paragraph (\ls), and its level (\ilvl).
  bool inList = false;
  int list = 0;
  int level = 0;
  ListNumber pn;
};

// The character format of a run.
struct Chars {
  int font = -1;  // -1: the document's default font (\deff)
  int halfPoints = 24;
  int color = 0;
  int highlight = 0;
  int background = 0;
  int raise = 0;  // half-points, negative for lowered text
  std::uint8_t vertical = 0;
  std::uint8_t caps = 0;  // 1 all capitals, 2 small capitals
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool operator==(const Chars&) const = default;
};

struct CharsHash {
  std::size_t operator()(const Chars& c) const {
    const int flags = c.vertical | c.caps << 8 | int(c.bold) << 16 | int(c.italic) << 17 | int(c.underline) << 18 |
                      int(c.strike) << 19;
    std::size_t hash = 0;
    for (const int value : {c.font, c.halfPoints, c.color, c.highlight, c.background, c.raise, flags}) {
      hash = hash * 1'000'003u ^ std::hash<int>()(value);
    }
    return hash;
  }
};

// The state that a group saves on '{' and gets back on '}'.
struct State {
  Dest dest = Dest::Text;
  // Where the result of a field (\fldrslt) or the Unicode half of \upr (\ud) goes: the
  // destination the field or \upr stands in, once one has been met.
  Dest resultDest = Dest::Skip;
  bool hasResultDest = false;
  bool hidden = false;  // hidden or deleted text: not shown
  bool listText = false;  // the number of a list item as written by the word processor
  int uc = 1;
  Chars chars;
  Para para;
  // The kind of characters that follow (\loch 0, \hich 1, \dbch 2; -1 when none is named)
  // and the font of each kind (\af, or \f after the kind), which the bytes of the text are
  // read in: Word names all three before each run of text.
  std::int8_t charKind = -1;
  std::array<int, 3> kindFonts{-1, -1, -1};

  void PlainCharacters() {
    chars = Chars{};
    hidden = false;
    charKind = -1;
    kindFonts = {-1, -1, -1};
  }
};

struct FontEntry {
  QString name;
  int codePage = 0;  // 0: the document's
  bool symbol = false;  // a symbol font (\fcharset2, Symbol, Wingdings)
};

// The longest text before or after a list number, of a list item's written number, and
// of a list level's text.
constexpr qsizetype kMaxListText = 64;
// The highest list number counted to, and the most lists and list overrides kept.
constexpr int kMaxListNumber = 1'000'000;
constexpr std::size_t kMaxLists = 2000;
// The levels of a list.
constexpr int kListLevels = 9;
// Fields nested in one another, and the longest field instruction, that are read.
constexpr std::size_t kMaxFields = 64;
constexpr qsizetype kMaxFieldInstruction = 1024;

// Text laid out to a width that looks for the last word boundary of each line takes
// time that grows with the square of a run without one: a million characters without
// a blank took minutes. Past this many, the document wraps anywhere instead.
constexpr qsizetype kLongestWord = 2000;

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

// What a word processor shows for a field that brings no result: the display text of a
// MACROBUTTON (everything after the macro's name) and the text of an EQ formula; nothing
// for other fields.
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

class Reader {
 public:
  Reader(const QByteArray& data, QTextDocument& document)
      : p_(data.constData()), end_(data.constData() + data.size()), cursor_(&document) {}

  // Empty on success, the player's message otherwise.
  QString Run(const char* start) {
    p_ = start;
    // One edit for the whole file: Qt otherwise redoes work on the whole paragraph after
    // every run of text, which makes a paragraph of many short runs take forever.
    cursor_.beginEditBlock();
    while (p_ < end_ && error_.isEmpty() && !finished_) Step();
    if (error_.isEmpty()) {
      FlushBytes();
      FinishParagraph(paragraphPara_);
      FlushText();
    }
    cursor_.endEditBlock();
    if (error_.isEmpty()) {
      QTextDocument& document = *cursor_.document();
      QTextOption option = document.defaultTextOption();
      option.setWrapMode(longRun_ ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
      document.setDefaultTextOption(option);
    }
    return error_;
  }

 private:
  // ------------------------------------------------------------------ groups and words

  void Step() {
    const char c = *p_;
    switch (c) {
      case '{':
        OpenGroup();
        ++p_;
        return;
      case '}':
        CloseGroup();
        ++p_;
        return;
      case '\\':
        ++p_;
        ControlWord();
        return;
      case '\r':
      case '\n': ++p_; return;
      default: break;
    }
    ++p_;
    const auto byte = static_cast<unsigned char>(c);
    if (skipFallback_ > 0) {
      --skipFallback_;
      return;
    }
    if (byte == '\t') {
      FlushBytes();
      Char(u'\t');
    } else if (byte >= 0x20) {
      Byte(byte);  // other control bytes are not text
    }
  }

  void OpenGroup() {
    FlushBytes();
    skipFallback_ = 0;
    if (static_cast<int>(stack_.size()) >= kMaxGroupDepth) {
      error_ =
          //: %1 is a number.
          QCoreApplication::translate("qlm::Files", "The file is damaged: its groups are nested more than %1 deep.")
              .arg(kMaxGroupDepth);
      return;
    }
    stack_.push_back(state_);
  }

  void CloseGroup() {
    FlushBytes();
    skipFallback_ = 0;
    if (state_.dest == Dest::FontTable && !fontName_.isEmpty()) CommitFont();
    if (stack_.empty()) {
      finished_ = true;
      return;
    }
    if (stack_.size() == 1) {
      // The end of the outermost group. Its state stays: it formats an empty last
      // paragraph.
      finished_ = true;
      return;
    }
    if (state_.listText && !stack_.back().listText) EndListText();
    if (state_.dest != stack_.back().dest) EndDestination(state_.dest, stack_.back().dest);
    while (!fields_.empty() && fields_.back().depth == stack_.size()) EndField();
    while (!boxes_.empty() && boxes_.back().depth == stack_.size()) EndBox();
    state_ = stack_.back();
    stack_.pop_back();
  }

  // The group that held a destination of its own ends, inside one of `outer`: what it
  // held is put where it belongs.
  void EndDestination(Dest closing, Dest outer) {
    switch (closing) {
      case Dest::PnDef: stack_.back().para.pn = pnDef_; break;
      case Dest::LevelText: {
        // The first character is the length of the text.
        const qsizetype length = levelText_.isEmpty() ? 0 : levelText_.at(0).unicode();
        levelRaw_ = levelText_.mid(1, length);
        if (length >= levelText_.size() && levelRaw_.endsWith(QLatin1Char(';'))) levelRaw_.chop(1);
        break;
      }
      case Dest::LevelNumbers: level_.numbers = levelNumbers_; break;
      case Dest::ListLevel: EndListLevel(outer); break;
      case Dest::List:
        if (lists_.size() < kMaxLists || lists_.contains(list_.id)) lists_[list_.id] = std::move(list_);
        break;
      case Dest::OverrideLevel:
        if (override_.levels.size() < static_cast<std::size_t>(kListLevels)) override_.levels.push_back(lfo_);
        break;
      case Dest::Override:
        if (overrides_.size() < kMaxLists || overrides_.contains(override_.ls)) overrides_[override_.ls] = override_;
        break;
      default: break;
    }
  }

  void ControlWord() {
    if (p_ >= end_) return;
    const char first = *p_;
    if (!IsLetter(first)) {
      ++p_;
      ControlSymbol(first);
      return;
    }
    const char* nameStart = p_;
    while (p_ < end_ && IsLetter(*p_)) ++p_;
    const std::string_view name(nameStart, static_cast<std::size_t>(std::min<std::ptrdiff_t>(p_ - nameStart, 32)));
    bool hasParam = false;
    std::int64_t param = 0;
    if (p_ < end_ && (IsDigit(*p_) || (*p_ == '-' && p_ + 1 < end_ && IsDigit(p_[1])))) {
      hasParam = true;
      const bool negative = *p_ == '-';
      if (negative) ++p_;
      while (p_ < end_ && IsDigit(*p_)) {
        if (param < 100'000'000'000LL) param = param * 10 + (*p_ - '0');
        ++p_;
      }
      if (negative) param = -param;
    }
    if (p_ < end_ && *p_ == ' ') ++p_;
    const int value = static_cast<int>(std::clamp<std::int64_t>(param, INT32_MIN, INT32_MAX));
    Apply(name, hasParam, value);
  }

  void ControlSymbol(char c) {
    if (c == '\'') {
      int value = 0;
      int digits = 0;
      while (digits < 2 && p_ < end_ && HexValue(*p_) >= 0) {
        value = value * 16 + HexValue(*p_);
        ++p_;
        ++digits;
      }
      if (digits < 2) return;  // a broken escape is dropped
      if (skipFallback_ > 0) {
        --skipFallback_;
        return;
      }
      Byte(static_cast<unsigned char>(value));
      return;
    }
    FlushBytes();
    if (skipFallback_ > 0) {
      --skipFallback_;
      return;
    }
    switch (c) {
      case '\\':
      case '{':
      case '}': Char(static_cast<char16_t>(c)); break;
      case '~': Char(0x00A0); break;
      case '-': Char(0x00AD); break;
      case '_': Char(0x2011); break;
      case '*': state_.dest = Dest::Skip; break;
      case '\r':
      case '\n': Char(0x2029); break;
      default: break;  // \| \: and the rest show nothing
    }
  }

  // The destination the group around the current one is in. Words that open a
  // destination of their own count only inside a group of their own, not at the top.
  Dest OuterDest() const { return stack_.size() < 2 ? Dest::Skip : stack_.back().dest; }

  void Apply(std::string_view name, bool hasParam, int value) {
    FlushBytes();
    const auto& words = Words();
    const auto found = words.find(name);
    if (skipFallback_ > 0) {
      --skipFallback_;
      if (found != words.end() && found->second.word == Word::Bin) SkipBinary(value);
      return;
    }
    if (found == words.end()) return;  // unknown words are ignored
    const WordInfo& info = found->second;
    switch (info.group) {
      case WordGroup::Document: DocumentWord(info, hasParam, value); break;
      case WordGroup::Text: TextWord(info, hasParam, value); break;
      case WordGroup::Characters: CharactersWord(info, hasParam, value); break;
      case WordGroup::Paragraph: ParagraphWord(info.word, value); break;
      case WordGroup::Tables: TablesWord(info, hasParam, value); break;
      case WordGroup::Fields: FieldsWord(info, hasParam, value); break;
      case WordGroup::Notes: NotesWord(info, hasParam, value); break;
      case WordGroup::OldLists: OldListsWord(info, hasParam, value); break;
      case WordGroup::ListTable: ListTableWord(info, hasParam, value); break;
      case WordGroup::Shapes: ShapesWord(info, hasParam, value); break;
    }
  }

  // The document's own words: its code page, its default font, the fallback count of
  // \u, skipped destinations and binary data.
  void DocumentWord(const WordInfo& info, bool hasParam, int value) {
    State& s = state_;
    switch (info.word) {
      case Word::SkipDest: s.dest = Dest::Skip; break;
      case Word::Ansi: codePage_ = 1252; break;
      case Word::Mac: codePage_ = 10000; break;
      case Word::Pc: codePage_ = 437; break;
      case Word::Pca: codePage_ = 850; break;
      case Word::AnsiCpg:
        if (hasParam) codePage_ = value;
        break;
      case Word::Deff:
        if (hasParam) defaultFont_ = value;
        break;
      case Word::Uc:
        if (hasParam) s.uc = std::clamp(value, 0, 16);
        break;
      case Word::Bin: SkipBinary(value); break;
      default: break;
    }
  }

  // Words that stand for characters of the text: \u, the special characters, breaks.
  void TextWord(const WordInfo& info, bool, int value) {
    State& s = state_;
    switch (info.word) {
      case Word::U: Unicode(value); break;
      case Word::Par:
        if (s.dest == Dest::Text && !s.listText) Paragraph();
        break;
      case Word::Line: Char(0x2028); break;
      case Word::Tab: Char(u'\t'); break;
      case Word::Symbol: Char(info.symbol); break;
      default: break;
    }
  }

  // Character formatting: the format of the runs of text that follow in the group.
  void CharactersWord(const WordInfo& info, bool hasParam, int value) {
    const bool on = !hasParam || value != 0;
    State& s = state_;
    Chars& c = s.chars;
    switch (info.word) {
      case Word::Bold: c.bold = on; break;
      case Word::Italic: c.italic = on; break;
      case Word::Underline: c.underline = on; break;
      case Word::UnderlineNone: c.underline = false; break;
      case Word::Strike: c.strike = on; break;
      case Word::FontSize: c.halfPoints = hasParam && value > 0 ? std::min(value, 3276) : 24; break;
      case Word::Font:
        if (s.dest == Dest::FontTable) {
          if (!fontName_.isEmpty()) CommitFont();
          tableFont_ = value;
          tableCodePage_ = 0;
          tableSymbol_ = false;
        } else if (hasParam) {
          c.font = value;
          if (s.charKind >= 0) s.kindFonts[static_cast<std::size_t>(s.charKind)] = value;
        }
        break;
      case Word::ColorFore: c.color = std::max(value, 0); break;
      case Word::Highlight: c.highlight = std::max(value, 0); break;
      case Word::ColorBack: c.background = std::max(value, 0); break;
      case Word::Plain: s.PlainCharacters(); break;
      case Word::Super: c.vertical = 1; break;
      case Word::Sub: c.vertical = 2; break;
      case Word::NoSuperSub:
        c.vertical = 0;
        c.raise = 0;
        break;
      case Word::Up: c.raise = hasParam ? std::clamp(value, -3276, 3276) : 6; break;
      case Word::Down: c.raise = hasParam ? -std::clamp(value, -3276, 3276) : -6; break;
      case Word::Caps: c.caps = on ? 1 : 0; break;
      case Word::SmallCaps: c.caps = on ? 2 : 0; break;
      case Word::Hidden: s.hidden = on; break;
      case Word::LowChars: s.charKind = 0; break;
      case Word::HighChars: s.charKind = 1; break;
      case Word::DoubleChars: s.charKind = 2; break;
      case Word::AssocFont:
        if (hasParam && s.charKind >= 0) s.kindFonts[static_cast<std::size_t>(s.charKind)] = value;
        break;
      // The \af after \rtlch or \ltrch is the font of right-to-left text, of no kind.
      case Word::Direction: s.charKind = -1; break;
      default: break;
    }
  }

  // Paragraph formatting: alignment and indents of the paragraph the words stand in.
  void ParagraphWord(Word word, int value) {
    Para& para = state_.para;
    switch (word) {
      case Word::Pard: para = Para{}; break;
      case Word::AlignLeft: para.align = Qt::AlignLeft; break;
      case Word::AlignCenter: para.align = Qt::AlignHCenter; break;
      case Word::AlignRight: para.align = Qt::AlignRight; break;
      case Word::AlignJustify: para.align = Qt::AlignJustify; break;
      case Word::LeftIndent:
        para.left = std::clamp(value, 0, kMaxIndentTwips);
        para.hasLeft = true;
        break;
      case Word::RightIndent: para.right = std::clamp(value, 0, kMaxIndentTwips); break;
      case Word::FirstIndent:
        para.first = std::clamp(value, -kMaxIndentTwips, kMaxIndentTwips);
        para.hasFirst = true;
        break;
      default: return;
    }
    MarkParagraph();
  }

  // The font table and the colour table.
  void TablesWord(const WordInfo& info, bool hasParam, int value) {
    State& s = state_;
    switch (info.word) {
      case Word::FontTable:
        if (s.dest != Dest::Skip) s.dest = Dest::FontTable;
        break;
      case Word::ColorTable:
        if (s.dest != Dest::Skip) {
          s.dest = Dest::ColorTable;
          ResetColorEntry();
        }
        break;
      case Word::Charset:
        if (s.dest == Dest::FontTable) {
          tableCodePage_ = CharsetCodePage(value);
          tableSymbol_ = value == 2;
        }
        break;
      case Word::CodePage:
        if (s.dest == Dest::FontTable && hasParam) tableCodePage_ = value;
        break;
      case Word::Red: SetColorPart(redValue_, value); break;
      case Word::Green: SetColorPart(greenValue_, value); break;
      case Word::Blue: SetColorPart(blueValue_, value); break;
      default: break;
    }
  }

  // Fields (their instruction and result) and \upr, which holds its text twice.
  void FieldsWord(const WordInfo& info, bool, int) {
    State& s = state_;
    switch (info.word) {
      case Word::Field:
        s.resultDest = s.dest;
        s.hasResultDest = true;
        // A field in the text keeps its instruction, for when it brings no result.
        if (s.dest == Dest::Text && fields_.size() < kMaxFields)
          fields_.push_back(Field{stack_.size(), {}, outputChars_});
        break;
      case Word::FieldInst:
        s.dest = !fields_.empty() && fields_.back().depth + 1 == stack_.size() ? Dest::FieldInst : Dest::Skip;
        break;
      // The field's result stands in the text in place of the field, even when a \* in
      // front of \fldrslt marks it as a destination that may be skipped.
      case Word::FieldResult:
        if (s.hasResultDest) s.dest = s.resultDest;
        break;
      // \upr holds the same text twice: first for readers without Unicode, then in \ud.
      case Word::Upr:
        if (OuterDest() == Dest::Skip) break;
        s.resultDest = s.dest;
        s.hasResultDest = true;
        s.dest = Dest::Skip;
        break;
      case Word::Ud:
        if (s.hasResultDest) s.dest = s.resultDest;
        break;
      default: break;
    }
  }

  // Footnote and endnote marks, and how they are numbered.
  void NotesWord(const WordInfo& info, bool hasParam, int value) {
    switch (info.word) {
      case Word::NoteMark: NoteMark(); break;
      case Word::NoteNumbering: noteNumbering_ = info.numbering; break;
      case Word::EndnoteNumbering: endnoteNumbering_ = info.numbering; break;
      case Word::NoteStart:
        if (hasParam) noteNext_ = std::clamp(value, 0, 100'000);
        break;
      case Word::EndnoteStart:
        if (hasParam) endnoteNext_ = std::clamp(value, 0, 100'000);
        break;
      default: break;
    }
  }

  // Old-style list numbers (\pn), and the numbers word processors write out (\listtext).
  void OldListsWord(const WordInfo& info, bool hasParam, int value) {
    State& s = state_;
    switch (info.word) {
      case Word::ListText:
        if (s.dest == Dest::Text && !s.listText && OuterDest() == Dest::Text) {
          s.listText = true;
          listText_.clear();
        }
        break;
      case Word::Pn:
        if (OuterDest() == Dest::Text && (s.dest == Dest::Text || s.dest == Dest::Skip)) {
          s.dest = Dest::PnDef;
          pnDef_ = ListNumber{};
          pnDef_.kind = ListNumber::Kind::Numbered;
        }
        break;
      case Word::PnLevel:
        if (s.dest == Dest::PnDef && hasParam) pnDef_.level = std::clamp(value, 1, 9);
        break;
      case Word::PnBody:
        if (s.dest == Dest::PnDef) pnDef_.level = 0;
        break;
      case Word::PnBullet:
        if (s.dest == Dest::PnDef) pnDef_.kind = ListNumber::Kind::Bullet;
        break;
      case Word::PnContinue:
        if (s.dest == Dest::PnDef) pnDef_.kind = ListNumber::Kind::Continue;
        break;
      case Word::PnNumbering:
        if (s.dest == Dest::PnDef) pnDef_.numbering = info.numbering;
        break;
      case Word::PnStart:
        if (s.dest == Dest::PnDef) pnDef_.start = std::clamp(value, 0, 100'000);
        break;
      case Word::PnBefore:
        if (s.dest == Dest::PnDef) {
          s.dest = Dest::PnBefore;
          pnDef_.before.clear();
        }
        break;
      case Word::PnAfter:
        if (s.dest == Dest::PnDef) {
          s.dest = Dest::PnAfter;
          pnDef_.after.clear();
        }
        break;
      default: break;
    }
  }

  // The list table and the list override table, and the list a paragraph belongs to (\ls, \ilvl).
  void ListTableWord(const WordInfo& info, bool hasParam, int value) {
    if (OpenListDestination(info.word)) return;
    const bool on = !hasParam || value != 0;
    State& s = state_;
    const Word word = info.word;
    switch (s.dest) {
      case Dest::List:
        if (word == Word::ListId) list_.id = value;
        break;
      case Dest::ListLevel:
        if (word == Word::LevelNfc) level_.numbering = LevelNumbering(value);
        if (word == Word::LevelStart) level_.start = std::clamp(value, 0, kMaxListNumber);
        if (word == Word::LevelFollow) level_.follow = std::clamp(value, 0, 2);
        if (word == Word::LevelLegal) level_.legal = on;
        if (word == Word::LevelNoRestart) level_.noRestart = on;
        break;
      case Dest::Override:
        if (word == Word::ListId) override_.listId = value;
        if (word == Word::Ls) override_.ls = value;
        break;
      case Dest::OverrideLevel:
        if (word == Word::LevelStart) lfo_.start = std::clamp(value, 0, kMaxListNumber);
        if (word == Word::OverrideStart) lfo_.restart = true;
        if (word == Word::OverrideFormat) lfo_.format = true;
        break;
      case Dest::Text:
        if (s.listText) break;
        if (word == Word::Ls) {
          s.para.inList = true;
          s.para.list = value;
        } else if (word == Word::Ilvl) {
          s.para.level = std::clamp(value, 0, kListLevels - 1);
        } else {
          break;
        }
        MarkParagraph();
        break;
      default: break;
    }
  }

  // The words of the list tables that open a destination of their own, where they may
  // stand. True for such a word, wherever it stands.
  bool OpenListDestination(Word word) {
    State& s = state_;
    // The destination the word opens, where it may stand, and the definition it starts.
    const auto open = [&s](bool allowed, Dest dest, auto&& start) {
      if (!allowed) return;
      s.dest = dest;
      start();
    };
    switch (word) {
      case Word::ListTable: s.dest = OuterDest() == Dest::Text ? Dest::ListTable : Dest::Skip; return true;
      case Word::OverrideTable: s.dest = OuterDest() == Dest::Text ? Dest::OverrideTable : Dest::Skip; return true;
      case Word::List: open(s.dest == Dest::ListTable, Dest::List, [this] { list_ = ListDef{}; }); return true;
      case Word::ListLevel:
        open(s.dest == Dest::List || s.dest == Dest::OverrideLevel, Dest::ListLevel, [this] {
          level_ = LevelDef{};
          levelRaw_.clear();
        });
        return true;
      case Word::LevelText:
        open(s.dest == Dest::ListLevel, Dest::LevelText, [this] { levelText_.clear(); });
        return true;
      case Word::LevelNumbers:
        open(s.dest == Dest::ListLevel, Dest::LevelNumbers, [this] {
          levelNumbers_.clear();
          level_.hasNumbers = true;
        });
        return true;
      case Word::ListOverride:
        open(s.dest == Dest::OverrideTable, Dest::Override, [this] { override_ = OverrideDef{}; });
        return true;
      case Word::LfoLevel:
        open(s.dest == Dest::Override, Dest::OverrideLevel, [this] { lfo_ = OverrideLevelDef{}; });
        return true;
      default: return false;
    }
  }

  // Shapes (\shp) and drawing objects (\do), read for the text of their text boxes only,
  // which is shown where the shape stands. A reader that knows shapes skips the picture
  // of a shape that other readers get instead (\shprslt).
  void ShapesWord(const WordInfo& info, bool, int) {
    State& s = state_;
    switch (info.word) {
      case Word::Shape: shapeRead_ = false; break;
      case Word::ShapeInst:
        if (OuterDest() == Dest::Text || OuterDest() == Dest::Shape) {
          s.dest = Dest::Shape;
          shapeRead_ = true;
        } else {
          s.dest = Dest::Skip;
        }
        break;
      case Word::ShapeResult:
        if (shapeRead_) s.dest = Dest::Skip;
        break;
      case Word::BoxText:
        if (s.dest == Dest::Shape) {
          s.dest = Dest::Text;
          StartBox();
        }
        break;
      default: break;
    }
  }

  // The text of a text box starts. Its paragraphs stand apart from the one the shape is
  // in, which they interrupt, and are no items of that paragraph's list: they start
  // without its paragraph format, and its written number stays with it.
  void StartBox() {
    Interrupted outer{stack_.size(), paragraphHasText_ || resume_, written_, writtenChars_, listNumbered_};
    resume_ = false;
    if (paragraphHasText_) Paragraph();
    written_.clear();
    listNumbered_ = false;
    state_.para = Para{};
    paragraphPara_ = state_.para;
    boxes_.push_back(std::move(outer));
  }

  // The end of the group that holds the text of a text box, and of its last paragraph.
  // What follows in the paragraph the box interrupted is the rest of that paragraph.
  void EndBox() {
    if (paragraphHasText_) Paragraph();
    Interrupted& outer = boxes_.back();
    resume_ = outer.resumes;
    written_ = std::move(outer.written);
    writtenChars_ = outer.writtenChars;
    listNumbered_ = outer.numbered;
    boxes_.pop_back();
  }

  // \uN: one UTF-16 unit, then the next \uc characters are the fallback for readers
  // without Unicode and are skipped.
  void Unicode(int value) {
    std::int64_t unit = value;
    if (unit < 0) unit += 65536;
    if (unit < 0 || unit > 0xFFFF) unit = 0xFFFD;
    Char(static_cast<char16_t>(unit));
    skipFallback_ = state_.uc;
  }

  void SkipBinary(int count) {
    if (count <= 0) return;
    p_ += std::min<std::ptrdiff_t>(count, end_ - p_);
  }

  // ------------------------------------------------------------------ characters

  // A byte of text in the current code page. Bytes are gathered and decoded together,
  // so that the double-byte code pages work too.
  void Byte(unsigned char byte) {
    if (!ReadsCharacters(state_.dest)) return;
    if (state_.dest == Dest::ColorTable) {
      if (byte == ';') CommitColor();
      return;
    }
    if (state_.dest == Dest::FontTable && byte == ';') {
      FlushBytes();
      CommitFont();
      return;
    }
    if (byte < 0x80 && bytes_.isEmpty()) {
      Char(byte);
      return;
    }
    const int codePage = CurrentCodePage();
    if (!bytes_.isEmpty() && codePage != bytesCodePage_) FlushBytes();
    bytesCodePage_ = codePage;
    bytes_.append(static_cast<char>(byte));
  }

  // The code page of the bytes of the text: that of the font of the kind of characters
  // named (\loch, \hich, \dbch), otherwise of the current font, when its character set
  // gives one; otherwise the document's.
  int CurrentCodePage() const {
    const State& s = state_;
    if (s.dest == Dest::FontTable) return tableCodePage_ != 0 ? tableCodePage_ : codePage_;
    int font = s.chars.font < 0 ? defaultFont_ : s.chars.font;
    if (s.charKind >= 0 && s.kindFonts[static_cast<std::size_t>(s.charKind)] >= 0) {
      font = s.kindFonts[static_cast<std::size_t>(s.charKind)];
    }
    const auto it = fonts_.find(font);
    if (it != fonts_.end() && it->second.codePage != 0) return it->second.codePage;
    return codePage_;
  }

  void FlushBytes() {
    if (bytes_.isEmpty()) return;
    bool unreadable = false;
    const QString text = decoders_.Decode(bytes_, bytesCodePage_, unreadable);
    bytes_.clear();
    // Text that no decoder here reads is not shown as the wrong characters: the player is told once.
    if (unreadable && state_.dest == Dest::Text && !state_.hidden) {
      error_ =
          //: %1 is a code page number, %2 its name, such as x-mac-japanese.
          QCoreApplication::translate(
              "qlm::Files", "The file's text is in a character set this program cannot read: code page %1 (%2).")
              .arg(bytesCodePage_)
              .arg(QLatin1String(CodePageName(bytesCodePage_)));
      return;
    }
    // The decoders mark bytes they cannot decode with SUB (U+001A).
    for (const QChar ch : text) {
      if (!error_.isEmpty()) return;  // over a limit: the rest is not read
      Char(ch.unicode() == 0x1A ? char16_t{0xFFFD} : ch.unicode());
    }
  }

  // One character for the current destination. A list level's text keeps the control
  // characters that stand for the numbers in it. Elsewhere control characters other
  // than the tab have no place in the text; a paragraph separator is a paragraph, and
  // the two characters that the document keeps for its own frames are shown as U+FFFD,
  // so that every paragraph the document gets is counted.
  void Char(char16_t unit) {
    switch (state_.dest) {
      case Dest::LevelText:
        if (levelText_.size() <= kMaxListText) levelText_.append(QChar(unit));
        return;
      case Dest::LevelNumbers:
        if (levelNumbers_.size() <= kMaxListText) levelNumbers_.append(QChar(unit));
        return;
      default: break;
    }
    if (unit < 0x20 && unit != u'\t') return;
    if (unit == 0xFFFC) return;  // it stands for an object we do not have
    if (unit == 0xFDD0 || unit == 0xFDD1) unit = 0xFFFD;
    switch (state_.dest) {
      case Dest::Text: break;
      case Dest::FontTable:
        if (fontName_.size() < 256) fontName_.append(QChar(unit));
        return;
      case Dest::ColorTable:
        if (unit == u';') CommitColor();
        return;
      case Dest::PnBefore:
        if (pnDef_.before.size() < kMaxListText) pnDef_.before.append(QChar(unit));
        return;
      case Dest::PnAfter:
        if (pnDef_.after.size() < kMaxListText) pnDef_.after.append(QChar(unit));
        return;
      case Dest::FieldInst:
        if (!fields_.empty() && fields_.back().instruction.size() < kMaxFieldInstruction) {
          fields_.back().instruction.append(QChar(unit));
        }
        return;
      default: return;
    }
    if (unit == 0x2029) {
      if (!state_.listText) Paragraph();
      return;
    }
    if (state_.hidden) return;
    if (state_.listText) {
      // A bullet written in a symbol font shows as the list's other bullets do; the
      // number's other characters stay.
      const auto font = fonts_.find(state_.chars.font < 0 ? defaultFont_ : state_.chars.font);
      const int code = SymbolCode(unit, font != fonts_.end() && font->second.symbol);
      if (code >= 0) unit = SymbolBullet(code, code >= 0x80 ? char16_t{0x2022} : unit);
      if (listText_.size() < kMaxListText) listText_.append(QChar(unit));
      return;
    }
    if (!paragraphHasText_) {
      paragraphHasText_ = true;
      if (resume_) {
        // The rest of a paragraph a text box interrupted: its number was shown before the box.
        resume_ = false;
        continuation_ = true;
      } else {
        NumberParagraph();
      }
    }
    Show(unit);
    paragraphPara_ = state_.para;
  }

  // Puts one character into the text, in the character format in force where the
  // document keeps it.
  void Show(char16_t unit) {
    if (outputChars_ >= kMaxOutputChars) {
      TooMuchText();
      return;
    }
    if (text_.isEmpty() || !(textChars_ == state_.chars)) {
      const Chars run = RunChars(state_.chars);
      if (!text_.isEmpty() && !(run == textChars_)) FlushText();
      if (text_.isEmpty()) textChars_ = run;
    }
    text_.append(QChar(unit));
    ++outputChars_;
    if (QChar::isSpace(unit) || unit == 0x200B || unit == u'-') {
      unbrokenRun_ = 0;
    } else if (++unbrokenRun_ > kLongestWord) {
      longRun_ = true;
    }
  }

  // Shows `text` in the character format `chars`.
  void ShowText(const QString& text, const Chars& chars) {
    const Chars own = state_.chars;
    state_.chars = chars;
    for (const QChar ch : text) {
      if (!error_.isEmpty()) break;
      Show(ch.unicode());
    }
    state_.chars = own;
  }

  // ------------------------------------------------------------------ what the document keeps

  // The character format a run of text in `wanted` gets. The document keeps at most
  // kMaxCharFormats formats and kMaxRuns changes of format: past either, the text goes
  // on in the format of the run before it, so that it is all kept.
  Chars RunChars(const Chars& wanted) {
    const Chars& current = text_.isEmpty() ? lastRunChars_ : textChars_;
    if (wanted == current) return wanted;
    if (runs_ >= kMaxRuns) return current;
    if (formats_.contains(wanted)) return wanted;
    if (formats_.size() >= static_cast<std::size_t>(kMaxCharFormats)) return current;
    formats_.emplace(wanted, MakeFormat(wanted));
    return wanted;
  }

  const QTextCharFormat& FormatFor(const Chars& chars) {
    auto it = formats_.find(chars);
    if (it == formats_.end()) it = formats_.emplace(chars, MakeFormat(chars)).first;
    return it->second;
  }

  QTextCharFormat MakeFormat(const Chars& c) {
    QTextCharFormat format;
    const auto font = fonts_.find(c.font < 0 ? defaultFont_ : c.font);
    if (font != fonts_.end() && KeepFamily(font->second.name)) format.setFontFamilies({font->second.name});
    format.setFontPointSize(c.halfPoints / 2.0);
    format.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(c.italic);
    format.setFontUnderline(c.underline);
    format.setFontStrikeOut(c.strike);
    if (c.caps == 1) format.setFontCapitalization(QFont::AllUppercase);
    if (c.caps == 2) format.setFontCapitalization(QFont::SmallCaps);
    if (const QColor color = TableColor(c.color); color.isValid()) format.setForeground(color);
    // A highlight is drawn over the shading of the text.
    QColor background = TableColor(c.highlight);
    if (!background.isValid()) background = TableColor(c.background);
    if (background.isValid()) format.setBackground(background);
    if (c.vertical == 1) format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (c.vertical == 2) format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // Word processors raise or lower text by at most its own height.
    if (c.vertical == 0 && c.raise != 0) {
      format.setBaselineOffset(std::clamp(100.0 * c.raise / c.halfPoints, -100.0, 100.0));
    }
    return format;
  }

  // Whether runs in the font `family` keep it: the document names at most
  // kMaxFontFamilies; text in others is shown in the default font.
  bool KeepFamily(const QString& family) {
    if (family.isEmpty()) return false;
    if (families_.contains(family)) return true;
    if (families_.size() >= kMaxFontFamilies) return false;
    families_.insert(family);
    return true;
  }

  void FlushText() {
    if (text_.isEmpty()) return;
    // Lone halves of surrogate pairs become replacement characters.
    for (qsizetype i = 0; i < text_.size(); ++i) {
      const QChar ch = text_.at(i);
      if (ch.isHighSurrogate() && i + 1 < text_.size() && text_.at(i + 1).isLowSurrogate()) {
        ++i;
      } else if (ch.isSurrogate()) {
        text_[i] = QChar(QChar::ReplacementCharacter);
      }
    }
    cursor_.insertText(text_, FormatFor(textChars_));
    if (!(textChars_ == lastRunChars_)) ++runs_;
    lastRunChars_ = textChars_;
    text_.clear();
  }

  // ------------------------------------------------------------------ paragraphs

  void MarkParagraph() {
    if (state_.dest == Dest::Text && !state_.listText) paragraphPara_ = state_.para;
  }

  void Paragraph() {
    if (resume_ && !paragraphHasText_) {
      // Nothing followed the text box in the paragraph it interrupted, which ended before it.
      resume_ = false;
      written_.clear();
      listNumbered_ = false;
      return;
    }
    if (outputChars_ >= kMaxOutputChars) {
      TooMuchText();
      return;
    }
    if (++paragraphs_ > kMaxParagraphs) {
      error_ = QCoreApplication::translate("qlm::Files", "The file holds too many paragraphs to show (more than %L1).")
                   .arg(static_cast<qlonglong>(kMaxParagraphs));
      return;
    }
    // An empty list item still shows its number.
    if (!paragraphHasText_) NumberParagraph();
    // A paragraph that is no list item ends the old-style lists; one of a text box does not.
    if (state_.para.pn.kind == ListNumber::Kind::None && !listNumbered_ && boxes_.empty()) {
      for (PnCounter& counter : pnCounters_) counter.live = false;
    }
    FinishParagraph(state_.para);
    continuation_ = false;
    FlushText();
    cursor_.insertBlock();
    ++outputChars_;
    paragraphPara_ = state_.para;
    paragraphHasText_ = false;
    listNumbered_ = false;
    written_.clear();
    unbrokenRun_ = 0;
  }

  // Gives the paragraph being closed its alignment and indents (its list level's, where
  // it states none of its own), and an empty one the character format in force, so that
  // its size and font survive. The rest of a paragraph after a text box starts where the
  // paragraph's text does, without a first-line indent. The document keeps at most
  // kMaxParagraphFormats sets of alignment and indents; past them, a paragraph takes those
  // of the one before.
  void FinishParagraph(const Para& para) {
    int left = para.left;
    int first = para.first;
    if (const LevelDef* level = ParagraphLevel(para)) {
      if (!para.hasLeft && level->hasLeft) left = level->left;
      if (!para.hasFirst && level->hasFirst) first = level->first;
    }
    if (continuation_) first = 0;
    BlockKey key{static_cast<int>(para.align), left, para.right, first};
    if (!blockFormats_.contains(key)) {
      if (blockFormats_.size() < static_cast<std::size_t>(kMaxParagraphFormats)) {
        blockFormats_.insert(key);
      } else {
        key = lastBlock_;
      }
    }
    lastBlock_ = key;
    const auto& [align, keptLeft, keptRight, keptFirst] = key;
    QTextBlockFormat blockFormat;
    blockFormat.setAlignment(Qt::Alignment(align));
    if (keptLeft != 0) blockFormat.setLeftMargin(keptLeft / kTwipsPerPixel);
    if (keptRight != 0) blockFormat.setRightMargin(keptRight / kTwipsPerPixel);
    if (keptFirst != 0) blockFormat.setTextIndent(keptFirst / kTwipsPerPixel);
    cursor_.setBlockFormat(blockFormat);
    if (text_.isEmpty() && cursor_.block().length() <= 1) {
      const QTextCharFormat format = FormatFor(RunChars(state_.chars));
      cursor_.setBlockCharFormat(format);
      cursor_.setCharFormat(format);
    }
  }

  // ------------------------------------------------------------------ list numbers

  // The number of the paragraph being read, shown before its first character: made from
  // the list table when the paragraph is in a list the table defines, as word processors
  // number it; otherwise the number the file wrote (\listtext, \pntext); otherwise one
  // made from the old-style definition (\pn), which counts the item in either case.
  void NumberParagraph() {
    QString number;
    Chars chars = state_.chars;
    if (!ListTableNumber(state_.para, number)) {
      number = PnNumber(state_.para.pn);
      if (!written_.isEmpty()) {
        number = written_;
        chars = writtenChars_;
      }
    }
    written_.clear();
    if (number.isEmpty()) return;
    listNumbered_ = true;
    ShowText(number, chars);
  }

  // The end of a list item's written number (\pntext, \listtext): kept for the paragraph,
  // in the format it was written in. The blanks around the number are only padding; the
  // tab after it stays.
  void EndListText() {
    const QString written = listText_.trimmed();
    const bool tab = listText_.endsWith(QLatin1Char('\t'));
    listText_.clear();
    if (written.isEmpty()) return;
    written_ = tab ? written + QLatin1Char('\t') : written;
    writtenChars_ = state_.chars;
  }

  // The number of an old-style list item, made from its \pn definition. Each outline
  // level counts on its own and starts again under a new item of a level above it.
  QString PnNumber(const ListNumber& list) {
    using Kind = ListNumber::Kind;
    if (list.kind == Kind::None || list.kind == Kind::Continue) return QString();
    if (list.kind == Kind::Bullet) {
      // The bullet is usually the Symbol font's 0xB7, which is U+2022 in Unicode.
      const QString before = list.before.trimmed();
      return (before.isEmpty() || before == QStringLiteral("\u00b7") || before == QStringLiteral("\uf0b7")
                  ? QStringLiteral("\u2022")
                  : before) +
             QLatin1Char('\t');
    }
    PnCounter& counter = pnCounters_[static_cast<std::size_t>(list.level)];
    if (counter.live && counter.numbering == list.numbering && counter.value < kMaxListNumber) {
      ++counter.value;
    } else {
      counter = PnCounter{true, list.numbering, list.start};
    }
    for (std::size_t deeper = static_cast<std::size_t>(list.level) + 1; deeper < pnCounters_.size(); ++deeper) {
      pnCounters_[deeper].live = false;
    }
    return list.before + NumberText(counter.value, list.numbering) + list.after + QLatin1Char('\t');
  }

  // A level of a list in the list table (\listlevel).
  struct LevelDef {
    Numbering numbering = Numbering::Arabic;
    int start = 1;
    int follow = 0;  // after the number: 0 a tab, 1 a blank, 2 nothing
    bool legal = false;  // every number in the text in Arabic figures
    bool noRestart = false;  // not counted again from the start under a new item above
    // The text, in which a character below kListLevels stands for the number of that level.
    QString text;
    QString numbers;  // \levelnumbers: the places of those characters in the text, from 1
    bool hasNumbers = false;
    int left = 0;  // twips
    int first = 0;
    bool hasLeft = false;
    bool hasFirst = false;
  };
  struct ListDef {
    int id = 0;
    std::vector<LevelDef> levels;
  };
  // A level of a list override (\lfolevel): a start of its own, a format of its own.
  struct OverrideLevelDef {
    bool restart = false;
    int start = -1;
    bool format = false;
    bool hasLevel = false;
    LevelDef level;
  };
  struct OverrideDef {
    int ls = 0;
    int listId = 0;
    std::vector<OverrideLevelDef> levels;
  };
  struct ListCounters {
    std::array<int, kListLevels> value{};
    std::array<bool, kListLevels> live{};
  };

  // The end of a list level's group: its text, with the places of its numbers marked, and
  // its indents, go to the list or the override it belongs to.
  void EndListLevel(Dest outer) {
    const Para& para = state_.para;
    level_.left = para.left;
    level_.first = para.first;
    level_.hasLeft = para.hasLeft;
    level_.hasFirst = para.hasFirst;
    const auto font = fonts_.find(state_.chars.font);
    const bool symbols = font != fonts_.end() && font->second.symbol;
    level_.text.clear();
    for (qsizetype i = 0; i < levelRaw_.size(); ++i) {
      const char16_t unit = levelRaw_.at(i).unicode();
      if (unit < kListLevels) {
        // The number of a level, where \levelnumbers names the place (when it is given).
        if (!level_.hasNumbers || level_.numbers.contains(QChar(static_cast<char16_t>(i + 1)))) {
          level_.text.append(QChar(unit));
        }
      } else if (const int code = SymbolCode(unit, symbols); code >= 0) {
        level_.text.append(QChar(SymbolBullet(code)));
      } else if (unit >= 0x20) {
        level_.text.append(QChar(unit));
      }
    }
    if (outer == Dest::List) {
      if (list_.levels.size() < static_cast<std::size_t>(kListLevels)) list_.levels.push_back(level_);
    } else if (outer == Dest::OverrideLevel) {
      lfo_.level = level_;
      lfo_.hasLevel = true;
    }
  }

  // The list override, list and level of a paragraph's \ls and \ilvl; false when the
  // list table does not define them.
  bool FindList(const Para& para, const OverrideDef*& override, const ListDef*& list, int& level) const {
    if (!para.inList) return false;
    const auto o = overrides_.find(para.list);
    if (o == overrides_.end()) return false;
    const auto l = lists_.find(o->second.listId);
    if (l == lists_.end() || l->second.levels.empty()) return false;
    override = &o->second;
    list = &l->second;
    level = std::min(para.level, static_cast<int>(l->second.levels.size()) - 1);
    return true;
  }

  // Level `k` of a list as an override shows it.
  static const LevelDef& LevelOf(const OverrideDef& override, const ListDef& list, int k) {
    const auto at = static_cast<std::size_t>(k);
    if (at < override.levels.size() && override.levels[at].format && override.levels[at].hasLevel) {
      return override.levels[at].level;
    }
    return list.levels[at];
  }

  static int StartOf(const OverrideDef& override, const ListDef& list, int k) {
    const auto at = static_cast<std::size_t>(k);
    if (at < override.levels.size() && override.levels[at].restart) {
      const OverrideLevelDef& own = override.levels[at];
      if (own.start >= 0) return own.start;
      if (own.hasLevel) return own.level.start;
    }
    return LevelOf(override, list, k).start;
  }

  const LevelDef* ParagraphLevel(const Para& para) const {
    const OverrideDef* override = nullptr;
    const ListDef* list = nullptr;
    int level = 0;
    if (!FindList(para, override, list, level)) return nullptr;
    return &LevelOf(*override, *list, level);
  }

  // The number of a paragraph in a list of the list table, counted on: each list
  // override (\ls) counts on its own, and a level counts from its start again after an
  // item of a level above.
  bool ListTableNumber(const Para& para, QString& number) {
    const OverrideDef* override = nullptr;
    const ListDef* list = nullptr;
    int level = 0;
    if (!FindList(para, override, list, level)) return false;
    ListCounters& counters = counters_[override->ls];
    ListCounters& current = listCurrent_[list->id];
    const auto at = static_cast<std::size_t>(level);
    counters.value[at] =
        counters.live[at] ? std::min(counters.value[at] + 1, kMaxListNumber) : StartOf(*override, *list, level);
    counters.live[at] = true;
    current.value[at] = counters.value[at];
    current.live[at] = true;
    const int levels = static_cast<int>(list->levels.size());
    for (int deeper = level + 1; deeper < kListLevels; ++deeper) {
      if (deeper >= levels || !LevelOf(*override, *list, deeper).noRestart) {
        counters.live[static_cast<std::size_t>(deeper)] = false;
        current.live[static_cast<std::size_t>(deeper)] = false;
      }
    }
    const LevelDef& def = LevelOf(*override, *list, level);
    number.clear();
    for (const QChar ch : def.text) {
      const char16_t unit = ch.unicode();
      if (unit >= kListLevels) {
        number += ch;
        continue;
      }
      if (unit >= levels) continue;
      // A level above takes its current number: this override's, or else the list's, as
      // another override of the list left it.
      const int value = counters.live[unit]  ? counters.value[unit]
                        : current.live[unit] ? current.value[unit]
                                             : StartOf(*override, *list, unit);
      // Legal numbering writes the numbers of the levels above in Arabic figures; the
      // level's own keeps its format.
      Numbering numbering = LevelOf(*override, *list, unit).numbering;
      if (def.legal && unit != level && numbering != Numbering::None) numbering = Numbering::Arabic;
      number += NumberText(value, numbering);
    }
    if (!number.isEmpty() && def.follow < 2) number += QLatin1Char(def.follow == 0 ? '\t' : ' ');
    return true;
  }

  // ------------------------------------------------------------------ fields and notes

  // The end of a field's group: a field that brought no result shows what word
  // processors show for it.
  void EndField() {
    const Field field = std::move(fields_.back());
    fields_.pop_back();
    if (outputChars_ != field.outputBefore) return;
    for (const QChar ch : FieldFallback(field.instruction)) {
      if (!error_.isEmpty()) return;
      Char(ch.unicode());
    }
  }

  // \chftn in the text: the mark of the footnote or endnote that follows, numbered in the
  // order the marks appear, footnotes and endnotes each on their own.
  void NoteMark() {
    if (state_.dest != Dest::Text || state_.hidden || state_.listText) return;
    const bool endnote = NextNoteIsEndnote();
    int& next = endnote ? endnoteNext_ : noteNext_;
    const QString mark = NumberText(next, endnote ? endnoteNumbering_ : noteNumbering_);
    if (next < 1'000'000) ++next;
    for (const QChar ch : mark) {
      if (!error_.isEmpty()) return;
      Char(ch.unicode());
    }
  }

  // Whether the \footnote group after a \chftn is an endnote (\ftnalt). Word processors
  // write the mark right before it, either in the same group or just after the group
  // that holds the mark; only a short stretch is looked at.
  bool NextNoteIsEndnote() const {
    const char* q = p_;
    const char* const limit = p_ + std::min<std::ptrdiff_t>(end_ - p_, 64);
    auto skipBlanks = [&] {
      while (q < limit && (*q == ' ' || *q == '\r' || *q == '\n' || *q == '}')) ++q;
    };
    auto take = [&](std::string_view word) {
      if (limit - q < static_cast<std::ptrdiff_t>(word.size()) || std::string_view(q, word.size()) != word) {
        return false;
      }
      q += word.size();
      return true;
    };
    skipBlanks();
    if (!take("{")) return false;
    take("\\*");
    if (!take("\\footnote") || (q < limit && IsLetter(*q))) return false;
    while (q < limit && *q == ' ') ++q;
    return take("\\ftnalt") && !(q < limit && IsLetter(*q));
  }

  // ------------------------------------------------------------------ tables

  QColor TableColor(int index) const {
    if (index > 0 && index < static_cast<int>(colors_.size())) return colors_[static_cast<std::size_t>(index)];
    return QColor();
  }

  void CommitFont() {
    const QString name = fontName_.trimmed();
    fontName_.clear();
    if (fonts_.size() >= 10000 && !fonts_.contains(tableFont_)) return;
    fonts_[tableFont_] = FontEntry{name, tableCodePage_, tableSymbol_ || IsSymbolFamily(name)};
  }

  void ResetColorEntry() { redValue_ = greenValue_ = blueValue_ = -1; }

  void SetColorPart(int& part, int value) {
    if (state_.dest == Dest::ColorTable) part = std::clamp(value, 0, 255);
  }

  void CommitColor() {
    if (colors_.size() < 10000) {
      // An entry with no values at all is the automatic colour.
      if (redValue_ < 0 && greenValue_ < 0 && blueValue_ < 0) {
        colors_.emplace_back();
      } else {
        colors_.emplace_back(std::max(redValue_, 0), std::max(greenValue_, 0), std::max(blueValue_, 0));
      }
    }
    ResetColorEntry();
  }

  void TooMuchText() {
    error_ =
        QCoreApplication::translate("qlm::Files", "The file holds too much text to show (more than %L1 characters).")
            .arg(static_cast<qlonglong>(kMaxOutputChars));
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // An old-style outline level's count.
  struct PnCounter {
    bool live = false;
    Numbering numbering = Numbering::Arabic;
    int value = 0;
  };

  // A field in the text: the depth of its group, its instruction, and the characters
  // shown before it, to tell whether it brought a result.
  struct Field {
    std::size_t depth = 0;
    QString instruction;
    qsizetype outputBefore = 0;
  };

  // Alignment and left, right and first-line indents of a paragraph.
  using BlockKey = std::tuple<int, int, int, int>;

  const char* p_;
  const char* end_;
  QTextCursor cursor_;
  State state_;
  std::vector<State> stack_;
  bool finished_ = false;
  QString error_;

  int codePage_ = 1252;
  int defaultFont_ = 0;
  std::map<int, FontEntry> fonts_;
  int tableFont_ = 0;
  int tableCodePage_ = 0;
  bool tableSymbol_ = false;
  QString fontName_;
  std::vector<QColor> colors_;
  int redValue_ = -1;
  int greenValue_ = -1;
  int blueValue_ = -1;
  CodePageDecoders decoders_;

  QByteArray bytes_;
  int bytesCodePage_ = 1252;
  int skipFallback_ = 0;

  Numbering noteNumbering_ = Numbering::Arabic;
  Numbering endnoteNumbering_ = Numbering::Arabic;
  int noteNext_ = 1;
  int endnoteNext_ = 1;
  std::vector<Field> fields_;
  bool shapeRead_ = false;  // the shape being read has a \shpinst

  // Old-style list numbers: the definition being read, and the count of each level.
  ListNumber pnDef_;
  std::array<PnCounter, 10> pnCounters_{};
  // The list table and the list override table, with what is being read of them, and
  // the counters of the lists.
  std::unordered_map<int, ListDef> lists_;
  std::unordered_map<int, OverrideDef> overrides_;
  std::unordered_map<int, ListCounters> counters_;
  std::unordered_map<int, ListCounters> listCurrent_;  // by list, whichever override numbered last
  ListDef list_;
  LevelDef level_;
  QString levelText_;
  QString levelRaw_;
  QString levelNumbers_;
  OverrideDef override_;
  OverrideLevelDef lfo_;
  // The number of a list item as the file wrote it, its format, and whether the
  // paragraph being read has its number and text.
  QString listText_;
  QString written_;
  Chars writtenChars_;
  bool listNumbered_ = false;
  bool paragraphHasText_ = false;
  // The paragraphs text boxes interrupted, the innermost last: the depth of the group
  // that holds the box's text, whether the paragraph's text had begun (or a box before
  // had interrupted it), and its written number.
  struct Interrupted {
    std::size_t depth = 0;
    bool resumes = false;
    QString written;
    Chars writtenChars;
    bool numbered = false;
  };
  std::vector<Interrupted> boxes_;
  // After a text box: what follows is the rest of the paragraph it interrupted, and the
  // paragraph being read is such a rest.
  bool resume_ = false;
  bool continuation_ = false;

  // The text not yet put into the document and its format; the format of the last run
  // put there; the formats, changes of format, font families and paragraph formats the
  // document has.
  QString text_;
  Chars textChars_;
  Chars lastRunChars_;
  std::unordered_map<Chars, QTextCharFormat, CharsHash> formats_;
  qsizetype runs_ = 0;
  QSet<QString> families_;
  std::set<BlockKey> blockFormats_;
  BlockKey lastBlock_{static_cast<int>(Qt::AlignLeft), 0, 0, 0};
  qsizetype outputChars_ = 0;
  qsizetype paragraphs_ = 0;
  Para paragraphPara_;
  qsizetype unbrokenRun_ = 0;  // characters since the last blank or hyphen
  bool longRun_ = false;
};

}  // namespace

QString Read(const QByteArray& data, QTextDocument& document) {
  document.clear();
  if (data.size() > kMaxInputBytes) {
    //: %1 is a number of mebibytes.
    return QCoreApplication::translate("qlm::Files", "The file is too large to be a log (more than %1 MiB).")
        .arg(kMaxInputBytes / (1024 * 1024));
  }
  const char* start = data.constData();
  const char* const end = start + data.size();
  // A byte-order mark, as some editors put before files they save in UTF-8.
  if (end - start >= 3 && std::string_view(start, 3) == "\xEF\xBB\xBF") start += 3;
  while (start < end && (*start == ' ' || *start == '\t' || *start == '\r' || *start == '\n')) ++start;
  if (start == end) return QCoreApplication::translate("qlm::Files", "The file is empty.");
  if (end - start < 5 || std::string_view(start, 5) != "{\\rtf") {
    return QCoreApplication::translate("qlm::Files", "This is not a rich-text (RTF) file.");
  }

  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  QString error = Reader(data, document).Run(start);
  if (!error.isEmpty()) document.clear();
  document.setUndoRedoEnabled(undo);
  return error;
}

}  // namespace qlm::rtf
