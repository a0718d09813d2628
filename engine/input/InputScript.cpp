/*
 * Turns the text of an input script into input events keyed by frame. Load reads the file line by
 * line and hands each line to ParseLine, which cuts off any comment, splits the rest into words
 * and checks them against the shape that the second word, the event kind, calls for. An empty
 * result from ParseLine has two meanings, told apart by the error string: still empty for a line
 * with nothing on it, filled for a bad one. Load skips the first and gives up on the second, so
 * its caller gets a complete script or none.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Splitting on '\r' as well lets lines that end in "\r\n" parse. The views point into text and are
// valid only as long as its characters are.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) {
      ++i;
    }
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') {
      ++i;
    }
    if (i > start) {
      words.push_back(text.substr(start, i - start));
    }
  }
  return words;
}

// The whole word has to be used up: "12x" fails because from_chars stops at the x. out may already
// be overwritten when this returns false.
template <typename T>
bool Number(std::string_view word, T& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  if (ec != std::errc() || ptr != end) {
    return false;
  }
  // from_chars reads "inf" and "nan" as valid floats, so they are refused here.
  if constexpr (std::is_floating_point_v<T>) {
    return std::isfinite(out);
  } else {
    return true;
  }
}

// Reads w[at] and w[at + 1] unchecked; the caller must have tested the word count first.
bool Position(const std::vector<std::string_view>& w, size_t at, Vector2& out) {
  return Number(w[at], out.x) && Number(w[at + 1], out.y);
}

}  // namespace

std::optional<InputScript::Line> InputScript::ParseLine(std::string_view text, std::string& error) {
  // Load passes the same string for every line and takes a non-empty one as failure, so old text
  // must not survive.
  error.clear();
  if (const size_t hash = text.find('#'); hash != std::string_view::npos) {
    text = text.substr(0, hash);
  }
  const std::vector<std::string_view> w = Words(text);
  if (w.empty()) {
    return std::nullopt;
  }
  Line line;
  if (!Number(w[0], line.frame) || line.frame < 0) {
    error = "the frame must be a whole number of 0 or more";
    return std::nullopt;
  }
  if (w.size() < 2) {
    error = "an event is missing after the frame";
    return std::nullopt;
  }
  InputEvent& e = line.event;
  const std::string_view kind = w[1];
  if (kind == "key") {
    e.kind = InputEvent::Kind::Key;
    if (w.size() != 4 || (w[3] != "down" && w[3] != "up")) {
      error = "expected: FRAME key NAME down|up";
      return std::nullopt;
    }
    e.key = KeyFromName(w[2]);
    if (e.key == KeyCode::None) {
      error = "unknown key \"" + Debug::Echo(w[2], 40) + "\"";
      return std::nullopt;
    }
    e.down = w[3] == "down";
    return line;
  }
  if (kind == "touch") {
    e.kind = InputEvent::Kind::Touch;
    // Without a fourth word the action stays empty, matches neither group below and fails the size
    // test.
    const std::string_view action = w.size() > 3 ? w[3] : std::string_view();
    const bool moving = action == "begin" || action == "move";
    const bool leaving = action == "end" || action == "cancel";
    // The counts include the frame and the kind: "12 touch 0 begin 100 200" has 6 words, "15 touch
    // 0 end" has 4. Five words, an X without its Y, are refused.
    const bool sized = moving ? w.size() == 6 : (leaving && (w.size() == 4 || w.size() == 6));
    if (!sized || !Number(w[2], e.id) || e.id < 0) {
      error = "expected: FRAME touch ID begin|move X Y, or FRAME touch ID end|cancel [X Y]";
      return std::nullopt;
    }
    e.phase = action == "begin"  ? TouchPhase::Began
              : action == "move" ? TouchPhase::Moved
              : action == "end"  ? TouchPhase::Ended
                                 : TouchPhase::Canceled;
    e.hasPosition = w.size() == 6;
    if (e.hasPosition && !Position(w, 4, e.position)) {
      error = "the position must be two numbers";
      return std::nullopt;
    }
    return line;
  }
  if (kind == "tilt") {
    e.kind = InputEvent::Kind::Acceleration;
    if (w.size() != 5 || !Number(w[2], e.acceleration.x) || !Number(w[3], e.acceleration.y) ||
        !Number(w[4], e.acceleration.z)) {
      error = "expected: FRAME tilt X Y Z";
      return std::nullopt;
    }
    return line;
  }
  error = "unknown event \"" + Debug::Echo(kind, 40) + "\"";
  return std::nullopt;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    Debug::LogError("input script " + Debug::Echo(path.string(), 200) + ": cannot be opened");
    return std::nullopt;
  }
  InputScript script;
  std::string text;
  std::string error;
  // Blank and comment lines count too, so the logged number matches the line in the file.
  for (int number = 1; std::getline(in, text); ++number) {
    if (std::optional<Line> line = ParseLine(text, error)) {
      script.lines.push_back(*line);
    } else if (!error.empty()) {
      Debug::LogError("input script " + Debug::Echo(path.string(), 200) + " line " + std::to_string(number) +
                      ": " + error + ": " + Debug::Echo(text));
      return std::nullopt;
    }
  }
  // The file may list frames in any order. The sort has to be stable: a "down" and an "up" of one
  // key in the same frame would mean something else if swapped.
  std::stable_sort(script.lines.begin(), script.lines.end(),
                   [](const Line& a, const Line& b) { return a.frame < b.frame; });
  return script;
}

}  // namespace engine
