// LevelCatalog: one row per level of the play scene - its start point, its builder, its
// objective text and the way it is completed - in one table sized by the one level count
// (ProgressKeys::kLevelCount, which the level flow's arithmetic uses).
//
// Who reads it: GameplayScene (start markers, level roots, builders, the director's objective
// texts), MainMenuScene (the level-select buttons), the app (--level's range and help), the
// tests (every level's scene, route and completion).
// Never: holds a level's content; that is its builder's, in src/scenes/levels.
// Design decision: the table is a constexpr array checked at compile time: a row left out (the
// count raised, a row missing) or a row out of place fails the build with a message instead of
// reading as an empty objective and a start at the origin. The cost is that a row must be
// written in full, even where two levels share an objective.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "flow/ProgressKeys.h"
#include "scenes/gameplay/ShelterProps.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

// What ends a level: which game operation the level's task calls.
enum class LevelCompletion {
  Bandage,        // the bandage station: the director's Complete, 2 s after the bandage is on
  IdolPutBack,    // the sample idol put back: the director's Complete 3 s later
  CarriedAnimal,  // the carried animal's animation hook: the director's Complete 3 s later
  FedAndWatered,  // the cage place's stats: the director's Complete 5 s after both
  Wash,           // the wash station: the director's Complete 5 s after the second rinse
  CompleteLevel,  // the Complete component: its panel 2 s later, no event, time runs on
  VanHandOver,    // the van's hand-over move: the director's Complete 0.5 s later
  PlacedInCage,   // the cage place's own Complete: the director's Complete 10 s later
};

// The player's start: position on the floor and heading (0 faces north, 90 east).
struct StartPoint {
  Vector3 position;
  float yaw;
};

struct LevelRow {
  int level = -1;  // the row's own number: the compile-time check compares it with its place
  StartPoint start{};
  LevelBuilder build = nullptr;
  std::string_view objective;
  LevelCompletion completion = LevelCompletion::CompleteLevel;
};

class LevelCatalog {
 public:
  static constexpr int kCount = ProgressKeys::kLevelCount;

  static const LevelRow& Row(int level);  // level 0 to kCount - 1
  static const std::array<LevelRow, kCount>& Rows();
  // The objective texts in level order, as the director takes them.
  static std::vector<std::string> Objectives();
  // "0 to 10", for help texts.
  static std::string_view RangeText();
};

namespace level_texts {
inline constexpr std::string_view kAmbulanceTask =
    "Go to the Ambulance and reach the Location spot where is injured dog Collect them";
inline constexpr std::string_view kMedicalKitTask =
    "Pick up the Medical Kit Box you Buy Drone is Coming, Collect and drop the Hospital Room";
inline constexpr std::string_view kRescueTask =
    "Pick up the Emergency Rescue Dog his owner complain her he lost her pick them using "
    "ambulance";
inline constexpr std::string_view kFoodBoxTask =
    "Pick up the Food Box you Buy Drone is Coming, Collect and give the food from Dog";
}  // namespace level_texts

namespace level_rows {

using namespace level_texts;
constexpr float kFloor = ShelterProps::kFloorY;
// Where most levels start: in the hall, facing the office.
constexpr StartPoint kOffice{{-4.0f, kFloor, 11.0f}, -90.0f};
// The ambulance in view.
constexpr StartPoint kYard{{-1.0f, kFloor, 15.0f}, 80.0f};

// The table. A new level: its builder in src/scenes/levels, its row here, ProgressKeys's last
// level one higher, its route in assets/routes and its end-to-end run.
inline constexpr std::array<LevelRow, LevelCatalog::kCount> kRows{{
    {0, kOffice, &BuildLevel0, kAmbulanceTask, LevelCompletion::Bandage},
    {1, kOffice, &BuildLevel1, kMedicalKitTask, LevelCompletion::IdolPutBack},
    {2, kOffice, &BuildLevel2, kRescueTask, LevelCompletion::CarriedAnimal},
    {3, kOffice, &BuildLevel3, kFoodBoxTask, LevelCompletion::FedAndWatered},
    {4, kYard, &BuildLevel4, kRescueTask, LevelCompletion::Wash},
    // The medical kit at the gate.
    {5,
     {{0.0f, kFloor, 24.0f}, 0.0f},
     &BuildLevel5,
     kMedicalKitTask,
     LevelCompletion::CompleteLevel},
    {6, kYard, &BuildLevel6, kRescueTask, LevelCompletion::VanHandOver},
    // The office's cupboard.
    {7, kOffice, &BuildLevel7, kFoodBoxTask, LevelCompletion::FedAndWatered},
    {8, kYard, &BuildLevel8, kRescueTask, LevelCompletion::Bandage},
    // By the dog block.
    {9, {{4.0f, kFloor, 2.0f}, 90.0f}, &BuildLevel9, kFoodBoxTask, LevelCompletion::PlacedInCage},
    {10, kYard, &BuildLevel10, kRescueTask, LevelCompletion::VanHandOver},
}};

// Every row present, in its place, with an objective. (A left-out row reads as level -1 with no
// builder; the builder is not compared with null here, as the sanitizer build cannot do that at
// compile time.)
constexpr bool RowsComplete() {
  for (int i = 0; i < LevelCatalog::kCount; ++i) {
    const LevelRow& row = kRows[static_cast<std::size_t>(i)];
    if (row.level != i || row.objective.empty()) return false;
  }
  return true;
}
static_assert(RowsComplete(),
              "LevelCatalog: a level has no row, or a row is out of place or has no objective "
              "(one row per level 0 to ProgressKeys::kLastLevel, in order)");

}  // namespace level_rows

}  // namespace shelter
