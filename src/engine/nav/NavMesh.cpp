#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav/NavMeshSource.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Polygon flag every walkable polygon carries; Detour's default filter needs one set.
constexpr unsigned short kWalkFlag = 1;

// Recast's intermediate results, freed with their own functions whatever way Build leaves.
struct RecastStage {
  rcHeightfield* heightfield = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polyMesh = rcAllocPolyMesh();
  RecastStage() = default;
  RecastStage(const RecastStage&) = delete;
  RecastStage& operator=(const RecastStage&) = delete;
  ~RecastStage() {
    rcFreeHeightField(heightfield);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polyMesh);
  }
};

rcConfig MakeConfig(const NavMeshBuildSettings& s, const NavMeshSource& source) {
  rcConfig c{};
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentMaxSlope;
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
  c.maxSimplificationError = 1.3f;
  c.minRegionArea = 8 * 8;
  c.mergeRegionArea = 20 * 20;
  c.maxVertsPerPoly = 6;
  const Vector3 low = source.boundsMin(), high = source.boundsMax();
  rcVcopy(c.bmin, &low.x);
  rcVcopy(c.bmax, &high.x);
  // Headroom above the highest face, so spans on top of it get their clearance.
  c.bmax[1] += s.agentHeight;
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

// Square boxes become solid columns of spans; turned ones are rasterised as triangles.
bool Voxelise(rcContext& context, const NavMeshSource& source, const rcConfig& cfg,
              rcHeightfield& heightfield) {
  const auto cell = [&](float value, float origin, float size) {
    return static_cast<int>(std::floor((value - origin) / size));
  };
  const int maxHeight = RC_SPAN_MAX_HEIGHT;
  for (const NavMeshSource::SolidBox& box : source.solidBoxes()) {
    // Every column the box overlaps, not merely touches: a wall ending on a cell border stays
    // out of the next cell.
    const int x0 = std::max(0, cell(box.min.x, cfg.bmin[0], cfg.cs));
    const int x1 = std::min(cfg.width - 1,
                            static_cast<int>(std::ceil((box.max.x - cfg.bmin[0]) / cfg.cs)) - 1);
    const int z0 = std::max(0, cell(box.min.z, cfg.bmin[2], cfg.cs));
    const int z1 = std::min(cfg.height - 1,
                            static_cast<int>(std::ceil((box.max.z - cfg.bmin[2]) / cfg.cs)) - 1);
    const int low = std::clamp(cell(box.min.y, cfg.bmin[1], cfg.ch), 0, maxHeight);
    const int high = std::clamp(static_cast<int>(std::ceil((box.max.y - cfg.bmin[1]) / cfg.ch)),
                                low + 1, maxHeight);
    const unsigned char area = box.walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        if (!rcAddSpan(&context, heightfield, x, z, static_cast<unsigned short>(low),
                       static_cast<unsigned short>(high), area, cfg.walkableClimb)) {
          return false;
        }
      }
    }
  }
  if (source.triangleCount() == 0) return true;
  std::vector<unsigned char> areas(source.triangleCount());
  for (int i = 0; i < source.triangleCount(); ++i) {
    areas[i] = source.walkable()[i] ? RC_WALKABLE_AREA : RC_NULL_AREA;
  }
  const std::vector<float>& v = source.vertices();
  return rcRasterizeTriangles(&context, v.data(), static_cast<int>(v.size() / 3),
                              source.triangles().data(), areas.data(), source.triangleCount(),
                              heightfield, cfg.walkableClimb);
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source,
                                        const NavMeshBuildSettings& settings) {
  if (!source.hasWalkable()) return nullptr;
  const rcConfig cfg = MakeConfig(settings, source);
  const float height = cfg.bmax[1] - cfg.bmin[1];
  if (height / cfg.ch >= static_cast<float>(RC_SPAN_MAX_HEIGHT)) {
    platform::Log::Errorf(
        "nav: the marked boxes span {:.0f} m in height; the mesh holds at most "
        "{:.0f} m at a cell height of {} m",
        height, RC_SPAN_MAX_HEIGHT * cfg.ch, cfg.ch);
    return nullptr;
  }

  rcContext context(false);
  RecastStage stage;
  if (!rcCreateHeightfield(&context, *stage.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                           cfg.cs, cfg.ch) ||
      !Voxelise(context, source, cfg, *stage.heightfield)) {
    platform::Log::Error("nav: could not voxelise the marked boxes");
    return nullptr;
  }
  // Ledges need no filter of their own: a drop leaves spans unconnected, and erosion keeps
  // agents a radius away from them as from walls.
  rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *stage.heightfield);
  rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *stage.heightfield);
  if (!rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb,
                                 *stage.heightfield, *stage.compact)) {
    platform::Log::Error("nav: could not build polygons from the marked boxes");
    return nullptr;
  }
  // Before erosion, so the agent radius is kept from the insides of turned boxes too.
  for (const NavMeshSource::SolidVolume& solid : source.solidVolumes()) {
    rcMarkConvexPolyArea(&context, solid.footprint.data(),
                         static_cast<int>(solid.footprint.size() / 3), solid.minY, solid.maxY,
                         RC_NULL_AREA, *stage.compact);
  }
  const bool meshed =
      rcErodeWalkableArea(&context, cfg.walkableRadius, *stage.compact) &&
      rcBuildRegionsMonotone(&context, *stage.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
      rcBuildContours(&context, *stage.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                      *stage.contours) &&
      rcBuildPolyMesh(&context, *stage.contours, cfg.maxVertsPerPoly, *stage.polyMesh);
  if (!meshed) {
    platform::Log::Error("nav: could not build polygons from the marked boxes");
    return nullptr;
  }
  rcPolyMesh& pm = *stage.polyMesh;
  if (pm.npolys == 0) return nullptr;
  for (int i = 0; i < pm.npolys; ++i) {
    pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = pm.verts;
  params.vertCount = pm.nverts;
  params.polys = pm.polys;
  params.polyAreas = pm.areas;
  params.polyFlags = pm.flags;
  params.polyCount = pm.npolys;
  params.nvp = pm.nvp;
  // No detail mesh: Detour then fans each polygon from its own corners. Agents take their
  // height from the source faces (WalkableSurface), so sampling heights inside the polygons
  // would only cost time (a sixth of the build).
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, pm.bmin);
  rcVcopy(params.bmax, pm.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    platform::Log::Errorf("nav: the mesh is too large for one tile ({} vertices)", pm.nverts);
    return nullptr;
  }

  std::unique_ptr<NavMesh> mesh(new NavMesh());
  mesh->mesh_ = dtAllocNavMesh();
  if (mesh->mesh_ == nullptr ||
      dtStatusFailed(mesh->mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);  // the mesh frees the data only once init has taken it
    platform::Log::Error("nav: could not set up the navigation mesh");
    return nullptr;
  }
  mesh->settings_ = settings;
  mesh->polygons_ = pm.npolys;
  mesh->surface_.Build(source);
  return mesh;
}

NavMesh::~NavMesh() { dtFreeNavMesh(mesh_); }

Vector3 NavMesh::OnSurface(const Vector3& meshPoint) const {
  // The mesh sits up to a voxel above the faces it came from (more on ramps, between corners).
  const float tolerance = std::max(settings_.agentMaxClimb, 4.0f * settings_.cellHeight);
  const std::optional<float> height =
      surface_.HeightAt(meshPoint.x, meshPoint.z, meshPoint.y, tolerance);
  return {meshPoint.x, height.value_or(meshPoint.y), meshPoint.z};
}

}  // namespace engine
