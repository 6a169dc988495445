// Every text a player reads is in the catalogues. The game runs in a marked copy of the German
// catalogue (each translation between ⟦ and ⟧), and every label is read as the painter draws
// it: what is left outside the marks must be a number, a sign or one of the names that no
// language translates (the game's name, the animals', the languages' own names, keys). A text
// with no catalogue entry, or a sentence glued together from parts, shows up as English left
// over. The labels are read in every scene as built (shown or hidden) and, frame by frame, on
// the screens the demo plays through and a tour of the menus, the kit's menu and the office.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/DesktopControls.h"
#include "app/ScriptDriver.h"
#include "e2e/SceneWorld.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/Culture.h"
#include "platform/Notices.h"
#include "platform/TestDir.h"
#include "platform/Translations.h"

namespace shelter::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = SHELTER_SOURCE_DIR;
constexpr const char* kOpen = "\u27e6";
constexpr const char* kClose = "\u27e7";

// Names shown as they are in every language.
const std::set<std::string> kNames = {
    // The game, the animals, the people who write.
    "Shelter",
    "Bella",
    "Luna",
    "Max",
    "Rocky",
    "Milo",
    "Daisy",
    "Coco",
    "Mira",
    "Okafor",
    "Dr",
    "Lindqvist",
    // The languages, each in its own.
    "English",
    "Deutsch",
    "Español",
    "Français",
    "Português",
    "Brasil",
    "日本語",
    // Keys and buttons as the keyboard and the pad name them.
    "A",
    "B",
    "C",
    "E",
    "F",
    "Q",
    "R",
    "X",
    "Y",
    "W",
    "S",
    "D",
    "Tab",
    "Esc",
    "Shift",
    "Ctrl",
    "Alt",
    "F1",
    "F11",
    "F12",
    "Start",
    "LB",
    "RB",
    "LT",
    "RT",
    "fps",
    // The credits' own names: people, libraries, fonts, licences.
    "SDL2",
    "OpenGL",
    "GLEW",
    "Dear",
    "ImGui",
    "glm",
    "Bullet",
    "Recast",
    "Detour",
    "tweeny",
    "SQLite",
    "ICU",
    "libcurl",
    "toml",
    "nlohmann",
    "json",
    "spdlog",
    "CLI11",
    "stb",
    "stb_vorbis",
    "GoogleTest",
    "Google",
    "Benchmark",
    "DejaVu",
    "Sans",
    "Noto",
    "CJK",
    "FluidR3",
    "GM",
    "Frank",
    "Wen",
    "MIT",
    "Minetest",
    "CC",
    "BY",
    "SA",
    "CGEffex",
    "bennstir",
    "PilzAdam",
    "BlockMen",
    "MasterGollum",
    "Gambit",
    "BarkersPinhead",
    "rivernile7",
    "HazMatt",
    "Ivica",
    "Bukvic",
};

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + "\"";
}

// Screens no player reaches: the developer's ad test panel, off in the shipped configuration
// (the scenes here switch it on), is in the developer's English.
const std::string kUntranslatedScreens[] = {"Menu/AdTestPanel/", "Menu/MainPanel/AdTest/"};

// The catalogue written again with each translation between the marks.
std::string Marked(const std::string& po) {
  std::string out;
  for (const auto& entry : platform::Translations::ParsePo(po)) {
    if (!entry.context.empty()) out += "msgctxt " + Quoted(entry.context) + "\n";
    out += "msgid " + Quoted(entry.id) + "\n";
    if (entry.id.empty()) {
      out += "msgstr " + Quoted(entry.text) + "\n\n";
      continue;
    }
    const auto mark = [](const std::string& t) {
      return t.empty() ? t : std::string(kOpen) + t + kClose;
    };
    if (!entry.plural.empty()) {
      out += "msgid_plural " + Quoted(entry.plural) + "\n";
      for (std::size_t i = 0; i < entry.forms.size(); ++i) {
        out += "msgstr[" + std::to_string(i) + "] " + Quoted(mark(entry.forms[i])) + "\n";
      }
    } else {
      out += "msgstr " + Quoted(mark(entry.text)) + "\n";
    }
    out += "\n";
  }
  return out;
}

// What the player reads outside every mark, word by word, less numbers and known names.
std::vector<std::string> Leftover(const std::string& shown, const std::set<std::string>& also) {
  std::string outside;
  int depth = 0;
  for (std::size_t i = 0; i < shown.size();) {
    if (shown.compare(i, 3, kOpen) == 0) {
      ++depth;
      i += 3;
    } else if (shown.compare(i, 3, kClose) == 0) {
      depth = std::max(0, depth - 1);
      i += 3;
      outside += ' ';
    } else {
      if (depth == 0) outside += shown[i];
      ++i;
    }
  }
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    const bool number = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
      return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!word.empty() && !number && kNames.count(word) == 0 && also.count(word) == 0) {
      words.push_back(word);
    }
    word.clear();
  };
  for (char c : outside) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) != 0 || u >= 0x80 || c == '_') {
      word += c;
    } else {
      flush();
    }
  }
  flush();
  // Signs only ("✓", "×") are no words.
  std::erase_if(words, [](const std::string& w) {
    return std::none_of(w.begin(), w.end(),
                        [](char c) {
                          return std::isalpha(static_cast<unsigned char>(c)) != 0 ||
                                 static_cast<unsigned char>(c) >= 0xC3;
                        }) ||
           w == "\u2713" || w == "\u00d7";
  });
  return words;
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::Transform* up = object.transform().parent(); up != nullptr;
       up = up->parent()) {
    path = up->gameObject().name + "/" + path;
  }
  return path;
}

