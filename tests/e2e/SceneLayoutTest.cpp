// The splash, the menu, the play screens and the office computer as a player's eye and finger
// meet them, at a desktop's 1920 x 1080 and 1280 x 720 and a phone's 2400 x 1080: every screen
// shown in turn, every button on it must lie on the screen, be big enough for a fingertip, not
// overlap another and not be covered; every label must fit its text, lie inside the panel it is
// drawn on and keep its words clear of other labels and buttons; a notice showing meanwhile
// must cover none of them; and nothing of the world is drawn over a screen.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/SceneWorld.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "flow/GameManager.h"
#include "office/ComputersManager.h"
#include "platform/Notices.h"
#include "scenes/NoticeOverlay.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;

// What a fingertip needs on a phone of about 400 pixels per inch: some 9 mm.
constexpr float kFingertipPixels = 120.0f;

// DejaVu Sans advances, roughly: capitals and digits wide, spaces narrow. Long enough on purpose
// (a label that passes here fits on screen).
float TextWidth(const std::string& text, float size) {
  float width = 0.0f;
  for (char c : text) {
    const bool wide = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == 'm' || c == 'w';
    width += size * (c == ' ' ? 0.32f : wide ? 0.70f : 0.56f);
  }
  return width;
}

// Lines the label takes when its words wrap in `width` (at least one per paragraph).
int LinesOf(const std::string& text, float size, float width) {
  int lines = 0;
  std::stringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    std::stringstream words(paragraph);
    std::string word;
    std::string line;
    ++lines;
    while (words >> word) {
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && TextWidth(longer, size) > width) {
        ++lines;
        line = word;
      } else {
        line = longer;
      }
    }
  }
  return lines;
}

// Where the words of a label are drawn: as wide as its longest line and as tall as its lines,
// placed in its rect by its alignment.
Rect InkOf(const Text& label, const Rect& r) {
  const float size = static_cast<float>(label.fontSize);
  float widest = 0.0f;
  std::stringstream paragraphs(label.text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    widest = std::max(widest, TextWidth(paragraph, size));
  }
  const float width = std::min(widest, r.width);
  const float height =
      std::min(static_cast<float>(LinesOf(label.text, size, r.width)) * size, r.height);
  const int anchor = static_cast<int>(label.alignment);
  const float across = static_cast<float>(anchor % 3) * 0.5f;  // left, centre, right
  const float down = static_cast<float>(anchor / 3) * 0.5f;    // upper, middle, lower
  return Rect{r.x + (r.width - width) * across, r.y + (r.height - height) * (1.0f - down), width,
              height};
}

struct Resolution {
  const char* name;
  Vector2 pixels;

  friend void PrintTo(const Resolution& r, std::ostream* out) { *out << r.name; }
};

class SceneLayoutTest : public ::testing::TestWithParam<Resolution> {
 protected:
  // A notice stays up through every screen: the longest the game posts.
  SceneLayoutTest() : scenes_(GetParam().pixels) {
    platform::Notices::Clear();
    platform::Notices::Post("Your key settings could not be read: the default keys are back.",
                            platform::NoticeSeverity::Warning);
  }
  ~SceneLayoutTest() override { platform::Notices::Clear(); }

  GameObject& At(const std::string& path) { return scenes_.At(path); }
  void Tap(const std::string& path) { At(path).GetComponent<Button>()->Click(); }

  // Shows only `panels` (paths under the menu canvas, outermost first) over the background.
  void ShowOnly(const std::vector<std::string>& panels) {
    for (engine::Transform* child : At("Menu").transform().children()) {
      if (child->gameObject().name != "Background") child->gameObject().SetActive(false);
    }
    for (const std::string& panel : panels) At("Menu/" + panel).SetActive(true);
    scenes_.Step();
  }

  // How a notice may lie on a screen: clear of everything it shows, or (a page full from edge
  // to edge, where no strip of the notice's size is free) over the least it can.
  enum class Notice { Clear, OverTheLeast };

