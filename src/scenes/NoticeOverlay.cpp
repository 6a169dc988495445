#include "scenes/NoticeOverlay.h"

#include <string>
#include <vector>

#include "platform/Notices.h"
#include "scenes/UiBuilder.h"

namespace shelter {
namespace {

constexpr float kRowHeight = 150.0f;
constexpr float kRowWidth = 1500.0f;
constexpr float kGap = 16.0f;

Color FaceOf(platform::NoticeSeverity severity) {
  switch (severity) {
    case platform::NoticeSeverity::Info: return UiStyle::kSecondary;
    case platform::NoticeSeverity::Warning: return Color{0.80f, 0.45f, 0.10f, 0.96f};
    case platform::NoticeSeverity::Error: return Color{0.70f, 0.16f, 0.14f, 0.96f};
  }
  return UiStyle::kSecondary;
}

}  // namespace

NoticeOverlay& NoticeOverlay::Build() {
  GameObject& canvas = UiBuilder::MakeCanvas(kName, kSortingOrder);
  NoticeOverlay& overlay = canvas.AddComponent<NoticeOverlay>();
  for (int i = 0; i < kRows; ++i) {
    const float y = -UiStyle::kMargin - static_cast<float>(i) * (kRowHeight + kGap);
    Image& face = UiBuilder::Picture(canvas.transform(), "Notice" + std::to_string(i),
                                     UiPlace::At({0.5f, 1.0f}, {0.0f, y}, {kRowWidth, kRowHeight}),
                                     UiStyle::kSecondary);
    Transform& box = face.gameObject().transform();
    Text& text = UiBuilder::Label(box, "Text", "",
                                  UiPlace::At({0.0f, 0.5f}, {30.0f, 0.0f}, {1220.0f, 130.0f}),
                                  UiStyle::kSmallFont, TextAnchor::MiddleLeft, UiStyle::kTextLight);
    Button& ok = UiBuilder::MakeButton(box, "OK", "OK",
                                       UiPlace::At({1.0f, 0.5f}, {-24.0f, 0.0f}, {190.0f, 110.0f}),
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
}

void NoticeOverlay::Dismiss(int row) {
  const Row& dismissed = rows.at(static_cast<std::size_t>(row));
  if (dismissed.id != 0) platform::Notices::Dismiss(dismissed.id);
}

}  // namespace shelter
