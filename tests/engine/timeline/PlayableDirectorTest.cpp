// The timeline player: marks once each across pause and resume, transform tracks, wrap modes,
// game time, and marks bound to destroyed receivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Functions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/timeline/PlayableDirector.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::PlayableDirector;
using engine::PlayState;
using engine::Vector3;
using engine::WrapMode;
using Events = std::vector<std::string>;

// The van's receiver: records the marks it is called at, and pauses or hides the drive as the
// game's van highlight does.
class VanReceiver : public engine::Component {
 public:
  Events* events = nullptr;
  PlayableDirector* playable = nullptr;
  void ShowVanHighlight() { events->push_back("ShowVanHighlight"); }
  void PauseVanOnMainGate() {
    events->push_back("PauseVanOnMainGate");
    playable->Pause();
  }
  void TurnTyres() { events->push_back("TurnTyres"); }
  void DisableVanObject() {
    events->push_back("DisableVanObject");
    playable->gameObject().SetActive(false);
  }
};

class PlayableDirectorTest : public WorldFixture {
 protected:
  // A van driving from z = 0 to z = 40 in 4 s, turning to face +x, with the game's three marks
  // and one just after the gate, passed in the frame the gate pauses the van.
  PlayableDirector& MakeVan(bool playOnAwake = true) {
    engine::GameObject& van = world->CreateGameObject("DeliveryVan");
    van.SetActive(false);  // the scene sets the director up before it plays
    auto& director = van.AddComponent<PlayableDirector>();
    receiver = &world->CreateGameObject("Receiver").AddComponent<VanReceiver>();
    receiver->events = &events;
    receiver->playable = &director;
    director.playOnAwake = playOnAwake;
    director.timeline.AddTransformTrack(van.transform())
        .AddKey(0.0, {0, 0, 0}, {0, 0, 0})
        .AddKey(4.0, {0, 0, 40}, {0, 90, 0});
    director.timeline.AddMark(1.0, "ShowVanHighlight", *receiver, &VanReceiver::ShowVanHighlight);
    director.timeline.AddMark(1.99, "PauseVanOnMainGate", *receiver,
                              &VanReceiver::PauseVanOnMainGate);
    director.timeline.AddMark(2.0, "TurnTyres", *receiver, &VanReceiver::TurnTyres);
    director.timeline.AddMark(4.0, "DisableVanObject", *receiver, &VanReceiver::DisableVanObject);
    van.SetActive(true);
    return director;
  }

  Events events;
  VanReceiver* receiver = nullptr;
};

