// Loaded models in the frame, built headless: an animal's palette through the frame builder,
// the stand-ins a vehicle's model replaces, wheels that roll with the distance driven, a light
// bar that flashes only while driving, and a missing file drawn as before.
#ifdef SHELTER_TEST_WINDOW
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/ModelSubmitter.h"
#include "engine/render/SceneModels.h"
#include "platform/Log.h"

namespace {

using namespace engine;

class ModelSubmitterTest : public ::testing::Test {
 protected:
  ModelSubmitterTest() {
    Time::Reset();
    GameObject& eye = world.CreateGameObject("Eye");
    eye.AddComponent<Camera>();
    eye.transform().localPosition = {0, 1, -6};
    submitter = ModelSubmitter::Install(world, std::string(SHELTER_SOURCE_DIR) + "/assets/models");
  }
  // One drawn frame, `seconds` of game time after the last.
  void Frame(float seconds = 1.0f / 60.0f) {
    Time::time += seconds;
    ++Time::frameCount;
    submitter->BeforeFrame(world);
    builder.Build(world, 16.0f / 9.0f, 60.0f, frame);
  }

  World world;
  std::unique_ptr<ModelSubmitter> submitter;
  FrameBuilder builder;
  SceneFrame frame;
};

TEST_F(ModelSubmitterTest, AnAnimalIsItsSkinnedModelPosedByItsAnimatorAndFreezesWithGameTime) {
  GameObject& dog = world.CreateGameObject("Luna");
  auto& animator = dog.AddComponent<Animator>(
      std::initializer_list<std::string_view>{"CanWalk", "CanSit", "CanEat", "PickedUp"});
  dog.AddComponent<SkinnedMeshRenderer>("dog_luna");
  animator.SetBool("CanEat", true);
  Frame();
  ASSERT_GE(frame.meshes.size(), 3u);  // coat, markings, eyes
  EXPECT_TRUE(frame.items.empty()) << "no primitive assembly besides the model";
  const int joints = frame.meshes.front().jointCount;
  EXPECT_GE(joints, 20);
  EXPECT_EQ(frame.joints.size(), static_cast<std::size_t>(joints)) << "one palette, shared";
  for (int i = 0; i < 30; ++i) Frame();
  const std::vector<glm::mat4> eating = frame.joints;
  Frame(0.0f);  // game time stands still
  Frame(0.0f);
  EXPECT_EQ(frame.joints, eating);
  Frame();
  EXPECT_NE(frame.joints, eating);
}

TEST_F(ModelSubmitterTest, AVehicleReplacesItsStandInsRollsItsWheelsAndFlashesWhileDriving) {
  GameObject& ambulance = world.CreateGameObject("Ambulance");
  GameObject& shell = world.CreateGameObject("Body", &ambulance.transform());
  auto& shellRenderer = shell.AddComponent<Renderer>(Primitive::Cube);
  GameObject& shown = world.CreateGameObject("Model", &ambulance.transform());
  auto& model = shown.AddComponent<SkinnedMeshRenderer>("ambulance");
  model.standIns.emplace_back(shellRenderer);
  Frame();
  EXPECT_FALSE(shellRenderer.enabled()) << "the shape stands in only while there is no model";
  Frame();
  EXPECT_TRUE(frame.items.empty());
  ASSERT_GT(frame.meshes.size(), 10u);

  // The parts whose matrices change, relative to the body, as it drives are the wheels.
  const auto snapshot = frame.meshes;
  auto lamps = [this] {
    std::vector<float> glow;
    for (const SceneMeshItem& item : frame.meshes) {
      const glm::vec3 c(item.material.baseColor);
      if (c.z > 4.0f * c.x && c.z > 0.1f) glow.push_back(c.z);  // the blue lamp
    }
    return glow;
  };
  ASSERT_EQ(lamps().size(), 1u);
  const float parked = lamps()[0];
  float brightest = 0.0f, dimmest = 1.0f;
  for (int i = 0; i < 30; ++i) {
    ambulance.transform().localPosition.z += 0.2f;  // 12 m/s
    Frame();
    brightest = std::max(brightest, lamps()[0]);
    dimmest = std::min(dimmest, lamps()[0]);
  }
  EXPECT_LT(parked, 0.5f) << "parked, the light bar is off";
  EXPECT_GT(brightest, dimmest * 2.0f) << "driving, it flashes";
  int turned = 0;
  ASSERT_EQ(frame.meshes.size(), snapshot.size());
  for (std::size_t i = 0; i < snapshot.size(); ++i) {
    // Compare in the ambulance's own frame: what turned relative to the body.
    const glm::mat4 before = snapshot[i].model;
    const glm::mat4 after =
        glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -6.0f)) * frame.meshes[i].model;
    float change = 0.0f;
    for (int c = 0; c < 3; ++c) change += glm::length(glm::vec3(after[c]) - glm::vec3(before[c]));
    if (change > 0.05f) ++turned;
  }
  EXPECT_EQ(turned, 8) << "four wheels, each a tyre and a hub";
}

TEST_F(ModelSubmitterTest, AMissingFileLogsOnceAndDrawsWhatItDidBefore) {
  platform::LogCapture log;
  GameObject& dog = world.CreateGameObject("Stray");
  dog.AddComponent<SkinnedMeshRenderer>("dog_nobody");
  GameObject& car = world.CreateGameObject("Car");
  auto& body = car.AddComponent<Renderer>(Primitive::Cube);
  GameObject& shown = world.CreateGameObject("Model", &car.transform());
  shown.AddComponent<SkinnedMeshRenderer>("car_nobody").standIns.emplace_back(body);
  Frame();
  Frame();
  EXPECT_TRUE(frame.meshes.empty());
  EXPECT_TRUE(body.enabled());
  // The dog as its generated assembly (many shapes), the car as its one stand-in shape.
  EXPECT_GT(frame.items.size(), 10u);
  EXPECT_EQ(log.Count("dog_nobody.glb"), 1);
  EXPECT_EQ(log.Count("car_nobody.glb"), 1);
}

}  // namespace
#endif  // SHELTER_TEST_WINDOW
