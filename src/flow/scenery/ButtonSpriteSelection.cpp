/*
 * Resets the whole group before marking one image, because a later reset would wipe out the new
 * selection.
 */
#include "flow/scenery/ButtonSpriteSelection.h"

namespace shelter {

void ButtonSpriteSelection::ResetAllSprites() {
  for (Ref<Image>& button : allBtns) button->sprite = btnNotSelected;
}

void ButtonSpriteSelection::SelectSprite(Ref<Image> image) {
  ResetAllSprites();
  image->sprite = btnSelected;
}

}  // namespace shelter
