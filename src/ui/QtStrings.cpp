/*
 * Lists Qt's two QCommandLineParser help lines, marked with QT_TRANSLATE_NOOP so translation tools
 * extract them under Qt's own context.
 */
#include "ui/QtStrings.h"

#include <QtGlobal>

namespace qlm {

const std::array<ToolkitText, 2> kToolkitTexts = {{
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options.")},
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options.")},
}};

}  // namespace qlm
