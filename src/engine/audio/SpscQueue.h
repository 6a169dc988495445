// SpscQueue: a fixed ring of values passed from one thread to one other without a lock.
//
// Owns: the slots and the two positions (written by the producer and the consumer only).
// Depends on: nothing but the standard atomics.
// Never: blocks, allocates after construction, or lets a third thread in: exactly one thread
// pushes and exactly one pops (either may change over time, with a join between).
// Design decision: a power-of-two ring with monotonically counting positions, release on the
// side that hands a slot over and acquire on the side that takes it, so a value is fully
// written before it is seen. A full queue refuses the push; the producer keeps the value and
// tries again later, so nothing is lost and nobody waits.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

template <typename T>
class SpscQueue {
 public:
  // Room for `capacity` values, rounded up to a power of two.
  explicit SpscQueue(std::size_t capacity) {
    std::size_t size = 1;
    while (size < capacity) size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
  }

  // Producer only. False, leaving `value` as it was, when the queue is full.
  bool TryPush(T& value) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) > mask_) return false;
    slots_[tail & mask_] = std::move(value);
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  // Consumer only.
  std::optional<T> TryPop() {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return std::nullopt;
    std::optional<T> value(std::move(slots_[head & mask_]));
    head_.store(head + 1, std::memory_order_release);
    return value;
  }

  std::size_t capacity() const { return mask_ + 1; }

 private:
  std::vector<T> slots_;
  std::size_t mask_ = 0;
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
};

}  // namespace engine
