#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

const Color kBase(1, 1, 1, 0.5f);
const Color kRed(1, 0, 0, 0.5f);
const Color kGreen(0, 1, 0, 0.5f);
const Color kBlue(0, 0, 1, 0.5f);

// Runs of one line as "text@r,g,b" pieces, for compact expectations.
std::string Describe(const std::vector<TextLine>& lines) {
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
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(ParseRichText(c.text, kBase)), c.runs) << c.text;
  }
}

TEST(RichTextTest, CodeColourKeepsBaseAlpha) {
  const std::vector<TextLine> lines = ParseRichText("[FF0000]r[-]w[0000FF]b", kBase);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 3u);
  EXPECT_EQ(lines[0][0].color, kRed);
  EXPECT_EQ(lines[0][1].color, kBase);
  EXPECT_EQ(lines[0][2].color, kBlue);
  EXPECT_EQ(ParseRichText("[00ff00]g", kBase)[0][0].color, kGreen);
  EXPECT_EQ(ParseRichText("[80FF00]", kBase)[0].size(), 0u);
  EXPECT_NEAR(ParseRichText("[80FF00]x", kBase)[0][0].color.r, 128 / 255.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
