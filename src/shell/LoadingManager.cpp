#include "shell/LoadingManager.h"

#include "ads/AdsManager.h"
#include "flow/NumberText.h"

namespace shelter {

namespace {
constexpr float kBarPerSecond = 0.1f;
constexpr float kBuiltProgress = 0.9f;  // the engine's progress while activation is held back
}  // namespace

void LoadingManager::Awake() { instance = this; }

void LoadingManager::LoadScene(const std::string& sceneName) {
  SceneName = sceneName;
  Time::timeScale = 1.0;
  AdsManager::instance->_DestroyBannerAd();
  AdsManager::instance->_ShowCustomBanner();
  LoadingPanel->SetActive(true);
  StartRoutine(LoadNewScene(SceneName));
}

Routine LoadingManager::LoadNewScene(std::string sceneName) {
  const std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName);
  load->allowSceneActivation = false;
  platform::Log::Info("Pro :" + NumberText::General(load->progress()));
  while (!load->isDone()) {
    // A task's delayed completion that comes due after the player left freezes time; the bar
    // is the pacing clock, so time is held running until the new scene takes over.
    Time::timeScale = 1.0;
    sliderBar->SetValue(sliderBar->value() + static_cast<float>(Time::deltaTime) * kBarPerSecond);
    if (load->progress() >= kBuiltProgress && sliderBar->value() == 1.0f) {
      load->allowSceneActivation = true;
      AdsManager::instance->_DestroyCustomBannerAd();
    }
    co_await NextFrame{};
  }
}

}  // namespace shelter
