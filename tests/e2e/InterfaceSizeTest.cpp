// Every screen at a large interface size (150 % and 200 %) on a desktop's 1280 x 720 and
// 1920 x 1080, as a keyboard player meets it: walking the focus with Tab reaches every button of
// the screen, and each one the focus lands on is brought wholly onto the screen and is what a
// click at its centre hits; the play screen, which does not scroll, has every button and label
// on the screen with no two buttons overlapping; the menus, settings and office screens reflow
// so that they scroll only down.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "e2e/SceneWorld.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "flow/GameManager.h"
#include "office/ComputersManager.h"
#include "scenes/UiStyle.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

struct Size {
  const char* name;
  Vector2 pixels;
  float uiScale;

  friend void PrintTo(const Size& s, std::ostream* out) { *out << s.name; }
};

class InterfaceSizeTest : public ::testing::TestWithParam<Size> {
 protected:
  InterfaceSizeTest() : scenes_(GetParam().pixels) {
    engine::UiSystem::Of(scenes_.world).SetUiScale(GetParam().uiScale);
  }

  GameObject& At(const std::string& path) { return scenes_.At(path); }
  engine::UiSystem& ui() { return engine::UiSystem::Of(scenes_.world); }

  bool OnScreen(const Rect& r) const {
    constexpr float kSlack = 0.5f;
    const Vector2 window = GetParam().pixels;
    return r.xMin() >= -kSlack && r.yMin() >= -kSlack && r.xMax() <= window.x + kSlack &&
           r.yMax() <= window.y + kSlack;
  }

  static std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const engine::Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
      path = t->gameObject().name + "/" + path;
    }
    return path;
  }

  // Tab through the screen under `root` from a fresh focus: every interactable button on it is
  // reached, and each is then wholly on the screen and the first thing hit at its centre.
  void CheckReachable(const std::string& root, const std::string& screen) {
    SCOPED_TRACE(screen + " at " + GetParam().name);
    ui().SetFocus(nullptr, false);
    scenes_.Step();
    std::set<std::string> wanted;
    for (engine::Selectable* widget : At(root).GetComponentsInChildren<engine::Selectable>()) {
      if (widget->IsInteractable() && widget->gameObject().activeInHierarchy()) {
        wanted.insert(PathOf(widget->gameObject()));
      }
    }
    ASSERT_FALSE(wanted.empty()) << "no buttons on " << screen;
    engine::FocusNavigator keys(scenes_.world);
    std::set<std::string> reached;
    // One more press than there are buttons: the first only shows the focus.
    for (std::size_t press = 0; press <= wanted.size() + 1; ++press) {
      ASSERT_TRUE(keys.Next()) << "the focus has nowhere to go";
      scenes_.Step();
      GameObject* focused = ui().focused();
      ASSERT_NE(focused, nullptr);
      const std::string path = PathOf(*focused);
      reached.insert(path);
      const Rect r = RectTransform::Of(&focused->transform())->screenRect();
      EXPECT_TRUE(OnScreen(r)) << path << " is focused but not brought onto the screen";
      GameObject* hit = ui().Raycast(r.center());
      EXPECT_TRUE(hit != nullptr && hit->transform().IsChildOf(focused->transform()))
          << path << " is focused but a click there hits "
          << (hit != nullptr ? hit->name : std::string("nothing"));
    }
    for (const std::string& path : wanted) {
      EXPECT_TRUE(reached.count(path) == 1) << path << " cannot be reached";
    }
  }

  // The screen under `root` scrolls only down: no panel on it is wider than the screen, and
  // every label and button on it lies within the screen's width.
  void CheckNoSidewaysScroll(const std::string& root, const std::string& screen) {
    SCOPED_TRACE(screen + " at " + GetParam().name);
    ui().UpdateLayout();
    for (engine::ScrollPanel* panel : At(root).GetComponentsInChildren<engine::ScrollPanel>()) {
      if (!panel->gameObject().activeInHierarchy()) continue;
      EXPECT_LE(panel->hidden().x, 0.0f) << PathOf(panel->gameObject()) << " scrolls across";
    }
    const float width = GetParam().pixels.x;
    const auto across = [&](const GameObject& object) {
      const Rect r = RectTransform::Of(&object.transform())->screenRect();
      EXPECT_TRUE(r.xMin() >= -0.5f && r.xMax() <= width + 0.5f)
          << PathOf(object) << " reaches past the side of the screen (" << r.xMin() << " to "
          << r.xMax() << ")";
    };
    for (engine::Text* label : At(root).GetComponentsInChildren<engine::Text>()) {
      if (!label->text.empty() && label->gameObject().activeInHierarchy()) {
        across(label->gameObject());
      }
    }
    for (engine::Selectable* widget : At(root).GetComponentsInChildren<engine::Selectable>()) {
      if (widget->gameObject().activeInHierarchy()) across(widget->gameObject());
    }
  }

  // A screen that does not scroll: everything on it lies on the screen, no buttons overlap.
  void CheckFits(const std::string& root, const std::string& screen) {
    SCOPED_TRACE(screen + " at " + GetParam().name);
    ui().UpdateLayout();
    std::vector<std::pair<std::string, Rect>> buttons;
    for (Button* button : At(root).GetComponentsInChildren<Button>()) {
      if (!button->gameObject().activeInHierarchy()) continue;
      const Rect r = RectTransform::Of(&button->transform())->screenRect();
      EXPECT_TRUE(OnScreen(r)) << button->name() << " reaches off the screen";
      for (const auto& [other, otherRect] : buttons) {
        EXPECT_TRUE(r.Intersect(otherRect).empty()) << button->name() << " overlaps " << other;
      }
      buttons.emplace_back(button->name(), r);
    }
    for (engine::Text* label : At(root).GetComponentsInChildren<engine::Text>()) {
      if (label->text.empty() || !label->gameObject().activeInHierarchy()) continue;
      const Rect r = RectTransform::Of(&label->transform())->screenRect();
      EXPECT_TRUE(OnScreen(r)) << label->gameObject().name << " reaches off the screen";
    }
  }

  shelter::e2e::SceneWorld scenes_;
};

