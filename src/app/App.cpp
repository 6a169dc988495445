#include "app/App.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "ads/AdServices.h"
#include "app/ConfigKeys.h"
#include "app/DesktopControls.h"
#include "app/Monkey.h"
#include "app/PrefsStanding.h"
#include "app/ScriptDriver.h"
#include "app/ScriptFile.h"
#include "engine/Engine.h"
#include "flow/PauseOnFocusLoss.h"
#include "flow/ProgressKeys.h"
#include "platform/BuildVersion.h"
#include "platform/Config.h"
#include "platform/Culture.h"
#include "platform/JsonlAnalyticsService.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/Paths.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedAdSettings.h"
#include "platform/SimulatedVideoAdNetwork.h"
#include "platform/SqlitePrefStore.h"
#include "platform/SystemDevice.h"
#include "platform/Translations.h"
#include "platform/WebCurlClient.h"
#include "scenes/SceneCatalog.h"
#include "scenes/levels/LevelCatalog.h"
#include "shell/ControlsGuide.h"
#include "shell/SceneNames.h"
#include "shell/Settings.h"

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

// The ad networks of scripted runs (the demo too): the shipped simulated ones, except that no
// request ever fills. A card comes on the network's real-time pace, from its worker thread, so
// it would cover the script's next tap at a moment no script can foresee (and later the slower
// the machine); a player closes it, a script cannot see it coming.
struct ScriptAdNetworks {
  struct Settings {
    platform::SimulatedAdSettings ads;
    platform::SimulatedAdSettings video;
  };
  static platform::SimulatedAdSettings Unfilled(const platform::Config& config,
                                                std::string_view section) {
    platform::SimulatedAdSettings settings =
        platform::SimulatedAdSettings::FromConfig(config, section);
    settings.fillRate = 0.0;
    return settings;
  }
  static Settings FromConfig(const platform::Config& config) {
    return {Unfilled(config, "ads.simulated"), Unfilled(config, "video_ads.simulated")};
  }
  explicit ScriptAdNetworks(const Settings& settings) : ads(settings.ads), video(settings.video) {}

  platform::SimulatedAdNetwork ads;
  platform::SimulatedVideoAdNetwork video;
};

// The script of this run: --script FILE, or the demo's route through the levels.
struct ScriptRun {
  std::string file;  // "-" reads standard input
  bool narrated = false;
};

// Runs the script; `presenter` steps and pictures the frames in a window (nullptr: headless).
int RunScript(engine::World& world, const AppOptions& options, const ScriptRun& run,
              RecordingAnalytics& analytics, FramePresenter* presenter) {
  ScriptDriver driver(world, std::cout, options.frameTime);
  driver.analyticsEvents = [&analytics] { return analytics.events(); };
  driver.stampGameTime = run.narrated;
  if (run.narrated) driver.scriptName = std::filesystem::path(run.file).filename().string();
  if (presenter != nullptr) {
    driver.stepFrame = [presenter](double frameTime) { return presenter->Step(frameTime); };
    driver.screenshot = [presenter](const std::string& path) {
      return presenter->Screenshot(path);
    };
    driver.postEvent = [presenter](const engine::DeviceEvent& event) { presenter->Post(event); };
  }
  int code = ScriptDriver::kPassed;
  if (run.file == "-") {
    code = driver.Run(std::cin);
  } else {
    std::ifstream file(run.file);
    // Included scripts are found beside the script that names them.
    code = driver.Run(file, std::filesystem::path(run.file).parent_path().string());
  }
  // A player who closes the window has stopped watching the demo: that is a normal end.
  if (code == ScriptDriver::kStopped) return run.narrated ? 0 : 1;
  return code;
}

// Flags that parse one by one but make no run together, or name what the game does not have.
std::string RefusedCombination(const AppOptions& options) {
  if (options.headless && !options.screenshot.empty()) {
    return "--screenshot needs the window: a headless run draws nothing (leave out --headless)";
  }
  if (!options.scene.empty()) {
    engine::World catalogue;
    RegisterScenes(catalogue);
    if (!catalogue.HasScene(options.scene)) {
      std::string names;
      for (const std::string& name : catalogue.SceneNames()) {
        names += (names.empty() ? "" : ", ") + name;
      }
      return "--scene: there is no scene '" + options.scene + "'; the scenes are " + names;
    }
  }
  return {};
}

// What a run reads from the assets before anything else: said once, plainly, instead of a
// configuration error about a file the player never named.
std::string MissingAssets(const AppOptions& options) {
  if (!options.configPath.empty()) return {};
  std::error_code error;
  if (std::filesystem::exists(App::ShippedConfigPath(), error)) return {};
  return "the game's assets are not in " + App::AssetsDir() +
         " (install the game, or set SHELTER_ASSETS to its assets folder)";
}

