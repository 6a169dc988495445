// Start-up: `shelter --headless --frames 1` from process start to exit, as a user runs it
// (its prefs database and log in a scratch folder, kept between runs as on a real machine).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

void BM_HeadlessOneFrame(benchmark::State& state) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("shelter-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(home);
  std::vector<std::string> args{SHELTER_BINARY, "--headless", "--frames", "1"};
  std::vector<std::string> env{"XDG_DATA_HOME=" + (home / "data").string(),
                               "XDG_STATE_HOME=" + (home / "state").string(),
                               "HOME=" + home.string()};
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 1 /* O_WRONLY */, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, SHELTER_BINARY, &quiet, nullptr, argv.data(), envp.data()) != 0) {
      state.SkipWithError("cannot start shelter");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("shelter did not exit 0");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_HeadlessOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
