/*
 * Runs a program as a child process with its standard streams tied to files, then reads those
 * files back once it has ended. A plain run uses posix_spawn; a run as another user needs fork,
 * because the child must change its identity and test file access before exec. Both ways hand a
 * pid to the same waiting code. The home folder must already exist, and runs sharing one overwrite
 * each other's files.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

namespace {

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Keeps the equals sign, so "HOME=/a" gives "HOME=", which does not match "HOMEPAGE=/b". Every
// entry needs that sign.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=') + 1); }

// `entries`, then what `base` has under other names.
std::vector<std::string> Over(std::vector<std::string> entries,
                              const std::vector<std::string>& base) {
  // Names are collected first because `entries` grows in the loop below.
  std::vector<std::string> names;
  for (const std::string& entry : entries) names.push_back(NameOf(entry));
  for (const std::string& entry : base) {
    bool replaced = false;
    for (const std::string& name : names) replaced = replaced || entry.rfind(name, 0) == 0;
    if (!replaced) entries.push_back(entry);
  }
  return entries;
}

}  // namespace

ProgramResult ProgramRun::Run() const {
  const std::string binary = program.empty() ? std::string(SHELTER_BINARY) : program.string();
  std::vector<std::string> words{binary};
  words.insert(words.end(), args.begin(), args.end());

  std::vector<std::string> base;
  if (inheritEnvironment) {
    for (char** entry = environ; *entry != nullptr; ++entry) base.emplace_back(*entry);
  } else {
    base.emplace_back("PATH=/usr/bin:/bin");
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS"}) {
      if (const char* value = std::getenv(name)) base.push_back(std::string(name) + "=" + value);
    }
  }
  const std::vector<std::string> homeEntries{"XDG_DATA_HOME=" + (home / "data").string(),
                                             "XDG_STATE_HOME=" + (home / "state").string(),
                                             "HOME=" + home.string()};
  // The test's own entries win over the home's, the home's over the inherited ones.
  std::vector<std::string> env = Over(environment, Over(homeEntries, base));

  // These pointers lead into `words` and `env`, so neither may change before the program starts;
  // exec needs the closing null in both.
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
  const char* inputPath = input.empty() ? "/dev/null" : inputFile.c_str();

  ProgramResult result;
  pid_t pid = -1;
  if (user) {
    // Made before the fork, since allocating in the child could wait forever on a lock another
    // thread held.
    std::vector<std::string> readable;
    for (const std::filesystem::path& file : mustRead) readable.push_back(file.string());
    // Between fork and exec only calls that are safe in a child of a threaded process.
    const int in = open(inputPath, O_RDONLY | O_CLOEXEC);
    const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Sharing one descriptor gives both streams one file position, so neither overwrites the
    // other.
    const int err = separateErrors
                        ? open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
                        : out;
    pid = fork();
    if (pid == 0) {
      // Groups must change before setuid, which gives up the right to change them.
      if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
          chdir(home.c_str()) != 0 || setgroups(0, nullptr) != 0 || setgid(*user) != 0 ||
          setuid(*user) != 0) {
        _exit(126);
      }
      // A checkout in a folder closed to that user (a home of mode 0700): nothing to run.
      bool reachable = access(binary.c_str(), X_OK) == 0;
      // access() judges by the real user id, which setuid has already switched.
      for (const std::string& file : readable)
        reachable = reachable && access(file.c_str(), R_OK) == 0;
      if (!reachable) _exit(kCannotReach);
      execve(binary.c_str(), argv.data(), envp.data());
      // Reached only when execve fails; _exit skips the exit handlers copied from the parent.
      _exit(127);
    }
    // The -1 keeps a shared output descriptor from being closed twice.
    for (const int fd : {in, out, separateErrors ? err : -1}) {
      if (fd >= 0) close(fd);
    }
  } else {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (separateErrors) {
      posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0644);
    } else {
      // Actions run in the order added, so descriptor 1 must already be open here.
      posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    // Away from the build and source folders: the program finds its assets on its own.
    posix_spawn_file_actions_addchdir_np(&actions, home.c_str());
    const int failed =
        posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself instead of setting errno.
    if (failed != 0) {
      result.output = "cannot start " + binary + ": " + std::strerror(failed);
      return result;
    }
  }
  if (pid > 0) {
    int status = 0;
    if (limitSeconds > 0) {
      for (int tick = 0; waitpid(pid, &status, WNOHANG) == 0; ++tick) {
        // Ten polls make a second: with a limit of 2, the kill comes at tick 20. The second
        // waitpid then collects the child and its signal status.
        if (tick == limitSeconds * 10) {
          kill(pid, SIGKILL);
          waitpid(pid, &status, 0);
          break;
        }
        usleep(100 * 1000);
      }
    } else {
      waitpid(pid, &status, 0);
    }
    result.exited = WIFEXITED(status);
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
  }
  result.output = ReadFile(outputFile);
  if (separateErrors) result.errors = ReadFile(errorFile);
  return result;
}
