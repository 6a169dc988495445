// EconomyKeys: the prefs keys of the two currencies and of the statistics view, as the scenes
// hand them to the components that read and grant them.
//
// Owns: the key texts. The menu's reward calendar grants into kCash and kDiamonds
// (CustomRewardMethods.cashRewardID / diamondRewardID); the play scene's director shows the
// same keys (GameManager.coinString / diamondString), so a claimed reward appears on the HUD.
// Never: read by game code directly; only scene builders use these names.
#pragma once

#include <string_view>

namespace shelter {

struct EconomyKeys {
  static constexpr std::string_view kCash = "Cash";
  static constexpr std::string_view kDiamonds = "Diamonds";
  static constexpr std::string_view kSpecial = "SpecialReward";  // nothing reads or writes it
  static constexpr std::string_view kInterest = "Interest";
  static constexpr std::string_view kLoan = "Loan";
};

}  // namespace shelter
