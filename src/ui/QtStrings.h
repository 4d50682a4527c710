#pragma once
// Qt's own words that the game's translations carry as well.

#include <array>

namespace qlm {

// A text of Qt's, in Qt's context and with Qt's English. The translator installed first
// answers for it only where Qt's catalogue has no translation of its own: Debian's French
// catalogue of Qt 6.4 lacks the two help lines of QCommandLineParser.
struct ToolkitText {
  const char* context;
  const char* source;
};

// The help lines QCommandLineParser::addHelpOption() takes from the language spoken
// then: a translation must be installed before the options are described.
extern const std::array<ToolkitText, 2> kToolkitTexts;

}  // namespace qlm
