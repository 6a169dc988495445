#include "support/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

bool Overrides(const std::string& variable, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (variable.rfind(name, 0) == 0) return true;
  }
  return false;
}

}  // namespace

ProgramResult ProgramRun::Run() const {
  std::vector<std::string> words{SHELTER_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<std::string> env{"XDG_DATA_HOME=" + (home / "data").string(),
                               "XDG_STATE_HOME=" + (home / "state").string(),
                               "HOME=" + home.string()};
  env.insert(env.end(), environment.begin(), environment.end());
  std::vector<std::string> replaced;
  for (const std::string& entry : env) replaced.push_back(entry.substr(0, entry.find('=') + 1));
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    if (!Overrides(variable, replaced)) env.push_back(variable);
  }
  std::vector<char*> argv;
  std::vector<char*> envp;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::filesystem::path outputFile = home / "output.txt";
  const std::filesystem::path errorFile = home / "errors.txt";
  const std::filesystem::path inputFile = home / "input.txt";
  if (!input.empty()) std::ofstream(inputFile) << input;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : inputFile.c_str(),
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  if (separateErrors) {
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  } else {
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  // Away from the build and source folders: the program finds its assets on its own.
  posix_spawn_file_actions_addchdir_np(&actions, home.c_str());
  ProgramResult result;
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, SHELTER_BINARY, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    result.output = std::string("cannot start ") + SHELTER_BINARY + ": " + std::strerror(failed);
    return result;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.output = ReadFile(outputFile);
  if (separateErrors) result.errors = ReadFile(errorFile);
  return result;
}
