#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A run of text in one colour.
struct TextSegment {
  std::string text;
  Color color;

  bool operator==(const TextSegment&) const = default;
};

// One line of a label: its runs, in order (empty for an empty line).
using TextLine = std::vector<TextSegment>;

// Splits label text into lines at '\n' and into colour runs at inline codes:
// "[RRGGBB]" (six hex digits, any case) switches to that colour, keeping the base alpha;
// "[-]" returns to the colour before the last switch (and does nothing when none is open).
// Codes nest and stay open across line breaks. Anything else in brackets, and a bracket
// that is never closed, is ordinary text. Empty runs are dropped. Fills `lines`, reusing
// its storage: text that keeps its lines and runs is parsed again without allocating.
void ParseRichText(std::string_view text, Color base, std::vector<TextLine>& lines);

}  // namespace engine
