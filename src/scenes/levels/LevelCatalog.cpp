/*
 * Hands out the level table that is fixed at compile time, whole or by row, and builds texts from
 * it.
 */
#include "scenes/levels/LevelCatalog.h"

#include <string>

namespace shelter {

const std::array<LevelRow, LevelCatalog::kCount>& LevelCatalog::Rows() { return level_rows::kRows; }

const LevelRow& LevelCatalog::Row(int level) {
  // A negative level casts to a huge index, so at() throws for it just as for kCount.
  return level_rows::kRows.at(static_cast<std::size_t>(level));
}

std::vector<std::string> LevelCatalog::Objectives() {
  std::vector<std::string> texts;
  for (const LevelRow& row : level_rows::kRows) texts.emplace_back(row.objective);
  return texts;
}

std::string_view LevelCatalog::RangeText() {
  static const std::string text = "0 to " + std::to_string(kCount - 1);
  return text;
}

}  // namespace shelter
