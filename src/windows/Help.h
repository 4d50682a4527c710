#pragma once
// The help on F1: the rules in a few paragraphs and the keys of the window it was
// asked for in, in the language spoken. A read-only text a screen reader reads; Escape
// or "Close" closes it, and the focus goes back where it was.

#include <QCoreApplication>
#include <QString>

#include <vector>

class QDialog;
class QKeyEvent;
class QWidget;

namespace qlm {

// The help's words, and the names of keys its lists share.
class Help {
  Q_DECLARE_TR_FUNCTIONS(qlm::Help)

 public:
  // A key of a window and what it does there.
  struct Key {
    QString key;  // "F1", "Arrow keys", "S"
    QString does;
  };

  // Whether a key press asks for the help: F1, alone.
  static bool Asked(const QKeyEvent& e);
  // Opens the help over `from`, with the keys of that window under `heading` ("Keys in
  // the setup dialog"). It blocks the game's other windows until it closes, and is gone
  // then.
  static QDialog& Open(QWidget& from, const QString& heading, const std::vector<Key>& keys);
  // The help's text as HTML: the keys of the window under their heading, then the rules.
  static QString Html(const QString& heading, const std::vector<Key>& keys);

  // Keys several windows list.
  static Key F1();
  static Key Tab();
  // The keys that end the lists of the main and encounter windows: R, L, Tab and F1.
  static std::vector<Key> SpeakingKeys();
};

}  // namespace qlm
