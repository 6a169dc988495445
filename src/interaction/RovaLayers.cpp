/*
 * Turns layer names into layer numbers and builds the ray masks from them, one bit per layer, so
 * layer 20 becomes 1 << 20. Building a mask can also define a name that is missing.
 */
#include "interaction/RovaLayers.h"

#include <string_view>

#include "engine/core/LayerMask.h"

namespace shelter {
namespace {

// Default numbers, above the engine's built-in layers and clear of the low ones scenes use.
constexpr int kPutBackLayer = 20;
constexpr int kPickupLayer = 21;
constexpr int kExaminationLayer = 22;

int Ensure(std::string_view name, int fallback) {
  // Zero is a valid layer number, hence the test for >= 0.
  if (const int layer = engine::LayerMask::NameToLayer(name); layer >= 0) return layer;
  engine::LayerMask::Define(fallback, name);
  return fallback;
}

}  // namespace

int RovaLayers::PutBackObjects() { return Ensure(kPutBackObjects, kPutBackLayer); }
int RovaLayers::PickupObjects() { return Ensure(kPickupObjects, kPickupLayer); }
int RovaLayers::ObjectExamination() { return Ensure(kObjectExamination, kExaminationLayer); }

int RovaLayers::DefaultInteractionMask() {
  const int ignoreRaycast = engine::LayerMask::NameToLayer("Ignore Raycast");
  int mask = engine::LayerMask::kAll;
  mask &= ~(1 << PutBackObjects());
  mask &= ~(1 << ObjectExamination());
  // Shifting by a negative count is undefined in C++, so a scene without this layer name skips the
  // step.
  if (ignoreRaycast >= 0) mask &= ~(1 << ignoreRaycast);
  return mask;
}

int RovaLayers::DefaultPutbackMask() { return 1 << PutBackObjects(); }

}  // namespace shelter
