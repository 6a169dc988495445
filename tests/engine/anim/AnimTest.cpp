// Animator parameters, the clip player, and what the renderer registry lists as showing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Outline.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/RendererRegistry.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Functions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::Animator;

// Each test builds its objects in the fixture's world, then steps time or switches objects and
// components on and off, and reads the outcome from the components or the registry. A wrong
// parameter, clip or texture name must leave the state as it was and log a message, which the
// tests count through the fixture's log.
class AnimTest : public WorldFixture {
 protected:
  engine::RendererRegistry& registry() { return world->GetOrAddSystem<engine::RendererRegistry>(); }
  // Compares addresses, so only this very object counts as listed. T is deduced from both
  // arguments and must agree, which is why callers cast the skinned model to Renderer first.
  template <typename T>
  static bool Lists(const std::vector<T*>& list, const T& item) {
    return std::find(list.begin(), list.end(), &item) != list.end();
  }
};

TEST_F(AnimTest, AnimatorKeepsDeclaredBoolsAndWarnsOnceAboutAnUndeclaredName) {
  // The list type is spelled out because a template parameter cannot be deduced from a bare braced
  // list.
  Animator& animator = world->CreateGameObject("Dog").AddComponent<Animator>(
      std::initializer_list<std::string_view>{"CanWalk", "CanSit", "PickedUp"});
  animator.SetBool("CanWalk", true);
  animator.SetBool("CanSit", false);
  EXPECT_TRUE(animator.GetBool("CanWalk"));
  EXPECT_FALSE(animator.GetBool("CanSit"));

  animator.SetBool("CanFly", true);
  EXPECT_FALSE(animator.GetBool("CanFly"));
  // The same wrong name a second time adds no second message, so the count below stays at 1.
  animator.SetBool("CanFly", true);
  EXPECT_FALSE(animator.HasParameter("CanFly"));  // a wrong name never becomes a parameter
  EXPECT_EQ(logs.Count("parameter 'CanFly' does not exist on 'Dog'"), 1);
  // Still the three declared names. PickedUp was never set and reads false.
  EXPECT_EQ(animator.parameters().size(), 3u);
  EXPECT_FALSE(animator.GetBool("PickedUp"));
  EXPECT_EQ(logs.ErrorCount(), 0);
}

TEST_F(AnimTest, AnimationPlaysNamedClipsOnGameTimeAndKeepsItsClipOnAnUnknownName) {
  auto& dog = world->CreateGameObject("PlayerDog").AddComponent<engine::Animation>();
  dog.AddClip("Simple Idle", 2.0, true);
  dog.AddClip("Jump", 0.5, false);
  EXPECT_EQ(dog.currentClip(), "");

  ASSERT_TRUE(dog.Play("Jump"));
  // A failed Play returns false and does not interrupt the clip that is running.
  EXPECT_FALSE(dog.Play("Dance"));
  EXPECT_EQ(logs.Count("no clip named 'Dance' on 'PlayerDog'"), 1);
  EXPECT_TRUE(dog.IsPlaying("Jump"));
  // Exactly the length of Jump: reaching the end is enough to stop it, though its name stays as
  // the current clip.
  StepSeconds(0.5);
  EXPECT_FALSE(dog.isPlaying());  // a clip that does not loop ends
  EXPECT_EQ(dog.currentClip(), "Jump");

  ASSERT_TRUE(dog.Play("Simple Idle"));
  // The looping clip is 2 s long, so 2.5 s of play wraps round to 0.5.
  StepSeconds(2.5);
  EXPECT_TRUE(dog.IsPlaying("Simple Idle"));
  EXPECT_NEAR(dog.time(), 0.5, 1e-6);
  // Clips follow scaled time: at scale 0 a further second leaves the position at 0.5.
  engine::Time::timeScale = 0.0;
  StepSeconds(1.0);
  EXPECT_NEAR(dog.time(), 0.5, 1e-6);
}