// Reads the labels as the painter would, after the frame's layout, every few frames.
class LabelReader final : public engine::WorldSystem {
 public:
  std::function<void()> read;
  void Draw() override {
    if (read && ++frame_ % 6 == 0) read();
  }

 private:
  int frame_ = 0;
};

class TranslatedScreensTest : public ::testing::Test {
 protected:
  TranslatedScreensTest() {
    std::ifstream file(kSource / "assets/locale/de.po");
    const std::string po((std::istreambuf_iterator<char>(file)), {});
    std::ofstream(fs::path(dir_.path()) / "de.po") << Marked(po);
    platform::Translations::Load(dir_.path());
    platform::Translations::Use("de");
    // The culture's own words: the clock's month, weekday and AM/PM names.
    const platform::Culture culture = platform::Culture::FromName("de-DE");
    for (int day = 1; day <= 31; ++day) {
      const auto t =
          platform::LocalDateTime::FromParts(2027, (day - 1) % 12 + 1, day % 28 + 1, day % 24);
      for (const std::string& w :
           {culture.FormatWeekday(t), culture.FormatMonthAbbreviated(t), culture.FormatAmPm(t)}) {
        for (const std::string& part : Leftover(w, {})) cultureWords_.insert(part);
      }
    }
  }
  ~TranslatedScreensTest() override {
    platform::Translations::Clear();
    platform::Notices::Clear();
  }

  void Read(const engine::GameObject& object, const engine::Text& label) {
    const std::string path = PathOf(object);
    for (const std::string& screen : kUntranslatedScreens) {
      if (path.rfind(screen, 0) == 0) return;
    }
    const std::string shown = label.Shown();
    const std::vector<std::string> words = Leftover(shown, cultureWords_);
    if (!words.empty() && untranslated_.count(label.text) == 0) {
      std::string joined;
      for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
      untranslated_[label.text] = path + " shows \"" + shown + "\" (" + joined + ")";
    }
  }
  // Every label of the scene as built, shown or hidden.
  void ReadAll(SceneWorld& scenes) {
    for (const auto& object : scenes.world.objects()) {
      if (const auto* label = object->GetComponent<engine::Text>()) Read(*object, *label);
    }
  }
  // The labels drawn in this frame.
  void ReadShown(SceneWorld& scenes) {
    for (const auto& item : engine::UiSystem::Of(scenes.world).BuildDrawList()) {
      if (const auto* label = dynamic_cast<const engine::Text*>(item.graphic)) {
        Read(label->gameObject(), *label);
      }
    }
  }
  // A script run as the program runs it, reading what is drawn every few frames.
  void Play(SceneWorld& scenes, const std::string& script, const fs::path& folder) {
    std::ostringstream log;
    ScriptDriver driver(scenes.world, log, 1.0 / 60.0);
    driver.analyticsEvents = [&scenes] { return scenes.analytics.events(); };
    scenes.world.GetOrAddSystem<LabelReader>().read = [&] { ReadShown(scenes); };
    std::istringstream text(script);
    EXPECT_EQ(driver.Run(text, folder.string()), ScriptDriver::kPassed) << log.str();
    scenes.world.GetOrAddSystem<LabelReader>().read = nullptr;
  }
  // Taps, as a finger does, every shown button under `root` whose name begins with `prefix`,
  // reading what is drawn after each.
  void TapEach(SceneWorld& scenes, const std::string& root, const std::string& prefix) {
    std::vector<std::string> paths;
    for (const auto& object : scenes.world.objects()) {
      const std::string path = PathOf(*object);
      if (path.rfind(root + "/", 0) == 0 && object->name.rfind(prefix, 0) == 0 &&
          object->activeInHierarchy() && object->GetComponent<engine::Button>() != nullptr) {
        paths.push_back(path);
      }
    }
    ASSERT_FALSE(paths.empty()) << "no " << prefix << " under " << root;
    for (const std::string& path : paths) {
      EXPECT_EQ(scenes.Tap(path), path.substr(path.rfind('/') + 1)) << path << " is covered";
      scenes.Step(3);
      ReadShown(scenes);
    }
  }
  void Report() {
    for (const auto& [text, where] : untranslated_) ADD_FAILURE() << where;
  }

