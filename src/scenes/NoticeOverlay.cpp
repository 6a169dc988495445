#include "scenes/NoticeOverlay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/Notices.h"
#include "scenes/UiBuilder.h"

namespace shelter {
namespace {

// Narrow enough to pass between the play screen's stick and its hand buttons, and between the
// main menu's two rows of buttons.
constexpr float kRowHeight = 110.0f;
constexpr float kRowWidth = 900.0f;
constexpr float kGap = 14.0f;
// After kAboveBottomRow, every kStep up to the top, then below it.
constexpr float kAboveBottomRow = NoticeOverlay::kAboveBottomRow;
constexpr float kStep = 30.0f;
constexpr float kLowest = 10.0f;

Color FaceOf(platform::NoticeSeverity severity) {
  switch (severity) {
    case platform::NoticeSeverity::Info: return UiStyle::kSecondary;
    case platform::NoticeSeverity::Warning: return Color{0.80f, 0.45f, 0.10f, 0.96f};
    case platform::NoticeSeverity::Error: return Color{0.70f, 0.16f, 0.14f, 0.96f};
  }
  return UiStyle::kSecondary;
}

// Row `i` of a strip at `at`: the newest notice is row 0, the strip grows upwards.
UiPlace RowPlace(NoticeOverlay::Place at, int i) {
  const float y = at.bottom + static_cast<float>(i) * (kRowHeight + kGap);
  const float x = static_cast<float>(at.side) * -UiStyle::kMargin;
  const float anchor = 0.5f + 0.5f * static_cast<float>(at.side);
  return UiPlace::At({anchor, 0.0f}, {x, y}, {kRowWidth, kRowHeight});
}

// The same row in screen pixels (y up), for a canvas of `size` units at `scale` pixels each.
Rect RowOnScreen(NoticeOverlay::Place at, int i, Vector2 size, float scale) {
  const UiPlace row = RowPlace(at, i);
  const float x = size.x * row.anchorMin.x + row.position.x - row.size.x * row.pivot.x;
  return Rect{x * scale, row.position.y * scale, row.size.x * scale, row.size.y * scale};
}

// The places to try, in order, for a strip of `shown` rows on a canvas `height` units high:
// each height from just above the bottom row upwards, then below it; the middle first.
std::vector<NoticeOverlay::Place> Places(float height, int shown) {
  const float strip = static_cast<float>(shown) * (kRowHeight + kGap) - kGap;
  std::vector<float> heights;
  for (float y = kAboveBottomRow; y + strip <= height - kLowest; y += kStep) heights.push_back(y);
  for (float y = kAboveBottomRow - kStep; y >= kLowest; y -= kStep) heights.push_back(y);
  std::vector<NoticeOverlay::Place> places;
  for (float y : heights) {
    for (int side : {0, -1, 1}) places.push_back({y, side});
  }
  return places;
}

}  // namespace

NoticeOverlay& NoticeOverlay::Build() {
  GameObject& canvas = UiBuilder::MakeCanvas(kName, kSortingOrder);
  NoticeOverlay& overlay = canvas.AddComponent<NoticeOverlay>();
  for (int i = 0; i < kRows; ++i) {
    Image& face = UiBuilder::Picture(canvas.transform(), "Notice" + std::to_string(i),
                                     RowPlace(overlay.place_, i), UiStyle::kSecondary);
    Transform& box = face.gameObject().transform();
    Text& text = UiBuilder::Label(box, "Text", "",
                                  UiPlace::At({0.0f, 0.5f}, {26.0f, 0.0f}, {660.0f, 100.0f}),
                                  UiStyle::kSmallFont, TextAnchor::MiddleLeft, UiStyle::kTextLight);
    Button& ok = UiBuilder::MakeButton(box, "OK", "OK",
                                       UiPlace::At({1.0f, 0.5f}, {-14.0f, 0.0f}, {180.0f, 90.0f}),
                                       UiStyle::kQuiet, UiStyle::kButtonFont);
    Ref<NoticeOverlay> self = &overlay;
    ok.onClick.AddListener([self, i] { self->Dismiss(i); });
    face.gameObject().SetActive(false);
    overlay.rows[static_cast<std::size_t>(i)] = Row{&face.gameObject(), &face, &text, 0};
  }
  return overlay;
}

void NoticeOverlay::Update() {
  platform::Notices::Age(Time::unscaledDeltaTime);
  const std::vector<platform::Notice> notices = platform::Notices::Current();
  // Newest first: the oldest beyond kRows wait until a row frees.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    if (i >= notices.size()) {
      row.id = 0;
      if (row.box->activeSelf()) row.box->SetActive(false);
      continue;
    }
    const platform::Notice& notice = notices[notices.size() - 1 - i];
    row.id = notice.id;
    if (notice.message) {
      row.text->Say(*notice.message);
    } else if (row.text->text != notice.text) {
      row.text->text = notice.text;
    }
    row.face->color = FaceOf(notice.severity);
    if (!row.box->activeSelf()) row.box->SetActive(true);
  }
  if (notices.empty()) return;
  // The place that hides the least of the screen below; the current one while nothing is
  // better, so the strip does not jump between equals.
  const auto* canvas = gameObject().GetComponent<engine::Canvas>();
  if (canvas == nullptr) return;
  const int shown = static_cast<int>(std::min(notices.size(), rows.size()));
  const Vector2 size = canvas->rootRect().size();
  const float scale = canvas->scaleFactor();
  const std::vector<Rect> keys = KeyElements();
  const auto covered = [&](Place at) {
    int count = 0;
    for (const Rect& key : keys) {
      for (int i = 0; i < shown; ++i) {
        if (!key.Intersect(RowOnScreen(at, i, size, scale)).empty()) {
          ++count;
          break;
        }
      }
    }
    return count;
  };
  Place best = place_;
  int least = covered(place_);
  for (const Place& at : Places(size.y, shown)) {
    if (least == 0) break;
    if (const int count = covered(at); count < least) {
      least = count;
      best = at;
    }
  }
  if (!(best == place_)) MoveTo(best);
}

