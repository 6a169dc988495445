// The player's volume settings on the mixer: a music or effects voice is scaled by its group's
// volume and by master exactly once, on top of the listener volume the game sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::AudioGroup;

// The loudest sample of one second of a constant clip played on a source of `group`.
float Peak(AudioGroup group, float master, float music, float effects, float listener) {
  engine::World world;
  auto& mixer = world.GetOrAddSystem<engine::AudioMixer>();
  auto& output = static_cast<engine::RecordingAudioOutput&>(
      mixer.SetOutput(std::make_unique<engine::RecordingAudioOutput>()));
  mixer.SetVolumeSettings(master, music, effects);
  mixer.SetListenerVolume(listener);
  auto& source = world.CreateGameObject("Speaker").AddComponent<engine::AudioSource>();
  source.group = group;
  source.clip = engine::AudioClip::Create("tone", 48000, 1, std::vector<float>(48000, 0.5f));
  world.Step(1.0 / 60.0);
  source.Play();
  for (int i = 0; i < 3; ++i) world.Step(1.0 / 60.0);
  const std::vector<float>& samples = output.samples();
  return samples.empty() ? 0.0f : *std::max_element(samples.begin(), samples.end());
}

TEST(MixerVolumeTest, GroupAndMasterVolumesEachApplyOnce) {
  struct Case {
    AudioGroup group;
    float master, music, effects, listener;
    float expected;
  };
  const Case cases[] = {
      {AudioGroup::Music, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f},
      {AudioGroup::Music, 0.5f, 0.5f, 1.0f, 1.0f, 0.125f},
      {AudioGroup::Effects, 0.5f, 0.0f, 0.5f, 1.0f, 0.125f},
      {AudioGroup::Effects, 0.5f, 1.0f, 0.0f, 1.0f, 0.0f},
      {AudioGroup::Music, 0.5f, 1.0f, 0.0f, 0.5f, 0.125f},  // the game's listener volume too
      {AudioGroup::Effects, 2.0f, 1.0f, 2.0f, 1.0f, 0.5f},  // settings clamp to 1
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Peak(c.group, c.master, c.music, c.effects, c.listener), c.expected, 1e-4f)
        << "group " << static_cast<int>(c.group) << " master " << c.master << " music " << c.music
        << " effects " << c.effects << " listener " << c.listener;
  }
}

}  // namespace
