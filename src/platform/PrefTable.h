// PrefTable: the in-memory table every prefs store reads from and writes to first.
//
// Owns: one entry per key, holding an int or a string; the last write decides which.
// Depends on: the standard library only.
// Never: touches the disk or takes a lock. It belongs to the main thread; a store that
// persists it copies the changed entries into its own write batch.
// Design decision: entries are never erased (the game deletes no key), so a stored key's
// text stays at one address for the table's life and a write batch can point at it instead
// of copying it, and a string_view lookup allocates nothing (transparent hashing). Cost: a
// key, once written, keeps its memory until the store closes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

enum class PrefKind : std::uint8_t { Int = 0, String = 1 };

struct PrefValue {
  PrefKind kind = PrefKind::Int;
  int intValue = 0;
  std::string text;  // empty for Int entries
};

class PrefTable {
 public:
  const PrefValue* Find(std::string_view key) const;
  int GetInt(std::string_view key) const;             // absent or a string: 0
  std::string GetString(std::string_view key) const;  // absent or an int: ""
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // Both return the stored key when the entry changed, and nullptr when the write left the
  // entry as it was (same type, same value), so a store can skip writing it again.
  const std::string* SetInt(std::string_view key, int value);
  const std::string* SetString(std::string_view key, std::string_view value);

  // Loading from disk: no change tracking.
  void Put(std::string key, PrefValue value);
  std::size_t size() const { return entries_.size(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Map = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

  Map::iterator FindOrAdd(std::string_view key, bool& added);

  Map entries_;
};

}  // namespace platform
