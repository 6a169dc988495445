// Graphic: the base of everything a canvas draws (Image, Text); what a tap can land on.
//
// Owns: the colour the game sets, whether it is a raycast target, and the link to the
// selectable (button, slider) whose state tint is multiplied in when it is drawn.
// Depends on: RectTransform (its object must have one; it registers there while enabled).
// Never: changes `color` for a button state; the state tint is kept apart, so a game that sets
// a picture's colour (day buttons, mail tabs) and a button that tints it do not fight.
// Design decision: one Graphic per object, as the hit test asks each rect for its graphic
// directly; a second one on the same object logs an error and is neither drawn nor hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {

class RectTransform;
class Selectable;

class Graphic : public Component {
 public:
  Color color = Colors::white;
  bool raycastTarget = true;

  // The colour to draw: `color` times the tint of the selectable that targets this graphic.
  Color drawColor() const;
  RectTransform* rectTransform() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Selectable;
  Ref<Selectable> tintSource_;
};

}  // namespace engine
