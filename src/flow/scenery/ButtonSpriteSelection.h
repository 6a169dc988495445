// ButtonSpriteSelection: a radio-style look for a group of buttons - the one selected shows
// `btnSelected`, all others `btnNotSelected`.
//
// Who calls it: the group's buttons (SelectSprite with their own image) and the office
// computer (ResetAllSprites, when it resets its encyclopedia tabs).
// Depends on: engine Image (its picture name).
// Never: checks that the image belongs to the group: an image outside `allBtns` still gets the
// selected picture, after the whole group was reset.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace shelter {

class ButtonSpriteSelection : public Component {
 public:
  std::string btnSelected;     // picture name
  std::string btnNotSelected;  // picture name
  std::vector<Ref<Image>> allBtns;

  void ResetAllSprites();
  void SelectSprite(Ref<Image> image);
};

}  // namespace shelter
