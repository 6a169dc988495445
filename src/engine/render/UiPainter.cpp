#include "engine/render/UiPainter.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/FontFinder.h"
#include "engine/render/LineBreak.h"
#include "engine/render/PictureIcons.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/Notices.h"
#include "platform/Translations.h"

namespace engine {
namespace {

constexpr float kAtlasSize = 48.0f;
// Noto's Japanese letters at DejaVu's size read a size smaller than the Latin beside them (its
// em box is full; DejaVu's letters are tall for their size): drawn this much larger they match.
constexpr float kCjkScale = 1.15f;
constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};

// Latin with its extensions, punctuation, currency signs, arrows and a few symbols the game's
// texts use.
constexpr ImWchar kGlyphRanges[] = {
    0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x04FF, 0x2000, 0x206F,
    0x20A0, 0x20CF, 0x2190, 0x21FF, 0x2600, 0x26FF, 0,
};

// Letters of the dates and times the office clock writes in Japanese and Chinese, beyond what
// the translations hold (the clock is formatted at run time, in the player's culture).
constexpr const char* kDateGlyphs =
    "年月日時分秒午前後曜日月火水木金土上下星期一二三四五六七八九十〇";
// Arabic letters and digits (the clock in an Arabic culture): the block as it stands.
constexpr ImWchar kArabicRanges[] = {0x0600, 0x06FF, 0};

// Merges the glyphs of `text` from the font that covers `lang` into the atlas's last font.
void MergeScript(ImFontAtlas& atlas, const char* lang, const ImWchar* ranges,
                 const ImFontConfig& base, float scale = 1.0f) {
  const std::optional<FontFile> file = FontFinder::Find("", lang);
  if (!file) {
    platform::Log::Warning(std::string("render: no font for '") + lang +
                           "' (fonts-noto-core, fonts-noto-cjk); its letters show as boxes");
    return;
  }
  ImFontConfig config = base;
  config.MergeMode = true;
  config.FontNo = file->index;
  // A larger face sits lower: lifted by half the growth, it keeps DejaVu's middle line.
  config.GlyphOffset.y = -kAtlasSize * (scale - 1.0f) * 0.5f;
  atlas.AddFontFromFileTTF(file->path.c_str(), kAtlasSize * scale, &config, ranges);
}

ImU32 ToImColor(const Color& c) {
  const auto channel = [](float v) {
    // Clamping comes first so that an out-of-range channel cannot spill into its neighbour when
    // packed. For example, 0.5 gives 127.5, which rounds to 128.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// A rect in UI pixels (origin lower-left, y up) to ImGui's (origin top-left, y down).
void ToScreen(const Rect& r, int height, ImVec2& min, ImVec2& max) {
  // The rect's top edge becomes the smaller y. In a 720-pixel-high window, y = 100 with height 50
  // gives min.y = 570 and max.y = 620.
  min = {r.x, static_cast<float>(height) - (r.y + r.height)};
  max = {r.x + r.width, static_cast<float>(height) - r.y};
}

// Projects a canvas-unit rect of a world-space canvas to UI pixels; false when behind the eye.
bool ProjectRect(const Canvas& canvas, const Rect& r, const glm::mat4& viewProjection,
                 const glm::mat4& view, int width, int height, Rect& out) {
  const RectTransform* root = canvas.rectTransform();
  if (root == nullptr) return false;
  const glm::mat4 eyeToWorld = glm::inverse(view);
  const glm::vec3 right = glm::normalize(glm::vec3(eyeToWorld[0]));
  const glm::vec3 up = glm::normalize(glm::vec3(eyeToWorld[1]));
  const Rect whole = canvas.rootRect();
  const Vector2 origin = whole.min() + root->pivot * whole.size();
  const auto project = [&](Vector2 point, Vector2& screen) {
    const Vector2 local = (point - origin) * canvas.worldUnitSize;
    const glm::vec3 world = canvas.worldCenter() + right * local.x + up * local.y;
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    if (clip.w <= 1e-4f) return false;
    screen = {(clip.x / clip.w + 1.0f) * 0.5f * static_cast<float>(width),
              (clip.y / clip.w + 1.0f) * 0.5f * static_cast<float>(height)};
    return true;
  };
  Vector2 a;
  Vector2 b;
  if (!project(r.min(), a) || !project(r.max(), b)) return false;
  out =
      Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  return true;
}

void DrawImage(ImDrawList& list, const Image& image, const Rect& rect, int height, ImU32 color) {
  ImVec2 min;
  ImVec2 max;
  if (image.filled && image.fillDirection == FillDirection::Radial) {
    if (image.fillAmount() <= 0.0f) return;
    ToScreen(rect, height, min, max);
    const ImVec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    const float radius = std::min(max.x - min.x, max.y - min.y) * 0.5f;
    constexpr float kTop = -1.5707963f;
    list.PathLineTo(centre);
    // Screen y points down, so growing angles run clockwise from the top. A fill amount of 0.25
    // sweeps a quarter turn, from twelve o'clock to three o'clock.
    list.PathArcTo(centre, radius, kTop, kTop + image.fillAmount() * 6.2831853f, 48);
    list.PathFillConvex(color);
    return;
  }
  // Non-radial fills shrink the rect itself, and the sprite is then drawn into what is left. An
  // empty rect means nothing to show.
  const Rect shown = image.FilledRect(rect);
  if (shown.empty()) return;
  ToScreen(shown, height, min, max);
  PictureIcons::Draw(list, image.sprite, min, max, color);
}

struct Line {
  const char* begin;
  const char* end;
  float width;
};

void DrawText(ImDrawList& list, ImFont& font, const Text& label, const Rect& rect, float unitScale,
              int height, ImU32 color) {
  // The player's language, as drawn: the label itself keeps the English game code reads.
  const std::string shown = label.Shown();
  if (shown.empty()) return;
  const float size = std::max(1.0f, static_cast<float>(label.fontSize) * unitScale);
  ImVec2 min;
  ImVec2 max;
  ToScreen(rect, height, min, max);
  const float wrapWidth = label.wrap ? std::max(1.0f, max.x - min.x) : FLT_MAX;
  const float scale = size / font.FontSize;

  std::vector<Line> lines;
  const char* text = shown.data();
  const char* const textEnd = text + shown.size();
  while (text < textEnd) {
    const char* paragraphEnd = std::find(text, textEnd, '\n');
    const char* cursor = text;
    do {
      const char* lineEnd = label.wrap
                                ? font.CalcWordWrapPositionA(scale, cursor, paragraphEnd, wrapWidth)
                                : paragraphEnd;
      if (label.wrap && lineEnd < paragraphEnd) {
        lineEnd = LineBreak::Adjust(cursor, lineEnd, paragraphEnd);  // 「ょう。」 keep a letter
      }
      if (lineEnd == cursor && cursor < paragraphEnd) ++lineEnd;  // one over-wide glyph
      const float w = font.CalcTextSizeA(size, FLT_MAX, 0.0f, cursor, lineEnd).x;
      lines.push_back({cursor, lineEnd, w});
      cursor = lineEnd;
      while (cursor < paragraphEnd && *cursor == ' ') ++cursor;
    } while (cursor < paragraphEnd);
    text = paragraphEnd + 1;
    if (paragraphEnd == textEnd) break;
  }

  const float lineHeight = size;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  const int anchor = static_cast<int>(label.alignment);
  const float horizontal = HorizontalFraction(label.alignment);
  // The anchor's row, a whole number on purpose: 0 upper, 0.5 middle, 1 lower.
  const float vertical =
      static_cast<float>(anchor / 3) * 0.5f;  // NOLINT(bugprone-integer-division)
  float y = min.y + (max.y - min.y - blockHeight) * vertical;
  for (const Line& line : lines) {
    const float x = min.x + (max.x - min.x - line.width) * horizontal;
    list.AddText(&font, size, {x, y}, color, line.begin, line.end);
    y += lineHeight;
  }
}

}  // namespace

UiPainter::UiPainter() = default;

UiPainter::~UiPainter() {
  // The worker writes to this object and its atlas, so it has to finish before either goes away.
  // The backend then shuts down while its context still exists.
  if (fontMaker_.joinable()) fontMaker_.join();
  if (initialised_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
  }
}

void UiPainter::StartFonts() {
  if (atlas_ || fontMaker_.joinable()) return;
  atlas_ = std::make_unique<ImFontAtlas>();
  // The worker alone touches the atlas until Init joins it; no ImGui context exists meanwhile,
  // so ImGui's allocation counters are not shared either.
  fontMaker_ = std::thread([this, atlas = atlas_.get()] {
    for (const char* path : kFontPaths) {
      if (std::filesystem::exists(path)) {
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 2;
        font_ = atlas->AddFontFromFileTTF(path, kAtlasSize, &config, kGlyphRanges);
        if (font_ != nullptr) break;
      }
    }
    if (font_ == nullptr) {
      fontMissing_ = true;
      ImFontConfig config;
      config.SizePixels = kAtlasSize;
      font_ = atlas->AddFontDefault(&config);
    }
    // The scripts beyond Latin: the translations' letters and the clock's, from Noto.
    ImFontConfig merged;
    merged.OversampleH = 1;
    merged.OversampleV = 1;
    ImFontGlyphRangesBuilder cjk;
    cjk.AddText(platform::Translations::AllText().c_str());
    cjk.AddText(kDateGlyphs);
    cjk.BuildRanges(&cjkRanges_);
    MergeScript(*atlas, "ja", cjkRanges_.Data, merged, kCjkScale);
    MergeScript(*atlas, "ar", kArabicRanges, merged);
    // Rasterised and laid out as the GL backend will ask for it in the first frame.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
  });
}

std::u32string UiPainter::MissingGlyphs(const std::string& text) {
  StartFonts();
  if (fontMaker_.joinable()) fontMaker_.join();
  std::u32string missing;
  const char* at = text.c_str();
  const char* const end = at + text.size();
  while (at < end) {
    unsigned int c = 0;
    const int length = ImTextCharFromUtf8(&c, at, end);
    if (length <= 0) break;
    at += length;
    if (c < 0x20 || missing.find(static_cast<char32_t>(c)) != std::u32string::npos) continue;
    if (font_->FindGlyphNoFallback(static_cast<ImWchar>(c)) == nullptr) {
      missing += static_cast<char32_t>(c);
    }
  }
  return missing;
}

bool UiPainter::Init(std::string& error) {
  IMGUI_CHECKVERSION();
  StartFonts();
  if (fontMaker_.joinable()) fontMaker_.join();
  if (fontMissing_) {
    platform::Log::Warning(
        "render: the DejaVu font is missing (fonts-dejavu-core); labels use "
        "the built-in font");
    platform::Notices::Post(
        "The game's font is missing (install fonts-dejavu-core), so texts use a plain font.",
        platform::NoticeSeverity::Warning, 12.0);
  }
  ImGui::CreateContext(atlas_.get());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    error = "the UI renderer could not start";
    ImGui::DestroyContext();
    return false;
  }
  initialised_ = true;
  return true;
}

void UiPainter::Draw(const std::vector<UiSystem::DrawItem>& items, int width, int height,
                     const glm::mat4& view, const glm::mat4& projection, bool hasCamera,
                     const std::string& overlay, float deltaTime) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
  io.DisplayFramebufferScale = {1.0f, 1.0f};
  io.DeltaTime = std::max(deltaTime, 1e-4f);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  view_ = view;
  const glm::mat4 viewProjection = projection * view;
  for (const UiSystem::DrawItem& item : items) {
    DrawItem(list, item, width, height, viewProjection, hasCamera);
  }
  if (!overlay.empty()) {
    // The bottom-left corner: the top corners hold the coin counter and the pause button.
    const float top = static_cast<float>(height) - 34.0f;
    list.AddRectFilled({6, top}, {14 + overlay.size() * 11.0f, top + 28.0f}, IM_COL32(0, 0, 0, 140),
                       4.0f);
    list.AddText(font_, 22.0f, {10, top + 2.0f}, IM_COL32(255, 255, 255, 255), overlay.c_str());
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

namespace {

// The keyboard focus: a bright ring with a dark edge outside it, so it shows on light and dark
// panels alike, a few pixels out from the widget.
void DrawFocusRing(ImDrawList& list, const UiSystem::DrawItem& item, int height) {
  if (item.canvas == nullptr || item.canvas->renderMode != RenderMode::ScreenSpace) return;
  ImVec2 min;
  ImVec2 max;
  ToScreen(item.rect, height, min, max);
  const float scale = item.canvas->scaleFactor();
  const float width = std::max(4.0f, scale * 8.0f);  // the bright band
  const float gap = std::max(3.0f, scale * 5.0f);    // between the widget and the band
  const float rounding = std::max(6.0f, scale * 18.0f);
  const float mid = gap + width * 0.5f;
  list.AddRect({min.x - mid, min.y - mid}, {max.x + mid, max.y + mid}, IM_COL32(20, 24, 30, 235),
               rounding, 0, width + 4.0f);
  list.AddRect({min.x - mid, min.y - mid}, {max.x + mid, max.y + mid}, IM_COL32(255, 214, 64, 255),
               rounding, 0, width);
}

}  // namespace

void UiPainter::DrawItem(ImDrawList& list, const UiSystem::DrawItem& item, int width, int height,
                         const glm::mat4& viewProjection, bool hasCamera) {
  if (item.focusRing) {
    DrawFocusRing(list, item, height);
    return;
  }
  if (item.graphic == nullptr || item.canvas == nullptr || item.color.a <= 0.0f) return;
  Rect rect = item.rect;
  Rect clip = item.clip;
  float unitScale = item.canvas->scaleFactor();
  if (item.canvas->renderMode == RenderMode::WorldSpace) {
    if (!hasCamera) return;
    Rect projected;
    if (!ProjectRect(*item.canvas, rect, viewProjection, view_, width, height, projected)) {
      return;
    }
    unitScale = rect.width > 0.0f ? projected.width / rect.width : 0.0f;
    rect = projected;
    if (item.clipped &&
        !ProjectRect(*item.canvas, item.clip, viewProjection, view_, width, height, clip)) {
      return;
    }
  }
  bool pushed = false;
  if (item.clipped) {
    if (clip.empty()) return;
    ImVec2 min;
    ImVec2 max;
    ToScreen(clip, height, min, max);
    list.PushClipRect(min, max, true);
    pushed = true;
  }
  const ImU32 color = ToImColor(item.color);
  if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
    DrawImage(list, *image, rect, height, color);
  } else if (const auto* label = dynamic_cast<const Text*>(item.graphic)) {
    DrawText(list, *font_, *label, rect, unitScale, height, color);
  }
  if (pushed) list.PopClipRect();
}

}  // namespace engine
