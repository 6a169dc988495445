#include "scenes/gameplay/WorldEdges.h"

#include <cmath>
#include <string>

#include "flow/FallGuard.h"
#include "scenes/gameplay/ShelterProps.h"
#include "scenes/gameplay/ShownModel.h"

namespace shelter {
namespace {

constexpr float kFloor = ShelterProps::kFloorY;
constexpr float kFenceHeight = 2.4f;
constexpr float kFenceThickness = 0.25f;
constexpr float kTreeSpacing = 12.0f;
constexpr glm::vec4 kFence{0.52f, 0.38f, 0.24f, 1.0f};
constexpr glm::vec4 kTrunk{0.40f, 0.28f, 0.18f, 1.0f};
constexpr glm::vec4 kLeaves{0.22f, 0.48f, 0.22f, 1.0f};

constexpr float kRun = 16.0f;  // fence.glb: a run of four 4 m panels

// A tree at `at` on the ground: a trunk and a crown as stand-ins, the model (a broad-leaved tree
// or a fir, taking turns with `which`) drawn in their place.
void Tree(Transform& parent, const std::string& name, Vector2 at, int which) {
  GameObject& trunk =
      ShelterProps::Shape(&parent, name + "Trunk", Vector3(at.x, kFloor + 1.5f, at.y),
                          Vector3(0.5f, 3.0f, 0.5f), kTrunk, Primitive::Cylinder);
  GameObject& crown =
      ShelterProps::Shape(&parent, name + "Crown", Vector3(at.x, kFloor + 4.2f, at.y),
                          Vector3(3.2f, 3.2f, 3.2f), kLeaves, Primitive::Sphere);
  // Turned a little each, so a row of them does not read as copies.
  ShownModel::Attach(parent, Vector3(at.x, kFloor, at.y), static_cast<float>(which * 73 % 360),
                     which % 3 == 1 ? "tree_pine" : "tree_round", {&trunk, &crown});
}

// A solid fence from a to b (x, z) on the ground, with trees behind it (on `outside`). The
// collider is one block; board panels are drawn along it, the block standing in for them.
void Fence(Transform& parent, const std::string& name, Vector2 a, Vector2 b, Vector2 outside) {
  const Vector2 middle = (a + b) * 0.5f;
  const bool alongX = a.y == b.y;
  const float length = alongX ? std::abs(b.x - a.x) : std::abs(b.y - a.y);
  const Vector3 size = alongX ? Vector3(length, kFenceHeight, kFenceThickness)
                              : Vector3(kFenceThickness, kFenceHeight, length);
  GameObject& block = ShelterProps::Solid(
      &parent, name, Vector3(middle.x, kFloor + kFenceHeight / 2.0f, middle.y), size, kFence);
  // Runs end to end, overlapping a little where the length is not a whole number of runs;
  // every other one a hand's breadth outwards, so overlapping boards never share a plane.
  const int runs = static_cast<int>(std::ceil(length / kRun));
  for (int i = 0; i < runs; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(runs);
    const Vector2 at = a + (b - a) * t + outside * (i % 2 == 0 ? 0.0f : 0.06f);
    ShownModel::Attach(block.transform(), Vector3(at.x, kFloor, at.y), alongX ? 0.0f : 90.0f,
                       "fence", {&block});
  }
  const int trees = static_cast<int>(length / kTreeSpacing);
  for (int i = 0; i < trees; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(trees);
    Tree(parent, name + "Tree" + std::to_string(i), a + (b - a) * t + outside * 2.5f, i);
  }
}

}  // namespace

void WorldEdges::BuildFences(Transform& root) {
  GameObject& edges = CreateGameObject("WorldEdges", &root);
  Transform& t = edges.transform();
  // Just beyond the ends of the traffic's paths, which start and end at the road's ends.
  const float w = kHalfWidth + 1.0f;
  Fence(t, "FarFence", {-w, kFarEdge}, {w, kFarEdge}, {0.0f, 1.0f});
  Fence(t, "WestFence", {-w, kNearEdge}, {-w, kFarEdge}, {-1.0f, 0.0f});
  Fence(t, "EastFence", {w, kNearEdge}, {w, kFarEdge}, {1.0f, 0.0f});
  // South of the road, beside the compound's north wall on either side.
  Fence(t, "SouthWestFence", {-w, kNearEdge}, {-32.0f, kNearEdge}, {0.0f, -1.0f});
  Fence(t, "SouthEastFence", {32.0f, kNearEdge}, {w, kNearEdge}, {0.0f, -1.0f});
}

FallGuard& WorldEdges::BuildGuard(Transform& root) {
  GameObject& object = CreateGameObject("FallGuard", &root);
  FallGuard& guard = object.AddComponent<FallGuard>();
  guard.groundY = kFloor;
  guard.grounds = {
      {{-32.0f, -36.0f}, {32.0f, kNearEdge}},           // the compound
      {{-kHalfWidth, kNearEdge}, {kHalfWidth, 63.0f}},  // the road
      {{-kHalfWidth, 63.0f}, {kHalfWidth, kFarEdge}},   // the verge
  };
  return guard;
}

}  // namespace shelter
