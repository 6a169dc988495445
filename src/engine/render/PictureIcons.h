// PictureIcons: the game's named pictures, drawn as generated icons and rounded shapes.
//
// Owns: the rules from a picture's name to a shape: names with a known word ("heart", "coin",
// "food", "water", "paw", "close", "settings", ...) draw that icon in the picture's colour;
// names with "circle", "round", "knob" or "dot" draw a disc; every other name, and the empty
// one, a rounded rectangle.
// Depends on: Dear ImGui draw lists.
// Never: loads an image file; every picture in the game is drawn from its name.
// Design decision: words inside names, matched without case, so the scenes can name pictures
// naturally ("MoodHeart", "Food_Icon") and still get the right icon; the cost is that a name
// containing two words picks the first in the table's order.
#pragma once

#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace engine {

enum class PictureShape {
  RoundedRect,
  Disc,
  Heart,
  Star,
  Coin,
  Diamond,
  Bowl,
  Drop,
  Paw,
  Bubbles,
  Plus,
  Cross,
  Check,
  ArrowRight,
  ArrowLeft,
  Gear,
  Play,
  Pause,
  Lock,
  Mail,
  Bell,
  Home,
};

class PictureIcons {
 public:
  static PictureShape ShapeOf(std::string_view picture);
  // Draws the picture's shape to fill [min, max] (screen pixels, y down) in `color` (ImU32).
  static void Draw(ImDrawList& list, std::string_view picture, const ImVec2& min, const ImVec2& max,
                   unsigned color);
  static void DrawShape(ImDrawList& list, PictureShape shape, const ImVec2& min, const ImVec2& max,
                        unsigned color);
};

}  // namespace engine
