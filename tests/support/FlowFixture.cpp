/*
 * Sets up a headless world whose device, sound output, ad networks and analytics service record
 * what reaches them, then offers makers that put scene objects into it. The constructor connects
 * those parts before any maker can run, and StepSeconds moves time through Step in frames of fixed
 * length. MakeServices steps one frame itself, while MakeLoadingManager and MakeDirector return
 * before any frame, so a test can still change their fields.
 */
#include "support/FlowFixture.h"

#include <algorithm>
#include <cmath>

#include "ads/AdServices.h"
#include "ads/AdsManager.h"
#include "ads/AdsObject.h"
#include "ads/AnalyticsManager.h"
#include "engine/anim/Outline.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "flow/GameManager.h"
#include "flow/InteractionOutline_Handler.h"
#include "interaction/RovaCore.h"
#include "interaction/RovaDefaultHUD.h"
#include "scenes/levels/LevelCatalog.h"
#include "shell/LoadingManager.h"
#include "shell/SceneNames.h"

namespace shelter::test {

namespace {

// What the flow and shell read from the configuration: the outside links, the ad units and the
// watchdog's accounts (this build's alias is on no list, so the watchdog stays off).
constexpr const char* kConfig = R"([app]
version = "1.2"
package = "org.example.flowtest"
[links]
store_details = "https://store.example.org/details?id="
developer_page = "https://store.example.org/developer?id=flowtest"
privacy = "https://example.org/flowtest/privacy.html"
community_invite = "https://chat.example.org/invite/flowtest"
button_default = "https://example.org/"
[ads]
mode = "test"
banner_position = "TopCenter"
[ads.test]
interstitial = "test/interstitial"
banner = "test/banner"
medium_rectangle = "test/medium-rectangle"
rewarded = "test/rewarded"
[video_ads]
game_id = "video-live"
test_game_id_android = "video-test-android"
test_game_id_ios = "video-test-ios"
unit_android = "Interstitial_Android"
unit_ios = "Interstitial_iOS"
[watchdog]
accounts = ["flowtest-publisher"]
native_class = "org.example.watchdog.FlowTest"
store_alias = "flowtest-development"
)";

// 2205 samples at 22050 a second on one channel last 0.1 s, about six frames of kFrame.
std::shared_ptr<AudioClip> ShortClip(const std::string& name) {
  return AudioClip::Create(name, 22050, 1, std::vector<float>(2205, 0.1f));
}

}  // namespace

// Members are built in the order the header declares them, so the log capture already exists when
// the configuration is parsed.
FlowFixture::FlowFixture()
    : config(platform::Config::Parse(kConfig, "flow test configuration")),
      world(std::make_unique<World>()) {
  platform::Log::SetConsole(false);
  // Answering true tells the caller that the launch worked, although nothing is started.
  device.SetLauncher([this](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  world->SetConfig(config);
  world->SetDevice(&device);
  auto output = std::make_unique<RecordingAudioOutput>();
  // The mixer takes ownership below, so the plain pointer is taken first; it must not be used once
  // the world is gone.
  audio = output.get();
  world->GetOrAddSystem<AudioMixer>().SetOutput(std::move(output));
  for (std::string_view scene : {SceneNames::kMainMenu, SceneNames::kGameplay}) {
    const std::string name(scene);
    // The name is captured by value because the world keeps this function after the loop's own
    // string has ended.
    world->RegisterScene(name, [name](Scene&) { CreateGameObject(name + " marker"); });
  }
  AdServices& services = AdServices::Of(*world);
  // One object plays both networks, so the cast picks which overload of Provide receives it.
  services.Provide(static_cast<platform::AdNetwork&>(adEffects), nullptr);
  services.Provide(static_cast<platform::VideoAdNetwork&>(adEffects), nullptr);
  services.Provide(analytics);
}

FlowFixture::~FlowFixture() {
  // The world goes first, while the console is still off and the device, ad log and analytics it
  // was given still exist.
  world.reset();
  platform::Log::SetConsole(true);
}

void FlowFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) world->Step(kFrame);
}

