// AnalyticsManager: sends the game's analytics events — a fixed text followed by a number,
// such as "Game_Start: " and 3 — to the platform's analytics service. The number is part of
// the event's name; the event has no parameters.
//
// A scene component; it registers itself as instance when it starts. Called on the main loop
// by the menu, the gameplay director and level completion (Game_Start, Dog_Mode,
// Level_Complete, Home, Restart).
#pragma once

#include <string>

#include "engine/Engine.h"

namespace shelter {

class AnalyticsManager : public Component {
 public:
  static inline Ref<AnalyticsManager> instance;

  void Start() override;

  void GameAnalyticsEvent(const std::string& name, int levelNumber);
};

}  // namespace shelter
