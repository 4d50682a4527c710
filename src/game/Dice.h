#pragma once
// The dice. Every chance of the game goes through RandomRange, behind a RandomSource
// that tests replace. The game's own dice follow a seed: the same seed rolls the same
// numbers on any machine, built by any compiler, so a dungeon can be played again.

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

namespace qlm {

// Every chance of the game goes through a RandomSource. The game uses ClockRandom;
// tests install a scripted source that checks the bounds of every call.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform whole number from low to high, both included.
  virtual int RandomRange(double low, int high) = 0;
  // Reseed from the system clock (the setup dialog does this when it loads or activates).
  virtual void Reseed() {}
  // Start the rolls of one dungeon: from here on they follow the seed alone.
  virtual void Reseed(std::uint64_t /*seed*/) {}
};

// The game's dice: a generator and a mapping onto ranges of the game's own, written
// out here rather than taken from the standard library, whose distributions give other
// numbers with other libraries. The generator is xoshiro256** (Blackman and Vigna),
// its state filled from the seed by splitmix64; a roll takes the generator's upper 32
// bits as a fraction of the range (multiply and shift).
class GameDice final : public RandomSource {
 public:
  GameDice();  // seeded from the clock
  explicit GameDice(std::uint64_t seed);
  int RandomRange(double low, int high) override;
  void Reseed() override;
  void Reseed(std::uint64_t seed) override;

  // The generator's next 64 bits.
  std::uint64_t Next();

 private:
  std::array<std::uint64_t, 4> state_{};
};

// A seed drawn from the system clock.
std::uint64_t ClockSeed();
// The day's dungeon: the same seed for everyone on that day (its Julian day number).
std::uint64_t DailySeed(const QDate& day);

// The source behind the free functions below. Never null: a ClockRandom by default.
RandomSource& CurrentRandomSource();
// Install a source (nullptr restores the default). Returns the previous one.
RandomSource* SetRandomSource(RandomSource* source);

int RandomRange(double low, int high);
void Randomize();  // reseed the generator from the clock
void SeedDice(std::uint64_t seed);  // the rolls of one dungeon, from its seed

// A roll the catalogue describes: from its low to its high, plus its bonus; 0 and no
// roll at all for a Roll that rolls nothing.
namespace catalogue {
struct Roll;
}
int RollOf(const catalogue::Roll& roll);

int D6();
int D12();

// count small letters drawn at random (the names of the game's temporary files).
QString RandomLetters(std::int32_t count);

}  // namespace qlm
