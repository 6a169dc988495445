// Sound in space: a 3D source is panned by its direction from the active camera and falls off
// with its distance, checked on the mix against the formulas written out here; 2D sources and
// runs without a camera are not placed; pitch changes the speed a clip plays at.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Vector3;

// Output frames added by one step of 1/60 s: 48000 / 60 = 800. Sample positions are worked out
// from it, so it must change together with the step length or the output rate.
constexpr long long kFramesPerStep = 800;

std::shared_ptr<AudioClip> Level(float level, double seconds, int rate = 48000) {
  // Every sample has the same value, so a reading of the mix divided by the level is the gain
  // itself, whatever the playback position.
  return AudioClip::Create("Level", rate, 1,
                           std::vector<float>(static_cast<std::size_t>(seconds * rate), level));
}

// The formulas, written out again so the test does not read them from the code it checks.
float ExpectedFalloff(float d, float near, float far) {
  // Returning here keeps a distance of zero out of the division below. The curve meets both limits
  // without a jump: with near 2 and far 40, d = 10 gives 0.2 * 30 / 38, about 0.158.
  if (d <= near) return 1.0f;
  if (d >= far) return 0.0f;
  return near / d * (far - d) / (far - near);
}
void ExpectedPan(float pan, float& left, float& right) {
  // Maps pan -1..1 to an angle of 0..pi/2. The squares of the two gains always add up to 2, so a
  // centred source has gain 1 in each ear and a hard right one has 0 and about 1.414.
  const float angle = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  left = std::sqrt(2.0f) * std::cos(angle);
  right = std::sqrt(2.0f) * std::sin(angle);
}

class SpatialAudioTest : public WorldFixture {
 protected:
  SpatialAudioTest() {
    // The mixer takes ownership of the output; the fixture keeps only a borrowed pointer to read
    // the samples back.
    output = &static_cast<engine::RecordingAudioOutput&>(
        world->GetOrAddSystem<engine::AudioMixer>().SetOutput(
            std::make_unique<engine::RecordingAudioOutput>()));
  }
  engine::Camera& MakeCamera(const Vector3& at, float yawDegrees) {
    engine::GameObject& eyes = world->CreateGameObject("Eyes");
    eyes.transform().localPosition = at;
    eyes.transform().SetLocalEulerAngles(Vector3(0.0f, yawDegrees, 0.0f));
    return eyes.AddComponent<engine::Camera>();
  }
  AudioSource& MakeSource(const std::string& name, const Vector3& at, float blend) {
    engine::GameObject& object = world->CreateGameObject(name);
    object.transform().localPosition = at;
    AudioSource& source = object.AddComponent<AudioSource>();
    source.spatialBlend = blend;
    // The falloff expected in the table test is computed with these same two distances, 2 and 40,
    // so change them together.
    source.minDistance = 2.0f;
    source.maxDistance = 40.0f;
    return source;
  }
  // Left and right in the middle of output step `step`.
  std::pair<float, float> LevelsInStep(long long step) const {
    // Steps count from 1 and samples are interleaved left, right. Step 3 reads frame 2 * 800 + 400
    // = 2000, at index 4000. The step must already have been mixed.
    const auto at = static_cast<std::size_t>(((step - 1) * kFramesPerStep + 400) * 2);
    return {output->samples()[at], output->samples()[at + 1]};
  }

  engine::RecordingAudioOutput* output = nullptr;
};

TEST_F(SpatialAudioTest, ASourceInSpaceIsPannedAndFallsOffAsTheFormulasSay) {
  struct Case {
    const char* what;
    Vector3 at;
    float yaw;  // the camera's turn, degrees clockwise seen from above
    float blend;
  };
  const Case cases[] = {
      {"ahead, close", {0.0f, 0.0f, 1.5f}, 0.0f, 1.0f},
      {"ahead, far", {0.0f, 0.0f, 10.0f}, 0.0f, 1.0f},
      {"hard right", {5.0f, 0.0f, 0.0f}, 0.0f, 1.0f},
      {"hard left", {-5.0f, 0.0f, 0.0f}, 0.0f, 1.0f},
      {"front right diagonal", {3.0f, 0.0f, 3.0f}, 0.0f, 1.0f},
      {"right, camera turned to face it", {5.0f, 0.0f, 0.0f}, 90.0f, 1.0f},
      {"ahead, camera turned right: now on the left", {0.0f, 0.0f, 5.0f}, 90.0f, 1.0f},
      {"above and behind", {0.0f, 3.0f, -4.0f}, 0.0f, 1.0f},
      {"past the far distance", {0.0f, 0.0f, 45.0f}, 0.0f, 1.0f},
      {"half placed, hard right", {8.0f, 0.0f, 0.0f}, 0.0f, 0.5f},
      {"2D, hard right", {8.0f, 0.0f, 0.0f}, 0.0f, 0.0f},
  };
  MakeCamera(Vector3(0.0f), 0.0f);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Counts steps across all cases, because the recording keeps growing: each case takes four
  // steps, so the readings fall in steps 3, 7, 11 and so on.
  long long step = 0;
  for (const Case& c : cases) {
    camera->transform().SetLocalEulerAngles(Vector3(0.0f, c.yaw, 0.0f));
    AudioSource& source = MakeSource("Dog", c.at, c.blend);
    source.clip = Level(0.25f, 10.0);
    source.loop = true;
    source.Play();
    Step(3);
    step += 3;
    const auto [left, right] = LevelsInStep(step);
    // The source stays in the world after its case, so it is stopped and given a step to leave the
    // mix before the next case is measured.
    source.Stop();
    Step();
    ++step;

    const Vector3 offset = c.at;
    const float distance = std::sqrt(glm::dot(offset, offset));
    const float yaw = c.yaw * std::numbers::pi_v<float> / 180.0f;
    // The camera's right after a clockwise turn: yaw 90 gives (0, 0, -1), so a source at (0, 0, 5)
    // has pan -1, hard left. The camera sits at the origin, so a source's position is also its
    // offset, and no case may be placed at zero distance.
    const Vector3 rightAxis(std::cos(yaw), 0.0f, -std::sin(yaw));
    float l = 0.0f;
    float r = 0.0f;
    ExpectedPan(glm::dot(offset / distance, rightAxis), l, r);
    const float fall = ExpectedFalloff(distance, 2.0f, 40.0f);
    // The blend weighs an unplaced gain of 1 against the placed one. Half placed at 8 to the
    // right, falloff is about 0.211, so left is 0.25 * 0.5 = 0.125 and right about 0.162.
    const float wantLeft = 0.25f * ((1.0f - c.blend) + c.blend * fall * l);
    const float wantRight = 0.25f * ((1.0f - c.blend) + c.blend * fall * r);
    EXPECT_NEAR(left, wantLeft, 1e-4f) << c.what;
    EXPECT_NEAR(right, wantRight, 1e-4f) << c.what;
  }
}

