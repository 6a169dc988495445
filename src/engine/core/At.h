// At: checked indexing for scene arrays read with stored or computed indices.
//
// A level index read from the prefs store may be anything; indexing a per-level table with it
// must fail like a missing reference (IndexOutOfRange, caught at the callback boundary) and
// never be undefined behaviour.
#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/ScriptError.h"

namespace engine {

template <typename Container>
decltype(auto) At(Container& container, std::integral auto index) {
  const auto size = static_cast<std::size_t>(std::size(container));
  if (index < 0 || static_cast<std::size_t>(index) >= size) {
    throw IndexOutOfRange(static_cast<long long>(index), size);
  }
  return container[static_cast<std::size_t>(index)];
}

}  // namespace engine