  // Everything shown under `root` checked as one screen.
  void CheckScreen(const std::string& root, const std::string& screen,
                   Notice notice = Notice::Clear) {
    SCOPED_TRACE(screen + " at " + GetParam().name);
    engine::UiSystem& ui = engine::UiSystem::Of(scenes_.world);
    ui.UpdateLayout();
    EXPECT_TRUE(At("Notices/Notice0").activeInHierarchy()) << "the notice is not shown";
    const Rect window{0.0f, 0.0f, GetParam().pixels.x, GetParam().pixels.y};
    const auto onScreen = [&](const Rect& r) {
      constexpr float kSlack = 0.5f;
      return r.xMin() >= -kSlack && r.yMin() >= -kSlack && r.xMax() <= window.width + kSlack &&
             r.yMax() <= window.height + kSlack;
    };
    struct Pressable {
      std::string name;
      Rect rect;
      const engine::Transform* at;
    };
    std::vector<Pressable> buttons;
    for (Button* button : At(root).GetComponentsInChildren<Button>()) {
      const auto* rect = RectTransform::Of(&button->transform());
      const Rect r = rect->screenRect();
      const std::string& name = button->name();
      EXPECT_TRUE(onScreen(r)) << name << " reaches off the screen";
      // On the phone a fingertip; on a smaller desktop window the mouse, at the same share of
      // the screen as the canvas scales.
      const float least = kFingertipPixels * std::min(1.0f, GetParam().pixels.y / 1080.0f);
      EXPECT_GE(std::min(r.width, r.height), least) << name << " is too small to tap";
      GameObject* hit = ui.Raycast(r.center());
      EXPECT_TRUE(hit != nullptr && hit->transform().IsChildOf(button->transform()))
          << name << " is covered by " << (hit != nullptr ? hit->name : std::string("nothing"));
      for (const auto& [other, otherRect, otherAt] : buttons) {
        EXPECT_TRUE(r.Intersect(otherRect).empty()) << name << " overlaps " << other;
      }
      buttons.push_back({name, r, &button->transform()});
    }
    struct Ink {
      std::string name;
      Rect rect;  // screen pixels
      const engine::Transform* label;
    };
    std::vector<Ink> inks;
    for (Text* label : At(root).GetComponentsInChildren<Text>()) {
      const auto* rect = RectTransform::Of(&label->transform());
      const Rect r = rect->canvasRect();
      const std::string& name = label->gameObject().name;
      if (label->text.empty() || !label->enabled()) continue;
      // Its words on the screen (a scrolled list's: only what its window shows).
      const float scale = rect->canvas()->scaleFactor();
      const Rect ink = InkOf(*label, r);
      Rect shown{ink.x * scale, ink.y * scale, ink.width * scale, ink.height * scale};
      if (auto* mask = label->gameObject().GetComponentInParent<engine::RectMask>()) {
        shown = shown.Intersect(RectTransform::Of(&mask->transform())->screenRect());
      }
      if (!shown.empty())
        inks.push_back({name + " \"" + label->text + "\"", shown, &label->transform()});
      // A scrolled list's lines lie outside its window on purpose; the window clips them.
      if (!label->gameObject().GetComponentInParent<engine::RectMask>()) {
        EXPECT_TRUE(onScreen(rect->screenRect())) << name << " reaches off the screen";
      }
      // Inside the panel, plate or button it is drawn on (the nearest picture above it), never
      // half over its edge.
      if (!label->gameObject().GetComponentInParent<engine::RectMask>()) {
        for (engine::Transform* up = label->transform().parent(); up != nullptr;
             up = up->parent()) {
          if (up->gameObject().GetComponent<engine::Image>() == nullptr) continue;
          const auto* box = RectTransform::Of(up);
          if (box == nullptr) break;
          const Rect b = box->canvasRect();
          constexpr float kSlack = 1.0f;
          const bool inside = r.xMin() >= b.xMin() - kSlack && r.yMin() >= b.yMin() - kSlack &&
                              r.xMax() <= b.xMax() + kSlack && r.yMax() <= b.yMax() + kSlack;
          // Wholly beside it (a bar's percentage) is placed so; half over its edge is not.
          const bool beside = r.Intersect(b).empty();
          EXPECT_TRUE(inside || beside) << name << " \"" << label->text
                                        << "\" runs over the edge of " << up->gameObject().name;
          break;
        }
      }
      const float size = static_cast<float>(label->fontSize);
      const int lines = LinesOf(label->text, size, r.width);
      EXPECT_LE(static_cast<float>(lines) * size, r.height)
          << name << " \"" << label->text << "\" needs " << lines << " lines of " << size
          << " in a rect " << r.width << " x " << r.height;
    }
    // Words over words, or over a button they are not part of, cannot be read.
    constexpr float kTouching = 2.0f;  // neighbours may touch
    const auto overlap = [&](const Rect& a, const Rect& b) {
      const Rect both = a.Intersect(b);
      return both.width > kTouching && both.height > kTouching;
    };
    for (std::size_t i = 0; i < inks.size(); ++i) {
      for (std::size_t j = i + 1; j < inks.size(); ++j) {
        EXPECT_FALSE(overlap(inks[i].rect, inks[j].rect))
            << inks[i].name << " is drawn over " << inks[j].name;
      }
      for (const auto& [buttonName, buttonRect, button] : buttons) {
        if (inks[i].label->IsChildOf(*button)) continue;
        EXPECT_FALSE(overlap(inks[i].rect, buttonRect))
            << inks[i].name << " is drawn over the button " << buttonName;
      }
    }
    // A notice lies clear of what the screen shows.
    for (int row = 0; notice == Notice::Clear && row < shelter::NoticeOverlay::kRows; ++row) {
      const GameObject& box = At("Notices/Notice" + std::to_string(row));
      if (!box.activeInHierarchy()) continue;
      const Rect n = RectTransform::Of(&box.transform())->screenRect();
      for (const Ink& ink : inks) {
        EXPECT_FALSE(overlap(n, ink.rect)) << "a notice covers " << ink.name;
      }
      for (const auto& [buttonName, buttonRect, button] : buttons) {
        EXPECT_FALSE(overlap(n, buttonRect)) << "a notice covers the button " << buttonName;
      }
    }
  }

