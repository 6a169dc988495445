// DontDestroy: keeps its object (its whole root tree) alive across scene loads, from its start
// on; the ads facade and the music rely on it to stay reachable in every scene.
//
// Who calls it: the engine only (Start).
// Never: removes a copy: a scene loaded again brings its own object with this component, and
// both then live on (the game's singletons take the newest).
#pragma once

#include "engine/Engine.h"

namespace shelter {

class DontDestroy : public Component {
 public:
  void Start() override;
};

}  // namespace shelter
