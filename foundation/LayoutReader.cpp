/*
 * Reads an indented text layout into a tree of nodes and builds scene objects with their edit
 * tools from it. Parse strips comments, turns the indent into a depth and has ParseLine check each
 * line against the tool table. Build then walks the tree: each object is created, its children
 * follow, and its tool comes last. Build looks settings up without testing for them, so the nodes
 * must come from a successful Parse. Both stop at the first error and report it with file and
 * line; nothing here removes the objects created before it.
 */
#include "foundation/LayoutReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "foundation/DataController.h"
#include "foundation/EditAllLevel.h"
#include "foundation/EditAllStep.h"
#include "foundation/EditAllcha.h"
#include "foundation/EditChaMode.h"
#include "foundation/Editbuild.h"
#include "foundation/editlevel.h"
#include "foundation/editsteppos.h"

namespace {

struct ToolSpec {
  std::string_view name;
  std::vector<std::string_view> keys;  // all required
};

// A new tool needs an entry here and a branch in Builder::Tool; with the entry alone its lines are
// accepted but no component is attached. Tools that switch their children also belong in
// Builder::Node.
const ToolSpec kTools[] = {
    {"EditAllLevel", {}},        {"editlevel", {"level"}}, {"EditAllStep", {}},
    {"editsteppos", {"stepid"}}, {"EditAllcha", {}},       {"EditChaMode", {"challmode", "modetype"}},
    {"Editbuild", {"issea"}},
};

// Splits at runs of blanks and tabs. The words are views into s, whose text must outlive them.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

bool ParseFloat(std::string_view s, float& out) {
  // from_chars does not take a leading plus, so one is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole word must be used up, so "12abc" fails; isfinite refuses "inf" and "nan", which
  // from_chars reads as numbers.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool ParseInt(std::string_view s, int32_t& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // "3.5" stops at the point and fails, as does a value beyond 32 bits.
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

bool ValidName(std::string_view name) {
  for (char c : name) {
    // 33 to 126 is visible ASCII without the blank; the three excluded characters start a comment,
    // a tool and a setting's value.
    if (c < 33 || c > 126 || c == '#' || c == ':' || c == '=') return false;
  }
  return !name.empty();
}

// Parses one line (without its indent) into a node; false with the reason.
bool ParseLine(std::string_view body, LayoutNode& node, std::string& reason) {
  const size_t colon = body.find(':');
  // Without a colon substr takes the whole body, and the line describes a plain object.
  const std::vector<std::string_view> marker = Words(body.substr(0, colon));
  if (marker.empty()) {
    reason = "a line needs an object name";
    return false;
  }
  if (!ValidName(marker[0])) {
    reason = "\"" + std::string(marker[0]) + "\" is not a valid object name";
    return false;
  }
  node.name = std::string(marker[0]);
  if (marker.size() != 1 && marker.size() != 4 && marker.size() != 7) {
    reason = "expected a name, then optionally 3 position and 3 rotation numbers";
    return false;
  }
  for (size_t i = 1; i < marker.size(); ++i) {
    engine::Vector3& v = i < 4 ? node.pos : node.rot;
    // Words 1 to 3 fill pos and 4 to 6 fill rot: word 5 is (5 - 1) % 3 = 1, the second component
    // of rot.
    if (!ParseFloat(marker[i], v[static_cast<int>((i - 1) % 3)])) {
      reason = "\"" + std::string(marker[i]) + "\" is not a number";
      return false;
    }
  }
  if (colon == std::string_view::npos) return true;

  const std::vector<std::string_view> tool = Words(body.substr(colon + 1));
  if (tool.empty()) {
    reason = "a tool name must follow \":\"";
    return false;
  }
  const ToolSpec* setup = nullptr;
  for (const ToolSpec& t : kTools) {
    if (t.name == tool[0]) setup = &t;
  }
  if (!setup) {
    reason = "unknown tool \"" + std::string(tool[0]) + "\"";
    return false;
  }
  node.tool = std::string(tool[0]);
  for (size_t i = 1; i < tool.size(); ++i) {
    const size_t eq = tool[i].find('=');
    const std::string key(tool[i].substr(0, eq));
    if (eq == std::string_view::npos ||
        std::find(setup->keys.begin(), setup->keys.end(), key) == setup->keys.end()) {
      reason = "unknown setting \"" + std::string(tool[i]) + "\" of " + node.tool;
      return false;
    }
    int32_t value = 0;
    if (!ParseInt(tool[i].substr(eq + 1), value) || (key == "issea" && value != 0 && value != 1)) {
      reason = "bad value in \"" + std::string(tool[i]) + "\"";
      return false;
    }
    // emplace leaves an existing key alone and reports it, which exposes a repeated setting.
    if (!node.settings.emplace(key, value).second) {
      reason = "setting \"" + key + "\" given twice";
      return false;
    }
  }
  // This keeps the promise Builder::Tool relies on when it fetches a setting with at(), which
  // throws on a missing key.
  for (std::string_view key : setup->keys) {
    if (!node.settings.count(std::string(key))) {
      reason = node.tool + " needs the setting " + std::string(key);
      return false;
    }
  }
  return true;
}

// Builds the objects of a layout and checks their settings against the store.
class Builder {
 public:
  Builder(const std::string& file, const DataController& store, LayoutCoverage& coverage)
      : file_(file), store_(store), coverage_(coverage) {}

  // The tools under a batch tool get their switch from it; every other tool's is turned on here.
  bool Node(const LayoutNode& node, engine::Transform* parent, bool underbatch) {
    engine::GameObject* obj = engine::GameObject::Create(node.name, parent);
    obj->transform()->SetLocalPosition(node.pos);
    obj->transform()->SetLocalEulerAngles(node.rot);
    // The flag reaches direct children only: an editlevel right under EditAllLevel is left
    // switched off, one inside a plain group in between is switched on.
    const bool batch = node.tool == "EditAllLevel" || node.tool == "EditAllStep" || node.tool == "EditAllcha";
    for (const LayoutNode& child : node.children) {
      if (!Node(child, obj->transform(), batch)) return false;
    }
    // The children must exist by now: Editbuild looks for its containers among them and EditAllcha
    // collects their EditChaMode components.
    return Tool(node, *obj, !underbatch);
  }
  const std::string& error() const { return error_; }

 private:
  bool Fail(const LayoutNode& node, const std::string& reason) {
    error_ = file_ + ":" + std::to_string(node.line) + ": " + reason;
    return false;
  }

  template <class Set, class Key>
  bool Once(Set& seen, Key key, const LayoutNode& node, const std::string& what) {
    if (seen.insert(key).second) return true;
    return Fail(node, what + " is laid out twice");
  }

  static std::vector<engine::Ref<engine::Transform>> Parents(engine::GameObject& obj, const char* container) {
    std::vector<engine::Ref<engine::Transform>> parents;
    // A missing container gives an empty list, not an error.
    if (engine::Transform* c = obj.transform()->Find(container)) {
      for (engine::Transform* parent : c->children()) parents.emplace_back(parent);
    }
    return parents;
  }

  bool Tool(const LayoutNode& node, engine::GameObject& obj, bool run) {
    const auto setting = [&](const char* key) { return node.settings.at(key); };
    if (node.tool.empty()) return true;
    if (node.tool == "editlevel") {
      const int level = setting("level");
      if (level < 0 || static_cast<size_t>(level) >= store_.DataLevel.size()) {
        return Fail(node, "level=" + std::to_string(level) + ": the level table has no such level");
      }
      if (!Once(coverage_.levels, level, node, "level " + std::to_string(level))) return false;
      editlevel* tool = obj.AddComponent<editlevel>();
      tool->level = level;
      tool->isrunflag = run;
    } else if (node.tool == "editsteppos") {
      const int stepid = setting("stepid");
      // Steps are matched by their ID and not by position, unlike levels and challenge records.
      const bool known = std::any_of(store_.DataStep.begin(), store_.DataStep.end(),
                                     [&](const GameStep& s) { return s.ID == stepid; });
      if (!known)
        return Fail(node, "stepid=" + std::to_string(stepid) + ": no step in the step table has this ID");
      if (!Once(coverage_.steps, stepid, node, "step " + std::to_string(stepid))) return false;
      editsteppos* tool = obj.AddComponent<editsteppos>();
      tool->stepid = stepid;
      tool->isrunflag = run;
    } else if (node.tool == "EditChaMode") {
      const int mode = setting("challmode");
      const int type = setting("modetype");
      const size_t counts[] = {store_.tdmdata.size(), store_.surdata.size(), store_.dtbdata.size(),
                               store_.ffadata.size()};
      // Must come before the next test, which uses mode as an index into the four counts.
      if (mode < 0 || mode > 3) return Fail(node, "challmode=" + std::to_string(mode) + ": expected 0..3");
      if (type < 0 || static_cast<size_t>(type) >= counts[mode]) {
        return Fail(node, "modetype=" + std::to_string(type) + ": the challenge table has no such record");
      }
      if (!Once(coverage_.modes, std::make_pair(mode, type), node,
                "challenge " + std::to_string(mode) + "/" + std::to_string(type))) {
        return false;
      }
      EditChaMode* tool = obj.AddComponent<EditChaMode>();
      tool->challmode = mode;
      tool->modetype = type;
      tool->isrunflag = run;
    } else if (node.tool == "Editbuild") {
      Editbuild* tool = obj.AddComponent<Editbuild>();
      tool->issea = setting("issea") == 1;
      tool->roots = Parents(obj, "roots");
      tool->roots_fri = Parents(obj, "roots_fri");
      tool->roots_ship = Parents(obj, "roots_ship");
      tool->roots_ship_fri = Parents(obj, "roots_ship_fri");
      tool->root_start = obj.transform()->Find("root_start");
      tool->isrunflag = run;
    } else if (node.tool == "EditAllLevel") {
      obj.AddComponent<EditAllLevel>()->isrunflag = run;
    } else if (node.tool == "EditAllStep") {
      obj.AddComponent<EditAllStep>()->isrunflag = run;
    } else if (node.tool == "EditAllcha") {
      EditAllcha* tool = obj.AddComponent<EditAllcha>();
      // Direct children only, in their order; components deeper down are not collected.
      for (engine::Transform* child : obj.transform()->children()) {
        if (EditChaMode* mode = child->gameObject()->GetComponent<EditChaMode>())
          tool->allchamode.emplace_back(mode);
      }
      tool->isrunflag = run;
    }
    return true;
  }

  const std::string& file_;
  const DataController& store_;
  LayoutCoverage& coverage_;
  std::string error_;
};

}  // namespace

bool LayoutReader::Parse(std::string_view text, const std::string& file, std::vector<LayoutNode>& roots,
                         std::string& error) {
  roots.clear();
  std::vector<LayoutNode*> open;  // the last node at each depth
  int lineNo = 0;
  size_t start = 0;
  // start passes size() only after the last line, so a text without a final newline still has its
  // last line read, and an empty text is one blank line that gives no roots.
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    std::string_view line =
        text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    start = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    size_t indent = 0;
    while (indent < line.size() && line[indent] == ' ') ++indent;
    const std::string_view body = line.substr(indent);
    const auto fail = [&](const std::string& reason) {
      error = file + ":" + std::to_string(lineNo) + ": " + reason;
      return false;
    };
    if (body.find_first_not_of(" \t") == std::string_view::npos) {
      // Tabs are refused even on a line that is otherwise empty or only a comment; between words
      // they separate like blanks.
      if (body.find('\t') != std::string_view::npos) return fail("a tab is not allowed");
      continue;
    }
    if (body.front() == '\t') return fail("indent with spaces only, not tabs");
    if (indent % 2 != 0) return fail("the indent must be a multiple of two spaces");
    const size_t depth = indent / 2;
    // After a node at depth 1 open holds two entries, so the next line may be at depth 0, 1 or 2.
    if (depth > open.size()) return fail("a line may go at most one depth deeper than the line before it");
    LayoutNode node;
    node.line = lineNo;
    std::string reason;
    if (!ParseLine(body, node, reason)) return fail(reason);
    // Drops the previous sibling and its descendants before push_back, which may move the siblings
    // and leave pointers to them dangling. The ancestors kept in open do not move, as their
    // vectors do not grow while they are open. With A and its child B open, a line at depth 1
    // keeps A alone and becomes B's sibling.
    open.resize(depth);
    std::vector<LayoutNode>& siblings = depth == 0 ? roots : open.back()->children;
    siblings.push_back(std::move(node));
    open.push_back(&siblings.back());
  }
  return true;
}

bool LayoutReader::Build(const std::vector<LayoutNode>& roots, const std::string& file,
                         const DataController& store, LayoutCoverage& coverage, std::string& error) {
  Builder builder(file, store, coverage);
  for (const LayoutNode& root : roots) {
    // A root has no parent and no batch tool above it, so its own tool is switched on. coverage is
    // not cleared here: a level laid out in two files is caught when both calls share it.
    if (!builder.Node(root, nullptr, false)) {
      error = builder.error();
      return false;
    }
  }
  return true;
}
