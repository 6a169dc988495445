#include "ads/VideoInterstitial.h"

#include "ads/AdServices.h"
#include "ads/RunningOn.h"

namespace shelter {

void VideoInterstitial::Awake() {
  _adUnitId = RunningOn(world(), platform::OsKind::IPhone) ? _iOsAdUnitId : _androidAdUnitId;
  network_ = &AdServices::Of(world()).videoAdNetwork();
}

void VideoInterstitial::OnDestroy() { gate_->Close(); }

void VideoInterstitial::LoadAd() {
  platform::Log::Info("Loading Ad: " + _adUnitId);
  if (network_ == nullptr) throw MissingReference("VideoAdNetwork (the unit has not woken yet)");
  const auto gated = [this](const char* callback, auto handler) {
    return [gate = gate_, this, callback, handler](auto&&... args) {
      gate->Run([&] { Guarded(callback, [&] { (this->*handler)(args...); }); });
    };
  };
  network_->Load(_adUnitId,
                 platform::VideoLoadListener{
                     .loaded = gated("OnAdLoaded", &VideoInterstitial::OnAdLoaded),
                     .failed = gated("OnAdFailedToLoad", &VideoInterstitial::OnAdFailedToLoad),
                 });
}

void VideoInterstitial::ShowAd() {
  platform::Log::Info("Showing Ad: " + _adUnitId);
  if (network_ == nullptr) throw MissingReference("VideoAdNetwork (the unit has not woken yet)");
  const auto gated = [this](const char* callback, auto handler) {
    return [gate = gate_, this, callback, handler](auto&&... args) {
      gate->Run([&] { Guarded(callback, [&] { (this->*handler)(args...); }); });
    };
  };
  network_->Show(_adUnitId,
                 platform::VideoShowListener{
                     .failed = gated("OnShowFailure", &VideoInterstitial::OnShowFailure),
                     .started = gated("OnShowStart", &VideoInterstitial::OnShowStart),
                     .clicked = gated("OnShowClick", &VideoInterstitial::OnShowClick),
                     .completed = gated("OnShowComplete", &VideoInterstitial::OnShowComplete),
                 });
}

void VideoInterstitial::OnAdLoaded(const std::string&) {}

void VideoInterstitial::OnAdFailedToLoad(const std::string& adUnitId,
                                         platform::VideoLoadError error,
                                         const std::string& message) {
  platform::Log::Info("Error loading Ad Unit: " + adUnitId + " - " +
                      std::string(platform::ToString(error)) + " - " + message);
  LoadAd();
}

void VideoInterstitial::OnShowFailure(const std::string& adUnitId, platform::VideoShowError error,
                                      const std::string& message) {
  platform::Log::Info("Error showing Ad Unit " + adUnitId + ": " +
                      std::string(platform::ToString(error)) + " - " + message);
  LoadAd();
}

void VideoInterstitial::OnShowStart(const std::string&) {}
void VideoInterstitial::OnShowClick(const std::string&) {}
void VideoInterstitial::OnShowComplete(const std::string&, platform::VideoShowCompletion) {}

}  // namespace shelter
