/*
 * Lays out the splash screen and connects its loading widgets to the Splash behaviour. The
 * run-long objects come first, then the canvas with its pictures and texts, then the bar with its
 * percentage. The behaviour is made last, since it is given both widgets and the name of the next
 * scene.
 */
#include "scenes/SplashScene.h"

#include <string>

#include "scenes/PersistentObjects.h"
#include "scenes/UiBuilder.h"
#include "shell/SceneNames.h"
#include "shell/Splash.h"

namespace shelter {

void SplashScene::Build(Scene&) {
  PersistentObjects::BuildIfMissing();

  GameObject& canvas = UiBuilder::MakeCanvas(kCanvas);
  Transform& root = canvas.transform();
  UiBuilder::Picture(root, "Background", UiPlace::Fill(-UiStyle::kBleed), UiStyle::kBackground, "",
                     false);
  // Glow and logo share the centre (0, 160), so the glow reaches (420 - 280) / 2 = 70 units past
  // the logo on each side.
  UiBuilder::Picture(root, "Glow", UiPlace::Centre({0.0f, 160.0f}, {420.0f, 420.0f}),
                     UiStyle::kBackgroundLight, "GlowCircle", false);
  UiBuilder::Picture(root, "Logo", UiPlace::Centre({0.0f, 160.0f}, {280.0f, 280.0f}),
                     UiStyle::kAccent, "Paw", false);
  UiBuilder::Label(root, "Title", "Shelter", UiPlace::Centre({0.0f, -75.0f}, {1200.0f, 160.0f}),
                   140, TextAnchor::MiddleCenter, UiStyle::kTextLight);
  UiBuilder::Label(root, "Tagline", "Every paw deserves a home",
                   UiPlace::Centre({0.0f, -190.0f}, {1400.0f, 70.0f}), UiStyle::kBodyFont + 8,
                   TextAnchor::MiddleCenter, UiStyle::kAccent);

  Slider& bar = UiBuilder::Bar(root, "LoadingBar",
                               UiPlace::At({0.5f, 0.0f}, {0.0f, 110.0f}, {1100.0f, 44.0f}));
  Text& percent = UiBuilder::Label(
      bar.transform(), "Percent", "", UiPlace::At({0.5f, 1.0f}, {0.0f, 70.0f}, {300.0f, 60.0f}),
      UiStyle::kBodyFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);
  bar.gameObject().SetActive(false);

  // The behaviour sits on a root of its own, so hiding the bar or the canvas does not deactivate
  // it.
  Splash& splash = CreateGameObject("Splash").AddComponent<Splash>();
  splash.LoadingSceneName = std::string(SceneNames::kMainMenu);
  splash.sliderBar = bar;
  splash.loadingText = percent;
}

}  // namespace shelter
