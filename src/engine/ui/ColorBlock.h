// ColorBlock: the tints a selectable (button, slider, scroll bar) puts on its target picture
// in each state. The game also reads them to colour other pictures like a button (the day
// buttons' icons take normalColor or disabledColor, the mail tabs selectedColor).
#pragma once

#include "engine/ui/Color.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
