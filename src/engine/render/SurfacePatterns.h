// SurfacePatterns: the generated surface patterns (stripes, paw prints, checker) baked into
// pictures, so the renderer samples a pattern exactly as it samples a surface texture.
//
// Owns: each pattern's drawing and how many times it repeats per unit of a shape's uv.
// Depends on: SceneFrame (the pattern kinds), glm.
// Never: touches GL; the renderer uploads the pictures as layers of its surface array.
// Design decision: a picture of one repeat, stored as the sRGB bytes of the factor the
// pattern darkens a colour by, instead of working the shapes out per pixel: one texture
// lookup costs a software renderer less than the arithmetic, and mipmaps keep fine stripes
// from shimmering in the distance.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/SceneFrame.h"

namespace engine::SurfacePatterns {

// How much a pattern darkens a colour at (u, v) of a shape's uv: 0 not at all, up to 0.65.
float Darkening(SurfacePattern pattern, glm::vec2 uv);
// Repeats of the picture per uv unit in u and v (one picture holds one whole repeat).
glm::vec2 Repeats(SurfacePattern pattern);
// `size` x `size` RGBA bytes of one repeat: the colour factor (1 - darkening)^2, sRGB-encoded.
std::vector<std::uint8_t> Bake(SurfacePattern pattern, int size);

}  // namespace engine::SurfacePatterns
