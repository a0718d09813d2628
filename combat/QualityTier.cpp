#include "combat/QualityTier.h"

#include "foundation/GlobalInf.h"

int QualityTier() {
  return static_cast<int>(GlobalInf::CurrentQuality());
}

bool SetQualityTier(std::string_view value) {
  for (Quality q : {Quality::Worst, Quality::Low, Quality::Medium, Quality::High}) {
    if (value == std::to_string(static_cast<int>(q))) {
      GlobalInf::currentQuality = q;
      GlobalInf::hasInit = true;
      GlobalInf::SetShaderLevel();
      return true;
    }
  }
  return false;
}
