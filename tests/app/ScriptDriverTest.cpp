// The script driver on a small menu: commands, expectations, failures with line numbers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../engine/ui/UiTestScene.h"
#include "app/ScriptDriver.h"
#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "platform/PrefStore.h"

namespace {

// Runs short scripts through the driver on a hand-built menu and checks the code each run returns
// and the text it prints. The constructor builds the scene, and Run feeds one script to a fresh
// driver, so line numbers restart while the world, label, events and output carry over to the next
// run in the same test. Several tests therefore depend on the order of their runs, and empty the
// output before looking for a message an earlier run could have left.
class ScriptDriverTest : public enginetest::UiTestScene {
 protected:
  ScriptDriverTest() {
    engine::Button& play = MakeButton("Play", root(), {100, 100, 300, 120});
    label =
        &MakeRect("Label", root(), {100, 400, 600, 80}).gameObject().AddComponent<engine::Text>();
    label->text = "Tap to play";
    engine::GameObject& panel = MakeRect("Panel", root(), {800, 100, 400, 400}).gameObject();
    panel.SetActive(false);
    // A click leaves four traces, one each for the text, active, pref and event expectations. The
    // local reference panel may be captured by reference: the capture binds to the object in the
    // scene, not to the constructor's variable.
    play.onClick.AddListener([this, &panel] {
      label->text = "Playing";
      panel.SetActive(true);
      engine::World::current().prefs().SetInt("Levels", 3);
      events.push_back("Game_Start: 3");
    });
    engine::Button& locked = MakeButton("Locked", root(), {100, 600, 300, 120});
    locked.interactable = false;
    // Spans 1400 to 1600 across and 100 to 300 up, wholly inside Cover's 1350 to 1750 and 50 to
    // 450, so no point of it can be tapped.
    MakeButton("Under", root(), {1400, 100, 200, 200});
    MakeImage("Cover", root(), {1350, 50, 400, 400});  // later sibling: drawn over "Under"
  }

  int Run(const std::string& script, const std::string& directory = ".") {
    std::istringstream in(script);
    engine::World& w = *world;
    shelter::ScriptDriver driver(w, out, kFrame);
    // Returns a copy of the list at the time of asking, so events raised by an earlier line of the
    // same script are found.
    driver.analyticsEvents = [this] { return events; };
    return driver.Run(in, directory);
  }

