// NoticeOverlay: the player's notices (platform/Notices) drawn over every scene - a strip of
// up to kRows boxes, newest first, each with its text and an "OK" button that dismisses it,
// at the lowest height (centred, else at the left or the right edge) where it covers no button
// or label of the screen below: above the bottom row of buttons, when that is free.
//
// Who calls it: PersistentObjects builds it once with the other kept-alive objects, so every
// scene shows it; the engine runs its Update each frame (also while the game is paused).
// Depends on: Notices (read, aged and dismissed here), engine ui (Canvas, Image, Text, Button),
// UiBuilder.
// Never: decides what is said: any layer posts to Notices and this only shows what is there.
// Design decision: a fixed set of rows filled from the queue each frame instead of objects
// made per notice, so a burst of notices makes no objects and the newest always show; the
// cost is that more than kRows at once hide the oldest until a row frees. The strip stays where
// it is while nothing better frees, so it never wanders while a screen stays; a screen with no
// free height gets the one that hides the least.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace shelter {

class NoticeOverlay : public Component {
 public:
  static constexpr const char* kName = "Notices";
  static constexpr int kSortingOrder = 32000;  // above the ad overlay: nothing covers a notice
  static constexpr int kRows = 3;
  // The first height tried: above the menus' and the play screen's bottom row of buttons.
  static constexpr float kAboveBottomRow = 190.0f;

  struct Row {
    Ref<GameObject> box;
    Ref<Image> face;
    Ref<Text> text;
    std::uint64_t id = 0;
  };
  std::array<Row, kRows> rows;

  // Where the strip stands: its lowest row's height above the screen's foot (canvas units) and
  // the side it keeps to (-1 the left edge, 0 the middle, 1 the right edge).
  struct Place {
    float bottom = kAboveBottomRow;
    int side = 0;
    friend bool operator==(const Place&, const Place&) = default;
  };
  Place place() const { return place_; }

  // Builds the canvas and its rows as a scene root named kName.
  static NoticeOverlay& Build();

  void Update() override;
  void Dismiss(int row);

 private:
  // Where the buttons and labels of the other screen canvases are drawn (screen pixels).
  std::vector<Rect> KeyElements();
  void MoveTo(Place at);

  Place place_;
};

}  // namespace shelter
