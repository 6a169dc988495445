// ModelSubmitter: puts each shown animal's loaded model into the frame - its meshes, once
// handed to the scene renderer, and its joint palette posed by the clip its animator chooses.
//
// Owns: the model library of a drawn world, each model's mesh ids in SceneModels, and one
// clip player and chooser per shown SkinnedMeshRenderer.
// Depends on: engine/model (ModelLibrary, ClipChooser, ClipPlayer, NodePose), SceneModels
// (the renderer's seam: AddMesh, the submit hook), Animator / Animation, Time.
// Never: calls GL, or draws anything when the renderer's model has no file or a damaged one:
// Submit answers false and the frame builder draws the generated assembly, as before. Never made
// by a headless run, so headless runs read no model file.
// Design decision: playback advances by the game time between two frames that show the
// object, so a paused game freezes every model mid-clip and a redraw without a step (a
// screenshot) moves nothing; the cost is that an object hidden for a while resumes its clip
// where it was rather than where it would be.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/model/ClipChooser.h"
#include "engine/model/ClipPlayer.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/NodePose.h"
#include "engine/render/SceneFrame.h"

namespace engine {

class SceneModels;
class SkinnedMeshRenderer;
class World;

class ModelSubmitter {
 public:
  ModelSubmitter(SceneModels& models, std::string directory);
  ~ModelSubmitter();
  ModelSubmitter(const ModelSubmitter&) = delete;
  ModelSubmitter& operator=(const ModelSubmitter&) = delete;

  // Makes one for the world's SceneModels and sets its submit hook to it.
  static std::unique_ptr<ModelSubmitter> Install(World& world, const std::string& directory);

  bool Submit(const SkinnedMeshRenderer& renderer, const glm::mat4& world,
              const SceneDrawItem& style, SceneFrame& frame);

  // Reads the model and hands its meshes to the renderer's registry now (a scene's list before
  // its first frame); false when it has no good file.
  bool Prepare(const std::string& name);

  // Before a frame is built: the stand-ins of every renderer whose model loaded are switched
  // off (once), so the model and its primitive stand-ins never show together.
  void BeforeFrame(World& world);

  ModelLibrary& library() { return library_; }

 private:
  // What a rigid part does as its object moves, by its node's or material's name.
  enum class Motion { None, Wheel, SteeredWheel, Rotor };
  struct Part {
    MeshId mesh = 0;
    SceneMaterial material;
    int node = 0;  // the node the mesh hangs on
    bool skinned = false;
    int skin = -1;
    int flash = 0;  // 1 or 2: a lamp that flashes while the object drives, taking turns
  };
  struct NodeMotion {
    int node = 0;
    Motion motion = Motion::None;
    float radius = 0.3f;  // a wheel's
  };
  struct Prepared {
    std::shared_ptr<const ModelData> model;
    std::vector<Part> parts;
    std::vector<NodeMotion> motions;
    bool animal = false;  // has clips: posed by its animator; else moved by its motion
  };
  struct Shown {
    Ref<SkinnedMeshRenderer> renderer;
    const Prepared* prepared = nullptr;
    ClipChooser chooser;
    ClipPlayer player;
    double lastTime = 0.0;
    long long lastFrame = -1;
    // A vehicle's travel: where it was, which way it faced, how far its wheels have rolled.
    glm::vec3 lastPosition{0.0f};
    float lastYaw = 0.0f;
    bool placed = false;
    float rolled = 0.0f;
    float steer = 0.0f;
    float speed = 0.0f;
    float spin = 0.0f;
  };

  const Prepared* Find(const std::string& name);
  void Move(const Prepared& prepared, Shown& shown, const glm::mat4& world, float seconds);
  Shown& ShownFor(const SkinnedMeshRenderer& renderer, const Prepared& prepared);

  SceneModels& models_;
  ModelLibrary library_;
  std::unordered_map<std::string, std::unique_ptr<Prepared>> prepared_;  // nullptr: no model
  std::unordered_map<const SkinnedMeshRenderer*, Shown> shown_;
  std::vector<Ref<SkinnedMeshRenderer>> switched_;  // whose stand-ins are off
  long long sweptFrame_ = 0;
  NodePose pose_, scratch_;
  std::vector<glm::mat4> nodes_;
};

}  // namespace engine
