/*
 * Brings the ad objects on the canvas in line with the displays' snapshots once per frame. Update
 * collects the snapshots, places the strips they report, removes strips no longer reported and
 * then passes one card to ShowCard. Objects are built when first needed and reused: the card is
 * hidden rather than destroyed, and a strip lasts as long as its id is reported. The owner
 * recorded with the card is what connects the close button to the right display.
 */
#include "ads/AdScreen.h"

#include <cmath>
#include <set>
#include <string>

#include "ads/AdServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdDisplay.h"

namespace shelter {
namespace {

constexpr Color kCardColor{0.08f, 0.09f, 0.12f, 0.96f};
constexpr Color kStripColor{0.95f, 0.85f, 0.35f, 1.0f};

RectTransform& MakeRect(const std::string& name, Transform& parent) {
  GameObject& object = World::current().CreateGameObjectWith<RectTransform>(name, &parent);
  // The cast holds because the object was created with a RectTransform as its transform.
  return static_cast<RectTransform&>(object.transform());
}

Text& MakeLabel(const std::string& name, Transform& parent, Vector2 anchor, int fontSize,
                const std::string& text) {
  RectTransform& rect = MakeRect(name, parent);
  rect.SetAnchors(anchor, anchor);
  rect.sizeDelta = {1200.0f, 120.0f};
  Text& label = rect.gameObject().AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = TextAnchor::MiddleCenter;
  return label;
}

// Where a strip of the network's position hangs in the canvas: anchor and pivot together.
Vector2 Corner(platform::AdPosition position) {
  switch (position) {
    case platform::AdPosition::Top: return {0.5f, 1.0f};
    case platform::AdPosition::Bottom: return {0.5f, 0.0f};
    case platform::AdPosition::TopLeft: return {0.0f, 1.0f};
    case platform::AdPosition::TopRight: return {1.0f, 1.0f};
    case platform::AdPosition::BottomLeft: return {0.0f, 0.0f};
    case platform::AdPosition::BottomRight: return {1.0f, 0.0f};
  }
  // Reached only for a value outside the six cases; it then hangs at the top centre.
  return {0.5f, 1.0f};
}

platform::Message CountdownText(const platform::AdCard& card) {
  using platform::Message;
  if (card.kind == platform::AdCardKind::Interstitial || card.secondsLeft <= 0.0) {
    return Message::Text("");
  }
  // Rounded up so that a running countdown does not read 0: 2.1 seconds left gives 3, and 0.4
  // gives 1.
  const int seconds = static_cast<int>(std::ceil(card.secondsLeft));
  return card.kind == platform::AdCardKind::Rewarded
             ? Message::Count("Reward in {count} second", "Reward in {count} seconds", seconds)
             : Message::Count("Video ends in {count} second", "Video ends in {count} seconds",
                              seconds);
}

}  // namespace

void AdScreen::Update() {
  const platform::AdCard* top = nullptr;
  platform::AdDisplay* owner = nullptr;
  std::set<std::uint64_t> seen;
  // Snapshots live until the end of this update, so `top` may point into them.
  std::vector<platform::AdScreenState> states;
  const std::vector<platform::AdDisplay*>& displays = AdServices::Of(world()).displays();
  // Reserving for every display keeps push_back from reallocating, which would invalidate
  // references to earlier snapshots.
  states.reserve(displays.size());
  for (platform::AdDisplay* display : displays) {
    states.push_back(display->Snapshot());
    const platform::AdScreenState& state = states.back();
    if (!state.cards.empty()) {
      // Only one card is drawn: the last card of the last display that has any. If two displays
      // hold one card each, the second display's card shows and its owner receives the close.
      top = &state.cards.back();
      owner = display;
    }
    for (const platform::AdStrip& strip : state.strips) {
      seen.insert(strip.id);
      PlaceStrip(strip);
    }
  }
  for (auto it = strips_.begin(); it != strips_.end();) {
    if (seen.count(it->first) == 0) {
      // The object may already be gone, in which case only the map entry is left to remove. The
      // iterator comes from erase here, so it advances in the other branch only.
      if (it->second) Destroy(*it->second);
      it = strips_.erase(it);
    } else {
      // A full-screen card covers the whole window: no banner lies on top of it meanwhile.
      if (it->second) it->second->SetActive(top == nullptr);
      ++it;
    }
  }
  ShowCard(top, owner);
}

void AdScreen::ShowCard(const platform::AdCard* card, platform::AdDisplay* owner) {
  // Set before the early return, so that with no card the owner becomes null and a close click
  // does nothing.
  cardOwner_ = owner;
  if (card == nullptr) {
    if (card_) card_->SetActive(false);
    return;
  }
  if (!card_) MakeCard();
  card_->SetActive(true);
  unitLabel_->text = card->unitId;
  const platform::Message countdown = CountdownText(*card);
  countdownLabel_->Say(countdown);
  closeLabel_->text = countdown.id.empty() ? "Close" : "Skip";
}

// Builds the card's fixed parts once; the unit, countdown and close texts are filled in by
// ShowCard on each frame.
void AdScreen::MakeCard() {
  RectTransform& rect = MakeRect("Card", transform());
  rect.Stretch();
  GameObject& card = rect.gameObject();
  card.AddComponent<Image>().color = kCardColor;  // a raycast target: the game beneath waits
  MakeLabel("Title", rect, {0.5f, 0.7f}, 72, "Advertisement");
  unitLabel_ = MakeLabel("Unit", rect, {0.5f, 0.55f}, 36, "");
  countdownLabel_ = MakeLabel("Countdown", rect, {0.5f, 0.42f}, 48, "");

  RectTransform& close = MakeRect("Close", rect);
  close.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  close.pivot = {1.0f, 1.0f};
  // Anchor and pivot are both the top right corner, so this puts the button's own corner 40 units
  // in from the top and right edges.
  close.SetAnchoredPosition({-40.0f, -40.0f});
  close.sizeDelta = {240.0f, 110.0f};
  close.gameObject().AddComponent<Image>().color = Colors::white;
  auto& button = close.gameObject().AddComponent<Button>();
  // The owner is looked up at the click, not when the button is made, because the same card object
  // serves whichever display is on top.
  button.onClick.AddListener([this] {
    if (cardOwner_ != nullptr) cardOwner_->CloseCard();
  });
  Text& label = MakeLabel("Label", close, {0.5f, 0.5f}, 40, "Close");
  // MakeLabel gives every label a 1200 x 120 box, far wider than the button, so this one is cut
  // down to the button's size.
  static_cast<RectTransform&>(label.transform()).sizeDelta = {240.0f, 110.0f};
  label.color = Colors::black;
  closeLabel_ = label;
  card_ = card;
}

// The object and its label are made the first time an id is seen. Position and size are applied on
// every call, so a banner that moves keeps its object.
void AdScreen::PlaceStrip(const platform::AdStrip& strip) {
  Ref<GameObject>& slot = strips_[strip.id];
  if (!slot) {
    RectTransform& rect = MakeRect("Strip " + std::to_string(strip.id), transform());
    rect.gameObject().AddComponent<Image>().color = kStripColor;
    Text& label = MakeLabel("Label", rect, {0.5f, 0.5f}, 28, "");
    label.Say(
        platform::Message::Text("Ad: {unit}", {platform::Message::Part("unit", strip.unitId)}));
    label.color = Colors::black;
    slot = rect.gameObject();
  }
  auto& rect = static_cast<RectTransform&>(slot->transform());
  const Vector2 corner = Corner(strip.position);
  rect.SetAnchors(corner, corner);
  rect.pivot = corner;
  rect.SetAnchoredPosition({0.0f, 0.0f});
  // Ad sizes come in density-independent pixels: at 2.5 units each, a 320 x 50 banner becomes 800
  // x 125.
  rect.sizeDelta = {strip.size.width * kUnitsPerDp, strip.size.height * kUnitsPerDp};
}

}  // namespace shelter
