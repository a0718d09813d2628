/*
 * Logs audio calls into the newest living recorder. Each recorder remembers the one before it,
 * forming a stack; with none alive, calls are dropped.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

AudioRecorder* current = nullptr;

}  // namespace

AudioRecorder::AudioRecorder() : previous_(current) {
  current = this;
}

AudioRecorder::~AudioRecorder() {
  // Expects recorders to end newest first, as nested scopes do.
  if (current == this) current = previous_;
}

int AudioRecorder::Count(AudioCallKind kind, std::string_view clip) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
    return c.kind == kind && (clip.empty() || c.clip == clip);
  }));
}

const AudioCall* AudioRecorder::Last(std::string_view clip) const {
  // Searches from the back. The pointer leads into the vector, so use it before the next recorded
  // call or Clear.
  const auto it =
      std::find_if(calls_.rbegin(), calls_.rend(), [&](const AudioCall& c) { return c.clip == clip; });
  return it == calls_.rend() ? nullptr : &*it;
}

void AudioRecorder::Record(AudioCall call) {
  if (current) current->calls_.push_back(std::move(call));
}

}  // namespace engine
