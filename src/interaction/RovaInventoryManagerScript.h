// RovaInventoryManagerScript: what the player carries away - the stowed inventory objects, a
// count per kind, and the notes collected from journals and interactables.
//
// Who calls it: RovaInteractionManagerScript::putObjectIntoInventory (addInventoryItem), the
// menu (counts, notes), interactables (AddNote). It lives on the interaction manager's object.
// Depends on: RovaInteractableInventoryScript (kind, stackable).
// Never: moves or destroys objects itself; the interaction manager does that with its answer.
// Design decision: a stackable item only counts once its kind is already held, so food and
// water refills raise a number instead of piling up hidden objects; the cost is that a stacked
// item's own object (and any difference it had) is gone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace shelter {

class RovaInteractableInventoryScript;

class RovaInventoryManagerScript : public Component {
 public:
  enum class eInventoryItems : std::int32_t {
    KEYCARD = 0,
    BATTERY = 1,
    PUZZLEBALL = 2,
    APPLE = 3,
    COLLECTIBLE = 4,
    SIMPLEKEY = 5,
    WATER = 6,
    FOOD = 7,
    CleanBursh = 8,
    TrashBox = 9,
    Bandage = 10,
    Ball = 11,
    Garbage = 12,
    Nozel = 13,
    Soap = 14,
    Shower = 15,
    RazerMachine = 16,
    Dog = 17,
  };
  static constexpr int kItemKinds = 18;

  struct Note {
    std::string title;
    std::string text;
  };

  static inline Ref<RovaInventoryManagerScript> _instance;
  static Ref<RovaInventoryManagerScript> Instance() { return _instance; }

  void Awake() override;

  // Counts the item; true when its object is to be kept in the inventory, false when it only
  // raised the count of a stackable kind already held.
  bool addInventoryItem(RovaInteractableInventoryScript& item);

  int GetCount(eInventoryItems kind) const;
  // The kept objects, in the order they were stored (entries read empty once destroyed).
  const std::vector<Ref<RovaInteractableInventoryScript>>& items() const { return items_; }

  void AddNote(std::string title, std::string text);
  const std::vector<Note>& notes() const { return notes_; }

  // The name the menu shows for a kind ("Food", "Cleaning Brush").
  static std::string_view DisplayName(eInventoryItems kind);

 private:
  std::array<int, kItemKinds> counts_{};
  std::vector<Ref<RovaInteractableInventoryScript>> items_;
  std::vector<Note> notes_;
};

using eInventoryItems = RovaInventoryManagerScript::eInventoryItems;

}  // namespace shelter
