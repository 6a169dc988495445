// eRovaInput: the kit's inputs, in the kit's fixed numbering - the buttons the interaction
// manager reads, the axes the player controller reads.
//
// Who uses it: RovaInputManager (one virtual button per button input, one axis per axis input),
// the touch buttons, the gameplay director and the office computer (through the manager's
// press and release operations), the script driver (press and release by friendly name).
// Design decision: a plain 32-bit enumeration with the values written out, because the numbers
// are part of how the game talks about its inputs (0 interact, 3 close, 4 put in inventory,
// 5 menu); the friendly names and the axis names live next to it so a new input is one line
// in each table.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace shelter {

enum class eRovaInput : std::int32_t {
  INTERACT = 0,
  EXAMINE = 1,
  ZOOM = 2,
  CLOSE = 3,
  PUT_IN_INVENTORY = 4,
  MENU = 5,
  MENU_PREVIOUS_TAB = 6,
  MENU_NEXT_TAB = 7,
  MENU_PREVIOUS_PAGE = 8,
  MENU_NEXT_PAGE = 9,
  MOUSE_LOOK_X = 10,
  MOUSE_LOOK_Y = 11,
  LOOK_X = 12,
  LOOK_Y = 13,
  HORIZONTAL = 14,
  VERTICAL = 15,
  JUMP = 16,
  CROUCH = 17,
  RUN = 18,
};

inline constexpr int kRovaInputCount = 19;

// Buttons carry a display name ("Put In Inventory"); axes do not.
bool IsRovaAxis(eRovaInput input);
// The display name of a button input; empty for an axis.
std::string_view RovaInputFriendlyName(eRovaInput input);
// The enumerator's own name ("PUT_IN_INVENTORY"), for log lines.
std::string_view RovaInputName(eRovaInput input);
// The engine input axis an axis input reads ("Horizontal", "Look X", ...); empty for a button.
std::string_view RovaInputAxisName(eRovaInput input);
// The input with this display name or enumerator name, if any.
std::optional<eRovaInput> RovaInputFromName(std::string_view name);

}  // namespace shelter
