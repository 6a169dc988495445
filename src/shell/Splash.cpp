/*
 * Chains two coroutines through a pair of flags: Awake starts the wait, the end of the wait raises
 * loading, and a following Update raises loadScene and starts the load. Once loadScene is set,
 * later frames return early, so the load starts only once.
 */
#include "shell/Splash.h"

#include <cmath>

#include "flow/NumberText.h"
#include "flow/ProgressKeys.h"
#include "platform/Device.h"

namespace shelter {

namespace {
constexpr double kSplashWait = 2.0;     // seconds of game time
constexpr float kBuiltProgress = 0.9f;  // progress of a built scene
}  // namespace

void Splash::Awake() {
  platform::PrefStore& prefs = Prefs();
  prefs.SetInt(ProgressKeys::kRateUsPanel, 0);
  prefs.SetInt(ProgressKeys::kShowRatePanel, 0);
  prefs.SetInt(ProgressKeys::kGameSound, 0);
  Device().SetKeepScreenOn(true);
  StartRoutine(LoadScene());
}

void Splash::Update() {
  if (!loading || loadScene) return;
  loadScene = true;
  sliderBar->gameObject().SetActive(true);
  StartRoutine(LoadNewScene(LoadingSceneName));
}

Routine Splash::LoadScene() {
  co_await WaitSeconds{kSplashWait};
  loading = true;
}

Routine Splash::LoadNewScene(std::string sceneName) {
  const std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName);
  while (!load->isDone()) {
    // A progress of 0.45 gives 0.5 and truncates to 0; a progress of 1.0 gives about 1.11, which
    // Clamp01 brings back to 1.
    const float progress = std::trunc(Clamp01(load->progress() / kBuiltProgress));
    sliderBar->SetValue(progress);
    loadingText->text = NumberText::General(progress * 100.0f) + "%";
    co_await NextFrame{};
  }
}

}  // namespace shelter
