/*
 * Takes a configured address at construction and hands the current url to the device.
 */
#include "shell/ButtonOpenURL.h"

#include "platform/Config.h"
#include "platform/Device.h"

namespace shelter {

ButtonOpenURL::ButtonOpenURL() : url(Config().GetString("links.button_default")) {}

void ButtonOpenURL::OpenUrl() { Device().OpenURL(url); }

}  // namespace shelter
