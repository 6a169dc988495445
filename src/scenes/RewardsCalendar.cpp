/*
 * Lays out the week's reward dialog and wires it to a DailyRewards component on a root of its own.
 * Build creates the cards, the claim button and the waiting line under the panel's box and hands
 * the calendar references to them, with the cards not interactable and the other two hidden at
 * first. Wide places are given as each part is made; narrow ones are registered beside them
 * through Compact and the scroll panel. ReflowNarrowParts finds parts by name, so it must run
 * after they have all been made.
 */
#include "scenes/RewardsCalendar.h"

#include <cmath>

#include "office/ClaimedDayMarks.h"
#include "office/CustomRewardMethods.h"
#include "office/DailyRewards.h"
#include "scenes/EconomyKeys.h"
#include "scenes/UiAnchors.h"
#include "scenes/UiBuilder.h"

namespace shelter {

namespace {

using Kind = DailyRewardButton::RewardKind;

constexpr Vector2 kBoxSize{1700.0f, 860.0f};
constexpr Vector2 kCardSize{210.0f, 300.0f};
// Card width 210 plus a gap of 15. Seven cards span 6 * 225 + 210 = 1560, inside the 1700 of the
// wide box.
constexpr float kCardStep = 225.0f;
constexpr float kCardsY = 40.0f;
constexpr float kActionY = -300.0f;

constexpr Color kReadyInk{0.62f, 0.30f, 0.04f, 1.0f};      // the day that can be claimed
constexpr Color kWaitingInk{0.45f, 0.40f, 0.36f, 0.55f};   // every other day
constexpr Color kClaimedBand{0.16f, 0.55f, 0.30f, 0.92f};  // over a day already claimed

// On a narrow screen the week is three cards to a row in a taller box, which scrolls.
constexpr float kNarrowBelow = 1500.0f;
constexpr int kNarrowColumns = 3;
constexpr float kNarrowRowStep = 315.0f;
constexpr float kNarrowCardsTop = -270.0f;
// Three columns span 2 * 225 + 210 = 660 of the 760 width. The third row ends 270 + 2 * 315 + 300
// = 1200 below the top, which leaves the last 300 for the claim button or the waiting line.
constexpr Vector2 kNarrowBoxSize{760.0f, 1500.0f};

constexpr const char* kCashIcon = "CashCoin";
constexpr const char* kDiamondIcon = "DiamondGem";
constexpr const char* kSpecialIcon = "SpecialStar";

}  // namespace

// Entry i fills card "Day" i + 1, so the order here is the order of the days.
const RewardsCalendar::Day RewardsCalendar::kWeek[7] = {
    {Kind::Cash, 100},   {Kind::Cash, 150}, {Kind::Diamond, 5}, {Kind::Cash, 250},
    {Kind::Diamond, 10}, {Kind::Cash, 400}, {Kind::Special, 1},
};

namespace {

// The narrow places of the dialog's parts (the cards take theirs as they are built).
void ReflowNarrow(GameObject& panel) {
  auto& scroller = *panel.GetComponent<engine::ScrollPanel>();
  // Margin and bleed are counted on both sides, so the scrolled area is larger than the narrow box
  // by the same amount at each edge.
  const float room = 2.0f * (UiStyle::kMargin + UiStyle::kBleed);
  scroller.reflowBelow = kNarrowBelow;
  scroller.reflowedSize = kNarrowBoxSize + Vector2{room, room};
  Transform& box = UiBuilder::BoxOf(panel);
  UiBuilder::Compact(box.gameObject(), {kNarrowBelow, 0.0f},
                     UiPlace::Centre({0.0f, 0.0f}, kNarrowBoxSize));
}

void ReflowNarrowParts(Transform& box) {
  const auto compact = [&](const char* name, const UiPlace& place) {
    // A name that is not found is skipped without a message, so a part renamed in Build must be
    // renamed below too or it keeps its wide place on narrow screens.
    if (Transform* found = box.Find(name)) {
      UiBuilder::Compact(found->gameObject(), {kNarrowBelow, 0.0f}, place);
    }
  };
  // Moved 40 to the left to clear the close button: the title ends at -40 + 280 = 240, just where
  // the button begins (380 - 20 - 120 = 240).
  compact("Title", UiPlace::At(anchors::kTop, {-40.0f, -30.0f}, {560.0f, 110.0f}));
  compact("Hint", UiPlace::At(anchors::kTop, {0.0f, -140.0f}, {680.0f, 110.0f}));
  // 7 / 3 is 2.33 and rounds up to 3 rows, so the group is 945 tall; integer division would give 2
  // and leave the seventh card outside it.
  const float rows = std::ceil(7.0f / kNarrowColumns);
  compact("Days", UiPlace::At(anchors::kTop, {0.0f, kNarrowCardsTop},
                              {kNarrowColumns * kCardStep, rows * kNarrowRowStep}));
  compact("Claim", UiPlace::At(anchors::kBottom, {0.0f, 40.0f}, {440.0f, 130.0f}));
  compact("Waiting", UiPlace::At(anchors::kBottom, {0.0f, 40.0f}, {680.0f, 130.0f}));
}

}  // namespace

DailyRewards& RewardsCalendar::Build(Transform& parent, const std::string& name) {
  GameObject& owner = CreateGameObject(kComponentRoot);
  auto& methods = owner.AddComponent<CustomRewardMethods>();
  methods.cashRewardID = std::string(EconomyKeys::kCash);
  methods.diamondRewardID = std::string(EconomyKeys::kDiamonds);
  methods.specialRewardID = std::string(EconomyKeys::kSpecial);
  auto& calendar = owner.AddComponent<DailyRewards>();
  calendar.rewardMethods = methods;
  calendar.iconCashSprite = kCashIcon;
  calendar.iconDiamondSprite = kDiamondIcon;
  calendar.iconSpecialSprite = kSpecialIcon;

  GameObject& panel = UiBuilder::Dialog(parent, name, kBoxSize);
  Transform& box = UiBuilder::BoxOf(panel);
  ReflowNarrow(panel);
  calendar.rewardsCanvas = panel;
  UiBuilder::Label(box, "Title", "Daily Rewards",
                   UiPlace::At({0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 110.0f}),
                   UiStyle::kHeadingFont);
  UiBuilder::Label(box, "Hint", "Come back every day for a bigger prize",
                   UiPlace::At({0.5f, 1.0f}, {0.0f, -140.0f}, {1300.0f, 60.0f}),
                   UiStyle::kBodyFont);

  GameObject& days =
      UiBuilder::Group(box, "Days", UiPlace::Centre({0.0f, kCardsY}, {kBoxSize.x, kCardSize.y}));
  // Gets one mark per card, in the same order as rewardsButton, so index i means the same day in
  // both lists.
  auto& marks = days.AddComponent<ClaimedDayMarks>();
  marks.calendar = calendar;
  for (int i = 0; i < 7; ++i) {
    // i from 0 to 6 becomes -3 to 3 steps: Day1 stands at -675, Day4 in the middle and Day7 at
    // 675.
    const float x = (static_cast<float>(i) - 3.0f) * kCardStep;
    // The face is a child, so the button's state tint goes to nothing but what the calendar
    // colours itself (the day, the icon, the amount): the cream card stays cream.
    GameObject& cardObject = UiBuilder::Group(days.transform(), "Day" + std::to_string(i + 1),
                                              UiPlace::Centre({x, 0.0f}, kCardSize));
    UiBuilder::Picture(cardObject.transform(), "Face", UiPlace::Fill(), UiStyle::kCard);
    Button& card = cardObject.AddComponent<Button>();
    // The card's ink follows interactable alone: the disabled colour serves past and coming days
    // alike, and the claimed band tells those two apart.
    card.colors.normalColor = kReadyInk;
    card.colors.disabledColor = kWaitingInk;
    auto& day = card.gameObject().AddComponent<DailyRewardButton>();
    day._reward = kWeek[i].kind;
    // The cast needs RewardDay to count from 0 in the order of the week.
    day.rewardDay = static_cast<DailyRewardButton::RewardDay>(i);
    day.rewardValue = kWeek[i].amount;
    day.dayText = UiBuilder::Label(card.transform(), "Day", "",
                                   UiPlace::At({0.5f, 1.0f}, {0.0f, -14.0f}, {200.0f, 56.0f}),
                                   UiStyle::kBodyFont);
    day.rewardIcon = UiBuilder::Picture(card.transform(), "Icon",
                                        UiPlace::Centre({0.0f, 10.0f}, {110.0f, 110.0f}),
                                        Colors::white, "", false);
    day.rewardText =
        UiBuilder::Label(card.transform(), "Amount", "",
                         UiPlace::At({0.5f, 0.0f}, {0.0f, 12.0f}, {200.0f, 76.0f}), 30);
    card.interactable = false;  // the calendar opens the day that is ready
    // No day is passed along: the seven cards and the Claim button share one handler, so which day
    // is granted rests with the calendar and not with the card pressed.
    UiBuilder::OnClick(card, calendar, &DailyRewards::ClaimReward);
    calendar.rewardsButton.push_back(card);
    // Claimed: a green band with a tick over the day's picture; its amount stays readable.
    Image& claimed = UiBuilder::Picture(cardObject.transform(), "Claimed",
                                        UiPlace::Centre({0.0f, 10.0f}, {kCardSize.x, 116.0f}),
                                        kClaimedBand, "", false);
    UiBuilder::Picture(claimed.transform(), "Tick", UiPlace::Centre({-70.0f, 0.0f}, {56.0f, 56.0f}),
                       Colors::white, "Tick", false);
    UiBuilder::Label(claimed.transform(), "Label", "Claimed",
                     UiPlace::Centre({22.0f, 0.0f}, {140.0f, 60.0f}), 28, TextAnchor::MiddleCenter,
                     Colors::white);
    claimed.gameObject().SetActive(false);
    marks.marks.emplace_back(claimed.gameObject());
    // Day7 (i = 6) gets column 0 and row 2, so it stands at x = -225 and 630 below the top of the
    // group. The 1 subtracted from the column centres exactly three columns; another
    // kNarrowColumns needs another offset.
    const int column = i % kNarrowColumns;
    const int row = i / kNarrowColumns;
    UiBuilder::Compact(cardObject, {kNarrowBelow, 0.0f},
                       UiPlace::At(anchors::kTop,
                                   {(static_cast<float>(column) - 1.0f) * kCardStep,
                                    -static_cast<float>(row) * kNarrowRowStep},
                                   kCardSize));
  }

  Button& claim = UiBuilder::MakeButton(box, "Claim", "Claim",
                                        UiPlace::Centre({0.0f, kActionY}, {440.0f, 130.0f}));
  UiBuilder::OnClick(claim, calendar, &DailyRewards::ClaimReward);
  claim.gameObject().SetActive(false);
  calendar.claimButton = claim.gameObject();

  // Takes the same spot as the claim button in both layouts, so the two must not be active at the
  // same time.
  GameObject& waiting =
      UiBuilder::Group(box, "Waiting", UiPlace::Centre({0.0f, kActionY}, {900.0f, 130.0f}));
  calendar.Timer = UiBuilder::Label(waiting.transform(), "Timer", "", UiPlace::Fill(),
                                    UiStyle::kHeadingFont - 8);
  waiting.SetActive(false);
  calendar.remainingTimeObject = waiting;

  Button& close = UiBuilder::MakeButton(
      box, "Close", "", UiPlace::At({1.0f, 1.0f}, {-20.0f, -20.0f}, {120.0f, 120.0f}),
      UiStyle::kQuiet, UiStyle::kButtonFont, "Close");
  UiBuilder::OnClick(close, calendar, &DailyRewards::CloseDailyRewards);
  ReflowNarrowParts(box);
  return calendar;
}

}  // namespace shelter
