/*
 * Implements the dice: GameDice fills its four state words from a seed and steps them on each
 * Next, and RandomRange maps the upper 32 bits onto a range. The free functions send every roll
 * through the installed source, or else through a shared GameDice seeded from the clock, so a seed
 * given to SeedDice governs all later rolls until the next reseed.
 */
#include "game/Dice.h"

#include "game/Catalogue.h"

#include <chrono>
#include <cmath>

namespace qlm {

namespace {

// Built on its first use, so its clock seed is taken then, not at program start.
GameDice& DefaultSource() {
  static GameDice source;
  return source;
}

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

RandomSource* g_source = nullptr;

}  // namespace

std::uint64_t ClockSeed() {
  // Mixed, so that starts a moment apart give seeds far apart.
  std::uint64_t x = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return SplitMix64(x);
}

std::uint64_t DailySeed(const QDate& day) { return static_cast<std::uint64_t>(day.toJulianDay()); }

GameDice::GameDice() { Reseed(ClockSeed()); }
GameDice::GameDice(std::uint64_t seed) { Reseed(seed); }

void GameDice::Reseed() { Reseed(ClockSeed()); }

void GameDice::Reseed(std::uint64_t seed) {
  // Each call advances the local copy of seed, so the four words differ from one another even
  // though they all come from one seed.
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t GameDice::Next() {
  // The output is taken from the state as it stands before this step updates it.
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int GameDice::RandomRange(double low, int high) {
  // The game's ranges start at whole numbers; the fraction of the range is the upper
  // 32 bits of the generator, so every value of a range of n comes up 2^32 / n times,
  // to one in 2^32.
  const auto from = static_cast<std::int64_t>(std::floor(low));
  const std::int64_t count = std::int64_t{high} - from + 1;
  // An empty or reversed range, such as low 5 and high 3, returns floor(low) without drawing, so
  // the generator does not advance.
  if (count <= 0) return static_cast<int>(from);
  const std::uint64_t fraction = Next() >> 32;
  // For count 6 and a fraction of 2^31, (2^31 * 6) >> 32 is 3, so a range starting at 1 rolls 4.
  return static_cast<int>(from + static_cast<std::int64_t>((fraction * static_cast<std::uint64_t>(count)) >> 32));
}

RandomSource& CurrentRandomSource() { return g_source ? *g_source : DefaultSource(); }

RandomSource* SetRandomSource(RandomSource* source) {
  RandomSource* previous = g_source;
  g_source = source;
  return previous;
}

int RandomRange(double low, int high) { return CurrentRandomSource().RandomRange(low, high); }

void Randomize() { CurrentRandomSource().Reseed(); }

void SeedDice(std::uint64_t seed) { CurrentRandomSource().Reseed(seed); }

// For {1, 6, -2} this gives -1 to 4; a Roll with low above high gives 0 and draws nothing.
int RollOf(const catalogue::Roll& roll) { return roll.Rolled() ? RandomRange(roll.low, roll.high) + roll.plus : 0; }

int D6() { return RandomRange(1, 6); }

int D12() { return RandomRange(1, 12); }

QString RandomLetters(std::int32_t count) {
  QString letters;
  // 97 to 122 are the character codes of a to z.
  for (std::int32_t i = 0; i < count; ++i) letters += QChar(RandomRange(97, 122));
  return letters;
}

}  // namespace qlm
