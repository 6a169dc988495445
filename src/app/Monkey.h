// Monkey: a seeded random player for soak runs (`shelter --headless --monkey SEED --frames N`).
//
// Owns: its random numbers (one generator from the seed; the game's own random numbers are
// seeded from it too), what it holds down (a finger, a kit button, a key) and until which frame,
// the frames spent in each place (scene, and level in the play scene), the resident-set samples,
// the game's error lines seen, and the device and web client of its run: a device that opens
// nothing and records a quit, a web client that never leaves the machine.
// Depends on: the world with its scenes registered and opened (the program sets it up, on a
// prefs store in memory), the input system (touches and keys as the front end feeds them), the
// UI facility (which widgets show and take taps), the kit's input manager, the car's pedals.
// Never: reaches into game components beyond what the player's hands reach: it taps what shows,
// presses the kit's buttons and keys, pushes the sticks and the pedals.
// Each frame, with seeded odds: a finger goes down on a random visible widget that takes taps
// or on a random screen point (sometimes dragging, which works the joystick and the look area),
// a kit button or a key goes down, the move axes or a look nudge change, and while someone
// drives, the pedals and the wheel change. Held things are let go of after a random number of
// frames. On foot in the play scene, now and then the monkey walks up to one of the kit's
// interactables (the office computer's seat more often than the rest), turns to it with the look
// axes and presses Interact, so the stations and the computer get used, not only the open floor.
// The walk is a teleport, as the script driver's: a random walk rarely reaches the office.
// Leaving: after a random stay in one place (50 to 200 s in a level, 10 to 50 s in the menu and
// the splash) the monkey gets bored and heads out, preferring the widgets that lead elsewhere
// (the completion panel's Next, the pause menu's Main Menu, the pause button, a level of the
// levels panel, Play, the dog, consent, closers), so every scene and level is visited. When the
// game is paused and the monkey is not bored yet, it comes back to the level after a while (the
// settings' Back, a panel's Close, Resume), the way a player who paused does. When the
// game quits (Exit, Yes), the monkey starts it again from the splash in the same world, the way a
// player opens the app again. Output: every line starts with "monkey seed S", so any failure names
// the seed that replays it. A game exception escaping a frame ends the run with exit code 1 and the
// replay command.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace platform {
class Device;
class LogCapture;
class WebClient;
}  // namespace platform

namespace shelter {

class Monkey {
 public:
  static constexpr long long kDefaultFrames = 1'000'000;
  static constexpr long long kMemoryEvery = 100'000;  // frames between resident-set samples

  Monkey(engine::World& world, std::ostream& out, std::uint32_t seed, double frameTime);
  ~Monkey();

  // The services the program gives the world for this run.
  platform::Device& device();
  platform::WebClient& web();

  // Plays `frames` frames from the scene that is open; 0 when they all ran, 1 when a frame threw.
  int Run(long long frames);

  // Where a frame was spent: the scene, and in the play scene the level ("GameplayScene 3").
  std::string Place() const;
  const std::map<std::string, long long>& framesIn() const { return framesIn_; }
  // Frames spent with a screen up (pause menu, settings, computer, loading screen), sampled.
  const std::map<std::string, long long>& framesOn() const { return framesOn_; }

  // The resident set of this process, in bytes (0 where it cannot be read).
  static long long ResidentBytes();

 private:
  struct Held {
    long long until = -1;  // the frame it is let go of; -1 when nothing is held
    int what = 0;          // the kit input or key
  };
  struct Finger {
    long long until = -1;
    bool drags = false;
    float x = 0.0f;
    float y = 0.0f;
  };

  // One frame: let go of what is due, act, step the world, count where the frame went.
  void Frame();
  void LetGo();
  void Act();
  void PutFingerDown();
  void PressKitButton();
  void PressKey();
  void PushSticks();
  void WorkPedals();
  // Walks up to an interactable and turns to it; then Interact goes down.
  void StartVisit();
  void TurnToVisited();
  // Bored: taps the visible widget that leads furthest out of this place, if any shows.
  void HeadOut();
  // Taps a visible widget named in the first group of `ways` that has one showing.
  void TapFirstOf(const std::vector<std::vector<std::string_view>>& ways);
  void Relaunch();
  void Account();
  void AccountScreens();
  void SampleMemory(long long framesRun);
  void CollectErrors();
  void PrintSummary(double seconds);

  // The visible widgets that take a tap at their centre, with those centres.
  struct Target {
    engine::GameObject* object;
    float x;
    float y;
  };
  std::vector<Target> TapTargets() const;
  void TouchAt(float x, float y, int holdFrames, bool drags);

  bool Chance(double p);
  int Between(int low, int high);  // inclusive
  float Uniform(float low, float high);
  std::ostream& Line();

  engine::World& world_;
  std::ostream& out_;
  std::uint32_t seed_;
  double frameTime_;
  std::mt19937 random_;
  struct Services;
  std::unique_ptr<Services> services_;
  std::unique_ptr<platform::LogCapture> logs_;

  long long frame_ = 0;
  Finger finger_;
  Held kitButton_;
  Held key_;
  std::int64_t nextFinger_ = 7000;  // device ids of the monkey's fingers
  struct Visit {
    engine::Ref<engine::GameObject> target;
    long long until = -1;  // the frame the monkey gives up turning; -1 when not visiting
  };
  Visit visit_;
  long long visits_ = 0;

  std::string place_;
  long long framesHere_ = 0;
  long long boredAfter_ = 0;
  int placesEntered_ = 0;
  int relaunches_ = 0;
  std::map<std::string, long long> framesIn_;
  std::map<std::string, int> entries_;
  std::map<std::string, long long> framesOn_;
  std::vector<std::pair<long long, long long>> memory_;  // frame, resident bytes
  long long errorLines_ = 0;
  std::set<std::string> errorTexts_;  // the distinct error lines, up to a few
};

}  // namespace shelter
