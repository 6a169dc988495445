// Scenes, loading, keep-alive objects, prefabs and finding things.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Functions.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;

// The two scenes are registered as builder functions that run when a scene is loaded, not here, so
// the log starts empty. Each builder makes one object whose Recorder writes events such as
// "Menu.Awake" to the fixture's shared log, which lets a test compare a whole scene change as one
// ordered list.
class SceneTest : public WorldFixture {
 protected:
  SceneTest() {
    world->RegisterScene("Menu", [&](engine::Scene&) {
      auto& menu = world->CreateGameObject("Menu").AddComponent<Recorder>(log, "Menu");
      // With frame recording off, thirty steps add no per-frame entries and the exact event lists
      // below stay short.
      menu.recordFrames = false;
    });
    world->RegisterScene("Play", [&](engine::Scene&) {
      auto& play = world->CreateGameObject("Play").AddComponent<Recorder>(log, "Play");
      play.recordFrames = false;
    });
  }
};

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  ASSERT_TRUE(world->OpenScene("Menu"));
  auto load = engine::SceneManager::LoadSceneAsync("Play");
  // Set before the first Step, because stepping is what carries the load forward; set later, the
  // new scene could already have taken over.
  load->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(load->progress(), 0.0f);
  Step(30);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_EQ(GameObject::Find("Play"), nullptr);  // built but dormant: nothing runs, not found
  EXPECT_TRUE(log.Starting("Play.").empty());

  // The held load needs one more step to finish: the flag itself changes nothing until the world
  // runs a frame.
  load->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Play");
  EXPECT_NE(GameObject::Find("Play"), nullptr);
  EXPECT_EQ(GameObject::Find("Menu"), nullptr);
  // The old scene is disabled and destroyed before the new one awakes, so the two never run side
  // by side. Play.Start is absent because Start has not yet run when the activating step ends,
  // while Menu had thirty earlier steps for its own.
  const std::vector<std::string> expected = {"Menu.Awake",     "Menu.OnEnable",  "Menu.Start",
                                             "Menu.OnDisable", "Menu.OnDestroy", "Play.Awake",
                                             "Play.OnEnable"};
  EXPECT_EQ(log.events, expected);
}