  shelter::e2e::SceneWorld scenes_;
};

TEST_P(SceneLayoutTest, SplashReadsWell) {
  scenes_.Open("Splash");
  At("SplashCanvas/LoadingBar").SetActive(true);
  At("SplashCanvas/LoadingBar/Percent").GetComponent<Text>()->text = "100%";
  scenes_.Step();
  CheckScreen("SplashCanvas", "the splash");
}

TEST_P(SceneLayoutTest, EveryMenuScreenReadsWellAndTaps) {
  scenes_.Open("MainMenu");
  struct Screen {
    std::vector<std::string> shown;  // outermost first
    std::function<void()> setUp;
    bool full = false;  // a page full from edge to edge (a notice covers the least it can)
  };
  const std::vector<Screen> screens = {
      {{"PrivacyPanel"}, nullptr},
      {{"MainPanel"}, [&] { At("Menu/MainPanel/RewardsPanel").SetActive(false); }},
      {{"MainPanel", "MainPanel/RewardsPanel"}, nullptr},
      {{"MainPanel", "MainPanel/RewardsPanel"},
       [&] { At("Menu/MainPanel/RewardsPanel/Box/Claim").GetComponent<Button>()->Click(); }},
      {{"SelectionPanel"}, nullptr},
      {{"LevelsPanel"}, nullptr},
      {{"RateUsPanel"}, nullptr},
      {{"PatchNotesPanel"}, nullptr},
      {{"CreditsPanel"}, nullptr},
      {{"ExitPanel"}, nullptr},
      {{"AdTestPanel"}, nullptr},
      {{"SettingsPanel"}, nullptr},
      {{"SettingsPanel"}, [&] { Tap("Menu/SettingsPanel/Tabs/Controls"); }},
      {{"SettingsPanel"}, [&] { Tap("Menu/SettingsPanel/Tabs/Display"); }},
      // The controls guide: a table from edge to edge.
      {{"SettingsPanel"}, [&] { Tap("Menu/SettingsPanel/Tabs/Help"); }, true},
      {{"SettingsPanel"}, [&] { Tap("Menu/SettingsPanel/Tabs/Language"); }},
      // Waiting for a key, with the longest message the keys page shows.
      {{"SettingsPanel"},
       [&] {
         Tap("Menu/SettingsPanel/Tabs/Keys");
         Tap("Menu/SettingsPanel/Pages/Keys/PutInInventory/Alternative");
       }},
      {{"LoadingPanel"}, nullptr},
  };
  for (const Screen& screen : screens) {
    ShowOnly(screen.shown);
    if (screen.setUp) {
      screen.setUp();
      scenes_.Step();
    }
    CheckScreen("Menu/" + screen.shown.back(), screen.shown.back(),
                screen.full ? Notice::OverTheLeast : Notice::Clear);
  }
}

