// Outline: the highlight drawn around an object the player should use next.
//
// Owns: the outline's colour and width.
// Depends on: RendererRegistry, where an enabled outline of an active object is listed.
// Never: changes itself; game code switches it with SetEnabled (enabled = highlighted).
// Design decision: the highlight is the component's enabled flag, so the game's outline
// holders switch highlights on and off with no extra state; the cost is that an outline on an
// inactive object does not show even while enabled, which is what a hidden object needs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Outline : public Component {
 public:
  glm::vec4 outlineColor{1.0f, 0.85f, 0.2f, 1.0f};
  float outlineWidth = 4.0f;  // pixels

  bool isHighlighted() const { return isActiveAndEnabled(); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
