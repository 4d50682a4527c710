#pragma once
// Fields: what a field shows when it brings no result of its own, and the fields of the
// text being read.

#include <QString>

#include <cstddef>
#include <vector>

namespace qlm::rtf {

// What a word processor shows for a field that brings no result: the display text of a
// MACROBUTTON (everything after the macro's name) and the text of an EQ formula; nothing
// for other fields.
QString FieldFallback(const QString& instruction);

// The fields in the text being read, the innermost last. Fields nested deeper than
// kMaxFields are not followed; an instruction keeps at most kMaxFieldInstruction characters.
class Fields {
 public:
  static constexpr std::size_t kMaxFields = 64;
  static constexpr qsizetype kMaxFieldInstruction = 1024;

  // A field opens in the group at `depth`, with `shown` characters in the document before it.
  void Open(std::size_t depth, qsizetype shown) {
    if (fields_.size() < kMaxFields) fields_.push_back(Field{depth, {}, shown});
  }
  // Whether an instruction in the group at `depth` is that of the innermost field, whose
  // group holds it.
  bool IsInstruction(std::size_t depth) const { return !fields_.empty() && fields_.back().depth + 1 == depth; }
  void AppendInstruction(QChar c) {
    if (!fields_.empty() && fields_.back().instruction.size() < kMaxFieldInstruction) {
      fields_.back().instruction.append(c);
    }
  }
  // Whether the innermost field's group is the one at `depth`.
  bool EndsAt(std::size_t depth) const { return !fields_.empty() && fields_.back().depth == depth; }
  // The innermost field's group ends, with `shown` characters in the document: what the
  // field shows in place of a result it did not bring (nothing when it brought one).
  QString Close(qsizetype shown);

 private:
  // A field: the depth of its group, its instruction, and the characters shown before
  // it, to tell whether it brought a result.
  struct Field {
    std::size_t depth = 0;
    QString instruction;
    qsizetype outputBefore = 0;
  };
  std::vector<Field> fields_;
};

}  // namespace qlm::rtf
