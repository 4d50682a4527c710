#pragma once
// Amounts of gold as the game writes them.

#include <QString>

#include <cstdint>

namespace qlm {

// Gold grouped by thousands with the system's separator ("#,#"): 1500 reads 1,500.
// An amount of 0 gives "0".
QString GoldText(std::int64_t amount);

}  // namespace qlm
