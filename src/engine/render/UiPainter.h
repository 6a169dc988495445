// UiPainter: draws the engine's UI tree over the 3D view with Dear ImGui draw lists and the
// DejaVu fonts - panels, pictures, fill bars, labels, and world-space canvases.
//
// Owns: the ImGui context (used only for its draw lists, fonts and GL backend; never its
// widgets, windows or input), the loaded fonts.
// Depends on: UiSystem::BuildDrawList (what to draw, back to front, with clip rects), Image /
// Text (pictures, fill, text, size, alignment), PictureIcons, ImGui's OpenGL 3 backend.
// Never: decides anything about the UI: hit testing, tints and layout are the UI system's; this
// only turns its items into triangles.
// World-space canvases: their items come in canvas units; they are projected through the view
// the UI system was given for hit testing, so a stats panel is drawn exactly where a tap on it
// lands. They face the camera, so a rect projects to a rect.
// Design decision: one font atlas at a large size, drawn scaled to each label's size, so labels
// of every size stay crisp enough with one texture; the cost is an atlas of a few MB, and a
// hundred milliseconds of rasterising a thousand glyphs, which StartFonts spends on a worker
// thread while the window and its GL context open.
#pragma once

#include <imgui.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/UiSystem.h"

struct ImDrawList;
struct ImFont;
struct ImFontAtlas;

namespace engine {

class UiPainter {
 public:
  UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;
  ~UiPainter();

  // Starts building the font atlas on a worker thread; Init takes it over (and builds it
  // itself when nothing started it). Touches no ImGui context, so it may run before Init.
  void StartFonts();
  // The ImGui context and its GL objects; a missing font file falls back to ImGui's own font
  // with a warning.
  bool Init(std::string& error);
  // The letters of `text` (UTF-8) the font atlas has no glyph for, in order, each once: what
  // would show as a box. Waits for StartFonts' worker; needs no GL context.
  std::u32string MissingGlyphs(const std::string& text);

  // Draws `items` into a window of `width` x `height` pixels. `view` / `projection` place the
  // world-space canvases (GL conventions); `overlay` is drawn last in the bottom-left corner
  // (the frames-per-second line), empty for none.
  void Draw(const std::vector<UiSystem::DrawItem>& items, int width, int height,
            const glm::mat4& view, const glm::mat4& projection, bool hasCamera,
            const std::string& overlay, float deltaTime);

 private:
  void DrawItem(ImDrawList& list, const UiSystem::DrawItem& item, int width, int height,
                const glm::mat4& viewProjection, bool hasCamera);

  glm::mat4 view_{1.0f};
  bool initialised_ = false;
  ImFont* font_ = nullptr;
  std::unique_ptr<ImFontAtlas> atlas_;  // outlives the context that shares it
  bool fontMissing_ = false;            // the DejaVu file was not there: ImGui's own font
  std::thread fontMaker_;
  ImVector<ImWchar> cjkRanges_;  // the merged Noto glyphs; kept while the atlas may read them
};

}  // namespace engine
