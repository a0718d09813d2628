/*
 * Plays the mixer's output on SDL's default audio device: SDL's audio thread calls Pull, which has
 * the mixer fill the buffer. Open runs on the caller's thread or, through OpenInBackground, on a
 * helper that WaitOpen or Close joins. When opening fails, Silent logs once per process and
 * closes, which hands the mixer back its own clock.
 */
#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <atomic>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<bool> toldSilent{false};

}  // namespace

bool SdlAudioDevice::Silent(const char* why) {
  if (!toldSilent.exchange(true))
    Debug::LogWarning(std::string("audio: no device, running silent (") + why + ")");
  Close();
  return false;
}

bool SdlAudioDevice::Open() {
  if (isOpen()) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silent(SDL_GetError());
  subsystem_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver) return Silent("no driver");
  const std::string_view name(driver);
  if (name == "dummy" || name == "disk") return Silent(driver);

  SDL_AudioSpec want{};
  want.freq = mixer_.sampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kChannels;
  want.samples = 512;
  want.callback = &SdlAudioDevice::Pull;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return Silent(SDL_GetError());
  // The device opens paused, so the mixer is attached before the first callback can pull from it.
  mixer_.SetDeviceAttached(true);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioDevice::OpenInBackground() {
  // A finished helper still counts until WaitOpen or Close joins it, so another background attempt
  // needs one of them first.
  if (isOpen() || opener_ != nullptr) return;
  mixer_.SetDeviceAttached(true);  // nobody moves the voices on until the device pulls them
  opener_ = SDL_CreateThread(
      [](void* self) {
        static_cast<SdlAudioDevice*>(self)->Open();
        return 0;
      },
      "audio-open", this);
  if (opener_ == nullptr) Open();
}

bool SdlAudioDevice::WaitOpen() {
  if (opener_ != nullptr) {
    SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
  }
  return isOpen();
}

void SdlAudioDevice::Close() {
  // A failed Open on the helper thread gets here through Silent, and a thread cannot join itself.
  if (opener_ != nullptr && SDL_ThreadID() != SDL_GetThreadID(opener_)) WaitOpen();
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
    mixer_.SetDeviceAttached(false);
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
  // Needed without a device too: OpenInBackground attaches the mixer before anything is open.
  mixer_.SetDeviceAttached(false);
}

void SdlAudioDevice::Pull(void* self, uint8_t* stream, int length) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // SDL counts bytes, the mixer floats: 4096 bytes make a span of 1024.
  device->mixer_.Mix(
      std::span<float>(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float)));
}

}  // namespace engine
