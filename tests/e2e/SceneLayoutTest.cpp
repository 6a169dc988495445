// The splash and the menu as a player's eye and finger meet them, at a desktop's 1920 x 1080 and
// 1280 x 720 and a phone's 2400 x 1080: every screen of the menu shown in turn, every button on
// it must lie on the screen, be big enough for a fingertip, not overlap another and not be
// covered; every label must fit its text and lie inside the panel it is drawn on.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/SceneWorld.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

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

struct Resolution {
  const char* name;
  Vector2 pixels;

  friend void PrintTo(const Resolution& r, std::ostream* out) { *out << r.name; }
};

class SceneLayoutTest : public ::testing::TestWithParam<Resolution> {
 protected:
  SceneLayoutTest() : scenes_(GetParam().pixels) {}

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

  // Everything shown under `root` checked as one screen.
  void CheckScreen(const std::string& root, const std::string& screen) {
    SCOPED_TRACE(screen + " at " + GetParam().name);
    engine::UiSystem& ui = engine::UiSystem::Of(scenes_.world);
    ui.UpdateLayout();
    const Rect window{0.0f, 0.0f, GetParam().pixels.x, GetParam().pixels.y};
    const auto onScreen = [&](const Rect& r) {
      constexpr float kSlack = 0.5f;
      return r.xMin() >= -kSlack && r.yMin() >= -kSlack && r.xMax() <= window.width + kSlack &&
             r.yMax() <= window.height + kSlack;
    };
    std::vector<std::pair<std::string, Rect>> buttons;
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
      for (const auto& [other, otherRect] : buttons) {
        EXPECT_TRUE(r.Intersect(otherRect).empty()) << name << " overlaps " << other;
      }
      buttons.emplace_back(name, r);
    }
    for (Text* label : At(root).GetComponentsInChildren<Text>()) {
      const auto* rect = RectTransform::Of(&label->transform());
      const Rect r = rect->canvasRect();
      const std::string& name = label->gameObject().name;
      if (label->text.empty()) continue;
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
  }

  shelter::e2e::SceneWorld scenes_;
};

TEST_P(SceneLayoutTest, SplashReadsWell) {
  scenes_.Open("Splash");
  At("SplashCanvas/LoadingBar").SetActive(true);
  At("SplashCanvas/LoadingBar/Percent").GetComponent<Text>()->text = "100%";
  CheckScreen("SplashCanvas", "the splash");
}

TEST_P(SceneLayoutTest, EveryMenuScreenReadsWellAndTaps) {
  scenes_.Open("MainMenu");
  struct Screen {
    std::vector<std::string> shown;  // outermost first
    std::function<void()> setUp;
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
    CheckScreen("Menu/" + screen.shown.back(), screen.shown.back());
  }
}

// The play scene's own screens over the running game: the HUD with its objective and hint, the
// completion panel and the pause menu.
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
  for (const char* panel : {"Hud/CompletePanel", "Hud/PauseMenu"}) {
    At(panel).SetActive(true);
    scenes_.Step();
    CheckScreen(panel, panel);
    At(panel).SetActive(false);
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
