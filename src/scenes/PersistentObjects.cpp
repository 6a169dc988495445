/*
 * Puts the kept-alive set together in one call: ads, analytics, music and notices, each on a root
 * marked with DontDestroy. The ads root stands for the whole set in the check, so the four are
 * built together or not at all.
 */
#include "scenes/PersistentObjects.h"

#include "ads/AdsManager.h"
#include "ads/AdsObject.h"
#include "ads/AnalyticsBootstrap.h"
#include "ads/AnalyticsManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "flow/scenery/DontDestroy.h"
#include "scenes/NoticeOverlay.h"
#include "scenes/SceneSounds.h"
#include "shell/Music_Handler.h"

namespace shelter {

namespace {

// Matches only undestroyed roots of the given scene: a child with the same name, or a root still
// in the scene being built, does not count.
bool HasRootNamed(const World& world, const Scene& scene, std::string_view name) {
  for (const auto& object : world.objects()) {
    if (object->scene() == &scene && object->transform().parent() == nullptr &&
        !object->isDestroyed() && object->name == name) {
      return true;
    }
  }
  return false;
}

void BuildAnalytics() {
  GameObject& object = CreateGameObject(PersistentObjects::kAnalytics);
  object.AddComponent<AnalyticsManager>();
  object.AddComponent<AnalyticsBootstrap>();
  object.AddComponent<DontDestroy>();
}

void BuildMusic() {
  GameObject& object = CreateGameObject(PersistentObjects::kMusic);
  // The source first: the handler plays at its creation, and a source not yet enabled refuses.
  AudioSource& source = object.AddComponent<AudioSource>();
  source.group = AudioGroup::Music;
  source.loop = true;
  source.volume = PersistentObjects::kMusicVolume;
  Music_Handler& music = object.AddComponent<Music_Handler>();
  music.Music = source;
  music.Music_Clips = SceneSounds::Tunes();
  object.AddComponent<DontDestroy>();
}

}  // namespace

void PersistentObjects::BuildIfMissing() {
  World& world = World::current();
  // This looks in the keep-alive scene, so a set that DontDestroy has not moved there yet is not
  // found; call this once per scene build.
  if (HasRootNamed(world, world.dontDestroyOnLoadScene(), kAds)) return;
  AdsManager& ads = BuildAdsObject(world.config());
  ads.gameObject().AddComponent<DontDestroy>();
  BuildAnalytics();
  BuildMusic();
  NoticeOverlay::Build().gameObject().AddComponent<DontDestroy>();
}

}  // namespace shelter