TEST_F(SceneTest, KeptAliveObjectAndItsRoutinesSurviveALoad) {
  ASSERT_TRUE(world->OpenScene("Menu"));
  Recorder& keeper = MakeRecorder("Keeper");
  keeper.recordFrames = false;
  // Marked before the load is asked for; the mark is what takes the object out of the old scene's
  // teardown.
  engine::DontDestroyOnLoad(keeper.gameObject());
  int ticks = 0;
  // The lambda captures nothing and takes the counter as a parameter on purpose. A coroutine keeps
  // its parameters in its own frame, but captures live in the lambda object, a temporary that is
  // gone once this statement ends, so a captured reference would dangle at the first resume.
  keeper.StartRoutine([](int& count) -> engine::Routine {
    for (;;) {
      // Waiting comes before counting, so starting the routine adds nothing and three steps give
      // exactly 3. A frame lost to the scene change would show as 2.
      co_await engine::NextFrame{};
      ++count;
    }
  }(ticks));
  engine::SceneManager::LoadScene("Play");
  Step(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Play");
  EXPECT_EQ(GameObject::Find("Keeper"), &keeper.gameObject());
  EXPECT_EQ(ticks, 3);
  // The object is carried over without being switched off and on again, so its components see no
  // sign of the load.
  EXPECT_TRUE(log.Starting("Keeper.OnDisable").empty());
}

TEST_F(SceneTest, LoadingAnUnknownSceneLogsAndNeverCompletes) {
  // Even an unknown name gives back a load object, so the caller can use the pointer, but code
  // that waits for isDone() would wait forever.
  auto load = engine::SceneManager::LoadSceneAsync("Nowhere");
  Step(3);
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(logs.Contains("Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(SceneTest, InstantiateBuildsAFreshTreeNamedCloneAndAwakesItAtOnce) {
  const engine::Prefab entry{"Entry", [&]() -> GameObject& {
                               GameObject& root = engine::CreateGameObject("Entry");
                               auto& label = engine::CreateGameObject("Label", &root.transform());
                               label.AddComponent<Recorder>(log, "Label").recordFrames = false;
                               // Logged after the Recorder is added, yet "built" comes before
                               // "Label.Awake" in the expected list: waking is held back until the
                               // builder has returned the finished tree.
                               log.Add("built");
                               return root;
                             }};
  GameObject& list = world->CreateGameObject("List");
  // The clone's root has a local position of zero, so its world x must be 10 + 0 = 10. Had its
  // world pose been kept instead, it would read 0.
  list.transform().localPosition = {10, 0, 0};
  GameObject& first = engine::Instantiate(entry, &list.transform());
  GameObject& second = engine::Instantiate(entry, &list.transform());
  EXPECT_EQ(first.name, "Entry(Clone)");
  EXPECT_NE(&first, &second);
  EXPECT_EQ(list.transform().childCount(), 2);
  EXPECT_EQ(first.transform().position().x, 10.0f);  // local pose kept under the parent
  EXPECT_NE(first.transform().Find("Label"), nullptr);
  const std::vector<std::string> expected = {"built", "Label.Awake", "Label.OnEnable",
                                             "built", "Label.Awake", "Label.OnEnable"};
  // No Step has run, so both clones were awakened inside Instantiate itself, and the builder ran
  // once for each.
  EXPECT_EQ(log.events, expected);
  EXPECT_THROW(engine::Instantiate(engine::Prefab{}), engine::MissingReference);
}

TEST_F(SceneTest, FindSeesActiveObjectsByNamePathAndTag) {
  GameObject& canvas = world->CreateGameObject("Canvas");
  GameObject& panel = world->CreateGameObject("Panel", &canvas.transform());
  GameObject& label = world->CreateGameObject("Label", &panel.transform());
  label.tag = "Player";
  EXPECT_EQ(GameObject::Find("Label"), &label);
  EXPECT_EQ(GameObject::Find("Canvas/Panel/Label"), &label);
  EXPECT_EQ(GameObject::Find("/Canvas/Panel"), &panel);
  EXPECT_EQ(GameObject::Find("Panel/Label"), nullptr);  // a path starts at a root
  EXPECT_EQ(GameObject::FindWithTag("Player"), &label);
  // Only the panel is switched off; the label's own flag is untouched, but it is inactive in the
  // hierarchy and so drops out of both searches.
  panel.SetActive(false);
  EXPECT_EQ(GameObject::Find("Label"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  EXPECT_EQ(canvas.transform().Find("Panel/Label"), &label.transform());  // children: any state
}

TEST(LayerMaskTest, NamedLayersAndMasks) {
  // Layer names are held statically, not in a world, so this definition stays in place after the
  // test.
  engine::LayerMask::Define(8, "Interactable");
  EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Interactable"), 8);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
  // An unknown name adds no bit. Its layer number is -1, which cannot be used as a shift count, so
  // it has to be skipped: the result is 1 + 256 = 257.
  EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Interactable", "Nope"}), (1 << 0) | (1 << 8));
}

TEST(RandomTest, IntegerRangeExcludesItsUpperBoundAndSeedsRepeat) {
  engine::Random::InitState(7);
  std::set<int> seen;
  std::vector<int> first;
  for (int i = 0; i < 2000; ++i) {
    const int v = engine::Random::Range(80, 100);
    seen.insert(v);
    first.push_back(v);
  }
  EXPECT_EQ(*seen.begin(), 80);
  EXPECT_EQ(*seen.rbegin(), 99);
  // The values 80 to 99 make 20. With 2000 draws, about 100 for each value, a missing one points
  // to a wrong range rather than bad luck.
  EXPECT_EQ(seen.size(), 20u);
  // An empty range gives its lower bound instead of failing.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  // Seeding again restarts the sequence from its first draw, whatever was drawn in between.
  engine::Random::InitState(7);
  for (int expected : first) ASSERT_EQ(engine::Random::Range(80, 100), expected);
}

TEST(ResourcesTest, LoadByNameAndType) {
  engine::Resources::Register("StoreData", std::make_shared<std::string>("alias"));
  EXPECT_EQ(*engine::Resources::Load<std::string>("StoreData"), "alias");
  // Asking for the right name with the wrong type gives null, not a reinterpreted object.
  EXPECT_EQ(engine::Resources::Load<int>("StoreData"), nullptr);
  EXPECT_EQ(engine::Resources::Load<std::string>("Missing"), nullptr);
  // The registry is shared by the whole process, so it is emptied to keep this entry from later
  // tests.
  engine::Resources::Clear();
}

}  // namespace
}  // namespace enginetest
