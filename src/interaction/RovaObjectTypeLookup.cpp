/*
 * Maps an inventory kind to a template name by table position, then finds the first prefab in the
 * given list with exactly that name.
 */
#include "interaction/RovaObjectTypeLookup.h"

#include <array>

namespace shelter {
namespace {

// Positions are eInventoryItems values, so a new kind needs its name at the matching place.
constexpr std::array<std::string_view, RovaInventoryManagerScript::kItemKinds> kTemplateNames{
    "demoKeycard",
    "demoBattery",
    "demoPuzzleBall",
    "demoApple",
    "demoCollectible",
    "demoSimpleKey",
    "Water",
    "Food",
    "Bursh",
    "Trash",
    "",
    "Ball",
    "Garbage",
    "Nozel",
    "Soap",
    "Shower",
    "RazerMachine",
    "Dog",
};

}  // namespace

std::string_view RovaObjectTypeLookup::TemplateName(eInventoryItems kind) {
  // A negative kind becomes a huge unsigned number, so one comparison rejects both ends.
  const auto index = static_cast<std::size_t>(kind);
  return index < kTemplateNames.size() ? kTemplateNames[index] : std::string_view();
}

const Prefab* RovaObjectTypeLookup::FindTemplate(eInventoryItems kind,
                                                 const std::vector<Prefab>& templates) {
  const std::string_view name = TemplateName(kind);
  if (name.empty()) return nullptr;
  for (const Prefab& prefab : templates) {
    // Points into the caller's vector, so it must not outlive that vector or a change to it.
    if (prefab.name == name) return &prefab;
  }
  return nullptr;
}

}  // namespace shelter
