#pragma once

#include <cstdint>

// Ad pacing, the level-won ad bonus and the banner switch; remote configuration may replace the
// four remote values once per run.
struct GameConfig {
  static inline int32_t InterstitialAdDuration = 30;
  static inline int32_t InterstitialAdDurationSomeTime = 30;
  static inline int32_t InterstitialAdDurationInGame = 30;
  static inline int32_t BonusGamePlay = 5;
  static inline int32_t PassLevelPrice = 5;
  static inline bool EnableBanner = false;
};
