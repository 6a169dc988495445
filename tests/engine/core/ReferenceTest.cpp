// Missing references and checked indices stop an operation at the failing step only.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/At.h"
#include "engine/core/Functions.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

// Checks that using a lost reference or a bad index abandons the callback it happens in and
// nothing more. The error leaves the recorder's action and becomes a log line naming the
// component, the callback and the object, so the tests read both the event log and the captured
// messages. The last test covers how a Ref converts between component types and compares with
// plain pointers.
class ReferenceTest : public WorldFixture {};

TEST_F(ReferenceTest, MissingReferenceStopsTheStepKeepsEarlierOnesAndTheFrameGoesOn) {
  Recorder& target = MakeRecorder("Target");
  target.recordFrames = false;
  Recorder& user = MakeRecorder("User");
  user.recordFrames = false;
  Recorder& next = MakeRecorder("Next");
  next.recordFrames = false;
  engine::Ref<Recorder> ref = &target;
  Step();
  engine::Destroy(target.gameObject());
  // Destruction takes effect at the end of a frame, so the reference reads as missing only after
  // this step.
  Step();
  log.Clear();

  user.actions["Update"] = [&] {
    user.Record("step 1");
    ref->Record("step 2");  // the target is gone
    user.Record("step 3");
  };
  next.actions["Update"] = [&] { next.Record("runs"); };
  Step();
  const std::vector<std::string> expected = {"User.step 1", "Next.runs"};
  EXPECT_EQ(log.events, expected);
  EXPECT_EQ(logs.Count("Recorder.Update on 'User': missing reference to Recorder"), 1);
}

TEST_F(ReferenceTest, OutOfRangeIndexFailsLikeAMissingReference) {
  Recorder& user = MakeRecorder("User");
  user.recordFrames = false;
  std::array<int, 11> perLevel{};
  std::vector<int> empty;
  int stored = 11;
  user.actions["Start"] = [&] {
    user.Record("read " + std::to_string(engine::At(perLevel, 10)));
    // Index 10 is the last of 11 and is recorded; index 11 throws while the argument is built,
    // before Record is entered, so one line is logged.
    user.Record("read " + std::to_string(engine::At(perLevel, stored)));
  };
  Step();
  EXPECT_EQ(log.Starting("User.read").size(), 1u);
  EXPECT_TRUE(logs.Contains("Recorder.Start on 'User': index 11 out of range (size 11)"));
  EXPECT_THROW(engine::At(perLevel, -1), engine::IndexOutOfRange);
  EXPECT_THROW(engine::At(empty, 0), engine::IndexOutOfRange);
}

TEST_F(ReferenceTest, RefsConvertAndCrossCast) {
  Recorder& r = MakeRecorder("R");
  engine::Ref<engine::Component> asComponent = engine::Ref<Recorder>(&r);
  EXPECT_EQ(asComponent.get(), &r);
  EXPECT_EQ(asComponent.As<Recorder>().get(), &r);
  // A cast to a type the component doesn't have gives an empty Ref, not an exception.
  EXPECT_FALSE(asComponent.As<engine::Transform>());
  EXPECT_TRUE(asComponent == &r);
  engine::Ref<Recorder> none = nullptr;
  EXPECT_FALSE(none);
  EXPECT_THROW(*none, engine::MissingReference);
}

}  // namespace
}  // namespace enginetest
