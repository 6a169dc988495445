// The office computer's shell: date and clock labels, the hint line, the screens and the
// encyclopedia, and entering and leaving the computer at the office seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "flow/scenery/ButtonSpriteSelection.h"
#include "interaction/RovaCore.h"
#include "office/ComputersManager.h"
#include "platform/TestDir.h"
#include "platform/Translations.h"
#include "support/OfficeFixture.h"

namespace shelter::test {
namespace {

// These tests run the office computer frame by frame in the office fixture's world and read back
// what its labels show and which screens are active. A test sets the inputs first (culture, clock,
// random seed, hint list), then makes a computer, because the date labels and the hint order are
// fixed when it starts. The fixture's `computer` is shared by the helpers, and MakeFreshComputer
// replaces it so one test can go through several start-ups. Text checks follow a Step, since
// labels are refreshed by frames, while screen and heading calls are checked directly after the
// call.
class ComputerShellTest : public OfficeFixture {
 protected:
  // The hint shown in each cycle of the hint line, and the frames between cycle starts, over
  // `cycles` cycles. A cycle starts where the label's alpha rises again from (about) zero.
  struct HintCycles {
    // One entry per cycle seen, read in the frame where that cycle starts.
    std::vector<std::string> texts;
    // One entry fewer than `texts`: lengths[0] is the number of frames from the start of cycle 0
    // to the start of cycle 1.
    std::vector<int> lengths;
  };
  // Expects a computer that has not been stepped yet, because the first Step here is taken as the
  // start of cycle 0. The frame limit leaves room over the roughly 480 frames of a cycle: six
  // cycles need five full lengths, about 2400 frames, and 3600 are allowed. When the limit runs
  // out, fewer than `cycles` texts come back.
  HintCycles WatchHints(int cycles) {
    HintCycles seen;
    Text& label = *computer->computerOffice_hintsText;
    Step();  // start-up: the first cycle begins
    seen.texts.push_back(label.text);
    float previousAlpha = label.color.a;
    int sinceStart = 0;
    for (int frame = 0; frame < cycles * 600 && static_cast<int>(seen.texts.size()) < cycles;
         ++frame) {
      Step();
      ++sinceStart;
      const float alpha = label.color.a;
      // During the fade-out alpha falls, so the second half fails; only the first rising frame
      // after the low point passes both. The first Step must already have lifted alpha above 0.001
      // (one frame of a 2 s fade gives about 0.008), or the next frame would count as a second
      // start.
      if (previousAlpha <= 1e-3f && alpha > previousAlpha) {
        seen.texts.push_back(label.text);
        seen.lengths.push_back(sinceStart);
        sinceStart = 0;
      }
      previousAlpha = alpha;
    }
    return seen;
  }

  // A computer in place of the one made before (its hint routine ends with it).
  void MakeFreshComputer(std::vector<std::string> hints) {
    if (computer != nullptr) {
      Destroy(computer->gameObject());
      Step();
    }
    MakeComputer(std::move(hints));
  }