  platform::testing::TestDir dir_;
  std::set<std::string> cultureWords_;
  std::map<std::string, std::string> untranslated_;  // English -> where it showed
};

TEST_F(TranslatedScreensTest, EveryLabelOfEverySceneAsBuiltIsTranslated) {
  for (const char* scene : {"Splash", "MainMenu"}) {
    SceneWorld scenes;
    scenes.Open(scene);
    ReadAll(scenes);
  }
  for (int level = 0; level <= 10; ++level) {
    SceneWorld scenes;
    scenes.world.prefs().SetInt("AcceptP", 1);
    scenes.world.prefs().SetInt("Levels", level);
    scenes.Open("GameplayScene");
    ReadAll(scenes);
  }
  Report();
}

// The first launch (the consent, the calendar, the pet, the loading screen, the first play's
// help) and every level by its route to its completion panel.
TEST_F(TranslatedScreensTest, EveryLabelDrawnOnTheWayThroughTheLevelsIsTranslated) {
  {
    SceneWorld scenes;
    InstallDesktopControls(scenes.world);
    scenes.world.OpenScene("Splash");
    Play(scenes, "include fresh_install.script\n", kSource / "tests/e2e");
  }
  for (int level = 0; level <= 10; ++level) {
    SceneWorld scenes;
    InstallDesktopControls(scenes.world);
    const std::string n = std::to_string(level);
    Play(scenes,
         "set pref AcceptP 1\nset pref CanShowPathways " + std::string(level == 0 ? "0" : "1") +
             "\nset pref Levels " + n + "\nload GameplayScene\nframes 3\n" +
             (level == 0 ? "include first_play.script\n" : "") + "include level" + n +
             ".script\nframes 30\n",
         kSource / "assets/routes");
  }
  Report();
}

// The screens whose texts are written as they open: a notice, each settings page with its
// values, the credits, the kit's menu through its tabs, and the office computer
// through every side button, every letter and every encyclopedia page.
TEST_F(TranslatedScreensTest, EveryLabelOfTheScreensAPlayerOpensIsTranslated) {
  {
    SceneWorld scenes;
    scenes.world.prefs().SetInt("AcceptP", 1);
    scenes.Open("MainMenu");
    scenes.At("Menu/MainPanel/RewardsPanel").SetActive(false);
    // A notice of parts, as the save store posts it from its writer thread.
    platform::Notices::Post(
        platform::Message::Text("Your progress cannot be saved right now ({reason}). The game "
                                "keeps trying; quitting now loses what was not saved.",
                                {platform::Message::Part("reason", "13")}),
        platform::NoticeSeverity::Error);
    scenes.Step(2);
    ReadShown(scenes);
    const auto* notice = scenes.At("Notices/Notice0/Text").GetComponent<engine::Text>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Shown().rfind(kOpen, 0), 0u) << notice->Shown();
    platform::Notices::Clear();  // out of the way of the settings' tabs
    scenes.Step(2);
    scenes.Tap("Menu/MainPanel/Settings");
    TapEach(scenes, "Menu/SettingsPanel/Tabs", "");
    scenes.Tap("Menu/SettingsPanel/Back");
    scenes.Tap("Menu/MainPanel/Credits");
    scenes.Step(3);
    ReadShown(scenes);
  }
  SceneWorld scenes;
  InstallDesktopControls(scenes.world);
  Play(scenes,
       "set pref AcceptP 1\nset pref CanShowPathways 1\nset pref Levels 2\nload GameplayScene\n"
       "frames 3\npress menu\nframes 2\nrelease menu\nframes 3\n",
       kSource / "assets/routes");
  ReadShown(scenes);
  TapEach(scenes, "RovaMenu(Clone)", "NextTab");
  TapEach(scenes, "RovaMenu(Clone)", "NextTab");
  Play(scenes,
       "press menu\nframes 2\nrelease menu\nframes 3\n"
       "goto Shelter/Doorways/OfficeEntrance 0.5\ngoto Shelter/Office/ComputerSeat\n"
       "look Shelter/Office/ComputerSeat\npress interact\nframes 2\nrelease interact\n"
       "wait 1.5\nexpect active Computer/Screen true\n",
       kSource / "assets/routes");
  TapEach(scenes, "Computer/Screen/Side", "");
  scenes.Tap("Computer/Screen/Side/Email");
  TapEach(scenes, "Computer/Screen/Email", "Message");
  TapEach(scenes, "Computer/Screen/Email", "ReadMessages");
  TapEach(scenes, "Computer/Screen/Email", "Message");
  scenes.Tap("Computer/Screen/Side/Encyclopedia");
  TapEach(scenes, "Computer/Screen/Encyclopedia", "Tab");
  scenes.Tap("Computer/Screen/Side/AdoptPets");
  TapEach(scenes, "Computer/Screen/AdoptPets", "");
  Report();
}

}  // namespace
}  // namespace shelter::e2e
