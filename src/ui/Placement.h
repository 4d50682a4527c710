#pragma once
// Where a window and its controls lie: on the screen, and one above the other.

class QWidget;

namespace qlm {

// Places a window that is about to be shown in the middle of its screen's work area.
// A window larger than the work area has its top-left corner (its title bar) placed
// on the work area all the same, so that it can be seen and dragged.
void CentreOnScreen(QWidget& window);

// Whether a window, with its frame where the window system has told it, fits whole in
// its screen's work area.
bool FitsOnScreen(const QWidget& window);

// Labels and pictures lie beneath every other control of their window, whatever the
// order they were made in, so that a label never takes a click meant for a button
// that overlaps it. Call once the window's controls are all made.
void PutLabelsBeneath(QWidget& window);

}  // namespace qlm
