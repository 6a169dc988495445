// Reading model files: the game's own models whole, and damaged files (missing, truncated,
// a bad skin, far too many vertices, broken accessors) refused with a reason and no model.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/model/ModelLibrary.h"
#include "engine/model/ModelLoader.h"
#include "engine/model/NodePose.h"
#include "platform/Log.h"

namespace enginetest {
namespace {

using engine::ModelLoader;
using nlohmann::json;

const std::string kModels = std::string(SHELTER_SOURCE_DIR) + "/assets/models";

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A .glb file split into its JSON and binary chunks, and put back together.
struct Glb {
  json doc;
  std::vector<std::uint8_t> bin;

  static Glb Parse(const std::vector<std::uint8_t>& bytes) {
    Glb glb;
    std::uint32_t jsonLength = 0;
    std::memcpy(&jsonLength, bytes.data() + 12, 4);
    glb.doc = json::parse(bytes.begin() + 20, bytes.begin() + 20 + jsonLength);
    const std::size_t binStart = 20 + jsonLength;
    std::uint32_t binLength = 0;
    std::memcpy(&binLength, bytes.data() + binStart, 4);
    glb.bin.assign(bytes.begin() + binStart + 8, bytes.begin() + binStart + 8 + binLength);
    return glb;
  }

  std::vector<std::uint8_t> Bytes() const {
    std::string text = doc.dump();
    while (text.size() % 4 != 0) text.push_back(' ');
    std::vector<std::uint8_t> body = bin;
    while (body.size() % 4 != 0) body.push_back(0);
    std::vector<std::uint8_t> out;
    auto u32 = [&out](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    u32(0x46546C67);  // "glTF"
    u32(2);
    u32(static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + body.size()));
    u32(static_cast<std::uint32_t>(text.size()));
    u32(0x4E4F534A);  // "JSON"
    out.insert(out.end(), text.begin(), text.end());
    u32(static_cast<std::uint32_t>(body.size()));
    u32(0x004E4942);  // "BIN\0"
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }
};

// A triangle soup of `vertices` points (a multiple of 3) in one buffer, unskinned.
Glb Soup(std::size_t vertices) {
  Glb glb;
  glb.bin.resize(vertices * 12);
  for (std::size_t i = 0; i < vertices; ++i) {
    const float p[3] = {static_cast<float>(i % 7), static_cast<float>(i % 3), 0.0f};
    std::memcpy(glb.bin.data() + i * 12, p, 12);
  }
  glb.doc = {
      {"asset", {{"version", "2.0"}}},
      {"buffers", {{{"byteLength", glb.bin.size()}}}},
      {"bufferViews", {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", glb.bin.size()}}}},
      {"accessors",
       {{{"bufferView", 0},
         {"componentType", 5126},
         {"count", vertices},
         {"type", "VEC3"},
         {"min", {0, 0, 0}},
         {"max", {6, 2, 0}}}}},
      {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}}}}}}}}},
      {"nodes", {{{"mesh", 0}}}},
      {"scenes", {{{"nodes", {0}}}}},
      {"scene", 0},
  };
  return glb;
}

engine::ModelLoadResult Load(const std::vector<std::uint8_t>& bytes) {
  return ModelLoader::LoadBytes(bytes.data(), bytes.size(), "test.glb");
}

TEST(ModelLoaderTest, ReadsEveryModelOfTheGameWhole) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kModels)) {
    if (entry.path().extension() != ".glb") continue;
    ++files;
    SCOPED_TRACE(entry.path().string());
    const engine::ModelLoadResult result = ModelLoader::LoadFile(entry.path().string());
    ASSERT_NE(result.model, nullptr) << result.error;
    const engine::ModelData& model = *result.model;
    const bool animal = entry.path().stem().string().rfind("dog_", 0) == 0 ||
                        entry.path().stem().string().rfind("cat_", 0) == 0;
    if (!animal) continue;
    // An animal: one skin over its body, the clips the game plays, a walk stride.
    ASSERT_EQ(model.skins.size(), 1u);
    for (const char* clip :
         {"Idle", "Walk", "Sit", "Sleep", "Eat", "Drink", "Carried", "Shake", "Wag"}) {
      EXPECT_GE(model.FindClip(clip), 0) << clip;
    }
    EXPECT_GT(model.walkStride, 0.1f);
    EXPECT_GT(model.VertexCount(), 300u);
    // Standing on the floor, facing +z (the head is in front of the tail), about dog size.
    float minY = 1e9f, maxY = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const auto& mesh : model.meshes) {
      for (const auto& prim : mesh.primitives) {
        EXPECT_EQ(prim.joints.size(), prim.positions.size());
        for (const glm::vec3& p : prim.positions) {
          minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
          minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        }
      }
    }
    EXPECT_NEAR(minY, 0.0f, 0.03f);
    EXPECT_GT(maxY, 0.3f);
    EXPECT_LT(maxY, 1.0f);
    const int head = model.FindNode("head");
    const int tail = model.FindNode("tail.1");
    ASSERT_GE(head, 0);
    ASSERT_GE(tail, 0);
    EXPECT_GT(maxZ - minZ, 0.4f);
    // Nodes come parents first, so one pass computes the pose.
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
      EXPECT_LT(model.nodes[i].parent, static_cast<int>(i));
    }
  }
  EXPECT_GE(files, 11u);
}

