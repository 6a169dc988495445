/*
 * Answers how high the floor is at a point in x and z, from a copy of the source's upward faces.
 * Build sorts the faces into a flat grid, listing each one in every bucket its x-z bounding
 * rectangle touches. HeightAt therefore needs to read just the one bucket that Bucket finds for
 * the point. Build replaces all earlier contents, and until it has run with at least one face
 * every query returns nothing.
 */
#include "engine/nav/WalkableSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/NavMeshSource.h"

namespace engine {

void WalkableSurface::Build(const NavMeshSource& source) {
  faces_.clear();
  bucketStart_.clear();
  bucketFaces_.clear();
  columns_ = rows_ = 0;
  for (const NavMeshSource::Face& face : source.upwardFaces()) {
    faces_.push_back({face.a, face.b, face.c, face.a.y == face.b.y && face.b.y == face.c.y});
  }
  // Leaves columns_ at 0, which Bucket takes as "no grid", so the emptied bucketStart_ is never
  // indexed.
  if (faces_.empty()) return;

  float maxX = -std::numeric_limits<float>::max(), maxZ = maxX;
  minX_ = minZ_ = std::numeric_limits<float>::max();
  for (const Face& f : faces_) {
    for (const Vector3& p : {f.a, f.b, f.c}) {
      minX_ = std::min(minX_, p.x);
      minZ_ = std::min(minZ_, p.z);
      maxX = std::max(maxX, p.x);
      maxZ = std::max(maxZ, p.z);
    }
  }
  // The extra column gives the far edge a bucket: faces spanning 10 m get 5 + 1 columns, and x =
  // maxX falls in column 5.
  columns_ = std::max(1, static_cast<int>(std::ceil((maxX - minX_) / kBucketSize)) + 1);
  rows_ = std::max(1, static_cast<int>(std::ceil((maxZ - minZ_) / kBucketSize)) + 1);

  // Two passes (count, then fill) give one flat array of face indices per bucket.
  const auto span = [&](const Face& f, int& c0, int& c1, int& r0, int& r1) {
    const float lowX = std::min({f.a.x, f.b.x, f.c.x}), highX = std::max({f.a.x, f.b.x, f.c.x});
    const float lowZ = std::min({f.a.z, f.b.z, f.c.z}), highZ = std::max({f.a.z, f.b.z, f.c.z});
    c0 = static_cast<int>((lowX - minX_) / kBucketSize);
    c1 = std::min(columns_ - 1, static_cast<int>((highX - minX_) / kBucketSize));
    r0 = static_cast<int>((lowZ - minZ_) / kBucketSize);
    r1 = std::min(rows_ - 1, static_cast<int>((highZ - minZ_) / kBucketSize));
  };
  std::vector<int> counts(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
  for (const Face& f : faces_) {
    int c0, c1, r0, r1;
    span(f, c0, c1, r0, r1);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) ++counts[r * columns_ + c];
    }
  }
  // Running sum of the counts: counts of 2, 0, 3 give starts 0, 2, 2, 5, so an empty bucket has
  // equal start and end.
  bucketStart_.assign(counts.size(), 0);
  for (std::size_t i = 1; i < counts.size(); ++i) {
    bucketStart_[i] = bucketStart_[i - 1] + counts[i - 1];
  }
  bucketFaces_.assign(bucketStart_.back(), 0);
  // Write cursors, one per bucket, that advance as faces are stored while bucketStart_ stays
  // intact.
  std::vector<int> fill(bucketStart_.begin(), bucketStart_.end() - 1);
  for (int i = 0; i < static_cast<int>(faces_.size()); ++i) {
    int c0, c1, r0, r1;
    span(faces_[i], c0, c1, r0, r1);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) bucketFaces_[fill[r * columns_ + c]++] = i;
    }
  }
}

bool WalkableSurface::Bucket(float x, float z, int& column, int& row) const {
  if (columns_ == 0) return false;
  const float cx = (x - minX_) / kBucketSize, rz = (z - minZ_) / kBucketSize;
  // Tested before the casts, which truncate toward zero and would put -0.5 into bucket 0.
  if (cx < 0.0f || rz < 0.0f) return false;
  column = static_cast<int>(cx);
  row = static_cast<int>(rz);
  return column < columns_ && row < rows_;
}

std::optional<float> WalkableSurface::HeightAt(float x, float z, float nearY,
                                               float tolerance) const {
  int column = 0, row = 0;
  if (!Bucket(x, z, column, row)) return std::nullopt;
  std::optional<float> best;
  // Starts at the tolerance and shrinks with each hit, so one comparison both enforces the limit
  // (inclusive) and keeps the closest face.
  float bestGap = tolerance;
  const int bucket = row * columns_ + column;
  for (int k = bucketStart_[bucket]; k < bucketStart_[bucket + 1]; ++k) {
    const Face& f = faces_[bucketFaces_[k]];
    // Barycentric coordinates in the x-z plane; a hair of slack takes in shared edges.
    const float d = (f.b.z - f.c.z) * (f.a.x - f.c.x) + (f.c.x - f.b.x) * (f.a.z - f.c.z);
    if (std::abs(d) < 1e-12f) continue;  // a face seen edge-on from above
    // u weighs corner a, w corner b and the remainder c; a negative weight means the point lies
    // beyond an edge.
    const float u = ((f.b.z - f.c.z) * (x - f.c.x) + (f.c.x - f.b.x) * (z - f.c.z)) / d;
    const float w = ((f.c.z - f.a.z) * (x - f.c.x) + (f.a.x - f.c.x) * (z - f.c.z)) / d;
    constexpr float kSlack = -1e-5f;
    if (u < kSlack || w < kSlack || 1.0f - u - w < kSlack) continue;
    const float height = f.level ? f.a.y : u * f.a.y + w * f.b.y + (1.0f - u - w) * f.c.y;
    const float gap = std::abs(height - nearY);
    if (gap <= bestGap) {
      bestGap = gap;
      best = height;
    }
  }
  return best;
}

}  // namespace engine
