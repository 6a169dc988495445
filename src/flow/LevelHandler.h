// LevelHandler: arranges the play scene for the stored level - shows that level's root object
// and puts the player on the level's start marker.
//
// Who calls it: the engine, once when the play scene starts; the interaction kit reads
// `instance->StartPosition` when it puts the player back at the start location.
// Depends on: ProgressKeys (the stored level).
// Never: hides the other levels' roots; they keep what the scene gave them.
// Design decision: both tables are indexed with the engine's checked accessor, so a stored
// level without an entry stops the start-up at that step with one error line (no root shown,
// the player left where the scene put it) instead of reading past the table.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace shelter {

class LevelHandler : public Component {
 public:
  static inline Ref<LevelHandler> instance;

  std::vector<Ref<GameObject>> Levels;         // one root per level, index = stored level
  std::vector<Ref<GameObject>> StartPosition;  // one marker per level: the player's start pose
  Ref<GameObject> Player;                      // the body that is placed

  void Start() override;
};

}  // namespace shelter
