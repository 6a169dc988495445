/*
 * Starts SDL's video subsystem for one blocking error box, and turns either failure into a logged
 * warning and a false return.
 */
#include "engine/render/MessageBox.h"

#include <SDL.h>

#include "platform/Log.h"

namespace engine {

bool ShowErrorBox(const std::string& title, const std::string& text) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    platform::Log::Warningf("window: no message box without a display ({})", SDL_GetError());
    return false;
  }
  const bool shown =
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
  if (!shown) platform::Log::Warningf("window: the message box did not open ({})", SDL_GetError());
  // SDL counts subsystem starts, so this undoes only the one above.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shown;
}

}  // namespace engine
