// The credits list: the set-up arithmetic, the eased start and steady scroll, the finger
// taking over and the resume after the list settles, the ends of the range, hiding and
// showing, and the self-disable when the scene leaves a field empty.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/CreditScroller.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

constexpr std::int64_t kFinger = 3;
constexpr float kEntryHeight = 100.0f;
constexpr int kEntries = 10;                   // content 1000 units high
const Vector2 kWindowSize{800.0f, 500.0f};     // centred on the 1920 x 1080 canvas
const Vector2 kOnTheList{960.0f, 540.0f};      // the window's centre, in screen pixels
const Vector2 kBesideTheList{200.0f, 150.0f};  // on the canvas, outside the list

RectTransform& RectOf(GameObject& object) { return *RectTransform::Of(&object.transform()); }

// A credits screen as the menu has it: window (scroll view with its viewport), a fitted
// content list of ten entries, a vertical scroll bar, and the scroller on the screen object.
class CreditScrollerTest : public FlowFixture {
 protected:
  CreditScrollerTest() {
    GameObject& canvas = MakeUi("Canvas");
    canvas.AddComponent<Canvas>();
    screen = &MakeUi("CreditsScreen", false, &canvas.transform());
    RectOf(*screen).Stretch();

    view = &MakeUi("Scroll View", true, &screen->transform());
    RectOf(*view).sizeDelta = kWindowSize;
    view->AddComponent<Image>();  // what the finger lands on, so drags reach the scroll view
    list = &view->AddComponent<ScrollRect>();
    GameObject& viewport = MakeUi("Viewport", true, &view->transform());
    RectOf(viewport).Stretch();

    content = &MakeUi("Content", true, &viewport.transform());
    RectTransform& contentRect = RectOf(*content);
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.sizeDelta = {0.0f, 0.0f};
    content->AddComponent<VerticalLayoutGroup>();
    content->AddComponent<ContentSizeFitter>();
    for (int i = 0; i < kEntries; ++i) AddEntry();

    GameObject& barObject = MakeUi("Scrollbar Vertical", true, &view->transform());
    RectOf(barObject).SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    RectOf(barObject).sizeDelta = {20.0f, 0.0f};
    bar = &barObject.AddComponent<Scrollbar>();

    list->content = contentRect;
    list->viewport = RectOf(viewport);
    list->verticalScrollbar = *bar;

    scroller = &screen->AddComponent<CreditScroller>();
    scroller->uguiCamera = Make("UI Camera").AddComponent<Camera>();
    scroller->uguiScrollView = viewport;
    scroller->uguiScrollRect = *view;
    scroller->uguiContent = *content;
    scroller->uguiScrollbar = barObject;
  }

  GameObject& AddEntry() {
    GameObject& entry = MakeUi("Entry", true, &content->transform());
    RectOf(entry).sizeDelta = {100.0f, kEntryHeight};
    entry.AddComponent<Text>().text = "A name in the credits";
    return entry;
  }

  void Show() { screen->SetActive(true); }
  void Hide() { screen->SetActive(false); }

  void Down(Vector2 at) {
    finger = at;
    Input::system().TouchDown(kFinger, finger);
  }
  void Drag(float upwards) {
    finger.y += upwards;
    Input::system().TouchMove(kFinger, finger);
  }
  void Up() { Input::system().TouchUp(kFinger, finger); }

  float Bar() const { return bar->value(); }
  bool Tweening() const { return Tweens().IsTweening("ScrollPro"); }
  float ContentY() const { return content->transform().localPosition.y; }

  GameObject* screen = nullptr;
  GameObject* view = nullptr;
  GameObject* content = nullptr;
  ScrollRect* list = nullptr;
  Scrollbar* bar = nullptr;
  CreditScroller* scroller = nullptr;
  Vector2 finger{0.0f};
};

