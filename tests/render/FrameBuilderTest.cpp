// What the renderer is asked to draw, built headless: visibility, highlights, the view's field
// of view and the animal poses.
#ifdef SHELTER_TEST_WINDOW
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Outline.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"

namespace {

using namespace engine;

// Holds a small world with one camera, turns it into a SceneFrame with FrameBuilder and checks the
// numbers in that frame, so no drawing is needed. Tests change objects, the camera or the
// animator's flags and then call Build again, since a frame shows the world as it was when built.
// The world is never stepped here, so a pose that depends on time moves when a test sets
// Time::time itself.
class FrameBuilderTest : public ::testing::Test {
 protected:
  FrameBuilderTest() {
    GameObject& eye = world.CreateGameObject("Eye");
    camera = &eye.AddComponent<Camera>();
    eye.transform().localPosition = {0, 1, -5};
  }
  // Returns a new frame for a 16:9 view. The setting of 60 leaves a camera of 60 degrees unscaled;
  // tests of the field of view pass their own.
  SceneFrame Build(float fovSetting = 60.0f) {
    SceneFrame frame;
    builder.Build(world, 16.0f / 9.0f, fovSetting, frame);
    return frame;
  }
  Animator& Dog(const char* name) {
    GameObject& dog = world.CreateGameObject(name);
    auto& animator = dog.AddComponent<Animator>(
        std::initializer_list<std::string_view>{"CanWalk", "CanSit", "CanEat", "PickedUp"});
    dog.AddComponent<SkinnedMeshRenderer>("Dog");
    return animator;
  }

