// DogShowEvent: calls the operations bound to it each time its object is shown - the scene's
// way to say "when the dog block offers this put-down pad, light its room" or "when the level
// brings its resident dog in, the dog's cage place receives it".
//
// Who calls it: the engine (OnEnable: the level handler showing a level's root, a cage handler
// showing a put-down place); the scene binds `onShown`.
// Depends on: engine ui's UiEvent (the bound list).
// Never: decides anything itself: each bound call is a game component's operation, guarded on
// its own, so one that meets a missing reference logs one line naming this object.
// Design decision: it fires on every showing, not once, because the things it watches are
// shown once per scene load anyway and a reshown pad is offered again.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"

namespace shelter {

class DogShowEvent : public Component {
 public:
  UiEvent<> onShown;

  void OnEnable() override;
};

}  // namespace shelter