FrontEndFactory& InstalledFrontEnd() {
  static FrontEndFactory factory;
  return factory;
}

}  // namespace

void App::SetFrontEndFactory(FrontEndFactory factory) { InstalledFrontEnd() = std::move(factory); }

void PauseForFocusLoss(engine::World&) {
  if (Ref<PauseOnFocusLoss> pause = PauseOnFocusLoss::instance) pause->FocusLost();
}

std::string App::AssetsDir() {
  if (const char* assets = std::getenv("SHELTER_ASSETS"); assets != nullptr && *assets != '\0') {
    return assets;
  }
  // bin/shelter finds share/shelter beside bin/; the build folder has the same link
  // (build/<preset>/share/shelter, made at configure time) to the source tree's assets.
  return (std::filesystem::path(platform::ProgramDir()).parent_path() / "share" / "shelter")
      .lexically_normal()
      .string();
}

std::string App::ShippedConfigPath() { return AssetsDir() + "/config/shelter.toml"; }

std::string App::DemoScriptPath() { return AssetsDir() + "/routes/demo.script"; }

int App::Parse(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Shelter: run an animal shelter. Without flags the game opens its window."};
  cli.footer("\nControls (the keys as shipped; Settings > Keys rebinds them):\n" +
             ControlsGuide::PlainText(KeyBindings()));
  cli.set_version_flag("--version", "shelter " + platform::BuildVersion());
  cli.add_flag("--headless", options.headless, "Run without a window");
  long long frames = 0;
  auto* framesOption = cli.add_option("--frames", frames, "Stop after N frames")
                           ->check(CLI::Validator(
                               [](const std::string& value) -> std::string {
                                 if (value == "0") {
                                   return "0 frames would run nothing: give 1 or more, or leave "
                                          "--frames out to play until you quit";
                                 }
                                 return CLI::PositiveNumber(value);
                               },
                               "N >= 1"));
  cli.add_option("--prefs", options.prefsPath, "Prefs database (default: the user's data folder)");
  cli.add_option("--config", options.configPath, "Configuration file")->check(CLI::ExistingFile);
  unsigned seed = 0;
  auto* seedOption = cli.add_option("--seed", seed, "Seed the random numbers");
  int level = 0;
  auto* levelOption = cli.add_option("--level", level,
                                     "Start the play scene at level N (" +
                                         std::string(LevelCatalog::RangeText()) + ")")
                          ->check(CLI::Range(0, LevelCatalog::kCount - 1));
  cli.add_option("--scene", options.scene, "Start in this scene (default: Splash)");
  cli.add_option("--screenshot", options.screenshot, "Windowed: write a PNG after the frames run");
  auto* scriptOption = cli.add_option(
      "--script", options.script,
      "Run a script of commands (docs/SCRIPTS.md), in the window or headless; - reads standard "
      "input");
  auto* demoOption =
      cli.add_flag("--demo", options.demo,
                   "Watch the game play itself from a fresh installation through the levels "
                   "(on a store of its own: your progress is not touched)");
  // The demo chooses its own start, store and script.
  demoOption->excludes(scriptOption);
  demoOption->excludes(levelOption);
  demoOption->excludes(framesOption);
  for (const char* name : {"--scene", "--prefs"}) demoOption->excludes(cli.get_option(name));
  unsigned monkey = 0;
  auto* monkeyOption = cli.add_option("--monkey", monkey,
                                      "Headless soak: a random player seeded with SEED taps, "
                                      "presses and drives for --frames (default 1000000)");
  monkeyOption->excludes(scriptOption)->excludes(demoOption);
  // A range alone lets "nan" through: every comparison with it is false.
  cli.add_option("--dt", options.frameTime, "Seconds per frame of headless and scripted runs")
      ->check(CLI::Validator(
          [](const std::string& value) -> std::string {
            double seconds = 0.0;
            if (!CLI::detail::lexical_cast(value, seconds) || !std::isfinite(seconds)) {
              return "'" + value + "' is not a number of seconds";
            }
            return CLI::Range(0.001, 1.0 / 3.0)(value);
          },
          "SECONDS"));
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
  if (const std::string why = RefusedCombination(options); !why.empty()) {
    std::fprintf(stderr, "shelter: %s\nRun 'shelter --help' for the flags.\n", why.c_str());
    return 2;
  }
  if (!options.script.empty() && options.script != "-") {
    if (const std::string why = ScriptFile::Problem(options.script); !why.empty()) {
      std::fprintf(stderr, "shelter: cannot read the script %s: it is %s\n", options.script.c_str(),
                   why.c_str());
      return 2;
    }
  }
  if (*framesOption) options.frames = frames;
  if (*seedOption) options.seed = seed;
  if (*levelOption) options.level = level;
  if (*monkeyOption) {
    options.monkey = monkey;
    options.headless = true;  // a soak run has nobody watching
  }
  return -1;
}

