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
  std::string input;              // written to its standard input (empty: /dev/null)
  bool separateErrors = false;    // standard error into `errors` instead of `output`

  ProgramResult Run() const;
};
