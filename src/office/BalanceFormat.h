// BalanceFormat: how the office and the HUD write an amount of cash or diamonds.
//
// Owns: the two label forms of the economy: the balance labels ("00", "07", "1250") and the
// statistics view ("$ 000", "$ 07", "$ 1250"; diamond reserves "000", "07", "1250").
// Depends on: nothing but the standard library.
// Never: groups digits or reads the locale: balances are plain decimal digits everywhere.
// Design decision: the rules are literal ("a leading 0 when the amount is 9 or less"), so a
// negative amount, which nothing in the game produces, reads "0-5" on a balance label and
// "$ -5" / "-5" in the statistics view; the cost is an odd look for a value that never occurs,
// in exchange for the HUD and the computer never disagreeing on an amount.
#pragma once

#include <string>

namespace shelter {

class BalanceFormat {
 public:
  // Balance labels: the digits, with a leading "0" when the amount is 9 or less.
  static std::string Padded(int amount);
  // Statistics view money: "$ 000" for 0, "$ 0" + the digit for 1 to 9, "$ " + the digits.
  static std::string Dollars(int amount);
  // Statistics view diamond reserves: "000" for 0, "0" + the digit for 1 to 9, the digits.
  static std::string Reserves(int amount);
};

}  // namespace shelter
