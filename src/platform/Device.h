// Device: the few things the game asks of the phone or desktop it runs on.
//
// Owns: opening an outside address, quitting, keeping the screen awake, the OS kind.
// Depends on: nothing; SystemDevice is the real one, tests replace its launcher.
// Never: passes an address through a shell. Only http, https and mailto addresses are
// opened; anything else is refused with an error line.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class OsKind { Linux, Android, IPhone, Windows, MacOS };

class Device {
 public:
  virtual ~Device() = default;

  // Returns false (and logs why) when the address is refused or cannot be opened.
  virtual bool OpenURL(std::string_view address) = 0;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
  // Screen sleep time-out: true keeps the screen on (the game's "never sleep").
  virtual void SetKeepScreenOn(bool keepOn) = 0;
  virtual bool KeepScreenOn() const = 0;
  virtual OsKind GetOsKind() const = 0;
  virtual void SetOsKind(OsKind kind) = 0;
};

}  // namespace platform
