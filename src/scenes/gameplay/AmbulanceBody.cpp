#include "scenes/gameplay/AmbulanceBody.h"

#include "scenes/gameplay/ShelterProps.h"

namespace shelter {
namespace {

constexpr glm::vec4 kWhite{0.95f, 0.95f, 0.95f, 1.0f};
constexpr glm::vec4 kGlass{0.25f, 0.35f, 0.45f, 1.0f};
constexpr glm::vec4 kInside{0.55f, 0.58f, 0.62f, 1.0f};
constexpr glm::vec4 kRed{0.85f, 0.1f, 0.1f, 1.0f};

constexpr float kHalfWidth = 1.1f;
constexpr float kHalfHeight = 0.9f;
constexpr float kHalfLength = 2.5f;
constexpr float kCabLength = 1.5f;
constexpr float kWall = 0.08f;
// The side windows, from the body's bottom.
constexpr float kWindowLow = 0.95f;
constexpr float kWindowHigh = 1.6f;

}  // namespace

std::vector<GameObject*> AmbulanceBody::Build(Transform& ambulance, Vector3 centre) {
  std::vector<GameObject*> shapes;
  const float bottom = -kHalfHeight;
  const float boxLength = 2.0f * kHalfLength - kCabLength;
  const float boxMiddle = -kHalfLength + boxLength / 2.0f;  // along z, from the centre
  const auto at = [&](float x, float y, float z) { return centre + Vector3(x, y, z); };
  const auto part = [&](const char* name, Vector3 position, Vector3 size, glm::vec4 color) {
    shapes.push_back(&ShelterProps::Shape(&ambulance, name, position, size, color));
  };

  // The cab, solid, with a windscreen.
  part("Cab", at(0.0f, 0.0f, kHalfLength - kCabLength / 2.0f),
       Vector3(2.0f * kHalfWidth, 2.0f * kHalfHeight, kCabLength), kWhite);
  part("Windscreen", at(0.0f, 0.45f, kHalfLength + 0.01f), Vector3(1.8f, 0.6f, 0.02f), kGlass);
  // The box behind it: floor, roof, and the sides below and above their windows.
  part("Floor", at(0.0f, bottom + kWall / 2.0f, boxMiddle),
       Vector3(2.0f * kHalfWidth, kWall, boxLength), kInside);
  part("Roof", at(0.0f, kHalfHeight - kWall / 2.0f, boxMiddle),
       Vector3(2.0f * kHalfWidth, kWall, boxLength), kWhite);
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * (kHalfWidth - kWall / 2.0f);
    const bool left = side < 0.0f;
    part(left ? "LeftLower" : "RightLower", at(x, bottom + kWindowLow / 2.0f, boxMiddle),
         Vector3(kWall, kWindowLow, boxLength), kWhite);
    const float upper = 2.0f * kHalfHeight - kWindowHigh;
    part(left ? "LeftUpper" : "RightUpper", at(x, kHalfHeight - upper / 2.0f, boxMiddle),
         Vector3(kWall, upper, boxLength), kWhite);
    // The red stripe along each side, below the window.
    part(left ? "LeftStripe" : "RightStripe", at(side * (kHalfWidth + 0.01f), -0.3f, 0.0f),
         Vector3(0.02f, 0.25f, 2.0f * kHalfLength), kRed);
    // A post in the middle of each window, and the rear door swung open against the side.
    part(left ? "LeftPost" : "RightPost",
         at(x, bottom + (kWindowLow + kWindowHigh) / 2.0f, boxMiddle),
         Vector3(kWall, kWindowHigh - kWindowLow, 0.12f), kWhite);
    part(left ? "LeftDoor" : "RightDoor",
         at(side * (kHalfWidth + 0.05f), 0.0f, -kHalfLength - 0.5f),
         Vector3(kWall, 2.0f * kHalfHeight - 0.1f, 1.0f), kWhite);
  }
  part("Inside", at(0.0f, 0.0f, kHalfLength - kCabLength - kWall / 2.0f),
       Vector3(2.0f * kHalfWidth - 2.0f * kWall, 2.0f * kHalfHeight - 2.0f * kWall, kWall),
       kInside);
  return shapes;
}

}  // namespace shelter
