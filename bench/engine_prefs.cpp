/*
 * Measures what committing preferences at the end of a frame costs, with 100 changed keys and with
 * none. Each benchmark works on a TempStore, which opens the store in a fresh folder and cleans up
 * on every way out, and skips itself if opening fails.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// A store opened in a temporary folder of its own, removed afterwards.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "tidewing-bench-prefs-XXXXXX").string();
    // mkdtemp writes the final name into the string itself. On failure dir_ stays empty, and Open
    // is not called.
    if (mkdtemp(pattern.data())) dir_ = pattern;
    opened_ = !dir_.empty() && engine::PlayerPrefs::Open(dir_);
  }
  ~TempStore() {
    engine::PlayerPrefs::Close();
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // matters in a destructor. The store is closed before its folder goes.
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  bool opened() const { return opened_; }

 private:
  fs::path dir_;
  bool opened_ = false;
};

// One frame that changed 100 keys: the commit alone is timed.
void BM_PrefsEndFrame100Changes(benchmark::State& state) {
  TempStore store;
  if (!store.opened()) {
    state.SkipWithError("cannot open the store");
    return;
  }
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back("levelstar" + std::to_string(i));
  int32_t value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new number each round makes all 100 writes real changes.
    ++value;
    for (const std::string& key : keys) engine::PlayerPrefs::SetInt(key, value);
    state.ResumeTiming();
    engine::PlayerPrefs::EndFrame();
  }
}
BENCHMARK(BM_PrefsEndFrame100Changes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PrefsEndFrameNoChange(benchmark::State& state) {
  TempStore store;
  if (!store.opened()) {
    state.SkipWithError("cannot open the store");
    return;
  }
  engine::PlayerPrefs::SetInt("coin", 200);
  // Commits the one write beforehand, so the timed calls find nothing pending.
  engine::PlayerPrefs::EndFrame();
  for (auto _ : state) engine::PlayerPrefs::EndFrame();
}
BENCHMARK(BM_PrefsEndFrameNoChange);

}  // namespace
