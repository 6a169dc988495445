// Screenshot: the window's picture as a PNG file.
//
// Owns: reading the back buffer and writing the file (stb_image_write).
// Depends on: GL (a current context, after the frame is drawn and before it is swapped),
// platform Paths (the user's data directory for timestamped shots).
// Never: writes outside the folder it is given; a file that cannot be written logs an error
// and returns false, the game goes on.
// Design decision: read with glReadPixels from the back buffer just before the swap, so the
// picture is exactly the frame about to be shown, UI included; the cost is a pipeline stall
// on the frames that take a shot.
#pragma once

#include <string>

namespace engine {

class Screenshot {
 public:
  // Writes the current back buffer (width x height pixels) to `path`.
  static bool Save(const std::string& path, int width, int height);
  // "<data dir>/screenshots/shelter-YYYYMMDD-HHMMSS.png", made unique with a counter; creates
  // the folder.
  static std::string NextTimestampedPath();
};

}  // namespace engine
