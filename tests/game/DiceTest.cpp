#include "game/Dice.h"
#include "game/Scrambler.h"
#include "game/TextAndSums.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

#include <map>

namespace qlm {
namespace {

TEST(RandomRange, SingleValueRangesAlwaysGiveThatValue) {
  GameDice dice;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(dice.RandomRange(0, 0), 0);
    EXPECT_EQ(dice.RandomRange(5, 5), 5);
  }
}

TEST(RandomRange, EveryValueOfTheRangeEquallyLikelyAndNothingOutside) {
  GameDice dice(20240229);  // a seed: the same draws every run, so the counts never drift out by chance
  std::map<int, int> counts;
  constexpr int kDraws = 110000;
  for (int i = 0; i < kDraws; ++i) ++counts[dice.RandomRange(30, 40)];
  ASSERT_EQ(counts.size(), 11u);
  EXPECT_EQ(counts.begin()->first, 30);
  EXPECT_EQ(counts.rbegin()->first, 40);
  for (const auto& [value, count] : counts) {
    // 10,000 expected per value; five standard deviations is about 480.
    EXPECT_NEAR(count, kDraws / 11, 500) << "value " << value;
  }
}

// The dice of a seed are pinned: another generator or another mapping onto ranges
// would give every shared seed another dungeon. The figures come from the published
// algorithms worked out apart from this code.
TEST(GameDice, ASeedRollsTheSameNumbersEverywhere) {
  GameDice raw(1);
  EXPECT_EQ(raw.Next(), 0xb3f2af6d0fc710c5ULL);
  EXPECT_EQ(raw.Next(), 0x853b559647364ceaULL);
  EXPECT_EQ(raw.Next(), 0x92f89756082a4514ULL);
  GameDice dice(424242);
  std::vector<int> rolls;
  for (int i = 0; i < 12; ++i) rolls.push_back(dice.RandomRange(1, 6));
  EXPECT_EQ(rolls, (std::vector<int>{6, 2, 4, 3, 4, 6, 4, 5, 2, 3, 5, 5}));
  // Seeding again starts the same rolls again.
  dice.Reseed(424242);
  EXPECT_EQ(dice.RandomRange(1, 6), 6);
  EXPECT_EQ(DailySeed(QDate(2026, 12, 14)), 2461389u);
}

TEST(RandomRange, FreeFunctionsUseTheInstalledSource) {
  test::ScriptedDice dice{{1, 6, 4}, {1, 12, 11}, {0, 97, 50}};
  EXPECT_EQ(D6(), 4);
  EXPECT_EQ(D12(), 11);
  EXPECT_EQ(RandomRange(0, 97), 50);
}

TEST(RandomLetters, GivesCountLowerCaseLetters) {
  const QString letters = RandomLetters(8);
  ASSERT_EQ(letters.size(), 8);
  for (QChar c : letters) EXPECT_TRUE(c >= QLatin1Char('a') && c <= QLatin1Char('z')) << letters.toStdString();
  EXPECT_EQ(RandomLetters(0), QString());
  EXPECT_EQ(RandomLetters(-3), QString());
}

TEST(RandomLetters, EachLetterIsOneDrawFrom97To122) {
  test::ScriptedDice dice{{97, 122, 97}, {97, 122, 122}, {97, 122, 109}};
  EXPECT_EQ(RandomLetters(3), QStringLiteral("azm"));
}

TEST(CutFirst, RemovesOnlyTheFirstExactOccurrence) {
  EXPECT_EQ(CutFirst("abcabc", "bc"), QStringLiteral("aabc"));
  EXPECT_EQ(CutFirst("abcabc", "BC"), QStringLiteral("abcabc"));
  EXPECT_EQ(CutFirst("abcabc", ""), QStringLiteral("abcabc"));
  EXPECT_EQ(CutFirst("ORC\r\n", "\r\n"), QStringLiteral("ORC"));
}

TEST(MinInt, PicksTheSmaller) {
  struct Case {
    double a;
    int b;
    int min;
  };
  for (const Case& c : {Case{5, 3, 3}, Case{3, 5, 3}, Case{4, 4, 4}, Case{-2, 0, -2}, Case{2.6, 9, 3}}) {
    EXPECT_EQ(MinInt(c.a, c.b), c.min) << c.a << "," << c.b;
  }
}

const QByteArray kKey = QByteArrayLiteral("ABCDEFGHIJKLMNO");

TEST(Scramble, IsItsOwnInverseForPrintableText) {
  for (const QByteArray& text : {QByteArray("Unknown Adventurer"), QByteArray("0"), QByteArray("2500"), QByteArray(""),
                                 QByteArray("Sir Pommeroy of the Seventeen Quills")}) {
    const QByteArray once = Scramble(text, kKey);
    EXPECT_EQ(once.size(), text.size());
    EXPECT_EQ(Scramble(once, kKey), text);
  }
}

TEST(Scramble, UsesKeyPositionsOneToFourteenThenOneTwice) {
  // 'a' (97) against each key letter: the key letter used at each position shows in the result.
  const QByteArray text(17, 'a');
  const QByteArray scrambled = Scramble(text, kKey);
  const QByteArray keyUsed =
      "ABCDEFGHIJKLMN"
      "A"
      "A"
      "B";  // positions 1..14, then 1, 1, 2
  for (int i = 0; i < text.size(); ++i) {
    EXPECT_EQ(static_cast<unsigned char>(scrambled[i]), static_cast<unsigned char>('a' ^ keyUsed[i]))
        << "position " << i + 1;
  }
}

TEST(Scramble, LeavesCharactersThatWouldTurnIntoControlCodes) {
  // 'A' XOR 'A' is 0 and 'a' XOR 'B' is 35: the first stays as it is, the second is scrambled.
  const QByteArray scrambled = Scramble("Aa", kKey);
  EXPECT_EQ(scrambled[0], 'A');
  EXPECT_EQ(scrambled[1], static_cast<char>('a' ^ 'B'));
  EXPECT_EQ(Scramble(scrambled, kKey), QByteArray("Aa"));
}

TEST(Scramble, BytesAbove127RoundTrip) {
  const QByteArray utf8 = QStringLiteral("Ærøskøbing Øl").toUtf8();
  EXPECT_EQ(Scramble(Scramble(utf8, kKey), kKey), utf8);
}

}  // namespace
}  // namespace qlm
