#include "app/App.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

#include "ads/AdServices.h"
#include "app/ScriptDriver.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "platform/Config.h"
#include "platform/Culture.h"
#include "platform/Log.h"
#include "platform/JsonlAnalyticsService.h"
#include "platform/Paths.h"
#include "platform/SqlitePrefStore.h"
#include "platform/SystemDevice.h"
#include "platform/WebCurlClient.h"
#include "scenes/SceneCatalog.h"

namespace shelter {
namespace {

// What a scripted run's analytics service does: the configured service's work, and a record of
// every event name for `expect event`.
class RecordingAnalytics final : public platform::AnalyticsService {
 public:
  explicit RecordingAnalytics(std::unique_ptr<platform::AnalyticsService> forward)
      : forward_(std::move(forward)) {}
  void LogEvent(std::string_view name) override {
    {
      std::lock_guard lock(mutex_);
      events_.emplace_back(name);
    }
    if (forward_) forward_->LogEvent(name);
  }
  std::vector<std::string> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  std::unique_ptr<platform::AnalyticsService> forward_;
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
};

int RunScript(engine::World& world, const AppOptions& options, RecordingAnalytics& analytics) {
  ScriptDriver driver(world, std::cout, options.frameTime);
  driver.analyticsEvents = [&analytics] { return analytics.events(); };
  if (options.script == "-") return driver.Run(std::cin);
  std::ifstream file(options.script);
  if (!file) {
    std::fprintf(stderr, "shelter: cannot read the script %s\n", options.script.c_str());
    return 2;
  }
  // Included scripts are found beside the script that names them.
  return driver.Run(file, std::filesystem::path(options.script).parent_path().string());
}
constexpr int kHighestLevel = 10;
// The play scene's pause button; its bound operations pause and show the pause panel.
constexpr std::string_view kPauseButton = "Pause_Btn";

FrontEndFactory& InstalledFrontEnd() {
  static FrontEndFactory factory;
  return factory;
}

}  // namespace

void App::SetFrontEndFactory(FrontEndFactory factory) { InstalledFrontEnd() = std::move(factory); }

void PauseForFocusLoss(engine::World& world) {
  if (engine::Time::timeScale == 0.0) return;
  engine::GameObject* object = world.Find(kPauseButton);
  if (object == nullptr || !object->activeInHierarchy()) return;
  if (auto* button = object->GetComponent<engine::Button>(); button && button->IsInteractable()) {
    button->Click();
  }
}

std::string App::ShippedConfigPath() {
  if (const char* assets = std::getenv("SHELTER_ASSETS"); assets != nullptr && *assets != '\0') {
    return std::string(assets) + "/config/shelter.toml";
  }
  return std::string(SHELTER_SOURCE_DIR) + "/assets/config/shelter.toml";
}

int App::Parse(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Shelter: run an animal shelter. Without flags the game opens its window."};
  cli.set_version_flag("--version", std::string("shelter ") + SHELTER_VERSION);
  cli.add_flag("--headless", options.headless, "Run without a window");
  long long frames = 0;
  auto* framesOption =
      cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
  cli.add_option("--prefs", options.prefsPath, "Prefs database (default: the user's data folder)");
  cli.add_option("--config", options.configPath, "Configuration file")
      ->check(CLI::ExistingFile);
  unsigned seed = 0;
  auto* seedOption = cli.add_option("--seed", seed, "Seed the random numbers");
  int level = 0;
  auto* levelOption = cli.add_option("--level", level, "Start the play scene at level N (0 to 10)")
                          ->check(CLI::Range(0, kHighestLevel));
  cli.add_option("--scene", options.scene, "Start in this scene (default: Splash)");
  cli.add_option("--screenshot", options.screenshot, "Windowed: write a PNG after the frames run");
  cli.add_option("--script", options.script,
                 "Headless: run a script of commands (docs/SCRIPTS.md); - reads standard input");
  cli.add_option("--dt", options.frameTime, "Seconds per frame of headless and scripted runs")
      ->check(CLI::Range(0.001, 1.0 / 3.0));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "shelter: %s\nRun 'shelter --help' for the flags.\n", e.what());
    return 2;
  }
  if (!options.script.empty() && !options.headless) {
    std::fprintf(stderr, "shelter: --script runs headless; add --headless\n");
    return 2;
  }
  if (*framesOption) options.frames = frames;
  if (*seedOption) options.seed = seed;
  if (*levelOption) options.level = level;
  return -1;
}

int App::Run(const AppOptions& options) {
  platform::Log::OpenFile(platform::UserStateDir() + "/shelter.log");

  platform::Config config;
  const std::string configPath =
      options.configPath.empty() ? ShippedConfigPath() : options.configPath;
  try {
    config = platform::Config::Load(configPath);
  } catch (const platform::ConfigError& e) {
    std::fprintf(stderr, "shelter: %s\n", e.what());
    platform::Log::Error(e.what());
    return 1;
  }

  platform::SqlitePrefStore prefs(options.prefsPath.empty() ? platform::DefaultPrefsPath()
                                                            : options.prefsPath);
  platform::SystemDevice device;
  // Dates read in the configured culture ("locale.culture"), else in the environment's.
  const platform::Culture culture =
      platform::Culture::FromConfigOrEnvironment(config.GetString("locale.culture"));
  platform::WebCurlClient web;

  std::unique_ptr<RecordingAnalytics> scriptAnalytics;  // outlives the world that uses it
  engine::World world;
  world.SetPrefs(prefs);
  world.SetDevice(&device);
  world.SetConfig(config);
  world.SetCulture(culture);
  world.SetWeb(&web);
  if (options.seed) engine::Random::InitState(*options.seed);
  if (!options.script.empty()) {
    std::unique_ptr<platform::AnalyticsService> file;
    if (config.GetBool("analytics.write_file", false)) {
      file = std::make_unique<platform::JsonlAnalyticsService>();
    }
    scriptAnalytics = std::make_unique<RecordingAnalytics>(std::move(file));
    AdServices::Of(world).Provide(*scriptAnalytics);
  }
  RegisterScenes(world);

  if (options.level) prefs.SetInt("Levels", *options.level);
  std::string scene = options.scene;
  if (scene.empty()) scene = options.level ? "GameplayScene" : "Splash";
  if (world.HasScene(scene)) {
    world.OpenScene(scene);
  } else {
    platform::Log::Warning("scene '" + scene + "' is not registered; running an empty world");
  }

  if (!options.headless) {
    if (const FrontEndFactory& factory = InstalledFrontEnd()) {
      std::unique_ptr<FrontEnd> frontEnd = factory();
      frontEnd->onFocusLost = [&world] { PauseForFocusLoss(world); };
      const int code = frontEnd->Run(world, prefs, options);
      prefs.Flush();
      return code;
    }
    platform::Log::Warning("this build has no window; running headless");
  }
  if (scriptAnalytics) {
    const int code = RunScript(world, options, *scriptAnalytics);
    prefs.Flush();
    return code;
  }
  for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (device.QuitRequested()) break;
    world.Step(options.frameTime);
  }
  prefs.Flush();
  return 0;
}

int App::Main(int argc, char** argv) {
  AppOptions options;
  if (const int code = Parse(argc, argv, options); code >= 0) return code;
  return Run(options);
}

}  // namespace shelter
