#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "foundation/UnitRecords.h"

enum class TASKMODE : int32_t { level = 0, chanllenge = 1 };
enum class PLANECTRLTYPE : int32_t { BUTTON = 0, GRAVITY = 1 };
// Users compare the numbers with thresholds, so the values are part of the contract.
enum class Quality : int32_t { Worst = 0, Low = 100, Medium = 200, High = 300 };

// Process-wide run-time state: the menu's choice for the battle, the battle's flags and geometry,
// the player's settings, screen ratios, the device quality tier, call signs and loading tips.
// Nothing is saved from here.
class GlobalInf {
 public:
  static inline bool loading_over = false;
  static inline bool gameover = false;
  static inline PlayerAtt CurPlayerAtt{};
  static inline TASKMODE gamemode = TASKMODE::level;
  static inline int CurrentLevel = 0;
  static inline int chanllengeid = 8;
  static inline int chanllenge_mode = 0;
  static inline bool menuuifirst = false;
  static inline bool gamefirst = false;
  static inline bool isInternalInjury = false;
  static inline PLANECTRLTYPE PlaneCtrlType = PLANECTRLTYPE::BUTTON;
  static inline bool ismusic = true;
  static inline bool issfx = true;
  static inline bool isinverty = false;
  static inline bool ishavespeedsmoke = false;
  // Screen width in UI units (the UI is 480 high), and screen pixels per UI unit; from the screen
  // size at start-up (InitScreen).
  static float screenRatioWidth;
  static float ratioReltoUI;
  static inline bool issetbegin = true;
  static inline int width = 0;
  static inline int height = 0;
  static inline int memory = 0;
  static inline int graphicMemory = 0;
  static inline engine::Vector3 centerpoint{};
  static inline int flyrange_AI = 4000;
  static inline int flyrange = 8000;
  static const std::array<std::string, 20> ai_names;
  static const std::array<std::string, 20> fri_names;
  static const std::array<std::string, 8> tips;
  static inline bool hasInit = false;
  static inline Quality currentQuality = Quality::Low;

  // The tier, measured once per process on the first read.
  static Quality CurrentQuality();
  // Measures the device and sets the tier and the global shader level of detail.
  static void DetectQuality();
  // Fixes the tier and the global shader level of detail that goes with it.
  static void SetQuality(Quality quality);
  // The tier of a device with this screen and memory (megabytes).
  static Quality QualityOf(int width, int height, int memory, int graphicMemory);
  // Applies the stored settings; does its work only on the first call of the process.
  static void SetBegin();
  // Computes the two screen ratios from the screen size now; called once the backend has sized
  // the screen (until then they hold the ratios of the default screen size).
  static void InitScreen();
};
