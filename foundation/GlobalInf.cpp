/*
 * Sorts the device into a quality tier and derives start-up settings from it. The first
 * CurrentQuality call measures through DetectQuality, which passes screen and memory sizes to
 * QualityOf and the result to SetQuality. SetBegin asks for the tier before it reads the settings
 * store, because the tier decides whether the stored sound settings count.
 */
#include "foundation/GlobalInf.h"

#include "engine/core/Device.h"
#include "engine/core/Screen.h"
#include "engine/render/Shader.h"
#include "foundation/PrefsKeys.h"

namespace {

float RatioWidth() {
  // A 1920 x 1080 screen gives 1920 * 480 / 1080 = 853.3 UI units, at 1080 / 480 = 2.25 pixels
  // each.
  return static_cast<float>(engine::Screen::width) * 480.0f / static_cast<float>(engine::Screen::height);
}
float RatioToUI() {
  return static_cast<float>(engine::Screen::height) / 480.0f;
}

}  // namespace

float GlobalInf::screenRatioWidth = RatioWidth();
float GlobalInf::ratioReltoUI = RatioToUI();

const std::array<std::string, 20> GlobalInf::ai_names = {
    "Viper", "Raven",   "Cobra", "Jackal", "Talon", "Scorpio", "Havoc", "Wraith", "Bandit", "Fang",
    "Onyx",  "Vulture", "Hydra", "Mamba",  "Razor", "Grendel", "Sable", "Kraken", "Diablo", "BlackJack"};

const std::array<std::string, 20> GlobalInf::fri_names = {
    "Eagle",  "Falcon", "Maverick", "Phoenix", "Hawk",  "Orion",  "Atlas",  "Comet",  "Ranger", "Blaze",
    "Skylar", "Nova",   "Griffin",  "Sparrow", "Titan", "Aurora", "Jester", "Gemini", "Archer", "McCoy"};

const std::array<std::string, 8> GlobalInf::tips = {
    "There is an aiming point before every enemy. Control your crosshair aim it.",
    "Missiles can't hit the target 100 percent. Find a right time.",
    "Sometimes it's easier to win in the dog fight when you pull away from enemy.",
    "When you feel hard to shoot enemy down, try to upgrade your equipments",
    "Aircraft carrier will produce enemy fights unceasingly, destroy it first.",
    "Slow down when you cross the canyon, it will easier.",
    "Slow down and find a right angle, you can even land on the runway.",
    "You can gain diamonds in challenge mode, don't miss it."};

Quality GlobalInf::QualityOf(int w, int h, int mem, int gmem) {
  // Both limits must hold, smallest screen first, since a small screen caps the tier: 2048 + 512
  // megabytes give Low at 320 x 240, Medium at 480 x 320 and High at 1280 x 720.
  if (w <= 320 && h <= 240) {
    if (mem < 350 || gmem < 140) return Quality::Worst;
    return Quality::Low;
  }
  if (w <= 481 && h <= 320) {
    if (gmem <= 64) return Quality::Worst;
    return mem + gmem <= 512 ? Quality::Low : Quality::Medium;
  }
  const int s = mem + gmem;
  if (s <= 256) return Quality::Worst;
  if (s <= 512) return Quality::Low;
  if (s <= 1500) return Quality::Medium;
  return Quality::High;
}

void GlobalInf::InitScreen() {
  screenRatioWidth = RatioWidth();
  ratioReltoUI = RatioToUI();
}

Quality GlobalInf::CurrentQuality() {
  if (!hasInit) DetectQuality();
  return currentQuality;
}

void GlobalInf::DetectQuality() {
  width = engine::Screen::width;
  height = engine::Screen::height;
  memory = engine::Device::systemMemorySize();
  graphicMemory = engine::Device::graphicsMemorySize();
  SetQuality(QualityOf(width, height, memory, graphicMemory));
}

void GlobalInf::SetQuality(Quality quality) {
  // Set here and not in DetectQuality, so a tier fixed beforehand is not measured over by
  // CurrentQuality.
  hasInit = true;
  currentQuality = quality;
  engine::Shader::globalMaximumLOD = static_cast<int>(quality) <= 100 ? 201 : 301;
}

void GlobalInf::SetBegin() {
  if (!issetbegin) return;
  // Worst and Low lose sound and smoke whatever is stored. A first measurement in this call also
  // fills graphicMemory, tested below.
  if (static_cast<int>(CurrentQuality()) < 150) {
    ismusic = false;
    issfx = false;
    ishavespeedsmoke = false;
  } else {
    ismusic = PrefsKeys::Get(PrefsKeys::ismusic) == 1;
    issfx = PrefsKeys::Get(PrefsKeys::issfx) == 1;
    ishavespeedsmoke = graphicMemory >= 100;
  }
  isinverty = PrefsKeys::Get(PrefsKeys::isinverty) != 0;
  PlaneCtrlType =
      PrefsKeys::Get(PrefsKeys::controltype) != 0 ? PLANECTRLTYPE::GRAVITY : PLANECTRLTYPE::BUTTON;
  // Cleared last; settings changed during play survive later calls.
  issetbegin = false;
}
