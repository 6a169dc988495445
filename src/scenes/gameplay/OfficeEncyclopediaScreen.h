// OfficeEncyclopediaScreen: the office computer's encyclopedia - its heading, one page per
// topic and one tab per page; a tab lights itself (ButtonSpriteSelection), shows its page and
// writes the heading.
//
// Who calls it: OfficeComputerGui, once the screen object exists (Computer/Screen/Encyclopedia).
// Depends on: office (ComputersManager), flow (ButtonSpriteSelection), UiBuilder,
// OfficeComputerStyle.
// Never: picks the first page; ComputersManager's InitialiseEncyclopediaScreens does.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class ButtonSpriteSelection;
class ComputersManager;

class OfficeEncyclopediaScreen {
 public:
  static void Build(GameObject& encyclopedia, ComputersManager& computer,
                    ButtonSpriteSelection& tabs);
};

}  // namespace shelter
