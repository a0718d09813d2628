/*
 * Mixes voices that are addressed by their index in a vector. The game sets clip, state and
 * settings on a voice; Mix then adds each ready voice to the output, or Advance moves the
 * positions on silently. Positions count in the clip's own frames, with fractions, so differing
 * sample rates and pitch come down to one step size per output frame. A single mutex covers all
 * voice data, and the private helpers rely on their caller holding it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(std::max(1, sampleRate)) {}

// Reuses the most recently freed slot before growing the vector. Ids are indexes, so they stay
// valid when the vector reallocates, and a destroyed voice's id can be handed out again.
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
  // Locals are destroyed in reverse order, so declaring this before the lock frees a clip's
  // samples only after the mutex is released, without holding up the mix.
  std::shared_ptr<const AudioClip> last;  // released after the lock
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (!v) return;
  last = std::move(v->clip);
  *v = Voice{};
  free_.push_back(id);
}

// Call with the mutex held, and do not keep the pointer beyond it: CreateVoice may move the
// voices. Negative, too large and freed ids give null, which the public calls treat as no voice.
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
  // The old clip moves into the parameter, which outlives the lock, so it too is released outside
  // it. The state test below asks for frames only once the clip is made, because asking earlier
  // would run the recipe under the lock.
  std::swap(v->clip, clip);
  v->position = 0.0;
  // A clip still being made plays once it is there.
  v->state =
      v->clip && (!v->clip->made() || v->clip->frames() > 0) ? VoiceState::Playing : VoiceState::Stopped;
}

void AudioMixer::Stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) {
    // The clip stays on the voice, so clip() still reports it after a stop.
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
    // With no negative pitch, positions only ever move forward, which the end checks in Move and
    // MixVoice depend on.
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
  // Divides by the clip's rate, not the mixer's: frame 22050 of a 44100 Hz clip is 0.5 seconds.
  return static_cast<float>(v->position / v->clip->sampleRate());
}

std::shared_ptr<const AudioClip> AudioMixer::clip(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  return v ? v->clip : nullptr;
}

int AudioMixer::playingCount() const {
  std::lock_guard lock(mutex_);
  // Includes voices still waiting for their clip to be made, since those are already in the
  // Playing state.
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& v) { return v.state == VoiceState::Playing; }));
}

bool AudioMixer::Ready(Voice& v) {
  // Play grants the Playing state only with a clip present, so the state test must come before the
  // clip is dereferenced. Refusing pitch 0 also keeps the step above zero for the division in
  // MixVoice.
  if (v.state != VoiceState::Playing || v.pitch <= 0.0f || !v.clip->made()) return false;
  if (v.clip->frames() > 0) return true;
  v.state = VoiceState::Stopped;  // made empty
  return false;
}

double AudioMixer::Step(const Voice& v) const {
  // A 24000 Hz clip on a 48000 Hz mixer moves 0.5 frames per output frame at pitch 1, and 1 frame
  // at pitch 2.
  return static_cast<double>(v.clip->sampleRate()) / sampleRate_ * v.pitch;
}

void AudioMixer::Move(Voice& v, double frames) const {
  const double length = v.clip->frames();
  v.position += frames * Step(v);
  if (v.position < length) return;
  if (v.loop) {
    // Keeps the overshoot: with length 100, position 115 goes on at 15, even after several whole
    // loops.
    v.position = std::fmod(v.position, length);
  } else {
    v.state = VoiceState::Stopped;
    v.position = 0.0;
  }
}

void AudioMixer::MixVoice(Voice& v, float* out, size_t frames) const {
  const float* data = v.clip->samples().data();
  const size_t channels = static_cast<size_t>(v.clip->channels());
  const int length = v.clip->frames();
  const double step = Step(v);
  const float volume = v.volume;
  double pos = v.position;
  size_t f = 0;
  while (f < frames) {
    // A run of frames that stays clear of the clip's last frame needs no checks.
    const double room = (length - 1 - 1e-3 - pos) / step;
    // With length 100, position 0 and step 1, room is 98.999, so the run covers 99 frames,
    // positions 0 to 98, and reads no further than index 99. The small margin absorbs rounding
    // from the repeated additions. Negative room means an empty run, as with a clip of one frame.
    const size_t end = room >= 0.0 ? f + std::min(frames - f, static_cast<size_t>(room) + 1) : f;
    if (channels == 2) {
      for (; f < end; ++f, pos += step) {
        const auto i = static_cast<size_t>(pos);
        // The fraction blends this frame with the next: position 2.25 gives three quarters of
        // frame 2 and one quarter of frame 3.
        const float frac = static_cast<float>(pos - static_cast<double>(i));
        const float* s = data + 2 * i;
        out[2 * f] += (s[0] + (s[2] - s[0]) * frac) * volume;
        out[2 * f + 1] += (s[1] + (s[3] - s[1]) * frac) * volume;
      }
    } else {
      for (; f < end; ++f, pos += step) {
        const auto i = static_cast<size_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(i));
        const float s = (data[i] + (data[i + 1] - data[i]) * frac) * volume;
        // A mono clip sends the same value to both sides.
        out[2 * f] += s;
        out[2 * f + 1] += s;
      }
    }
    if (f == frames) break;
    // Near the end: a loop leads into its first frame, a one-shot holds its last.
    if (pos < length) {
      const auto i = static_cast<size_t>(pos);
      const size_t next = static_cast<int>(i) + 1 < length ? i + 1 : (v.loop ? 0 : i);
      const float frac = static_cast<float>(pos - static_cast<double>(i));
      const float* a = data + i * channels;
      const float* b = data + next * channels;
      const float left = a[0] + (b[0] - a[0]) * frac;
      const float right = channels == 2 ? a[1] + (b[1] - a[1]) * frac : left;
      out[2 * f] += left * volume;
      out[2 * f + 1] += right * volume;
      ++f;
      pos += step;
    }
    if (pos >= length) {
      if (!v.loop) {
        v.state = VoiceState::Stopped;
        // Rewinds a finished one-shot, so time() then reads 0; the rest of the buffer gets nothing
        // from this voice.
        pos = 0.0;
        break;
      }
      pos = std::fmod(pos, static_cast<double>(length));
    }
  }
  v.position = pos;
}

void AudioMixer::Mix(std::span<float> out) {
  // Voices add to the buffer, so it has to start at zero; it also stays silent when none is ready.
  std::fill(out.begin(), out.end(), 0.0f);
  const size_t frames = out.size() / kChannels;
  {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
      if (Ready(v)) MixVoice(v, out.data(), frames);
    }
  }
  // Limits the sum and not the single voices, and needs no lock because it touches only the
  // caller's buffer.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
  std::lock_guard lock(mutex_);
  // Carries the part of a frame left over: at 48000 Hz, 0.0001 seconds is 4.8 frames, so the first
  // call moves 4 and the next, with 0.8 carried, moves 5. Negative time counts as zero.
  const double exact = advanceRemainder_ + std::max(0.0, seconds) * sampleRate_;
  const double frames = std::floor(exact);
  advanceRemainder_ = exact - frames;
  for (Voice& v : voices_) {
    if (Ready(v)) Move(v, frames);
  }
}

}  // namespace engine
