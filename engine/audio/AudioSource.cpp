/*
 * Gives a game object a sound by owning one mixer voice from construction to destruction. Calls
 * are logged first and then passed to the mixer by voice id, so playback state lives there and not
 * here. Each source also keeps itself in the audio system's list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

AudioSource::AudioSource() : voice_(AudioSystem::mixer().CreateVoice()) {
  AudioSystem::sources().push_back(this);
}

// A copy takes the settings but gets its own voice, so it starts silent even if the original is
// playing.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      voice_(AudioSystem::mixer().CreateVoice()) {
  AudioSystem::sources().push_back(this);
}

AudioSource::~AudioSource() {
  std::erase(AudioSystem::sources(), this);
  AudioSystem::mixer().DestroyVoice(voice_);
}

void AudioSource::OnDestroy() {
  // Only silences the voice; the destructor gives it back, so calls made in between still have a
  // valid id.
  AudioSystem::mixer().Stop(voice_);
}

void AudioSource::Record(AudioCallKind kind) const {
  AudioRecorder::Record({kind, gameObject() ? gameObject()->name : std::string(),
                         clip ? clip->name() : std::string(), volume, pitch, loop, Time::frameCount});
}

void AudioSource::Sync() const {
  // The settings are plain fields, so a change reaches the mixer only when they are pushed like
  // this.
  AudioSystem::mixer().Set(voice_, volume, pitch, loop);
}

void AudioSource::Play() {
  Record(AudioCallKind::Play);
  AudioMixer& mixer = AudioSystem::mixer();
  Sync();
  // A clip not made yet goes first to the library's helper, and plays from its beginning
  // once made; with no helper it is made here, not under the mixer's lock.
  if (clip && !AudioSystem::clips().MakeSoon(clip)) clip->Make();
  // Play resumes a paused voice if the clip is unchanged; in other cases it starts from the
  // beginning, even when already playing.
  if (clip && mixer.state(voice_) == VoiceState::Paused && mixer.clip(voice_) == clip) {
    mixer.UnPause(voice_);
  } else {
    mixer.Play(voice_, clip);
  }
}

void AudioSource::Stop() {
  Record(AudioCallKind::Stop);
  AudioSystem::mixer().Stop(voice_);
}

void AudioSource::Pause() {
  Record(AudioCallKind::Pause);
  AudioSystem::mixer().Pause(voice_);
}

void AudioSource::UnPause() {
  Record(AudioCallKind::UnPause);
  AudioSystem::mixer().UnPause(voice_);
}

bool AudioSource::isPlaying() const {
  // Also true while the voice waits for its clip to be made.
  return AudioSystem::mixer().state(voice_) == VoiceState::Playing;
}

float AudioSource::time() const {
  return AudioSystem::mixer().time(voice_);
}

}  // namespace engine
