#pragma once

#include <string>
#include <string_view>

// The device quality tier as its number (Worst 0, Low 100, Medium 200, High 300), as the
// combat code compares it with thresholds.
int QualityTier();

// Fixes the tier from a command-line value "0", "100", "200" or "300" (so both pool paths can
// be seen and tested); false, changing nothing, for any other text.
bool SetQualityTier(std::string_view value);
