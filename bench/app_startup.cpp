#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts the game as a player does (a window, here on SDL's offscreen driver, with sound)
// in scene `scene` with a fresh data folder, and returns the seconds until it reports its
// first frame shown, or a negative number when it did not.
double StartUntilFirstFrame(int scene, const fs::path& dir) {
  fs::remove_all(dir);
  int out[2];
  if (pipe(out) != 0) return -1.0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  std::vector<std::string> args = {TIDEWING_EXECUTABLE,   "--fps",      "--frames",  "1", "--scene",
                                   std::to_string(scene), "--data-dir", dir.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen"};
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) env.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  double seconds = -1.0;
  if (spawned == 0) {
    FILE* child = fdopen(out[0], "r");
    char line[256];
    while (child != nullptr && std::fgets(line, sizeof line, child) != nullptr) {
      if (std::string(line).find("first frame") != std::string::npos) {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        break;
      }
    }
    if (child != nullptr) {
      while (std::fgets(line, sizeof line, child) != nullptr) {
      }
      std::fclose(child);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) seconds = -1.0;
  } else {
    close(out[0]);
  }
  return seconds;
}

// Wall time from starting the process to its first frame shown (menu: 0, battle: 2).
void BM_StartupToFirstFrame(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("tidewing-startup-" + std::to_string(::getpid()));
  for (auto _ : state) {
    const double seconds = StartUntilFirstFrame(static_cast<int>(state.range(0)), dir);
    if (seconds < 0.0) {
      state.SkipWithError("the game did not show a first frame (no offscreen OpenGL?)");
      break;
    }
    state.SetIterationTime(seconds);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_StartupToFirstFrame)
    ->ArgName("scene")
    ->Arg(0)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
