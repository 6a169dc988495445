/*
 * Forms the per-animal and per-cage key texts, and reads and steps the stored level.
 */
#include "flow/ProgressKeys.h"

#include "engine/core/Functions.h"
#include "platform/PrefStore.h"

namespace shelter {

std::optional<int> ProgressKeys::LevelAfter(int level) {
  // Comparing before adding keeps level + 1 from overflowing.
  if (level <= kLastLevel - 1) return level + 1;
  return std::nullopt;
}

// A place named "A" with kHasAnimal gives "AHasAnimal", so renaming a cage object loses its
// records.
std::string ProgressKeys::AnimalKey(std::string_view cagePlace, std::string_view suffix) {
  std::string key(cagePlace);
  key += suffix;
  return key;
}

std::string ProgressKeys::DogCageFreeKey(int index) {
  return std::string(kDogCageFreePrefix) + std::to_string(index);
}

std::string ProgressKeys::CatCageFreeKey(int index) {
  return std::string(kCatCageFreePrefix) + std::to_string(index);
}

int ProgressKeys::StoredLevel() { return engine::Prefs().GetInt(kLevels); }

}  // namespace shelter
