/*
 * Looks up the network once on waking, so that Network() can refuse earlier use with a named error
 * instead of dereferencing null.
 */
#include "ads/AdUnit.h"

#include "ads/AdServices.h"
#include "platform/Config.h"

namespace shelter {

void AdUnit::Awake() {
  network_ = &AdServices::Of(world()).adNetwork();
  testUnitId_ = world().config().GetString(testUnitKey_);
}

void AdUnit::OnDestroy() { gate_->Close(); }

platform::AdNetwork& AdUnit::Network() const {
  if (network_ == nullptr) throw MissingReference("AdNetwork (the unit has not woken yet)");
  return *network_;
}

}  // namespace shelter
