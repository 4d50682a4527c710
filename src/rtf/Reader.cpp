// The RTF reader: any ordinary RTF document into a QTextDocument, within the limits
// Rtf.h names. This is its core: the groups and control words of the file, the state
// each group keeps, the characters of the text and the paragraphs they make. Each family
// of control words has a part of its own (Tables, Fields, Notes, Lists, Shapes), and
// Output puts the text into the document.
#include "rtf/CodePages.h"
#include "rtf/Fields.h"
#include "rtf/Formatting.h"
#include "rtf/Lists.h"
#include "rtf/Notes.h"
#include "rtf/Numbers.h"
#include "rtf/Output.h"
#include "rtf/ReaderState.h"
#include "rtf/Rtf.h"
#include "rtf/Shapes.h"
#include "rtf/Tables.h"
#include "rtf/Words.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace qlm::rtf {
namespace {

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

class Reader {
 public:
  Reader(const QByteArray& data, QTextDocument& document)
      : p_(data.constData()), end_(data.constData() + data.size()), output_(document, tables_) {}

  // Empty on success, the player's message otherwise.
  QString Run(const char* start) {
    p_ = start;
    output_.Begin();
    while (p_ < end_ && error_.isEmpty() && !finished_) Step();
    if (error_.isEmpty()) {
      FlushBytes();
      FinishParagraph(paragraphPara_);
      output_.Flush();
    }
    output_.End(error_.isEmpty());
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
    if (state_.dest == Dest::FontTable) tables_.EndFont();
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
    while (fields_.EndsAt(stack_.size())) EndField();
    while (shapes_.BoxEndsAt(stack_.size())) EndBox();
    state_ = stack_.back();
    stack_.pop_back();
  }

  // The group that held a destination of its own ends, inside one of `outer`: what it
  // held is put where it belongs.
  void EndDestination(Dest closing, Dest outer) {
    if (closing == Dest::PnDef) {
      stack_.back().para.pn = oldLists_.Definition();
    } else {
      lists_.EndDestination(closing, outer, state_, tables_);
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
    State& s = state_;
    switch (info.group) {
      case WordGroup::Document: DocumentWord(info, hasParam, value); break;
      case WordGroup::Text: TextWord(info, value); break;
      case WordGroup::Characters: CharactersWord(info, hasParam, value, s, tables_); break;
      case WordGroup::Paragraph:
        if (ParagraphWord(info.word, value, s.para)) MarkParagraph();
        break;
      case WordGroup::Tables: TablesWord(info, hasParam, value); break;
      case WordGroup::Fields: FieldsWord(info); break;
      case WordGroup::Notes:
        if (info.word == Word::NoteMark) {
          NoteMark();
        } else {
          notes_.NumberingWord(info, hasParam, value);
        }
        break;
      case WordGroup::OldLists:
        if (info.word == Word::ListText) {
          // The number of a list item as the word processor wrote it.
          if (s.dest == Dest::Text && !s.listText && OuterDest() == Dest::Text) {
            s.listText = true;
            listText_.clear();
          }
        } else {
          oldLists_.DefinitionWord(info, hasParam, value, s.dest, OuterDest());
        }
        break;
      case WordGroup::ListTable: ListTableWord(info.word, hasParam, value); break;
      case WordGroup::Shapes:
        if (shapes_.ShapeWord(info.word, s.dest, OuterDest())) StartBox();
        break;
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
        if (hasParam) tables_.SetDefaultFont(value);
        break;
      case Word::Uc:
        if (hasParam) s.uc = std::clamp(value, 0, 16);
        break;
      case Word::Bin: SkipBinary(value); break;
      default: break;
    }
  }

  // Words that stand for characters of the text: \u, the special characters, breaks.
  void TextWord(const WordInfo& info, int value) {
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
          tables_.StartColors();
        }
        break;
      case Word::Charset:
        if (s.dest == Dest::FontTable) tables_.SetCharset(value);
        break;
      case Word::CodePage:
        if (s.dest == Dest::FontTable && hasParam) tables_.SetCodePage(value);
        break;
      case Word::Red:
      case Word::Green:
      case Word::Blue:
        if (s.dest == Dest::ColorTable) {
          tables_.SetColorPart(info.word == Word::Red     ? Tables::Part::Red
                               : info.word == Word::Green ? Tables::Part::Green
                                                          : Tables::Part::Blue,
                               value);
        }
        break;
      default: break;
    }
  }