  // The group in which SelectScreen keeps exactly one screen active. Encyclopedia sub-pages and
  // RecievePetInfoScreen are left out because they do not follow that choice. A new top screen has
  // to be added here as well, or no test looks at it. Needs a computer to exist.
  std::vector<GameObject*> TopScreens() const {
    ComputersManager& c = *computer;
    return {&*c.computerOffice_homeScreen,        &*c.computerOffice_notificationScreen,
            &*c.computerOffice_emailScreen,       &*c.computerOffice_shopScreen,
            &*c.computerOffice_shelterScreen,     &*c.computerOffice_adoptPetsScreen,
            &*c.computerOffice_galleryScreen,     &*c.computerOffice_statisticScreen,
            &*c.computerOffice_encyclopediaScreen};
  }
};

TEST_F(ComputerShellTest, DayLabelsKeepTheStartUpDatePastMidnightWhileTheClockMoves) {
  const struct {
    const char* culture;
    const char* month;
    const char* day;
  } cases[] = {
      {"en-US", "Dec", "Wednesday... I guess?"},
      {"de-DE", "Dez", "Mittwoch... I guess?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.culture);
    // Set before the computer is made, since month and weekday are formed at its start. Only the
    // weekday follows the culture here; with no translation loaded, the rest of the phrase stays
    // English.
    UseCulture(c.culture);
    clock.Set(At(2026, 12, 23, 23, 59, 30));
    MakeFreshComputer(TenHints());
    Step();
    EXPECT_EQ(computer->computerOffice_dateText->text, "23");
    EXPECT_EQ(computer->computerOffice_monthText->text, c.month);
    EXPECT_EQ(computer->computerOffice_dayText->text, c.day);
    EXPECT_EQ(computer->computerOffice_timeText->text, "11:59");

    // Nine days on, into a new month and year. Labels formed afresh would read 1, January and
    // Friday, so unchanged ones prove that the start-up date is kept. The time does move: 23:59
    // shows as 11:59, and 00:00 as 12:00.
    clock.Set(At(2027, 1, 1, 0, 0, 40));
    Step();
    EXPECT_EQ(computer->computerOffice_dateText->text, "23");
    EXPECT_EQ(computer->computerOffice_monthText->text, c.month);
    EXPECT_EQ(computer->computerOffice_dayText->text, c.day);
    EXPECT_EQ(computer->computerOffice_timeText->text, "12:00");
  }
}

// The clock names the day in the language the player chose, when the dates' culture speaks
// another (and in the culture's own when the game is in English), also after a change of
// language while the computer runs; the date itself stays the start-up one.
TEST_F(ComputerShellTest, TheDayIsNamedInTheChosenLanguage) {
  const platform::testing::TestDir dir;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Load reads the directory. The entry with the empty msgid is the catalogue's header; the
  // second keeps {weekday} as a slot for the day's name.
  std::ofstream(dir.File("de.po"))
      << "msgid \"\"\nmsgstr \"Language-Name: Deutsch\\n\"\n\n"
         "msgid \"{weekday}... I guess?\"\nmsgstr \"{weekday} … glaube ich?\"\n";
  ASSERT_TRUE(platform::Translations::Load(dir.path()));
  UseCulture("en-US");
  clock.Set(At(2026, 12, 23, 23, 59, 30));
  MakeFreshComputer(TenHints());
  Step();
  EXPECT_EQ(computer->computerOffice_dayText->Shown(), "Wednesday... I guess?");
  EXPECT_EQ(computer->computerOffice_monthText->Shown(), "Dec");

  platform::Translations::Use("de");  // the settings' Language page, while seated
  clock.Set(At(2027, 1, 1, 0, 0, 40));
  Step();
  EXPECT_EQ(computer->computerOffice_dayText->Shown(), "Mittwoch … glaube ich?");
  EXPECT_EQ(computer->computerOffice_monthText->Shown(), "Dez");
  // `text` keeps the English phrase with the weekday already in German, while Shown() gives the
  // translated phrase. Comparing both shows that the translation happens on display and does not
  // overwrite the source text.
  EXPECT_EQ(computer->computerOffice_dayText->text, "Mittwoch... I guess?") << "the English kept";

  // The clock still stands at 1 January 2027, a Friday, so this start-up picks up the new date
  // that the running computer ignored.
  MakeFreshComputer(TenHints());  // a computer started in German
  Step();
  EXPECT_EQ(computer->computerOffice_dayText->Shown(), "Freitag … glaube ich?");
  EXPECT_EQ(computer->computerOffice_monthText->Shown(), "Jan");
  // The translations are reached through static calls and not through the fixture, so they are
  // dropped here to keep German out of later tests.
  platform::Translations::Clear();
}

TEST_F(ComputerShellTest, ClockLabelsInTwoCultures) {
  const struct {
    const char* culture;
    int hour;
    int minute;
    const char* time;
    const char* mode;
  } cases[] = {
      {"en-US", 0, 5, "12:05", "AM"},
      {"en-US", 13, 7, "01:07", "PM"},
      {"ko-KR", 0, 5, "12:05", "\uc624\uc804"},
      {"ko-KR", 13, 7, "01:07", "\uc624\ud6c4"},
  };
  // One computer serves all the cases: unlike the date, the time and its AM/PM mark follow a
  // change of culture or clock in the next frame. Hour 0 shows as 12 and hour 13 as 01.
  MakeComputer();
  Step();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " " + c.time);
    UseCulture(c.culture);
    clock.Set(At(2026, 12, 23, c.hour, c.minute));
    Step();
    EXPECT_EQ(computer->computerOffice_timeText->text, c.time);
    EXPECT_EQ(computer->computerOffice_timeModeText->text, c.mode);
  }
}

TEST_F(ComputerShellTest, HintsNeverStartWithTheFirstEntryAndNeverRepeat) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Seeded before the computer exists, so its first draw is repeatable too. Twelve seeds with
    // six cycles each give 60 neighbouring pairs, where plain draws from ten would almost surely
    // repeat somewhere.
    Random::InitState(seed);
    MakeFreshComputer(TenHints());
    const HintCycles seen = WatchHints(6);
    // Must stop the test on failure, as texts[0] is read next and WatchHints may return fewer
    // entries.
    ASSERT_EQ(seen.texts.size(), 6u);
    EXPECT_NE(seen.texts[0], "hint 0");
    for (std::size_t i = 1; i < seen.texts.size(); ++i) {
      EXPECT_NE(seen.texts[i], seen.texts[i - 1]);
    }
    // Fade in 2 s, show 5 s, fade out 1 s: about 480 frames of 1/60 s.
    for (int length : seen.lengths) {
      EXPECT_GE(length, 478);
      EXPECT_LE(length, 484);
    }
  }
}