// Speed 50, content 1000, window 500: D = 500, 10 s over the whole range, the ease-in ends at
// 0.95 where the linear part takes over at the same speed.
TEST_F(CreditScrollerTest, SetsUpFromTheRectsAndTheSpeed) {
  Show();
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(scroller->initialTime, 10.0f);
  EXPECT_FLOAT_EQ(scroller->time, 10.0f);
  EXPECT_FLOAT_EQ(scroller->mathHelperA, 20.0f);
  EXPECT_FLOAT_EQ(scroller->easeInA, 0.95f);
  EXPECT_NEAR(scroller->easeInB, 0.05f, 1e-6f);
  EXPECT_EQ(scroller->srComponent.get(), list);
  const auto* box = view->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, (Vector3{kWindowSize.x, kWindowSize.y, 1.0f}));
  // Kept out of the physics world: a box of canvas units would be a wall in the play scene.
  const Vector3 middle = view->transform().position();
  EXPECT_FALSE(Physics::Raycast(middle - Vector3{0.0f, 0.0f, 10.0f}, Vector3{0.0f, 0.0f, 1.0f}));
  EXPECT_FALSE(Input::multiTouchEnabled());

  // The list is laid out no more: a new entry neither grows it nor is stacked under the others.
  GameObject& late = AddEntry();
  late.transform().localPosition = Vector3{0.0f, -50.0f, 0.0f};
  Step();
  EXPECT_FLOAT_EQ(RectOf(*content).rect().height, kEntries * kEntryHeight);
  EXPECT_EQ(late.transform().localPosition.y, -50.0f);
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

