/*
 * Assembles the objects that drive a battle: the progress store, the screens under one UI root,
 * and the task runner with its tasks and world markers. The code creates and connects objects
 * once; what happens per frame is left to the components it adds. Screens hands its results to a
 * GameUIController and Runner does the same for a TasksController, so those two are where the
 * pieces meet. The HUD has to stand before Build runs, because Screens looks for its UIController
 * in the scene.
 */
#include "battle/BattleFlow.h"

#include <string>

#include "battle/DefendTheBase.h"
#include "battle/Destask.h"
#include "battle/FightingTask.h"
#include "battle/FlyToTask.h"
#include "battle/FreeForAll.h"
#include "battle/GameGuideUI.h"
#include "battle/GameLoad.h"
#include "battle/GameUIController.h"
#include "battle/GuideTask.h"
#include "battle/HideTask.h"
#include "battle/InterfaceUI.h"
#include "battle/LandingTask.h"
#include "battle/PauseScreens.h"
#include "battle/ReliveUI.h"
#include "battle/ResultUIDTB.h"
#include "battle/ResultUIFFA.h"
#include "battle/ResultUISur.h"
#include "battle/ResultUITDM.h"
#include "battle/ResultUI_level_lose.h"
#include "battle/ResultUI_level_win.h"
#include "battle/ShowBlueprintUI.h"
#include "battle/ShowRankUI.h"
#include "battle/SurvivalChanllenge.h"
#include "battle/SurvivalTask.h"
#include "battle/TakeoffTask.h"
#include "battle/TasksController.h"
#include "battle/TeamDeathmatch.h"
#include "battle/UIController.h"
#include "battle/gamebackctl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"
#include "menus/optionUI.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Creates a child object with a single component of type T, which must offer SetDimensions.
// Picture and Text are built on it, and the page containers use it directly.
template <class T>
T* Widget(const char* name, Transform* parent, Vector3 pos, float w, float h) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  T* widget = go->AddComponent<T>();
  widget->SetDimensions(w, h);
  return widget;
}

engine::Sprite* Picture(const char* name, Transform* parent, const char* sprite, Vector3 pos, float w,
                        float h) {
  engine::Sprite* s = Widget<engine::Sprite>(name, parent, pos, w, h);
  s->spriteName = sprite;
  return s;
}

// The box height follows the font, 1.4 times its size: a title of size 48 gets 67.2. A text of
// several lines needs a larger box set afterwards, as the pages in ControlsIntro do.
engine::Label* Text(const char* name, Transform* parent, Vector3 pos, float w, float size,
                    const std::string& text, Color color = Color::white()) {
  engine::Label* label = Widget<engine::Label>(name, parent, pos, w, size * 1.4f);
  label->fontSize = size;
  label->alignment = engine::TextAlignment::Center;
  label->text = text;
  label->color = color;
  return label;
}

// A world marker: a ring that turns toward the battle camera.
GameObject* Marker(const char* name, Color color, float radius) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<Destask>();
  GameObject* ring = GameObject::Create("ring", go->transform());
  // The ring mesh lies flat by default, as Airfield uses it, and the quarter turn stands it
  // upright. The turn is on the child, so the parent's rotation is left free for facing the
  // camera.
  ring->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
  // The band takes the outer fifth of the radius: for 45 it runs from 36 to 45.
  ring->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::Meshes::StripeRing(
                                               radius * 0.8f, radius, 32, {255, 255, 255, 255})),
                                           engine::MakeMaterial(name, color));
  go->SetActive(false);
  return go;
}

// The landing marker: a flat ring over the runway with the airfield sensor's tag.
GameObject* Airfield() {
  GameObject* go = GameObject::Create("jichangobj");
  go->tag = "jichang";
  auto* box = go->AddComponent<engine::BoxCollider>();
  // As a trigger the box reports what enters it without blocking the aircraft, and its long side
  // of 300 runs along z.
  box->isTrigger = true;
  box->size = Vector3(60.0f, 6.0f, 300.0f);
  GameObject* ring = GameObject::Create("ring", go->transform());
  ring->transform()->SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
  ring->AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(
          engine::Meshes::StripeRing(70.0f, 85.0f, 32, {255, 255, 255, 255})),
      engine::MakeMaterial("jichangobj", Color(0.3f, 1.0f, 0.45f, 0.8f)));
  go->SetActive(false);
  return go;
}

// The new task becomes a child of the given parent and is returned, so that Runner can set its
// marker and store it in one go.
template <class T>
T* Task(const char* name, Transform* parent) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