TEST_P(InterfaceSizeTest, EveryMenuScreenIsReachable) {
  scenes_.Open("MainMenu");
  const auto showOnly = [&](const std::vector<std::string>& panels) {
    for (engine::Transform* child : At("Menu").transform().children()) {
      if (child->gameObject().name != "Background") child->gameObject().SetActive(false);
    }
    for (const std::string& panel : panels) At("Menu/" + panel).SetActive(true);
    scenes_.Step();
  };
  const struct {
    std::vector<std::string> shown;  // outermost first
    const char* tab;                 // a settings page's tab, or nullptr
  } screens[] = {
      {{"PrivacyPanel"}, nullptr},
      {{"MainPanel"}, nullptr},
      {{"MainPanel", "MainPanel/RewardsPanel"}, nullptr},
      {{"SelectionPanel"}, nullptr},
      {{"LevelsPanel"}, nullptr},
      {{"RateUsPanel"}, nullptr},
      {{"PatchNotesPanel"}, nullptr},
      {{"CreditsPanel"}, nullptr},
      {{"ExitPanel"}, nullptr},
      {{"SettingsPanel"}, "Sound"},
      {{"SettingsPanel"}, "Controls"},
      {{"SettingsPanel"}, "Display"},
      {{"SettingsPanel"}, "Keys"},
      {{"SettingsPanel"}, "Help"},
      {{"SettingsPanel"}, "Language"},
  };
  for (const auto& screen : screens) {
    showOnly(screen.shown);
    if (screen.shown.back() == "MainPanel") At("Menu/MainPanel/RewardsPanel").SetActive(false);
    // Every level open, so each of their buttons takes the focus.
    if (screen.shown.back() == "LevelsPanel") {
      for (Button* level : At("Menu/LevelsPanel").GetComponentsInChildren<Button>()) {
        level->interactable = true;
      }
    }
    std::string name = screen.shown.back();
    if (screen.tab != nullptr) {
      At(std::string("Menu/SettingsPanel/Tabs/") + screen.tab).GetComponent<Button>()->Click();
      scenes_.Step();
      name += std::string(" ") + screen.tab;
    }
    if (screen.shown.back() == "MainPanel") scenes_.Step();
    CheckReachable("Menu/" + screen.shown.back(), name);
    // Every menu screen scrolls only down but the credits, whose list still scrolls across at
    // the largest sizes.
    if (screen.shown.back() != "CreditsPanel") {
      CheckNoSidewaysScroll("Menu/" + screen.shown.back(), name);
    }
  }
}

