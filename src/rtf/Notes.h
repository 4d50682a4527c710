#pragma once
// Footnote and endnote marks (\chftn): numbered in the order the marks appear, footnotes
// and endnotes each on their own, in the numbering the document names.

#include "rtf/Words.h"

#include <QString>

namespace qlm::rtf {

class Notes {
 public:
  // The words that say how notes are numbered and where their count starts.
  void NumberingWord(const WordInfo& info, bool hasParam, int value);
  // The mark of the next footnote, or endnote, counted on.
  QString NextMark(bool endnote);

 private:
  Numbering noteNumbering_ = Numbering::Arabic;
  Numbering endnoteNumbering_ = Numbering::Arabic;
  int noteNext_ = 1;
  int endnoteNext_ = 1;
};

// Whether the \footnote group after a \chftn, whose text goes on at `p`, is an endnote
// (\ftnalt). Word processors write the mark right before it, either in the same group or
// just after the group that holds the mark; only a short stretch is looked at.
bool NextNoteIsEndnote(const char* p, const char* end);

}  // namespace qlm::rtf
