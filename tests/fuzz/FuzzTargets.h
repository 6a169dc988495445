// FuzzTargets: the entry points the fuzzers and the corpus test share, one per outside input
// the game reads: the configuration file, a script, a stored date, an analytics event line
// and a model file.
//
// Owns: nothing; each entry reads one input, runs it through the real code and aborts (through
// FUZZ_CHECK) when a property of the result does not hold.
// Depends on: platform (Config, Culture, ClockTime, JsonlAnalyticsService), app (ScriptDriver).
// Never: returns an error for a bad input. Rejecting a bad input is the code under test's job;
// an entry only fails on a crash, a sanitizer report or a broken property.
// Design decision: the entries are plain functions, built twice: with clang and libFuzzer's
// main into one fuzzer each (cmake/Fuzz.cmake), and with the game's compiler into test_fuzz,
// which runs every corpus file through them. Cost: a harness must compile under both.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The first line is a dotted key to read back with every getter; the rest is a TOML file.
int FuzzConfig(const std::uint8_t* data, std::size_t size);
// A script run against a small menu world: no files, no scenes, a frame budget per input.
// Every line is also tokenized, quoted back and tokenized again, which must give its words.
int FuzzScript(const std::uint8_t* data, std::size_t size);
// The first byte picks a culture; the rest is a stored date text that must parse to nothing
// or to the moment whose text it is. Eight more bytes, read as a moment, must come back
// from their own text.
int FuzzDate(const std::uint8_t* data, std::size_t size);
// Zero-separated event names through the analytics writer; every written line must parse
// back as JSON holding the same name (valid UTF-8) or a valid UTF-8 replacement.
int FuzzAnalytics(const std::uint8_t* data, std::size_t size);
// A model file (.glb): refused with a reason, or a model whose indices all point inside it and
// whose clips pose and skin it.
int FuzzModel(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz

// Aborts with the failed property, so libFuzzer saves the input and the test fails.
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : ::fuzz::Fail(#condition, __FILE__, __LINE__))

namespace fuzz {
// Prints the property and aborts; with a handler set (the corpus test), calls it instead,
// which must not return (it throws).
[[noreturn]] void Fail(const char* what, const char* file, int line);
using FailHandler = void (*)(const char* what, const char* file, int line);
void SetFailHandler(FailHandler handler);
}  // namespace fuzz
