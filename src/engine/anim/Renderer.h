// Renderer: makes its object visible as a coloured primitive with a material.
//
// Owns: the mesh kind (a primitive), its materials (the first is the one game code changes).
// Depends on: RendererRegistry, where an enabled renderer of an active object is listed for the
// windowed renderer to draw; headless runs keep the same list, so tests can ask what shows.
// Never: draws; the windowed front end reads these values.
// Design decision: visibility is the component's own enabled flag and its object's activity,
// nothing else (a hidden animal's model is a disabled renderer); the cost of the registry is a
// list insert and erase on enable and disable.
#pragma once

#include <vector>

#include "engine/anim/Material.h"
#include "engine/core/Component.h"

namespace engine {

enum class Primitive { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class Renderer : public Component {
 public:
  Renderer() = default;
  explicit Renderer(Primitive primitive, const glm::vec4& color = {1.0f, 1.0f, 1.0f, 1.0f});

  Primitive mesh = Primitive::Cube;
  std::vector<Material> materials{Material{}};

  // The first material; IndexOutOfRange when the renderer has none.
  Material& material();
  const Material& material() const;

  bool isVisible() const { return isActiveAndEnabled(); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
