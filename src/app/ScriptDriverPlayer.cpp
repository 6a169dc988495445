// The script driver's player commands: each becomes the key, mouse and pointer events a person
// makes, and frames pass as they act.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "app/ScriptDriver.h"
#include "app/ScriptWords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputRouter.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/CarController.h"
#include "interaction/RovaInputManager.h"
#include "interaction/eRovaInput.h"
#include "shell/KeyBindings.h"
#include "shell/Settings.h"

namespace shelter {
namespace {

using engine::KeyCode;
using script::ParseNumber;
using script::Quoted;

// How long the player's moves may take, in game seconds, before the command fails.
constexpr double kMoveTimeOut = 60.0;
constexpr double kLookTimeOut = 5.0;
constexpr double kDefaultWalkReach = 1.2;   // metres on the floor plan
constexpr double kDefaultDriveReach = 3.0;  // metres on the floor plan
constexpr float kLookTolerance = 1.0f;      // degrees
// A quick hand: at most this many pixels of mouse motion a frame.
constexpr float kLookPixelsPerFrame = 60.0f;
constexpr float kWalkPixelsPerFrame = 60.0f;
// Walking starts once the goal is this close to straight ahead, in degrees.
constexpr float kWalkCone = 20.0f;
// Blocked: no metres of progress for this many frames, then a sidestep of this many.
constexpr float kProgress = 0.05f;
constexpr int kStuckFrames = 30;
constexpr int kSidestepFrames = 30;
// "Mouse X" per pixel, as the input system counts it.
constexpr float kMouseAxisPerPixel = 0.1f;

float Wrap180(float degrees) {
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees - 180.0f;
}

// Heading of a direction on the floor plan: 0 north (+z), 90 east (+x), as the game turns.
float HeadingOf(const engine::Vector3& direction) {
  return std::atan2(direction.x, direction.z) * 57.29578f;
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return std::hypot(b.x - a.x, b.z - a.z);
}

// Where a player would look at an object: the middle of what it occupies, else its origin.
engine::Vector3 AimPoint(const engine::GameObject& object) {
  for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
    if (collider->isActiveAndEnabled()) return collider->WorldBounds().center;
  }
  return object.transform().position();
}

std::string Point(const engine::Vector3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return text;
}

std::string Metres(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f m", value);
  return text;
}

bool IsDescendantOf(const engine::GameObject& object, const engine::GameObject& ancestor) {
  return object.transform().IsChildOf(ancestor.transform());
}

engine::GameObject* ActivePlayer() {
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  return player != nullptr && player->activeInHierarchy() ? player : nullptr;
}

// The eight walking directions of W, A, S and D, relative to the view: the keys for the one
// nearest to `across` degrees (positive to the right).
std::set<KeyCode> WalkKeys(float across) {
  const int sector = static_cast<int>(std::lround(Wrap180(across) / 45.0f)) & 7;
  switch (sector) {
    case 0: return {KeyCode::W};
    case 1: return {KeyCode::W, KeyCode::D};
    case 2: return {KeyCode::D};
    case 3: return {KeyCode::S, KeyCode::D};
    case 4: return {KeyCode::S};
    case 5: return {KeyCode::S, KeyCode::A};
    case 6: return {KeyCode::A};
    default: return {KeyCode::W, KeyCode::A};
  }
}

// A pedal held for a share of the frames: `duty` of them, spread evenly (a player feathering a
// key). `phase` carries the part of a frame between calls.
bool Feather(float duty, float& phase) {
  phase += std::clamp(duty, 0.0f, 1.0f);
  if (phase < 1.0f) return false;
  phase -= 1.0f;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The device events.

void ScriptDriver::Send(const engine::DeviceEvent& event) {
  RecordEvent(event);
  if (postEvent) {
    postEvent(event);
  } else {
    ApplyStoredSettings();
    engine::InputRouter::Of(world_).Handle(event);
  }
}

void ScriptDriver::FlushRecordedFrames() {
  if (record_ && recordedFrames_ > 0) *record_ << "frames " << recordedFrames_ << "\n";
  recordedFrames_ = 0;
}

void ScriptDriver::RecordEvent(const engine::DeviceEvent& event) {
  if (!record_) return;
  FlushRecordedFrames();
  static constexpr const char* kButtons[] = {"left", "right", "middle"};
  const char* state = event.down ? "down" : "up";
  char line[96];
  switch (event.kind) {
    case engine::DeviceEvent::Kind::Key:
      *record_ << "key " << Quoted(std::string(KeyBindings::KeyName(event.key))) << " " << state
               << "\n";
      return;
    case engine::DeviceEvent::Kind::MouseMotion:
      if (pointing_) {
        // Where the free pointer went, as a share of the window from its top-left corner, so
        // the recording clicks the same buttons in a window of any size.
        const engine::Vector2 screen = engine::UiSystem::Of(world_).screenSize();
        std::snprintf(line, sizeof line, "mouse point %.5f %.5f\n", event.position.x / screen.x,
                      1.0f - event.position.y / screen.y);
      } else {
        std::snprintf(line, sizeof line, "mouse move %.3f %.3f\n", event.motion.x, event.motion.y);
      }
      *record_ << line;
      return;
    case engine::DeviceEvent::Kind::MouseButton:
      if (event.button >= 0 && event.button < 3) {
        *record_ << "mouse button " << kButtons[event.button] << " " << state << "\n";
      }
      return;
    default: return;  // the driver makes no other events
  }
}

void ScriptDriver::ApplyStoredSettings() {
  if (postEvent) return;  // the window applies them
  const Settings settings = Settings::Load(world_.prefs());
  engine::InputRouter& router = engine::InputRouter::Of(world_);
  const float mouse = static_cast<float>(settings.mouseSensitivity) / 100.0f;
  router.SetLookSettings({mouse, static_cast<float>(settings.touchSensitivity) / 100.0f,
                          static_cast<float>(settings.gamepadSensitivity) / 100.0f,
                          settings.invertX, settings.invertY});
  const KeyBindings keys = settings.keys;
  router.translateKey = [keys](KeyCode key) { return keys.Translate(key); };
}

void ScriptDriver::Key(KeyCode key, bool down) {
  engine::DeviceEvent event;
  event.kind = engine::DeviceEvent::Kind::Key;
  event.key = key;
  event.down = down;
  Send(event);
  if (down) {
    heldKeys_.insert(key);
  } else {
    heldKeys_.erase(key);
  }
}

void ScriptDriver::HoldKeys(const std::set<KeyCode>& keys, std::initializer_list<KeyCode> among) {
  for (KeyCode gameKey : among) {
    const KeyCode key = PhysicalKeyFor(gameKey);
    const bool wanted = keys.contains(gameKey);
    if (key != KeyCode::None && wanted != heldKeys_.contains(key)) Key(key, wanted);
  }
}

void ScriptDriver::ReleaseHeldKeys() {
  const std::set<KeyCode> held = heldKeys_;
  for (KeyCode key : held) Key(key, false);
}

void ScriptDriver::MoveMouse(engine::Vector2 pixels) {
  engine::DeviceEvent event;
  event.kind = engine::DeviceEvent::Kind::MouseMotion;
  event.motion = pixels;
  // A free pointer goes where it is moved, within the screen; a captured one stays put.
  const engine::Vector2 screen = engine::UiSystem::Of(world_).screenSize();
  if (!engine::InputRouter::Of(world_).captured()) {
    pointer_ = glm::clamp(pointer_ + engine::Vector2(pixels.x, -pixels.y), engine::Vector2(0.0f),
                          screen - 1.0f);
  }
  event.position = pointer_;
  Send(event);
}

void ScriptDriver::MovePointerTo(engine::Vector2 at) {
  engine::DeviceEvent event;
  event.kind = engine::DeviceEvent::Kind::MouseMotion;
  event.position = at;
  event.motion = {at.x - pointer_.x, pointer_.y - at.y};
  pointer_ = at;
  pointing_ = true;
  Send(event);
  pointing_ = false;
}

void ScriptDriver::MouseButton(int button, bool down) {
  engine::DeviceEvent event;
  event.kind = engine::DeviceEvent::Kind::MouseButton;
  event.button = button;
  event.down = down;
  event.position = pointer_;
  Send(event);
}

bool ScriptDriver::CaptureMouse() {
  engine::InputRouter& router = engine::InputRouter::Of(world_);
  if (router.captured()) return true;
  if (!router.WantsCapture()) return false;
  // The centre of the view is free whenever a click may capture: click there.
  MovePointerTo(engine::UiSystem::Of(world_).screenSize() * 0.5f);
  MouseButton(0, true);
  MouseButton(0, false);
  return StepFrames(1) && router.captured();
}

void ScriptDriver::FreeMouse() {
  if (!engine::InputRouter::Of(world_).captured()) return;
  Key(KeyCode::LeftAlt, true);
  Key(KeyCode::LeftAlt, false);
}

void ScriptDriver::TurnBy(float yawDegrees, float pitchDegrees, float maxPixels) {
  // How far a pixel turns the view, as the player's settings and the walker make it.
  const engine::InputSystem& input = engine::InputSystem::Of(world_);
  const auto* walker = world_.FindObjectOfType<engine::FirstPersonController>();
  const float degrees = (walker != nullptr ? walker->lookDegrees : 2.0f) * kMouseAxisPerPixel;
  const engine::Vector2 perPixel = input.mouseLookScale * degrees;
  if (perPixel.x == 0.0f || perPixel.y == 0.0f) return;
  // Mouse up looks up; a device counts y downwards.
  engine::Vector2 wanted{yawDegrees / perPixel.x, -pitchDegrees / perPixel.y};
  wanted = glm::clamp(wanted, -maxPixels, maxPixels) + mouseRemainder_;
  const engine::Vector2 whole{std::round(wanted.x), std::round(wanted.y)};
  mouseRemainder_ = wanted - whole;
  if (whole != engine::Vector2(0.0f)) MoveMouse(whole);
}

KeyCode ScriptDriver::PhysicalKeyFor(KeyCode gameKey) const {
  const engine::InputRouter& router = engine::InputRouter::Of(world_);
  if (!router.translateKey) return gameKey;
  if (router.translateKey(gameKey) == gameKey) return gameKey;
  for (int k = 1; k < engine::kKeyCodeCount; ++k) {
    if (router.translateKey(static_cast<KeyCode>(k)) == gameKey) return static_cast<KeyCode>(k);
  }
  return KeyCode::None;
}

std::string ScriptDriver::UnturnableView() const {
  const engine::InputRouter& router = engine::InputRouter::Of(world_);
  if (router.captured()) return "";
  const engine::UiSystem& ui = engine::UiSystem::Of(world_);
  const engine::GameObject* hit = ui.Raycast(ui.screenSize() * 0.5f);
  const auto* walker = world_.FindObjectOfType<engine::FirstPersonController>();
  std::string why;
  if (hit != nullptr) why = " (" + Quoted(hit->name) + " is under the view's centre)";
  if (engine::Time::timeScale == 0.0) why = " (the game is paused)";
  if (walker == nullptr || !walker->isActiveAndEnabled()) why = " (the player is not walking)";
  return ": the mouse could not look around" + why;
}

// ---------------------------------------------------------------------------------------------
// Commands.

ScriptDriver::Failure ScriptDriver::TapCommand(const Words& words) {
  if (words.size() != 2) return {kMalformed, "'" + words[0] + "' takes an object path"};
  return Tap(words[1], words[0] != "up", words[0] != "down");
}

ScriptDriver::Failure ScriptDriver::Tap(const std::string& path, bool down, bool up) {
  engine::GameObject* target = Resolve(path);
  if (target == nullptr) return {kFailed, "no object at " + Quoted(path)};
  if (!target->activeInHierarchy()) return {kFailed, Quoted(path) + " is hidden"};
  if (auto* selectable = target->GetComponent<engine::Selectable>();
      selectable != nullptr && !selectable->IsInteractable()) {
    return {kFailed, Quoted(path) + " is not interactable"};
  }
  engine::UiSystem& ui = engine::UiSystem::Of(world_);
  ui.UpdateLayout();
  const std::optional<engine::Vector2> point = ui.ScreenPointOf(path);
  if (!point) return {kFailed, Quoted(path) + " is not on an enabled canvas"};
  engine::GameObject* hit = ui.Raycast(*point);
  if (down && (hit == nullptr || !IsDescendantOf(*hit, *target))) {
    return {kFailed,
            Quoted(path) + " is covered by " +
                (hit != nullptr ? Quoted(hit->name) : std::string("nothing that takes taps"))};
  }
  // The pointer is freed from looking (Alt), moved onto the widget and clicked; the press is
  // seen in the next frame, the release in the one after.
  if (down) {
    FreeMouse();
    MovePointerTo(*point);
    MouseButton(0, true);
    if (!StepFrames(1)) return Stopped();
  }
  if (up) {
    MouseButton(0, false);
    if (!StepFrames(1)) return Stopped();
  }
  return {};
}

ScriptDriver::Failure ScriptDriver::PressCommand(const Words& words) {
  if (words.size() != 2) {
    return {kMalformed,
            "'" + words[0] + "' takes an input name (interact, examine, zoom, close, ...)"};
  }
  const bool press = words[0] == "press";
  std::string name = words[1];
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::optional<eRovaInput> input = RovaInputFromName(name);
  if (!input || IsRovaAxis(*input)) {
    return {kMalformed,
            "'" + words[0] + "' takes a button input of the kit, not " + Quoted(words[1])};
  }
  engine::Ref<RovaInputManager> manager = RovaInputManager::Instance();
  // A release always lands (letting go of a key the game has just hidden is fine); a press
  // needs the controls in use.
  if (!manager || (press && !manager->gameObject().activeInHierarchy())) {
    return {kFailed, words[0] + ": the player's controls are not in use (no active input manager)"};
  }
  // The key the controls list for the input, found on the keyboard under the player's bindings.
  KeyCode key = KeyCode::None;
  for (const RovaInputManager::Binding& binding : manager->bindings) {
    if (binding.input == *input && binding.key != KeyCode::None) {
      key = PhysicalKeyFor(binding.key);
      if (key != KeyCode::None) break;
    }
  }
  if (key == KeyCode::None) {
    return {kFailed, words[0] + ": no key plays " + Quoted(words[1]) + " under the bindings"};
  }
  Key(key, press);
  return {};
}

ScriptDriver::Failure ScriptDriver::KeyCommand(const Words& words) {
  const std::optional<KeyCode> key =
      words.size() == 3 ? KeyBindings::ParseKey(words[1]) : std::nullopt;
  if (!key || *key == KeyCode::None || (words[2] != "down" && words[2] != "up")) {
    return {kMalformed, "'key' takes a key name (E, Space, \"Left Shift\", ...) and down|up"};
  }
  Key(*key, words[2] == "down");
  return {};
}

ScriptDriver::Failure ScriptDriver::MouseCommand(const Words& words) {
  double dx = 0;
  double dy = 0;
  if (words.size() == 4 && words[1] == "move" && ParseNumber(words[2], dx) &&
      ParseNumber(words[3], dy) && std::isfinite(dx) && std::isfinite(dy)) {
    MoveMouse({static_cast<float>(dx), static_cast<float>(dy)});
    return {};
  }
  double x = 0;
  double y = 0;
  if (words.size() == 4 && words[1] == "point" && ParseNumber(words[2], x) &&
      ParseNumber(words[3], y) && x >= 0.0 && x <= 1.0 && y >= 0.0 && y <= 1.0) {
    const engine::Vector2 screen = engine::UiSystem::Of(world_).screenSize();
    MovePointerTo({static_cast<float>(x) * screen.x, (1.0f - static_cast<float>(y)) * screen.y});
    return {};
  }
  static constexpr std::string_view kButtons[] = {"left", "right", "middle"};
  if (words.size() == 4 && words[1] == "button" && (words[3] == "down" || words[3] == "up")) {
    for (int b = 0; b < 3; ++b) {
      if (words[2] == kButtons[b]) {
        MouseButton(b, words[3] == "down");
        return {};
      }
    }
  }
  return {kMalformed,
          "'mouse' takes 'move DX DY' (pixels, y down), 'point X Y' (the free pointer to a share "
          "of the window, 0 to 1 from its top-left corner) or 'button left|right|middle "
          "down|up'"};
}

ScriptDriver::Failure ScriptDriver::LookCommand(const Words& words) {
  if (words.size() != 2) return {kMalformed, "'look' takes an object path"};
  return Look(words[1]);
}

ScriptDriver::Failure ScriptDriver::TeleportCommand(const Words& words) {
  if (words.size() != 2) return {kMalformed, "'teleport' takes an object path"};
  engine::GameObject* target = Resolve(words[1]);
  if (target == nullptr) return {kFailed, "teleport: no object at " + Quoted(words[1])};
  engine::GameObject* player = ActivePlayer();
  if (player == nullptr) return {kFailed, "teleport: no player on foot in this scene"};
  player->transform().SetPosition(target->transform().position());
  return StepFrames(1) ? Failure{} : Stopped();
}

ScriptDriver::Failure ScriptDriver::GotoCommand(const Words& words) {
  double reach = words[0] == "goto" ? kDefaultWalkReach : kDefaultDriveReach;
  if (!(words.size() == 2 || (words.size() == 3 && ParseNumber(words[2], reach) && reach > 0))) {
    return {kMalformed, "'" + words[0] +
                            "' takes an object path and, optionally, the reach in "
                            "metres"};
  }
  return words[0] == "goto" ? Goto(words[1], reach) : Drive(words[1], reach);
}

// ---------------------------------------------------------------------------------------------
// Looking, walking, driving.

ScriptDriver::Failure ScriptDriver::Look(const std::string& path) {
  engine::GameObject* target = Resolve(path);
  if (target == nullptr) return {kFailed, "look: no object at " + Quoted(path)};
  if (ActivePlayer() == nullptr) return {kFailed, "look: no player on foot in this scene"};
  if (!CaptureMouse()) {
    return {kFailed, "look: the view cannot be turned now" + UnturnableView()};
  }
  const double until = engine::Time::unscaledTime + kLookTimeOut;
  while (true) {
    engine::GameObject* player = ActivePlayer();
    if (player == nullptr) return {kFailed, "look: no player on foot in this scene"};
    engine::Transform* eye = player->transform().Find("PlayerCamera");
    const engine::Transform& view = eye != nullptr ? *eye : player->transform();
    const engine::Vector3 to = AimPoint(*target) - view.position();
    const engine::Vector3 forward = view.rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    const float yawError = Wrap180(HeadingOf(to) - HeadingOf(forward));
    const float wantedUp = std::atan2(to.y, std::hypot(to.x, to.z)) * 57.29578f;
    const float nowUp = std::atan2(forward.y, std::hypot(forward.x, forward.z)) * 57.29578f;
    const float pitchError = wantedUp - nowUp;
    if (std::abs(yawError) <= kLookTolerance && std::abs(pitchError) <= kLookTolerance) break;
    if (engine::Time::unscaledTime >= until) {
      return {kFailed, "look: could not turn to " + Quoted(path) + " (still " +
                           std::to_string(static_cast<int>(yawError)) + " degrees across, " +
                           std::to_string(static_cast<int>(pitchError)) + " up)"};
    }
    if (!engine::InputRouter::Of(world_).captured() && !CaptureMouse()) {
      return {kFailed, "look: the view cannot be turned now (the pointer was freed)"};
    }
    TurnBy(yawError, pitchError, kLookPixelsPerFrame);
    if (!StepFrames(1)) return Stopped();
  }
  mouseRemainder_ = engine::Vector2(0.0f);
  return {};
}

ScriptDriver::Failure ScriptDriver::Goto(const std::string& path, double reach) {
  engine::GameObject* target = Resolve(path);
  if (target == nullptr) return {kFailed, "goto: no object at " + Quoted(path)};
  const auto stop = [this](Failure failure) {
    HoldKeys({}, {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D});
    mouseRemainder_ = engine::Vector2(0.0f);
    return failure;
  };
  if (ActivePlayer() != nullptr) CaptureMouse();
  const double start = engine::Time::time;
  // Blocked (a corner, a parked car), a person steps aside and tries again: each time no
  // progress is made for a while, a sidestep.
  float best = std::numeric_limits<float>::infinity();
  int stuckFrames = 0;
  int sidestepFrames = 0;
  int sidesteps = 0;
  bool sidestepRight = false;
  while (true) {
    engine::GameObject* player = ActivePlayer();
    if (player == nullptr) return stop({kFailed, "goto: no player on foot in this scene"});
    const engine::Vector3 from = player->transform().position();
    const engine::Vector3 to = target->transform().position();
    const float distance = FlatDistance(from, to);
    if (distance <= reach) break;
    if (engine::Time::timeScale <= 0.0) {
      return stop({kFailed, "goto: game time stands still (time scale 0)"});
    }
    if (engine::Time::time - start > kMoveTimeOut) {
      return stop({kFailed, "goto: did not reach " + Quoted(path) + " in " +
                                std::to_string(static_cast<int>(kMoveTimeOut)) + " s (" +
                                Metres(distance) + " away, stopped at " + Point(from) + ")" +
                                UnturnableView()});
    }
    // As a person walks to a place: the mouse turns the view towards it, and W walks once it
    // is nearly ahead; without a captured mouse (a panel under the centre) the walking keys
    // nearest its direction go there as they can.
    const float across = Wrap180(HeadingOf(to - from) - player->transform().eulerAngles().y);
    if (sidestepFrames > 0) {
      // Progress is judged again from where the sidestep ends.
      best = std::numeric_limits<float>::infinity();
    } else if (distance < best - kProgress) {
      best = distance;
      stuckFrames = 0;
    } else if (++stuckFrames > kStuckFrames) {
      // Longer each time, to the right twice, then to the left twice, and so on.
      ++sidesteps;
      sidestepRight = ((sidesteps - 1) / 2) % 2 == 0;
      sidestepFrames = kSidestepFrames * sidesteps;
      stuckFrames = 0;
    }
    if (sidestepFrames > 0) {
      --sidestepFrames;
      HoldKeys({sidestepRight ? KeyCode::D : KeyCode::A},
               {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D});
    } else if (engine::InputRouter::Of(world_).captured()) {
      TurnBy(across, 0.0f, kWalkPixelsPerFrame);
      HoldKeys(std::abs(across) < kWalkCone ? std::set<KeyCode>{KeyCode::W} : std::set<KeyCode>{},
               {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D});
    } else {
      HoldKeys(WalkKeys(across), {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D});
    }
    if (!StepFrames(1)) return stop(Stopped());
  }
  stop({});
  return StepFrames(1) ? Failure{} : Stopped();
}

ScriptDriver::Failure ScriptDriver::Drive(const std::string& path, double reach) {
  engine::GameObject* target = Resolve(path);
  if (target == nullptr) return {kFailed, "drive: no object at " + Quoted(path)};
  engine::CarController* car = world_.FindObjectOfType<engine::CarController>();
  const auto driving = [&car] {
    auto* body = car->gameObject().GetComponent<engine::Rigidbody>();
    return car->isActiveAndEnabled() && body != nullptr && !body->isKinematic;
  };
  if (car == nullptr || !driving()) return {kFailed, "drive: nobody is driving a car"};
  const auto release = [this](Failure failure) {
    HoldKeys({}, {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D});
    return failure;
  };
  float throttlePhase = 0.0f;
  float steeringPhase = 0.0f;
  const double start = engine::Time::time;
  while (true) {
    if (!driving()) break;  // the game stopped the car (a zone, getting out)
    const engine::Vector3 from = car->transform().position();
    const engine::Vector3 to = target->transform().position();
    const float distance = FlatDistance(from, to);
    if (distance <= reach) break;
    if (engine::Time::timeScale <= 0.0) {
      return release({kFailed, "drive: game time stands still (time scale 0)"});
    }
    if (engine::Time::time - start > kMoveTimeOut) {
      return release({kFailed, "drive: did not reach " + Quoted(path) + " in " +
                                   std::to_string(static_cast<int>(kMoveTimeOut)) + " s (" +
                                   Metres(distance) + " away)"});
    }
    const engine::Vector3 forward = car->transform().rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    const float error = Wrap180(HeadingOf(to - from) - HeadingOf(forward));
    // Keys feathered as a driver does: steer harder the further off the heading, ease off the
    // throttle in sharp turns and near the goal.
    std::set<KeyCode> keys;
    if (Feather(std::abs(error) / 25.0f, steeringPhase)) {
      keys.insert(error > 0.0f ? KeyCode::D : KeyCode::A);
    }
    const float throttle = std::abs(error) > 60.0f ? 0.4f : (distance < 12.0f ? 0.5f : 0.8f);
    if (Feather(throttle, throttlePhase)) keys.insert(KeyCode::W);
    HoldKeys(keys, {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D});
    if (!StepFrames(1)) return release(Stopped());
  }
  release({});
  return StepFrames(1) ? Failure{} : Stopped();
}

}  // namespace shelter
