/*
 * Start picks the video unit and the game id, then gives the network a success and a failure
 * handler, and the first to run settles canShowVideoAds. Success goes on to the unit's LoadAd,
 * which throws unless that unit's Awake has already run.
 */
#include "ads/AdsInitializer.h"

#include "ads/AdServices.h"
#include "ads/OnceFlag.h"
#include "ads/RunningOn.h"

namespace shelter {

void AdsInitializer::Start() {
  videoInterstitial = GetComponent<VideoInterstitial>();
  video_ = videoInterstitial.get();
  _gameId = RunningOn(world(), platform::OsKind::IPhone) ? _iOSGameId : _androidGameId;
  // One result: completion starts the video unit's loads, so a second one would double them.
  const OnceFlag result;
  // The gate wraps the once-only guard, so a result that arrives after OnDestroy is dropped before
  // it reaches the flag.
  AdServices::Of(world()).videoAdNetwork().Initialize(
      _gameId, _testMode,
      platform::VideoInitListener{
          .complete = CallbackGate::Wrap<>(gate_, result.Guard([this] {
            Guarded("OnInitializationComplete", [&] { OnInitializationComplete(); });
          })),
          .failed = CallbackGate::Wrap<platform::VideoInitError, const std::string&>(
              gate_,
              result.Guard([this](platform::VideoInitError error, const std::string& message) {
                Guarded("OnInitializationFailed", [&] { OnInitializationFailed(error, message); });
              })),
      });
}

void AdsInitializer::OnDestroy() { gate_->Close(); }

void AdsInitializer::OnInitializationComplete() {
  platform::Log::Info("Video ads initialization complete.");
  // Set before the unit is checked, so it stays true when the unit is missing and this throws. It
  // means the network is ready, not that an ad has loaded.
  canShowVideoAds = true;
  if (video_ == nullptr) throw MissingReference("VideoInterstitial");
  video_->LoadAd();
}

void AdsInitializer::OnInitializationFailed(platform::VideoInitError error,
                                            const std::string& message) {
  platform::Log::Info("Video ads initialization failed: " + std::string(platform::ToString(error)) +
                      " - " + message);
  canShowVideoAds = false;
}

}  // namespace shelter
