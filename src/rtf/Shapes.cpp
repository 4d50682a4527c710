/*
 * Turns shape words into destinations: instructions are read only inside text or another shape and
 * skipped elsewhere, a text box turns the shape's destination back into the document's text, and a
 * shape whose instructions were read skips its result.
 */
#include "rtf/Shapes.h"

namespace qlm::rtf {

bool Shapes::ShapeWord(Word word, Dest& dest, Dest outer) {
  switch (word) {
    case Word::Shape: shapeRead_ = false; break;
    case Word::ShapeInst:
      if (outer == Dest::Text || outer == Dest::Shape) {
        dest = Dest::Shape;
        shapeRead_ = true;
      } else {
        dest = Dest::Skip;
      }
      break;
    case Word::ShapeResult:
      if (shapeRead_) dest = Dest::Skip;
      break;
    case Word::BoxText:
      if (dest == Dest::Shape) {
        dest = Dest::Text;
        return true;
      }
      break;
    default: break;
  }
  return false;
}

}  // namespace qlm::rtf