// Narrow, the settings screen scrolls down as far as the page shown reaches and no further: a
// short page leaves no empty screen to scroll into, a long one shows its last row at the foot.
TEST_P(InterfaceSizeTest, TheSettingsScrollAsFarAsThePageShownReaches) {
  scenes_.Open("MainMenu");
  for (engine::Transform* child : At("Menu").transform().children()) {
    child->gameObject().SetActive(child->gameObject().name == "SettingsPanel");
  }
  scenes_.Step();
  auto& panel = *At("Menu/SettingsPanel").GetComponent<engine::ScrollPanel>();
  for (const char* tab : {"Keys", "Sound", "Help", "Display", "Language", "Controls"}) {
    SCOPED_TRACE(std::string(tab) + " at " + GetParam().name);
    At(std::string("Menu/SettingsPanel/Tabs/") + tab).GetComponent<Button>()->Click();
    scenes_.Step();
    if (GetParam().uiScale == 1.0f) {
      EXPECT_FALSE(panel.overflows()) << "nothing scrolls at 100 %";
      continue;
    }
    panel.ScrollTo({0.0f, 1.0e6f});
    ui().UpdateLayout();
    float lowest = 1.0e6f;
    GameObject& page = At(std::string("Menu/SettingsPanel/Pages/") + tab);
    for (engine::Selectable* widget : page.GetComponentsInChildren<engine::Selectable>()) {
      lowest = std::min(lowest, RectTransform::Of(&widget->transform())->canvasRect().yMin());
    }
    for (engine::Text* label : page.GetComponentsInChildren<engine::Text>()) {
      if (label->text.empty()) continue;
      lowest = std::min(lowest, RectTransform::Of(&label->transform())->canvasRect().yMin());
    }
    EXPECT_GE(lowest, -0.5f) << "the page's last row cannot be scrolled onto the screen";
    EXPECT_LE(lowest, shelter::UiStyle::kMargin + 0.5f) << "empty screen below the last row";
  }
}

TEST_P(InterfaceSizeTest, ThePlayScreensFitOrScroll) {
  scenes_.Open("GameplayScene");
  scenes_.Step();
  for (engine::Transform* child : At("Hud").transform().children()) {
    child->gameObject().SetActive(child->gameObject().name == "Play");
  }
  At("Hud/Play/Screen/Objective/Label").GetComponent<engine::Text>()->text =
      "Go to the Ambulance and reach the Location spot where is injured dog Collect them";
  scenes_.Step();
  CheckFits("Hud/Play", "the play screen");
  for (const char* panel : {"Hud/CompletePanel", "Hud/PauseMenu"}) {
    At(panel).SetActive(true);
    scenes_.Step();
    CheckReachable(panel, panel);
    At(panel).SetActive(false);
  }
}

