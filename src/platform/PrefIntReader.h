// PrefIntReader: one stored integer read over and over (every physics step), cheaply.
//
// Owns: its key and a cached pointer to the key's entry in the store it last read from.
// Depends on: PrefStore (Entry, KeyCount, serial), PrefTable's PrefValue.
// Never: writes, or keeps a pointer across stores: a read from another store (told apart by its
// serial, not its address) starts over.
// Design decision: a store's entries never move or go away, so once the key exists a read is a
// pointer dereference; while it is absent the store is asked again only when it gained a key.
// The cost: one pointer and two counters per reader, and a store that does not share its
// entries is read by key every time, as before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/PrefStore.h"
#include "platform/PrefTable.h"

namespace platform {

class PrefIntReader {
 public:
  PrefIntReader() = default;
  explicit PrefIntReader(std::string key) : key_(std::move(key)) {}

  const std::string& key() const { return key_; }
  void SetKey(std::string key);

  // What store.GetInt(key()) returns.
  int Read(const PrefStore& store) {
    if (entry_ != nullptr && storeSerial_ == store.serial()) {
      return entry_->kind == PrefKind::Int ? entry_->intValue : 0;
    }
    return Look(store);
  }

 private:
  int Look(const PrefStore& store);

  std::string key_;
  std::uint64_t storeSerial_ = 0;  // 0: nothing cached
  const PrefValue* entry_ = nullptr;
  std::size_t keysWhenAbsent_ = 0;
};

}  // namespace platform