// The play scene's own screens over the running game: the HUD with its objective and hint, the
// driving controls, the completion panel and the pause menu.
TEST_P(SceneLayoutTest, ThePlayScreensReadWell) {
  scenes_.Open("GameplayScene");
  scenes_.Step();
  // Only the play screen under each panel (the first-play screen would lie over them all).
  for (engine::Transform* child : At("Hud").transform().children()) {
    child->gameObject().SetActive(child->gameObject().name == "Play");
  }
  At("Hud/Play/Screen/Hint").SetActive(true);
  At("Hud/Play/Screen/Hint/Label").GetComponent<Text>()->text = "Put the dog in the ambulance";
  At("Hud/Play/Screen/Objective/Label").GetComponent<Text>()->text =
      "Go to the Ambulance and reach the Location spot where is injured dog Collect them";
  scenes_.Step();
  CheckScreen("Hud/Play/Screen", "the play screen");
  // The cages' stats panels and every other world canvas are drawn under every screen canvas,
  // whatever their sorting order (one is shown and put first in order to make sure).
  for (const auto& object : scenes_.world.objects()) {
    auto* canvas = object->GetComponent<engine::Canvas>();
    if (canvas == nullptr || canvas->renderMode != engine::RenderMode::WorldSpace) continue;
    for (engine::Transform* up = &canvas->transform(); up != nullptr; up = up->parent()) {
      up->gameObject().SetActive(true);
    }
    canvas->sortingOrder = 40000;
    break;
  }
  scenes_.Step();
  bool screenDrawn = false;
  bool worldDrawn = false;
  for (const engine::UiSystem::DrawItem& item :
       engine::UiSystem::Of(scenes_.world).BuildDrawList()) {
    if (item.canvas == nullptr) continue;
    const bool world = item.canvas->renderMode == engine::RenderMode::WorldSpace;
    EXPECT_FALSE(world && screenDrawn) << item.graphic->name() << " of a world canvas is drawn "
                                       << "over the screen";
    screenDrawn = screenDrawn || !world;
    worldDrawn = worldDrawn || world;
  }
  EXPECT_TRUE(worldDrawn) << "no world canvas in view to check";
  for (const char* panel : {"Hud/Driving", "Hud/CompletePanel", "Hud/PauseMenu"}) {
    At(panel).SetActive(true);
    scenes_.Step();
    CheckScreen(panel, panel);
    At(panel).SetActive(false);
  }
}