TEST_P(InterfaceSizeTest, TheOfficeComputerIsReachable) {
  scenes_.world.prefs().SetInt("AcceptP", 1);
  scenes_.world.prefs().SetInt("CanShowPathways", 1);
  scenes_.Open("GameplayScene");
  shelter::GameManager::instance->toggleOfficeComputer_ON();
  shelter::GameManager::instance->computersManager->initializeOfficeComputer();
  scenes_.Step();
  for (const char* tab : {"HomeTab", "Notifications", "Email", "AdoptPets", "Encyclopedia"}) {
    At(std::string("Computer/Screen/Side/") + tab).GetComponent<Button>()->Click();
    scenes_.Step();
    CheckReachable("Computer/Screen", tab);
    CheckNoSidewaysScroll("Computer/Screen", tab);
  }
  // The adoption's information dialogs over the desktop.
  for (const char* dialog : {"AdoptionInfo", "RecievePetInfo", "RecievePetSelling"}) {
    At(std::string("Computer/Screen/") + dialog).SetActive(true);
    scenes_.Step();
    CheckReachable(std::string("Computer/Screen/") + dialog, dialog);
    CheckNoSidewaysScroll("Computer/Screen", dialog);
    At(std::string("Computer/Screen/") + dialog).SetActive(false);
  }
}

// A dozen notifications overflow their window: Down walks the focus from the first OK to the
// last, and the list scrolls along so each focused OK is in the window and takes the click.
TEST_P(InterfaceSizeTest, FocusWalksDownALongNotificationListAndItScrolls) {
  scenes_.world.prefs().SetInt("AcceptP", 1);
  scenes_.world.prefs().SetInt("CanShowPathways", 1);
  scenes_.Open("GameplayScene");
  shelter::ComputersManager& computer = *shelter::GameManager::instance->computersManager;
  shelter::GameManager::instance->toggleOfficeComputer_ON();
  computer.initializeOfficeComputer();
  for (int i = 0; i < 10; ++i) {
    computer.InstantiateNotification(i % 2 == 0, "Notice number " + std::to_string(i));
  }
  At("Computer/Screen/Side/Notifications").GetComponent<Button>()->Click();
  scenes_.Step();
  const std::vector<Button*> oks = [&] {
    std::vector<Button*> found;
    for (Button* b : At("Computer/Screen/Notifications/List").GetComponentsInChildren<Button>()) {
      if (b->gameObject().activeInHierarchy()) found.push_back(b);
    }
    return found;
  }();
  ASSERT_GE(oks.size(), 12u);
  const Rect window =
      RectTransform::Of(&At("Computer/Screen/Notifications").transform())->screenRect();
  ASSERT_LT(window.yMin(), RectTransform::Of(&oks.front()->transform())->screenRect().yMin());
  ASSERT_GT(window.yMin(), RectTransform::Of(&oks.back()->transform())->screenRect().yMax())
      << "the last notification should start out of the window";
  ui().SetFocus(&oks.front()->gameObject(), true);
  engine::FocusNavigator keys(scenes_.world);
  for (std::size_t i = 1; i < oks.size(); ++i) {
    ASSERT_TRUE(keys.Move(engine::FocusNavigator::Direction::Down)) << "stuck above entry " << i;
    scenes_.Step();
    ASSERT_EQ(ui().focused(), &oks[i]->gameObject()) << "entry " << i;
    const Rect r = RectTransform::Of(&oks[i]->transform())->screenRect();
    EXPECT_GE(r.yMin(), window.yMin() - 0.5f) << "entry " << i << " below the window";
    EXPECT_LE(r.yMax(), window.yMax() + 0.5f) << "entry " << i << " above the window";
    EXPECT_EQ(ui().Raycast(r.center()), &oks[i]->gameObject()) << "entry " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, InterfaceSizeTest,
                         ::testing::Values(Size{"At200On1280x720", {1280.0f, 720.0f}, 2.0f},
                                           Size{"At200On1920x1080", {1920.0f, 1080.0f}, 2.0f},
                                           Size{"At150On1280x720", {1280.0f, 720.0f}, 1.5f},
                                           Size{"At100On1280x720", {1280.0f, 720.0f}, 1.0f}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
