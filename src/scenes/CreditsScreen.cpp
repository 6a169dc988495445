/*
 * Assembles a hidden credits screen as a tree of UI objects. Build works from the outside in: the
 * root, the masked list window, the content column with its labels, then the scroll bar. The
 * ScrollRect and the CreditScroller come after these parts because they are handed references to
 * them. LookOf turns an entry's kind into a row's look, and LowPlace gives list and bar the same
 * vertical stretch on low screens. Each call builds a separate tree; only the credit lines are
 * shared.
 */
#include "scenes/CreditsScreen.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/CreditsList.h"
#include "scenes/UiBuilder.h"
#include "shell/CreditScroller.h"

namespace shelter {

namespace {

constexpr Vector2 kListSize{1300.0f, 620.0f};
// Lowered by 20, the list's top edge is 310 - 20 = 290 above the middle. At a height of 900 that
// is 160 below the screen's top, just the strip that LowPlace keeps for the title.
constexpr float kListY = -20.0f;
constexpr float kBarWidth = 56.0f;
// Below this height the list stretches between the title and the back button.
constexpr float kLowBelow = 900.0f;

// With anchors on the parent's bottom and top edges, a negative height means "parent less this
// much". At a parent height of 800 the result is 800 - 330 = 470 high and centred 5 above the
// middle, so it runs from 170 to 640 and leaves both strips free.
UiPlace LowPlace(float x, float width) {
  constexpr float kAbove = 160.0f;  // the title's strip
  constexpr float kBelow = 170.0f;  // the back button's strip
  UiPlace place;
  place.anchorMin = {0.5f, 0.0f};
  place.anchorMax = {0.5f, 1.0f};
  place.position = {x, (kBelow - kAbove) * 0.5f};
  place.size = {width, -(kAbove + kBelow)};
  return place;
}

struct LineLook {
  int fontSize;
  float height;
  Color color;
};

LineLook LookOf(CreditsList::Kind kind) {
  switch (kind) {
    case CreditsList::Kind::Title: return {72, 120.0f, UiStyle::kAccent};
    case CreditsList::Kind::Heading: return {50, 84.0f, UiStyle::kAccent};
    case CreditsList::Kind::Line: return {UiStyle::kBodyFont, 60.0f, UiStyle::kTextLight};
    case CreditsList::Kind::Gap: return {UiStyle::kBodyFont, 44.0f, UiStyle::kTextLight};
  }
  // Reached only by a value outside the enum, which then looks like a plain line.
  return {UiStyle::kBodyFont, 60.0f, UiStyle::kTextLight};
}

// The cast is unchecked: pass only objects whose transform is a RectTransform.
RectTransform& RectOf(GameObject& object) {
  return static_cast<RectTransform&>(object.transform());
}

}  // namespace

GameObject& CreditsScreen::Build(Transform& parent, const std::string& name, Camera& uiCamera) {
  GameObject& screen = UiBuilder::Group(parent, name, UiPlace::Fill());
  // Across it scrolls when the list and its bar do not fit; on a low screen the list, which
  // scrolls itself, grows shorter instead.
  UiBuilder::Scrolls(screen, {kListSize.x + 4.0f * kBarWidth + 2.0f * UiStyle::kMargin, 0.0f});
  Transform& root = screen.transform();
  UiBuilder::Picture(root, "Backdrop", UiPlace::Fill(-UiStyle::kBleed), UiStyle::kBackground);
  UiBuilder::Label(root, "Title", "Credits",
                   UiPlace::At({0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 120.0f}),
                   UiStyle::kHeadingFont + 12, TextAnchor::MiddleCenter, UiStyle::kTextLight);

  // The window: a mask over the list, which takes the drags.
  Image& list = UiBuilder::Picture(root, "List", UiPlace::Centre({0.0f, kListY}, kListSize),
                                   UiStyle::kBackgroundLight);
  list.gameObject().AddComponent<RectMask>();
  GameObject& content =
      UiBuilder::Group(list.transform(), "Content", UiPlace::At({0.5f, 1.0f}, {0, 0}, {0, 0}));
  RectTransform& contentRect = RectOf(content);
  contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});  // the list's width, hanging from its top
  // Between stretched anchors a zero width means exactly the list's width; the height is left to
  // the ContentSizeFitter.
  contentRect.sizeDelta = {0.0f, 0.0f};
  auto& layout = content.AddComponent<VerticalLayoutGroup>();
  layout.padding = {40.0f, 40.0f, 40.0f, 60.0f};
  layout.childAlignment = TextAnchor::UpperCenter;
  content.AddComponent<ContentSizeFitter>();
  int index = 0;
  for (const CreditsList::Entry& entry : CreditsList::Lines()) {
    const LineLook look = LookOf(entry.kind);
    // The index counts gaps too, so names run Line0, Line1 and so on without holes.
    UiBuilder::Label(content.transform(), "Line" + std::to_string(index++), entry.text,
                     UiPlace::Centre({0, 0}, {kListSize.x, look.height}), look.fontSize,
                     TextAnchor::MiddleCenter, look.color);
  }

  // A sibling of the list, not a child, so the mask does not clip it. Its centre is 650 + 56 = 706
  // from the middle, which leaves 28 between the list and the bar.
  Image& track = UiBuilder::Picture(
      root, "Scrollbar",
      UiPlace::Centre({kListSize.x * 0.5f + kBarWidth, kListY}, {kBarWidth, kListSize.y}),
      UiStyle::kTrack);
  Image& handle = UiBuilder::Picture(track.transform(), "Handle", UiPlace::Fill(4.0f),
                                     UiStyle::kAccent, "RoundHandle");
  auto& scrollbar = track.gameObject().AddComponent<Scrollbar>();
  scrollbar.direction = Scrollbar::Direction::BottomToTop;
  scrollbar.handleRect = RectOf(handle.gameObject());

  // List and bar need the same limit and strips, or the bar would no longer match the window's
  // height.
  UiBuilder::Compact(list.gameObject(), {0.0f, kLowBelow}, LowPlace(0.0f, kListSize.x));
  UiBuilder::Compact(track.gameObject(), {0.0f, kLowBelow},
                     LowPlace(kListSize.x * 0.5f + kBarWidth, kBarWidth));

  auto& scroll = list.gameObject().AddComponent<ScrollRect>();
  scroll.content = contentRect;
  scroll.horizontal = false;
  scroll.verticalScrollbar = scrollbar;

  UiBuilder::MakeButton(root, "Back", "Back",
                        UiPlace::At({0.0f, 0.0f}, {UiStyle::kMargin, UiStyle::kMargin},
                                    {280.0f, UiStyle::kTouchSize}),
                        UiStyle::kQuiet);

  auto& scroller = screen.AddComponent<CreditScroller>();
  scroller.uguiCamera = uiCamera;
  scroller.uguiScrollView = list.gameObject();
  scroller.uguiScrollRect = list.gameObject();
  scroller.uguiContent = content;
  scroller.uguiScrollbar = track.gameObject();

  // The caller must activate the returned screen to show it.
  screen.SetActive(false);
  return screen;
}

}  // namespace shelter
