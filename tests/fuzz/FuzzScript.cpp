// The script language on any text: the tokenizer's words survive being quoted back, and a run
// against a small menu ends with one of the driver's exit codes, within a frame budget.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTargets.h"
#include "app/ScriptDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace fuzz {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// Ten seconds of play per input: a "wait 1e9" ends as a stopped run, not a hung fuzzer.
constexpr int kFrameBudget = 600;

std::string QuotedWord(const std::string& word) {
  std::string out = "\"";
  for (const char c : word) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

void CheckTokenizer(const std::string& line) {
  std::vector<std::string> words;
  if (!shelter::ScriptDriver::Tokenize(line, words)) return;
  std::string quoted;
  for (const auto& word : words) quoted += QuotedWord(word) + ' ';
  std::vector<std::string> again;
  FUZZ_CHECK(shelter::ScriptDriver::Tokenize(quoted, again));
  FUZZ_CHECK(again == words);
}

engine::RectTransform& MakeRect(engine::World& world, const std::string& name,
                                engine::Transform* parent, float x, float y) {
  engine::GameObject& object = world.CreateGameObjectWith<engine::RectTransform>(name, parent);
  auto& rect = static_cast<engine::RectTransform&>(object.transform());
  rect.anchorMin = rect.anchorMax = rect.pivot = engine::Vector2{0.0f, 0.0f};
  rect.SetAnchoredPosition({x, y});
  rect.sizeDelta = {300.0f, 120.0f};
  return rect;
}

// A canvas with a button that changes a label, shows a panel and stores a key: enough for
// taps, expectations, watches and prefs to find something.
void BuildMenu(engine::World& world) {
  engine::GameObject& canvas = world.CreateGameObjectWith<engine::RectTransform>("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& label = MakeRect(world, "Label", &canvas.transform(), 100, 400)
                    .gameObject()
                    .AddComponent<engine::Text>();
  label.text = "Tap to play";
  engine::GameObject& panel = MakeRect(world, "Panel", &canvas.transform(), 800, 100).gameObject();
  panel.SetActive(false);
  engine::GameObject& play = MakeRect(world, "Play", &canvas.transform(), 100, 100).gameObject();
  play.AddComponent<engine::Image>();
  play.AddComponent<engine::Button>().onClick.AddListener([&label, &panel] {
    label.text = "Playing";
    panel.SetActive(true);
    engine::World::current().prefs().SetInt("Levels", 3);
  });
}

// `include` reads files named by the script; a fuzzer must not wander the disk.
std::string WithoutIncludes(std::string_view text) {
  std::string script;
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line(text.substr(start, end - start));
    CheckTokenizer(line);
    const bool include =
        shelter::ScriptDriver::Tokenize(line, words) && !words.empty() && words[0] == "include";
    script += (include ? std::string() : line) + '\n';
    start = end + 1;
  }
  return script;
}

}  // namespace

int FuzzScript(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetConsole(false);
  const std::string script =
      WithoutIncludes(std::string_view(reinterpret_cast<const char*>(data), size));

  engine::World world;
  BuildMenu(world);
  std::ostringstream out;
  shelter::ScriptDriver driver(world, out, kFrame);
  int frames = 0;
  driver.stepFrame = [&world, &frames](double frameTime) {
    if (++frames > kFrameBudget) return false;
    world.Step(frameTime);
    return true;
  };
  driver.analyticsEvents = [] { return std::vector<std::string>{"Game_Start: 3"}; };
  std::istringstream in(script);
  const int code = driver.Run(in, "/nonexistent");
  FUZZ_CHECK(code == shelter::ScriptDriver::kPassed || code == shelter::ScriptDriver::kFailed ||
             code == shelter::ScriptDriver::kMalformed || code == shelter::ScriptDriver::kStopped);
  FUZZ_CHECK(frames <= kFrameBudget + 1);
  return 0;
}

}  // namespace fuzz
