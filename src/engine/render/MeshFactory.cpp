/*
 * Builds vertex and index lists from two generators: flat grids for the boxes, plane and quad, and
 * a lathe that turns a profile about y for the sphere, capsule and cylinder. The grid and disc
 * helpers append to a mesh the caller owns and offset their indices by what is already there, so
 * several can be stacked into one shape. Make picks a builder by kind, and MakeCoarse calls the
 * same builders with smaller counts. Nothing is kept between calls.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// A grid over one face of the unit cube: `normal` out, `u` and `v` along the face.
void AddFaceGrid(MeshData& mesh, glm::vec3 normal, glm::vec3 u, glm::vec3 v, int steps) {
  // Indices start after the vertices already in the mesh; without this, a second face would point
  // into the first.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int j = 0; j <= steps; ++j) {
    for (int i = 0; i <= steps; ++i) {
      const float s = static_cast<float>(i) / steps;
      const float t = static_cast<float>(j) / steps;
      const glm::vec3 p = normal * 0.5f + u * (s - 0.5f) + v * (t - 0.5f);
      mesh.vertices.push_back({p, normal, {s, t}});
    }
  }
  // Four steps need five vertices a row, so vertex (i, j) is at base + j * 5 + i. Steps must be at
  // least 1, as the loops above divide by it.
  const auto row = static_cast<std::uint32_t>(steps + 1);
  for (int j = 0; j < steps; ++j) {
    for (int i = 0; i < steps; ++i) {
      const std::uint32_t a = base + static_cast<std::uint32_t>(j) * row + i;
      AddQuad(mesh, a, a + 1, a + 1 + row, a + row);
    }
  }
}

// Faces share no vertices, so each keeps its own flat normal and full texture square. For all six,
// u cross v equals the normal.
MeshData BoxGrid(int steps) {
  MeshData mesh;
  const glm::vec3 x{1, 0, 0};
  const glm::vec3 y{0, 1, 0};
  const glm::vec3 z{0, 0, 1};
  AddFaceGrid(mesh, x, -z, y, steps);
  AddFaceGrid(mesh, -x, z, y, steps);
  AddFaceGrid(mesh, y, x, -z, steps);
  AddFaceGrid(mesh, -y, x, z, steps);
  AddFaceGrid(mesh, z, x, y, steps);
  AddFaceGrid(mesh, -z, -x, y, steps);
  return mesh;
}

// A body of revolution about y: `profile(t)` gives (radius, height) for t from bottom to top.
template <typename Profile>
MeshData Lathe(int rings, int segments, Profile profile) {
  MeshData mesh;
  for (int r = 0; r <= rings; ++r) {
    const float t = static_cast<float>(r) / rings;
    // The third value is the y part of the unit surface normal; the horizontal part is worked out
    // from it below.
    const auto [radius, height, normalY] = profile(t);
    // The last vertex repeats the first one's position with texture u = 1 instead of 0, so the
    // texture does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float angle = 2.0f * kPi * static_cast<float>(s) / segments;
      const glm::vec3 around{std::sin(angle), 0.0f, std::cos(angle)};
      // Rounding can push normalY just past 1 at a pole; the max keeps the root from giving NaN.
      const float flat = std::sqrt(std::max(0.0f, 1.0f - normalY * normalY));
      mesh.vertices.push_back({around * radius + glm::vec3(0, height, 0),
                               glm::normalize(around * flat + glm::vec3(0, normalY, 0)),
                               {static_cast<float>(s) / segments, t}});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = static_cast<std::uint32_t>(r) * row + s;
      AddQuad(mesh, a, a + row, a + row + 1, a + 1);
    }
  }
  return mesh;
}

// The disc has its own rim vertices because its normals point along y, while the side wall's point
// outwards.
void AddDisc(MeshData& mesh, float height, float radius, float normalY, int segments) {
  const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0, height, 0}, {0, normalY, 0}, {0.5f, 0.5f}});
  for (int s = 0; s <= segments; ++s) {
    const float angle = 2.0f * kPi * static_cast<float>(s) / segments;
    const glm::vec2 c{std::sin(angle), std::cos(angle)};
    mesh.vertices.push_back({{c.x * radius, height, c.y * radius},
                             {0, normalY, 0},
                             {0.5f + c.x * 0.5f, 0.5f + c.y * 0.5f}});
  }
  for (int s = 0; s < segments; ++s) {
    const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(s);
    mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
  }
}

}  // namespace

MeshData MeshFactory::Make(MeshKind kind) {
  switch (kind) {
    case MeshKind::Cube: return Cube();
    case MeshKind::Sphere: return Sphere();
    case MeshKind::Capsule: return Capsule();
    case MeshKind::Cylinder: return Cylinder();
    case MeshKind::Plane: return Plane();
    case MeshKind::Quad: return Quad();
    case MeshKind::RoundedBox: return RoundedBox();
  }
  // Reached only when the value is none of the listed kinds.
  return Cube();
}

// A sphere drops from 320 triangles to 80, and a rounded box from 192 to 12.
MeshData MeshFactory::MakeCoarse(MeshKind kind) {
  switch (kind) {
    case MeshKind::Sphere: return Sphere(5, 8);
    case MeshKind::Capsule: return Capsule(2, 8);
    case MeshKind::Cylinder: return Cylinder(8);
    case MeshKind::RoundedBox: return RoundedBox(0.2f, 1);
    default: return Make(kind);
  }
}

MeshData MeshFactory::Cube() { return BoxGrid(1); }

MeshData MeshFactory::Sphere(int rings, int segments) {
  return Lathe(rings, segments, [](float t) {
    // Runs from -90 to 90 degrees, so the end rings have almost no radius and their quads close
    // into triangles.
    const float polar = kPi * (t - 0.5f);
    return std::tuple{0.5f * std::cos(polar), 0.5f * std::sin(polar), std::sin(polar)};
  });
}

MeshData MeshFactory::Capsule(int rings, int segments) {
  // Two hemispheres of radius 0.5 joined by a 1 m tube: rings per cap, one band between.
  const int total = rings * 2 + 1;
  return Lathe(total, segments, [rings, total](float t) {
    // Rounding recovers the whole ring number from t. With 5 rings per cap, rings 0 to 5 climb
    // from y = -1 to -0.5 and rings 6 to 11 from 0.5 to 1; the gap between 5 and 6 is the tube.
    const int r = static_cast<int>(std::lround(t * total));
    if (r <= rings) {
      const float polar = kPi * 0.5f * (static_cast<float>(r) / rings - 1.0f);
      return std::tuple{0.5f * std::cos(polar), -0.5f + 0.5f * std::sin(polar), std::sin(polar)};
    }
    const float polar = kPi * 0.5f * static_cast<float>(r - rings - 1) / rings;
    return std::tuple{0.5f * std::cos(polar), 0.5f + 0.5f * std::sin(polar), std::sin(polar)};
  });
}

MeshData MeshFactory::Cylinder(int segments) {
  MeshData mesh = Lathe(1, segments, [](float t) {
    return std::tuple{0.5f, -1.0f + 2.0f * t, 0.0f};
  });
  AddDisc(mesh, 1.0f, 0.5f, 1.0f, segments);
  AddDisc(mesh, -1.0f, 0.5f, -1.0f, segments);
  return mesh;
}

MeshData MeshFactory::Plane() {
  MeshData mesh;
  AddFaceGrid(mesh, {0, 1, 0}, {10, 0, 0}, {0, 0, -10}, 4);
  // AddFaceGrid sets a face half a unit out along its normal; this brings it back to the origin.
  for (MeshVertex& v : mesh.vertices) v.position.y = 0.0f;
  return mesh;
}

MeshData MeshFactory::Quad() {
  MeshData mesh;
  AddFaceGrid(mesh, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 1);
  for (MeshVertex& v : mesh.vertices) v.position.z = 0.0f;
  return mesh;
}

// Radius should lie between 0 and 0.5: beyond that the clamp's limits cross over. At 0.5 the core
// shrinks to the origin and the result is a sphere.
MeshData MeshFactory::RoundedBox(float radius, int steps) {
  MeshData mesh = BoxGrid(steps);
  const float inner = 0.5f - radius;
  for (MeshVertex& v : mesh.vertices) {
    // With radius 0.2, the face centre (0.5, 0, 0) has core (0.3, 0, 0) and stays put, while the
    // corner at 0.5 on each axis moves in to about 0.415.
    const glm::vec3 core = glm::clamp(v.position, glm::vec3(-inner), glm::vec3(inner));
    const glm::vec3 out = v.position - core;
    const float length = glm::length(out);
    // A radius of 0 leaves no offset to normalise, so the face's own normal is kept.
    const glm::vec3 normal = length > 1e-6f ? out / length : v.normal;
    v.position = core + normal * radius;
    v.normal = normal;
  }
  return mesh;
}

}  // namespace engine
