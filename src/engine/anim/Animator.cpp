/*
 * Keeps named flags in a list in which declaring is the only way to add one. Reads and writes
 * share one linear search; a miss leaves the flags as they are and goes to a warning that
 * remembers the names it has reported.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "platform/Log.h"

namespace engine {

Animator::Animator(std::initializer_list<std::string_view> boolParameters) {
  for (std::string_view name : boolParameters) DeclareBool(name);
}

void Animator::DeclareBool(std::string_view name, bool initial) {
  if (AnimatorBool* existing = Find(name)) {
    // Declaring a name twice resets its value rather than adding a second entry that the search
    // would never reach.
    existing->value = initial;
    return;
  }
  parameters_.push_back({std::string(name), initial});
}

bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

void Animator::SetBool(std::string_view name, bool value) {
  if (AnimatorBool* parameter = Find(name)) {
    parameter->value = value;
    return;
  }
  WarnUndeclared(name, "SetBool");
}

bool Animator::GetBool(std::string_view name) const {
  if (const AnimatorBool* parameter = Find(name)) return parameter->value;
  WarnUndeclared(name, "GetBool");
  return false;
}

AnimatorBool* Animator::Find(std::string_view name) {
  const auto it = std::find_if(parameters_.begin(), parameters_.end(),
                               [name](const AnimatorBool& p) { return p.name == name; });
  return it == parameters_.end() ? nullptr : &*it;
}

const AnimatorBool* Animator::Find(std::string_view name) const {
  return const_cast<Animator*>(this)->Find(name);
}

void Animator::WarnUndeclared(std::string_view name, const char* operation) const {
  // Only the name is remembered, not the operation: after a SetBool warning, GetBool on the same
  // name stays silent.
  if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
  warned_.emplace_back(name);
  platform::Log::Warning(std::string("Animator.") + operation + ": parameter '" +
                         std::string(name) + "' does not exist on '" + this->name() +
                         "'; declare it on the animator in the scene");
}

}  // namespace engine
