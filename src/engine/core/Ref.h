// Ref<T>: a weak handle to a game object or component.
//
// Owns: nothing; it is a slot index and a generation (see Object.h), cheap to copy.
// Never: dangles. Once its target is deleted (at the end of the frame it was destroyed in) the
// Ref reads as empty, and `->` or `*` on an empty Ref throws MissingReference, which the engine
// catches at the callback boundary.
// Design decision: test a Ref explicitly (`if (ref)`) only where absence changes behaviour;
// everywhere else just use it and let a missing target stop the operation at that step.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/ScriptError.h"

namespace engine {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): Ref r = nullptr reads well
  Ref(T* target) { Assign(target); }   // NOLINT(google-explicit-constructor)
  Ref(T& target) { Assign(&target); }  // NOLINT(google-explicit-constructor)

  template <typename U>
  requires std::convertible_to<U*, T*> Ref(
      const Ref<U>& other) {  // NOLINT(google-explicit-constructor)
    Assign(static_cast<T*>(other.get()));
  }

  T* get() const { return static_cast<T*>(detail::Resolve(slot_, generation_)); }

  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }

  // Cross-cast to another component type of the same target (dynamic_cast).
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  void Reset() { slot_ = kNone; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;

  void Assign(T* target) {
    if (target == nullptr) {
      slot_ = kNone;
      return;
    }
    const Object* object = target;
    slot_ = object->handleSlot();
    generation_ = object->handleGeneration();
  }

  T* Checked() const {
    T* target = get();
    if (target == nullptr) throw MissingReference(TypeName<T>());
    return target;
  }

  std::uint32_t slot_ = kNone;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
