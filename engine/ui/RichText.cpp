/*
 * Reads the text once, sending each character either to the current run or, as part of a colour
 * code, to a stack of colours. A code closes the run, and the next character opens one in the
 * colour then on top. Lines and runs left from an earlier parse are overwritten in place and the
 * surplus is cut off at the end.
 */
#include "engine/ui/RichText.h"

#include <optional>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class CodeKind { Color, Pop };

struct Code {
  CodeKind kind = CodeKind::Pop;
  Color color;
  size_t length = 0;
};

// The code starting at text[i] (which is '['), if it is one.
std::optional<Code> ReadCode(std::string_view text, size_t i, float alpha) {
  if (text.compare(i, 3, "[-]") == 0) {
    return Code{CodeKind::Pop, Color(), 3};
  }
  // A colour code takes 8 characters; the length is checked first so that text[i + 7] stays in
  // range.
  if (i + 8 > text.size() || text[i + 7] != ']') {
    return std::nullopt;
  }
  int channel[3];
  for (int c = 0; c < 3; ++c) {
    const int hi = HexDigit(text[i + 1 + 2 * c]);
    const int lo = HexDigit(text[i + 2 + 2 * c]);
    if (hi < 0 || lo < 0) {
      return std::nullopt;
    }
    channel[c] = hi * 16 + lo;
  }
  return Code{CodeKind::Color, Color(channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, alpha),
              8};
}

}  // namespace

void ParseRichText(std::string_view text, Color base, std::vector<TextLine>& lines) {
  // The colour stack: a few levels in place, deeper ones (rare) on the heap.
  constexpr size_t kInPlace = 16;
  Color inPlace[kInPlace] = {base};
  std::vector<Color> deeper;
  size_t depth = 1;
  // Levels 1 to 16 live in the array and those above in the vector, so depth alone tells where the
  // top is.
  auto top = [&] { return depth <= kInPlace ? inPlace[depth - 1] : deeper.back(); };
  if (lines.empty()) lines.emplace_back();
  size_t line = 0, runs = 0;  // the line being filled and its finished runs
  bool open = false;          // lines[line][runs] is the run being written
  auto write = [&](char c) {
    TextLine& l = lines[line];
    if (!open) {
      if (runs == l.size()) l.emplace_back();
      // Clearing an old run instead of replacing it lets its string storage be reused.
      l[runs].text.clear();
      l[runs].color = top();
      open = true;
    }
    l[runs].text += c;
  };
  // Runs open at their first character, so "[FF0000][-]a" yields a single run, in the base colour.
  auto flush = [&] {
    if (open) ++runs;
    open = false;
  };
  auto endLine = [&] {
    flush();
    lines[line].resize(runs);
  };
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      endLine();
      if (++line == lines.size()) lines.emplace_back();
      runs = 0;
      ++i;
      continue;
    }
    if (c == '[') {
      if (const std::optional<Code> code = ReadCode(text, i, base.a)) {
        flush();
        if (code->kind == CodeKind::Color) {
          if (depth < kInPlace) {
            inPlace[depth] = code->color;
          } else {
            deeper.push_back(code->color);
          }
          ++depth;
        } else if (depth > 1) {
          // Leaving level 17 or above drops a heap entry; lower down, the next push overwrites the
          // slot. The base colour at level 1 is never popped.
          if (depth > kInPlace) deeper.pop_back();
          --depth;
        }
        i += code->length;
        continue;
      }
    }
    write(c);
    ++i;
  }
  // The last line has no line break to end it. For "a\n" it is an empty second line.
  endLine();
  lines.resize(line + 1);
}

}  // namespace engine
