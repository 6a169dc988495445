// ProgramRun: starts the game program (or a copy of it) as a player's shell would - its own home
// (data, state and HOME, usually a TempHome), its working folder there, away from the build and
// source folders - waits for it and returns its exit status and what it printed. One helper for
// every test that starts the program, so each says only what is special about its run.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ProgramResult {
  bool exited = false;  // false: ended by a signal, or never started
  int exitCode = -1;    // -1 unless it exited
  std::string output;   // standard output, and standard error unless kept apart
  std::string errors;   // standard error, when kept apart
};

struct ProgramRun {
  std::vector<std::string> args;
  std::filesystem::path home;
  std::vector<std::string> environment;  // more NAME=VALUE entries, over the others
  // The test's own environment passed on (so sanitizer settings reach the program); false: only
  // the home's folders, PATH=/usr/bin:/bin and the sanitizers' settings.
  bool inheritEnvironment = true;
  std::filesystem::path program;  // empty: the game program of this build
  std::optional<uid_t> user;      // run as this user (the caller is root)
  // With `user`: files that user must be able to read (besides running the program); when one
  // is closed to it, the run exits kCannotReach without starting the program.
  std::vector<std::filesystem::path> mustRead;
  std::string input;  // written to its standard input (empty: /dev/null)
  // A hang guard, not a speed check: a run still going after this many seconds is killed and
  // reported as not exited (0: no limit).
  int limitSeconds = 0;
  bool separateErrors = false;  // standard error into `errors` instead of `output`

  // The exit status of a run as `user` who cannot reach the program or a `mustRead` file.
  static constexpr int kCannotReach = 125;

  ProgramResult Run() const;
};