namespace {

// What a run has made before its mode takes over: the services, the world and its first scene.
// Everything here outlives the world that uses it (members are destroyed in reverse order).
struct RunContext {
  const AppOptions& options;
  ScriptRun script;
  platform::Config config;
  std::string cultureName;
  bool analyticsFile = false;
  std::optional<ScriptAdNetworks::Settings> scriptAdSettings;
  std::unique_ptr<platform::PrefStore> store;
  platform::SystemDevice device;
  std::optional<platform::Culture> culture;
  platform::WebCurlClient web;
  std::unique_ptr<RecordingAnalytics> scriptAnalytics;
  std::unique_ptr<ScriptAdNetworks> scriptAds;
  std::unique_ptr<Monkey> monkey;  // opens nothing outside and fetches nothing
  engine::World world;

  explicit RunContext(const AppOptions& o)
      : options(o), script{o.demo ? App::DemoScriptPath() : o.script, o.demo} {}
  platform::PrefStore& prefs() { return *store; }
  bool scripted() const { return scriptAnalytics != nullptr; }
};

// The keys the start reads itself are read here, so that one of the wrong type stops the start
// like a bad file does (the scenes' own keys are read, and reported, by their parts).
bool LoadConfig(RunContext& run) {
  const std::string path =
      run.options.configPath.empty() ? App::ShippedConfigPath() : run.options.configPath;
  try {
    run.config = platform::Config::Load(path);
    ConfigKeys::Check(run.config);  // every key the game reads, before anything is built
    run.cultureName = run.config.GetString("locale.culture");
    run.analyticsFile = run.config.GetBool("analytics.write_file", false);
    // Scripted runs and the monkey play against networks that fill nothing (MakeWorld).
    if (!run.script.file.empty() || run.options.monkey) {
      run.scriptAdSettings = ScriptAdNetworks::FromConfig(run.config);
    }
  } catch (const platform::ConfigError& e) {
    std::fprintf(stderr, "shelter: %s\n", e.what());
    platform::Log::Error(e.what());
    return false;
  }
  return true;
}

// The demo and the monkey play on a store of their own, in memory; every other run on the
// player's (or --prefs), once its standing lets the run go on. -1 to go on, else the exit code.
int OpenStore(RunContext& run) {
  const AppOptions& options = run.options;
  if (options.demo || options.monkey) {
    run.store = std::make_unique<platform::MemoryPrefStore>();
    return -1;
  }
  auto saves = std::make_unique<platform::SqlitePrefStore>(
      options.prefsPath.empty() ? platform::DefaultPrefsPath() : options.prefsPath);
  std::unique_ptr<FrontEnd> frontEnd;
  if (PrefsStanding::Stops(*saves) && !options.headless && InstalledFrontEnd()) {
    frontEnd = InstalledFrontEnd()();
  }
  if (const int code = PrefsStanding::Act(*saves, frontEnd.get()); code >= 0) return code;
  run.store = std::move(saves);
  return -1;
}

void MakeWorld(RunContext& run) {
  const AppOptions& options = run.options;
  // Dates read in the configured culture ("locale.culture"), else in the environment's.
  run.culture.emplace(platform::Culture::FromConfigOrEnvironment(run.cultureName));
  engine::World& world = run.world;
  if (options.monkey) {
    run.monkey = std::make_unique<Monkey>(world, std::cout, *options.monkey, options.frameTime);
  }
  world.SetPrefs(run.prefs());
  world.SetDevice(run.monkey ? &run.monkey->device() : &run.device);
  world.SetConfig(run.config);
  world.SetCulture(*run.culture);
  world.SetWeb(run.monkey ? &run.monkey->web() : &run.web);
  if (options.seed) engine::Random::InitState(*options.seed);
  if (!run.script.file.empty() || run.monkey) {
    std::unique_ptr<platform::AnalyticsService> file;
    // The demo's and the monkey's plays are not the player's: their events stay in memory.
    if (!options.demo && !run.monkey && run.analyticsFile) {
      file = std::make_unique<platform::JsonlAnalyticsService>();
    }
    run.scriptAnalytics = std::make_unique<RecordingAnalytics>(std::move(file));
    AdServices::Of(world).Provide(*run.scriptAnalytics);
    run.scriptAds = std::make_unique<ScriptAdNetworks>(*run.scriptAdSettings);
    AdServices::Of(world).Provide(run.scriptAds->ads, &run.scriptAds->ads);
    AdServices::Of(world).Provide(run.scriptAds->video, &run.scriptAds->video);
  }
  RegisterScenes(world);
  InstallDesktopControls(world);
}

// --level N stores the level and starts in the play scene; --scene names another start.
void OpenFirstScene(RunContext& run) {
  const AppOptions& options = run.options;
  if (options.level) run.prefs().SetInt(ProgressKeys::kLevels, *options.level);
  std::string scene = options.scene;
  if (scene.empty()) {
    scene = std::string(options.level ? SceneNames::kGameplay : SceneNames::kSplash);
  }
  if (run.world.HasScene(scene)) {
    run.world.OpenScene(scene);
  } else {
    platform::Log::Warning("scene '" + scene + "' is not registered; running an empty world");
  }
}

// --- The run modes ----------------------------------------------------------------------------

// The game in its window, on the wall clock; a focus loss pauses the level.
int RunWindow(RunContext& run, FrontEnd& frontEnd) {
  frontEnd.onFocusLost = [&world = run.world] { PauseForFocusLoss(world); };
  return frontEnd.Run(run.world, run.prefs(), run.options);
}

// A script (--script, or the demo's route), headless when `presenter` is null, else shown in
// the window at real speed.
int RunScriptMode(RunContext& run, FramePresenter* presenter) {
  return RunScript(run.world, run.options, run.script, *run.scriptAnalytics, presenter);
}

// The demo: the script of its route, on a fresh installation in memory.
int RunDemo(RunContext& run, FrontEnd* frontEnd) {
  std::cout << "demo: playing a fresh installation through the levels, on a prefs store in "
               "memory (your saved progress is neither read nor changed)\n";
  if (frontEnd != nullptr) {
    return frontEnd->RunScripted(run.world, run.prefs(), [&run](FramePresenter& presenter) {
      return RunScriptMode(run, &presenter);
    });
  }
  return RunScriptMode(run, nullptr);
}

// The monkey soak: a seeded random player for --frames.
int RunMonkey(RunContext& run) {
  return run.monkey->Run(run.options.frames.value_or(Monkey::kDefaultFrames));
}

// Headless without a script: --frames frames (or until the device asks to quit) as fast as the
// machine steps them.
int RunHeadless(RunContext& run) {
  const AppOptions& options = run.options;
  for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (run.device.QuitRequested()) break;
    run.world.Step(options.frameTime);
  }
  return 0;
}