// The office computer as the seated player meets it: the mail with each tab (and a message
// opened), the offers with and without an offer, and every other side-bar screen.
TEST_P(SceneLayoutTest, TheOfficeComputerReadsWell) {
  for (const int level : {0, 6, 10}) {
    SCOPED_TRACE("level " + std::to_string(level));
    scenes_.world.prefs().SetInt("AcceptP", 1);
    scenes_.world.prefs().SetInt("CanShowPathways", 1);
    scenes_.world.prefs().SetInt("Levels", level);
    scenes_.Open("GameplayScene");
    shelter::GameManager::instance->toggleOfficeComputer_ON();
    shelter::GameManager::instance->computersManager->initializeOfficeComputer();
    scenes_.Step();
    struct Screen {
      const char* name;
      std::vector<const char*> taps;
    };
    const std::vector<Screen> screens = {
        {"Home", {"Side/HomeTab"}},
        {"Notifications", {"Side/Notifications"}},
        {"Email", {"Side/Email", "Email/NewMessages"}},
        {"Email", {"Side/Email", "Email/NewMessages", "Email/NewBox/List/Message0"}},
        {"Email", {"Side/Email", "Email/ReadMessages"}},
        {"Email", {"Side/Email", "Email/ReadMessages", "Email/ReadBox/List/Message2"}},
        {"Shop", {"Side/Shop"}},
        {"Shelter", {"Side/Shelter"}},
        {"AdoptPets", {"Side/AdoptPets"}},
        {"Gallery", {"Side/Gallery"}},
        {"Statistics", {"Side/Statistics"}},
        {"Encyclopedia", {"Side/Encyclopedia"}},
    };
    for (const Screen& screen : screens) {
      std::string taps;
      for (const char* tap : screen.taps) {
        EXPECT_NE(scenes_.Tap(std::string("Computer/Screen/") + tap), "") << tap;
        scenes_.Step();
        taps += std::string(" ") + tap;
      }
      scenes_.Step(80);  // the lists' delayed checks
      CheckScreen("Computer/Screen", std::string(screen.name) + " after" + taps);
    }
    // At level 10 three offers are listed; taken one by one, as a player does (the family or
    // the van is on its way), and the hidden one gone too, the screen says there are none.
    if (level != 10) continue;
    scenes_.Tap("Computer/Screen/Side/AdoptPets");
    scenes_.Step(80);
    EXPECT_FALSE(At("Computer/Screen/AdoptPets/None").GetComponent<Text>()->enabled());
    for (const char* offer : {"Luna", "Bella", "Max", "Rocky"}) {
      const GameObject& row = At(std::string("Computer/Screen/AdoptPets/List/") + offer);
      if (!row.activeSelf()) continue;
      EXPECT_NE(scenes_.Tap(std::string("Computer/Screen/AdoptPets/List/") + offer + "/Adopt"), "");
      // The dialogs it opens, now and after a moment, read well and are closed with OK.
      for (int moment = 0; moment < 2; ++moment) {
        scenes_.Step(moment == 0 ? 1 : 150);
        for (const char* dialog : {"AdoptionInfo", "RecievePetInfo", "RecievePetSelling"}) {
          const std::string path = std::string("Computer/Screen/") + dialog;
          if (!At(path).activeInHierarchy()) continue;
          CheckScreen(path, path);
          EXPECT_EQ(scenes_.Tap(path + "/Box/OK"), "OK");
          scenes_.Step();
        }
      }
    }
    // An offer the level does not list stays in the list, hidden, and counts as an offer (the
    // game's rule); gone too, the list is empty.
    for (engine::Transform* hidden : At("Computer/Screen/AdoptPets/List").transform().children()) {
      engine::Destroy(hidden->gameObject());
    }
    scenes_.Step();
    shelter::GameManager::instance->computersManager->CheckForAdoptPets(false);
    scenes_.Step();
    CheckScreen("Computer/Screen", "AdoptPets with every offer taken");
    EXPECT_TRUE(At("Computer/Screen/AdoptPets/None").GetComponent<Text>()->enabled());
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneLayoutTest,
                         ::testing::Values(Resolution{"Desktop1920x1080", {1920.0f, 1080.0f}},
                                           Resolution{"Desktop1280x720", {1280.0f, 720.0f}},
                                           Resolution{"Phone2400x1080", {2400.0f, 1080.0f}}),
                         [](const ::testing::TestParamInfo<Resolution>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
