/*
 * Strips the old marker, appends the line with a fresh one, and sets the caret there.
 */
#include "game/LogBox.h"

namespace qlm {

void AddLog(LogBox& box, const QString& text) {
  QString log = box.Text;
  log.remove(QLatin1Char('_'));
  log += text + QStringLiteral("_\n");
  box.Text = log;
  box.Caret = box.Text.indexOf(QLatin1Char('_'));
  ++box.Revision;
}

}  // namespace qlm