std::vector<Rect> NoticeOverlay::KeyElements() {
  const auto* canvas = gameObject().GetComponent<engine::Canvas>();
  const engine::UiSystem& ui = engine::UiSystem::Of(world());
  const Rect screen{0.0f, 0.0f, ui.screenSize().x, ui.screenSize().y};
  std::vector<Rect> keys;
  for (const engine::UiSystem::DrawItem& item : engine::UiSystem::Of(world()).BuildDrawList()) {
    if (item.graphic == nullptr || item.canvas == canvas ||
        item.canvas->renderMode != engine::RenderMode::ScreenSpace) {
      continue;
    }
    // Under a backdrop over the whole screen (a dialog's dimming, a page's background) nothing
    // drawn before it can be read anyway.
    const auto* label = dynamic_cast<const Text*>(item.graphic);
    if (label == nullptr && item.color.a >= 0.5f && item.rect.Intersect(screen) == screen) {
      keys.clear();
      continue;
    }
    Rect key;
    if (label != nullptr && !label->text.empty()) {
      // About where its words are: a label's rect is often wider than its text.
      const float scale = item.canvas->scaleFactor();
      const float words =
          std::min(item.rect.width, static_cast<float>(label->text.size()) *
                                        static_cast<float>(label->fontSize) * 0.6f * scale);
      const float across = static_cast<float>(static_cast<int>(label->alignment) % 3) * 0.5f;
      key = Rect{item.rect.x + (item.rect.width - words) * across, item.rect.y, words,
                 item.rect.height};
    } else if (item.graphic->gameObject().GetComponent<engine::Button>() != nullptr) {
      key = item.rect;
    }
    // A scrolled list's lines count only where its window shows them.
    if (item.clipped) key = key.Intersect(item.clip);
    if (!key.empty()) keys.push_back(key);
  }
  return keys;
}

void NoticeOverlay::MoveTo(Place at) {
  place_ = at;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (auto* rect = engine::RectTransform::Of(&rows[i].box->transform())) {
      RowPlace(at, static_cast<int>(i)).ApplyTo(*rect);
    }
  }
}

void NoticeOverlay::Dismiss(int row) {
  const Row& dismissed = rows.at(static_cast<std::size_t>(row));
  if (dismissed.id != 0) platform::Notices::Dismiss(dismissed.id);
}

}  // namespace shelter
