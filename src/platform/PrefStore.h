// PrefStore: everything the game remembers between runs, as integers and strings by key.
//
// Owns: the key-value contract the game sees (absent keys read 0 or "").
// Depends on: nothing; implementations live in SqlitePrefStore (the real store) and
// MemoryPrefStore (tests).
// Never: blocks the frame on the disk. Reads come from memory; writes take effect at once
// for every later read and are made durable when the frame ends (EndFrame).
// Design decision: an int and a string under the same key are one entry; the last write
// decides its type, and reading it as the other type yields the absent value. Cost: none
// in practice, the game never mixes types under one key.
// A store may also hand out its entries (Entry, KeyCount): entries never move or go away while
// the store lives, so PrefIntReader can read one key every physics step with a pointer instead
// of a hash lookup. A store that does not hand them out keeps the defaults and is read by key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct PrefValue;

class PrefStore {
 public:
  // KeyCount of a store that does not hand out its entries.
  static constexpr std::size_t kEntriesNotShared = SIZE_MAX;

  PrefStore() : serial_(NextSerial()) {}
  PrefStore(const PrefStore&) : serial_(NextSerial()) {}
  PrefStore& operator=(const PrefStore&) {  // the entries are replaced: readers look again
    serial_ = NextSerial();
    return *this;
  }
  virtual ~PrefStore() = default;

  virtual int GetInt(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual std::string GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  // Called by the engine once at the end of every frame: hands the frame's writes to
  // whatever makes them durable. A frame without writes costs next to nothing.
  virtual void EndFrame() = 0;
  // Blocks until every write handed over so far is durable (quitting, tests).
  virtual void Flush() = 0;

  // The entry under `key`, or nullptr while there is none; its address holds for the store's
  // life. Only meaningful when KeyCount() is not kEntriesNotShared.
  virtual const PrefValue* Entry(std::string_view key) const {
    (void)key;
    return nullptr;
  }
  // How many keys the store holds. Keys are never removed, so a key found absent can only have
  // appeared once this number changed.
  virtual std::size_t KeyCount() const { return kEntriesNotShared; }

  // Unique to this store among every store of the run (a copy gets its own, an assignment a new
  // one), so a cached entry is never taken for one of another store at the same address.
  std::uint64_t serial() const { return serial_; }

 private:
  static std::uint64_t NextSerial();

  std::uint64_t serial_;
};

}  // namespace platform