TEST_F(AnimTest, DefaultClipPlaysWhenTheObjectIsShown) {
  engine::GameObject& cat = world->CreateGameObject("Cat");
  // Hidden before the player is added, so that showing the object is what starts the clip, by
  // which time the clip is both added and named as the default.
  cat.SetActive(false);
  auto& player = cat.AddComponent<engine::Animation>();
  player.AddClip("Walk");
  player.clip = "Walk";
  EXPECT_FALSE(player.isPlaying());
  cat.SetActive(true);
  EXPECT_TRUE(player.IsPlaying("Walk"));
}

TEST_F(AnimTest, RegistryListsRenderersAndOutlinesWhileTheyShow) {
  engine::GameObject& dog = world->CreateGameObject("Dog");
  auto& model = dog.AddComponent<engine::SkinnedMeshRenderer>("Dog");
  auto& outline = dog.AddComponent<engine::Outline>();
  // A child of the dog: hiding the dog hides the bowl too, while switching off the dog's own
  // components leaves it showing.
  engine::GameObject& bowl = world->CreateGameObject("Bowl", &dog.transform());
  auto& bowlRenderer = bowl.AddComponent<engine::Renderer>(engine::Primitive::Cylinder);

  EXPECT_EQ(dog.GetComponent<engine::Renderer>(), &model);  // the game finds it as a renderer
  EXPECT_TRUE(Lists(registry().renderers(), static_cast<engine::Renderer&>(model)));
  EXPECT_TRUE(outline.isHighlighted());

  struct Change {
    const char* what;
    std::function<void()> apply;
    bool modelShows, outlineShows, bowlShows;
  };
  // The rows build on each other, so their order matters: the model is still off in the "outline
  // off" row. Hiding the model alone keeps the outline listed, as each component is listed by its
  // own state and its object's.
  const Change changes[] = {
      {"model hidden", [&] { model.SetEnabled(false); }, false, true, true},
      {"outline off", [&] { outline.SetEnabled(false); }, false, false, true},
      {"both back",
       [&] {
         model.SetEnabled(true);
         outline.SetEnabled(true);
       },
       true, true, true},
      {"object hidden", [&] { dog.SetActive(false); }, false, false, false},
      {"object shown", [&] { dog.SetActive(true); }, true, true, true},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    EXPECT_EQ(Lists(registry().renderers(), static_cast<engine::Renderer&>(model)), c.modelShows);
    EXPECT_EQ(model.isVisible(), c.modelShows);
    EXPECT_EQ(Lists(registry().outlines(), outline), c.outlineShows);
    EXPECT_EQ(outline.isHighlighted(), c.outlineShows);
    EXPECT_EQ(Lists(registry().renderers(), bowlRenderer), c.bowlShows);
  }

  // The lists are read after a frame has passed. The bowl must go with its parent, or renderers()
  // would not be empty, and the references taken above must not be used from here on.
  engine::Destroy(dog);
  Step();
  EXPECT_TRUE(registry().renderers().empty());
  EXPECT_TRUE(registry().outlines().empty());
}

TEST_F(AnimTest, MaterialTakesTheMainTextureOffsetByNameAndWarnsAboutOthers) {
  auto& road = world->CreateGameObject("Road").AddComponent<engine::Renderer>(
      engine::Primitive::Plane, glm::vec4{0.3f, 0.3f, 0.3f, 1.0f});
  road.material().SetTextureOffset("_MainTex", {0.25f, 0.5f});
  // Values far from the first pair, so an offset wrongly applied under the other name would show
  // in the checks below.
  road.material().SetTextureOffset("_BumpMap", {9.0f, 9.0f});
  EXPECT_EQ(road.material().mainTextureOffset, engine::Vector2(0.25f, 0.5f));
  EXPECT_EQ(road.material().GetTextureOffset("_MainTex"), engine::Vector2(0.25f, 0.5f));
  EXPECT_EQ(logs.Count("no texture property '_BumpMap'"), 1);
  EXPECT_EQ(road.material().color, glm::vec4(0.3f, 0.3f, 0.3f, 1.0f));

  // With no materials left there is nothing for material() to refer to, so it throws.
  road.materials.clear();
  EXPECT_THROW(road.material(), engine::IndexOutOfRange);
}

}  // namespace
}  // namespace enginetest
