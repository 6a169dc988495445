// PersistentObjects: the objects every scene reaches and that live from the splash to the end
// of the run - the ads facade with its units and ad-loading overlay ("AdsManager"), the
// analytics manager with the analytics bootstrap ("AnalyticsManager") and the background music
// ("Music", an AudioSource in the Music group with Music_Handler) and the player's notices
// ("Notices", NoticeOverlay) - each kept with DontDestroy.
//
// Who calls it: the scene builders (the splash; the menu and the play scene too, for runs that
// start there with --scene or --level).
// Depends on: ads (BuildAdsObject, AnalyticsManager, AnalyticsBootstrap), flow (DontDestroy),
// shell (Music_Handler), SceneSounds (the tunes), the world's configuration.
// Never: builds a second set: a set that is already kept alive is used as it is, so the menu
// loaded from the splash (or from the play scene) adds nothing, and the singletons stay the
// splash's.
// Design decision: "already there" is judged by a root named "AdsManager" in the keep-alive
// scene, where DontDestroy moves a set at its first frame (long before any load can build the
// next scene). The cost is that the names are the contract: a scene must not make a root of
// these names itself.
#pragma once

namespace shelter {

class PersistentObjects {
 public:
  static constexpr const char* kAds = "AdsManager";
  static constexpr const char* kAnalytics = "AnalyticsManager";
  static constexpr const char* kMusic = "Music";

  static constexpr float kMusicVolume = 0.6f;

  static void BuildIfMissing();
};

}  // namespace shelter
