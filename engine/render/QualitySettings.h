#pragma once

#include <array>

namespace engine {

// The quality level chosen for the device, 0 (lowest) to 5.
class QualitySettings {
 public:
  static constexpr std::array<const char*, 6> names{"Very Low", "Low",       "Medium",
                                                    "High",     "Very High", "Ultra"};

  static int GetQualityLevel() { return level_; }
  // Clamped to the levels there are.
  static void SetQualityLevel(int level) { level_ = level < 0 ? 0 : (level > 5 ? 5 : level); }

  // Samples per pixel asked for (0 or 1: none; 2, 4, 8: multisampling). A display that cannot
  // multisample sets it back to 0; a software rasteriser draws without.
  static inline int antiAliasing = 0;

 private:
  static inline int level_ = 5;
};

}  // namespace engine
