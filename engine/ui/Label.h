#pragma once

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Widget.h"

namespace engine {

// Text in the widget's rectangle, with inline colour codes ("[FF0000]red[-]") and line
// breaks; the widget's colour is the colour of uncoded text. The pivot's vertical part
// places the lines (top, middle, bottom); `alignment` the horizontal.
class Label : public Widget {
 public:
  std::string text;
  float fontSize = 20.0f;  // UI units
  TextAlignment alignment = TextAlignment::Left;

  // The text split into lines of colour runs (colours with alpha 1; the label's alpha
  // applies to all). Parsed again only after the text or colour changed.
  const std::vector<TextLine>& lines() const;

  bool Draw(UIDrawItem& item) const override;

 private:
  mutable std::string parsedText_;
  mutable Color parsedColor_;
  mutable bool parsed_ = false;
  mutable std::vector<TextLine> lines_;
};

}  // namespace engine
