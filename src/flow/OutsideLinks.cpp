/*
 * Builds each address from configuration values at the time of the call.
 */
#include "flow/OutsideLinks.h"

#include "engine/core/Functions.h"
#include "platform/Config.h"

namespace shelter {

std::string OutsideLinks::StorePage() {
  const platform::Config& config = engine::Config();
  // The parts are joined with nothing between them, so the configured prefix must already end with
  // whatever has to precede the package id.
  return config.GetString("links.store_details") + config.GetString("app.package");
}

std::string OutsideLinks::DeveloperPage() {
  return engine::Config().GetString("links.developer_page");
}

std::string OutsideLinks::PrivacyPolicy() { return engine::Config().GetString("links.privacy"); }

std::string OutsideLinks::CommunityInvite() {
  return engine::Config().GetString("links.community_invite");
}

}  // namespace shelter
