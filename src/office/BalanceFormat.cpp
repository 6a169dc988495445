/*
 * Turns an integer amount into label text; Dollars builds on Reserves, so both statistics forms
 * share one zero and one-digit rule.
 */
#include "office/BalanceFormat.h"

namespace shelter {

std::string BalanceFormat::Padded(int amount) {
  return (amount <= 9 ? "0" : "") + std::to_string(amount);
}

std::string BalanceFormat::Dollars(int amount) { return "$ " + Reserves(amount); }

std::string BalanceFormat::Reserves(int amount) {
  if (amount == 0) return "000";
  if (amount >= 1 && amount <= 9) return "0" + std::to_string(amount);
  return std::to_string(amount);
}

}  // namespace shelter
