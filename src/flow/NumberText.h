// NumberText: how the game writes a number into a label or a log line.
//
// Owns: the general decimal form - at most 7 significant digits, no trailing zeros, no
// trailing point, exponent form only for very large or very small magnitudes.
// Depends on: nothing but the standard library.
// Design decision: the numbers the game shows are single-precision sums (a version plus 0.1,
// a load progress, a percentage), so 7 significant digits are all they carry: 1.2 + 0.1 in
// single precision is 1.3000001 to 8 digits and must read "1.3". The cost is that a value
// needing more digits is rounded on screen.
#pragma once

#include <string>

namespace shelter {

class NumberText {
 public:
  // "1.2", "1.3", "0", "100", "0.9", "-2.5", "1E+08"; "NaN", "Infinity", "-Infinity".
  static std::string General(double value);
};

}  // namespace shelter