TEST_F(ComputerShellTest, HintListsOfOtherLengthsDrawOnlyAmongTheirFirstTen) {
  const struct {
    int texts;
    std::vector<std::string> allowed;  // what may show; empty: the label is left alone
  } cases[] = {
      {0, {}},
      {1, {"hint 0"}},
      {2, {"hint 0", "hint 1"}},
      {12,
       {"hint 0", "hint 1", "hint 2", "hint 3", "hint 4", "hint 5", "hint 6", "hint 7", "hint 8",
        "hint 9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.texts) + " texts");
    Random::InitState(7);
    std::vector<std::string> hints;
    for (int i = 0; i < c.texts; ++i) hints.push_back("hint " + std::to_string(i));
    MakeFreshComputer(hints);
    if (c.allowed.empty()) {
      // Twenty seconds is two and a half cycles of 8 s, so a running fade would have changed the
      // text or the alpha by then.
      StepSeconds(20.0);
      EXPECT_EQ(computer->computerOffice_hintsText->text, "scene hint");
      EXPECT_EQ(computer->computerOffice_hintsText->color.a, 1.0f);
      continue;
    }
    // Entries 10 and 11 need enough draws to turn up if they were allowed: even draws from twelve
    // would miss both in 25 cycles only about once in a hundred.
    const HintCycles seen = WatchHints(c.texts == 12 ? 25 : 4);
    for (std::size_t i = 0; i < seen.texts.size(); ++i) {
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), seen.texts[i]), c.allowed.end())
          << seen.texts[i];
      // A single hint can only follow itself, so the rule against repeats starts at two. It also
      // overrides the rule about the first entry, which is why "hint 0" is allowed there.
      if (c.allowed.size() > 1 && i > 0) {
        EXPECT_NE(seen.texts[i], seen.texts[i - 1]);
      }
    }
    if (c.texts == 2) {
      EXPECT_EQ(seen.texts[0], "hint 1");  // the first is never entry 0
    }
  }
}

TEST_F(ComputerShellTest, TheHintFadeStandsStillWhileGameTimeDoes) {
  MakeComputer();
  StepSeconds(1.0);  // half way into the first fade-in
  Text& label = *computer->computerOffice_hintsText;
  const float alpha = label.color.a;
  ASSERT_GT(alpha, 0.4f);
  ASSERT_LT(alpha, 0.6f);
  // The frames go on while game time adds nothing, so alpha must stay exactly equal. After the
  // restart, 1.0 s plus 1.1 s passes the 2 s fade-in and alpha reaches full.
  Time::timeScale = 0.0;
  StepSeconds(30.0);
  EXPECT_EQ(label.color.a, alpha);
  Time::timeScale = 1.0;
  StepSeconds(1.1);
  EXPECT_GE(label.color.a, 1.0f);
}

TEST_F(ComputerShellTest, SelectScreenShowsOneTopScreenAndLeavesOtherGroupsAlone) {
  MakeComputer();
  Step();
  GameObject& subPage = *computer->AllEncycloScreens[1];
  ASSERT_TRUE(subPage.activeSelf());
  for (GameObject* chosen : TopScreens()) {
    SCOPED_TRACE(chosen->name);
    computer->SelectScreen(*chosen);
    for (GameObject* screen : TopScreens()) {
      EXPECT_EQ(screen->activeSelf(), screen == chosen) << screen->name;
    }
    EXPECT_TRUE(subPage.activeSelf());
    EXPECT_FALSE(computer->RecievePetInfoScreen->activeSelf());
  }
  // The loop ended on the encyclopedia screen, so initialising really has to switch back to the
  // home screen.
  computer->initializeOfficeComputer();
  for (GameObject* screen : TopScreens()) {
    EXPECT_EQ(screen->activeSelf(), screen == &*computer->computerOffice_homeScreen);
  }
}

