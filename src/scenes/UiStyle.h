// UiStyle: the look every scene shares - colours, font sizes and the smallest size of anything
// a finger taps.
//
// Owns: constants only.
// Depends on: engine Color.
// Never: holds run-time state; a scene that wants another look passes its own colour.
// Design decision: one palette for the splash, the menu and the play scene's panels, so a new
// screen matches the others without copying numbers. kTouchSize is 120 canvas units: on a
// 2400 x 1080 phone (about 400 pixels per inch) that is 134 pixels, a little over the 9 mm a
// fingertip needs; buttons are never smaller on either side.
#pragma once

#include "engine/ui/Color.h"

namespace shelter {

struct UiStyle {
  static constexpr float kTouchSize = 120.0f;  // canvas units, the smaller side of a button
  static constexpr float kMargin = 40.0f;      // from the screen's edges
  // How far full-screen pictures reach past the screen's edges, so their rounded corners
  // (every picture without an icon name is a rounded rectangle) never show.
  static constexpr float kBleed = 64.0f;
  // Screens that reflow for a large interface size do so on a canvas narrower than this
  // (canvas units): 150 % and more on a 16:9 window.
  static constexpr float kNarrowScreen = 1500.0f;

  static constexpr int kTitleFont = 120;
  static constexpr int kHeadingFont = 68;
  static constexpr int kButtonFont = 48;
  static constexpr int kBodyFont = 40;
  static constexpr int kSmallFont = 32;

  static constexpr engine::Color kBackground{0.11f, 0.29f, 0.31f, 1.0f};  // deep teal
  static constexpr engine::Color kBackgroundLight{0.18f, 0.42f, 0.43f, 1.0f};
  static constexpr engine::Color kDim{0.02f, 0.05f, 0.06f, 0.72f};       // behind dialogs
  static constexpr engine::Color kBox{0.98f, 0.94f, 0.86f, 1.0f};        // cream dialogs
  static constexpr engine::Color kPrimary{0.95f, 0.55f, 0.20f, 1.0f};    // orange: go on
  static constexpr engine::Color kSecondary{0.24f, 0.53f, 0.60f, 1.0f};  // teal: elsewhere
  static constexpr engine::Color kQuiet{0.55f, 0.50f, 0.45f, 1.0f};      // back, later, no
  static constexpr engine::Color kCard{1.0f, 0.98f, 0.93f, 1.0f};
  static constexpr engine::Color kTextDark{0.16f, 0.12f, 0.10f, 1.0f};
  static constexpr engine::Color kTextLight{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kAccent{1.0f, 0.84f, 0.35f, 1.0f};  // titles, the paw
  static constexpr engine::Color kTrack{0.05f, 0.16f, 0.18f, 1.0f};  // empty bars
};

}  // namespace shelter
