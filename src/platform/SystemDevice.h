// SystemDevice: the desktop's Device. Opens addresses with xdg-open, records quit and
// screen-sleep requests for the main loop and the window, and reports an OS kind.
//
// Owns: the address check, the launcher, the quit flag, the keep-awake flag, the OS kind.
// Depends on: Log; posix_spawnp for the default launcher.
// Never: uses a shell (no system(), no popen): the address is one argument of xdg-open.
// Refuses, with one error line: an empty address, one over 2000 characters, a leading '-'
// (xdg-open would read it as an option), control characters (C0, DEL and the C1 range in
// UTF-8), and every scheme other than
// http, https and mailto (the scheme compared without case).
// Design decision: the launcher is a replaceable function taking the argument vector, so
// tests see exactly what would run and never start a process. The default one reaps its
// child from a short-lived detached thread, so the frame never waits and no zombie is left;
// the cost is one sleeping thread while the opened program runs, for a rare user action.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"

namespace platform {

class SystemDevice final : public Device {
 public:
  // Starts argv[0] (looked up on PATH) with argv; true once it has started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  SystemDevice();  // launches with SpawnDetached

  bool OpenURL(std::string_view address) override;
  void Quit() override { quitRequested_ = true; }
  bool QuitRequested() const override { return quitRequested_; }
  // Stored for the window, which keeps the screen saver off while it is set.
  void SetKeepScreenOn(bool keepOn) override { keepScreenOn_ = keepOn; }
  bool KeepScreenOn() const override { return keepScreenOn_; }
  OsKind GetOsKind() const override { return osKind_; }
  void SetOsKind(OsKind kind) override { osKind_ = kind; }

  void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

  // Why the address would be refused, or empty when OpenURL would pass it on.
  static std::string RefusalReason(std::string_view address);
  // The default launcher: posix_spawnp, standard input from /dev/null, reaped off-thread.
  static bool SpawnDetached(const std::vector<std::string>& argv);

 private:
  Launcher launcher_;
  bool quitRequested_ = false;
  bool keepScreenOn_ = false;
  OsKind osKind_ = OsKind::Linux;
};

}  // namespace platform
