/*
 * Turns a picture's name into a shape by searching it for known words, then paints that shape with
 * a few filled or stroked ImGui primitives. A name goes through ShapeOf to a PictureShape and on
 * to DrawShape, which callers that already know the shape can use directly. Icon geometry is
 * mostly written in fractions of a centred square, which At turns into pixels, so an icon scales
 * with its rect. Nothing is kept between calls; the output is what is appended to the given draw
 * list.
 */
#include "engine/render/PictureIcons.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// One lookup rule: a name that contains the word gets the shape.
struct ShapeWord {
  std::string_view word;
  PictureShape shape;
};

// Order decides when a name holds several words: "PetFood" contains both "pet" and "food", and
// "food" stands earlier, so it draws a Bowl. Words must be written in lower case, because ShapeOf
// lowers the name but not the table.
constexpr ShapeWord kWords[] = {
    {"heart", PictureShape::Heart},      {"mood", PictureShape::Heart},
    {"love", PictureShape::Heart},       {"star", PictureShape::Star},
    {"diamond", PictureShape::Diamond},  {"gem", PictureShape::Diamond},
    {"coin", PictureShape::Coin},        {"cash", PictureShape::Coin},
    {"money", PictureShape::Coin},       {"food", PictureShape::Bowl},
    {"bowl", PictureShape::Bowl},        {"hunger", PictureShape::Bowl},
    {"water", PictureShape::Drop},       {"thirst", PictureShape::Drop},
    {"drop", PictureShape::Drop},        {"paw", PictureShape::Paw},
    {"pet", PictureShape::Paw},          {"clean", PictureShape::Bubbles},
    {"soap", PictureShape::Bubbles},     {"wash", PictureShape::Bubbles},
    {"health", PictureShape::Plus},      {"medic", PictureShape::Plus},
    {"bandage", PictureShape::Plus},     {"plus", PictureShape::Plus},
    {"close", PictureShape::Cross},      {"cross", PictureShape::Cross},
    {"exit", PictureShape::Cross},       {"check", PictureShape::Check},
    {"tick", PictureShape::Check},       {"next", PictureShape::ArrowRight},
    {"right", PictureShape::ArrowRight}, {"back", PictureShape::ArrowLeft},
    {"left", PictureShape::ArrowLeft},   {"setting", PictureShape::Gear},
    {"gear", PictureShape::Gear},        {"pause", PictureShape::Pause},
    {"play", PictureShape::Play},        {"lock", PictureShape::Lock},
    {"mail", PictureShape::Mail},        {"letter", PictureShape::Mail},
    {"bell", PictureShape::Bell},        {"notif", PictureShape::Bell},
    {"home", PictureShape::Home},        {"circle", PictureShape::Disc},
    {"round", PictureShape::Disc},       {"knob", PictureShape::Disc},
    {"dot", PictureShape::Disc},
};

// Maps fractions of a rect to pixels: (0, 0) is min, (1, 1) is max, and v grows downwards. With
// min (30, 0) and max (70, 40), (0.5, 0.25) gives (50, 10).
ImVec2 At(const ImVec2& min, const ImVec2& max, float u, float v) {
  return {min.x + (max.x - min.x) * u, min.y + (max.y - min.y) * v};
}

}  // namespace

PictureShape PictureIcons::ShapeOf(std::string_view picture) {
  std::string lower(picture);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const ShapeWord& entry : kWords) {
    if (lower.find(entry.word) != std::string::npos) return entry.shape;
  }
  // Reached when no word matches, and so for an empty name too.
  return PictureShape::RoundedRect;
}

void PictureIcons::Draw(ImDrawList& list, std::string_view picture, const ImVec2& min,
                        const ImVec2& max, unsigned color) {
  DrawShape(list, ShapeOf(picture), min, max, color);
}

