// The shelter's props as models: a bowl's contents follow the meal eaten from it (full when
// filled, sinking and narrowing while its animal eats beside it, gone when eaten, full again on a
// refill); a model shown on a scaled block keeps its modelled size with the block standing in
// for it; and every model the play scene names has its file, the props on the things they
// draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/App.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/WebFakeClient.h"
#include "scenes/GameplayScene.h"
#include "scenes/gameplay/BowlFill.h"
#include "scenes/gameplay/ShelterProps.h"

namespace shelter {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class PropModelsTest : public ::testing::Test {
 protected:
  PropModelsTest() {
    bowl_ = &world_.CreateGameObject("FoodFilling");
    bowl_->transform().SetPosition(Vector3(23.1f, -8.11f, -8.5f));
    contents_ = &world_.CreateGameObject("Contents", &bowl_->transform());
    contents_->transform().localPosition = Vector3(0.0f, 0.02f, 0.0f);
    fill_ = &bowl_->AddComponent<BowlFill>();
    fill_->contents = contents_->transform();
  }
  ~PropModelsTest() override { Time::timeScale = 1.0; }

  Animator& Eater(const std::string& name, Vector3 offset, const char* meal) {
    GameObject& animal = world_.CreateGameObject(name);
    animal.transform().SetPosition(bowl_->transform().position() + offset);
    auto& animator = animal.AddComponent<Animator>(
        std::initializer_list<std::string_view>{"CanWalk", "CanEat", meal});
    fill_->eaters.emplace_back(animator);
    return animator;
  }

  void Run(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += kFrame) world_.Step(kFrame);
  }

  World world_;
  GameObject* bowl_ = nullptr;
  GameObject* contents_ = nullptr;
  BowlFill* fill_ = nullptr;
};

TEST_F(PropModelsTest, ContentsFollowTheMealEatenFromTheBowl) {
  struct Case {
    const char* what;
    Vector3 offset;    // where the animal stands from the bowl
    const char* meal;  // the parameter switched on (none: "")
    bool active;       // the animal is in play (the other feeding level's is not)
    double timeScale;  // 0: the game is paused
    double seconds;
    float level;
  };
  const Case cases[] = {
      {"eating beside it, half the meal", {0.4f, 0.0f, 0.3f}, "CanEat", true, 1.0, 2.5, 0.5f},
      {"eating beside it, the whole meal", {0.4f, 0.0f, 0.0f}, "CanEat", true, 1.0, 7.0, 0.0f},
      {"drinking beside it", {0.0f, 0.0f, -0.5f}, "IsDrinking", true, 1.0, 2.5, 0.5f},
      {"eating at the other bowl, 3 m on", {0.4f, 0.0f, 3.0f}, "CanEat", true, 1.0, 2.5, 1.0f},
      {"standing beside it, not eating", {0.4f, 0.0f, 0.0f}, "", true, 1.0, 2.5, 1.0f},
      {"an eater out of play", {0.4f, 0.0f, 0.0f}, "CanEat", false, 1.0, 2.5, 1.0f},
      {"eating while the game is paused", {0.4f, 0.0f, 0.0f}, "CanEat", true, 0.0, 2.5, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fill_->eaters.clear();
    fill_->Refill();
    Animator& eater = Eater(c.what, c.offset, "IsDrinking");
    if (*c.meal != '\0') eater.SetBool(c.meal, true);
    eater.gameObject().SetActive(c.active);
    Time::timeScale = c.timeScale;
    Run(c.seconds);
    Time::timeScale = 1.0;
    EXPECT_NEAR(fill_->level, c.level, 0.02f);
    // Sunk and narrowed by how much is gone; an emptied bowl shows nothing.
    const Transform& shown = contents_->transform();
    EXPECT_NEAR(shown.localPosition.y, 0.02f - (1.0f - c.level) * BowlFill::kSink, 0.003f);
    EXPECT_NEAR(shown.localScale.x, BowlFill::kNarrow + (1.0f - BowlFill::kNarrow) * c.level,
                0.005f);
    EXPECT_FLOAT_EQ(shown.localScale.y, 1.0f);
    EXPECT_EQ(contents_->activeSelf(), c.level > 0.0f);
    eater.gameObject().SetActive(false);
  }
}

TEST_F(PropModelsTest, ARefillAfterAMealShowsTheBowlFullAgain) {
  Eater("Luna", Vector3(0.5f, 0.0f, 0.0f), "IsDrinking").SetBool("CanEat", true);
  Run(6.0);
  ASSERT_FALSE(contents_->activeSelf());
  fill_->eaters.front()->SetBool("CanEat", false);
  fill_->Refill();
  EXPECT_FLOAT_EQ(fill_->level, 1.0f);
  EXPECT_TRUE(contents_->activeSelf());
  EXPECT_NEAR(contents_->transform().localPosition.y, 0.02f, 1e-5f);
  EXPECT_FLOAT_EQ(contents_->transform().localScale.x, 1.0f);
  Run(1.0);  // nobody eats: it stays full
  EXPECT_FLOAT_EQ(fill_->level, 1.0f);
}

TEST_F(PropModelsTest, AModelOnAScaledBlockKeepsItsSizeWithTheBlockStandingIn) {
  // A monitor-like block (scaled, turned with its parent) and a solid (a unit-scale parent with
  // a scaled "Shape" child): each model's world scale is one, and what the scene drew stands in.
  GameObject& desk = world_.CreateGameObject("Desk");
  desk.transform().SetRotation(EulerToQuaternion(Vector3(0.0f, -90.0f, 0.0f)));
  GameObject& monitor = ShelterProps::Shape(&desk.transform(), "Monitor", Vector3(1.0f, 2.0f, 3.0f),
                                            Vector3(0.1f, 0.6f, 0.9f), glm::vec4(1.0f));
  GameObject& cupboard = ShelterProps::Solid(nullptr, "Cupboard", Vector3(-2.0f, 1.0f, 0.0f),
                                             Vector3(0.8f, 2.0f, 2.0f), glm::vec4(1.0f));
  struct Case {
    GameObject* object;
    Vector3 at;
    Renderer* standIn;
  };
  const Case cases[] = {
      {&monitor, Vector3(1.0f, 1.5f, 3.0f), monitor.GetComponent<Renderer>()},
      {&cupboard, Vector3(-2.0f, 0.0f, 0.0f),
       cupboard.transform().Find("Shape")->gameObject().GetComponent<Renderer>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object->name);
    GameObject& model = ShelterProps::ShowModel(*c.object, "office_computer", c.at);
    EXPECT_EQ(model.transform().parent(), &c.object->transform());
    const glm::mat4 world = model.transform().localToWorldMatrix();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(glm::length(glm::vec3(world[axis])), 1.0f, 1e-4f) << "axis " << axis;
    }
    const Vector3 placed(world[3]);
    EXPECT_NEAR(glm::length(placed - c.at), 0.0f, 1e-4f);
    // Turned as the object is: its front is the object's.
    const glm::vec3 front = glm::normalize(glm::vec3(world[2]));
    const glm::vec3 objectFront =
        glm::normalize(glm::vec3(c.object->transform().localToWorldMatrix()[2]));
    EXPECT_NEAR(glm::dot(front, objectFront), 1.0f, 1e-4f);
    const auto& renderer = *model.GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(renderer.model, "office_computer");
    ASSERT_EQ(renderer.standIns.size(), 1u);
    EXPECT_EQ(renderer.standIns.front().get(), c.standIn);
  }
}

