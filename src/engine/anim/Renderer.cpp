/*
 * Sets up the first material's colour and keeps the renderer's registry entry in step with
 * enabling.
 */
#include "engine/anim/Renderer.h"

#include "engine/anim/RendererRegistry.h"
#include "engine/core/At.h"
#include "engine/core/World.h"

namespace engine {

Renderer::Renderer(Primitive primitive, const glm::vec4& color) : mesh(primitive) {
  // The member initializer has already made one material, so front() is valid here.
  materials.front().color = color;
}

Material& Renderer::material() { return At(materials, 0); }
const Material& Renderer::material() const { return At(materials, 0); }

void Renderer::OnEnable() { world().GetOrAddSystem<RendererRegistry>().Add(*this); }
void Renderer::OnDisable() { world().GetOrAddSystem<RendererRegistry>().Remove(*this); }

}  // namespace engine
