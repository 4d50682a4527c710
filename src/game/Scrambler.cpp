/*
 * Combines each byte with a key byte by XOR, except where the result would fall below 32.
 */
#include "game/Scrambler.h"

namespace qlm {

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
    // The input byte is kept then, so scrambling adds no control characters the text lacked.
    if (x < 32) x = c;
    result += static_cast<char>(x);
  }
  return result;
}

}  // namespace qlm
