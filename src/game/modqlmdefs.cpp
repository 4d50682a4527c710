#include "game/modqlmdefs.h"

#include "game/Mylib.h"

#include <QLocale>

namespace qlm {

void AddLog(LogBox& box, const QString& text) {
  QString log = box.Text;
  log.remove(QLatin1Char('_'));
  log += text + QStringLiteral("_\n");
  box.Text = log;
  box.Caret = box.Text.indexOf(QLatin1Char('_'));
  ++box.Revision;
}

int D6() { return RandomRange(1, 6); }

int D12() { return RandomRange(1, 12); }

QString GoldText(std::int64_t amount) {
  QLocale locale;
  // The bare "C" locale has no grouping of its own; read amounts the English way then.
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
  return locale.toString(static_cast<qlonglong>(amount));
}

}  // namespace qlm
