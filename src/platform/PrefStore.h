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
#pragma once

#include <string>
#include <string_view>

namespace platform {

class PrefStore {
 public:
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
};

}  // namespace platform
