#include "game/TextAndSums.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace qlm {

namespace {

// The value of a as a 16-bit integer, rounded to the nearest whole number.
int As16Bit(double a) {
  const double r = std::nearbyint(a);
  if (r > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (r < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<int>(r);
}

}  // namespace

QString CutFirst(const QString& text, const QString& part) {
  if (part.isEmpty()) return text;
  const qsizetype at = text.indexOf(part, 0, Qt::CaseSensitive);
  if (at < 0) return text;
  QString cut = text;
  cut.remove(at, part.size());
  return cut;
}

int MinInt(double a, int b) { return a > b ? b : As16Bit(a); }

}  // namespace qlm
