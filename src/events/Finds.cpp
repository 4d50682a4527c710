// Room events of the main window.
