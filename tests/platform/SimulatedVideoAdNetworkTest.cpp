// SimulatedVideoAdNetwork: initialisation, loads and the rules of a show, as the video unit
// sees them through its listeners.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "EventLog.h"
#include "platform/SimulatedVideoAdNetwork.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::EventLog;

// Drives the simulated network through its listeners, using factories that turn each callback into
// one line of text in an EventLog. A test makes a call, waits until the log holds the expected
// total number of events, and finally compares the whole list, which checks order as well as
// content. The answers come on a thread other than the test's, so each step has to wait before the
// next one relies on its result. The lambdas hold the log by reference, so it must stay alive for
// as long as callbacks can arrive.
VideoInitListener InitRecording(EventLog& log) {
  return {
      .complete = [&log] { log.Add("complete"); },
      .failed = [&log](VideoInitError e,
                       const std::string&) { log.Add("init failed " + std::string(ToString(e))); }};
}

VideoLoadListener LoadRecording(EventLog& log) {
  return {.loaded = [&log](const std::string& unit) { log.Add("loaded " + unit); },
          .failed =
              [&log](const std::string& unit, VideoLoadError e, const std::string&) {
                log.Add("load failed " + unit + " " + std::string(ToString(e)));
              }};
}

VideoShowListener ShowRecording(EventLog& log) {
  return {.failed =
              [&log](const std::string& unit, VideoShowError e, const std::string&) {
                log.Add("show failed " + unit + " " + std::string(ToString(e)));
              },
          .started = [&log](const std::string& unit) { log.Add("started " + unit); },
          .clicked = [&log](const std::string& unit) { log.Add("clicked " + unit); },
          .completed =
              [&log](const std::string& unit, VideoShowCompletion c) {
                log.Add("completed " + unit +
                        (c == VideoShowCompletion::Completed ? " Completed" : " Skipped"));
              }};
}

struct InitCase {
  const char* name;
  std::string gameId;
  bool fails;
  const char* expected;
};

void PrintTo(const InitCase& c, std::ostream* os) { *os << c.name; }

class SimulatedVideoInit : public ::testing::TestWithParam<InitCase> {};

TEST_P(SimulatedVideoInit, AnswersOnTheNetworksThread) {
  const InitCase& c = GetParam();
  SimulatedAdSettings settings = SimulatedAdSettings::Immediate();
  settings.initializeFails = c.fails;
  EventLog log;
  SimulatedVideoAdNetwork network(settings);
  network.Initialize(c.gameId, true, InitRecording(log));
  // Stops the test here if no answer comes, since the checks below read the event it should have
  // logged.
  ASSERT_TRUE(log.WaitFor(1));
  EXPECT_EQ(log.events(), std::vector<std::string>{c.expected});
  EXPECT_TRUE(log.NoneOnThisThread());
  // Expected from the same row: only the row that logs "complete" leaves the network initialised.
  EXPECT_EQ(network.initialized(), std::string(c.expected) == "complete");
  // The id is kept even when initialisation fails, including the empty one.
  EXPECT_EQ(network.gameId(), c.gameId);
  EXPECT_TRUE(network.testMode());
}

// The last argument names each run after its row. These names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimulatedVideoInit,
    ::testing::Values(InitCase{"Succeeds", "9000091", false, "complete"},
                      InitCase{"EmptyGameId", "", false, "init failed InvalidArgument"},
                      InitCase{"ConfiguredToFail", "9000091", true, "init failed Internal"}),
    [](const auto& info) { return std::string(info.param.name); });

class SimulatedVideo : public ::testing::Test {
 protected:
  // The settings come in through the constructor because network_ takes them when it is built, so
  // a derived fixture can still choose its own.
  explicit SimulatedVideo(SimulatedAdSettings settings = SimulatedAdSettings::Immediate())
      : network_(settings) {}
  void Initialise() {
    // A log of its own keeps "complete" out of log_, so the event counts in the tests start from
    // zero.
    EventLog init;
    network_.Initialize("9000001", false, InitRecording(init));
    ASSERT_TRUE(init.WaitFor(1));
  }
  void LoadAndWait(const std::string& unit) {
    // WaitFor counts from the start of the log, so the size is taken before the call: with two
    // events there, it waits for the third. Read after Load, it might already include the answer,
    // and the wait would be for an event that never comes.
    const std::size_t before = log_.events().size();
    network_.Load(unit, LoadRecording(log_));
    ASSERT_TRUE(log_.WaitFor(before + 1));
  }

