#include "app/Monkey.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <ostream>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/CarController.h"
#include "flow/ProgressKeys.h"
#include "interaction/RovaInputManager.h"
#include "interaction/RovaInteractableScript.h"
#include "interaction/eRovaInput.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/WebFakeClient.h"
#include "shell/SceneNames.h"

namespace shelter {
namespace {

// The odds of each action in a frame.
constexpr double kFingerOdds = 0.08;         // a finger goes down (when none is down)
constexpr double kOnWidgetOdds = 0.7;        // ... on a widget rather than anywhere
constexpr double kDragOdds = 0.2;            // ... and moves while it is down
constexpr double kKitButtonOdds = 0.02;      // a kit button goes down
constexpr double kKeyOdds = 0.02;            // a key goes down
constexpr double kSticksOdds = 0.01;         // the move axes change
constexpr double kLookOdds = 0.05;           // a look nudge this frame
constexpr double kPedalsOdds = 0.02;         // the pedals and the wheel change, while driving
constexpr double kHeadOutOdds = 1.0 / 20;    // a bored monkey's tap on the way out, per frame
constexpr double kComeBackOdds = 1.0 / 600;  // paused and not bored: back to the level (~10 s)
constexpr double kVisitOdds = 1.0 / 900;     // on foot: walk up to an interactable (every ~15 s)
constexpr double kComputerOdds = 0.3;        // ... the office computer's seat rather than any
constexpr int kTurnFrames = 90;              // the longest the monkey turns to what it visits
constexpr float kVisitReach = 1.2f;          // metres from the interactable it stands
constexpr float kVisitAim = 3.0f;            // degrees: near enough to press Interact
constexpr float kTurnRate = 120.0f;          // degrees per second at a full look axis
constexpr int kScreenEvery = 10;             // frames between looks at which screens are up

// A stay in one place before the monkey heads out, in frames at 60 a second: 50 to 200 s in a
// level, 10 to 50 s in the menu and the splash (they are a few screens; the levels are the game).
constexpr int kShortestStay = 3000;
constexpr int kLongestStay = 12000;
constexpr int kShortestMenuStay = 600;
constexpr int kLongestMenuStay = 3000;
constexpr std::size_t kErrorTextsKept = 12;

// The kit's button inputs (the axes are the sticks' business).
constexpr std::array kKitButtons{
    eRovaInput::INTERACT,
    eRovaInput::EXAMINE,
    eRovaInput::ZOOM,
    eRovaInput::CLOSE,
    eRovaInput::PUT_IN_INVENTORY,
    eRovaInput::MENU,
    eRovaInput::MENU_PREVIOUS_TAB,
    eRovaInput::MENU_NEXT_TAB,
    eRovaInput::MENU_PREVIOUS_PAGE,
    eRovaInput::MENU_NEXT_PAGE,
    eRovaInput::JUMP,
    eRovaInput::CROUCH,
    eRovaInput::RUN,
};

// Keys a desktop player reaches for: walking, the game's keys, and a few others.
constexpr std::array kKeys{
    engine::KeyCode::W,         engine::KeyCode::A,           engine::KeyCode::S,
    engine::KeyCode::D,         engine::KeyCode::E,           engine::KeyCode::Q,
    engine::KeyCode::F,         engine::KeyCode::R,           engine::KeyCode::Tab,
    engine::KeyCode::Space,     engine::KeyCode::Return,      engine::KeyCode::Escape,
    engine::KeyCode::LeftShift, engine::KeyCode::LeftControl, engine::KeyCode::UpArrow,
    engine::KeyCode::DownArrow, engine::KeyCode::LeftArrow,   engine::KeyCode::RightArrow,
    engine::KeyCode::Alpha1,    engine::KeyCode::Backspace,
};

// The screens that cover a scene, by the paths of their panels.
const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& Screens() {
  static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> screens{
      {"loading screen", {"Menu/LoadingPanel", "Hud/LoadingPanel"}},
      {"pause menu", {"Hud/PauseMenu"}},
      {"settings", {"Menu/SettingsPanel", "Hud/SettingsPanel"}},
      {"computer", {"Computer/Screen"}},
  };
  return screens;
}

float Wrap180(float degrees) {
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees - 180.0f;
}

// Heading on the floor plan (0 north, +z; 90 east, +x) and pitch above it, in degrees.
float HeadingOf(const engine::Vector3& d) { return std::atan2(d.x, d.z) * 57.29578f; }
float PitchOf(const engine::Vector3& d) {
  return std::atan2(d.y, std::hypot(d.x, d.z)) * 57.29578f;
}

engine::GameObject* PlayerOnFoot() {
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  return player != nullptr && player->activeInHierarchy() ? player : nullptr;
}

// The widgets that lead out of a place, by their own names, the furthest out first.
const std::vector<std::vector<std::string_view>>& WayOut(std::string_view scene) {
  static const std::vector<std::vector<std::string_view>> play{
      {"Next"}, {"MainMenu"}, {"Pause_Btn"}, {"OK", "Close", "Back", "Later", "No"}};
  static const std::vector<std::vector<std::string_view>> menu{
      {"Level*"}, {"Dog"}, {"Play"}, {"Accept"}, {"Close", "Back", "Later", "No"}};
  static const std::vector<std::vector<std::string_view>> none;
  if (scene == SceneNames::kGameplay) return play;
  if (scene == SceneNames::kMainMenu) return menu;
  return none;
}

// The widgets that lead from the pause menu (and the screens it opens) back into the level.
const std::vector<std::vector<std::string_view>>& WayBack() {
  static const std::vector<std::vector<std::string_view>> back{
      {"Back", "Close", "OK", "Later", "No"}, {"Resume"}};
  return back;
}

// "Level*" is a level's button: "Level" and its number.
bool NameMatches(const std::string& name, std::string_view pattern) {
  if (pattern.ends_with('*')) {
    const std::string_view stem = pattern.substr(0, pattern.size() - 1);
    return name.size() > stem.size() && name.starts_with(stem) &&
           std::all_of(name.begin() + static_cast<long>(stem.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
  }
  return name == pattern;
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
    path.insert(0, 1, '/');
    path.insert(0, t->gameObject().name);
  }
  return path;
}

}  // namespace

// The device of a monkey's run: nothing is opened, a quit is recorded for the monkey to see.
struct Monkey::Services {
  class QuietDevice final : public platform::Device {
   public:
    bool OpenURL(std::string_view) override {
      ++opened;
      return true;
    }
    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    void SetKeepScreenOn(bool keepOn) override { keepScreenOn = keepOn; }
    bool KeepScreenOn() const override { return keepScreenOn; }
    platform::OsKind GetOsKind() const override { return os; }
    void SetOsKind(platform::OsKind kind) override { os = kind; }

