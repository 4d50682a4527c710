// The RTF writer: a QTextDocument as standard RTF, every character in 7-bit ASCII.
#include "rtf/CodePages.h"
#include "rtf/Rtf.h"
#include "rtf/Words.h"

#include <QColor>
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

// The character formatting of one run, reduced to what the writer emits; two runs with equal
// styles are written without a group between them.
struct RunStyle {
  // Index into the writer's font table, as returned by FontIndex.
  int font = 0;
  // RTF \fs units, so the default of 24 is 12 pt.
  int halfPoints = 24;
  int color = 0;  // 0: the reader's automatic colour
  int background = 0;  // 0: none
  int vertical = 0;  // 0 normal, 1 superscript, 2 subscript
  int raise = 0;  // half-points up (negative: down), for text that is not super- or subscript
  int caps = 0;  // 0 as written, 1 all capitals, 2 small capitals
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool operator==(const RunStyle&) const = default;
};

// The body is built first, so that every font and colour it uses has been numbered; the header
// with both tables is then placed in front of it.
class Writer {
 public:
  explicit Writer(const QTextDocument& document) : document_(document) {}

  QByteArray Run() {
    QByteArray body;
    bool first = true;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
      // \par goes between blocks and not after the last one, so N blocks give N-1 \par.
      if (!first) body += "\\par\n";
      first = false;
      const QTextBlockFormat blockFormat = block.blockFormat();
      body += "\\pard";
      // Centre is tested first; left alignment writes nothing because \pard already resets it.
      const Qt::Alignment align = blockFormat.alignment() & Qt::AlignHorizontal_Mask;
      if (align & Qt::AlignHCenter) {
        body += "\\qc";
      } else if (align & (Qt::AlignRight | Qt::AlignTrailing)) {
        body += "\\qr";
      } else if (align & Qt::AlignJustify) {
        body += "\\qj";
      }
      AppendTwips(body, "\\li", blockFormat.leftMargin());
      AppendTwips(body, "\\ri", blockFormat.rightMargin());
      AppendTwips(body, "\\fi", blockFormat.textIndent());
      // Every paragraph states the character format of its mark (that of its last run,
      // or its own when empty), so no reader has to carry it over from the paragraph
      // before; runs in another format are groups of their own.
      std::vector<QTextFragment> fragments;
      // Fragments are gathered first because the paragraph mark takes the format of the last one.
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().isValid()) fragments.push_back(it.fragment());
      }
      const RunStyle mark = StyleOf(fragments.empty() ? block.charFormat() : fragments.back().charFormat());
      WriteStyle(body, mark);
      for (const QTextFragment& fragment : fragments) {
        const RunStyle style = StyleOf(fragment.charFormat());
        // A run whose style matches the mark is written bare; any other run is wrapped in braces,
        // so its formatting ends at the closing brace.
        if (style == mark) {
          AppendText(body, fragment.text());
        } else {
          body += '{';
          WriteStyle(body, style);
          AppendText(body, fragment.text());
          body += '}';
        }
      }
    }
    // An empty document has styled no run, yet \deff0 still needs a font 0, so the default family
    // is added.
    if (fonts_.empty()) FontIndex(document_.defaultFont().family());

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      out += "{\\f" + QByteArray::number(static_cast<qulonglong>(i)) + "\\fnil\\fcharset0 ";
      QString name = fonts_[i];
      // A semicolon ends a font-table entry, so it is removed from the name.
      name.remove(QLatin1Char(';'));
      AppendText(out, name);
      out += ";}";
    }
    // The leading ';' is an empty colour entry 0, the automatic colour, so colors_[i] becomes
    // colour i+1, matching what ColorIndex returns.
    out += "}\n{\\colortbl ;";
    for (const QColor& color : colors_) {
      out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) + "\\blue" +
             QByteArray::number(color.blue()) + ';';
    }
    out += "}\n";
    out += body;
    out += "}\n";
    return out;
  }

 private:
  RunStyle StyleOf(const QTextCharFormat& format) {
    // resolve fills every property the run leaves unset from the document's default font.
    const QFont font = format.font().resolve(document_.defaultFont());
    RunStyle style;
    QString family = font.families().value(0, font.family());
    if (family.isEmpty()) family = document_.defaultFont().family();
    style.font = FontIndex(family);
    double points = font.pointSizeF();
    // At 0.75 pt per pixel, 16 px gives 12 pt, and the rounding below then gives \fs24.
    if (points <= 0 && font.pixelSize() > 0) points = font.pixelSize() * 0.75;  // 96 dots per inch
    if (points <= 0) points = 12;
    // Whole half-points, half up: 9.75 pt gives \fs20.
    style.halfPoints = std::clamp(static_cast<int>(std::lround(points * 2)), 1, 3276);
    style.bold = font.bold();
    style.italic = font.italic();
    style.underline = font.underline();
    style.strike = font.strikeOut();
    const QBrush brush = format.foreground();
    // With no brush, colour stays 0 and no \cf is written.
    if (brush.style() != Qt::NoBrush) style.color = ColorIndex(brush.color());
    const QBrush background = format.background();
    if (background.style() != Qt::NoBrush) style.background = ColorIndex(background.color());
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) style.vertical = 1;
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) style.vertical = 2;
    if (style.vertical == 0 && format.hasProperty(QTextFormat::TextBaselineOffset)) {
      // The offset is a percentage of the font's height.
      style.raise =
          std::clamp(static_cast<int>(std::lround(format.baselineOffset() * style.halfPoints / 100)), -3276, 3276);
    }
    if (font.capitalization() == QFont::AllUppercase) style.caps = 1;
    if (font.capitalization() == QFont::SmallCaps) style.caps = 2;
    return style;
  }

  // Converts pixels to twips, rounded and clamped to ±kMaxIndentTwips; for example, 20 px gives
  // \li300, and any margin that rounds to 0 is left out.
  static void AppendTwips(QByteArray& out, const char* word, qreal pixels) {
    const int twips =
        std::clamp(static_cast<int>(std::lround(pixels * kTwipsPerPixel)), -kMaxIndentTwips, kMaxIndentTwips);
    if (twips != 0) out += word + QByteArray::number(twips);
  }

  static void WriteStyle(QByteArray& out, const RunStyle& style) {
    // \plain resets every character property, so only the set ones need to follow.
    out += "\\plain\\f" + QByteArray::number(style.font) + "\\fs" + QByteArray::number(style.halfPoints);
    if (style.bold) out += "\\b";
    if (style.italic) out += "\\i";
    if (style.underline) out += "\\ul";
    if (style.strike) out += "\\strike";
    if (style.color != 0) out += "\\cf" + QByteArray::number(style.color);
    // Word processors differ in which of the two they read.
    if (style.background != 0) {
      out += "\\chcbpat" + QByteArray::number(style.background) + "\\highlight" + QByteArray::number(style.background);
    }
    if (style.vertical == 1) out += "\\super";
    if (style.vertical == 2) out += "\\sub";
    if (style.raise > 0) out += "\\up" + QByteArray::number(style.raise);
    if (style.raise < 0) out += "\\dn" + QByteArray::number(-style.raise);
    if (style.caps == 1) out += "\\caps";
    if (style.caps == 2) out += "\\scaps";
    // The space ends the last control word, so text written next is not read as part of it.
    out += ' ';
  }

  // Linear search: a repeated family gets its first index, so numbering follows first use.
  int FontIndex(const QString& family) {
    const auto it = std::find(fonts_.begin(), fonts_.end(), family);
    if (it != fonts_.end()) return static_cast<int>(it - fonts_.begin());
    fonts_.push_back(family);
    return static_cast<int>(fonts_.size() - 1);
  }

  // Matching uses rgb(), which ignores alpha, so colours that differ only in transparency share
  // one entry; the returned index is 1-based.
  int ColorIndex(const QColor& color) {
    const QRgb rgb = color.rgb();
    for (std::size_t i = 0; i < colors_.size(); ++i) {
      if (colors_[i].rgb() == rgb) return static_cast<int>(i + 1);
    }
    colors_.push_back(color);
    return static_cast<int>(colors_.size());
  }

  static void AppendText(QByteArray& out, const QString& text) {
    for (const QChar ch : text) {
      const char16_t unit = ch.unicode();
      switch (unit) {
        case u'\\': out += "\\\\"; continue;
        case u'{': out += "\\{"; continue;
        case u'}': out += "\\}"; continue;
        case u'\t': out += "\\tab "; continue;
        case 0x2028: out += "\\line "; continue;  // a line break inside the paragraph
        case 0x00A0: out += "\\~"; continue;
        case 0x00AD: out += "\\-"; continue;
        case 0x2011: out += "\\_"; continue;
        case 0xFFFC: continue;  // an embedded object: not written
        default: break;
      }
      // Other control characters, including newline and carriage return, are dropped.
      if (unit < 0x20) continue;
      if (unit < 0x7F) {
        out += static_cast<char>(unit);
        continue;
      }
      // \u takes a signed 16-bit number.
      const int signedUnit = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
      out += "\\u" + QByteArray::number(signedUnit);
      // The fallback byte is always written in hex: some readers lose the character
      // after a plain '?' fallback.
      const int fallback = Cp1252Byte(unit);
      // Any Cp1252Byte result below 0x80, negative ones included, becomes '?', written as \'3f;
      // rightJustified pads single hex digits to two.
      out += "\\'" + QByteArray::number(fallback >= 0x80 ? fallback : '?', 16).rightJustified(2, '0');
    }
  }

  const QTextDocument& document_;
  std::vector<QString> fonts_;
  std::vector<QColor> colors_;
};

}  // namespace

// A new Writer per call gives each document its own font and colour tables.
QByteArray Write(const QTextDocument& document) { return Writer(document).Run(); }

}  // namespace qlm::rtf