  World world;
  FrameBuilder builder;
  // Points at the component on the Eye object, which the world owns, so it must not be used after
  // the world is gone.
  Camera* camera = nullptr;
};

TEST_F(FrameBuilderTest, DrawsEnabledRenderersAndHighlightsOutlinedTrees) {
  GameObject& crate = world.CreateGameObject("Crate");
  crate.AddComponent<Outline>();
  // The lid has no Outline itself: its rim must come from the crate, its parent. The crate has no
  // Renderer and so adds no item.
  GameObject& lid = world.CreateGameObject("Lid", &crate.transform());
  lid.AddComponent<Renderer>(Primitive::Cube, glm::vec4(1, 0, 0, 1));
  GameObject& other = world.CreateGameObject("Other");
  auto& hidden = other.AddComponent<Renderer>(Primitive::Sphere);
  world.CreateGameObject("Plain").AddComponent<Renderer>(Primitive::Cylinder);
  hidden.SetEnabled(false);

  SceneFrame frame = Build();
  // Stops the test here if the count is wrong, as the lines below index the items. The disabled
  // sphere leaves two, in the order they were created.
  ASSERT_EQ(frame.items.size(), 2u);
  EXPECT_EQ(frame.items[0].mesh, MeshKind::Cube);
  EXPECT_GT(frame.items[0].rim, 0.0f);
  EXPECT_EQ(frame.items[1].mesh, MeshKind::Cylinder);
  EXPECT_EQ(frame.items[1].rim, 0.0f);

  crate.GetComponent<Outline>()->SetEnabled(false);
  EXPECT_EQ(Build().items[0].rim, 0.0f);
  camera->SetEnabled(false);
  EXPECT_TRUE(Build().items.empty());
}

TEST_F(FrameBuilderTest, FieldOfViewSettingScalesTheCamerasOwn) {
  const auto verticalFov = [](const SceneFrame& frame) {
    // A perspective projection keeps 1 / tan(fov / 2) in [1][1], so this undoes it: a value of 1
    // gives 2 * atan(1) = 90 degrees.
    return glm::degrees(2.0f * std::atan(1.0f / frame.projection[1][1]));
  };
  EXPECT_NEAR(verticalFov(Build(90.0f)), 90.0f, 0.01f);
  camera->fieldOfView = 40.0f;  // a close-up view stays narrower than the player's
  // The setting acts as a factor over 60: 40 * 90 / 60 = 60 degrees.
  EXPECT_NEAR(verticalFov(Build(90.0f)), 60.0f, 0.01f);
}

// The highest point of the parts drawn for `animator`'s dog (the head, when standing).
float TopOfDog(const SceneFrame& frame) {
  float top = -1e9f;
  for (const SceneDrawItem& item : frame.items) {
    // Column 3 of the model matrix is the part's position, so centres are compared, not upper
    // edges. Every rounded box in the frame counts, so the scene should hold a single dog.
    if (item.mesh == MeshKind::RoundedBox) top = std::max(top, item.model[3].y);
  }
  return top;
}

// The quality's draw distance sets where fog is complete, whichever way it changes, and the
// material's texture name picks a surface texture or a pattern.
TEST_F(FrameBuilderTest, DrawDistanceSetsTheFogAndTextureNamesPickSurfaces) {
  SceneFrame frame;
  // Goes up and then down with one reused frame, so a fog distance kept from the build before
  // would show.
  for (float distance : {90.0f, 260.0f, 160.0f}) {
    builder.drawDistance = distance;
    builder.Build(world, 16.0f / 9.0f, 60.0f, frame);
    EXPECT_FLOAT_EQ(frame.fogEnd, distance);
    EXPECT_LT(frame.fogStart, frame.fogEnd * 0.5f);
  }
  // The draw distance is still 160 here, so the nearer far plane of 50 must win.
  camera->farClipPlane = 50.0f;
  builder.Build(world, 16.0f / 9.0f, 60.0f, frame);
  EXPECT_FLOAT_EQ(frame.fogEnd, 50.0f);

  struct Case {
    const char* texture;
    SurfaceTexture surface;
    SurfacePattern pattern;
  };
  const Case cases[] = {
      {"Grass", SurfaceTexture::Grass, SurfacePattern::None},
      {"FloorTiles", SurfaceTexture::Tiles, SurfacePattern::None},
      {"RoadAsphalt", SurfaceTexture::Road, SurfacePattern::None},
      {"FootprintTrail", SurfaceTexture::None, SurfacePattern::Footprints},
      {"Checker", SurfaceTexture::None, SurfacePattern::Checker},
      {"", SurfaceTexture::None, SurfacePattern::None},
  };
  auto& renderer = world.CreateGameObject("Surface").AddComponent<Renderer>(Primitive::Cube);
  for (const Case& c : cases) {
    // The same renderer is renamed for each case, so the name has to be read again at every build.
    renderer.material().mainTexture = c.texture;
    const SceneFrame built = Build();
    ASSERT_EQ(built.items.size(), 1u) << c.texture;
    EXPECT_EQ(built.items[0].texture, c.surface) << c.texture;
    EXPECT_EQ(built.items[0].pattern, c.pattern) << c.texture;
  }
}

TEST_F(FrameBuilderTest, AnimalPoseFollowsItsAnimator) {
  Animator& dog = Dog("Dog");
  const float standing = TopOfDog(Build());
  dog.SetBool("CanEat", true);
  EXPECT_LT(TopOfDog(Build()), standing - 0.05f) << "eating lowers the head";
  // Flags stay set until cleared, so the old pose is switched off before the next is measured.
  dog.SetBool("CanEat", false);
  dog.SetBool("CanSit", true);
  EXPECT_GT(TopOfDog(Build()), standing) << "sitting raises the front";

  // Walking legs move with game time; a carried dog's legs hang still.
  const auto legs = [&] {
    std::vector<glm::vec3> at;
    for (const SceneDrawItem& item : Build().items) {
      // Column 1 is the capsule's own long axis in the world, which turns as a leg swings.
      if (item.mesh == MeshKind::Capsule) at.push_back(glm::vec3(item.model[1]));
    }
    return at;
  };
  dog.SetBool("CanSit", false);
  dog.SetBool("CanWalk", true);
  Time::time = 0.1;
  const auto before = legs();
  Time::time = 0.2;
  EXPECT_NE(before, legs());
  dog.SetBool("CanWalk", false);
  dog.SetBool("PickedUp", true);
  Time::time = 0.1;
  const auto carried = legs();
  Time::time = 0.25;
  const auto later = legs();
  // Both lists are indexed together below, so they must be equally long.
  ASSERT_EQ(carried.size(), later.size());
  for (std::size_t i = 1; i < carried.size(); ++i) {  // [0] is the tail, which wags on
    EXPECT_NEAR(glm::length(carried[i] - later[i]), 0.0f, 0.05f) << i;
  }
}

}  // namespace
#endif  // SHELTER_TEST_WINDOW