// The shelter's props fit the blocks the scenes give them (colliders and stand-ins): each is
// rigid, and its extent along each of the game's axes about its origin is the block's where the
// scene puts it (on the floor under a bed, on the bench under a tool, about a carried box's
// middle), so a prop turned, mirrored or scaled on export shows here.
TEST(ModelLoaderTest, PropsFitTheBlocksTheScenesGiveThem) {
  struct Case {
    const char* name;
    glm::vec3 lo, hi;  // metres, the game's axes as the model is made
  };
  const Case cases[] = {
      // A room's front: 5.7 m between the walls, the door folded back towards the hall (-x).
      {"cage_front_blue", {-0.16f, 0.0f, -2.87f}, {0.05f, 2.29f, 2.87f}},
      {"cage_front_plum", {-0.16f, 0.0f, -2.87f}, {0.05f, 2.29f, 2.87f}},
      {"bed_oval", {-0.7f, 0.0f, -0.5f}, {0.7f, 0.29f, 0.5f}},
      {"bed_round", {-0.55f, 0.0f, -0.47f}, {0.55f, 0.32f, 0.47f}},
      {"bowl_food", {-0.2f, 0.0f, -0.2f}, {0.2f, 0.14f, 0.2f}},
      {"bowl_water", {-0.2f, 0.0f, -0.2f}, {0.2f, 0.14f, 0.2f}},
      // What a bowl holds lies inside it, up to its rim.
      {"bowl_kibble", {-0.17f, 0.03f, -0.17f}, {0.17f, 0.14f, 0.17f}},
      {"bowl_water_fill", {-0.17f, 0.09f, -0.17f}, {0.17f, 0.11f, 0.17f}},
      // The tub's rims 1.7 x 2.3 m, its shower column at the north end (+z).
      {"wash_tub", {-0.86f, 0.0f, -1.16f}, {0.86f, 2.1f, 1.24f}},
      {"wash_bench", {-1.4f, 0.0f, -0.3f}, {1.4f, 0.9f, 0.3f}},
      {"tool_shower", {-0.06f, 0.0f, -0.06f}, {0.06f, 0.31f, 0.1f}},
      {"tool_shampoo", {-0.07f, 0.0f, -0.05f}, {0.07f, 0.32f, 0.06f}},
      {"tool_sponge", {-0.14f, 0.0f, -0.09f}, {0.14f, 0.12f, 0.09f}},
      {"tool_dryer", {-0.08f, 0.0f, -0.14f}, {0.08f, 0.26f, 0.16f}},
      // The desk's top at 0.8 m, pens and a photo on it.
      {"office_desk", {-1.1f, 0.0f, -0.5f}, {1.1f, 0.99f, 0.5f}},
      {"office_chair", {-0.3f, 0.0f, -0.28f}, {0.3f, 1.07f, 0.3f}},
      // Facing +x from the desk top: the keyboard towards the chair.
      {"office_computer", {-0.15f, 0.0f, -0.45f}, {0.53f, 0.69f, 0.45f}},
      {"cupboard", {-1.03f, 0.0f, -0.4f}, {1.03f, 2.0f, 0.44f}},
      {"supply_table", {-0.3f, 0.0f, -0.9f}, {0.3f, 0.83f, 0.9f}},
      // The table's top at 1.19 m, where the animal is laid.
      {"exam_table", {-0.6f, 0.0f, -1.0f}, {0.6f, 1.22f, 1.08f}},
      // Facing -x, its screen 1.1 m up.
      {"hospital_computer", {-0.28f, 0.0f, -0.45f}, {0.23f, 1.49f, 0.45f}},
      {"med_cabinet", {-0.42f, 0.0f, -0.4f}, {0.42f, 1.0f, 0.41f}},
      {"supply_shelf", {-1.5f, 0.0f, -0.5f}, {1.5f, 1.0f, 0.5f}},
      // Things that are only models: hung by their backs on a wall, or standing in a corner.
      {"care_poster", {-0.35f, -0.5f, 0.0f}, {0.35f, 0.5f, 0.03f}},
      {"pin_board", {-0.7f, -0.45f, 0.0f}, {0.7f, 0.45f, 0.05f}},
      {"pot_plant", {-0.28f, 0.0f, -0.33f}, {0.4f, 1.21f, 0.38f}},
      {"vet_scale", {-0.4f, 0.0f, -0.3f}, {0.4f, 1.09f, 0.3f}},
      {"medical_box", {-0.3f, -0.19f, -0.25f}, {0.3f, 0.25f, 0.26f}},
      {"food_box", {-0.3f, -0.2f, -0.26f}, {0.31f, 0.21f, 0.26f}},
      {"food_bag", {-0.14f, -0.22f, -0.1f}, {0.14f, 0.23f, 0.11f}},
      {"water_jug", {-0.14f, -0.22f, -0.1f}, {0.14f, 0.23f, 0.12f}},
      {"bandage_roll", {-0.08f, -0.13f, -0.11f}, {0.08f, 0.09f, 0.19f}},
      {"bandage_wrap", {-0.28f, -0.08f, -0.28f}, {0.28f, 0.06f, 0.28f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::ModelLoadResult result = ModelLoader::LoadFile(kModels + "/" + c.name + ".glb");
    ASSERT_NE(result.model, nullptr) << result.error;
    const engine::ModelData& model = *result.model;
    EXPECT_TRUE(model.skins.empty());
    EXPECT_TRUE(model.clips.empty());
    // Every vertex where its node places it.
    engine::NodePose pose;
    pose.Reset(model);
    std::vector<glm::mat4> nodes;
    pose.ModelSpace(model, nodes);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (std::size_t n = 0; n < model.nodes.size(); ++n) {
      if (model.nodes[n].mesh < 0) continue;
      for (const auto& prim : model.meshes[model.nodes[n].mesh].primitives) {
        for (const glm::vec3& p : prim.positions) {
          const glm::vec3 at(nodes[n] * glm::vec4(p, 1.0f));
          lo = glm::min(lo, at);
          hi = glm::max(hi, at);
        }
      }
    }
    for (int axis = 0; axis < 3; ++axis) {
      const float slack = std::max(0.02f, 0.08f * (c.hi[axis] - c.lo[axis]));
      EXPECT_NEAR(lo[axis], c.lo[axis], slack) << "axis " << axis;
      EXPECT_NEAR(hi[axis], c.hi[axis], slack) << "axis " << axis;
    }
    // Small: a runaway export (a modifier left on, a subdivision) shows here.
    EXPECT_LT(model.VertexCount(), 6000u);
  }
}

// Each damaged file is refused with a reason naming the fault; none gives a model.
TEST(ModelLoaderTest, RefusesDamagedFilesWithTheirReason) {
  const std::vector<std::uint8_t> good = ReadFile(kModels + "/dog_luna.glb");
  ASSERT_FALSE(good.empty());
  struct Case {
    const char* name;
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* reason;  // a part of the error text
  };
  const auto edited = [&good](std::function<void(Glb&)> edit) {
    return [&good, edit] {
      Glb glb = Glb::Parse(good);
      edit(glb);
      return glb.Bytes();
    };
  };
  const std::vector<Case> cases = {
      {"empty", [] { return std::vector<std::uint8_t>{}; }, "too short"},
      {"not a model", [] { return std::vector<std::uint8_t>(64, 'x'); }, ""},
      {"truncated in the JSON",
       [&good] { return std::vector<std::uint8_t>(good.begin(), good.begin() + 400); }, ""},
      {"truncated in the binary chunk",
       [&good] { return std::vector<std::uint8_t>(good.begin(), good.end() - 5000); }, ""},
      {"a skin joint that is no node", edited([](Glb& g) { g.doc["skins"][0]["joints"][3] = 999; }),
       "joint"},
      {"a skin with fewer inverse binds than joints", edited([](Glb& g) {
         const int a = g.doc["skins"][0]["inverseBindMatrices"];
         g.doc["accessors"][a]["count"] = 2;
       }),
       "inverse binds"},
      {"a vertex bound to a joint its skin lacks", edited([](Glb& g) {
         auto& joints = g.doc["skins"][0]["joints"];
         joints.erase(joints.size() - 1);
         g.doc["accessors"][g.doc["skins"][0]["inverseBindMatrices"].get<int>()]["count"] =
             joints.size();
       }),
       "joint"},
      {"positions past the end of their buffer view", edited([](Glb& g) {
         const int a = g.doc["meshes"][0]["primitives"][0]["attributes"]["POSITION"];
         g.doc["accessors"][a]["byteOffset"] = 4000000;
       }),
       ""},
      {"a triangle naming a missing vertex", edited([](Glb& g) {
         const int a = g.doc["meshes"][0]["primitives"][0]["indices"];
         g.doc["accessors"][a]["count"] = 3;
         const int view = g.doc["accessors"][a]["bufferView"];
         const std::size_t at = g.doc["bufferViews"][view].value("byteOffset", 0) +
                                g.doc["accessors"][a].value("byteOffset", 0);
         const int type = g.doc["accessors"][a]["componentType"];
         if (type == 5123) {
           const std::uint16_t big = 60000;
           std::memcpy(g.bin.data() + at, &big, 2);
         } else {
           const std::uint32_t big = 60000;
           std::memcpy(g.bin.data() + at, &big, 4);
         }
       }),
       "vertex"},
      {"a node tree with a cycle", edited([](Glb& g) {
         g.doc["nodes"][0]["children"].push_back(g.doc["scenes"][0]["nodes"][0]);
       }),
       ""},
      {"a clip moving a missing node",
       edited([](Glb& g) { g.doc["animations"][0]["channels"][0]["target"]["node"] = 500; }), ""},
      {"far too many vertices", [] { return Soup(ModelLoader::kMaxVertices + 3).Bytes(); },
       "vertices"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::ModelLoadResult result = Load(c.bytes());
    EXPECT_EQ(result.model, nullptr);
    EXPECT_FALSE(result.error.empty());
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
  }
  // The same edits' untouched file, and a soup under the limit, still load.
  EXPECT_NE(Load(Glb::Parse(good).Bytes()).model, nullptr) << Load(Glb::Parse(good).Bytes()).error;
  const engine::ModelLoadResult soup = Load(Soup(300).Bytes());
  ASSERT_NE(soup.model, nullptr) << soup.error;
  EXPECT_EQ(soup.model->VertexCount(), 300u);
}

TEST(ModelLoaderTest, MirrorsIntoTheGamesAxesAndKeepsTrianglesFacingOut) {
  // One triangle, counter-clockwise seen from +z in glTF's right-handed axes.
  Glb glb = Soup(3);
  const float p[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  std::memcpy(glb.bin.data(), p, sizeof p);
  glb.doc["nodes"][0]["translation"] = {2.0, 0.0, 0.0};
  const engine::ModelLoadResult result = Load(glb.Bytes());
  ASSERT_NE(result.model, nullptr) << result.error;
  const auto& prim = result.model->meshes[0].primitives[0];
  EXPECT_FLOAT_EQ(prim.positions[1].x, -1.0f);
  EXPECT_FLOAT_EQ(result.model->nodes[0].translation.x, -2.0f);
  // Mirrored and re-wound, the winding's normal (by the usual cross product, as the generated
  // meshes have it) still points where the face did, along +z; mirrored alone it would not.
  const glm::vec3 a = prim.positions[prim.indices[0]], b = prim.positions[prim.indices[1]],
                  c = prim.positions[prim.indices[2]];
  EXPECT_GT(glm::cross(b - a, c - a).z, 0.0f);
}

TEST(ModelLoaderTest, LibraryLogsAMissingOrDamagedFileOnceAndDrawsNothing) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("shelter-models-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(kModels + "/cat_bella.glb", dir / "cat_bella.glb",
                             std::filesystem::copy_options::overwrite_existing);
  {
    std::ofstream bad(dir / "broken.glb", std::ios::binary);
    bad << "glTF but not really";
  }
  platform::LogCapture log;
  engine::ModelLibrary library(dir.string());
  EXPECT_NE(library.Get("cat_bella"), nullptr);
  EXPECT_EQ(library.Get("cat_bella"), library.Get("cat_bella"));  // read once, shared
  EXPECT_EQ(library.Get("broken"), nullptr);
  EXPECT_EQ(library.Get("broken"), nullptr);
  EXPECT_EQ(library.Get("absent"), nullptr);
  EXPECT_EQ(library.Get("../models/cat_bella"), nullptr);
  EXPECT_EQ(log.Count("broken.glb"), 1);
  EXPECT_EQ(log.Count("absent.glb"), 1);
  EXPECT_EQ(log.Count("not a model name"), 1);
  EXPECT_EQ(library.loadedCount(), 1u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace enginetest
