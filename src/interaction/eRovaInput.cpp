/*
 * Answers what an input is called, which engine axis it reads and whether it is an axis, all from
 * one constant table. The lookups by value share one bounds-checked row access, and the lookup by
 * name scans the rows and casts the matching position back to the enumeration. Both directions
 * rely on the row order matching the enumeration's numbering.
 */
#include "interaction/eRovaInput.h"

#include <array>

namespace shelter {
namespace {

struct InputEntry {
  std::string_view name;          // the enumerator
  // Each row fills exactly one of this and axisName; IsRovaAxis tells the two sorts apart by that
  // alone.
  std::string_view friendlyName;  // buttons only
  std::string_view axisName;      // axes only
};

// Index = the input's value.
constexpr std::array<InputEntry, kRovaInputCount> kInputs{{
    {"INTERACT", "Interact", ""},
    {"EXAMINE", "Examine", ""},
    {"ZOOM", "Zoom", ""},
    {"CLOSE", "Close", ""},
    {"PUT_IN_INVENTORY", "Put In Inventory", ""},
    {"MENU", "Menu", ""},
    {"MENU_PREVIOUS_TAB", "Menu Previous Tab", ""},
    {"MENU_NEXT_TAB", "Menu Next Tab", ""},
    {"MENU_PREVIOUS_PAGE", "Menu Previous Page", ""},
    {"MENU_NEXT_PAGE", "Menu Next Page", ""},
    {"MOUSE_LOOK_X", "", "Mouse X"},
    {"MOUSE_LOOK_Y", "", "Mouse Y"},
    {"LOOK_X", "", "Look X"},
    {"LOOK_Y", "", "Look Y"},
    {"HORIZONTAL", "", "Horizontal"},
    {"VERTICAL", "", "Vertical"},
    {"JUMP", "Jump", ""},
    {"CROUCH", "Crouch", ""},
    {"RUN", "Run", ""},
}};

// The unsigned cast turns a negative value into a huge index, so -1 and 19 both fail the one
// comparison and give null.
const InputEntry* EntryOf(eRovaInput input) {
  const auto index = static_cast<std::size_t>(input);
  return index < kInputs.size() ? &kInputs[index] : nullptr;
}

}  // namespace

bool IsRovaAxis(eRovaInput input) {
  const InputEntry* entry = EntryOf(input);
  return entry != nullptr && !entry->axisName.empty();
}

std::string_view RovaInputFriendlyName(eRovaInput input) {
  const InputEntry* entry = EntryOf(input);
  return entry != nullptr ? entry->friendlyName : std::string_view();
}

std::string_view RovaInputName(eRovaInput input) {
  const InputEntry* entry = EntryOf(input);
  return entry != nullptr ? entry->name : std::string_view();
}

std::string_view RovaInputAxisName(eRovaInput input) {
  const InputEntry* entry = EntryOf(input);
  return entry != nullptr ? entry->axisName : std::string_view();
}

std::optional<eRovaInput> RovaInputFromName(std::string_view name) {
  for (std::size_t i = 0; i < kInputs.size(); ++i) {
    // Axis rows have an empty friendly name, so without the emptiness test "" would match row 10.
    if (name == kInputs[i].name || (!name.empty() && name == kInputs[i].friendlyName)) {
      return static_cast<eRovaInput>(i);
    }
  }
  return std::nullopt;
}

}  // namespace shelter
