#include "combat/QualityTier.h"

#include "foundation/GlobalInf.h"

int QualityTier() {
  return static_cast<int>(GlobalInf::CurrentQuality());
}

bool SetQualityTier(std::string_view value) {
  for (Quality q : {Quality::Worst, Quality::Low, Quality::Medium, Quality::High}) {
    if (value == std::to_string(static_cast<int>(q))) {
      // The device is still measured once (SetBegin reads its graphics memory); only the tier
      // is fixed.
      if (!GlobalInf::hasInit) GlobalInf::DetectQuality();
      GlobalInf::SetQuality(q);
      return true;
    }
  }
  return false;
}
