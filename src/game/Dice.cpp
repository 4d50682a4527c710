#include "game/Dice.h"

#include "game/Catalogue.h"

#include <chrono>
#include <cmath>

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

}  // namespace

ClockRandom::ClockRandom() : engine_(ClockSeed()) {}
ClockRandom::ClockRandom(std::uint64_t seed) : engine_(seed) {}

int ClockRandom::RandomRange(double low, int high) {
  const double r = fraction_(engine_);
  return static_cast<int>(std::floor((high - low + 1) * r + low));
}

void ClockRandom::Reseed() { engine_.seed(ClockSeed()); }

RandomSource& CurrentRandomSource() { return g_source ? *g_source : DefaultSource(); }

RandomSource* SetRandomSource(RandomSource* source) {
  RandomSource* previous = g_source;
  g_source = source;
  return previous;
}

int RandomRange(double low, int high) { return CurrentRandomSource().RandomRange(low, high); }

void Randomize() { CurrentRandomSource().Reseed(); }

int RollOf(const catalogue::Roll& roll) { return roll.Rolled() ? RandomRange(roll.low, roll.high) + roll.plus : 0; }

int D6() { return RandomRange(1, 6); }

int D12() { return RandomRange(1, 12); }

QString RandomLetters(std::int32_t count) {
  QString letters;
  for (std::int32_t i = 0; i < count; ++i) letters += QChar(RandomRange(97, 122));
  return letters;
}

}  // namespace qlm