  // Fields (their instruction and result) and \upr, which holds its text twice.
  void FieldsWord(const WordInfo& info) {
    State& s = state_;
    switch (info.word) {
      case Word::Field:
        s.resultDest = s.dest;
        s.hasResultDest = true;
        // A field in the text keeps its instruction, for when it brings no result.
        if (s.dest == Dest::Text) fields_.Open(stack_.size(), output_.Shown());
        break;
      case Word::FieldInst: s.dest = fields_.IsInstruction(stack_.size()) ? Dest::FieldInst : Dest::Skip; break;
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

  // The list table and the list override table, and the list a paragraph belongs to (\ls, \ilvl).
  void ListTableWord(Word word, bool hasParam, int value) {
    State& s = state_;
    if (lists_.Opens(word, s.dest, OuterDest())) return;
    if (s.dest != Dest::Text) {
      lists_.Property(word, s.dest, !hasParam || value != 0, value);
      return;
    }
    if (s.listText) return;
    if (word == Word::Ls) {
      s.para.inList = true;
      s.para.list = value;
    } else if (word == Word::Ilvl) {
      s.para.level = std::clamp(value, 0, kListLevels - 1);
    } else {
      return;
    }
    MarkParagraph();
  }

  // The text of a text box starts. Its paragraphs stand apart from the one the shape is
  // in, which they interrupt, and are no items of that paragraph's list: they start
  // without its paragraph format, and its written number stays with it.
  void StartBox() {
    Shapes::Interrupted outer{stack_.size(), paragraphHasText_ || resume_, written_, writtenChars_, listNumbered_};
    resume_ = false;
    if (paragraphHasText_) Paragraph();
    written_.clear();
    listNumbered_ = false;
    state_.para = Para{};
    paragraphPara_ = state_.para;
    shapes_.StartBox(std::move(outer));
  }

  // The end of the group that holds the text of a text box, and of its last paragraph.
  // What follows in the paragraph the box interrupted is the rest of that paragraph.
  void EndBox() {
    if (paragraphHasText_) Paragraph();
    Shapes::Interrupted outer = shapes_.EndBox();
    resume_ = outer.resumes;
    written_ = std::move(outer.written);
    writtenChars_ = outer.writtenChars;
    listNumbered_ = outer.numbered;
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
      if (byte == ';') tables_.CommitColor();
      return;
    }
    if (state_.dest == Dest::FontTable && byte == ';') {
      FlushBytes();
      tables_.CommitFont();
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
    if (s.dest == Dest::FontTable) return tables_.EntryCodePage() != 0 ? tables_.EntryCodePage() : codePage_;
    int font = s.chars.font < 0 ? tables_.DefaultFont() : s.chars.font;
    if (s.charKind >= 0 && s.kindFonts[static_cast<std::size_t>(s.charKind)] >= 0) {
      font = s.kindFonts[static_cast<std::size_t>(s.charKind)];
    }
    const FontEntry* entry = tables_.Font(font);
    if (entry != nullptr && entry->codePage != 0) return entry->codePage;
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
      case Dest::LevelNumbers: lists_.LevelChar(state_.dest, QChar(unit)); return;
      default: break;
    }
    if (unit < 0x20 && unit != u'\t') return;
    if (unit == 0xFFFC) return;  // it stands for an object we do not have
    if (unit == 0xFDD0 || unit == 0xFDD1) unit = 0xFFFD;
    switch (state_.dest) {
      case Dest::Text: break;
      case Dest::FontTable: tables_.AppendToName(QChar(unit)); return;
      case Dest::ColorTable:
        if (unit == u';') tables_.CommitColor();
        return;
      case Dest::PnBefore:
      case Dest::PnAfter: oldLists_.Char(state_.dest, QChar(unit)); return;
      case Dest::FieldInst: fields_.AppendInstruction(QChar(unit)); return;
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
      const FontEntry* font = tables_.RunFont(state_.chars.font);
      const int code = SymbolCode(unit, font != nullptr && font->symbol);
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
    Show(unit, state_.chars);
    paragraphPara_ = state_.para;
  }

  // Puts one character into the text, in the character format `chars`.
  void Show(char16_t unit, const Chars& chars) {
    if (!output_.Show(unit, chars)) TooMuchText();
  }

  // Shows `text` in the character format `chars`.
  void ShowText(const QString& text, const Chars& chars) {
    for (const QChar ch : text) {
      if (!error_.isEmpty()) break;
      Show(ch.unicode(), chars);
    }
  }

  // Characters of the text that the file does not hold itself (a field's fallback, a
  // note's mark), each as if it stood in the file.
  void Characters(const QString& text) {
    for (const QChar ch : text) {
      if (!error_.isEmpty()) return;
      Char(ch.unicode());
    }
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
    if (output_.Full()) {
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
    if (state_.para.pn.kind == ListNumber::Kind::None && !listNumbered_ && !shapes_.InBox()) oldLists_.EndLists();
    FinishParagraph(state_.para);
    continuation_ = false;
    output_.NewParagraph();
    paragraphPara_ = state_.para;
    paragraphHasText_ = false;
    listNumbered_ = false;
    written_.clear();
  }

  // Gives the paragraph being closed its alignment and indents (its list level's, where
  // it states none of its own), and an empty one the character format in force. The rest
  // of a paragraph after a text box starts where the paragraph's text does, without a
  // first-line indent.
  void FinishParagraph(const Para& para) {
    int left = para.left;
    int first = para.first;
    lists_.LevelIndents(para, left, first);
    if (continuation_) first = 0;
    output_.FormatParagraph(para.align, left, para.right, first, state_.chars);
  }

  // ------------------------------------------------------------------ list numbers

  // The number of the paragraph being read, shown before its first character: made from
  // the list table when the paragraph is in a list the table defines, as word processors
  // number it; otherwise the number the file wrote (\listtext, \pntext); otherwise one
  // made from the old-style definition (\pn), which counts the item in either case.
  void NumberParagraph() {
    QString number;
    Chars chars = state_.chars;
    if (!lists_.Number(state_.para, number)) {
      number = oldLists_.Number(state_.para.pn);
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

  // ------------------------------------------------------------------ fields and notes

  // The end of a field's group: a field that brought no result shows what word
  // processors show for it.
  void EndField() { Characters(fields_.Close(output_.Shown())); }

  // \chftn in the text: the mark of the footnote or endnote that follows.
  void NoteMark() {
    if (state_.dest != Dest::Text || state_.hidden || state_.listText) return;
    Characters(notes_.NextMark(NextNoteIsEndnote(p_, end_)));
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

  const char* p_;
  const char* end_;
  State state_;
  std::vector<State> stack_;
  bool finished_ = false;
  QString error_;

  // The families of control words, each with what it has read.
  Tables tables_;
  Fields fields_;
  Notes notes_;
  ListTable lists_;
  OldLists oldLists_;
  Shapes shapes_;
  Output output_;

  // The document's code page, and the bytes of text not yet decoded with theirs.
  int codePage_ = 1252;
  CodePageDecoders decoders_;
  QByteArray bytes_;
  int bytesCodePage_ = 1252;
  int skipFallback_ = 0;

  // The number of a list item as the file wrote it, its format, and whether the
  // paragraph being read has its number and text.
  QString listText_;
  QString written_;
  Chars writtenChars_;
  bool listNumbered_ = false;
  bool paragraphHasText_ = false;
  // After a text box: what follows is the rest of the paragraph it interrupted, and the
  // paragraph being read is such a rest.
  bool resume_ = false;
  bool continuation_ = false;

  qsizetype paragraphs_ = 0;
  Para paragraphPara_;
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
