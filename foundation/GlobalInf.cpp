#include "foundation/GlobalInf.h"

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
