/*
 * Keeps a flat list of pointers to live promises, roots and awaited children alike, and resumes
 * those whose wait is over. Start runs a routine's first step immediately; later steps come from
 * ResumeDue. Each promise stores its own index in the list, so a removed entry is only nulled, and
 * indices change only in Compact at the end of ResumeDue. Destroying a root's frame also destroys
 * the children it is awaiting.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/ScriptError.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

RoutinePromise& RootOf(RoutinePromise& p) {
  RoutinePromise* root = &p;
  while (root->parent != nullptr) root = root->parent;
  return *root;
}

void Destroy(RoutinePromise& root) { RoutinePromise::Handle::from_promise(root).destroy(); }

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  // Children are destroyed by their parents, so destroy roots only.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    if (running_[i] != nullptr && running_[i]->isRoot) Destroy(*running_[i]);
  }
}

// The first step may finish the routine and free its promise, so the id and index are copied out
// before resume(), and p is touched afterwards only if its slot still holds it.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  RoutinePromise::Handle handle = routine.Release();
  if (!handle) return {};
  RoutinePromise& p = handle.promise();
  p.owner = &owner;
  p.isRoot = true;
  Register(p);
  // Taken back in Unregister; StopAll skips its scan when the count is zero.
  ++owner.routineCount_;
  const RoutineHandle result{p.id};
  const std::uint32_t index = p.schedulerIndex;
  p.executing = true;
  handle.resume();
  if (running_[index] == &p) {  // still alive: it waits for a later frame
    p.executing = false;
    if (p.stopRequested) Destroy(p);
  }
  return result;
}

void RoutineScheduler::Register(RoutinePromise& promise) {
  promise.scheduler = this;
  promise.id = nextId_++;
  promise.schedulerIndex = static_cast<std::uint32_t>(running_.size());
  running_.push_back(&promise);
}

// Reached from the promise's destructor. It writes to the owner's count, so a component must
// outlive the frames of its root routines.
void RoutineScheduler::Unregister(RoutinePromise& promise) {
  if (promise.schedulerIndex < running_.size() && running_[promise.schedulerIndex] == &promise) {
    running_[promise.schedulerIndex] = nullptr;
    holes_ = true;
  }
  if (promise.isRoot && promise.owner != nullptr) --promise.owner->routineCount_;
}

void RoutineScheduler::FinishRoot(RoutinePromise& root) {
  // A child's uncaught exception ends up here too, rethrown through each parent. It is reported
  // before Destroy frees the promise that holds it.
  if (root.error && root.owner != nullptr) {
    try {
      std::rethrow_exception(root.error);
    } catch (const std::exception& e) {
      root.owner->ReportError("routine", e);
    } catch (...) {
      root.owner->ReportError("routine", std::runtime_error("unknown exception"));
    }
  }
  Destroy(root);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (RoutinePromise* p : running_) {
    if (p != nullptr && p->isRoot && p->id == handle.id) {
      StopChainOf(*p, nullptr);
      return;
    }
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    RoutinePromise* p = running_[i];
    if (p != nullptr && p->isRoot && p->owner == &owner) StopChainOf(*p, nullptr);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle && std::any_of(running_.begin(), running_.end(), [&](auto* p) {
           return p != nullptr && p->isRoot && p->id == handle.id && !p->stopRequested;
         });
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), [](auto* p) {
    return p != nullptr && p->isRoot && !p->stopRequested;
  }));
}

// Accepts a routine anywhere in the chain but acts on the root, whose frame owns the rest.
void RoutineScheduler::StopChainOf(RoutinePromise& p, const char* why) {
  RoutinePromise& root = RootOf(p);
  if (why != nullptr && root.owner != nullptr) {
    root.owner->ReportError("routine", std::runtime_error(why));
  }
  if (root.executing) {
    root.stopRequested = true;  // it cannot be destroyed from inside itself
  } else {
    Destroy(root);
  }
}

bool RoutineScheduler::IsDue(RoutinePromise& p) {
  // A wait begun in frame 10 is first checked in frame 11, even one of zero seconds.
  if (Time::frameCount <= p.suspendedFrame) return false;
  switch (p.wait) {
    case RoutineWait::Frame: return true;
    case RoutineWait::Seconds: return Time::time + Time::kDueSlack >= p.until;
    case RoutineWait::Realtime: return Time::unscaledTime + Time::kDueSlack >= p.until;
    case RoutineWait::Until: try { return p.predicate();
      } catch (const std::exception& e) {
        RoutinePromise& root = RootOf(p);
        if (root.owner != nullptr) root.owner->ReportError("routine wait", e);
        StopChainOf(root, nullptr);
        return false;
      }
    case RoutineWait::None:
    // A parent waiting on a child is resumed through the child's continuation, not from this list.
    case RoutineWait::Child: return false;
  }
  return false;
}

void RoutineScheduler::ResumeDue() {
  // Routines started during this pass ran their first step already; they wait for next frame.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutinePromise* p = running_[i];
    if (p == nullptr || p->finished || !IsDue(*p)) continue;
    // IsDue may have stopped the chain.
    if (running_[i] != p) continue;
    RoutinePromise& root = RootOf(*p);
    if (root.stopRequested) continue;
    // Saved because the resumed step may end the chain and free root; comparing the slot with the
    // old address shows whether it survived without reading freed memory.
    const std::uint32_t rootIndex = root.schedulerIndex;
    p->wait = RoutineWait::None;
    p->predicate = nullptr;
    root.executing = true;
    RoutinePromise::Handle::from_promise(*p).resume();
    if (running_[rootIndex] == &root) {
      root.executing = false;
      if (root.stopRequested) Destroy(root);
    }
  }
  if (holes_) Compact();
}

void RoutineScheduler::Compact() {
  // Order is kept. With entries a, null, c, the last moves from index 2 to 1, and its stored index
  // must follow or Unregister would not find it.
  std::erase(running_, nullptr);
  for (std::size_t i = 0; i < running_.size(); ++i) {
    running_[i]->schedulerIndex = static_cast<std::uint32_t>(i);
  }
  holes_ = false;
}

}  // namespace engine
