// MemoryPrefStore: the prefs store of tests and throw-away runs; nothing reaches the disk.
//
// Owns: a PrefTable, and a count of the frames whose end found changed entries.
// Depends on: PrefTable.
// Never: outlives its run. Everything it holds is gone when it is destroyed.
// Design decision: it keeps the real store's frame rule (a frame "commits" at EndFrame when
// it changed something), so a test can check that a behaviour wrote in the frame it should,
// without a disk. Cost: none beyond one flag per write.
#pragma once

#include <cstdint>

#include "platform/PrefStore.h"
#include "platform/PrefTable.h"

namespace platform {

class MemoryPrefStore final : public PrefStore {
 public:
  int GetInt(std::string_view key) const override { return table_.GetInt(key); }
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key) const override { return table_.GetString(key); }
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override { return table_.Has(key); }
  const PrefValue* Entry(std::string_view key) const override { return table_.Find(key); }
  std::size_t KeyCount() const override { return table_.size(); }

  void EndFrame() override;
  void Flush() override {}

  // Frames that ended with at least one changed entry (what SqlitePrefStore would commit).
  std::uint64_t CommittedFrames() const { return committedFrames_; }

 private:
  PrefTable table_;
  bool frameChanged_ = false;
  std::uint64_t committedFrames_ = 0;
};

}  // namespace platform
