// Scene changes through the loading screen, and the splash's start-up load.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Slider.h"
#include "shell/LoadingImage.h"
#include "shell/LoadingManager.h"
#include "shell/Music_Handler.h"
#include "shell/Splash.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

class LoadingTest : public FlowFixture {
 protected:
  // The services come before the loading manager, and one frame is stepped after it, so each test
  // begins with a manager that has already lived through a frame.
  LoadingTest() {
    MakeServices();
    loading = &MakeLoadingManager();
    Step();
  }

  LoadingManager* loading = nullptr;
};

// The bar gains 0.1 per second of game time, so 9.9 s leaves it near 0.99 with the old scene still
// active, and the next 0.2 s carries it past the ten-second mark.
TEST_F(LoadingTest, ASceneChangeTakesTenSecondsOfGameTimeHoweverFastTheLoad) {
  EXPECT_TRUE(LoadingManager::instance == loading);
  loading->LoadScene("GameplayScene");
  EXPECT_EQ(loading->SceneName, "GameplayScene");
  EXPECT_TRUE(loading->LoadingPanel->activeSelf());
  EXPECT_TRUE(logs.Contains("Pro :0"));
  EXPECT_EQ(AdCalls(), (std::vector<std::string>{"banner destroyed", "medium rectangle"}));
  StepSeconds(9.9);
  EXPECT_EQ(ActiveScene(), "Untitled");
  EXPECT_LT(loading->sliderBar->value(), 1.0f);
  StepSeconds(0.2);
  EXPECT_EQ(ActiveScene(), "GameplayScene");
  // Checking the last call together with the total of three shows that the destroy call came once,
  // after the two calls made when the load began.
  EXPECT_EQ(AdCalls().back(), "medium rectangle destroyed");
  EXPECT_EQ(AdCalls().size(), 3u) << "the medium rectangle goes once";
  // From the scene change on, the raw pointer `loading` must not be followed, since its object
  // went with the old scene. Only the static instance is read here.
  EXPECT_FALSE(LoadingManager::instance) << "the loading manager went with its scene";
}

