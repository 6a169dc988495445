// ProgramRun: starts the game program (SHELTER_BINARY) as a player's shell would - its own home
// (data, state and HOME in a TempHome), the rest of the environment as the test's own (so
// sanitizer settings reach it), its working folder away from the build and source folders -
// waits for it and returns its exit code and what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ProgramResult {
  int exitCode = -1;   // -1: killed by a signal, or never started
  std::string output;  // standard output, then standard error unless kept apart
  std::string errors;  // standard error, when kept apart
};

struct ProgramRun {
  std::vector<std::string> args;
  std::filesystem::path home;
  std::vector<std::string> environment;  // extra NAME=VALUE entries, over the test's own
  std::string input;                     // written to its standard input (empty: none)
  bool separateErrors = false;           // standard error into `errors` instead of `output`

  ProgramResult Run() const;
};
