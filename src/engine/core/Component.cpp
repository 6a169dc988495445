/*
 * Forwards a component's requests to its game object and that object's world, which holds the
 * routines and the deferred calls. SetEnabled records the flag and lets the world run the enable
 * or disable step only when the component's state allows it. DropHook tells the world that its
 * call lists are out of date.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/ScriptError.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name; }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// Clears one bit: hooks_ starts at 7, so dropping kUpdateHook (2) leaves 5.
void Component::DropHook(std::uint8_t hook) {
  hooks_ &= static_cast<std::uint8_t>(~hook);
  if (gameObject_ != nullptr) gameObject_->world_->callListsDirty_ = true;
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  GameObject& owner = *gameObject_;
  // The flag is already stored, so a dormant or not yet awoken component keeps the new value
  // without any hook being run here.
  if (owner.dormant_ || !awoken_ || destroyed_) return;
  if (value && owner.activeInHierarchy()) {
    owner.world_->EnableComponent(*this);
  } else if (!value) {
    // Disabling keeps the routines running; only deactivating the object stops them.
    owner.world_->DisableComponent(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroyed_ || !gameObject_->activeInHierarchy() || gameObject_->dormant_) {
    platform::Log::Error("Routine couldn't be started because the game object '" + name() +
                         "' is inactive (" + DebugName() + ")");
    return {};
  }
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { world().routines().Stop(handle); }
void Component::StopAllRoutines() { world().routines().StopAll(*this); }

void Component::Invoke(std::string_view name, double delay, std::function<void()> call) {
  // The queue takes an absolute time: a delay of 2.5 asked for at time 10 is due at 12.5.
  world().invokes().Add(*this, name, Time::time + delay, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { world().invokes().Cancel(*this, name); }
void Component::CancelInvoke() { world().invokes().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const {
  return world().invokes().IsPending(*this, name);
}

std::string Component::DebugName() const {
  // typeid on a polymorphic object names the derived type. The owner pointer starts out null,
  // hence the "?" fallback.
  return ReadableTypeName(typeid(*this)) + " on '" +
         (gameObject_ != nullptr ? gameObject_->name : std::string("?")) + "'";
}

void Component::ReportError(const char* callback, const std::exception& error) const {
  platform::Log::Error(ReadableTypeName(typeid(*this)) + "." + callback + " on '" +
                       (gameObject_ != nullptr ? gameObject_->name : std::string("?")) +
                       "': " + error.what());
}

}  // namespace engine
