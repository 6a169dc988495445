// Prefs store costs: a read, the main thread's end of a frame, and the writer's commit.
//
// The database lives in a fresh folder under the system's temporary directory (set TMPDIR to
// measure another disk); commits include SQLite's fsync (WAL, synchronous=FULL).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SqlitePrefStore.h"

namespace {

using platform::SqlitePrefStore;
using Clock = std::chrono::steady_clock;

// A store in its own folder, removed afterwards, holding keys shaped like the game's.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "shelter-bench-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    store_ = std::make_unique<SqlitePrefStore>(dir_ + "/prefs.db");
    for (int i = 0; i < 100; ++i) {
      keys_.push_back("Dog Cage " + std::to_string(i) + "_HungerValue");
      store_->SetInt(keys_.back(), i);
    }
    store_->SetString("Reward_Claim_Datetime", "12/24/2024 9:05:00 PM");
    store_->EndFrame();
    store_->Flush();
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  SqlitePrefStore& store() { return *store_; }
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  std::string dir_;
  std::unique_ptr<SqlitePrefStore> store_;
  std::vector<std::string> keys_;
};

void BM_GetInt(benchmark::State& state) {
  BenchStore bench;
  const auto& keys = bench.keys();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench.store().GetInt(keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_GetInt);

void BM_GetIntAbsent(benchmark::State& state) {
  BenchStore bench;
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().GetInt("CanShowOfficeComputer"));
}
BENCHMARK(BM_GetIntAbsent);

void BM_GetString(benchmark::State& state) {
  BenchStore bench;
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().GetString("Reward_Claim_Datetime"));
}
BENCHMARK(BM_GetString);

void BM_EndFrameWithoutWrites(benchmark::State& state) {
  BenchStore bench;
  for (auto _ : state) bench.store().EndFrame();
}
BENCHMARK(BM_EndFrameWithoutWrites);

// Main-thread cost of ending a frame with N changed entries. Only EndFrame is timed; the
// writes come before it and the commit is waited for after it, untimed, as in a game frame
// where the writer has finished long before the next frame ends. The iteration count is
// fixed because the untimed wait would otherwise multiply the run time.
void BM_EndFrame(benchmark::State& state) {
  BenchStore bench;
  const auto writes = static_cast<std::size_t>(state.range(0));
  int value = 1000;
  for (auto _ : state) {
    ++value;
    for (std::size_t k = 0; k < writes; ++k) bench.store().SetInt(bench.keys()[k], value);
    const auto start = Clock::now();
    bench.store().EndFrame();
    const auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    bench.store().Flush();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EndFrame)->Arg(1)->Arg(100)->UseManualTime()->Iterations(20000);

// The same frame with its writes: everything the main thread spends on prefs in it.
void BM_FrameWritesAndEndFrame(benchmark::State& state) {
  BenchStore bench;
  const auto writes = static_cast<std::size_t>(state.range(0));
  int value = 1000;
  for (auto _ : state) {
    ++value;
    const auto start = Clock::now();
    for (std::size_t k = 0; k < writes; ++k) bench.store().SetInt(bench.keys()[k], value);
    bench.store().EndFrame();
    const auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    bench.store().Flush();
  }
}
BENCHMARK(BM_FrameWritesAndEndFrame)->Arg(1)->Arg(100)->UseManualTime()->Iterations(20000);

// The writer's side: from the hand-over to the committed, fsynced transaction.
void BM_Commit(benchmark::State& state) {
  BenchStore bench;
  const auto writes = static_cast<std::size_t>(state.range(0));
  int value = 1000;
  for (auto _ : state) {
    state.PauseTiming();
    ++value;
    for (std::size_t k = 0; k < writes; ++k) bench.store().SetInt(bench.keys()[k], value);
    state.ResumeTiming();
    bench.store().EndFrame();
    bench.store().Flush();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Commit)->Arg(1)->Arg(100)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