  EventLog log_;  // before the network: it must outlive the network's thread
  SimulatedVideoAdNetwork network_;
};

TEST_F(SimulatedVideo, LoadsFailBeforeInitialisation) {
  // Initialise is left out on purpose; the load still gets an answer through its listener instead
  // of silence.
  LoadAndWait("Interstitial_Android");
  EXPECT_EQ(log_.events(),
            std::vector<std::string>{"load failed Interstitial_Android Initialization"});
}

TEST_F(SimulatedVideo, AShowNeedsALoadedUnitAndUsesItsAdUp) {
  Initialise();
  network_.Show("Interstitial_Android", ShowRecording(log_));
  ASSERT_TRUE(log_.WaitFor(1));
  LoadAndWait("Interstitial_Android");
  network_.Show("Interstitial_Android", ShowRecording(log_));
  ASSERT_TRUE(log_.WaitFor(3));
  // Event 3 was "started", so a card is up and this call is refused without disturbing it.
  network_.Show("Interstitial_Android", ShowRecording(log_));  // one card at a time
  ASSERT_TRUE(log_.WaitFor(4));

  const AdScreenState shown = network_.Snapshot();
  ASSERT_EQ(shown.cards.size(), 1u);
  EXPECT_EQ(shown.cards[0].kind, AdCardKind::Video);
  // Time left on the card is what makes the close below count as Skipped.
  EXPECT_GT(shown.cards[0].secondsLeft, 0.0);
  network_.CloseCard();  // before the video has played out
  ASSERT_TRUE(log_.WaitFor(5));
  // One load pays for one show: after events 2 to 5 the unit must be loaded again, so this gives
  // NotReady as the very first call did.
  network_.Show("Interstitial_Android", ShowRecording(log_));  // its ad was used up
  ASSERT_TRUE(log_.WaitFor(6));

  EXPECT_EQ(log_.events(), (std::vector<std::string>{
                               "show failed Interstitial_Android NotReady",
                               "loaded Interstitial_Android",
                               "started Interstitial_Android",
                               "show failed Interstitial_Android AlreadyShowing",
                               "completed Interstitial_Android Skipped",
                               "show failed Interstitial_Android NotReady",
                           }));
  // Closing removed the only card, and the refused shows added none.
  EXPECT_TRUE(network_.Snapshot().cards.empty());
}

SimulatedAdSettings Scripted() {
  SimulatedAdSettings settings = SimulatedAdSettings::Immediate();
  // This unit fails at the load, whereas the one below loads normally and fails only when shown.
  settings.failingUnits = {"NoFillUnit"};
  settings.failingShowUnits = {"BrokenPlayer"};
  // With no countdown there is nothing left to watch, so closing at once reports Completed where
  // the default fixture gets Skipped.
  settings.countdownSeconds = 0.0;
  return settings;
}

class SimulatedVideoScripted : public SimulatedVideo {
 protected:
  SimulatedVideoScripted() : SimulatedVideo(Scripted()) {}
};

TEST_F(SimulatedVideoScripted, ScriptedFailuresAndAVideoWatchedToTheEnd) {
  Initialise();
  LoadAndWait("NoFillUnit");
  LoadAndWait("BrokenPlayer");
  network_.Show("BrokenPlayer", ShowRecording(log_));
  ASSERT_TRUE(log_.WaitFor(3));
  LoadAndWait("Interstitial_iOS");
  network_.Show("Interstitial_iOS", ShowRecording(log_));
  // Three events from the two failing units, then "loaded" and "started", make five.
  ASSERT_TRUE(log_.WaitFor(5));
  network_.CloseCard();
  ASSERT_TRUE(log_.WaitFor(6));
  EXPECT_EQ(log_.events(), (std::vector<std::string>{
                               "load failed NoFillUnit NoFill",
                               "loaded BrokenPlayer",
                               "show failed BrokenPlayer VideoPlayerError",
                               "loaded Interstitial_iOS",
                               "started Interstitial_iOS",
                               "completed Interstitial_iOS Completed",
                           }));
}

}  // namespace
}  // namespace platform
