#include "scenes/gameplay/ShelterPlace.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGenerator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/spline/SplineMover.h"
#include "flow/scenery/Animationtexture.h"
#include "flow/scenery/CoinRotation.h"
#include "flow/scenery/CraneRotate.h"
#include "flow/scenery/Rotate.h"
#include "flow/scenery/RotationHelper.h"
#include "flow/scenery/SkyRotate.h"
#include "flow/scenery/WindRotate.h"
#include "flow/traffic/avoidtrafic.h"
#include "flow/traffic/playhorn.h"
#include "flow/traffic/rotatetyre.h"
#include "scenes/SceneSounds.h"
#include "scenes/gameplay/ShelterProps.h"
#include "scenes/gameplay/ShownModel.h"
#include "scenes/gameplay/WorldEdges.h"

namespace shelter {

namespace {

constexpr float kFloor = ShelterProps::kFloorY;
constexpr float kWallHeight = 3.2f;
constexpr float kWallThickness = 0.3f;
constexpr float kDoorway = 3.0f;

constexpr glm::vec4 kGrass{0.36f, 0.62f, 0.30f, 1.0f};
constexpr glm::vec4 kPaving{0.70f, 0.68f, 0.62f, 1.0f};
constexpr glm::vec4 kRoad{0.25f, 0.25f, 0.27f, 1.0f};
constexpr glm::vec4 kOuterWall{0.78f, 0.70f, 0.58f, 1.0f};
constexpr glm::vec4 kOfficeWall{0.55f, 0.72f, 0.88f, 1.0f};
constexpr glm::vec4 kDogWall{0.93f, 0.76f, 0.45f, 1.0f};
constexpr glm::vec4 kCatWall{0.86f, 0.60f, 0.78f, 1.0f};
constexpr glm::vec4 kBathWall{0.55f, 0.85f, 0.85f, 1.0f};
constexpr glm::vec4 kHospitalWall{0.95f, 0.95f, 0.97f, 1.0f};
constexpr glm::vec4 kRoof{0.60f, 0.30f, 0.25f, 1.0f};
constexpr glm::vec4 kMetal{0.55f, 0.57f, 0.60f, 1.0f};
constexpr glm::vec4 kSign{0.95f, 0.55f, 0.20f, 1.0f};

// Gives a block's drawn shape a surface texture, tinted by `tint` (white shows it as made).
void Surface(GameObject& block, const char* texture, glm::vec4 tint) {
  for (Transform* child : block.transform().children()) {
    if (auto* renderer = child->gameObject().GetComponent<Renderer>()) {
      renderer->material().mainTexture = texture;
      renderer->material().color = tint;
    }
  }
  if (auto* renderer = block.GetComponent<Renderer>()) {
    renderer->material().mainTexture = texture;
    renderer->material().color = tint;
  }
}

// A wall along x or z from `a` to `b` (one of the two coordinates equal), on the floor.
GameObject& Wall(Transform& parent, const std::string& name, Vector2 a, Vector2 b,
                 glm::vec4 color) {
  const bool alongX = a.y == b.y;
  const float length = alongX ? std::abs(b.x - a.x) : std::abs(b.y - a.y);
  const Vector3 size = alongX ? Vector3(length, kWallHeight, kWallThickness)
                              : Vector3(kWallThickness, kWallHeight, length);
  GameObject& wall = ShelterProps::Solid(
      &parent, name, Vector3((a.x + b.x) / 2.0f, kFloor + kWallHeight / 2.0f, (a.y + b.y) / 2.0f),
      size, color);
  Surface(wall, "Wall", color);
  return wall;
}

// A wall with a doorway in its middle at `door` (a coordinate along the wall); the doorway's
// marker stands in the gap and carries the entrance's outline. Returns the marker.
GameObject& WallWithDoor(Transform& parent, const std::string& name, Vector2 a, Vector2 b,
                         float door, glm::vec4 color, Transform& doorways,
                         const std::string& doorName) {
  const bool alongX = a.y == b.y;
  const float lo = alongX ? std::min(a.x, b.x) : std::min(a.y, b.y);
  const float hi = alongX ? std::max(a.x, b.x) : std::max(a.y, b.y);
  const float fixed = alongX ? a.y : a.x;
  const auto point = [&](float along) {
    return alongX ? Vector2(along, fixed) : Vector2(fixed, along);
  };
  Wall(parent, name + "_0", point(lo), point(door - kDoorway / 2.0f), color);
  Wall(parent, name + "_1", point(door + kDoorway / 2.0f), point(hi), color);
  const Vector2 gap = point(door);
  GameObject& marker = ShelterProps::Marker(&doorways, doorName, Vector3(gap.x, kFloor, gap.y));
  // The lintel is what lights up when the entrance is highlighted.
  ShelterProps::Shape(
      &marker.transform(), "Lintel", Vector3(gap.x, kFloor + kWallHeight - 0.2f, gap.y),
      alongX ? Vector3(kDoorway, 0.4f, 0.35f) : Vector3(0.35f, 0.4f, kDoorway), kSign);
  ShelterProps::OutlineOf(marker);
  return marker;
}

// A building: four walls around [x0, x1] x [z0, z1], a doorway in `doorSide` ('n', 's', 'e',
// 'w') at `door`, a roof-edge band, and a floor of its own colour.
GameObject& Building(Transform& parent, const std::string& name, float x0, float x1, float z0,
                     float z1, glm::vec4 color, Transform& doorways, char doorSide, float door,
                     const std::string& doorName, GameObject** entrance) {
  GameObject& building = CreateGameObject(name, &parent);
  Transform& t = building.transform();
  const auto side = [&](char which, Vector2 a, Vector2 b, const char* wallName) {
    if (which == doorSide) {
      *entrance = &WallWithDoor(t, wallName, a, b, door, color, doorways, doorName);
    } else {
      Wall(t, wallName, a, b, color);
    }
  };
  side('n', {x0, z1}, {x1, z1}, "NorthWall");
  side('s', {x0, z0}, {x1, z0}, "SouthWall");
  side('e', {x1, z0}, {x1, z1}, "EastWall");
  side('w', {x0, z0}, {x0, z1}, "WestWall");
  // A point just inside the doorway, for walking in before turning to what is inside.
  const Vector3 gap = (*entrance)->transform().position();
  const Vector3 step(doorSide == 'e'   ? -2.5f
                     : doorSide == 'w' ? 2.5f
                                       : 0.0f,
                     0.0f,
                     doorSide == 'n'   ? -2.5f
                     : doorSide == 's' ? 2.5f
                                       : 0.0f);
  ShelterProps::Marker(&t, "Inside", gap + step);
  Surface(ShelterProps::Shape(&t, "FloorPaint",
                              Vector3((x0 + x1) / 2.0f, kFloor + 0.005f, (z0 + z1) / 2.0f),
                              Vector3(x1 - x0, 0.01f, z1 - z0), color),
          "FloorTiles", glm::mix(color, glm::vec4(1.0f), 0.45f));
  // Roof rim: a band round the top of the walls, leaving the inside visible from above.
  for (int i = 0; i < 2; ++i) {
    const float z = i == 0 ? z0 : z1;
    Surface(ShelterProps::Shape(&t, "Rim" + std::to_string(i),
                                Vector3((x0 + x1) / 2.0f, kFloor + kWallHeight + 0.1f, z),
                                Vector3(x1 - x0 + 0.4f, 0.2f, 0.6f), kRoof),
            "Roof", kRoof);
  }
  return building;
}

void Decoration(Transform& parent) {
  GameObject& deco = CreateGameObject("Decoration", &parent);
  Transform& t = deco.transform();

  // The shelter's sign by the gate turns on its post.
  ShelterProps::Shape(&t, "SignPost", Vector3(9.0f, kFloor + 1.5f, 31.0f),
                      Vector3(0.2f, 3.0f, 0.2f), kMetal, Primitive::Cylinder);
  GameObject& sign = ShelterProps::Shape(&t, "Sign", Vector3(9.0f, kFloor + 3.4f, 31.0f),
                                         Vector3(2.4f, 0.8f, 0.1f), kSign);
  sign.AddComponent<Rotate>();
  ShownModel::Attach(sign.transform(), sign.transform().position(), 0.0f, "sign", {&sign});

  GameObject& sky = CreateGameObject("Sky", &t);
  sky.transform().SetPosition(Vector3(0.0f, 40.0f, 0.0f));
  sky.AddComponent<SkyRotate>().speed = 1.5f;
  ShelterProps::Shape(&sky.transform(), "Cloud", Vector3(20.0f, 40.0f, 10.0f),
                      Vector3(12.0f, 2.0f, 6.0f), glm::vec4(1.0f), Primitive::Sphere);

  // A windmill on the grass behind the cat block.
  GameObject& tower =
      ShelterProps::Shape(&t, "WindmillTower", Vector3(27.0f, kFloor + 4.0f, -33.0f),
                          Vector3(0.6f, 8.0f, 0.6f), kOuterWall, Primitive::Cylinder);
  ShownModel::Attach(tower.transform(), Vector3(27.0f, kFloor, -33.0f), 0.0f, "windmill", {&tower});
  GameObject& rotor = CreateGameObject("WindmillRotor", &t);
  rotor.transform().SetPosition(Vector3(27.0f, kFloor + 8.0f, -32.5f));
  rotor.transform().SetRotation(EulerToQuaternion(Vector3(0.0f, 90.0f, 0.0f)));
  rotor.AddComponent<WindRotate>();
  std::vector<GameObject*> blades;
  for (int i = 0; i < 4; ++i) {
    GameObject& blade = ShelterProps::Shape(&rotor.transform(), "Blade" + std::to_string(i),
                                            Vector3(27.0f, kFloor + 8.0f, -32.5f),
                                            Vector3(0.1f, 5.0f, 0.5f), glm::vec4(1.0f));
    blade.transform().localPosition = Vector3(0.0f);
    blade.transform().SetLocalEulerAngles(Vector3(static_cast<float>(i) * 90.0f, 0.0f, 0.0f));
    blades.push_back(&blade);
  }
  // The wheel turns with the rotor it hangs on.
  ShownModel::Attach(rotor.transform(), rotor.transform().position(), 0.0f, "windmill_wheel",
                     blades);

  // A building crane across the road.
  GameObject& mast = ShelterProps::Shape(&t, "CraneMast", Vector3(-26.0f, kFloor + 7.0f, 55.0f),
                                         Vector3(0.8f, 14.0f, 0.8f), kSign);
  ShownModel::Attach(mast.transform(), Vector3(-26.0f, kFloor, 55.0f), 0.0f, "crane", {&mast});
  GameObject& jib = CreateGameObject("CraneJib", &t);
  jib.transform().SetPosition(Vector3(-26.0f, kFloor + 14.0f, 55.0f));
  jib.AddComponent<CraneRotate>().speed = 8.0f;
  GameObject& arm =
      ShelterProps::Shape(&jib.transform(), "Arm", Vector3(-22.0f, kFloor + 14.0f, 55.0f),
                          Vector3(10.0f, 0.5f, 0.5f), kSign);
  ShownModel::Attach(jib.transform(), jib.transform().position(), 0.0f, "crane_jib", {&arm});

  // A fan on the office roof and a conveyor belt of food sacks in the yard.
  GameObject& fan =
      ShelterProps::Shape(&t, "RoofFan", Vector3(-18.0f, kFloor + kWallHeight + 0.6f, 11.0f),
                          Vector3(1.6f, 0.1f, 0.3f), kMetal);
  auto& spin = fan.AddComponent<RotationHelper>();
  spin.duration = 1.0f;
  spin.rotation = 360;
  GameObject& belt = ShelterProps::Shape(&t, "Conveyor", Vector3(20.0f, kFloor + 0.4f, 14.0f),
                                         Vector3(1.2f, 0.1f, 6.0f), kRoad);
  Ref<Renderer>(belt.GetComponent<Renderer>())->material().name = "stripes";
  belt.AddComponent<Animationtexture>().Animationspeed = Vector2(0.0f, 0.5f);
}

// A flat patch of ground surface over the compound's paving, `lift` above the floor (paths
// over lawns), drawn only: the paving under it is what is walked on.
GameObject& Patch(Transform& parent, const std::string& name, Vector2 from, Vector2 to,
                  const char* texture, glm::vec4 tint, float lift) {
  const Vector2 middle = (from + to) * 0.5f;
  const Vector2 extent = glm::abs(to - from);
  GameObject& patch = ShelterProps::Shape(&parent, name, Vector3(middle.x, kFloor + lift, middle.y),
                                          Vector3(extent.x, 0.004f, extent.y), tint);
  Surface(patch, texture, tint);
  return patch;
}

// What the compound's ground is made of: a gravel path from the gate down the middle with
// branches to each building's door, a dirt yard where the ambulance stands, and lawns in the
// corners the paths do not cross; the rest stays paving.
void Grounds(Transform& parent) {
  GameObject& grounds = CreateGameObject("Grounds", &parent);
  Transform& g = grounds.transform();
  const glm::vec4 lawn(0.92f, 1.0f, 0.9f, 1.0f);
  Patch(g, "LawnNorthEast", {13.0f, 9.0f}, {31.8f, 30.8f}, "Grass", lawn, 0.002f);
  Patch(g, "LawnNorthWest", {-31.8f, 19.0f}, {-11.0f, 30.8f}, "Grass", lawn, 0.002f);
  Patch(g, "LawnWest", {-31.8f, -16.0f}, {-27.0f, 19.0f}, "Grass", lawn, 0.002f);
  Patch(g, "LawnSouth", {0.5f, -35.8f}, {11.0f, -27.0f}, "Grass", lawn, 0.002f);
  Patch(g, "Yard", {4.0f, 9.5f}, {12.5f, 23.5f}, "Ground", glm::vec4(1.0f), 0.003f);
  const glm::vec4 gravel(1.0f);
  const struct {
    const char* name;
    Vector2 from, to;
  } paths[] = {
      {"MainPath", {-2.0f, -25.5f}, {2.0f, 31.0f}},
      {"ToOffice", {-12.0f, 9.5f}, {-2.0f, 12.5f}},
      {"ToBath", {-12.0f, -7.5f}, {-2.0f, -4.5f}},
      {"ToDogs", {2.0f, -2.5f}, {12.0f, 0.5f}},
      {"ToCats", {2.0f, -25.5f}, {12.0f, -22.5f}},
      {"ToHospital", {-6.5f, -17.0f}, {-2.0f, -13.5f}},
  };
  for (const auto& path : paths) Patch(g, path.name, path.from, path.to, "Gravel", gravel, 0.005f);
}

// The road's markings: edge lines, a dashed line between the lanes and a zebra crossing in
// front of the gate.
void RoadMarkings(Transform& parent) {
  GameObject& markings = CreateGameObject("RoadMarkings", &parent);
  Transform& m = markings.transform();
  const glm::vec4 paint(0.95f, 0.95f, 0.92f, 1.0f);
  const float y = kFloor + 0.003f;
  for (const float z : {33.5f, 60.5f}) {
    ShelterProps::Shape(&m, "EdgeLine", Vector3(0.0f, y, z), Vector3(118.0f, 0.004f, 0.2f), paint);
  }
  for (int i = 0; i < 20; ++i) {
    const float x = -57.0f + static_cast<float>(i) * 6.0f;
    if (std::abs(x) < 5.0f) continue;  // the crossing
    ShelterProps::Shape(&m, "Dash" + std::to_string(i), Vector3(x, y, 47.0f),
                        Vector3(3.0f, 0.004f, 0.18f), paint);
  }
  // The crossing's bars lie along the traffic, one after another across the road.
  for (int i = 0; i < 21; ++i) {
    const float z = 35.0f + static_cast<float>(i) * 1.2f;
    ShelterProps::Shape(&m, "Zebra" + std::to_string(i), Vector3(0.0f, y, z),
                        Vector3(6.0f, 0.004f, 0.6f), paint);
  }
}

// Lamp posts along the main path and the road; the head reaches over the way they light.
void Lamps(Transform& parent) {
  GameObject& lamps = CreateGameObject("Lamps", &parent);
  Transform& l = lamps.transform();
  const auto lamp = [&](const std::string& name, Vector2 at, float yaw) {
    GameObject& post = ShelterProps::Shape(&l, name, Vector3(at.x, kFloor + 2.1f, at.y),
                                           Vector3(0.14f, 4.2f, 0.14f), kRoad, Primitive::Cylinder);
    ShownModel::Attach(l, Vector3(at.x, kFloor, at.y), yaw, "lamp", {&post});
  };
  // Clear of every way a vehicle drives: the ambulance between its parking place, the gate and
  // the drop-off, the van backing in to the hand-over point.
  const struct {
    const char* name;
    Vector2 at;
    float yaw;
  } spots[] = {
      {"GateLampWest", {-6.5f, 28.5f}, 180.0f},  {"GateLampEast", {6.5f, 28.5f}, 180.0f},
      {"YardLamp", {12.8f, 23.8f}, -90.0f},      {"PathLampWest0", {-2.8f, -2.0f}, 90.0f},
      {"PathLampWest1", {-2.8f, -13.0f}, 90.0f}, {"PathLampWest2", {-2.8f, -21.0f}, 90.0f},
      {"PathLampEast0", {2.8f, -8.0f}, -90.0f},  {"PathLampEast1", {2.8f, -19.0f}, -90.0f},
  };
  for (const auto& spot : spots) lamp(spot.name, spot.at, spot.yaw);
  // Along the road's near kerb, by the compound's wall, away from the gate where the
  // ambulance crosses to the rescue spots on the far verge.
  int i = 0;
  for (const float x : {-46.0f, -30.0f, -16.0f, 16.0f, 30.0f, 46.0f}) {
    lamp("RoadLamp" + std::to_string(i++), {x, 32.3f}, 0.0f);
  }
}

// Trees on the compound's lawns, out of every way a player or a route walks.
void CompoundTrees(Transform& parent) {
  GameObject& trees = CreateGameObject("Trees", &parent);
  Transform& t = trees.transform();
  const Vector2 spots[] = {{28.5f, 27.5f},  {20.0f, 28.0f},  {29.0f, 19.0f},  {-29.0f, 27.5f},
                           {-21.0f, 28.0f}, {-29.5f, 12.0f}, {-29.5f, -8.0f}, {8.0f, -33.0f}};
  int i = 0;
  for (const Vector2 at : spots) {
    GameObject& trunk =
        ShelterProps::Shape(&t, "Trunk" + std::to_string(i), Vector3(at.x, kFloor + 1.5f, at.y),
                            Vector3(0.5f, 3.0f, 0.5f), kRoof, Primitive::Cylinder);
    GameObject& crown =
        ShelterProps::Shape(&t, "Crown" + std::to_string(i), Vector3(at.x, kFloor + 4.2f, at.y),
                            Vector3(3.2f, 3.2f, 3.2f), kGrass, Primitive::Sphere);
    ShownModel::Attach(t, Vector3(at.x, kFloor, at.y), static_cast<float>(i * 47 % 360),
                       i % 3 == 2 ? "tree_pine" : "tree_round", {&trunk, &crown});
    ++i;
  }
}

// Ambient cars along the road outside the gate; the player standing in front of one makes it
// stop and sound the horn.
void Traffic(Transform& parent) {
  GameObject& traffic = CreateGameObject("Traffic", &parent);
  Transform& t = traffic.transform();
  GameObject& horn = CreateGameObject("horn", &t);
  auto& hornSource = horn.AddComponent<AudioSource>();
  auto& hornPlayer = horn.AddComponent<playhorn>();
  hornPlayer.audio = hornSource;
  hornPlayer.impact = SceneSounds::Clip(SoundGenerator::kCarHorn);

  const glm::vec4 colors[] = {{0.85f, 0.2f, 0.2f, 1.0f}, {0.2f, 0.4f, 0.85f, 1.0f}};
  for (int i = 0; i < 2; ++i) {
    const float z = 44.0f + static_cast<float>(i) * 6.0f;
    GameObject& car = CreateGameObject("AmbientCar" + std::to_string(i), &t);
    auto& mover = car.AddComponent<SplineMover>();
    const float dir = i == 0 ? 1.0f : -1.0f;
    mover.points = {Vector3(-60.0f * dir, kFloor + 0.6f, z), Vector3(0.0f, kFloor + 0.6f, z),
                    Vector3(60.0f * dir, kFloor + 0.6f, z)};
    mover.loop = true;
    mover.speed = 6.0f;
    GameObject& shape =
        ShelterProps::Shape(&car.transform(), "Body", Vector3(0.0f, kFloor + 0.6f, z),
                            Vector3(4.0f, 1.2f, 1.8f), colors[i]);
    // The trigger in front of the car, with the behaviour that stops it.
    GameObject& front = CreateGameObject("Front", &car.transform());
    front.transform().localPosition = Vector3(0.0f);
    auto& zone = front.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = Vector3(8.0f, 2.0f, 2.5f);
    auto& avoid = front.AddComponent<avoidtrafic>();
    avoid.car = car;
    std::vector<GameObject*> standIns{&shape};
    for (int w = 0; w < 2; ++w) {
      GameObject& tyre =
          ShelterProps::Shape(&car.transform(), "Tyre" + std::to_string(w), Vector3(0.0f),
                              Vector3(0.7f, 0.3f, 0.7f), kRoad, Primitive::Cylinder);
      tyre.transform().localPosition = Vector3(w == 0 ? -1.3f : 1.3f, -0.5f, 0.95f);
      tyre.AddComponent<rotatetyre>().mycar = front;
      standIns.push_back(&tyre);
    }
    // Modelled cars face the way they drive, along the road.
    ShownModel::Attach(car.transform(), Vector3(0.0f, kFloor + 0.6f, z), dir * 90.0f,
                       i == 0 ? "car_red" : "car_blue", standIns);
  }
}

}  // namespace

ShelterLayout ShelterPlace::Build() {
  ShelterLayout layout;
  GameObject& shelter = CreateGameObject("Shelter");
  Transform& root = shelter.transform();
  layout.root = root;
  GameObject& doorwaysObject = CreateGameObject("Doorways", &root);
  Transform& doorways = doorwaysObject.transform();

  // Floors: the compound, the road and the verge outside the gate. Only the compound is
  // walkable for the navigation mesh: no animal walks beyond the gate (rescued ones are carried),
  // and the road and verge would triple the mesh's area and its build time at activation.
  GameObject& floors = CreateGameObject("Floors", &root);
  Surface(ShelterProps::Floor(&floors.transform(), "Compound", Vector3(0.0f, 0.0f, -2.5f),
                              Vector3(64.0f, 0.5f, 67.0f), kPaving),
          "Paving", glm::vec4(0.68f, 0.65f, 0.60f, 1.0f));
  Surface(ShelterProps::Solid(&floors.transform(), "Road", Vector3(0.0f, kFloor - 0.25f, 47.0f),
                              Vector3(120.0f, 0.5f, 32.0f), kRoad),
          "Road", glm::vec4(1.0f));
  Surface(ShelterProps::Solid(&floors.transform(), "Verge", Vector3(0.0f, kFloor - 0.25f, 78.0f),
                              Vector3(120.0f, 0.5f, 30.0f), kGrass),
          "Grass", glm::vec4(1.0f));

  // The outer wall, open at the main gate in the north.
  GameObject& outer = CreateGameObject("OuterWall", &root);
  Transform& o = outer.transform();
  Wall(o, "South", {-32.0f, -36.0f}, {32.0f, -36.0f}, kOuterWall);
  Wall(o, "West", {-32.0f, -36.0f}, {-32.0f, 31.0f}, kOuterWall);
  Wall(o, "East", {32.0f, -36.0f}, {32.0f, 31.0f}, kOuterWall);
  GameObject& northWest = Wall(o, "NorthWest", {-32.0f, 31.0f}, {-7.0f, 31.0f}, kOuterWall);
  GameObject& northEast = Wall(o, "NorthEast", {7.0f, 31.0f}, {32.0f, 31.0f}, kOuterWall);
  GameObject& gate = ShelterProps::Marker(&doorways, "MainGate", Vector3(0.0f, kFloor, 31.0f));
  GameObject& arch =
      ShelterProps::Solid(&gate.transform(), "Arch", Vector3(0.0f, kFloor + 5.0f, 31.0f),
                          Vector3(14.0f, 0.6f, 0.6f), kSign);
  // The gate's pillars, beam, sign and folded leaves; the arch's block stands in for them.
  ShownModel::Attach(gate.transform(), gate.transform().position(), 0.0f, "gate", {&arch});
  ShelterProps::OutlineOf(gate);
  layout.mainGate = gate;
  layout.gateWalls[0] = Ref<Collider>(*northWest.GetComponent<BoxCollider>());
  layout.gateWalls[1] = Ref<Collider>(*northEast.GetComponent<BoxCollider>());
  layout.gateWalls[2] = Ref<Collider>(*arch.GetComponent<BoxCollider>());

  GameObject* entrance = nullptr;
  // The office, west of the yard: entrance on its east side, two inner doors.
  layout.office = Building(root, "Office", -26.0f, -12.0f, 4.0f, 18.0f, kOfficeWall, doorways, 'e',
                           11.0f, "OfficeEntrance", &entrance);
  layout.officeEntrance = *entrance;
  layout.officeDoor0 =
      ShelterProps::Marker(&doorways, "OfficeDoor0", Vector3(-19.0f, kFloor, 15.0f));
  ShelterProps::OutlineOf(*layout.officeDoor0);
  layout.officeDoor1 =
      ShelterProps::Marker(&doorways, "OfficeDoor1", Vector3(-19.0f, kFloor, 7.0f));
  ShelterProps::OutlineOf(*layout.officeDoor1);

  // The dog block, east: entrance on its west side, rooms A, B, C along it.
  layout.dogBlock = Building(root, "DogCages", 12.0f, 30.0f, -10.0f, 8.0f, kDogWall, doorways, 'w',
                             -1.0f, "DogCageEntrance", &entrance);
  layout.dogEntrance = *entrance;
  // The cat block, south-east: entrance on its west side.
  layout.catBlock = Building(root, "CatCages", 12.0f, 30.0f, -33.0f, -15.0f, kCatWall, doorways,
                             'w', -24.0f, "CatCageEntrance", &entrance);
  layout.catEntrance = *entrance;
  for (int i = 0; i < 3; ++i) {
    const float z0 = -10.0f + static_cast<float>(i) * 6.0f;
    const std::string letter(1, static_cast<char>('A' + i));
    GameObject& dogRoom = ShelterProps::Marker(&layout.dogBlock->transform(), "Room" + letter,
                                               Vector3(24.0f, kFloor, z0 + 3.0f));
    ShelterProps::OutlineOf(dogRoom);
    layout.dogRooms[i] = dogRoom;
    if (i > 0) {
      Wall(layout.dogBlock->transform(), "RoomWall" + letter, {20.0f, z0}, {30.0f, z0}, kDogWall);
    }
    const float c0 = -33.0f + static_cast<float>(i) * 6.0f;
    GameObject& catRoom = ShelterProps::Marker(&layout.catBlock->transform(), "Room" + letter,
                                               Vector3(24.0f, kFloor, c0 + 3.0f));
    ShelterProps::OutlineOf(catRoom);
    layout.catRooms[i] = catRoom;
    if (i > 0) {
      Wall(layout.catBlock->transform(), "RoomWall" + letter, {20.0f, c0}, {30.0f, c0}, kCatWall);
    }
  }

  // The bath, west: entrance on its east side.
  layout.bath = Building(root, "Bath", -26.0f, -12.0f, -12.0f, 0.0f, kBathWall, doorways, 'e',
                         -6.0f, "BathEntrance", &entrance);
  layout.bathEntrance = *entrance;
  // The hospital, south-west: front entrance north, rear entrance south.
  layout.hospital = Building(root, "Hospital", -16.0f, -1.0f, -32.0f, -17.0f, kHospitalWall,
                             doorways, 'n', -5.0f, "HospitalFront", &entrance);
  layout.hospitalFront = *entrance;
  layout.hospitalRear =
      ShelterProps::Marker(&doorways, "HospitalRear", Vector3(-12.0f, kFloor, -32.0f));
  ShelterProps::OutlineOf(*layout.hospitalRear);
  // A red cross over the front entrance.
  ShelterProps::Shape(&layout.hospital->transform(), "Cross",
                      Vector3(-5.0f, kFloor + kWallHeight + 0.8f, -17.0f),
                      Vector3(1.2f, 0.35f, 0.1f), glm::vec4(0.9f, 0.1f, 0.1f, 1.0f));

  Grounds(floors.transform());
  RoadMarkings(floors.transform());
  Lamps(root);
  CompoundTrees(root);
  Decoration(root);
  Traffic(root);
  WorldEdges::BuildFences(root);
  return layout;
}

}  // namespace shelter
