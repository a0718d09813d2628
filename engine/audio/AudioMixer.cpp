#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(std::max(1, sampleRate)) {}

AudioMixer::VoiceId AudioMixer::CreateVoice() {
  std::lock_guard lock(mutex_);
  VoiceId id;
  if (free_.empty()) {
    id = static_cast<VoiceId>(voices_.size());
    voices_.emplace_back();
  } else {
    id = free_.back();
    free_.pop_back();
  }
  voices_[static_cast<size_t>(id)] = Voice{};
  voices_[static_cast<size_t>(id)].used = true;
  return id;
}

void AudioMixer::DestroyVoice(VoiceId id) {
  std::shared_ptr<const AudioClip> last;  // released after the lock
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (!v) return;
  last = std::move(v->clip);
  *v = Voice{};
  free_.push_back(id);
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  if (id < 0 || static_cast<size_t>(id) >= voices_.size()) return nullptr;
  Voice& v = voices_[static_cast<size_t>(id)];
  return v.used ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
  return const_cast<AudioMixer*>(this)->Find(id);
}

void AudioMixer::Play(VoiceId id, std::shared_ptr<const AudioClip> clip) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (!v) return;
  std::swap(v->clip, clip);
  v->position = 0.0;
  v->state = v->clip && v->clip->frames() > 0 ? VoiceState::Playing : VoiceState::Stopped;
}

void AudioMixer::Stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) {
    v->state = VoiceState::Stopped;
    v->position = 0.0;
  }
}

void AudioMixer::Pause(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void AudioMixer::UnPause(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

void AudioMixer::Set(VoiceId id, float volume, float pitch, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) {
    v->volume = std::clamp(volume, 0.0f, 1.0f);
    v->pitch = std::clamp(pitch, 0.0f, 3.0f);
    v->loop = loop;
  }
}

VoiceState AudioMixer::state(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  return v ? v->state : VoiceState::Stopped;
}

float AudioMixer::time(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  if (!v || !v->clip) return 0.0f;
  return static_cast<float>(v->position / v->clip->sampleRate());
}

std::shared_ptr<const AudioClip> AudioMixer::clip(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  return v ? v->clip : nullptr;
}

int AudioMixer::playingCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& v) { return v.state == VoiceState::Playing; }));
}

double AudioMixer::Step(const Voice& v) const {
  return static_cast<double>(v.clip->sampleRate()) / sampleRate_ * v.pitch;
}

void AudioMixer::Move(Voice& v, double frames) const {
  const double length = v.clip->frames();
  v.position += frames * Step(v);
  if (v.position < length) return;
  if (v.loop) {
    v.position = std::fmod(v.position, length);
  } else {
    v.state = VoiceState::Stopped;
    v.position = 0.0;
  }
}

void AudioMixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const size_t frames = out.size() / kChannels;
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.state != VoiceState::Playing || v.pitch <= 0.0f) continue;
    const std::span<const float> data = v.clip->samples();
    const int channels = v.clip->channels();
    const int length = v.clip->frames();
    const double step = Step(v);
    const float volume = v.volume;
    double pos = v.position;
    for (size_t f = 0; f < frames; ++f) {
      const int i0 = static_cast<int>(pos);
      const int i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
      const float frac = static_cast<float>(pos - i0);
      const size_t a = static_cast<size_t>(i0 * channels);
      const size_t b = static_cast<size_t>(i1 * channels);
      const float left = data[a] + (data[b] - data[a]) * frac;
      const float right = channels == 2 ? data[a + 1] + (data[b + 1] - data[a + 1]) * frac : left;
      out[2 * f] += left * volume;
      out[2 * f + 1] += right * volume;
      pos += step;
      if (pos >= length) {
        if (!v.loop) {
          v.state = VoiceState::Stopped;
          pos = 0.0;
          break;
        }
        pos = std::fmod(pos, static_cast<double>(length));
      }
    }
    v.position = pos;
  }
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
  std::lock_guard lock(mutex_);
  const double exact = advanceRemainder_ + std::max(0.0, seconds) * sampleRate_;
  const double frames = std::floor(exact);
  advanceRemainder_ = exact - frames;
  for (Voice& v : voices_) {
    if (v.state == VoiceState::Playing && v.pitch > 0.0f) Move(v, frames);
  }
}

}  // namespace engine
