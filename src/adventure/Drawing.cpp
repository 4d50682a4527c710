// The board: explored squares as coloured tiles with black walls on their closed
// sides, the towers and the Treasure Chamber from the start, a yellow disc for the
// adventurer. Everything is painted onto Picture1, which keeps it.

#include "adventure/Adventure.h"

#include <QPainter>

namespace qlm {

void Adventure::PaintRoom(int k, int l) {
  const bool tower = IsTower(k, l);
  const bool chamber = IsTreasureChamber(k, l);
  const QColor tile = tower ? QColor(0, 128, 0) : chamber ? QColor(255, 0, 0) : QColor(0, 0, 255);

  QPainter p(&Picture1);
  const int x = kSquare * k;
  const int y = kSquare * l;
  // The 2-pixel margin leaves the walls of this square and its neighbours alone.
  p.fillRect(QRect(QPoint(x + 2, y + 2), QPoint(x + 18, y + 18)), tile);
  ++Picture1Revision;

  const RoomCell& cell = board_.At(k, l);
  if (cell.Visited) return;

  // Walls: 2 pixels wide, square-capped, never along the outer edge of the board.
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
  if (!cell.Exits[North] && l > 0) p.drawLine(x, y, x + 20, y);
  if (!cell.Exits[East] && k < kColumns - 1) p.drawLine(x + 20, y, x + 20, y + 20);
  if (!cell.Exits[South] && l < kRows - 1) p.drawLine(x, y + 20, x + 20, y + 20);
  if (!cell.Exits[West] && k > 0) p.drawLine(x, y, x, y + 20);
}

void Adventure::MarkPosition() {
  // Pure yellow, rim and fill, without the blend that smoothing would give its edge.
  QPainter p(&Picture1);
  const QColor yellow(255, 255, 0);
  p.setPen(yellow);
  p.setBrush(yellow);
  p.drawEllipse(QPoint(kSquare * board_.Current().Col + 10, kSquare * board_.Current().Row + 10), 5, 5);
  ++Picture1Revision;
}

void Adventure::SetArrowButtons() {
  const RoomCell& here = board_.Current();
  for (int dir = North; dir <= West; ++dir) controls_.buttmove[dir].Enabled = board_.WayKnown(here, dir);
  controls_.buttsearch.Enabled = here.Searchable;
}

}  // namespace qlm
