#include "scenes/LoadingPanel.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlace.h"
#include "scenes/UiStyle.h"
#include "shell/LoadingImage.h"
#include "shell/LoadingManager.h"

namespace shelter {

namespace {

// The panel reaches kBleed past the screen on each side; a wide element stretches to the
// screen less a margin instead of its own width once that no longer fits.
constexpr float kInset = UiStyle::kBleed + UiStyle::kMargin;
constexpr Vector2 kSmallBelow{1400.0f + 2.0f * kInset, 700.0f + 2.0f * UiStyle::kBleed};

void ReflowNarrow(GameObject& object, float y, float height) {
  UiPlace place = UiPlace::Fill(kInset);
  place.anchorMin.y = place.anchorMax.y = 0.5f;
  place.position = {0.0f, y};
  place.size.y = height;
  UiBuilder::Compact(object, kSmallBelow, place);
}

}  // namespace

LoadingManager& LoadingPanel::Build(Transform& canvas) {
  // Everything on it is centred, so it may reach past the screen's edges.
  Image& panel = UiBuilder::Picture(canvas, "LoadingPanel", UiPlace::Fill(-UiStyle::kBleed),
                                    UiStyle::kBackground);
  Transform& root = panel.transform();
  Image& paw = UiBuilder::Picture(root, "Paw", UiPlace::Centre({0.0f, 170.0f}, {220.0f, 220.0f}),
                                  UiStyle::kAccent, "Paw", false);
  Text& title =
      UiBuilder::Label(root, "Title", "Getting the shelter ready",
                       UiPlace::Centre({0.0f, -20.0f}, {1400.0f, 110.0f}), UiStyle::kHeadingFont,
                       TextAnchor::MiddleCenter, UiStyle::kTextLight);
  Slider& bar = UiBuilder::Bar(root, "Bar", UiPlace::Centre({0.0f, -150.0f}, {1200.0f, 50.0f}));
  // On a small canvas the title and the bar keep a margin from its sides, and the paw, title,
  // bar and dots close up around the middle.
  ReflowNarrow(title.gameObject(), 10.0f, 110.0f);
  ReflowNarrow(bar.gameObject(), -90.0f, 50.0f);
  UiBuilder::Compact(paw.gameObject(), kSmallBelow,
                     UiPlace::Centre({0.0f, 150.0f}, {160.0f, 160.0f}));
  GameObject& dots =
      UiBuilder::Group(root, "Dots", UiPlace::Centre({0.0f, -250.0f}, {400.0f, 60.0f}));
  UiBuilder::Compact(dots, kSmallBelow, UiPlace::Centre({0.0f, -170.0f}, {400.0f, 60.0f}));
  auto& dotCycle = dots.AddComponent<LoadingImage>();
  for (int i = 0; i < 4; ++i) {
    Image& dot = UiBuilder::Picture(
        dots.transform(), "Dot" + std::to_string(i),
        UiPlace::Centre({(static_cast<float>(i) - 1.5f) * 90.0f, 0.0f}, {50.0f, 50.0f}),
        UiStyle::kAccent, "Dot", false);
    dotCycle.Dots.push_back(dot.gameObject());
  }
  panel.gameObject().SetActive(false);

  auto& loading = CreateGameObject("LoadingManager").AddComponent<LoadingManager>();
  loading.LoadingPanel = panel.gameObject();
  loading.sliderBar = bar;
  return loading;
}

}  // namespace shelter
