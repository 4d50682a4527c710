#pragma once
// What every one of the game's own windows is given, whatever the desktop it runs on:
// the colours its art was drawn for, and its one fixed size.
//
// The windows are pictures drawn for dark text on light stone and paper. A desktop
// with a dark colour scheme would hand them light text; so they keep colours of their
// own, all of them named here. Message boxes and the file and printer dialogs are not
// game windows: they keep following the desktop.

#include <QPalette>

#include <memory>

class QObject;
class QStyle;
class QWidget;

namespace qlm {

// The light colours the game's art was drawn for: black text on light grey faces
// and white boxes.
QPalette ArtPalette();

// The style the game's windows are drawn in (Qt's Fusion, which draws with the palette
// it is given); null where it is missing.
QStyle* ArtStyle();

// Gives a game window the art's palette, which its controls inherit, draws it and its
// controls in a style that keeps to that palette, and keeps it at its fixed size
// (KeepFixedSize). Call at the start of the window's constructor, before its controls
// are made.
void MakeGameWindow(QWidget& window);

// A window system that maximises a window of fixed size or makes it full screen (a
// title bar drawn by the toolkit offers that even where the window asks for no such
// button) is obeyed for that moment, and asked straight back to the window's size.
// Message boxes need it as much as the game's windows.
void KeepFixedSize(QWidget& window);

// The surfaces whose colours the art fixes beyond the window's palette.
enum class Surface {
  LogBox,  // the main window's log: light grey, black text
  SexFrame,  // the setup dialog's frame around the sex options: light grey
  TextBox,  // the setup dialog's text boxes: grey like a button face
  PictureButton,  // the dark grey picture buttons, light text
  ClipArea,  // the encounter window's video area: light grey
  Splash,  // the splash screen: yellow on black
  DragonCaption,  // the dragon window: gold on the dark of its picture
};

// Gives a control (or the splash and dragon windows) the colours of its surface.
void UseColours(QWidget& widget, Surface surface);

// Keeps the keyboard with the game when one of its windows goes (a message box, the
// encounter window, a file dialog): if no window is active then, the one in front of
// the player becomes active again (a modal window still open, else the window the
// gone one stood over), as most window managers do of their own accord. Some leave no
// window active, and a keyboard player would be left typing into nothing. A player who
// has turned to another program keeps it: only a window of the game going brings the
// focus back. Works for as long as the object returned lives.
std::unique_ptr<QObject> KeepKeyboardWhenWindowsGo();

}  // namespace qlm
