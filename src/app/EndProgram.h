#pragma once
// How the program ends once its event loop is over and its windows are gone.
//
// Qt's Wayland client up to 6.4.2 (the one Debian 12 ships; 6.8.2 no longer does
// it) closes the display connection, which frees it, and only then destroys the queue
// of frame events, which locks a mutex inside the freed connection. What that memory
// holds by then decides what happens: mostly nothing, sometimes a hang or an abort as
// the game quits, more often on a busy machine. There the program ends without
// destroying the application object; everything of the game's own has ended before.

namespace qlm {

// Whether destroying the application object is safe on this platform and Qt.
bool ApplicationCanBeDestroyed();

// Returns code, for main to return, where the application object can be destroyed.
// Elsewhere ends the program here with code, after removing the run's temporary folder
// and flushing the output: no destructor runs after that, the application's included.
int EndProgram(int code);

}  // namespace qlm
