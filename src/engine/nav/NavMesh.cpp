#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <optional>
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

// Cells along a tile's side. A tile's voxels are all that is in memory at once while the mesh is
// built: 128 cells (19.2 m at 0.15 m) and a border make about 20,000 columns, half a megabyte.
constexpr int kTileCells = 128;

// The whole mesh's grid: bounds, cell sizes and agent values in cells.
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
  c.tileSize = kTileCells;
  // Voxels past a tile's edge, so erosion and regions near the edge see the neighbour's walls.
  c.borderSize = c.walkableRadius + 3;
  const Vector3 low = source.boundsMin(), high = source.boundsMax();
  rcVcopy(c.bmin, &low.x);
  rcVcopy(c.bmax, &high.x);
  // Headroom above the highest face, so spans on top of it get their clearance.
  c.bmax[1] += s.agentHeight;
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

// Tile (tx, tz) of the grid, border included.
rcConfig TileConfig(const rcConfig& whole, int tx, int tz) {
  rcConfig c = whole;
  const float side = static_cast<float>(whole.tileSize) * whole.cs;
  const float border = static_cast<float>(whole.borderSize) * whole.cs;
  c.bmin[0] = whole.bmin[0] + static_cast<float>(tx) * side - border;
  c.bmin[2] = whole.bmin[2] + static_cast<float>(tz) * side - border;
  c.bmax[0] = whole.bmin[0] + static_cast<float>(tx + 1) * side + border;
  c.bmax[2] = whole.bmin[2] + static_cast<float>(tz + 1) * side + border;
  c.width = whole.tileSize + 2 * whole.borderSize;
  c.height = whole.tileSize + 2 * whole.borderSize;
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

// One tile's polygons, added to `mesh`: their number (0 for a tile with nothing walkable), or
// nothing when Recast or Detour fails. Each stage's memory is freed as soon as the next has it.
std::optional<int> BuildTile(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                             const rcConfig& cfg, int tx, int tz, dtNavMesh& mesh) {
  rcContext context(false);
  RecastStage stage;
  if (!rcCreateHeightfield(&context, *stage.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                           cfg.cs, cfg.ch) ||
      !Voxelise(context, source, cfg, *stage.heightfield)) {
    platform::Log::Error("nav: could not voxelise the marked boxes");
    return std::nullopt;
  }
  // Ledges need no filter of their own: a drop leaves spans unconnected, and erosion keeps
  // agents a radius away from them as from walls.
  rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *stage.heightfield);
  rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *stage.heightfield);
  if (!rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb,
                                 *stage.heightfield, *stage.compact)) {
    platform::Log::Error("nav: could not build polygons from the marked boxes");
    return std::nullopt;
  }
  rcFreeHeightField(stage.heightfield);
  stage.heightfield = nullptr;
  if (stage.compact->spanCount == 0) return 0;
  // Before erosion, so the agent radius is kept from the insides of turned boxes too.
  for (const NavMeshSource::SolidVolume& solid : source.solidVolumes()) {
    rcMarkConvexPolyArea(&context, solid.footprint.data(),
                         static_cast<int>(solid.footprint.size() / 3), solid.minY, solid.maxY,
                         RC_NULL_AREA, *stage.compact);
  }
  const bool meshed =
      rcErodeWalkableArea(&context, cfg.walkableRadius, *stage.compact) &&
      rcBuildRegionsMonotone(&context, *stage.compact, cfg.borderSize, cfg.minRegionArea,
                             cfg.mergeRegionArea) &&
      rcBuildContours(&context, *stage.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                      *stage.contours) &&
      rcBuildPolyMesh(&context, *stage.contours, cfg.maxVertsPerPoly, *stage.polyMesh);
  if (!meshed) {
    platform::Log::Error("nav: could not build polygons from the marked boxes");
    return std::nullopt;
  }
  rcPolyMesh& pm = *stage.polyMesh;
  if (pm.npolys == 0) return 0;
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
  params.tileX = tx;
  params.tileY = tz;
  params.tileLayer = 0;
  rcVcopy(params.bmin, pm.bmin);
  rcVcopy(params.bmax, pm.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    platform::Log::Errorf("nav: a tile of the mesh is too large ({} vertices)", pm.nverts);
    return std::nullopt;
  }
  if (dtStatusFailed(mesh.addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(data);  // the mesh frees the data only once it has taken it
    platform::Log::Error("nav: could not set up the navigation mesh");
    return std::nullopt;
  }
  return pm.npolys;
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

  const int tilesX = (cfg.width + cfg.tileSize - 1) / cfg.tileSize;
  const int tilesZ = (cfg.height + cfg.tileSize - 1) / cfg.tileSize;
  dtNavMeshParams meshParams{};
  rcVcopy(meshParams.orig, cfg.bmin);
  meshParams.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
  meshParams.tileHeight = static_cast<float>(cfg.tileSize) * cfg.cs;
  meshParams.maxTiles = tilesX * tilesZ;
  // A polygon reference holds the tile and the polygon in 22 bits between them.
  const unsigned tileBits = dtIlog2(dtNextPow2(static_cast<unsigned>(meshParams.maxTiles)));
  if (tileBits > 14) {
    platform::Log::Errorf("nav: the marked boxes need {} tiles; the mesh holds at most {}",
                          meshParams.maxTiles, 1 << 14);
    return nullptr;
  }
  meshParams.maxPolys = 1 << (22 - tileBits);

  std::unique_ptr<NavMesh> mesh(new NavMesh());
  mesh->mesh_ = dtAllocNavMesh();
  if (mesh->mesh_ == nullptr || dtStatusFailed(mesh->mesh_->init(&meshParams))) {
    platform::Log::Error("nav: could not set up the navigation mesh");
    return nullptr;
  }
  for (int tz = 0; tz < tilesZ; ++tz) {
    for (int tx = 0; tx < tilesX; ++tx) {
      const std::optional<int> polygons =
          BuildTile(source, settings, TileConfig(cfg, tx, tz), tx, tz, *mesh->mesh_);
      if (!polygons) return nullptr;
      mesh->polygons_ += *polygons;
    }
  }
  if (mesh->polygons_ == 0) return nullptr;
  mesh->settings_ = settings;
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
