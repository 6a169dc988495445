/*
 * Gives each object a slot in a global table while it lives and recycles the slot afterwards
 * through a free list.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

}  // namespace

namespace detail {
std::vector<HandleSlot>& HandleSlots() {
  static std::vector<HandleSlot> slots;
  return slots;
}
}  // namespace detail

Object::Object() {
  auto& slots = detail::HandleSlots();
  auto& free = FreeSlots();
  if (!free.empty()) {
    slot_ = free.back();
    free.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[slot_].object = this;
}

Object::~Object() {
  auto& slot = detail::HandleSlots()[slot_];
  slot.object = nullptr;
  // A Ref holding slot 3, generation 1 no longer matches once this makes it 2, even after slot 3
  // is reused.
  ++slot.generation;
  FreeSlots().push_back(slot_);
}

std::uint32_t Object::handleGeneration() const { return detail::HandleSlots()[slot_].generation; }

}  // namespace engine
