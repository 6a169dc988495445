// Window: the desktop window and its OpenGL 3.3 core context.
//
// Owns: the SDL video subsystem, the SDL window, the GL context and GLEW's function table.
// Depends on: SDL2, GLEW.
// Never: throws or exits when there is no display; Open returns false with a message naming
// the reason, so the app can tell the player to use --headless. Never opens on SDL's invisible
// offscreen or dummy driver unless SDL_VIDEODRIVER asked for it: with no display, SDL falls back
// to them and the game would run unseen.
// Design decision: the window is resizable and keeps drawing at its drawable size in pixels
// (not points), so screenshots and UI rects agree with what GL draws; fullscreen is the
// desktop kind (no mode switch), quick to toggle and safe under Xvfb: the window is also
// sized to its display, so a server without a window manager shows the game on all of it.
#pragma once

#include <string>

struct SDL_Window;

namespace engine {

class Window {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // False (and `error` says why) when no display or no GL 3.3 core context is available.
  bool Open(const std::string& title, int width, int height, std::string& error);

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  int width() const;  // drawable pixels
  int height() const;

  void SetFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  void SetVsync(bool vsync);
  // Moves and sizes the window (screen points) when that place is on a display; false, and
  // nothing changes, when it is not (a monitor since unplugged).
  bool Place(int x, int y, int width, int height);
  // The window's place and size in screen points.
  void Placement(int& x, int& y, int& width, int& height) const;
  void Swap();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  bool fullscreen_ = false;
  // Where the window was before it went full screen, to go back there.
  int windowedX_ = 0;
  int windowedY_ = 0;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
};

}  // namespace engine