void PictureIcons::DrawShape(ImDrawList& list, PictureShape shape, const ImVec2& rectMin,
                             const ImVec2& rectMax, unsigned color) {
  const float width = rectMax.x - rectMin.x;
  const float height = rectMax.y - rectMin.y;
  if (shape == PictureShape::RoundedRect) {
    // The corner radius is 18% of the shorter side, capped at 24 pixels: a 100 by 50 rect gets 9,
    // while a shorter side of 200 would give 36 and is held at 24.
    const float radius = std::min(std::min(width, height) * 0.18f, 24.0f);
    list.AddRectFilled(rectMin, rectMax, color, radius);
    return;
  }
  // Icons keep their aspect: a square centred in the rect.
  const float side = std::min(width, height);
  // The square is centred on the longer axis: a 100 by 40 rect at the origin gives side 40, from
  // (30, 0) to (70, 40).
  const ImVec2 centre{(rectMin.x + rectMax.x) * 0.5f, (rectMin.y + rectMax.y) * 0.5f};
  const ImVec2 min{centre.x - side * 0.5f, centre.y - side * 0.5f};
  const ImVec2 max{centre.x + side * 0.5f, centre.y + side * 0.5f};
  const float r = side * 0.5f;
  // Strokes are 12% of the side but at least 1.5 pixels, so small icons stay readable: side 10
  // would give 1.2 and gets 1.5, side 50 gets 6.
  const float stroke = std::max(1.5f, side * 0.12f);
  const auto p = [&](float u, float v) { return At(min, max, u, v); };
  switch (shape) {
    case PictureShape::Disc: list.AddCircleFilled(centre, r, color, 32); break;
    case PictureShape::Heart:
      list.AddCircleFilled(p(0.3f, 0.35f), r * 0.3f, color, 20);
      list.AddCircleFilled(p(0.7f, 0.35f), r * 0.3f, color, 20);
      list.AddTriangleFilled(p(0.04f, 0.43f), p(0.96f, 0.43f), p(0.5f, 0.92f), color);
      break;
    case PictureShape::Star: {
      ImVec2 points[10];
      for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which points up because y grows downwards, and steps by 36
        // degrees; even points are the tips, odd ones the notches.
        const float angle = -kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
        const float radius = (i % 2 == 0) ? r : r * 0.45f;
        points[i] = {centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius};
      }
      // A star is concave, so it is filled as a fan of triangles from the centre; the modulo joins
      // point 9 back to point 0.
      for (int i = 0; i < 10; ++i) {
        list.AddTriangleFilled(centre, points[i], points[(i + 1) % 10], color);
      }
      break;
    }
    case PictureShape::Coin:
      list.AddCircleFilled(centre, r, color, 32);
      // The inner ring is translucent black rather than the picture's colour, or it would vanish
      // against the disc.
      list.AddCircle(centre, r * 0.72f, IM_COL32(0, 0, 0, 70), 32, stroke * 0.5f);
      break;
    case PictureShape::Diamond:
      list.AddQuadFilled(p(0.5f, 0.05f), p(0.92f, 0.4f), p(0.5f, 0.95f), p(0.08f, 0.4f), color);
      break;
    case PictureShape::Bowl:
      // With y down, angles from 0 to pi sweep the lower half of the circle. Filling closes the
      // arc along its flat top and clears the path for the next shape.
      list.PathArcTo(p(0.5f, 0.45f), r * 0.85f, 0.0f, kPi, 24);
      list.PathFillConvex(color);
      list.AddRectFilled(p(0.1f, 0.38f), p(0.9f, 0.46f), color, 2.0f);
      break;
    case PictureShape::Drop:
      list.AddCircleFilled(p(0.5f, 0.65f), r * 0.55f, color, 24);
      // The triangle's base corners meet the circle's edge: at v 0.55 the circle reaches about
      // 0.26 of the side left and right of the middle, which is where 0.24 and 0.76 lie.
      list.AddTriangleFilled(p(0.5f, 0.05f), p(0.24f, 0.55f), p(0.76f, 0.55f), color);
      break;
    case PictureShape::Paw:
      list.AddCircleFilled(p(0.5f, 0.68f), r * 0.38f, color, 24);
      for (float u : {0.2f, 0.4f, 0.6f, 0.8f}) {
        // The outer two toes sit lower than the inner two. The exact float comparison holds
        // because u comes from the same literals.
        const float v = (u == 0.2f || u == 0.8f) ? 0.4f : 0.22f;
        list.AddCircleFilled(p(u, v), r * 0.16f, color, 16);
      }
      break;
    case PictureShape::Bubbles:
      list.AddCircleFilled(p(0.35f, 0.62f), r * 0.35f, color, 20);
      list.AddCircleFilled(p(0.68f, 0.38f), r * 0.26f, color, 20);
      list.AddCircleFilled(p(0.72f, 0.78f), r * 0.16f, color, 16);
      break;
    case PictureShape::Plus:
      list.AddRectFilled(p(0.38f, 0.1f), p(0.62f, 0.9f), color, side * 0.04f);
      list.AddRectFilled(p(0.1f, 0.38f), p(0.9f, 0.62f), color, side * 0.04f);
      break;
    case PictureShape::Cross:
      list.AddLine(p(0.2f, 0.2f), p(0.8f, 0.8f), color, stroke);
      list.AddLine(p(0.8f, 0.2f), p(0.2f, 0.8f), color, stroke);
      break;
    case PictureShape::Check:
      list.AddLine(p(0.15f, 0.55f), p(0.4f, 0.8f), color, stroke);
      list.AddLine(p(0.4f, 0.8f), p(0.88f, 0.22f), color, stroke);
      break;
    case PictureShape::ArrowRight:
      list.AddTriangleFilled(p(0.25f, 0.12f), p(0.85f, 0.5f), p(0.25f, 0.88f), color);
      break;
    case PictureShape::ArrowLeft:
      list.AddTriangleFilled(p(0.75f, 0.12f), p(0.15f, 0.5f), p(0.75f, 0.88f), color);
      break;
    case PictureShape::Gear:
      // Eight teeth, 45 degrees apart, start on the ring's radius and run outwards, so the ring
      // drawn afterwards covers their inner ends.
      for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * kPi / 4.0f;
        const ImVec2 dir{std::cos(angle), std::sin(angle)};
        list.AddLine({centre.x + dir.x * r * 0.5f, centre.y + dir.y * r * 0.5f},
                     {centre.x + dir.x * r * 0.95f, centre.y + dir.y * r * 0.95f}, color,
                     stroke * 1.3f);
      }
      list.AddCircle(centre, r * 0.5f, color, 24, stroke * 1.2f);
      break;
    case PictureShape::Play:
      list.AddTriangleFilled(p(0.25f, 0.1f), p(0.9f, 0.5f), p(0.25f, 0.9f), color);
      break;
    case PictureShape::Pause:
      list.AddRectFilled(p(0.22f, 0.12f), p(0.42f, 0.88f), color, 2.0f);
      list.AddRectFilled(p(0.58f, 0.12f), p(0.78f, 0.88f), color, 2.0f);
      break;
    case PictureShape::Lock:
      list.AddRectFilled(p(0.18f, 0.45f), p(0.82f, 0.92f), color, side * 0.06f);
      // Angles from pi to 2 pi sweep the upper half, so the shackle's ends land on the top edge of
      // the body at v 0.45. The flags value 0 leaves the arc open.
      list.PathArcTo(p(0.5f, 0.45f), r * 0.42f, kPi, 2.0f * kPi, 16);
      list.PathStroke(color, 0, stroke);
      break;
    case PictureShape::Mail:
      list.AddRectFilled(p(0.06f, 0.2f), p(0.94f, 0.8f), color, side * 0.04f);
      list.AddLine(p(0.08f, 0.24f), p(0.5f, 0.55f), IM_COL32(0, 0, 0, 90), stroke * 0.4f);
      list.AddLine(p(0.92f, 0.24f), p(0.5f, 0.55f), IM_COL32(0, 0, 0, 90), stroke * 0.4f);
      break;
    case PictureShape::Bell:
      list.PathArcTo(p(0.5f, 0.5f), r * 0.6f, kPi, 2.0f * kPi, 16);
      // The arc ends on the right, so the lower right corner comes before the lower left; the
      // other order would make the outline cross itself.
      list.PathLineTo(p(0.85f, 0.78f));
      list.PathLineTo(p(0.15f, 0.78f));
      list.PathFillConvex(color);
      list.AddCircleFilled(p(0.5f, 0.86f), r * 0.12f, color, 12);
      break;
    case PictureShape::Home:
      list.AddTriangleFilled(p(0.5f, 0.08f), p(0.95f, 0.5f), p(0.05f, 0.5f), color);
      // The walls start at 0.48, slightly above the roof's base at 0.5, so no gap shows between
      // them.
      list.AddRectFilled(p(0.2f, 0.48f), p(0.8f, 0.92f), color);
      break;
    // Already handled by the early return; listed so that the switch names every shape.
    case PictureShape::RoundedRect: break;
  }
}

}  // namespace engine