TEST_F(PlayableDirectorTest, MarksFireOnceEachAcrossPauseAndResume) {
  PlayableDirector& van = MakeVan();
  EXPECT_EQ(van.state(), PlayState::Playing);

  StepSeconds(1.5);
  EXPECT_EQ(events, Events{"ShowVanHighlight"});
  van.Pause();  // paused and resumed from outside before the gate
  StepSeconds(3.0);
  EXPECT_NEAR(van.time(), 1.5, 1e-9);
  van.Resume();
  StepSeconds(1.0);  // the gate mark pauses the van itself
  EXPECT_EQ(van.state(), PlayState::Paused);
  EXPECT_NEAR(van.time(), 2.0, 1.0 / 60.0);
  StepSeconds(5.0);
  EXPECT_EQ(events, (Events{"ShowVanHighlight", "PauseVanOnMainGate"}));
  van.Resume();
  van.Resume();  // a second resume changes nothing
  StepSeconds(3.0);

  const Events expected = {"ShowVanHighlight", "PauseVanOnMainGate", "TurnTyres",
                           "DisableVanObject"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(van.state(), PlayState::Stopped);  // hidden by its last mark
  EXPECT_FALSE(van.gameObject().activeSelf());
}

TEST_F(PlayableDirectorTest, TrackPosesItsTargetBetweenKeys) {
  PlayableDirector& van = MakeVan();
  const engine::Transform& t = van.transform();
  EXPECT_EQ(t.localPosition, Vector3(0, 0, 0));  // Play poses the start at once
  StepSeconds(1.0);
  EXPECT_NEAR(t.localPosition.z, 10.0f, 1e-3f);
  EXPECT_NEAR(t.localEulerAngles().y, 22.5f, 1e-2f);
}

TEST_F(PlayableDirectorTest, TheEndOfTheTimelineFollowsItsWrapMode) {
  struct Case {
    WrapMode mode;
    PlayState state;
    double time;    // 5 s after the start of a 4 s timeline
    int gateMarks;  // the gate mark (2 s) fires once per cycle
  };
  const Case cases[] = {
      {WrapMode::None, PlayState::Stopped, 0.0, 1},
      {WrapMode::Hold, PlayState::Playing, 4.0, 1},
      {WrapMode::Loop, PlayState::Playing, 1.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto& director = world->CreateGameObject("Lift").AddComponent<PlayableDirector>();
    int gate = 0;
    int end = 0;
    director.wrapMode = c.mode;
    director.timeline.AddTransformTrack(director.transform())
        .AddKey(0.0, {0, 0, 0}, {0, 0, 0})
        .AddKey(4.0, {0, 8, 0}, {0, 0, 0});
    director.timeline.AddMark(2.0, "Gate", [&] { ++gate; });
    director.timeline.AddMark(4.0, "End", [&] { ++end; });
    director.Play();
    StepSeconds(5.0);
    EXPECT_EQ(director.state(), c.state);
    EXPECT_NEAR(director.time(), c.time, 1e-6);
    EXPECT_EQ(gate, c.gateMarks);
    EXPECT_EQ(end, 1);
    StepSeconds(2.0);  // 7 s: a loop has passed its gate again
    EXPECT_EQ(gate, c.mode == WrapMode::Loop ? 2 : 1);
    EXPECT_NEAR(director.transform().localPosition.y, c.mode == WrapMode::Loop ? 6.0f : 8.0f,
                1e-3f);
    engine::Destroy(director.gameObject());
    Step();
  }
}

TEST_F(PlayableDirectorTest, StandsStillWithGameTimeAndRestartsWhenShownAgain) {
  PlayableDirector& van = MakeVan();
  StepSeconds(0.5);
  engine::Time::timeScale = 0.0;
  StepSeconds(3.0);
  EXPECT_NEAR(van.time(), 0.5, 1e-9);
  engine::Time::timeScale = 1.0;

  van.gameObject().SetActive(false);
  EXPECT_EQ(van.state(), PlayState::Stopped);
  van.gameObject().SetActive(true);  // shown again: the drive starts over
  StepSeconds(1.0);
  van.Stop();
  van.Play();
  StepSeconds(1.0);
  EXPECT_EQ(events, (Events{"ShowVanHighlight", "ShowVanHighlight"}));
}

TEST_F(PlayableDirectorTest, AMarkWhoseReceiverIsGoneLogsAndTheOthersStillFire) {
  PlayableDirector& van = MakeVan(false);
  engine::Destroy(receiver->gameObject());
  Step();
  int later = 0;
  van.timeline.AddMark(3.0, "Later", [&] { ++later; });
  van.Play();
  StepSeconds(3.5);
  EXPECT_EQ(logs.Count("PlayableDirector.ShowVanHighlight on 'DeliveryVan'"), 1);
  EXPECT_EQ(logs.Count("PlayableDirector.PauseVanOnMainGate on 'DeliveryVan'"), 1);
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(PlayableDirectorTest, SetTimeSkipsTheMarksBeforeTheNewHead) {
  PlayableDirector& van = MakeVan();
  van.SetTime(1.5);
  EXPECT_NEAR(van.transform().localPosition.z, 15.0f, 1e-3f);
  StepSeconds(1.0);
  EXPECT_EQ(events, Events{"PauseVanOnMainGate"});
}

}  // namespace
}  // namespace enginetest
