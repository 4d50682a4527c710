#include "game/GoldText.h"

#include <QLocale>

namespace qlm {

QString GoldText(std::int64_t amount) {
  QLocale locale;
  // The bare "C" locale has no separator of its own; group the English way then.
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  // Always threes, with the locale's separator: some locales group only numbers of
  // five digits or more, others in twos after the first three.
  const QString separator = locale.groupSeparator();
  const QString digits = QString::number(amount < 0 ? 0ull - static_cast<unsigned long long>(amount)
                                                    : static_cast<unsigned long long>(amount));
  QString text;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return amount < 0 ? locale.negativeSign() + text : text;
}

}  // namespace qlm
