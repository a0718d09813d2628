#include "combat/QualityTier.h"

#include "foundation/GlobalInf.h"

int QualityTier() {
  // The tier cached in GlobalInf; the command line or the device measurement sets it.
  return static_cast<int>(GlobalInf::currentQuality);
}

bool SetQualityTier(std::string_view value) {
  for (Quality q : {Quality::Worst, Quality::Low, Quality::Medium, Quality::High}) {
    if (value == std::to_string(static_cast<int>(q))) {
      GlobalInf::currentQuality = q;
      GlobalInf::hasInit = true;
      return true;
    }
  }
  return false;
}
