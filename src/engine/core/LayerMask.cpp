/*
 * Keeps one process-wide table of 32 layer names and translates between names, indices and bit
 * masks, with lookups reading the same table that Define writes.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "platform/Log.h"

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

void LayerMask::Define(int layer, std::string_view name) {
  if (layer < 0 || layer >= 32) {
    platform::Log::Error("LayerMask::Define: layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::string(name);
}

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Unnamed slots are skipped, so an empty name gives -1 instead of the first unnamed layer.
    // When two layers share a name, the lower index wins.
    if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return "";
  return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    // With the built-in names, "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
    if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace engine
