// Object: the base of everything a Ref can point at (game objects and components).
//
// Owns: the handle registry, a table of slots {object, generation}. Each live Object holds one
// slot; when it is deleted the slot's generation moves on, so every Ref taken before reads as
// missing, and a reused slot never lets an old handle land on a new object.
// Depends on: nothing. Main thread only.
// Design decision: one global table rather than one per world: a Ref stays a plain pair of
// integers that any code can copy, at the cost of one shared table for all worlds.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  std::uint32_t handleSlot() const { return slot_; }
  std::uint32_t handleGeneration() const;

 protected:
  Object();

 private:
  std::uint32_t slot_;
};

namespace detail {

struct HandleSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Kept in a function-local static so Refs work during static initialisation too.
std::vector<HandleSlot>& HandleSlots();

inline Object* Resolve(std::uint32_t slot, std::uint32_t generation) {
  const std::vector<HandleSlot>& slots = HandleSlots();
  if (slot >= slots.size()) return nullptr;
  const HandleSlot& s = slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

}  // namespace detail
}  // namespace engine
