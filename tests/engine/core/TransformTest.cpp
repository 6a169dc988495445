// Transform: Euler angles, rotation about local axes, world poses and re-parenting.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::Vector3;

// Compares each component within a tolerance, since sines and cosines in float rarely give exact
// zeros and ones.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public WorldFixture {};

TEST_F(TransformTest, EulerAnglesTurnTheAxesAsTheSceneExpects) {
  struct Case {
    Vector3 euler;
    Vector3 forward;
    Vector3 up;
  };
  // The last two rows fix the order of the turns. For {90, 90, 0}, up starts as +y, the x turn
  // takes it to +z and the y turn takes that to +x; with y first it would end at +z. One-angle
  // rows cannot show this.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // clockwise seen from above: forward turns right
      {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // positive x pitches forward down
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // positive z rolls up towards -x
      {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},  // z, then x, then y
      {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},
  };
  engine::Transform& t = world->CreateGameObject("T").transform();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    // The same transform serves all rows, so each call must replace the rotation, not add to it.
    t.SetEulerAngles(c.euler);
    ExpectNear(t.forward(), c.forward);
    // Forward and up together settle the whole rotation; forward alone would leave the roll
    // unchecked.
    ExpectNear(t.up(), c.up);
  }
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
  // The negative angles must come back wrapped, for instance -0.5 as 359.5.
  const Vector3 cases[] = {{10, 20, 30}, {-10, -90, 45}, {0, 270, 0}, {80, 359, 1}, {0, -0.5f, 0}};
  engine::Transform& t = world->CreateGameObject("T").transform();
  for (const Vector3& e : cases) {
    t.SetLocalEulerAngles(e);
    const Vector3 back = t.localEulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // The upper bound is excluded: a full turn must read as 0, never as 360.
      EXPECT_LT(back[i], 360.0f);
    }
    // Same rotation.
    const engine::Quaternion a = engine::EulerToQuaternion(e);
    const engine::Quaternion b = engine::EulerToQuaternion(back);
    // Different angle triples can name one rotation, so rotations are compared, not angles. A
    // quaternion and its negative also turn things the same way, hence the absolute value: a dot
    // product of 1 or -1 both mean equal.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
  }
}

TEST_F(TransformTest, RotateTurnsAboutLocalAxes) {
  engine::Transform& t = world->CreateGameObject("T").transform();
  t.SetEulerAngles({0, 90, 0});  // facing +x
  // About the world's x axis this turn would leave a forward of +x where it is; about the object's
  // own right axis it tips forward straight down.
  t.Rotate({90, 0, 0});          // pitch about its own right axis (now -z)
  ExpectNear(t.forward(), {0, -1, 0});
  ExpectNear(t.right(), {0, 0, -1});
  t.SetEulerAngles({0, 90, 0});
  // 90 degrees already set plus 90 about the world's y makes 180, so forward ends at -z.
  t.Rotate({0, 90, 0}, engine::Space::World);
  ExpectNear(t.forward(), {0, 0, -1});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPose) {
  engine::Transform& parent = world->CreateGameObject("P").transform();
  parent.localPosition = {10, 0, 0};
  parent.SetEulerAngles({0, 90, 0});
  parent.localScale = {2, 2, 2};
  engine::Transform& a = world->CreateGameObject("A").transform();
  a.localPosition = {1, 2, 3};
  engine::Transform& b = world->CreateGameObject("B").transform();
  b.localPosition = {1, 2, 3};

  // Keeping the world pose means the local one is recomputed: under a parent scaled by 2, the
  // local scale has to become 0.5 for the world scale to stay 1.
  a.SetParent(&parent, true);
  ExpectNear(a.position(), {1, 2, 3});
  ExpectNear(a.lossyScale(), {1, 1, 1});
  b.SetParent(&parent, false);
  ExpectNear(b.localPosition, {1, 2, 3});
  // Local {1, 2, 3} doubles to {2, 4, 6}, the 90 degree yaw makes it {6, 4, -2}, and the parent's
  // position adds 10 to x, giving {16, 4, -2}. Scale is applied first, then rotation, then
  // translation.
  ExpectNear(b.position(), {10 + 2 * 3, 4, -2});  // scaled by 2, turned to face +x
  ExpectNear(parent.InverseTransformPoint(b.position()), {1, 2, 3});

  EXPECT_EQ(parent.childCount(), 2);
  EXPECT_EQ(&parent.GetChild(1), &b);
  // Moving b to the front pushes a to index 1; the count stays 2, so index 2 is still out of range
  // below.
  b.SetSiblingIndex(0);
  EXPECT_EQ(&parent.GetChild(0), &b);
  EXPECT_THROW(parent.GetChild(2), engine::IndexOutOfRange);
  // a is already a child of parent, so this would make each the ancestor of the other.
  EXPECT_THROW(parent.SetParent(&a), engine::ScriptError);  // no cycles
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
  Recorder& r = MakeRecorder("R");
  r.recordFrames = false;
  engine::GameObject& hidden = world->CreateGameObject("Hidden");
  hidden.SetActive(false);
  // Drops the events from creating the recorder, leaving only those caused by the two parent
  // changes.
  log.Clear();
  r.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(r.gameObject().activeInHierarchy());
  // Back at the root the object is active again by itself, because its own active flag was never
  // cleared; only the parent held it off.
  r.transform().SetParent(nullptr);
  const std::vector<std::string> expected = {"R.OnDisable", "R.OnEnable"};
  EXPECT_EQ(log.events, expected);
}

}  // namespace
}  // namespace enginetest
