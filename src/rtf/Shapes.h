#pragma once
// Shapes (\shp) and drawing objects (\do), read for the text of their text boxes only,
// which is shown where the shape stands, and the paragraphs those boxes interrupt.

#include "rtf/ReaderState.h"
#include "rtf/Words.h"

#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

namespace qlm::rtf {

class Shapes {
 public:
  // A word of a shape; `dest` becomes the destination it opens where it may stand
  // (`outer` around its group). True when the text of a text box starts: `dest` is the
  // document's text again. A reader that knows shapes skips the picture of a shape that
  // other readers get instead (\shprslt).
  bool ShapeWord(Word word, Dest& dest, Dest outer);

  // A paragraph a text box interrupted: the depth of the group that holds the box's
  // text, whether the paragraph's text had begun (or a box before had interrupted it),
  // and its written number.
  struct Interrupted {
    std::size_t depth = 0;
    bool resumes = false;
    QString written;
    Chars writtenChars;
    bool numbered = false;
  };
  void StartBox(Interrupted paragraph) { boxes_.push_back(std::move(paragraph)); }
  // Whether the innermost box's text ends with the group at `depth`.
  bool BoxEndsAt(std::size_t depth) const { return !boxes_.empty() && boxes_.back().depth == depth; }
  // The innermost box ends: the paragraph it interrupted.
  Interrupted EndBox() {
    Interrupted paragraph = std::move(boxes_.back());
    boxes_.pop_back();
    return paragraph;
  }
  bool InBox() const { return !boxes_.empty(); }

 private:
  bool shapeRead_ = false;  // the shape being read has a \shpinst
  std::vector<Interrupted> boxes_;  // the innermost last
};

}  // namespace qlm::rtf
