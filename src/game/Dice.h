#pragma once
// The dice. Every chance of the game goes through RandomRange, behind a RandomSource
// that tests replace.

#include <QString>

#include <cstdint>
#include <random>

namespace qlm {

// Every chance of the game goes through a RandomSource. The game uses ClockRandom;
// tests install a scripted source that checks the bounds of every call.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform whole number from low to high, both included.
  virtual int RandomRange(double low, int high) = 0;
  // Reseed from the system clock (the windows do this when they load or activate).
  virtual void Reseed() {}
};

// Draws fractions in [0, 1) from a standard engine and maps them onto the range.
class ClockRandom final : public RandomSource {
 public:
  ClockRandom();
  explicit ClockRandom(std::uint64_t seed);  // starts from a seed of the caller's: the same rolls every time
  int RandomRange(double low, int high) override;
  void Reseed() override;

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<double> fraction_{0.0, 1.0};
};

// The source behind the free functions below. Never null: a ClockRandom by default.
RandomSource& CurrentRandomSource();
// Install a source (nullptr restores the default). Returns the previous one.
RandomSource* SetRandomSource(RandomSource* source);

int RandomRange(double low, int high);
void Randomize();  // reseed the generator from the clock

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
