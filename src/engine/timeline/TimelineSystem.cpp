/*
 * Walks the registered directors once per positive time step, in the order they were added, and
 * settles removals afterwards.
 */
#include "engine/timeline/TimelineSystem.h"

#include <algorithm>

#include "engine/timeline/PlayableDirector.h"

namespace engine {

void TimelineSystem::Add(PlayableDirector& director) { directors_.push_back(&director); }

void TimelineSystem::Remove(PlayableDirector& director) {
  const auto it = std::find(directors_.begin(), directors_.end(), &director);
  if (it == directors_.end()) return;
  if (walking_) {
    *it = nullptr;
  } else {
    directors_.erase(it);
  }
}

void TimelineSystem::AdvanceTimelines(double deltaTime) {
  if (deltaTime <= 0.0) return;
  walking_ = true;
  // Taken before the walk, so a director added by a mark waits for the next call; indexing
  // survives a push_back that reallocates.
  const std::size_t count = directors_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (PlayableDirector* director = directors_[i]) director->Advance(deltaTime);
  }
  walking_ = false;
  std::erase(directors_, nullptr);
}

}  // namespace engine
