#include "flow/NumberText.h"

#include <cmath>
#include <cstdio>

namespace shelter {

std::string NumberText::General(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0) return "0";  // also -0, which reads as plain 0 on a label
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", value);
  return buffer;
}

}  // namespace shelter
