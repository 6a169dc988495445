/*
 * Supplies the credits text as one fixed sequence of kind and text pairs, where the order of the
 * entries is the order on screen. CreditsScreen walks it once from front to back, makes one label
 * per entry, gaps included, and takes font, height and colour from the kind alone. A new line
 * therefore needs only a new entry in the right place.
 */
#include "scenes/CreditsList.h"

namespace shelter {

const std::vector<CreditsList::Entry>& CreditsList::Lines() {
  using K = Kind;
  // A function-local static: built on the first call and shared by later ones, so the returned
  // reference stays valid until the program ends. An acknowledgement too long for one row is split
  // by hand into consecutive Line entries.
  static const std::vector<Entry> lines = {
      {K::Title, "Shelter"},
      {K::Line, "A game about caring for dogs and cats"},
      {K::Gap, ""},
      {K::Heading, "Game design and programming"},
      {K::Line, "The Shelter team"},
      {K::Gap, ""},
      {K::Heading, "Animals, rooms and icons"},
      {K::Line, "Modelled by our own scripts, drawn by our own engine"},
      {K::Gap, ""},
      {K::Heading, "Music and sounds"},
      {K::Line, "Tunes written by the Shelter team, played with"},
      {K::Line, "FluidR3 GM soundfont by Frank Wen (MIT licence)"},
      {K::Line, "Animal, machine and office sounds: the Shelter team"},
      {K::Line, "Footsteps, pick-up, splash and water: Minetest"},
      {K::Line, "contributors (CC BY-SA 3.0)"},
      {K::Line, "Doors: CGEffex, bennstir, PilzAdam, BlockMen,"},
      {K::Line, "MasterGollum, Gambit, BarkersPinhead, rivernile7,"},
      {K::Line, "HazMatt (CC BY 3.0)"},
      {K::Line, "Notification: Ivica Bukvic (CC BY-SA 3.0)"},
      {K::Gap, ""},
      {K::Heading, "Engine"},
      {K::Line, "Our own: scenes, routines, UI, audio mixer"},
      {K::Gap, ""},
      {K::Heading, "Built with"},
      {K::Line, "SDL2 - window, touch and sound"},
      {K::Line, "OpenGL, GLEW and Dear ImGui - drawing"},
      {K::Line, "glm - mathematics"},
      {K::Line, "Bullet - physics"},
      {K::Line, "Recast and Detour - navigation"},
      {K::Line, "tweeny - easing curves"},
      {K::Line, "SQLite - saved progress"},
      {K::Line, "ICU - dates in your language"},
      {K::Line, "libcurl - the office news"},
      {K::Line, "toml++ - configuration"},
      {K::Line, "nlohmann/json, spdlog, CLI11, stb, stb_vorbis"},
      {K::Line, "GoogleTest and Google Benchmark"},
      {K::Gap, ""},
      {K::Heading, "Font"},
      {K::Line, "DejaVu Sans"},
      {K::Gap, ""},
      {K::Heading, "Special thanks"},
      {K::Line, "Everyone who ever gave an animal a home"},
      {K::Gap, ""},
      {K::Title, "Thank you for playing!"},
  };
  return lines;
}

}  // namespace shelter