// Which mode runs, and in what: the window when the build has one and the run asks for it.
int RunMode(RunContext& run) {
  std::unique_ptr<FrontEnd> frontEnd;
  if (!run.options.headless) {
    if (const FrontEndFactory& factory = InstalledFrontEnd()) {
      frontEnd = factory();
    } else {
      platform::Log::Warning("this build has no window; running headless");
    }
  }
  if (run.options.demo) return RunDemo(run, frontEnd.get());
  if (run.monkey) return RunMonkey(run);  // always headless
  if (run.scripted()) {
    if (frontEnd) {
      return frontEnd->RunScripted(run.world, run.prefs(), [&run](FramePresenter& presenter) {
        return RunScriptMode(run, &presenter);
      });
    }
    return RunScriptMode(run, nullptr);
  }
  if (frontEnd) return RunWindow(run, *frontEnd);
  return RunHeadless(run);
}

}  // namespace

int App::Run(const AppOptions& options) {
  platform::Log::OpenFile(platform::UserStateDir() + "/shelter.log");
  platform::Log::Info("shelter " + platform::BuildVersion() + ", assets in " + AssetsDir());
  if (const std::string missing = MissingAssets(options); !missing.empty()) {
    std::fprintf(stderr, "shelter: %s\n", missing.c_str());
    platform::Log::Error(missing);
    return 1;
  }
  RunContext run(options);
  if (!LoadConfig(run)) return 1;
  if (options.demo && !std::ifstream(run.script.file).good()) {
    std::fprintf(stderr,
                 "shelter: the demo's route %s is missing (set SHELTER_ASSETS to the game's assets "
                 "folder)\n",
                 run.script.file.c_str());
    return 1;
  }
  if (const int code = OpenStore(run); code >= 0) return code;
  // The player's language (the settings' choice, else the system's), before any text is drawn.
  platform::Translations::Load(AssetsDir() + "/locale");
  platform::Translations::Use(Settings::Load(run.prefs()).language);
  platform::Log::Info("language: " + platform::Translations::InUse());
  MakeWorld(run);
  OpenFirstScene(run);
  const int code = RunMode(run);
  run.prefs().Flush();
  return code;
}

int App::Main(int argc, char** argv) {
  AppOptions options;
  if (const int code = Parse(argc, argv, options); code >= 0) return code;
  return Run(options);
}

}  // namespace shelter
