#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlAudioDevice.h"

namespace engine {
namespace {

// With SDL's dummy driver, or a driver that is not there, the game runs silent and says so
// once; the mixer keeps its own clock.
TEST(SdlAudioDeviceTest, WithoutADeviceRunsSilentAndSaysSoOnce) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  const std::string previous = saved ? saved : "";
  AudioMixer mixer;
  LogCapture log;
  for (const char* driver : {"dummy", "no-such-driver", "dummy"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    SdlAudioDevice device(mixer);
    EXPECT_FALSE(device.Open()) << driver;
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(mixer.deviceAttached());
  }
  if (saved) {
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  const std::string& text = log.text();
  const auto first = text.find("audio: no device, running silent");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("audio: no device", first + 1), std::string::npos) << text;
}

}  // namespace
}  // namespace engine