// Creates one object per task under the runner. The takeoff, fly-to, hide and guide tasks share a
// single destination marker, so when one of them moves or hides it, the change holds for the
// others too. The landing task has a marker of its own.
void Runner() {
  GameObject* go = GameObject::Create("TasksController");
  TasksController* runner = go->AddComponent<TasksController>();
  Transform* t = go->transform();
  GameObject* des = Marker("DesObj", Color(1.0f, 0.82f, 0.2f, 0.85f), 45.0f);

  TakeoffTask* takeoff = Task<TakeoffTask>("TakeoffTask", t);
  takeoff->DesObj = des;
  runner->takeofftask = takeoff;
  runner->fightingtask = Task<FightingTask>("FightingTask", t);
  LandingTask* landing = Task<LandingTask>("LandingTask", t);
  landing->jichangobj = Airfield();
  runner->landingtask = landing;
  FlyToTask* flyto = Task<FlyToTask>("FlyToTask", t);
  flyto->DesObj = des;
  runner->flytotask = flyto;
  runner->survivaltask = Task<SurvivalTask>("SurvivalTask", t);
  HideTask* hide = Task<HideTask>("HideTask", t);
  hide->DesObj = des;
  // Low over the water between the islands, clear of the hills.
  hide->taskpos = {{-900.0f, 120.0f, 900.0f},
                   {0.0f, 120.0f, 2000.0f},
                   {1300.0f, 120.0f, 1700.0f},
                   {1900.0f, 120.0f, 500.0f}};
  runner->hidetask = hide;
  GuideTask* guide = Task<GuideTask>("GuideTask", t);
  guide->desobj = des;
  runner->guidetask = guide;
  runner->survivalchanllenge = Task<SurvivalChanllenge>("SurvivalChanllenge", t);
  runner->teamdeathmatch = Task<TeamDeathmatch>("TeamDeathmatch", t);
  runner->defendthebase = Task<DefendTheBase>("DefendTheBase", t);
  runner->freeforall = Task<FreeForAll>("FreeForAll", t);
}

// Builds the loading screen and connects its moving parts to GameLoad. Depth 30 puts it over the
// controls introduction at 25. It is returned inactive.
GameLoad* LoadingOverlay(Transform* ui) {
  GameObject* go = GameObject::Create("GameLoad", ui);
  go->AddComponent<engine::Panel>()->depth = 30;
  const float width = GlobalInf::screenRatioWidth;
  // The backdrop reaches 20 units past the left and right edges, so no strip of the battle shows
  // beside it.
  Picture("back", go->transform(), "panel_dark", Vector3::zero(), width + 40.0f, 520.0f)->color =
      Color(0.05f, 0.09f, 0.15f, 1.0f);
  GameLoad* load = go->AddComponent<GameLoad>();
  Text("title", go->transform(), Vector3(0.0f, 90.0f, 0.0f), 700.0f, 48.0f, "Tidewing");
  const float barw = width * 0.7f;
  Picture("bar", go->transform(), "bar_bg", Vector3(0.0f, -120.0f, 0.0f), barw, 22.0f);
  load->slidersp =
      Picture("fill", go->transform(), "bar_fill_yellow", Vector3(0.0f, -120.0f, 0.0f), barw, 22.0f);
  load->slidersp->fillAmount = 0.0f;
  load->percentlabel = Text("percent", go->transform(), Vector3(0.0f, -88.0f, 0.0f), 200.0f, 24.0f, "0%");
  load->tipslabel = Text("tips", go->transform(), Vector3(0.0f, -170.0f, 0.0f), barw, 20.0f, "",
                         Color(0.8f, 0.86f, 0.95f, 1.0f));
  // The light's place (startx, 30) is taken in this holder's space: the bar's left end.
  GameObject* holder = GameObject::Create("lightholder", go->transform());
  holder->transform()->SetLocalPosition(Vector3(0.0f, -150.0f, 0.0f));
  // The light waits far off screen and disabled until it is given a place on the bar.
  engine::Sprite* light =
      Picture("light", holder->transform(), "light_spot", Vector3(-2000.0f, -2000.0f, 0.0f), 64.0f, 32.0f);
  light->enabled = false;
  load->lightsp = light;
  load->lighttra = light->transform();
  // Since barw is 0.7 of the width, the width cancels out: -0.7 * 0.5 * 800 gives -280 on any
  // screen, which is the bar's left end on a layout 800 units wide.
  load->startx = -barw * 0.5f * 800.0f / width;
  go->SetActive(false);
  return load;
}

