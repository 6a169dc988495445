// Sound captions: each sound is captioned at the edge of the screen it comes from, seen from
// the active camera, with an arrow that points there; a caption lasts its time, the newest two
// of an edge show, and nothing shows with the setting off.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/Camera.h"
#include "engine/ui/Text.h"
#include "scenes/sound/SoundCaptions.h"
#include "shell/Settings.h"

namespace shelter {
namespace {

using Edge = SoundCaptions::Edge;

// Builds a camera at the origin and a captions component with one panel per edge. Show is static
// and takes no world, yet its captions must reach this component.
class SoundCaptionsTest : public ::testing::Test {
 protected:
  SoundCaptionsTest() {
    GameObject& eyes = world.CreateGameObject("Eyes");
    eyes.AddComponent<engine::Camera>();
    camera = &eyes.transform();
    GameObject& canvas = world.CreateGameObject("Captions");
    captions = &canvas.AddComponent<SoundCaptions>();
    // An edge's label and panel share the same index in the two arrays.
    for (int e = 0; e < 4; ++e) {
      GameObject& panel = world.CreateGameObject("Edge" + std::to_string(e), &canvas.transform());
      captions->labels[static_cast<std::size_t>(e)] = panel.AddComponent<Text>();
      captions->panels[static_cast<std::size_t>(e)] = panel;
    }
    // Switched on explicitly, so the tests do not depend on the setting's default.
    world.prefs().SetInt(Settings::Key("soundCaptions"), 1);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  }

  engine::World world;
  Transform* camera = nullptr;
  SoundCaptions* captions = nullptr;
};

TEST_F(SoundCaptionsTest, ASoundIsCaptionedAtTheEdgeItComesFrom) {
  struct Case {
    const char* what;
    Vector3 at;
    float yaw;
    bool spatial;
    Edge edge;
    std::string shown;
  };
  // At yaw 0 the camera looks along +z, and the larger horizontal offset picks the edge: (-6, 0,
  // 1) is mostly sideways, so Left. Turned 90 degrees, +x lies ahead and (6, 0, 0) moves to Top. A
  // sound without a place goes to Bottom with no arrow, whatever its position.
  const Case cases[] = {
      {"to the left", {-6.0f, 0.0f, 1.0f}, 0.0f, true, Edge::Left, "< a dog barks"},
      {"to the right", {6.0f, 0.0f, -1.0f}, 0.0f, true, Edge::Right, "a dog barks >"},
      {"ahead", {0.5f, 1.0f, 8.0f}, 0.0f, true, Edge::Top, "^ a dog barks"},
      {"behind", {0.5f, 0.0f, -8.0f}, 0.0f, true, Edge::Bottom, "v a dog barks"},
      {"ahead once the camera turned right",
       {6.0f, 0.0f, 0.0f},
       90.0f,
       true,
       Edge::Top,
       "^ a dog barks"},
      {"not placed in space", {-6.0f, 0.0f, 0.0f}, 0.0f, false, Edge::Bottom, "a dog barks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera->SetLocalEulerAngles(Vector3(0.0f, c.yaw, 0.0f));
    SoundCaptions::Show("a dog barks", c.at, c.spatial, 1.0);
    Step();
    // Checking all four edges also catches a caption shown on a second one.
    for (Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) {
      EXPECT_EQ(captions->Shown(edge), edge == c.edge ? c.shown : "");
    }
    // With the frame already stepped this makes 62 frames, about 1.03 s, so the caption is gone
    // before the next case reuses the component.
    Step(61);  // its second is over
    EXPECT_EQ(captions->Shown(c.edge), "");
  }
}

TEST_F(SoundCaptionsTest, AnEdgeShowsItsNewestTwoAndTheSettingTurnsThemOff) {
  // Five seconds far outlast the few frames stepped here, so a caption that disappears was pushed
  // out or switched off, not expired.
  SoundCaptions::Show("traffic", Vector3(-5.0f, 0.0f, 0.0f), true, 5.0);
  Step();
  SoundCaptions::Show("a cat meows", Vector3(-5.0f, 0.0f, 0.5f), true, 5.0);
  Step();
  SoundCaptions::Show("a dog barks", Vector3(-5.0f, 0.0f, -0.5f), true, 5.0);
  Step();
  // Newest first, each line with its own arrow; the traffic, being oldest, is dropped.
  EXPECT_EQ(captions->Shown(Edge::Left), "< a dog barks\n< a cat meows");
  // The captions are still within their time, so the change must take effect on a running
  // component.
  world.prefs().SetInt(Settings::Key("soundCaptions"), 0);
  Step();
  EXPECT_EQ(captions->Shown(Edge::Left), "");
  // A sound arriving while the setting is off shows nothing either.
  SoundCaptions::Show("a dog barks", Vector3(-5.0f, 0.0f, 0.0f), true, 5.0);
  Step();
  EXPECT_EQ(captions->Shown(Edge::Left), "");
}

}  // namespace
}  // namespace shelter
