// WindowedFrontEnd: the app's side of the windowed run - the stored settings and key bindings
// fed to engine/render's WindowedRunner, and a script's frames shown in the window.
//
// Lives in the window module (libshelter_window.so), never in the shelter program itself: the
// program loads the module only for a run with a window (main.cpp), through the one C entry
// point declared in FrontEnd.h, so a headless run never maps SDL, OpenGL or ImGui.
// Depends on: engine/render (WindowedRunner), Settings and KeyBindings (resolved from the
// program that loaded the module, so both sides share one engine and one world).
#pragma once

#include <functional>

#include "app/FrontEnd.h"
#include "shell/Settings.h"

namespace shelter {

class WindowedFrontEnd final : public FrontEnd {
 public:
  int Run(engine::World& world, platform::PrefStore& prefs, const AppOptions& options) override;
  int RunScripted(engine::World& world, platform::PrefStore& prefs,
                  const std::function<int(FramePresenter&)>& script) override;
  void ShowStartFailure(const std::string& title, const std::string& text) override;

 private:
  Settings settings_;
};

}  // namespace shelter
