/*
 * Passes writes to the table and counts a frame once however many entries it changed; writing an
 * equal value again marks nothing.
 */
#include "platform/MemoryPrefStore.h"

namespace platform {

void MemoryPrefStore::SetInt(std::string_view key, int value) {
  if (table_.SetInt(key, value) != nullptr) frameChanged_ = true;
}

void MemoryPrefStore::SetString(std::string_view key, std::string_view value) {
  if (table_.SetString(key, value) != nullptr) frameChanged_ = true;
}

void MemoryPrefStore::EndFrame() {
  if (!frameChanged_) return;
  frameChanged_ = false;
  ++committedFrames_;
}

}  // namespace platform
