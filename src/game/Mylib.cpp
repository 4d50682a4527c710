/*
 * Holds the rules' swappable random source and small helpers: ranged rolls, random letters, string
 * cutting, clamped minimums and byte scrambling. Unless another source is set, a clock-seeded
 * default made on first use answers every call.
 */
#include "game/Mylib.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace qlm {

namespace {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

ClockRandom& DefaultSource() {
  static ClockRandom source;
  return source;
}

RandomSource* g_source = nullptr;

// The value of a as a 16-bit integer, rounded to the nearest whole number.
int As16Bit(double a) {
  // Ties follow the current rounding mode, by default to even (2.5 gives 2); out-of-range values
  // clamp, so 40000 gives 32767.
  const double r = std::nearbyint(a);
  if (r > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (r < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<int>(r);
}

}  // namespace

ClockRandom::ClockRandom() : engine_(ClockSeed()) {}
ClockRandom::ClockRandom(std::uint64_t seed) : engine_(seed) {}

int ClockRandom::RandomRange(double low, int high) {
  const double r = fraction_(engine_);
  // For low 1, high 6 and r 0.5, floor(6 × 0.5 + 1) gives 4; an r below 1 keeps the result at most
  // high.
  return static_cast<int>(std::floor((high - low + 1) * r + low));
}

void ClockRandom::Reseed() { engine_.seed(ClockSeed()); }

RandomSource& CurrentRandomSource() { return g_source ? *g_source : DefaultSource(); }

// Returns the source it replaces, so a caller can put it back; null restores the clock-seeded
// default.
RandomSource* SetRandomSource(RandomSource* source) {
  RandomSource* previous = g_source;
  g_source = source;
  return previous;
}

int RandomRange(double low, int high) { return CurrentRandomSource().RandomRange(low, high); }

void Randomize() { CurrentRandomSource().Reseed(); }

QString RandomLetters(std::int32_t count) {
  QString letters;
  // 97 to 122 are ASCII a to z.
  for (std::int32_t i = 0; i < count; ++i) letters += QChar(RandomRange(97, 122));
  return letters;
}

QString CutFirst(const QString& text, const QString& part) {
  if (part.isEmpty()) return text;
  const qsizetype at = text.indexOf(part, 0, Qt::CaseSensitive);
  if (at < 0) return text;
  QString cut = text;
  cut.remove(at, part.size());
  return cut;
}

// When a exceeds b, b comes back unrounded; otherwise a is rounded, so MinInt(2.7, 5) gives 3.
int MinInt(double a, int b) { return a > b ? b : As16Bit(a); }

QByteArray Scramble(const QByteArray& text, const QByteArray& key) {
  QByteArray result;
  if (key.isEmpty()) return text;
  result.reserve(text.size());
  const qsizetype keyLength = key.size();
  for (qsizetype i = 1; i <= text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i - 1]);
    qsizetype j = i % keyLength;
    if (j == 0) j = 1;
    const auto k = static_cast<unsigned char>(key[j - 1]);
    unsigned char x = c ^ k;
    if (x < 32) x = c;
    result += static_cast<char>(x);
  }
  return result;
}

}  // namespace qlm
