#pragma once
// The words of character and paragraph formatting, which change the state of the group
// they stand in.

#include "rtf/ReaderState.h"
#include "rtf/Words.h"

namespace qlm::rtf {

class Tables;

// Character formatting: the format of the runs of text that follow in the group `s`. In
// the font table, \f starts an entry of `tables` instead.
void CharactersWord(const WordInfo& info, bool hasParam, int value, State& s, Tables& tables);
// Paragraph formatting: alignment and indents of the paragraph the words stand in. False
// for a word that changes neither.
bool ParagraphWord(Word word, int value, Para& para);

}  // namespace qlm::rtf