void FlowFixture::StepSeconds(double seconds) {
  // Rounds up to whole frames: 0.51 s is 30.6 frames and becomes 31. The small subtraction keeps a
  // rounding error just above a whole number from adding a frame.
  Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}

// The active state is set before the caller adds components, so those added to an inactive object
// never see it active first.
GameObject& FlowFixture::Make(const std::string& name, bool active, Transform* parent) {
  GameObject& object = world->CreateGameObject(name, parent);
  object.SetActive(active);
  return object;
}

GameObject& FlowFixture::MakeUi(const std::string& name, bool active, Transform* parent) {
  GameObject& object = world->CreateGameObjectWith<RectTransform>(name, parent);
  object.SetActive(active);
  return object;
}

Text& FlowFixture::Label(const std::string& name, const std::string& text) {
  Text& label = MakeUi(name).AddComponent<Text>();
  label.text = text;
  return label;
}

AudioSource& FlowFixture::Source(const std::string& name) {
  AudioSource& source = Make(name).AddComponent<AudioSource>();
  source.clip = ShortClip(name + " clip");
  return source;
}

// Matches by object name, so sources on objects that share a name are counted together.
int FlowFixture::Plays(const std::string& sourceObject) const {
  return static_cast<int>(
      std::count_if(audio->plays().begin(), audio->plays().end(),
                    [&](const PlayReport& p) { return p.source == sourceObject; }));
}

void FlowFixture::MakeServices() {
  BuildAdsObject(config);
  Make("Analytics").AddComponent<AnalyticsManager>();
  Step();  // both register or initialise when they start
  AdsManager::instance->_ShowBannerAd();
  // Only the log is emptied, not the handles, so destroying this banner later still logs "banner
  // destroyed".
  adEffects.log.clear();
}

LoadingManager& FlowFixture::MakeLoadingManager() {
  GameObject& object = Make("LoadingManager");
  LoadingManager& loading = object.AddComponent<LoadingManager>();
  loading.LoadingPanel = Make("LoadingPanel", false, &object.transform());
  loading.sliderBar = MakeUi("LoadingBar", true, &object.transform()).AddComponent<Slider>();
  return loading;
}

GameManager& FlowFixture::MakeDirector(int level) {
  // Stored before the director is added, so the level is in place for its first hook.
  prefs().SetInt("Levels", level);
  // The kit as the director reaches it: the core's HUD container with its reticle. Kept
  // inactive, so none of the kit's own behaviour runs.
  RovaCore& core = Make("RovaCore", false).AddComponent<RovaCore>();
  core.HUDContainer = Make("HUDContainer", false);
  core.HUDContainer->AddComponent<RovaDefaultHUD>().RectileObject = Make("RectileObject");
  // Set by hand because the inactive core runs no hook that could do it; Reticle() goes through
  // this instance.
  RovaCore::_instance = core;
  GameManager& director = Make("GameManager").AddComponent<GameManager>();
  director.VersionText = Label("VersionText");
  director.PatchNotesText = Label("PatchNotesText");
  director.Dialoughtext = Label("Dialoughtext", "scene text");
  director.levelObjectives = LevelCatalog::Objectives();  // as the play scene hands them over
  director.coinText = Label("coinText");
  director.diamondText = Label("diamondText");
  director.interactionButton = Make("interactionButton");
  director.InjuredDog = Make("InjuredDog", false);
  auto& outlines = Make("Outlines").AddComponent<InteractionOutline_Handler>();
  outlines.Office_Computer = Make("Office_Computer").AddComponent<Outline>();
  director.interactionOutline_Handler = outlines;
  director.appVersion = 1.2f;
  return director;
}

// Empty when no error was logged; warnings and other levels are left out.
std::string FlowFixture::ErrorLines() const {
  std::string lines;
  for (const platform::LogLine& line : logs.lines()) {
    if (line.level == platform::LogLevel::Error) lines += line.text + "\n";
  }
  return lines;
}

// Follows each link without a check, so a core with its HUD container must exist, as after
// MakeDirector.
GameObject& FlowFixture::Reticle() {
  return *RovaCore::Instance()->HUDContainer->GetComponent<RovaDefaultHUD>()->RectileObject;
}

}  // namespace shelter::test
