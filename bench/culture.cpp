// Culture costs: the office computer's clock labels each frame, and the daily-reward texts.
//
// Target: the five clock labels (day, month, weekday, hh:mm, AM/PM), each with its own read
// of the system clock as the computer does it, in at most 5 us a frame.
#include "platform/Culture.h"

#include <benchmark/benchmark.h>

#include <string>

#include "platform/Clock.h"

namespace {

using platform::Culture;
using platform::LocalDateTime;
using platform::SystemClock;

void BM_ClockLabels(benchmark::State& state, const char* name) {
  const Culture culture = Culture::FromName(name);
  const SystemClock clock;
  for (auto _ : state) {
    std::string day = culture.FormatDay(clock.Now());
    std::string month = culture.FormatMonthAbbreviated(clock.Now());
    std::string weekday = culture.FormatWeekday(clock.Now());
    std::string time = culture.FormatHourMinute12(clock.Now());
    std::string mode = culture.FormatAmPm(clock.Now());
    benchmark::DoNotOptimize(day);
    benchmark::DoNotOptimize(month);
    benchmark::DoNotOptimize(weekday);
    benchmark::DoNotOptimize(time);
    benchmark::DoNotOptimize(mode);
  }
}
BENCHMARK_CAPTURE(BM_ClockLabels, en_US, "en-US");
BENCHMARK_CAPTURE(BM_ClockLabels, de_DE, "de-DE");

// The two labels the computer writes every frame (the date labels only at start-up).
void BM_FrameClock(benchmark::State& state) {
  const Culture culture = Culture::FromName("en-US");
  const SystemClock clock;
  for (auto _ : state) {
    std::string time = culture.FormatHourMinute12(clock.Now());
    std::string mode = culture.FormatAmPm(clock.Now());
    benchmark::DoNotOptimize(time);
    benchmark::DoNotOptimize(mode);
  }
}
BENCHMARK(BM_FrameClock);

// A claim writes two general-form texts; start-up and every readiness check parse them.
void BM_FormatGeneral(benchmark::State& state, const char* name) {
  const Culture culture = Culture::FromName(name);
  const auto t = LocalDateTime::FromParts(2026, 12, 23, 18, 5, 9);
  for (auto _ : state) {
    std::string text = culture.FormatGeneral(t);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK_CAPTURE(BM_FormatGeneral, en_US, "en-US");
BENCHMARK_CAPTURE(BM_FormatGeneral, de_DE, "de-DE");

void BM_ParseGeneral(benchmark::State& state, const char* name) {
  const Culture culture = Culture::FromName(name);
  const std::string text = culture.FormatGeneral(LocalDateTime::FromParts(2026, 12, 23, 18, 5, 9));
  for (auto _ : state) {
    auto parsed = culture.ParseGeneral(text);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK_CAPTURE(BM_ParseGeneral, en_US, "en-US");
BENCHMARK_CAPTURE(BM_ParseGeneral, de_DE, "de-DE");

// Once per run, at start-up.
void BM_CultureFromName(benchmark::State& state) {
  for (auto _ : state) {
    Culture culture = Culture::FromName("de-DE");
    benchmark::DoNotOptimize(culture);
  }
}
BENCHMARK(BM_CultureFromName);

}  // namespace

BENCHMARK_MAIN();
