/*
 * Times two UI operations on one fixed scene: finding the object under a tap, and building the
 * renderer's draw list. Each benchmark builds its own Scene2000 on the stack before the timed
 * loop, so the engine starts and the widgets exist before timing begins, and the destructor shuts
 * the engine down afterwards. Only the single UI call and its DoNotOptimize sit inside the loop.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRoot.h"

namespace {

using namespace engine;

std::string Name(const char* prefix, int i) {
  std::string s(prefix);
  s += std::to_string(i);
  return s;
}

// A menu-sized UI of 2,000 widgets: 20 panels of 10 rows of 10 widgets (sprites and
// labels, every fourth with a listener, rows turned a little), plus the containers.
class Scene2000 {
 public:
  Scene2000() {
    Engine::Init(1);
    Screen::width = 1280;
    Screen::height = 720;
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    // Runs on across rows and panels from 0 to 1999, so each widget gets its own name, while i
    // restarts in each row.
    int n = 0;
    for (int p = 0; p < 20; ++p) {
      GameObject* panel = GameObject::Create(Name("panel", p), root->transform());
      panel->AddComponent<Panel>()->depth = p;
      for (int r = 0; r < 10; ++r) {
        GameObject* row = GameObject::Create(Name("row", r), panel->transform());
        row->transform()->SetLocalPosition({0, -200.0f + 40.0f * r, 0});
        // Row 0 stays level and row 9 is turned by 18 degrees.
        row->transform()->SetLocalEulerAngles({0, 0, 2.0f * r});
        for (int i = 0; i < 10; ++i, ++n) {
          GameObject* go = GameObject::Create(Name("w", n), row->transform());
          go->transform()->SetLocalPosition({-300.0f + 60.0f * i, 0, 0});
          Widget* w = nullptr;
          // Columns 0, 3, 6 and 9 are labels, so a row has 4 labels and 6 sprites, and the scene
          // 800 and 1,200.
          if (i % 3 == 0) {
            Label* l = go->AddComponent<Label>();
            l->text = "[FFCC00]";
            l->text += std::to_string(n);
            l->text += "[-] pts";
            w = l;
          } else {
            Sprite* s = go->AddComponent<Sprite>();
            s->spriteName = "JS_anNiu";
            w = s;
          }
          w->SetDimensions(50, 30);
          w->depth = i;
          if (n % 4 == 0) go->AddComponent<EventListener>();
        }
      }
    }
  }
  ~Scene2000() { Engine::Shutdown(); }
};

// Laying out all 2,000 widgets and finding the one under a tap.
void BM_UIHitTest2000(benchmark::State& state) {
  Scene2000 scene;
  // This is row 0, column 0 of each panel. Its n is 100 * p, a multiple of 4, so all 20 labels
  // stacked there have a listener.
  const Vector2 tap = UIRoot::UIToScreen({-300, -200});
  GameObject* hit = nullptr;
  for (auto _ : state) {
    hit = UI::HitTest(tap);
    benchmark::DoNotOptimize(hit);
  }
  // Checked after the loop, so the test adds nothing to the measured time.
  if (!hit) state.SkipWithError("the tap hit nothing");
}
BENCHMARK(BM_UIHitTest2000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Laying out, sorting and listing the 2,000 widgets for the renderer.
void BM_UIDrawList2000(benchmark::State& state) {
  Scene2000 scene;
  // Declared outside the loop, so one vector serves all iterations and its last size feeds the
  // counter.
  std::vector<UIDrawItem> list;
  for (auto _ : state) {
    UI::BuildDrawList(list);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["items"] = static_cast<double>(list.size());
}
BENCHMARK(BM_UIDrawList2000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
