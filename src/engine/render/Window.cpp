#include "engine/render/Window.h"

#include <GL/glew.h>
#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/Log.h"
#include "platform/Notices.h"

namespace engine {
namespace {

// SDL's stand-in drivers, which it falls back to when it finds no display: a window on them is
// never seen, so a player would wait for a game that runs invisibly until killed.
bool IsInvisibleDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

// Why the driver SDL chose cannot show the game; empty when it can, or when it was asked for
// by name (SDL_VIDEODRIVER: the tests and tools that want an invisible window).
std::string RefusedDriver(const char* chosen) {
  if (chosen == nullptr || !IsInvisibleDriver(chosen)) return {};
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && std::string_view(asked).find(chosen) != std::string_view::npos) {
    return {};
  }
  return std::string(
             "no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set, and "
             "SDL offered only its '") +
         chosen + "' driver, which shows nothing)";
}

}  // namespace

Window::~Window() {
  // Released in the reverse order of creation: the context belongs to the window, and the window
  // to the video subsystem.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const std::string& title, int width, int height, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display is available (") + SDL_GetError() + ")";
    return false;
  }
  videoStarted_ = true;
  if (error = RefusedDriver(SDL_GetCurrentVideoDriver()); !error.empty()) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    error = std::string("the window could not be created (") + SDL_GetError() + ")";
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  glewExperimental = GL_TRUE;
  // GLEW reports an error on core contexts without GLX extensions even when it worked; what
  // matters is that the 3.3 entry points are there.
  const GLenum status = glewInit();
  if (status != GLEW_OK && glCreateShader == nullptr) {
    error = std::string("GLEW could not load OpenGL (") +
            reinterpret_cast<const char*>(glewGetErrorString(status)) + ")";
    return false;
  }
  while (glGetError() != GL_NO_ERROR) {
  }
  platform::Log::Info(std::string("render: OpenGL ") +
                      reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                      reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

int Window::width() const {
  int w = 0;
  int h = 0;
  // On a high-DPI display the drawable can have more pixels than the window's nominal size.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::SetFullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return;
  if (fullscreen) {
    // The window is first made as large as its display: SDL takes the display's size for the
    // drawable at once, but an X server with no window manager (Xvfb, a kiosk) ignores the
    // full-screen request, and the real window would stay small, the picture in its corner.
    // With a window manager this is simply undone by the full-screen state.
    Placement(windowedX_, windowedY_, windowedWidth_, windowedHeight_);
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
    }
  }
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    fullscreen_ = fullscreen;
    if (!fullscreen && windowedWidth_ > 0) {
      SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
      SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
  } else {
    platform::Log::Warning(std::string("render: fullscreen switch refused: ") + SDL_GetError());
    platform::Notices::Post("Full screen is not available here; the game stays in its window.",
                            platform::NoticeSeverity::Warning, 8.0);
    if (fullscreen && windowedWidth_ > 0) {
      SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
      SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
  }
}

void Window::SetVsync(bool vsync) {
  // Adaptive vsync first where the driver has it; plain vsync otherwise.
  if (vsync) {
    // An interval of -1 asks for adaptive sync; a nonzero result means it is unsupported.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  } else {
    SDL_GL_SetSwapInterval(0);
  }
}

bool Window::Place(int x, int y, int width, int height) {
  // The title bar's corner must lie on a display, or the player could not reach the window.
  bool onScreen = false;
  for (int d = 0; d < SDL_GetNumVideoDisplays() && !onScreen; ++d) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(d, &bounds) != 0) continue;
    onScreen = x >= bounds.x && y >= bounds.y && x + 64 <= bounds.x + bounds.w &&
               y + 32 <= bounds.y + bounds.h;
  }
  if (!onScreen) return false;
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, x, y);
  return true;
}

void Window::Placement(int& x, int& y, int& width, int& height) const {
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &width, &height);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
