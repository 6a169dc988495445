// LayerMask: the named layers objects sit on (GameObject::layer) and masks of them for ray
// tests. Layers 0 to 31; the built-in names are "Default" (0), "TransparentFX" (1),
// "Ignore Raycast" (2), "Water" (4) and "UI" (5); scenes define the rest by name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kAll = ~0;

  static void Define(int layer, std::string_view name);               // misuse logs an error
  static int NameToLayer(std::string_view name);                      // -1 when unknown
  static std::string LayerToName(int layer);                          // "" when unnamed
  static int GetMask(std::initializer_list<std::string_view> names);  // unknown names ignored
};

}  // namespace engine