TEST_F(CreditScrollerTest, WaitsThenEasesFromTheTopAndScrollsToTheBottom) {
  Show();
  struct Sample {
    double at;  // seconds since the screen was shown
    float bar;
    float tolerance;
  };
  // Shown at 0, set-up at 0.1, ease-in from 1.0 to 2.0 (quadratic), linear from 2.0 to 12.0.
  const Sample samples[] = {
      {0.5, 1.0f, 0.0f},      {0.98, 1.0f, 0.0f},     // held at the top
      {1.5, 0.9875f, 0.002f}, {2.0, 0.95f, 0.003f},   // 1 - 0.05 (t - 1)^2
      {4.5, 0.7125f, 0.004f}, {7.0, 0.475f, 0.004f},  // 0.95 (1 - (t - 2) / 10)
      {11.0, 0.095f, 0.004f},
  };
  double now = 0.0;
  for (const Sample& s : samples) {
    StepSeconds(s.at - now);
    now = s.at;
    EXPECT_NEAR(Bar(), s.bar, s.tolerance) << "at " << s.at << " s";
    EXPECT_TRUE(scroller->isAutoScrolling);
  }
  StepSeconds(12.1 - now);
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_FALSE(scroller->isAutoScrolling);
  EXPECT_FALSE(Tweening());
  StepSeconds(1.0);
  EXPECT_EQ(Bar(), 0.0f);  // the list stays at the bottom
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

TEST_F(CreditScrollerTest, ATouchWhileWaitingHoldsTheListUntilTheFingerLifts) {
  Show();
  StepSeconds(0.5);
  Down(kOnTheList);
  StepSeconds(2.5);  // the first ease-in was due at 1.0
  EXPECT_EQ(Bar(), 1.0f);
  EXPECT_FALSE(Tweening());
  EXPECT_TRUE(scroller->touchInside);

  Up();
  StepSeconds(0.1);
  EXPECT_TRUE(Tweening());  // resumed from the top, easing towards 1 - easeInB
  EXPECT_FLOAT_EQ(scroller->easeStart, 1.0f - scroller->easeInB);
  StepSeconds(1.0);
  EXPECT_NEAR(Bar(), 0.95f, 0.006f);
}

// A fling: the list glides on after the finger lifts; the scroll resumes from where the list
// came to rest, and only once its vertical speed is down to 0.1.
TEST_F(CreditScrollerTest, ResumesWhereTheFlungListComesToRest) {
  Show();
  StepSeconds(4.0);
  const float before = Bar();
  Down(kOnTheList);
  Step();
  for (int i = 0; i < 6; ++i) {
    Drag(12.0f);  // the content follows the finger up: towards the end of the list
    Step();
  }
  EXPECT_FALSE(scroller->isAutoScrolling);
  Up();
  Step();
  int glide = 0;
  float lastSpeed = std::abs(list->velocity().y);
  while (!Tweening() && glide < 600) {
    lastSpeed = std::abs(list->velocity().y);
    Step();
    ++glide;
  }
  ASSERT_TRUE(Tweening());
  EXPECT_GT(glide, 10);
  EXPECT_LE(lastSpeed, 0.1f);
  const float rest = scroller->currentStart;
  EXPECT_LT(rest, before - 0.1f);
  EXPECT_FLOAT_EQ(scroller->time, rest * scroller->initialTime);

  StepSeconds(1.05);
  EXPECT_NEAR(Bar(), rest - scroller->easeInB, 0.004f);
  StepSeconds(rest * 10.0 + 0.2);
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_FALSE(scroller->isAutoScrolling);
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

struct ReleaseCase {
  const char* name;
  float at;  // the scroll bar value the finger leaves the list at
};

class ReleaseNearTheBottomTest : public CreditScrollerTest,
                                 public ::testing::WithParamInterface<ReleaseCase> {};

// Held still at `at` (the finger has pulled the list there), then released.
TEST_P(ReleaseNearTheBottomTest, EndsAtTheBottom) {
  const float at = GetParam().at;
  Show();
  StepSeconds(3.0);
  Down(kOnTheList);
  Step(2);
  bar->SetValue(at);
  Step(2);
  Up();
  Step(3);
  EXPECT_FALSE(scroller->letsGo);  // settled and resumed
  EXPECT_TRUE(scroller->isAutoScrolling);
  if (at == 0.0f) {
    EXPECT_FALSE(Tweening());
  } else {
    StepSeconds(1.05);  // the resume target at - easeInB lies below the bottom
    EXPECT_LT(scroller->tweenFloat, 0.0f);
    EXPECT_EQ(Bar(), 0.0f);
  }
  StepSeconds(1.0);
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_EQ(scroller->tweenFloat, 0.0f);
  EXPECT_FALSE(Tweening());
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

INSTANTIATE_TEST_SUITE_P(Releases, ReleaseNearTheBottomTest,
                         ::testing::Values(ReleaseCase{"ExactlyAtTheBottom", 0.0f},
                                           ReleaseCase{"BelowEaseInB", 0.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreditScrollerTest, ATouchBesideTheListDoesNotStopTheScroll) {
  Show();
  StepSeconds(3.0);
  const float before = Bar();
  Down(kBesideTheList);
  StepSeconds(1.0);
  Up();
  Step();
  EXPECT_TRUE(scroller->isAutoScrolling);
  EXPECT_FALSE(scroller->touchInside);
  EXPECT_TRUE(Tweening());
  EXPECT_NEAR(Bar(), before - 0.095f, 0.004f);
}

class HideAndShowTest : public CreditScrollerTest, public ::testing::WithParamInterface<double> {};

// Hidden while waiting or while scrolling: the list goes back to its top, every tween ends,
// and the next showing waits its full time again.
TEST_P(HideAndShowTest, StartsAgainFromTheTop) {
  Show();
  StepSeconds(GetParam());
  Hide();
  EXPECT_EQ(ContentY(), 0.0f);
  EXPECT_FALSE(Tweening());
  StepSeconds(0.3);
  Show();
  StepSeconds(0.95);
  EXPECT_EQ(Bar(), 1.0f);
  EXPECT_FALSE(Tweening());
  StepSeconds(0.55);
  EXPECT_NEAR(Bar(), 0.9875f, 0.002f);
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

INSTANTIATE_TEST_SUITE_P(Moments, HideAndShowTest, ::testing::Values(0.5, 5.0));

struct MissingCase {
  const char* name;
  void (*clear)(CreditScroller&);
};

class MissingFieldTest : public CreditScrollerTest,
                         public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingFieldTest, WarnsAndDisablesItself) {
  GetParam().clear(*scroller);
  Show();
  StepSeconds(3.0);
  EXPECT_FALSE(scroller->enabled());
  EXPECT_EQ(logs.Count("the credits cannot scroll until"), 1);
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
  EXPECT_FALSE(Tweening());
  EXPECT_EQ(view->GetComponent<BoxCollider>(), nullptr);  // no set-up ran
  EXPECT_FALSE(Input::multiTouchEnabled());               // switched off at creation all the same
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MissingFieldTest,
    ::testing::Values(
        MissingCase{"Camera", [](CreditScroller& s) { s.uguiCamera = nullptr; }},
        MissingCase{"ScrollView", [](CreditScroller& s) { s.uguiScrollView = nullptr; }},
        MissingCase{"ScrollRect", [](CreditScroller& s) { s.uguiScrollRect = nullptr; }},
        MissingCase{"Content", [](CreditScroller& s) { s.uguiContent = nullptr; }},
        MissingCase{"Scrollbar", [](CreditScroller& s) { s.uguiScrollbar = nullptr; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shelter::test
