// WorldFixture: a headless world stepped frame by frame at a fixed 1/60 s, with the log
// captured and kept off the console.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "platform/Log.h"
#include "support/core/Recorder.h"

namespace enginetest {

class WorldFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  WorldFixture();
  ~WorldFixture() override;

  void Step(int frames = 1);
  void StepSeconds(double seconds);  // whole frames of kFrame covering `seconds`

  // A live object with a Recorder labelled `label` (frame hooks recorded).
  Recorder& MakeRecorder(const std::string& label, engine::Transform* parent = nullptr);

  platform::LogCapture logs;
  EventLog log;
  std::unique_ptr<engine::World> world;
};

}  // namespace enginetest
