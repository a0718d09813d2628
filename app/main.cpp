/*
 * Turns the command line into one run of the game and an exit code. Parse fills an Options, main
 * copies it into static launch settings, opens a display if one is needed, initialises the engine,
 * loads the starting scene and runs either the headless or the windowed loop. Help, the data dump
 * and the drawing demo return before the engine is initialised here. The code is 2 for bad
 * arguments, a data folder that cannot be ensured or an input script that fails to load, and 1
 * when the display does not open or a screenshot is missing.
 */
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "combat/QualityTier.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/DataDir.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameRate.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/SoundClips.h"
#include "menus/MainUI.h"
#include "menus/MidLoading.h"
#include "scenes/GameScenes.h"
#include "scenes/RenderDemo.h"
#include "scenes/UISprites.h"

namespace {

// The ranges quoted here repeat the checks in Parse (levels 0..47, challenges 6..9 and so on), so
// a changed limit has to be changed in both places.
constexpr const char* kUsage =
    "usage: tidewing [options]\n"
    "  --help                  list the options and exit\n"
    "  --headless              no window: frames as fast as possible with a fixed frame time\n"
    "  --demo                  the drawing demo: a fighter over sea and an island, a label, a button, a bar\n"
    "  --frames N              stop after N frames (N >= 1)\n"
    "  --seed S                seed of the random numbers (0..4294967295)\n"
    "  --data-dir DIR          the data folder (settings and progress)\n"
    "  --input FILE            a scripted input feed\n"
    "  --scene N               the scene to start in (0 menu, 1 transition, 2 battle)\n"
    "  --level N               start campaign level N (0..47) through the transition scene\n"
    "  --challenge M:D         start challenge M (6 survival, 7 team death match, 8 defend the base,\n"
    "                          9 free for all) at difficulty D (0..2) through the transition scene\n"
    "  --quality T             the device quality tier instead of the measured one (0, 100, 200, 300)\n"
    "  --screenshot-at F:FILE  save a screenshot after frame F into FILE (repeatable)\n"
    "  --dump-data             print a summary of the two data stores and exit\n"
    "  --fps                   print the start-up time, then the frame rate once a second\n";

// The defaults describe a windowed run that starts in scene 0. There is no field for --quality,
// because Parse applies that option at once through SetQualityTier.
struct Options {
  bool help = false;
  bool headless = false;
  bool dumpData = false;
  bool demo = false;
  bool fps = false;
  int frames = 0;  // 0: until the game quits
  uint32_t seed = 0;
  std::string dataDir;
  std::string input;
  int scene = 0;
  // A battle chosen on the command line: level, or challenge id and difficulty (-1: none).
  int level = -1;
  int challenge = -1;
  int difficulty = 0;
  std::vector<engine::LaunchOptions::Screenshot> screenshots;
};

// Prints a one-line error naming the option; the caller exits with 2.
bool Fail(const std::string& message) {
  std::fprintf(stderr, "tidewing: %s (see --help)\n", message.c_str());
  // The fixed false lets a caller report and leave in one statement, both in Parse and in its
  // value lambda.
  return false;
}

// Command-line input fit to echo in an error line: cut and escaped.
std::string Quote(std::string_view text) {
  return "\"" + engine::Debug::Echo(text, 80) + "\"";
}

// Accepts the text only if the whole of it is one number that fits T. from_chars stops at the
// first foreign character, so "12x" fails on ptr != end, and 4294967296 fails as out of range for
// a 32-bit seed. Spaces and a leading plus are refused too. After "12x" out already holds 12, so
// callers must not use it when this returns false.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Walks the arguments once and stops at the first error. A repeated option overwrites its earlier
// value, except --screenshot-at, which adds to the list. Since --help merely sets a flag, a bad
// option elsewhere on the line still ends the run with the error instead of the usage text.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the following argument as the value and moves i past it, so the loop does not read it
    // as an option. Dashes are not examined: in "--data-dir --demo" the folder is "--demo".
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) return Fail(std::string(arg) + " needs a value");
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--help") {
      o.help = true;
    } else if (arg == "--demo") {
      o.demo = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--dump-data") {
      o.dumpData = true;
    } else if (arg == "--fps") {
      o.fps = true;
    } else if (arg == "--frames") {
      if (!value(v)) return false;
      // Zero is refused here because a stored 0 means that there is no frame limit.
      if (!ParseNumber(v, o.frames) || o.frames < 1) {
        return Fail("--frames needs a whole number of at least 1, not " + Quote(v));
      }
    } else if (arg == "--seed") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.seed)) return Fail("--seed needs a whole number 0..4294967295, not " + Quote(v));
    } else if (arg == "--data-dir") {
      if (!value(v)) return false;
      // An empty folder would look the same to main as the option not being given.
      if (v.empty()) return Fail("--data-dir needs a folder");
      o.dataDir = v;
    } else if (arg == "--input") {
      if (!value(v)) return false;
      // The overload with an error code does not throw, so a path that cannot be examined ends in
      // the same message as a missing file.
      std::error_code ec;
      if (!std::filesystem::is_regular_file(std::string(v), ec)) {
        return Fail("--input: no input feed file " + Quote(v));
      }
      o.input = v;
    } else if (arg == "--scene") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.scene) || o.scene < 0 || o.scene > 2) {
        return Fail("--scene needs 0, 1 or 2, not " + Quote(v));
      }
    } else if (arg == "--level") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.level) || o.level < 0 || o.level > 47) {
        return Fail("--level needs a level 0..47, not " + Quote(v));
      }
    } else if (arg == "--challenge") {
      if (!value(v)) return false;
      const size_t colon = v.find(':');
      if (colon == std::string_view::npos || !ParseNumber(v.substr(0, colon), o.challenge) ||
          !ParseNumber(v.substr(colon + 1), o.difficulty) || o.challenge < 6 || o.challenge > 9 ||
          o.difficulty < 0 || o.difficulty > 2) {
        return Fail("--challenge needs MODE:DIFFICULTY with MODE 6..9 and DIFFICULTY 0..2, not " + Quote(v));
      }
    } else if (arg == "--quality") {
      if (!value(v)) return false;
      if (!SetQualityTier(v)) return Fail("--quality needs 0, 100, 200 or 300, not " + Quote(v));
    } else if (arg == "--screenshot-at") {
      if (!value(v)) return false;
      // The split is at the first colon, so the file name may hold more of them: "120:a:b.png" is
      // frame 120 and file "a:b.png". The npos test must come first, since npos + 1 wraps to 0 and
      // a bare "5" would otherwise pass as frame 5 with file "5".
      const size_t colon = v.find(':');
      engine::LaunchOptions::Screenshot shot;
      if (colon == std::string_view::npos || !ParseNumber(v.substr(0, colon), shot.frame) || shot.frame < 1 ||
          colon + 1 >= v.size()) {
        return Fail("--screenshot-at needs FRAME:FILE with FRAME >= 1, not " + Quote(v));
      }
      shot.file = v.substr(colon + 1);
      o.screenshots.push_back(std::move(shot));
    } else {
      return Fail("unknown option " + Quote(arg));
    }
  }
  // Checks between options wait until the loop is over, because options may come in any order:
  // "--screenshot-at 50:a.png --frames 20" fails just as it does the other way round.
  if (o.level >= 0 && o.challenge >= 0) return Fail("--level and --challenge choose two battles");
  for (const auto& shot : o.screenshots) {
    if (o.frames > 0 && shot.frame > o.frames) {
      return Fail("--screenshot-at frame " + std::to_string(shot.frame) +
                  " is past the last frame (--frames " + std::to_string(o.frames) + ")");
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) return 2;
  if (o.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (o.dumpData) return DataAssets::DumpData();
  if (!o.dataDir.empty()) engine::DataDir::Set(o.dataDir);
  if (!engine::DataDir::Ensure()) return 2;
  engine::LaunchOptions::headless = o.headless;
  // Headless runs are the same on every host: they always have a network (the services are local).
  if (o.headless) engine::Device::SetInternetReachability(engine::InternetReachability::ViaLocalArea);
  engine::LaunchOptions::inputFile = o.input;
  engine::LaunchOptions::screenshots = o.screenshots;
  engine::FrameRate::print = o.fps;

  // The demo gets its own options and loop. It leaves before the sprite painter starts and before
  // the game's scenes are registered.
  if (o.demo) {
    RenderDemoOptions d;
    d.headless = o.headless;
    d.frames = o.frames;
    return RunRenderDemo(d);
  }

  // A window, or an offscreen surface when a headless run wants a screenshot; the sprites
  // are painted meanwhile.
  std::thread painter([] { UISprites::Paint(engine::SpriteAtlas::Default()); });
  engine::SdlDisplay display;
  bool opened = true;
  // A headless run without screenshots needs no display: opened stays true, the display stays
  // closed, and the headless loop below gets a null render target.
  if (!o.headless || !o.screenshots.empty()) {
    engine::DisplayOptions d;
    d.offscreen = o.headless;
    opened = display.Open(d);
  }
  // The join comes before the early return, because destroying a std::thread that is still
  // joinable terminates the process.
  painter.join();
  if (!opened) return 1;

  RegisterGameScenes();
  engine::Engine::Init(o.seed);
  GlobalInf::InitScreen();
  engine::PlayerPrefs::Open(engine::DataDir::Get());
  // The engine is already initialised at this point, so a failed script has to go through Shutdown
  // before leaving.
  if (!o.input.empty() && !engine::Input::LoadScript(o.input)) {
    engine::Engine::Shutdown();
    return 2;
  }
  // A battle chosen here goes through the transition scene as the menus' choice would.
  if (o.level >= 0 || o.challenge >= 0) {
    GlobalInf::gamemode = o.level >= 0 ? TASKMODE::level : TASKMODE::chanllenge;
    if (o.level >= 0) GlobalInf::CurrentLevel = o.level;
    if (o.challenge >= 0) {
      GlobalInf::chanllengeid = o.challenge;
      GlobalInf::chanllenge_mode = o.difficulty;
    }
    // With "--level 5" the scene is still 0, so it becomes 1 and the transition leads on to scene
    // 2. An explicit "--scene 2" is kept and skips the transition, while an explicit 0 cannot be
    // told from the default.
    if (o.scene == 0) o.scene = 1;
    MidLoading::loadlevel = 2;
  }
  // Straight into the battle scene: it is the scene to which the transition would have led.
  if (o.scene == 2) MidLoading::loadlevel = 2;
  // Straight into a battle: the stored settings and loadout apply as the menu would have applied them.
  if (o.scene >= 1) GlobalInf::SetBegin();
  // Scene 1 gets the loadout only when it leads to the battle; a plain "--scene 1" does not.
  if (o.scene == 2 || (o.scene == 1 && MidLoading::loadlevel == 2)) MainUI::PlaceStoredLoadout();
  engine::SceneManager::LoadScene(o.scene);
  int frames = 0;
  if (o.headless) {
    engine::RenderSystem::SetTarget(display.isOpen() ? &display : nullptr);
    frames = engine::HeadlessBackend::Run(o.frames);
    // The target points to a local of main, so it is cleared before that object goes away.
    engine::RenderSystem::SetTarget(nullptr);
  } else {
    // The clips are registered (not made) before the first frame; a helper thread makes them
    // and another opens the audio device while the first frames show (a clip played before is
    // made on the spot, and plays once the device is open).
    engine::SdlAudioDevice audio(engine::AudioSystem::mixer());
    SoundClips::RegisterAll(engine::AudioSystem::clips());
    engine::AudioSystem::clips().MakeInBackground();
    audio.OpenInBackground();
    frames = engine::SdlBackend::Run(display, o.frames);
    // The clip maker stops first, then the device closes, both while the engine that owns the
    // mixer and clips is still up.
    engine::AudioSystem::clips().StopMaking();
    audio.Close();
  }
  // The scene is copied and the counters are printed before Shutdown, while there is still a scene
  // to report on.
  const engine::Scene scene = engine::SceneManager::GetActiveScene();
  std::printf("tidewing: %d frames, %.3f s simulated, %d objects, scene %d \"%s\"\n", frames,
              engine::Time::time, engine::Engine::objectCount(), scene.buildIndex, scene.name.c_str());
  engine::Engine::Shutdown();
  // A screenshot asked for and not written fails the run.
  return engine::ScreenCapture::AllTaken(o.screenshots) ? 0 : 1;
}
