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

std::vector<TextLine> ParseRichText(std::string_view text, Color base) {
  std::vector<TextLine> lines(1);
  std::vector<Color> stack{base};
  std::string run;
  auto flush = [&] {
    if (!run.empty()) {
      lines.back().push_back({std::move(run), stack.back()});
      run.clear();
    }
  };
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      flush();
      lines.emplace_back();
      ++i;
      continue;
    }
    if (c == '[') {
      if (const std::optional<Code> code = ReadCode(text, i, base.a)) {
        flush();
        if (code->kind == CodeKind::Color) {
          stack.push_back(code->color);
        } else if (stack.size() > 1) {
          stack.pop_back();
        }
        i += code->length;
        continue;
      }
    }
    run += c;
    ++i;
  }
  flush();
  return lines;
}

}  // namespace engine