TEST_F(SpatialAudioTest, WithoutACameraAndFor2DSourcesSoundIsHeardAlikeInBothEars) {
  // Were it placed, falloff at distance 30 would be about 0.018, so hearing the full 0.25 shows
  // that placement is skipped.
  AudioSource& source = MakeSource("Dog", Vector3(30.0f, 0.0f, 0.0f), 1.0f);
  source.clip = Level(0.25f, 10.0);
  source.Play();
  Step(3);
  const auto [left, right] = LevelsInStep(3);
  EXPECT_NEAR(left, 0.25f, 1e-6f);
  EXPECT_NEAR(right, 0.25f, 1e-6f);
}

// A source that moves changes its gains over a short ramp, never in one jump (a click).
TEST_F(SpatialAudioTest, AMovingSourceGlidesBetweenGains) {
  MakeCamera(Vector3(0.0f), 0.0f);
  AudioSource& source = MakeSource("Van", Vector3(-6.0f, 0.0f, 0.0f), 1.0f);
  source.clip = Level(0.5f, 10.0);
  source.loop = true;
  source.Play();
  Step(3);
  source.transform().localPosition = Vector3(6.0f, 0.0f, 0.0f);  // hard left to hard right
  Step(3);
  const std::vector<float>& samples = output->samples();
  float largestJump = 0.0f;
  // Compares neighbouring left samples from frame 1601 on, which leaves out the onset of the
  // sound. The left gain falls from about 0.42 to 0, so at level 0.5 a single jump would be about
  // 0.21, far over the limit.
  for (std::size_t i = 2 * kFramesPerStep * 2 + 2; i < samples.size(); i += 2) {
    largestJump = std::max(largestJump, std::abs(samples[i] - samples[i - 2]));
  }
  const auto [left, right] = LevelsInStep(6);
  EXPECT_LT(left, 0.01f);
  EXPECT_GT(right, 0.1f);
  EXPECT_LT(largestJump, 0.01f);  // the whole swing spread over the ramp's frames
}

TEST_F(SpatialAudioTest, PitchChangesHowLongAClipPlays) {
  struct Case {
    float pitch;
    int steps;  // of 1/60 s until a 1 s clip ends
  };
  // The expected steps are 60 / pitch, so 1.5 gives 40. The clip's rate of 22050 differs from the
  // output's, so its length must also survive the rate conversion.
  for (const Case c : {Case{1.0f, 60}, Case{2.0f, 30}, Case{0.5f, 120}, Case{1.5f, 40}}) {
    AudioSource& engineSound = MakeSource("Engine", Vector3(0.0f), 0.0f);
    engineSound.clip = Level(0.3f, 1.0, 22050);
    engineSound.pitch = c.pitch;
    engineSound.Play();
    int steps = 0;
    // The cap turns a voice that never ends into a failed comparison instead of a hang; the
    // longest case needs 120 steps.
    while (engineSound.isPlaying() && steps < 500) {
      Step();
      ++steps;
    }
    EXPECT_EQ(steps, c.steps) << "pitch " << c.pitch;
    Step();
    // Taken from the total written, since earlier cases are in the same recording. This last step
    // follows the clip's end and must be silent; going back one more and then half the clip lands
    // mid-play. At pitch 2, the second case, 92 - 1 - 15 = 76 is the 15th of its 30 steps.
    const long long lastStep = static_cast<long long>(output->framesWritten() / kFramesPerStep);
    EXPECT_NEAR(LevelsInStep(lastStep - 1 - c.steps / 2).first, 0.3f, 1e-5f) << "pitch " << c.pitch;
    EXPECT_EQ(LevelsInStep(lastStep).first, 0.0f) << "pitch " << c.pitch;
  }
}

}  // namespace
}  // namespace enginetest