    long long opened = 0;
    bool quit = false;
    bool keepScreenOn = false;
    platform::OsKind os = platform::OsKind::Linux;
  };

  QuietDevice device;
  platform::WebFakeClient web;  // no address has an answer: every request fails, as offline
};

Monkey::Monkey(engine::World& world, std::ostream& out, std::uint32_t seed, double frameTime)
    : world_(world),
      out_(out),
      seed_(seed),
      frameTime_(frameTime),
      random_(seed),
      services_(std::make_unique<Services>()),
      logs_(std::make_unique<platform::LogCapture>()) {
  engine::Random::InitState(seed);
}

Monkey::~Monkey() = default;

platform::Device& Monkey::device() { return services_->device; }

platform::WebClient& Monkey::web() { return services_->web; }

std::ostream& Monkey::Line() { return out_ << "monkey seed " << seed_ << ": "; }

bool Monkey::Chance(double p) {
  return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p;
}

int Monkey::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

float Monkey::Uniform(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random_);
}

int Monkey::Run(long long frames) {
  // Every level is open, as for a player who has played them all, so the levels panel leads
  // everywhere; the store is the run's own, in memory.
  world_.prefs().SetInt(ProgressKeys::kUnlockStatus, 10);
  Line() << frames << " frames of " << frameTime_ << " s; replay with: shelter --headless --monkey "
         << seed_ << " --frames " << frames << std::endl;
  const auto start = std::chrono::steady_clock::now();
  SampleMemory(0);
  for (frame_ = 0; frame_ < frames; ++frame_) {
    try {
      Frame();
    } catch (const std::exception& e) {
      Line() << "error at frame " << frame_ << " in " << place_ << ": " << e.what()
             << "; replay with: shelter --headless --monkey " << seed_ << " --frames " << frame_ + 1
             << std::endl;
      return 1;
    }
    if ((frame_ + 1) % kMemoryEvery == 0) SampleMemory(frame_ + 1);
  }
  if (frames % kMemoryEvery != 0) SampleMemory(frames);
  CollectErrors();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  PrintSummary(wall.count());
  return 0;
}

void Monkey::Frame() {
  LetGo();
  Act();
  world_.Step(frameTime_);
  if (services_->device.quit) Relaunch();
  Account();
  if (frame_ % 1000 == 0) CollectErrors();
}

void Monkey::LetGo() {
  engine::InputSystem& input = engine::InputSystem::Of(world_);
  if (finger_.until >= 0) {
    if (frame_ >= finger_.until) {
      input.TouchUp(nextFinger_, {finger_.x, finger_.y});
      finger_.until = -1;
      ++nextFinger_;
    } else if (finger_.drags) {
      const engine::Vector2 size = engine::UiSystem::Of(world_).screenSize();
      finger_.x = std::clamp(finger_.x + Uniform(-40.0f, 40.0f), 0.0f, size.x - 1.0f);
      finger_.y = std::clamp(finger_.y + Uniform(-40.0f, 40.0f), 0.0f, size.y - 1.0f);
      input.TouchMove(nextFinger_, {finger_.x, finger_.y});
    }
  }
  if (key_.until >= 0 && frame_ >= key_.until) {
    input.KeyUp(static_cast<engine::KeyCode>(key_.what));
    key_.until = -1;
  }
  if (kitButton_.until >= 0 && frame_ >= kitButton_.until) {
    // A release always lands, as the script driver's does: letting go of a hidden button is fine.
    if (engine::Ref<RovaInputManager> manager = RovaInputManager::Instance()) {
      manager->ReleaseButton(static_cast<eRovaInput>(kitButton_.what));
    }
    kitButton_.until = -1;
  }
}

void Monkey::Act() {
  if (framesHere_ > boredAfter_ && Chance(kHeadOutOdds)) {
    HeadOut();
  } else if (engine::Time::timeScale <= 0.0 && Chance(kComeBackOdds) &&
             world_.activeScene().name() == SceneNames::kGameplay) {
    TapFirstOf(WayBack());
  }
  if (visit_.until >= 0) {
    TurnToVisited();
  } else if (Chance(kVisitOdds)) {
    StartVisit();
  }
  if (finger_.until < 0 && Chance(kFingerOdds)) PutFingerDown();
  if (kitButton_.until < 0 && Chance(kKitButtonOdds)) PressKitButton();
  if (key_.until < 0 && Chance(kKeyOdds)) PressKey();
  PushSticks();
  if (Chance(kPedalsOdds)) WorkPedals();
}

std::vector<Monkey::Target> Monkey::TapTargets() const {
  engine::UiSystem& ui = engine::UiSystem::Of(world_);
  std::vector<Target> targets;
  for (const auto& owned : world_.objects()) {
    engine::GameObject& object = *owned;
    if (object.isDestroyed() || !object.activeInHierarchy()) continue;
    if (object.scene() != &world_.activeScene() &&
        object.scene() != &world_.dontDestroyOnLoadScene()) {
      continue;  // built for a load that has not activated yet
    }
    auto* selectable = object.GetComponent<engine::Selectable>();
    if (selectable == nullptr || !selectable->IsInteractable()) continue;
    const std::optional<engine::Vector2> point = ui.ScreenPointOf(PathOf(object));
    if (!point) continue;
    // Shown means a finger at its centre reaches it (nothing covers it).
    engine::GameObject* hit = ui.Raycast(*point);
    if (hit == nullptr || !hit->transform().IsChildOf(object.transform())) continue;
    targets.push_back({&object, point->x, point->y});
  }
  return targets;
}

void Monkey::TouchAt(float x, float y, int holdFrames, bool drags) {
  engine::InputSystem::Of(world_).TouchDown(nextFinger_, {x, y});
  finger_ = {frame_ + holdFrames, drags, x, y};
}

void Monkey::PutFingerDown() {
  const bool drags = Chance(kDragOdds);
  const int hold = drags ? Between(10, 60) : Between(1, 8);
  if (Chance(kOnWidgetOdds)) {
    const std::vector<Target> targets = TapTargets();
    if (!targets.empty()) {
      const Target& t = targets[static_cast<std::size_t>(Between(0, int(targets.size()) - 1))];
      TouchAt(t.x, t.y, hold, drags);
      return;
    }
  }
  const engine::Vector2 size = engine::UiSystem::Of(world_).screenSize();
  TouchAt(Uniform(0.0f, size.x - 1.0f), Uniform(0.0f, size.y - 1.0f), hold, drags);
}

void Monkey::PressKitButton() {
  engine::Ref<RovaInputManager> manager = RovaInputManager::Instance();
  const eRovaInput input =
      kKitButtons[static_cast<std::size_t>(Between(0, kKitButtons.size() - 1))];
  // A press needs the controls in use, as a thumb needs the buttons on screen.
  if (!manager || !manager->gameObject().activeInHierarchy()) return;
  manager->PressButton(input);
  kitButton_ = {frame_ + Between(1, 30), static_cast<int>(input)};
}

void Monkey::PressKey() {
  const engine::KeyCode key = kKeys[static_cast<std::size_t>(Between(0, kKeys.size() - 1))];
  engine::InputSystem::Of(world_).KeyDown(key);
  key_ = {frame_ + Between(1, 60), static_cast<int>(key)};
}

void Monkey::PushSticks() {
  engine::InputSystem& input = engine::InputSystem::Of(world_);
  if (Chance(kSticksOdds)) {
    const bool still = Chance(0.4);
    input.SetAxis("Horizontal", still ? 0.0f : Uniform(-1.0f, 1.0f));
    input.SetAxis("Vertical", still ? 0.0f : Uniform(-1.0f, 1.0f));
  }
  if (Chance(kLookOdds)) {
    input.AddAxisDelta("Look X", Uniform(-1.0f, 1.0f));
    input.AddAxisDelta("Look Y", Uniform(-1.0f, 1.0f));
  }
}

void Monkey::WorkPedals() {
  engine::CarController* car = world_.FindObjectOfType<engine::CarController>();
  if (car == nullptr || !car->isActiveAndEnabled()) return;
  auto* body = car->gameObject().GetComponent<engine::Rigidbody>();
  if (body == nullptr || body->isKinematic) return;  // parked: nobody drives
  car->throttle = Uniform(-1.0f, 1.0f);
  car->steering = Uniform(-1.0f, 1.0f);
  car->brake = Chance(0.2) ? Uniform(0.0f, 1.0f) : 0.0f;
}

void Monkey::StartVisit() {
  engine::GameObject* player = PlayerOnFoot();
  if (player == nullptr || engine::Time::timeScale <= 0.0) return;
  std::vector<engine::GameObject*> any;
  std::vector<engine::GameObject*> computer;
  for (const auto& owned : world_.objects()) {
    engine::GameObject& object = *owned;
    if (object.isDestroyed() || !object.activeInHierarchy() ||
        object.scene() != &world_.activeScene()) {
      continue;
    }
    if (RovaInteractableScript::Primary(object) == nullptr) continue;
    any.push_back(&object);
    if (object.name == "ComputerSeat") computer.push_back(&object);
  }
  const std::vector<engine::GameObject*>& pool =
      !computer.empty() && Chance(kComputerOdds) ? computer : any;
  if (pool.empty()) return;
  engine::GameObject& target = *pool[static_cast<std::size_t>(Between(0, int(pool.size()) - 1))];
  // Stand a step away from it on the floor plan, on the side the player comes from.
  const engine::Vector3 at = target.transform().position();
  engine::Vector3 from = player->transform().position();
  engine::Vector3 away(from.x - at.x, 0.0f, from.z - at.z);
  const float length = std::hypot(away.x, away.z);
  away = length > 0.01f ? away / length : engine::Vector3(0.0f, 0.0f, 1.0f);
  player->transform().SetPosition(
      engine::Vector3(at.x + away.x * kVisitReach, from.y, at.z + away.z * kVisitReach));
  visit_ = {engine::Ref<engine::GameObject>(target), frame_ + kTurnFrames};
  ++visits_;
}

void Monkey::TurnToVisited() {
  engine::InputSystem& input = engine::InputSystem::Of(world_);
  engine::GameObject* player = PlayerOnFoot();
  engine::GameObject* target = visit_.target.get();
  const auto done = [&] {
    visit_.until = -1;
    input.SetAxis("Look X", 0.0f);
    input.SetAxis("Look Y", 0.0f);
  };
  if (player == nullptr || target == nullptr || !target->activeInHierarchy() ||
      frame_ >= visit_.until) {
    done();
    return;
  }
  engine::Transform* eye = player->transform().Find("PlayerCamera");
  const engine::Transform& view = eye != nullptr ? *eye : player->transform();
  engine::Vector3 aim = target->transform().position();
  for (engine::Collider* collider : target->GetComponents<engine::Collider>()) {
    if (collider->isActiveAndEnabled()) {
      aim = collider->WorldBounds().center;
      break;
    }
  }
  const engine::Vector3 to = aim - view.position();
  const engine::Vector3 forward = view.rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
  const float yaw = Wrap180(HeadingOf(to) - HeadingOf(forward));
  const float pitch = PitchOf(to) - PitchOf(forward);
  if (std::abs(yaw) <= kVisitAim && std::abs(pitch) <= kVisitAim) {
    done();
    if (kitButton_.until < 0) {
      if (engine::Ref<RovaInputManager> manager = RovaInputManager::Instance();
          manager && manager->gameObject().activeInHierarchy()) {
        manager->PressButton(eRovaInput::INTERACT);
        kitButton_ = {frame_ + Between(1, 10), static_cast<int>(eRovaInput::INTERACT)};
      }
    }
    return;
  }
  const float step = kTurnRate * static_cast<float>(frameTime_);
  input.SetAxis("Look X", std::clamp(yaw / step, -1.0f, 1.0f) * 0.8f);
  input.SetAxis("Look Y", std::clamp(pitch / step, -1.0f, 1.0f) * 0.8f);
}

void Monkey::HeadOut() { TapFirstOf(WayOut(world_.activeScene().name())); }

void Monkey::TapFirstOf(const std::vector<std::vector<std::string_view>>& ways) {
  if (finger_.until >= 0) return;  // one finger at a time
  const std::vector<Target> targets = TapTargets();
  for (const std::vector<std::string_view>& names : ways) {
    std::vector<const Target*> matching;
    for (const Target& t : targets) {
      for (std::string_view name : names) {
        if (NameMatches(t.object->name, name)) matching.push_back(&t);
      }
    }
    if (matching.empty()) continue;
    const Target& t = *matching[static_cast<std::size_t>(Between(0, int(matching.size()) - 1))];
    TouchAt(t.x, t.y, 1, false);
    return;
  }
}

void Monkey::Relaunch() {
  // The game quit: the player opens it again. Nothing is held across, time runs again.
  ++relaunches_;
  services_->device.quit = false;
  engine::InputSystem& input = engine::InputSystem::Of(world_);
  input.ReleaseAll();
  input.SetAxis("Horizontal", 0.0f);
  input.SetAxis("Vertical", 0.0f);
  finger_.until = -1;
  key_.until = -1;
  kitButton_.until = -1;
  visit_.until = -1;
  ++nextFinger_;
  engine::Time::timeScale = 1.0;
  world_.OpenScene(std::string(SceneNames::kSplash));
}

std::string Monkey::Place() const {
  const std::string& scene = world_.activeScene().name();
  if (scene != SceneNames::kGameplay) return scene;
  return scene + " " + std::to_string(world_.prefs().GetInt(ProgressKeys::kLevels));
}

void Monkey::Account() {
  const std::string place = Place();
  if (place != place_) {
    place_ = place;
    framesHere_ = 0;
    boredAfter_ = world_.activeScene().name() == SceneNames::kGameplay
                      ? Between(kShortestStay, kLongestStay)
                      : Between(kShortestMenuStay, kLongestMenuStay);
    ++entries_[place];
    ++placesEntered_;
  }
  ++framesHere_;
  ++framesIn_[place];
  if (frame_ % kScreenEvery == 0) AccountScreens();
}

void Monkey::AccountScreens() {
  for (const auto& [screen, paths] : Screens()) {
    for (std::string_view path : paths) {
      if (world_.Find(path) != nullptr) {
        framesOn_[std::string(screen)] += kScreenEvery;
        break;
      }
    }
  }
}

long long Monkey::ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0;
  long long resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * sysconf(_SC_PAGESIZE);
}

