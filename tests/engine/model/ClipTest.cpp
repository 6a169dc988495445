// Playing clips on a loaded animal: sampling, cross-fades, frozen game time, the walk's pace
// and which clip the animator's parameters choose.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/model/ClipChooser.h"
#include "engine/model/ClipPlayer.h"
#include "engine/model/ModelLoader.h"
#include "engine/model/NodePose.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::ClipPlayer;
using engine::ModelData;
using engine::NodePose;

// The static local loads the file on the first call and shares the result with the tests that
// follow, so they must not depend on changing it. A failed load is kept too and gives null on
// later calls.
std::shared_ptr<const ModelData> Dog() {
  static const auto model =
      engine::ModelLoader::LoadFile(std::string(SHELTER_SOURCE_DIR) + "/assets/models/dog_luna.glb")
          .model;
  return model;
}

// The angle of the turn between two rotations, in degrees: a dot product of 0.7071 gives 2 x 45 =
// 90. The absolute value treats a quaternion and its negative as equal, and the cap at 1 stops a
// rounding error from making acos return NaN.
float Angle(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// Samples the player's current pose without advancing it, so it can be called repeatedly at one
// moment. The head stands for the whole pose, and its node must exist, since the result of
// FindNode is used directly as an index.
glm::quat Head(const ModelData& model, const ClipPlayer& player) {
  NodePose pose, scratch;
  player.Pose(model, pose, scratch);
  return pose.nodes()[model.FindNode("head")].rotation;
}

TEST(ClipTest, ACrossFadeMovesFromTheOldPoseToTheNewOneOverAQuarterSecond) {
  const auto model = Dog();
  ASSERT_NE(model, nullptr);
  ClipPlayer player;
  player.Play(*model, model->FindClip("Idle"));
  player.Advance(*model, 0.5f);
  const glm::quat idle = Head(*model, player);

  player.Play(*model, model->FindClip("Eat"));  // the head goes down to the bowl
  // No time has passed since the switch, so the pose must still be the old one.
  EXPECT_LT(Angle(Head(*model, player), idle), 0.5f) << "no snap at the switch";
  // 0.1 of the 0.25 seconds: the fade is about 40 percent through, so the head should be clearly
  // away from idle but well short of the full change.
  player.Advance(*model, 0.1f);
  const float partway = Angle(Head(*model, player), idle);
  // 0.3 seconds in all, past the end of the fade.
  player.Advance(*model, 0.2f);
  EXPECT_FLOAT_EQ(player.fade(), 1.0f);
  // A second player that never played Idle serves as the reference. It is advanced by the same 0.3
  // seconds, so both sample Eat at the same time and the difference can only come from a leftover
  // of the old clip.
  ClipPlayer eatOnly;
  eatOnly.Play(*model, model->FindClip("Eat"));
  eatOnly.Advance(*model, 0.3f);
  const float full = Angle(Head(*model, eatOnly), idle);
  EXPECT_GT(partway, 1.0f);
  EXPECT_LT(partway, full * 0.8f);
  EXPECT_LT(Angle(Head(*model, player), Head(*model, eatOnly)), 0.5f);
}

TEST(ClipTest, StoppedGameTimeFreezesThePoseAndLoopsWrap) {
  const auto model = Dog();
  ClipPlayer player;
  const int walk = model->FindClip("Walk");
  player.Play(*model, walk);
  player.Advance(*model, 0.3f);
  const float t = player.time();
  const glm::quat before = Head(*model, player);
  // Many empty steps, so that even a tiny drift for each would add up and show.
  for (int i = 0; i < 100; ++i) player.Advance(*model, 0.0f);  // timeScale 0
  EXPECT_FLOAT_EQ(player.time(), t);
  EXPECT_LT(Angle(Head(*model, player), before), 1e-3f);
  // Advancing by exactly one duration has to wrap back to t; only rounding may differ, hence the
  // tolerance.
  player.Advance(*model, model->clips[walk].duration);  // a whole cycle later: same place
  EXPECT_NEAR(player.time(), t, 1e-4f);
  // A clip that does not loop holds its last pose.
  player.Play(*model, model->FindClip("Shake"), 1.0f, false);
  player.Advance(*model, 10.0f);
  EXPECT_TRUE(player.finished(*model));
}

TEST(ClipTest, ThePaletteOfTheRestPoseLeavesTheBodyWhereItWasModelled) {
  const auto model = Dog();
  NodePose pose;
  pose.Reset(*model);
  std::vector<glm::mat4> nodes, palette;
  // A palette matrix takes a vertex from its bind pose to the joint's current pose. In the rest
  // pose the two cancel out, so each matrix must be the identity. The call appends, so the list
  // starts empty for the sizes to match.
  pose.AppendPalette(*model, 0, nodes, palette);
  ASSERT_EQ(palette.size(), model->skins[0].joints.size());
  for (const glm::mat4& m : palette) {
    for (int c = 0; c < 4; ++c) {
      // glm stores columns first, so m[c][r] is column c, row r; the diagonal is 1 and the rest 0.
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(m[c][r], c == r ? 1.0f : 0.0f, 1e-3f);
    }
  }
}

class ChooserTest : public WorldFixture {};

TEST_F(ChooserTest, TheAnimatorsParametersChooseTheClip) {
  const auto model = Dog();
  auto& animator = world->CreateGameObject("Dog").AddComponent<engine::Animator>(
      std::initializer_list<std::string_view>{"CanWalk", "CanSit", "CanGetUp", "CanEat",
                                              "PickedUp"});
  engine::ClipChooser chooser;
  const glm::vec3 at(0.0f);
  // Each call also moves the chooser's clock on, by one frame unless told otherwise, so the checks
  // below depend on their order. The position stays fixed and the clip player is null, leaving the
  // animator's flags as the only input that changes.
  auto choose = [&](float seconds = 1.0f / 60.0f) {
    return chooser.Choose(*model, &animator, nullptr, at, seconds).clip;
  };
  EXPECT_EQ(choose(), "Idle");
  animator.SetBool("CanWalk", true);
  EXPECT_EQ(choose(), "Walk");
  // CanWalk is still set, so this checks which flag takes precedence.
  animator.SetBool("CanEat", true);  // eating wins over walking onto the bowl
  EXPECT_EQ(choose(), "Eat");
  animator.SetBool("CanEat", false);
  animator.SetBool("CanWalk", false);
  EXPECT_EQ(choose(), "Wag") << "a happy wag after the meal";
  // 200 frames of a sixtieth of a second are about 3.3 seconds, long enough for the wag to end.
  for (int i = 0; i < 200; ++i) choose();
  EXPECT_EQ(choose(), "Idle");
  animator.SetBool("PickedUp", true);
  EXPECT_EQ(choose(), "Carried");
  animator.SetBool("PickedUp", false);
  animator.SetBool("CanSit", true);
  EXPECT_EQ(choose(), "Sit");
  // Eleven seconds on top of the first short call are still a sit; the twelfth turns it into
  // sleep, so the limit lies between about 11 and 12 seconds.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(choose(1.0f), "Sit");
  EXPECT_EQ(choose(1.0f), "Sleep") << "a long sit becomes a sleep";
  // Stopped game time changes nothing.
  EXPECT_EQ(choose(0.0f), "Sleep");
}

TEST_F(ChooserTest, TheWaterBowlDrinksAndARinsesEndShakesOnce) {
  const auto model = Dog();
  auto& animator = world->CreateGameObject("Dog").AddComponent<engine::Animator>(
      std::initializer_list<std::string_view>{"CanWalk", "CanSit", "CanEat", "PickedUp",
                                              "IsDrinking", "ShakeOff"});
  engine::ClipChooser chooser;
  // Kept outside the lambda, which returns only the clip's name, so that the loop flag of the
  // latest choice can be checked as well.
  engine::ClipChoice choice;
  auto choose = [&](float seconds = 1.0f / 60.0f) {
    choice = chooser.Choose(*model, &animator, nullptr, glm::vec3(0.0f), seconds);
    return choice.clip;
  };
  // At a bowl: the water bowl's flag makes it a drink; the flag alone, away from a bowl, is
  // nothing.
  struct Bowl {
    bool canEat, drinking;
    const char* clip;
  };
  for (const Bowl& b :
       {Bowl{true, false, "Eat"}, Bowl{true, true, "Drink"}, Bowl{false, true, "Idle"}}) {
    // A new chooser for each row, because one that remembered the meal in the row before would
    // answer the last row with a wag instead of Idle.
    engine::ClipChooser fresh;
    animator.SetBool("CanEat", b.canEat);
    animator.SetBool("IsDrinking", b.drinking);
    EXPECT_EQ(fresh.Choose(*model, &animator, nullptr, {}, 0.016f).clip, b.clip) << b.clip;
  }
  animator.SetBool("CanEat", true);
  animator.SetBool("IsDrinking", true);
  // The result is not needed, but the call is: the chooser has to see the drink in progress before
  // it can notice that it ended.
  choose();
  animator.SetBool("CanEat", false);
  animator.SetBool("IsDrinking", false);
  EXPECT_EQ(choose(), "Wag") << "a happy wag after the drink";
  for (int i = 0; i < 200; ++i) choose();

  // The rinse ends: one shake, the clip's length, played once, while the flag stays on.
  const float shake = model->clips[model->FindClip("Shake")].duration;
  // Keeps the times below meaningful: shake - 0.1 must stay positive and end inside the clip, and
  // the 0.2 after it must pass the end.
  ASSERT_GT(shake, 0.2f);
  animator.SetBool("ShakeOff", true);
  EXPECT_EQ(choose(), "Shake");
  EXPECT_FALSE(choice.loop);
  EXPECT_EQ(choose(0.0f), "Shake") << "stopped game time holds it";
  EXPECT_EQ(choose(shake - 0.1f), "Shake");
  // The flag is still set, so the shake is started by the flag turning on, not by its being on;
  // otherwise it would begin again here.
  EXPECT_EQ(choose(0.2f), "Idle") << "done, though still wet";
  EXPECT_EQ(choose(1.0f), "Idle");
  // The next rinse's end shakes again; being picked up or walking off wins over a shake.
  animator.SetBool("ShakeOff", false);
  // The chooser must be asked once while the flag is off. Turned off and on between two calls, the
  // change would go unseen and no new shake would start.
  choose();
  animator.SetBool("ShakeOff", true);
  EXPECT_EQ(choose(), "Shake");
  // Set in the middle of the shake, so this checks that being carried interrupts it instead of
  // waiting for its end.
  animator.SetBool("PickedUp", true);
  EXPECT_EQ(choose(), "Carried");
  animator.SetBool("PickedUp", false);
  animator.SetBool("CanWalk", true);
  EXPECT_EQ(choose(), "Walk");
}

TEST_F(ChooserTest, TheWalkPlaysAtTheSpeedTheDogMovesAndAClipNamesAPose) {
  const auto model = Dog();
  auto& animator = world->CreateGameObject("Dog").AddComponent<engine::Animator>(
      std::initializer_list<std::string_view>{"CanWalk"});
  animator.SetBool("CanWalk", true);
  const float duration = model->clips[model->FindClip("Walk")].duration;
  for (float speed : {1.0f, 2.0f}) {
    // A new chooser for each speed, so no movement from the last run affects the measured pace.
    engine::ClipChooser chooser;
    engine::ClipChoice choice;
    // The chooser is told positions, never a speed, so it has to work the speed out from the
    // movement between calls. Two seconds of steady walking give that estimate time to settle.
    for (int frame = 0; frame < 120; ++frame) {
      choice = chooser.Choose(*model, &animator, nullptr, glm::vec3(0, 0, speed * frame / 60.0f),
                              1.0f / 60.0f);
    }
    // One cycle per stride: at `speed` metres a second, speed / stride cycles a second.
    EXPECT_NEAR(choice.rate / duration, speed / model->walkStride, 0.02f) << speed;
  }
  // Without parameters, the clip player's clip names the pose.
  auto& clips = world->CreateGameObject("PlayerDog").AddComponent<engine::Animation>();
  clips.AddClip("Sit", 1.0);
  clips.AddClip("Simple Idle", 1.5);
  clips.Play("Sit");
  engine::ClipChooser chooser;
  EXPECT_EQ(chooser.Choose(*model, nullptr, &clips, {}, 0.016f).clip, "Sit");
  // The model's clip has another name, so the chooser translates here; "Sit" above is the same on
  // both sides.
  clips.Play("Simple Idle");
  EXPECT_EQ(chooser.Choose(*model, nullptr, &clips, {}, 0.016f).clip, "Idle");
}

}  // namespace
}  // namespace enginetest
