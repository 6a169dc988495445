#include "platform/PrefIntReader.h"

#include <atomic>
#include <utility>

namespace platform {

std::uint64_t PrefStore::NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void PrefIntReader::SetKey(std::string key) {
  key_ = std::move(key);
  storeSerial_ = 0;
  entry_ = nullptr;
}

// No entry cached for this store: look the key up, unless it was absent and no key came since.
int PrefIntReader::Look(const PrefStore& store) {
  const std::size_t keys = store.KeyCount();
  if (keys == PrefStore::kEntriesNotShared) return store.GetInt(key_);
  if (storeSerial_ != store.serial() || keys != keysWhenAbsent_) {
    storeSerial_ = store.serial();
    keysWhenAbsent_ = keys;
    entry_ = store.Entry(key_);
  }
  if (entry_ == nullptr) return 0;
  return entry_->kind == PrefKind::Int ? entry_->intValue : 0;
}

}  // namespace platform
