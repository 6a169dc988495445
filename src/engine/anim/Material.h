// Material: how a renderer's surface looks - colour, main texture and its offset and scale.
//
// Owns: plain values the windowed renderer reads; textures are named pictures it resolves.
// Depends on: Math (glm).
// Never: loads a texture. A texture property other than the main one ("_MainTex") is unknown
// to the renderer: setting it logs a warning and changes nothing.
// Design decision: one main texture per material, as every generated model here needs; the
// named-property calls exist because the game addresses the main texture by that name.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Material {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";

  std::string name;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA, 0..1
  std::string mainTexture;                  // a picture name; empty draws the colour alone
  Vector2 mainTextureOffset{0.0f, 0.0f};
  Vector2 mainTextureScale{1.0f, 1.0f};

  void SetTextureOffset(std::string_view property, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view property) const;
};

}  // namespace engine
