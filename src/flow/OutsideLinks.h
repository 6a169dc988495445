// OutsideLinks: the outside addresses the menus open, read from the configuration.
//
// Owns: nothing; each call reads the current configuration ("links.*", "app.package"), so a
// --config file takes effect without a rebuild.
// Depends on: the engine's configuration service.
// Never: opens anything itself; callers hand the address to the device, which refuses
// anything but http, https and mailto.
// Design decision: an absent key reads as an empty address, which the device refuses with an
// error line; the cost is that a misspelt key shows up only when the button is pressed.
#pragma once

#include <string>

namespace shelter {

class OutsideLinks {
 public:
  static std::string StorePage();  // the game's own page: store prefix + package id
  static std::string DeveloperPage();
  static std::string PrivacyPolicy();
  static std::string CommunityInvite();  // the invite link of the game's chat server
};

}  // namespace shelter
