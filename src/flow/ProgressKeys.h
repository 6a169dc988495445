// ProgressKeys: the name of every key the game keeps in the prefs store, and the level
// arithmetic on the stored progress.
//
// Owns: the key texts (exactly as stored, irregular spellings included), the rules for
// forming per-animal and per-cage keys, and the few sums the level flow makes on "Levels",
// "Unlock" and "UnlockStatus".
// Depends on: the prefs store, reached through the engine (Prefs()).
// Never: deletes a key or reads one with a default other than 0 / "": an absent key is simply
// the fresh-installation value.
// Design decision: one place for every key, so the director, the menus, the cages and the
// kit cannot drift apart on a spelling; the cost is that this header names keys whose rules
// live in other folders (cages, rewards, the kit), which only ever read them from here.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace shelter {

struct ProgressKeys {
  // Level progress.
  static constexpr std::string_view kLevels = "Levels";  // the current level, from 0
  static constexpr std::string_view kUnlock = "Unlock";  // made available by the last completion
  static constexpr std::string_view kUnlockStatus = "UnlockStatus";  // highest ever available

  // Tutorial one-shot flags: 0 not yet, 1 shown.
  static constexpr std::string_view kCanShowPathways = "CanShowPathways";
  static constexpr std::string_view kTutorialNotifications = "TutorialNotifications";
  static constexpr std::string_view kCanShowOfficeEntrance = "CanShowOfficeEntrance";
  static constexpr std::string_view kCanShowOfficeComputer = "CanShowOfficeComputer";
  static constexpr std::string_view kCanShowVan = "CanShowVan";
  static constexpr std::string_view kCanShowDogCageEntranceDoor = "CanShowDogCageEntranceDoor";
  static constexpr std::string_view kCanShowDogCageDoor = "CanShowDogCageDoor";
  static constexpr std::string_view kCanShowShowPetInCageInfo = "CanShowShowPetInCageInfo";
  static constexpr std::string_view kCanShowShowCuboard = "CanShowShowCuboard";

  // Animal records: cage place object name + suffix, no separator.
  static constexpr std::string_view kHasAnimal = "HasAnimal";
  static constexpr std::string_view kMoodValue = "_MoodValue";
  static constexpr std::string_view kHungerValue = "_HungerValue";
  static constexpr std::string_view kThirstValue = "_ThirstValue";
  static constexpr std::string_view kCleanValue = "_CleanValue";
  static constexpr std::string_view kHealthValue = "_HealthValue";

  // Cage places handed out: prefix + index 0..2 (1 means handed out, despite the name).
  static constexpr std::string_view kDogCageFreePrefix = "isFree_DogCage";
  static constexpr std::string_view kCatCageFreePrefix = "isFree_CatCage";

  // Daily rewards (strings hold the culture's general date-time form).
  static constexpr std::string_view kRewardClaimDatetime = "Reward_Claim_Datetime";
  static constexpr std::string_view kNextRewardDatetime = "NextReward_Datetime";
  static constexpr std::string_view kNextRewardIndex = "Next_Reward_Index";
  // The culture (BCP 47 name) that wrote the two dates, so they read back after the player's
  // language changes; dates stored without it are read in the current culture.
  static constexpr std::string_view kRewardDatesCulture = "Reward_Datetime_Culture";

  // Application shell.
  static constexpr std::string_view kAcceptP = "AcceptP";
  static constexpr std::string_view kRateUsPanel = "RateUsPanel";
  static constexpr std::string_view kShowRatePanel = "ShowRatePanel";
  static constexpr std::string_view kGameSound = "GameSound";

  // Interaction kit: an animal was put back down at least once.
  static constexpr std::string_view kComplete = "Complete";

  // Levels the game is built for: 0 to 10, one entry per level in every per-level table.
  static constexpr int kFirstLevel = 0;
  static constexpr int kLastLevel = 10;
  static constexpr int kLevelCount = kLastLevel - kFirstLevel + 1;

  static bool IsBuiltLevel(int level) { return level >= kFirstLevel && level <= kLastLevel; }
  // The level `Next` stores after `level`: one more while level is 9 or less; none at 10 or
  // above (the player goes back to the menu instead).
  static std::optional<int> LevelAfter(int level);
  // "Unlock" after completing `level`: one more, held at the largest int, so a stored level
  // that was tampered with to the top of the range cannot wrap to a negative unlock.
  static int UnlockAfterCompleting(int level) { return OneMore(level); }
  // `value` + 1, or `value` when it is already the largest int.
  static int OneMore(int value) {
    return value < std::numeric_limits<int>::max() ? value + 1 : value;
  }
  // "UnlockStatus" once the level-select screen has seen "Unlock": it never decreases.
  static int RaisedUnlockStatus(int unlockStatus, int unlock) {
    return unlockStatus < unlock ? unlock : unlockStatus;
  }

  static std::string AnimalKey(std::string_view cagePlace, std::string_view suffix);
  static std::string DogCageFreeKey(int index);
  static std::string CatCageFreeKey(int index);

  // The stored level, read fresh from the store (absent reads 0).
  static int StoredLevel();
};

}  // namespace shelter
