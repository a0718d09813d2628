#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

// Never freed, so sources destroyed late in the process still find them.
AudioMixer& AudioSystem::mixer() {
  static auto* mixer = new AudioMixer(kSampleRate);
  return *mixer;
}

AudioClipLibrary& AudioSystem::clips() {
  static auto* library = new AudioClipLibrary;
  return *library;
}

std::vector<AudioSource*>& AudioSystem::sources() {
  static auto* list = new std::vector<AudioSource*>;
  return *list;
}

void AudioSystem::EndFrame() {
  for (AudioSource* source : sources()) source->Sync();
  AudioMixer& m = mixer();
  if (!m.deviceAttached()) m.Advance(Time::unscaledDeltaTime);
}

}  // namespace engine
