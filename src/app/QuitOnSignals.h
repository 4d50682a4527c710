#pragma once
// A desktop that logs out sends the game SIGTERM or SIGHUP. The game then quits the
// way it does when the player leaves: every window goes and the run's temporary
// folder is removed, instead of dying on the spot and leaving the folder behind.

namespace qlm {

// Call once, after the application object exists. The signal only wakes the event
// loop; the quitting itself happens there, outside the signal handler.
void QuitOnSignals();

}  // namespace qlm
