/*
 * Loads and shows one video ad unit through the network pointer that Awake stores, so LoadAd and
 * ShowAd throw if called earlier. Each call hands the network a listener built from gated member
 * functions, with a fresh OnceFlag shared by the callbacks that can end it. Both failure callbacks
 * lead back to LoadAd, which keeps the cycle going until a load succeeds or the gate closes.
 */
#include "ads/VideoInterstitial.h"

#include "ads/AdServices.h"
#include "ads/RunningOn.h"

namespace shelter {

void VideoInterstitial::Awake() {
  // Any system other than an iPhone gets the Android id, and so does a world without a device.
  _adUnitId = RunningOn(world(), platform::OsKind::IPhone) ? _iOsAdUnitId : _androidAdUnitId;
  network_ = &AdServices::Of(world()).videoAdNetwork();
}

void VideoInterstitial::OnDestroy() { gate_->Close(); }

// A listener callback that reaches `handler` through the gate.
template <typename Handler>
auto VideoInterstitial::Gated(const char* callback, Handler handler) {
  // The lambda shares ownership of the gate, so the gate outlives the component if the network
  // keeps the listener. The plain this pointer is used only inside Run, while the gate is open.
  return [gate = gate_, this, callback, handler](auto&&... args) {
    gate->Run([&] { Guarded(callback, [&] { (this->*handler)(args...); }); });
  };
}

// The same, let through only if no other callback holding `once` came first.
template <typename Handler>
auto VideoInterstitial::GatedOnce(const char* callback, Handler handler, OnceFlag once) {
  // The flag is tested before the gate here, so a callback after OnDestroy uses up the flag and
  // runs nothing, which changes nothing because a gate never reopens.
  return once.Guard(Gated(callback, handler));
}

void VideoInterstitial::LoadAd() {
  platform::Log::Info("Loading Ad: " + _adUnitId);
  if (network_ == nullptr) throw MissingReference("VideoAdNetwork (the unit has not woken yet)");
  // One answer per load: a failure starts the next load, so a second answer would double them.
  const OnceFlag answer;
  // If the network answers from inside this call, a failure re-enters LoadAd on the same thread
  // while the gate's lock is held, which the recursive lock allows.
  network_->Load(
      _adUnitId,
      platform::VideoLoadListener{
          .loaded = GatedOnce("OnAdLoaded", &VideoInterstitial::OnAdLoaded, answer),
          .failed = GatedOnce("OnAdFailedToLoad", &VideoInterstitial::OnAdFailedToLoad, answer),
      });
}

void VideoInterstitial::ShowAd() {
  platform::Log::Info("Showing Ad: " + _adUnitId);
  if (network_ == nullptr) throw MissingReference("VideoAdNetwork (the unit has not woken yet)");
  // A show ends once: failed (which loads again) or completed.
  const OnceFlag end;
  // Only failed and completed share the flag. If started held it too, the start would use it up
  // and a later failure would never load a new ad.
  network_->Show(
      _adUnitId,
      platform::VideoShowListener{
          .failed = GatedOnce("OnShowFailure", &VideoInterstitial::OnShowFailure, end),
          .started = Gated("OnShowStart", &VideoInterstitial::OnShowStart),
          .clicked = Gated("OnShowClick", &VideoInterstitial::OnShowClick),
          .completed = GatedOnce("OnShowComplete", &VideoInterstitial::OnShowComplete, end),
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
  // Loads a replacement only; the failed show is not repeated.
  LoadAd();
}

void VideoInterstitial::OnShowStart(const std::string&) {}
void VideoInterstitial::OnShowClick(const std::string&) {}
void VideoInterstitial::OnShowComplete(const std::string&, platform::VideoShowCompletion) {}

}  // namespace shelter