  engine::Text* label = nullptr;
  std::vector<std::string> events;
  std::ostringstream out;
};

TEST_F(ScriptDriverTest, APassingScriptActsLikeAPlayer) {
  const int code = Run(R"(# a tap changes the label, shows the panel and stores the level
expect text Canvas/Label "Tap to play"
expect active Canvas/Panel false
tap Canvas/Play
frames 2
expect text Canvas/Label "Playing"
expect active Canvas/Panel true
expect pref Levels 3
expect event "Game_Start: 3"
expect interactable Canvas/Play true
expect interactable Canvas/Locked false
set pref Name "Rex the dog"
expect pref Name "Rex the dog"
wait 0.5
print pref Levels
)");
  EXPECT_EQ(code, shelter::ScriptDriver::kPassed) << out.str();
  // A tap is a click: the press is seen in one frame, the release in the next.
  EXPECT_EQ(engine::Time::frameCount, 2 + 2 + 30);
  // The wait of 0.5 s accounts for the 30 frames, a sixtieth of a second each; expectations, set
  // and print add none.
  EXPECT_NE(out.str().find("Levels = 3"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("[frame 0] 4: tap Canvas/Play"), std::string::npos) << out.str();
}

// A recording stores where the free pointer went as a share of the window, so what was clicked
// at 1920 x 1080 is clicked again in a 1280 x 720 window (and a stray point is malformed).
TEST_F(ScriptDriverTest, RecordedClicksLandOnTheSameButtonsInAWindowOfAnotherSize) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("shelter-record-" + std::to_string(getpid()));
  ASSERT_EQ(Run("record " + file.string() + "\ntap Canvas/Play\nrecord stop\n"),
            shelter::ScriptDriver::kPassed)
      << out.str();
  std::ifstream in(file);
  const std::string recorded((std::istreambuf_iterator<char>(in)), {});
  // Play's centre: (250, 160) from the lower left, so 0.13021 across and 0.85185 down.
  EXPECT_NE(recorded.find("mouse point 0.13021 0.85185\n"), std::string::npos) << recorded;
  EXPECT_EQ(recorded.find("mouse move"), std::string::npos) << recorded;

  // Undoes the first run's change, so that Playing can only come from the replayed click.
  label->text = "Tap to play";
  // The recorded shares now give about 167 of 1280 across and 613 of 720 down, two thirds of the
  // 250 and 920 of the first window.
  ui.SetScreenSize({1280.0f, 720.0f});
  EXPECT_EQ(Run("include " + file.string() + "\nexpect text Canvas/Label \"Playing\"\n"),
            shelter::ScriptDriver::kPassed)
      << out.str();
  std::filesystem::remove(file);
  for (const char* stray : {"mouse point 1.5 0.5", "mouse point 0.5 -0.1", "mouse point 0.5"}) {
    EXPECT_EQ(Run(stray), shelter::ScriptDriver::kMalformed) << stray;
  }
}

TEST_F(ScriptDriverTest, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
  struct Case {
    std::string script;
    // 1 goes with a well-formed line the scene did not satisfy, 2 with a line the driver could not
    // accept as written.
    int code;
    std::string message;
  };
  // The cases share one world, so order matters: Levels must still be absent when the first pref
  // case runs, and the case that stores 2147483647 has to come after it. No tap here succeeds, so
  // the label keeps its first text throughout. A lone - and 12x are taken as texts, not as broken
  // numbers.
  const Case cases[] = {
      {"frames 1\nexpect text Canvas/Label \"Playing\"\n", 1,
       "line 2: expected text \"Playing\" at \"Canvas/Label\", found \"Tap to play\""},
      {"tap Canvas/Locked\n", 1, "line 1: \"Canvas/Locked\" is not interactable"},
      {"tap Canvas/Panel\n", 1, "line 1: \"Canvas/Panel\" is hidden"},
      {"tap Canvas/Under\n", 1, "line 1: \"Canvas/Under\" is covered by \"Cover\""},
      {"tap Canvas/Nowhere\n", 1, "line 1: no object at \"Canvas/Nowhere\""},
      {"expect interactable Canvas/Locked true\n", 1,
       "line 1: expected \"Canvas/Locked\" interactable, found not interactable"},
      {"expect interactable Canvas/Label true\n", 1,
       "line 1: \"Canvas/Label\" is not a widget a player operates"},
      {"expect pref Levels 3\n", 1, "line 1: expected pref Levels = 3, found (absent)"},
      {"expect scene GameplayScene\n", 1, "expected scene \"GameplayScene\", found \"Untitled\""},
      {"expect event \"Level_Complete: 1\"\n", 1,
       "expected analytics event \"Level_Complete: 1\", found none"},
      {"\n\nfly away\n", 2, "line 3: malformed: unknown command 'fly'"},
      {"frames many\n", 2, "line 1: malformed: 'frames' takes a frame count"},
      // Numbers to the number reader, but no wait lasts them (once an overflowing cast).
      {"wait real nan\n", 2, "line 1: malformed: 'wait' takes SECONDS or 'real SECONDS'"},
      {"wait inf\n", 2, "line 1: malformed: 'wait' takes SECONDS or 'real SECONDS'"},
      {"expect text Canvas/Label \"unclosed\n", 2,
       "line 1: malformed: a quoted text is not closed"},
      // Out of the stored int's range: once wrapped (4294967297 stored 1) or stored as text.
      {"set pref Levels 4294967297\n", 2,
       "line 1: malformed: 'set' takes a whole number from -2147483648 to 2147483647, or a text"},
      {"set pref Levels 99999999999999999999\n", 2, "line 1: malformed: 'set' takes a whole"},
      {"expect pref Levels -2147483649\n", 2, "line 1: malformed: 'expect' takes a whole"},
      {"set pref Levels 2147483647\nexpect pref Levels -2147483648\n", 1,
       "line 2: expected pref Levels = -2147483648, found 2147483647"},
      {"set pref Name -\nexpect pref Name 12x\n", 1,
       "line 2: expected pref Name = \"12x\", found \"-\""},
      {"frames 1\nexpect text Canvas/Label \"" + std::string(5000, 'x') + "\"\n", 2,
       "line 2: malformed: a line longer than 4096 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    out.str("");
    EXPECT_EQ(Run(c.script), c.code);
    EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
  }
}

// What an animal is seen doing: the clip its clip player plays, and what is found instead.
TEST_F(ScriptDriverTest, ExpectClipReadsTheClipBeingPlayed) {
  auto& clips =
      MakeRect("Dog", root(), {0, 0, 10, 10}).gameObject().AddComponent<engine::Animation>();
  clips.AddClip("Sit");
  clips.AddClip("Simple Idle");
  // Has to run before Play: adding clips starts none of them, and this is the one moment to see
  // that answer.
  EXPECT_EQ(Run("expect clip Canvas/Dog \"Sit\"\n"), shelter::ScriptDriver::kFailed);
  EXPECT_NE(out.str().find("expected \"Canvas/Dog\" playing \"Sit\", found no clip playing"),
            std::string::npos)
      << out.str();
  clips.Play("Simple Idle");
  // A clip name of one word may go without quotes, but Simple Idle needs them to stay one word.
  // Three failures are told apart: another clip playing, an object without a clip player, and no
  // object at all.
  const struct {
    std::string script;
    int code;
    std::string message;
  } cases[] = {
      {"expect clip Canvas/Dog \"Simple Idle\"\n", 0, "script passed"},
      {"expect clip Canvas/Dog Sit\n", 1,
       "expected \"Canvas/Dog\" playing \"Sit\", found \"Simple Idle\""},
      {"expect clip Canvas/Label Sit\n", 1, "\"Canvas/Label\" has no clip player"},
      {"expect clip Canvas/Nowhere Sit\n", 1, "found no object"},
      {"expect clip Canvas/Dog\n", 2, "malformed: 'expect' takes 'clip PATH \"CLIP\"'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    out.str("");
    EXPECT_EQ(Run(c.script), c.code);
    EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
  }
}

// The player's commands on a scene without a player or a car: each says what is missing, and a
// word that is not one of the kit's buttons is a malformed line.
TEST_F(ScriptDriverTest, PlayerCommandsSayWhatTheSceneLacks) {
  struct Case {
    std::string script;
    int code;
    std::string message;
  };
  // A line's form is checked before the scene: goto with a reach of -1 gives 2 although there is
  // no player either. A missing target is reported ahead of a missing player, as the goto to
  // Canvas/Nowhere shows.
  const Case cases[] = {
      {"press interact\n", 1, "press: the player's controls are not in use"},
      {"release put_in_inventory\n", 1, "release: the player's controls are not in use"},
      {"press horizontal\n", 2, "'press' takes a button input of the kit, not \"horizontal\""},
      {"press fly\n", 2, "'press' takes a button input of the kit, not \"fly\""},
      {"release\n", 2, "'release' takes an input name"},
      {"goto Canvas/Play\n", 1, "goto: no player on foot in this scene"},
      {"goto Canvas/Nowhere\n", 1, "goto: no object at \"Canvas/Nowhere\""},
      {"goto Canvas/Play -1\n", 2, "'goto' takes an object path and, optionally, the reach"},
      {"look Canvas/Play\n", 1, "look: no player on foot in this scene"},
      {"teleport Canvas/Play\n", 1, "teleport: no player on foot in this scene"},
      {"drive Canvas/Play\n", 1, "drive: nobody is driving a car"},
      {"drive Canvas/Play 3 fast\n", 2, "'drive' takes an object path"},
      {"expect timescale 0\n", 1, "expected time scale 0, found 1"},
      {"expect timescale slow\n", 2, "'expect' takes 'timescale VALUE'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    out.str("");
    EXPECT_EQ(Run(c.script), c.code);
    EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
  }
  out.str("");
  EXPECT_EQ(Run("expect timescale 1\n"), shelter::ScriptDriver::kPassed) << out.str();
}

TEST_F(ScriptDriverTest, GameTimeWaitsRefuseAStoppedClockButRealWaitsRun) {
  engine::Time::timeScale = 0.0;
  // Real waits are counted in frames of the driver's own length, so 0.5 s is 30 frames even while
  // game time stands still.
  EXPECT_EQ(Run("wait real 0.5\n"), shelter::ScriptDriver::kPassed);
  EXPECT_EQ(engine::Time::frameCount, 30);
  out.str("");
  // With the scale at 0 game time would never reach the end of this wait, so the driver fails it
  // instead of stepping for ever.
  EXPECT_EQ(Run("wait 1\n"), shelter::ScriptDriver::kFailed);
  EXPECT_NE(out.str().find("time scale 0"), std::string::npos) << out.str();
}

TEST_F(ScriptDriverTest, IncludedScriptsRunInPlaceAndReportTheirOwnLines) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("script_include_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "routes");
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  };
  // The route includes its neighbour by a path relative to itself, not to the top script.
  write("routes/play.script", "tap Canvas/Play\ninclude check.script\n");
  // Exists in routes only; looked up from the top directory, the include in play.script would find
  // nothing.
  write("routes/check.script", "frames 1\nexpect text Canvas/Label \"Playing\"\n");
  write("routes/wrong.script", "frames 1\n\nexpect active Canvas/Panel false\n");
  write("routes/loop.script", "include loop.script\n");
  write("routes/broken.script", "expect text \"open\n");

  // The pref line comes after the include, which shows that the including script goes on once the
  // included one has ended.
  EXPECT_EQ(Run("include routes/play.script\nexpect pref Levels 3\n", dir.string()),
            shelter::ScriptDriver::kPassed)
      << out.str();
  EXPECT_NE(out.str().find("check.script 2: expect text"), std::string::npos) << out.str();

  struct Case {
    const char* script;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {"frames 1\ninclude routes/wrong.script\n", shelter::ScriptDriver::kFailed,
       "wrong.script line 3: "},
      {"include routes/loop.script\n", shelter::ScriptDriver::kFailed, "nested deeper than"},
      {"include routes/missing.script\n", shelter::ScriptDriver::kFailed,
       "the included script " + (dir / "routes/missing.script").string() + " is not readable"},
      // A folder once read as an empty script that passed.
      {"include routes\n", shelter::ScriptDriver::kFailed, "/routes is a folder, not a file"},
      {"include routes/broken.script\n", shelter::ScriptDriver::kMalformed,
       "broken.script line 1: malformed"},
      {"include\n", shelter::ScriptDriver::kMalformed, "line 1: malformed: 'include' takes"},
  };
  for (const Case& c : cases) {
    out.str("");
    EXPECT_EQ(Run(c.script, dir.string()), c.code) << c.script;
    EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
  }
  std::filesystem::remove_all(dir);
}

// A windowed run: every frame the script runs goes through the window, the window's closing
// stops the script in the middle of a command, and screenshots are the window's (refused
// headless).
TEST_F(ScriptDriverTest, WindowedRunsStepThroughTheWindowAndStopWhenItCloses) {
  engine::World& w = *world;
  int shown = 0;
  int closeAfter = 1000;
  std::vector<std::string> shots;
  // Unlike Run, gives the driver both window hooks. shown and closeAfter live outside it, so their
  // values carry over to the next run unless reset.
  const auto run = [&](const std::string& script) {
    std::istringstream in(script);
    shelter::ScriptDriver driver(w, out, kFrame);
    driver.stepFrame = [&](double frameTime) {
      EXPECT_DOUBLE_EQ(frameTime, kFrame);
      // Tested before the step, so a closed window neither counts nor steps a frame. shown grows
      // by one from 0, so equality cannot be jumped over.
      if (shown == closeAfter) return false;
      ++shown;
      w.Step(frameTime);
      return true;
    };
    // Answers false for one path, to act as a file that cannot be written.
    driver.screenshot = [&](const std::string& path) {
      shots.push_back(path);
      return path != "/unwritable/x.png";
    };
    return driver.Run(in);
  };

  EXPECT_EQ(run("frames 3\ntap Canvas/Play\nwait 0.1\nscreenshot menu.png\n"),
            shelter::ScriptDriver::kPassed)
      << out.str();
  // 3 frames, 2 for the tap and 6 for the wait of 0.1 s.
  EXPECT_EQ(shown, 11);
  EXPECT_EQ(engine::Time::frameCount, 11);
  EXPECT_EQ(shots, std::vector<std::string>{"menu.png"});

  out.str("");
  EXPECT_EQ(run("screenshot /unwritable/x.png\n"), shelter::ScriptDriver::kFailed);
  EXPECT_NE(out.str().find("could not write \"/unwritable/x.png\""), std::string::npos);

  // Closed during a long wait: the script ends there, with no frame stepped after.
  shown = 0;
  closeAfter = 5;
  out.str("");
  EXPECT_EQ(run("wait 100\nexpect pref Levels 3\n"), shelter::ScriptDriver::kStopped);
  EXPECT_EQ(shown, 5);
  EXPECT_NE(out.str().find("line 1: stopped: the window was closed"), std::string::npos)
      << out.str();

  // A real-time wait past any frame count lasts until the window closes (it once overflowed
  // the frame count into a negative one and passed at once).
  shown = 0;
  out.str("");
  EXPECT_EQ(run("wait real 1e300\n"), shelter::ScriptDriver::kStopped) << out.str();
  EXPECT_EQ(shown, 5);

  out.str("");
  EXPECT_EQ(Run("screenshot menu.png\n"), shelter::ScriptDriver::kFailed);
  EXPECT_NE(out.str().find("only windowed runs take screenshots"), std::string::npos);
}

// A watched label prints when its text changes, stamped with the game time when the run asks
// for it.
TEST_F(ScriptDriverTest, WatchedLabelsPrintEachChange) {
  engine::World& w = *world;
  std::istringstream in(
      "watch objective Canvas/Label\nframes 30\ntap Canvas/Play\nframes 1\nframes 1\n");
  shelter::ScriptDriver driver(w, out, kFrame);
  driver.stampGameTime = true;
  driver.scriptName = "demo.script";
  ASSERT_EQ(driver.Run(in), shelter::ScriptDriver::kPassed) << out.str();
  const std::string text = out.str();
  EXPECT_NE(text.find("[    0.00 s] objective: \"Tap to play\""), std::string::npos) << text;
  EXPECT_NE(text.find("[    0.50 s] demo.script 3: tap Canvas/Play"), std::string::npos) << text;
  // 30 frames make 0.50 s and the tap's 2 frames bring it to 32/60, about 0.53 s.
  EXPECT_NE(text.find("[    0.53 s] objective: \"Playing\""), std::string::npos) << text;
  std::size_t printed = 0;
  for (auto at = text.find("objective: "); at != std::string::npos;
       at = text.find("objective: ", at + 1)) {
    ++printed;
  }
  // One print at the start and one for the change; the frames between add none. The colon in the
  // searched text keeps an echoed watch command out of the count.
  EXPECT_EQ(printed, 2u) << text;

  out.str("");
  EXPECT_EQ(Run("watch objective\n"), shelter::ScriptDriver::kMalformed);
}

TEST(ScriptTokenizeTest, QuotedTextsAreOneWord) {
  std::vector<std::string> words;
  ASSERT_TRUE(shelter::ScriptDriver::Tokenize(
      R"(expect text A/B "Go to the Dog and \"Rescue\" Them" # comment)", words));
  const std::vector<std::string> expected = {"expect", "text", "A/B",
                                             "Go to the Dog and \"Rescue\" Them"};
  EXPECT_EQ(words, expected);
  ASSERT_TRUE(shelter::ScriptDriver::Tokenize(R"(expect text A "")", words));
  // An empty quoted text is still a word; if it were dropped, A would be last.
  EXPECT_EQ(words.back(), "");
  EXPECT_FALSE(shelter::ScriptDriver::Tokenize(R"(expect text A "open)", words));
}

}  // namespace
