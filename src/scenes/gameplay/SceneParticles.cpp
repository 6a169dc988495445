/*
 * Configures the play scene's particle effects once, by filling in ParticleEmitter fields; nothing
 * here updates them afterwards. Shower, Foam, Dust and Glow get a named child object from Emitter,
 * while Sparkles makes a parentless one driven by another object's showing. A field left unset
 * keeps the component's default, so a changed default reaches these effects too.
 */
#include "scenes/gameplay/SceneParticles.h"

#include <string>

#include "engine/anim/ParticleEmitter.h"

namespace shelter {
namespace {

// `at` is a scene position, not an offset from the parent; once placed, the emitter moves with the
// parent.
ParticleEmitter& Emitter(Transform& parent, const std::string& name, Vector3 at) {
  GameObject& object = CreateGameObject(name, &parent);
  object.transform().SetPosition(at);
  return object.AddComponent<ParticleEmitter>();
}

}  // namespace

void SceneParticles::Shower(Transform& parent, Vector3 head, Vector3 landing) {
  ParticleEmitter& water = Emitter(parent, "ShowerWater", head);
  // Rate times lifetime gives the number alive at once: 150 x 0.5 is about 75 drops, and the
  // splashes below 55 x 0.4 = 22. Raising either value costs more drawing.
  water.rate = 150.0f;
  water.lifetime = 0.5f;
  water.velocity = {0.0f, -1.6f, 0.0f};
  water.spread = 0.25f;
  water.radius = 0.07f;
  water.startSize = 0.035f;
  water.endSize = 0.06f;
  water.startColor = {0.80f, 0.90f, 1.0f, 0.75f};
  water.endColor = {0.80f, 0.90f, 1.0f, 0.25f};
  ParticleEmitter& splash = Emitter(parent, "Splashes", landing);
  splash.rate = 55.0f;
  splash.lifetime = 0.4f;
  splash.velocity = {0.0f, 1.1f, 0.0f};
  splash.spread = 0.9f;
  splash.radius = 0.2f;
  splash.startSize = 0.03f;
  splash.endSize = 0.015f;
  splash.startColor = {0.92f, 0.96f, 1.0f, 0.85f};
  // An end alpha of 0 lets particles fade out instead of vanishing abruptly.
  splash.endColor = {0.92f, 0.96f, 1.0f, 0.0f};
}

void SceneParticles::Foam(Transform& parent, Vector3 at) {
  ParticleEmitter& foam = Emitter(parent, "Foam", at);
  foam.rate = 28.0f;
  foam.lifetime = 1.6f;
  foam.velocity = {0.0f, 0.22f, 0.0f};
  foam.spread = 0.12f;
  foam.radius = 0.3f;
  foam.gravity = {0.0f, 0.05f, 0.0f};  // bubbles drift up
  foam.drag = 1.0f;
  foam.startSize = 0.05f;
  foam.endSize = 0.11f;
  foam.startColor = {1.0f, 1.0f, 1.0f, 0.9f};
  foam.endColor = {0.95f, 0.97f, 1.0f, 0.0f};
}

void SceneParticles::Dust(Transform& vehicle, Vector3 at) {
  ParticleEmitter& dust = Emitter(vehicle, "Dust", at);
  dust.rate = 24.0f;
  dust.lifetime = 1.4f;
  dust.velocity = {0.0f, 0.6f, -0.4f};
  dust.spread = 0.5f;
  dust.radius = 0.4f;
  dust.gravity = {0.0f, 0.15f, 0.0f};
  dust.drag = 1.5f;
  dust.startSize = 0.25f;
  dust.endSize = 0.9f;
  dust.startColor = {0.72f, 0.65f, 0.52f, 0.45f};
  dust.endColor = {0.72f, 0.66f, 0.55f, 0.0f};
  // Keeps a parked vehicle from raising dust.
  dust.emitAboveSpeed = 1.0f;
}

void SceneParticles::Glow(Transform& parent, Vector3 at, glm::vec4 colour) {
  ParticleEmitter& glow = Emitter(parent, "Glow", at);
  glow.rate = 16.0f;
  glow.lifetime = 0.35f;
  // With no velocity, spread or gravity the particles stay put, and about 16 x 0.35 = 5.6 of them
  // overlap into one steady light.
  glow.velocity = {0.0f, 0.0f, 0.0f};
  glow.spread = 0.0f;
  glow.gravity = {0.0f, 0.0f, 0.0f};
  glow.startSize = 0.9f;
  glow.endSize = 1.4f;
  // Takes just the red, green and blue of `colour`; its alpha is ignored, so a colour with alpha
  // 0.2 still starts at 0.55.
  glow.startColor = glm::vec4(glm::vec3(colour), 0.55f);
  glow.endColor = glm::vec4(glm::vec3(colour), 0.0f);
  glow.glow = 1.0f;
}

void SceneParticles::Sparkles(GameObject& shownWith) {
  // Left without a parent, so hiding `shownWith` does not deactivate the sparkles along with it.
  GameObject& object = CreateGameObject("TaskSparkles");
  auto& sparkles = object.AddComponent<ParticleEmitter>();
  // Turns off the steady stream, leaving the burst of 70 as the source of particles.
  sparkles.emitting = false;
  sparkles.burstWhenShown = shownWith;
  sparkles.burstCount = 70;
  sparkles.inFrontOfCamera = true;
  sparkles.cameraOffset = {0.0f, 0.2f, 1.8f};
  sparkles.lifetime = 1.8f;
  sparkles.velocity = {0.0f, 1.0f, 0.0f};
  sparkles.spread = 1.6f;
  sparkles.gravity = {0.0f, -1.2f, 0.0f};
  sparkles.drag = 0.8f;
  sparkles.startSize = 0.05f;
  sparkles.endSize = 0.02f;
  sparkles.startColor = {1.0f, 0.85f, 0.35f, 1.0f};
  sparkles.endColor = {1.0f, 1.0f, 0.8f, 0.0f};
  sparkles.glow = 1.0f;
}

}  // namespace shelter
