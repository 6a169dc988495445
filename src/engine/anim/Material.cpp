/*
 * Gives access to the main texture's offset by property name, with one shared check that warns
 * about other names.
 */
#include "engine/anim/Material.h"

#include "platform/Log.h"

namespace engine {
namespace {

bool IsMainTexture(std::string_view property, const std::string& material) {
  if (property == Material::kMainTexture) return true;
  platform::Log::Warning("Material '" + material + "' has no texture property '" +
                         std::string(property) + "'; only \"_MainTex\" is drawn");
  return false;
}

}  // namespace

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
  if (IsMainTexture(property, name)) mainTextureOffset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  // An unknown property reads as a zero offset, so the caller gets a usable value along with the
  // warning.
  return IsMainTexture(property, name) ? mainTextureOffset : Vector2{0.0f, 0.0f};
}

}  // namespace engine