TEST(PropModelsSceneTest, EveryModelThePlaySceneNamesHasItsFileAndThePropsHangOnTheirThings) {
  // The play scene as a feeding level builds it (every level's things are built), headless.
  platform::Log::SetConsole(false);
  const platform::Config config = platform::Config::Load(App::ShippedConfigPath());
  platform::MemoryPrefStore prefs;
  platform::WebFakeClient web;
  World world;
  world.SetPrefs(prefs);
  world.SetConfig(config);
  world.SetWeb(&web);
  world.RegisterScene("GameplayScene", &GameplayScene::Build);
  prefs.SetInt("Levels", 3);
  prefs.SetInt("CanShowPathways", 1);
  world.OpenScene("GameplayScene");
  world.Step(1.0 / 60);

  // A misspelt name would only log a warning in the window and draw the blocks: none is.
  const std::string models = App::AssetsDir() + "/models/";
  std::set<std::string> named;
  for (const auto& object : world.objects()) {
    if (const auto* shown = object->GetComponent<SkinnedMeshRenderer>()) named.insert(shown->model);
  }
  for (const std::string& name : named) {
    EXPECT_TRUE(std::filesystem::exists(models + name + ".glb")) << name;
  }
  // The props hang on what they draw, in place of its blocks.
  struct Case {
    const char* path;
    const char* model;
    std::size_t standIns;
  };
  const Case cases[] = {
      {"Shelter/DogCages/RoomA/Model", "cage_front_blue", 0},
      {"Shelter/CatCages/RoomC/Model", "cage_front_plum", 0},
      {"Shelter/DogCages/DogCage_0/Bed/Model", "bed_oval", 1},
      {"Shelter/CatCages/CatCage_2/Bed/Model", "bed_round", 1},
      {"Shelter/DogCages/DogCage_1/Water/Model", "bowl_water", 1},
      {"Shelter/DogCages/DogCage_0/FoodFilling/Contents/Model", "bowl_kibble", 1},
      {"Shelter/Bath/WashStation/Model", "wash_tub", 5},
      {"Shelter/Bath/WashStation/Bench/PlayerHandDrayer/Model", "tool_dryer", 1},
      {"Shelter/Office/ComputerSeat/Monitor/Model", "office_computer", 1},
      {"Shelter/Hospital/ExamTable/Model", "exam_table", 1},
      {"Levels/Level3/Food/Model", "food_bag", 1},
      // The vehicles, the drone's parcel and the compound: a solid block stands in with its
      // drawn shape, a fence's one block for each of its runs.
      {"Yard/Ambulance/Model", "ambulance", 16},
      {"DeliveryVan/Model", "van", 6},
      {"DeliveryVan/CargoDoor/Model", "van_door", 1},
      {"Gameplay/DroneCutScene/Parcel/Box/Model", "drone_parcel", 1},
      {"Shelter/Doorways/MainGate/Model", "gate", 1},
      {"Shelter/Decoration/WindmillRotor/Model", "windmill_wheel", 4},
      {"Shelter/WorldEdges/FarFence/Model", "fence", 1},
  };
  const auto find = [&world](const std::string& path) -> GameObject* {
    const auto slash = path.find('/');
    for (const auto& object : world.objects()) {
      if (object->transform().parent() != nullptr || object->name != path.substr(0, slash))
        continue;
      if (Transform* found = object->transform().Find(path.substr(slash + 1))) {
        return &found->gameObject();
      }
    }
    return nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    GameObject* object = find(c.path);
    ASSERT_NE(object, nullptr);
    const auto* shown = object->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->model, c.model);
    EXPECT_EQ(shown->standIns.size(), c.standIns);
    // Headless, the blocks still draw and the model reads no file.
    for (const Ref<Renderer>& standIn : shown->standIns) EXPECT_TRUE(standIn->enabled());
  }
}

}  // namespace
}  // namespace shelter