void Monkey::SampleMemory(long long framesRun) {
  const long long bytes = ResidentBytes();
  memory_.emplace_back(framesRun, bytes);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  Line() << "after " << framesRun << " frames: resident " << text << std::endl;
}

void Monkey::CollectErrors() {
  // Read and forgotten every so often, so a long run's capture stays small.
  for (const platform::LogLine& line : logs_->Take()) {
    if (line.level != platform::LogLevel::Error) continue;
    ++errorLines_;
    if (errorTexts_.size() < kErrorTextsKept) errorTexts_.insert(line.text);
  }
}

void Monkey::PrintSummary(double seconds) {
  for (const auto& [place, frames] : framesIn_) {
    Line() << "visited " << place << ": " << entries_[place] << " times, " << frames << " frames"
           << std::endl;
  }
  for (const auto& [screen, frames] : framesOn_) {
    Line() << "shown " << screen << ": about " << frames << " frames" << std::endl;
  }
  std::set<std::string> scenes;
  for (const auto& [place, frames] : framesIn_) scenes.insert(place.substr(0, place.find(' ')));
  Line() << scenes.size() << " scenes, " << framesIn_.size() << " places, " << placesEntered_
         << " entered; the game quit and was started again " << relaunches_ << " times; "
         << services_->device.opened << " outside addresses asked for; " << visits_
         << " walks up to an interactable" << std::endl;
  Line() << errorLines_ << " error lines logged by the game" << std::endl;
  for (const std::string& text : errorTexts_) Line() << "error line: " << text << std::endl;
  char text[64];
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  Line() << "passed " << frame_ << " frames in " << text << " of wall time" << std::endl;
}

}  // namespace shelter
