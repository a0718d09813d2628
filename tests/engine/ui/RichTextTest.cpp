/*
 * Feeds marked-up strings to ParseRichText and compares the coloured runs of each line with
 * expected ones. Most checks pass through Describe, which flattens the parsed lines into one
 * string. That string carries no alpha and cuts colour channels to whole numbers, so the second
 * test compares Color values directly. Both fresh and reused output vectors are parsed into.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

// The alpha is 0.5 here and in the expected colours below, so a colour code that brought its own
// alpha would fail the direct comparisons.
const Color kBase(1, 1, 1, 0.5f);
const Color kRed(1, 0, 0, 0.5f);
const Color kGreen(0, 1, 0, 0.5f);
const Color kBlue(0, 0, 1, 0.5f);

// Runs of one line as "text@r,g,b" pieces, for compact expectations.
std::string Describe(const std::vector<TextLine>& lines) {
  // An empty line adds nothing between its separators, which is why "x\n\ny" gives two bars with
  // only spaces between. No lines at all and a single empty line both give "".
  std::string out;
  for (size_t l = 0; l < lines.size(); ++l) {
    if (l > 0) out += " | ";
    for (const TextSegment& s : lines[l]) {
      out += "<" + s.text + "@" + std::to_string(static_cast<int>(s.color.r)) +
             std::to_string(static_cast<int>(s.color.g)) + std::to_string(static_cast<int>(s.color.b)) + ">";
    }
  }
  return out;
}

std::vector<TextLine> Parse(std::string_view text) {
  std::vector<TextLine> lines;
  ParseRichText(text, kBase, lines);
  return lines;
}

// With an even depth the innermost code is green: for 40 the last i is 39, which is odd. As many
// pops follow as codes, so "y" is back in the base colour.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += i % 2 == 0 ? "[FF0000]" : "[00FF00]";
  text += "x";
  for (int i = 0; i < depth; ++i) text += "[-]";
  return text + "y";
}

TEST(RichTextTest, CodesAndLineBreaks) {
  struct Case {
    const char* text;
    const char* runs;
  };
  const Case cases[] = {
      {"plain", "<plain@111>"},
      {"[FF0000]Bandit[-]", "<Bandit@100>"},
      {"[ff0000]lower[-] case", "<lower@100>< case@111>"},
      {"a[FF0000]b[00FF00]c[-]d[-]e", "<a@111><b@100><c@010><d@100><e@111>"},
      {"[0000FF]never closed", "<never closed@001>"},
      {"[FF0000]one\ntwo[-]\nthree", "<one@100> | <two@100> | <three@111>"},
      {"x\n\ny", "<x@111> |  | <y@111>"},
      {"[-]extra pop[-]", "<extra pop@111>"},
      {"[FF0000", "<[FF0000@111>"},
      {"[GG0000]bad hex", "<[GG0000]bad hex@111>"},
      {"[FF00]short", "<[FF00]short@111>"},
      {"[FF00000]long", "<[FF00000]long@111>"},
      {"[b]bold[/b]", "<[b]bold[/b]@111>"},
      {"[-", "<[-@111>"},
      {"Let the plane takes off! Please [00ff00]press on[-] the accelerate button!",
       "<Let the plane takes off! Please @111><press on@010>< the accelerate button!@111>"},
      {"", ""},
  };
  const std::string deep = Nested(40);
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Parse(c.text)), c.runs) << c.text;
  }
  EXPECT_EQ(Describe(Parse(deep)), "<x@010><y@111>");
  // A label parses into the same lines again and again: whatever they held before, the
  // result is that of a fresh parse.
  std::vector<TextLine> reused;
  // The deep parse between cases leaves one line of two runs behind, so the next case has to
  // shrink it, as "" does, or grow it to three lines.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[pass == 0 ? i : std::size(cases) - 1 - i];
      ParseRichText(c.text, kBase, reused);
      EXPECT_EQ(Describe(reused), c.runs) << c.text;
      ParseRichText(deep, kBase, reused);
      EXPECT_EQ(Describe(reused), "<x@010><y@111>");
    }
  }
}

TEST(RichTextTest, CodeColourKeepsBaseAlpha) {
  const std::vector<TextLine> lines = Parse("[FF0000]r[-]w[0000FF]b");
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 3u);
  EXPECT_EQ(lines[0][0].color, kRed);
  EXPECT_EQ(lines[0][1].color, kBase);
  EXPECT_EQ(lines[0][2].color, kBlue);
  EXPECT_EQ(Parse("[00ff00]g")[0][0].color, kGreen);
  // A code with no text after it makes no run, yet the line itself exists, so indexing [0] is
  // valid.
  EXPECT_EQ(Parse("[80FF00]")[0].size(), 0u);
  // Hex 80 is 128, so red is about 0.502, which Describe would show as 0.
  EXPECT_NEAR(Parse("[80FF00]x")[0][0].color.r, 128 / 255.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
