#pragma once
// Small sums and text helpers of the rules.

#include <QString>

namespace qlm {

// text without the first exact occurrence of part (text itself when part is empty or absent).
QString CutFirst(const QString& text, const QString& part);
// The smaller of a, rounded to a whole 16-bit number, and b.
int MinInt(double a, int b);

}  // namespace qlm
