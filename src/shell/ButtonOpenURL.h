// ButtonOpenURL: a button that opens one outside address.
//
// Who calls it: the scene's button (OpenUrl).
// Depends on: the configuration ("links.button_default", the address a button opens when its
// scene sets none) and the device, which opens only http, https and mailto addresses and never
// through a shell.
// Never: checks whether the page opened; a refused address is the device's one error line.
// Design decision: `url` takes the configured default when the component is made, so a scene
// that sets its own address simply overwrites the field; the cost is that a --config change
// reaches only buttons made after the configuration was loaded (all of them, in practice).
#pragma once

#include <string>

#include "engine/Engine.h"

namespace shelter {

class ButtonOpenURL : public Component {
 public:
  ButtonOpenURL();

  std::string url;

  void OpenUrl();
};

}  // namespace shelter
