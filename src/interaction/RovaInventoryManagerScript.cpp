/*
 * Keeps a tally per item kind, the list of stored objects and the collected notes, and tells the
 * caller whether an item's object is to be kept. The kind's enum value indexes both the tally and
 * the menu names.
 */
#include "interaction/RovaInventoryManagerScript.h"

#include "interaction/RovaInteractableInventoryScript.h"

namespace shelter {
namespace {

// Entries follow the enum's numeric order. An entry left out at the end would still compile and
// give an empty name.
constexpr std::array<std::string_view, RovaInventoryManagerScript::kItemKinds> kDisplayNames{
    "Keycard", "Battery", "Puzzle Ball",    "Apple",     "Collectible", "Key",
    "Water",   "Food",    "Cleaning Brush", "Trash Box", "Bandage",     "Ball",
    "Garbage", "Nozzle",  "Soap",           "Shower",    "Razor",       "Dog",
};

// A negative kind wraps to a huge index, so the callers' single upper-bound check rejects it too.
std::size_t IndexOf(eInventoryItems kind) { return static_cast<std::size_t>(kind); }

}  // namespace

void RovaInventoryManagerScript::Awake() { _instance = this; }

bool RovaInventoryManagerScript::addInventoryItem(RovaInteractableInventoryScript& item) {
  const std::size_t index = IndexOf(item.inventoryItemType);
  if (index >= counts_.size()) {
    platform::Log::Error("RovaInventoryManagerScript: item '" + item.name() +
                         "' has no known kind; set its inventoryItemType");
    return false;
  }
  const int before = counts_[index];
  counts_[index] = before + 1;
  // Two stackable FOOD items: the first finds 0 and is stored, the second raises the count to 2
  // and returns false. Items that don't stack are stored each time.
  if (item.stackable && before > 0) return false;
  items_.emplace_back(item);
  return true;
}

int RovaInventoryManagerScript::GetCount(eInventoryItems kind) const {
  const std::size_t index = IndexOf(kind);
  return index < counts_.size() ? counts_[index] : 0;
}

void RovaInventoryManagerScript::AddNote(std::string title, std::string text) {
  notes_.push_back({std::move(title), std::move(text)});
}

std::string_view RovaInventoryManagerScript::DisplayName(eInventoryItems kind) {
  const std::size_t index = IndexOf(kind);
  return index < kDisplayNames.size() ? kDisplayNames[index] : std::string_view();
}

}  // namespace shelter
