// NoticeOverlay: the player's notices (platform/Notices) drawn over every scene - a strip of
// up to kRows boxes at the top of the screen, newest first, each with its text and an "OK"
// button that dismisses it.
//
// Who calls it: PersistentObjects builds it once with the other kept-alive objects, so every
// scene shows it; the engine runs its Update each frame (also while the game is paused).
// Depends on: Notices (read, aged and dismissed here), engine ui (Canvas, Image, Text, Button),
// UiBuilder.
// Never: decides what is said: any layer posts to Notices and this only shows what is there.
// Design decision: a fixed set of rows filled from the queue each frame instead of objects
// made per notice, so a burst of notices makes no objects and the newest always show; the
// cost is that more than kRows at once hide the oldest until a row frees.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shelter {

class NoticeOverlay : public Component {
 public:
  static constexpr const char* kName = "Notices";
  static constexpr int kSortingOrder = 32000;  // above the ad overlay: nothing covers a notice
  static constexpr int kRows = 3;

  struct Row {
    Ref<GameObject> box;
    Ref<Image> face;
    Ref<Text> text;
    std::uint64_t id = 0;
  };
  std::array<Row, kRows> rows;

  // Builds the canvas and its rows as a scene root named kName.
  static NoticeOverlay& Build();

  void Update() override;
  void Dismiss(int row);
};

}  // namespace shelter