// With time frozen the bar would gain nothing, so LoadScene has to set the scale back to 1 itself.
// Five seconds at 0.1 per second then give 0.5, and 5.2 more pass the full ten.
TEST_F(LoadingTest, LoadSceneWhilePausedRestartsTimeSoTheBarFills) {
  Time::timeScale = 0.0;
  loading->LoadScene("MainMenu");
  EXPECT_EQ(Time::timeScale, 1.0);
  StepSeconds(5.0);
  EXPECT_NEAR(loading->sliderBar->value(), 0.5f, 0.01f);
  StepSeconds(5.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

// The player leaves a level (the pause menu, the end-of-tutorial screen) while its completion is
// still on its way; the completion freezes time during the load.
TEST_F(LoadingTest, ACompletionThatComesDueDuringTheLoadDoesNotStopIt) {
  loading->LoadScene("MainMenu");
  StepSeconds(2.0);
  Time::timeScale = 0.0;
  StepSeconds(0.1);
  EXPECT_EQ(Time::timeScale, 1.0);
  // The steps add up to 10.3 s. The 0.3 s beyond the normal ten makes up for the time lost between
  // the freeze and the load setting the scale back to 1.
  StepSeconds(8.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(LoadingTest, ABarThatCannotReachOneNeverLetsTheSceneTakeOver) {
  loading->sliderBar->SetMaxValue(2.0f);
  loading->LoadScene("MainMenu");
  // Thirty seconds is three times a normal load, so a scene change that was merely late would
  // still be caught. The bar ends at its own maximum of 2.
  StepSeconds(30.0);
  EXPECT_EQ(ActiveScene(), "Untitled");
  EXPECT_FLOAT_EQ(loading->sliderBar->value(), 2.0f);
}

// ---------------------------------------------------------------------------------------------
// The splash.

class SplashTest : public FlowFixture {
 protected:
  // The splash object is active from the start, so its creation runs inside AddComponent, before
  // the fields below are set. They are in place by the first stepped frame.
  Splash& MakeSplash() {
    GameObject& object = Make("Splash");
    Splash& splash = object.AddComponent<Splash>();
    splash.LoadingSceneName = "MainMenu";
    splash.loadingText = Label("Percent", "");
    // The bar starts hidden, which lets the tests see the moment the splash shows it.
    GameObject& bar = MakeUi("SplashBar", false);
    splash.sliderBar = bar.AddComponent<Slider>();
    return splash;
  }
};

TEST_F(SplashTest, ResetsItsKeysAndKeepsTheScreenAwake) {
  // Storing 5 first makes the later 0 a real change. No frame is stepped in this test, so the
  // reset must happen while MakeSplash adds the component.
  for (const char* key : {"RateUsPanel", "ShowRatePanel", "GameSound"}) prefs().SetInt(key, 5);
  MakeSplash();
  for (const char* key : {"RateUsPanel", "ShowRatePanel", "GameSound"}) {
    // HasKey tells a key written as 0 from one that was deleted, which a plain read could also
    // report as 0.
    EXPECT_TRUE(prefs().HasKey(key));
    EXPECT_EQ(prefs().GetInt(key), 0) << key;
  }
  EXPECT_TRUE(device.KeepScreenOn());
}

// Records, after the frame's routines ran, each change of what the splash bar shows.
using Shown = std::vector<std::pair<float, std::string>>;

class BarWatcher : public Component {
 public:
  BarWatcher(Splash& splash, Shown& shown) : splash_(splash), shown_(shown) {}
  void LateUpdate() override {
    // Frames with the bar still hidden are skipped, so the list begins with the first value a
    // player could see.
    if (!splash_->sliderBar->gameObject().activeSelf()) return;
    const std::pair<float, std::string> now{splash_->sliderBar->value(),
                                            splash_->loadingText->text};
    // Only a difference from the latest entry is recorded. A bar that filled gradually would leave
    // an entry for each value in between, which the test would notice.
    if (shown_.empty() || shown_.back() != now) shown_.push_back(now);
  }

 private:
  Ref<Splash> splash_;
  Shown& shown_;  // kept by the test: this watcher goes with the splash scene
};

TEST_F(SplashTest, WaitsTwoSecondsThenItsBarJumpsOnceFromEmptyToFull) {
  Splash& splash = MakeSplash();
  Shown shown;
  Make("Watcher").AddComponent<BarWatcher>(splash, shown);
  // 1.95 s and then 2.05 s in total lie on either side of the two-second wait. After the second
  // step the splash is gone with its scene, so only `shown` is read.
  StepSeconds(1.95);
  EXPECT_FALSE(splash.sliderBar->gameObject().activeSelf());
  StepSeconds(0.1);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(shown, (Shown{{0.0f, "0%"}, {1.0f, "100%"}}));
}

// ---------------------------------------------------------------------------------------------
// Dots and music.

class DotsTest : public FlowFixture {
 protected:
  LoadingImage& Dots(int count) {
    // The object stays inactive until its list is filled, so the component finds all its dots when
    // it is activated.
    GameObject& object = Make("Dots", false);
    LoadingImage& dots = object.AddComponent<LoadingImage>();
    for (int i = 0; i < count; ++i) dots.Dots.push_back(Make("Dot " + std::to_string(i)));
    object.SetActive(true);
    return dots;
  }
  std::string Lit(const LoadingImage& dots) const {
    std::string lit;
    for (const Ref<GameObject>& dot : dots.Dots) lit += dot->activeSelf() ? '*' : '.';
    return lit;
  }
};

// The first sample is taken before any step, so activation alone must darken all dots but the
// first. The third half second lights the full row, and the fourth starts over with one dot lit,
// not with none.
TEST_F(DotsTest, LightOneByOneEveryHalfSecondThenStartOver) {
  LoadingImage& dots = Dots(3);
  std::vector<std::string> seen{Lit(dots)};
  for (int half = 0; half < 4; ++half) {
    StepSeconds(0.5);
    seen.push_back(Lit(dots));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"*..", "**.", "***", "*..", "**."}));
}

// With a single dot every advance is also a restart. Looking at each frame, not each half second,
// would catch a dark frame in between.
TEST_F(DotsTest, ASingleDotStaysLit) {
  LoadingImage& dots = Dots(1);
  for (int frame = 0; frame < 90; ++frame) {
    EXPECT_EQ(Lit(dots), "*") << "frame " << frame;
    Step();
  }
}

TEST_F(DotsTest, AnEmptyListDoesNothing) {
  Dots(0);
  // One second spans two half-second advances, enough for an access into the empty list to show up
  // as an error.
  StepSeconds(1.0);
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

using MusicTest = FlowFixture;

TEST_F(MusicTest, DrawsEveryClipOfTheListAndNoOther) {
  GameObject& object = Make("Music", false);
  AudioSource& source = object.AddComponent<AudioSource>();
  Music_Handler& music = object.AddComponent<Music_Handler>();
  music.Music = source;
  for (const char* name : {"tune a", "tune b", "tune c"}) {
    music.Music_Clips.push_back(AudioClip::Create(name, 22050, 1, std::vector<float>(100, 0.1f)));
  }
  object.SetActive(true);
  // Activation alone starts the music, since PlayMusic has not been called by the test yet.
  EXPECT_TRUE(source.isPlaying());
  std::set<std::string> drawn;
  // If the draws are even, the chance that 200 of them miss a given clip is (2/3)^200, so the test
  // does not fail by bad luck.
  for (int i = 0; i < 200; ++i) {
    music.PlayMusic();
    drawn.insert(source.clip->name());
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"tune a", "tune b", "tune c"}));
}

}  // namespace
}  // namespace shelter::test
