/*
 * Captures the GL back buffer as an opaque, upright PNG, and separately finds a free file name for
 * one. The two functions share no state: a caller may pass the name from NextTimestampedPath to
 * Save, or any other path.
 */
#include "engine/render/Screenshot.h"

#include <GL/glew.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace engine {

bool Screenshot::Save(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  // The pack alignment and read buffer stay set in the context after this call.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows start at the bottom; PNG's at the top. Alpha is made opaque, as the window is.
  std::vector<std::uint8_t> rows(pixels.size());
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // With a height of 3, target row 0 takes source row 2 and row 2 takes row 0.
    const std::uint8_t* source = pixels.data() + static_cast<std::size_t>(height - 1 - y) * stride;
    std::uint8_t* target = rows.data() + static_cast<std::size_t>(y) * stride;
    for (std::size_t i = 0; i < stride; i += 4) {
      target[i] = source[i];
      target[i + 1] = source[i + 1];
      target[i + 2] = source[i + 2];
      target[i + 3] = 255;
    }
  }
  // A folder that cannot be created is not reported here; the PNG write below then fails and
  // returns false.
  std::error_code ignored;
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  if (stbi_write_png(path.c_str(), width, height, 4, rows.data(), static_cast<int>(stride)) == 0) {
    platform::Log::Error("render: could not write the screenshot '" + path + "'");
    return false;
  }
  platform::Log::Info("render: screenshot written to " + path);
  return true;
}

std::string Screenshot::NextTimestampedPath() {
  const std::filesystem::path folder =
      std::filesystem::path(platform::UserDataDir()) / "screenshots";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path path = folder / fmt::format("shelter-{}.png", stamp);
  // The second shot in one second gets "-2". The name is not reserved, so calls without a save
  // between them can return the same path.
  for (int n = 2; std::filesystem::exists(path); ++n) {
    path = folder / fmt::format("shelter-{}-{}.png", stamp, n);
  }
  return path.string();
}

}  // namespace engine
