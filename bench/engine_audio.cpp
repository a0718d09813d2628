#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "foundation/SoundClips.h"

namespace {

// 32 looping sources of the game's clips at assorted pitches and volumes; one 10 ms buffer
// of the device (480 frames at 48 kHz) is mixed per iteration.
void BM_Mix32Sources10ms(benchmark::State& state) {
  static const std::vector<std::shared_ptr<const engine::AudioClip>> clips = [] {
    std::vector<std::shared_ptr<const engine::AudioClip>> list;
    for (const char* name : {"music_battle", "engine_hum", "gun", "explosion", "hit_1", "warning",
                             "missile_launch", "ui_click"}) {
      list.push_back(SoundClips::Make(name));
    }
    return list;
  }();
  engine::AudioMixer mixer(48000);
  for (int i = 0; i < 32; ++i) {
    const auto id = mixer.CreateVoice();
    mixer.Set(id, 0.3f + 0.02f * static_cast<float>(i), 0.7f + 0.03f * static_cast<float>(i), true);
    mixer.Play(id, clips[static_cast<size_t>(i) % clips.size()]);
  }
  std::vector<float> out(480 * engine::AudioMixer::kChannels);
  for (auto _ : state) {
    mixer.Mix(out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["playing"] = mixer.playingCount();
}
BENCHMARK(BM_Mix32Sources10ms)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
