#pragma once
// The high-score file's scrambler.

#include <QByteArray>

namespace qlm {

// XOR with the key, leaving any character that would turn into a control character as
// it is. Its own inverse for texts without control codes.
QByteArray Scramble(const QByteArray& text, const QByteArray& key);

}  // namespace qlm
