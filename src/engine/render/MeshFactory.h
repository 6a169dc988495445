// MeshFactory: the shapes everything in the game is made of, as vertex and index lists.
//
// Owns: the generated geometry of each shape (position, normal, texture coordinate).
// Depends on: glm.
// Never: touches GL; the scene renderer uploads what this makes, once.
// Shapes and sizes: cube 1 m on each side, sphere 1 m across, capsule and cylinder 2 m tall and
// 1 m across (along y), plane 10 x 10 m facing +y, quad 1 x 1 m facing -z, rounded box a 1 m
// cube with edges rounded by a fifth of its side; all centred on the origin.
// Design decision: the rounded box is made by pushing a subdivided cube's vertices onto a
// smaller box's surface plus a radius, so one function makes every rounded part of the animal
// models; the cost is slightly uneven triangles near the corners, invisible at this size.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class MeshKind { Cube, Sphere, Capsule, Cylinder, Plane, Quad, RoundedBox };
inline constexpr int kMeshKindCount = static_cast<int>(MeshKind::RoundedBox) + 1;

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
};

class MeshFactory {
 public:
  static MeshData Make(MeshKind kind);
  // The same shape with far fewer triangles, for shapes that cover only a few pixels.
  static MeshData MakeCoarse(MeshKind kind);

  static MeshData Cube();
  static MeshData Sphere(int rings = 10, int segments = 16);
  static MeshData Capsule(int rings = 5, int segments = 16);
  static MeshData Cylinder(int segments = 16);
  static MeshData Plane();
  static MeshData Quad();
  static MeshData RoundedBox(float radius = 0.2f, int steps = 4);
};

}  // namespace engine
