// SceneShaders: the GLSL sources of the scene renderer - the lit surface (primitives and
// loaded meshes), the shadow pass, the sky, particles and the finishing pass.
//
// Owns: shader text only.
// Depends on: nothing (GLSL 3.30 core).
// Never: compiles anything; SceneRenderer builds its programs from these with a line of
// defines in front (MESH: a loaded mesh drawn with per-draw uniforms instead of instanced
// primitives, SKINNED with it: posed by its joint palette; SHADOW: depth only).
// Design decision: one vertex and one fragment source for primitives and loaded meshes alike,
// so both are lit, fogged, shadowed and outlined by the same lines; the cost is a few #ifdefs.
#pragma once

namespace engine::SceneShaders {

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kShadowFragment;
extern const char* const kFullScreenVertex;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kFinishFragment;

}  // namespace engine::SceneShaders