TEST_F(ComputerShellTest, HeadingsAndTheEncyclopediaReset) {
  MakeComputer();
  Step();
  computer->ApplyScreenHeading("Adopt Pets");
  computer->ApplyEncycloScreenHeading("Cats");
  EXPECT_EQ(computer->computerOffice_headingText->text, "Adopt Pets");
  EXPECT_EQ(computer->Encyclo_Heading->text, "Cats");

  ButtonSpriteSelection& tabs = *computer->encycloBtnSpriteSelection;
  // Page and tab are moved to index 2 first; otherwise the reset to index 0 would have nothing to
  // undo.
  computer->SelectScreen_Encyclo(computer->AllEncycloScreens[2]);
  tabs.SelectSprite(tabs.allBtns[2]);
  computer->InitialiseEncyclopediaScreens();
  EXPECT_EQ(computer->Encyclo_Heading->text, "New Animals");
  const std::vector<bool> shown{true, false, false};
  const std::vector<std::string> pictures{"tab selected", "tab", "tab"};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(computer->AllEncycloScreens[i]->activeSelf(), shown[i]) << i;
    EXPECT_EQ(tabs.allBtns[i]->sprite, pictures[i]) << i;
  }
}

TEST_F(ComputerShellTest, AnEmptyEncyclopediaStopsAfterTheHeadingAndTheReset) {
  MakeComputer();
  Step();
  ButtonSpriteSelection& tabs = *computer->encycloBtnSpriteSelection;
  tabs.SelectSprite(tabs.allBtns[1]);
  computer->AllEncycloScreens.clear();
  // Guarded lets the test go on when the empty page list makes the call fail, leaving one logged
  // error. The heading and the tabs are handled before that point, so both are already reset, and
  // no tab is left selected.
  computer->Guarded("InitialiseEncyclopediaScreens",
                    [&] { computer->InitialiseEncyclopediaScreens(); });
  EXPECT_EQ(computer->Encyclo_Heading->text, "New Animals");
  for (const Ref<Image>& tab : tabs.allBtns) EXPECT_EQ(tab->sprite, "tab");
  EXPECT_EQ(logs.ErrorCount(), 1);
}

TEST_F(ComputerShellTest, EnteringAndLeavingTheComputerAtTheSeat) {
  MakeComputer();
  RovaInteractableDockScript& seat = Dock(Ahead(1.5f), false);
  // Connects the seat to the computer: the director opens the screen only once docking has
  // finished, not when the key is pressed.
  seat.DockFinishedEvent.AddListener([this] { director->toggleOfficeComputer_ON(); });
  computer->InstantiateNotification(false, "The van is on its way");
  Step();
  computer->NoNotifications->SetEnabled(true);  // stale, as a scene may leave it
  GameObject& reticle = Reticle();

  Tap(eRovaInput::INTERACT);
  Step();  // the move into the seat ends
  ASSERT_TRUE(seat.occupied);
  EXPECT_FALSE(director->mobileControls->activeSelf());
  EXPECT_FALSE(director->mainGameplayScreen->activeSelf());
  EXPECT_TRUE(director->officeComputerGUI->activeSelf());
  EXPECT_FALSE(reticle.activeSelf());
  EXPECT_FALSE(computer->NoNotifications->enabled());  // refreshed at once on entering
  EXPECT_TRUE(computer->newNotification_icon->enabled());

  // The screens switch back within this call, but the seat is released a frame later, so the
  // checks before and after the Step differ on purpose.
  director->toggleOfficeComputer_OFF();
  EXPECT_TRUE(director->mobileControls->activeSelf());
  EXPECT_TRUE(director->mainGameplayScreen->activeSelf());
  EXPECT_FALSE(director->officeComputerGUI->activeSelf());
  EXPECT_TRUE(reticle.activeSelf());
  EXPECT_TRUE(seat.occupied);  // the kit reads its close button in the next frame
  Step();
  EXPECT_FALSE(seat.occupied);
  EXPECT_FALSE(manager().currentDock);
}

}  // namespace
}  // namespace shelter::test