// Both pages lie at the same place, so InterfaceUI has to show one at a time through contain1 and
// contain2. The button is outside the pages and therefore serves both.
InterfaceUI* ControlsIntro(Transform* ui) {
  GameObject* go = GameObject::Create("InterfaceUI", ui);
  go->AddComponent<engine::Panel>()->depth = 25;
  Picture("back", go->transform(), "panel", Vector3::zero(), 620.0f, 360.0f);
  InterfaceUI* intro = go->AddComponent<InterfaceUI>();
  intro->uiobj = go;
  const struct {
    const char* name;
    const char* title;
    const char* body;
  } pages[] = {
      {"page1", "Flying",
       "Drag on the left half of the screen to steer:\nup raises the nose, right banks and turns right.\n"
       "Hold the blue button to speed up, the grey one to slow down."},
      {"page2", "Fighting",
       "Hold the gun button to fire the machine gun.\nMissiles lock on to the enemy in your sights.\n"
       "When a missile locks on to you, drop decoy flares."},
  };
  engine::Widget* containers[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    engine::Widget* page =
        Widget<engine::Widget>(pages[i].name, go->transform(), Vector3::zero(), 600.0f, 340.0f);
    Text("title", page->transform(), Vector3(0.0f, 130.0f, 0.0f), 560.0f, 34.0f, pages[i].title,
         Color(1.0f, 0.85f, 0.3f, 1.0f));
    // Text would make the box 25.2 high for font size 18; the body runs over several lines and
    // gets 120.
    Text("body", page->transform(), Vector3(0.0f, 30.0f, 0.0f), 560.0f, 18.0f, pages[i].body)
        ->SetDimensions(560.0f, 120.0f);
    containers[i] = page;
  }
  intro->contain1 = containers[0];
  intro->contain2 = containers[1];
  GameObject* button = GameObject::Create("closebtn", go->transform());
  button->transform()->SetLocalPosition(Vector3(0.0f, -120.0f, 0.0f));
  Picture("face", button->transform(), "button", Vector3::zero(), 200.0f, 60.0f);
  // The listener sits on the button object and not on the face, so the object carries a widget of
  // its own. Its size has to stay equal to the face's 200 by 60.
  button->AddComponent<engine::Widget>()->SetDimensions(200.0f, 60.0f);
  Text("caption", button->transform(), Vector3::zero(), 200.0f, 26.0f, "OK", Color(0.15f, 0.1f, 0.05f, 1.0f));
  intro->closebtn = engine::EventListener::Get(button);
  go->SetActive(false);
  return intro;
}

// Places the battle's screens under one UI root and stores them in GameUIController. PauseScreens
// is the exception in form: it receives the controller as an argument, and nothing it returns is
// stored here.
void Screens() {
  GameObject::Create("gamebackctl")->AddComponent<gamebackctl>();
  GameObject* root = GameObject::Create("BattleScreens");
  root->AddComponent<engine::UIRoot>();
  GameUIController* ui = root->AddComponent<GameUIController>();
  ui->loadui = LoadingOverlay(root->transform());
  ui->interfaceui = ControlsIntro(root->transform());
  ui->result_tdm = ResultUITDM::Build(root->transform());
  ui->result_dtb = ResultUIDTB::Build(root->transform());
  ui->result_ffa = ResultUIFFA::Build(root->transform());
  ui->result_sur = ResultUISur::Build(root->transform());
  ui->resultuilevel_win = ResultUI_level_win::Build(root->transform());
  ui->resultuilevel_lose = ResultUI_level_lose::Build(root->transform());
  ui->reliveui = ReliveUI::Build(root->transform());
  ui->showrankui = ShowRankUI::Build(root->transform());
  ui->showpieceui = ShowPieceUI::Build(root->transform());
  PauseScreens::Build(root->transform(), ui);
  ui->gameguideui = GameGuideUI::Build(root->transform());
  ui->optionui = optionUI::Build(root->transform(), false);
  // The HUD fades in when loading is over. (The scene's components wake when it stands.)
  if (UIController* controller = GameObject::FindObjectOfType<UIController>()) {
    // Without a UIController in the scene this is skipped and mainui2d stays unset. The widget has
    // no size because it draws nothing; it is there to carry the alpha for the HUD below it.
    engine::Widget* hud = controller->gameObject()->AddComponent<engine::Widget>();
    hud->SetDimensions(0.0f, 0.0f);
    ui->mainui2d = hud;
  }
}

}  // namespace

void BattleFlow::Build() {
  // A new battle: nothing of the last one's end or loading carries over.
  GlobalInf::gameover = false;
  // Both flags are static and outlive a scene, so a second battle would otherwise begin as already
  // over and already loaded.
  GlobalInf::loading_over = false;
  // The store is created ahead of the screens and tasks, so it exists by the time they are built.
  GameObject::Create("GamePlayerprefs")->AddComponent<GamePlayerprefs>();
  Screens();
  Runner();
}
