/*
 * Runs a timed reward reveal in two stages. enable() shows the box, starts its clip and the
 * timercal() coroutine, which lights the flashes, hides the box and then sets animaflag; from
 * there Update() brings in one entry of showitemlist per interval and ends with the close hint.
 * The list is filled through clearlist() and Additem() and should be ready before the first stage
 * ends. An entry is an index into the item arrays that Build() fills.
 */
#include "menus/OpenBoxUI.h"

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/AudioController.h"
#include "foundation/KavelVersionUtil.h"
#include "menus/MenuBackController.h"
#include "menus/Blueprint_item.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

void ShowAll(std::initializer_list<GameObject*> objs, bool show) {
  for (GameObject* go : objs) KavelVersionUtil::SetActiveRecursive(go, show);
}

}  // namespace

GameObject* OpenBoxUI::Root() {
  return uiobj ? uiobj.get() : gameObject();
}

void OpenBoxUI::Start() {
  if (backbgbtn) backbgbtn->onClick.Set([this](GameObject* btn) { backbgfun(btn); });
}

void OpenBoxUI::enable() {
  Root()->SetActive(true);
  if (MenuBackController::instance) MenuBackController::instance->ChangeMenuUIstate(MenuUIState::openboxui);
  ShowAll({camobj.get(), boxobj.get(), kuangobj.get()}, true);
  // Both lights sit under camobj, so they go off after the stage goes on; the other order could
  // leave them lit from the start.
  ShowAll({lightobj.get(), lightbobj.get()}, false);
  if (backflag) backflag->SetAlpha(0.0f);
  // Keeps Update() from placing rewards while the box is still on screen.
  animaflag = false;
  if (openanima) openanima->Play("openbox");
  // A run left from an earlier opening would hide the box too soon, so it is stopped by name
  // before a new one starts.
  StopCoroutine("timercal");
  StartCoroutine("timercal", timercal());
}

engine::Routine OpenBoxUI::timercal() {
  // Each wait gathers frame time from zero.
  auto wait = [](float seconds) -> engine::Routine {
    float gathered = 0.0f;
    // Overshoot is dropped, not carried over: with frames of 0.15 s, a wait of 0.2 s ends at 0.3 s
    // and the next one starts from zero again.
    while (gathered < seconds) {
      co_await engine::NextFrame{};
      gathered += engine::Time::deltaTime;
    }
  };
  co_await wait(0.2f);
  KavelVersionUtil::SetActiveRecursive(lightobj.get(), true);
  if (AudioController::instance) AudioController::instance->play(AudioType::openbox, 0.0f);
  co_await wait(0.9f);
  KavelVersionUtil::SetActiveRecursive(lightbobj.get(), true);
  co_await wait(0.15f);
  ShowAll({camobj.get(), boxobj.get(), kuangobj.get()}, false);
  if (GetRewardwi) GetRewardwi->SetAlpha(1.0f);
  // The cursor and timer are reset before the flag is raised, since Update() reads both as soon as
  // it sees the flag.
  curindex = 0;
  timecal = 0.0f;
  animaflag = true;
}

// Acts once per interval. With two entries and 0.3 s, the items start just after 0.3 and 0.6 s,
// 0.9 s passes idle and the hint shows at about 1.2 s. An empty list still takes the idle step,
// then shows the hint.
void OpenBoxUI::Update() {
  if (!animaflag) return;
  timecal += engine::Time::deltaTime;
  if (timecal <= intertimevalue) return;
  timecal = 0.0f;
  const int count = static_cast<int>(showitemlist.size());
  if (curindex < count) {
    const int m = showitemlist[static_cast<size_t>(curindex)];
    const size_t k = static_cast<size_t>(m);
    // An entry outside 0 to 12 draws nothing but still uses up its interval, because curindex
    // advances either way.
    if (m >= 0 && m < kItems) {
      if (engine::TweenScale* scale = animaitemscales[k].get()) {
        scale->from = fromscale;
        scale->to = toscale;
        // Lasting one interval, a tween is about done when the next item starts.
        scale->duration = intertimevalue;
        scale->ResetToBeginning();
        scale->PlayForward();
      }
      if (engine::TweenPosition* pos = animaitempos[k].get()) {
        // Only the start is set here; the item lands wherever the tween's end position already
        // points.
        pos->from = frompos;
        pos->duration = intertimevalue;
        pos->ResetToBeginning();
        pos->PlayForward();
      }
      if (itemwi[k]) itemwi[k]->SetAlpha(1.0f);
    }
    ++curindex;
  } else if (curindex == count) {
    // One empty interval lets the last item finish its tween before the hint appears.
    ++curindex;
  } else {
    animaflag = false;
    if (backflag) backflag->SetAlpha(1.0f);
    curindex = 0;
  }
}

// A tap also closes the reveal while the box is still shaking. Once the root is hidden, a late tap
// is dropped, so the menu state is not stepped back twice for one opening.
void OpenBoxUI::backbgfun(GameObject* /*btn*/) {
  if (Root()->activeInHierarchy()) disable();
}

void OpenBoxUI::disable() {
  animaflag = false;
  if (GetRewardwi) GetRewardwi->SetAlpha(0.0f);
  Root()->SetActive(false);
  // Pairs with ChangeMenuUIstate() in enable().
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
}

void OpenBoxUI::SetFalseObj() {
  animaflag = false;
  Root()->SetActive(false);
}

// Update() reads the size afresh at each step, so clearing in the middle of a reveal ends it: with
// curindex 2 and count 0 the last branch runs and shows the hint.
void OpenBoxUI::clearlist() {
  showitemlist.clear();
}

// Order and duplicates are kept; a repeated number replays the tweens of the same item.
void OpenBoxUI::Additem(int itemnum) {
  showitemlist.push_back(itemnum);
}

namespace {

// The shake and swell of the box as it opens.
engine::Animation* OpenClip(GameObject* box) {
  auto* anim = box->AddComponent<engine::Animation>();
  engine::AnimationClip clip;
  // Must match the name that enable() plays.
  clip.name = "openbox";
  clip.length = 1.25f;
  engine::AnimationTrack spin;
  spin.property = engine::AnimatedProperty::LocalEulerAngles;
  // A flat zero curve for x and y, so only z rocks the box.
  spin.x = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.25f, 0.0f);
  spin.y = spin.x;
  spin.z = engine::AnimationCurve({{0.0f, 0.0f},
                                   {0.2f, 8.0f},
                                   {0.4f, -8.0f},
                                   {0.6f, 10.0f},
                                   {0.8f, -10.0f},
                                   {1.0f, 6.0f},
                                   {1.25f, 0.0f}});
  clip.tracks.push_back(spin);
  engine::AnimationTrack swell;
  swell.property = engine::AnimatedProperty::LocalScale;
  for (engine::AnimationCurve* c : {&swell.x, &swell.y, &swell.z})
    *c = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.15f}, {1.25f, 1.35f}});
  clip.tracks.push_back(swell);
  anim->AddClip(clip);
  return anim;
}

}  // namespace

OpenBoxUI* OpenBoxUI::Build(engine::Transform* parent) {
  GameObject* root = ResultLayout::Root("OpenBoxUI", parent, 60, 0.8f);
  auto* ui = root->AddComponent<OpenBoxUI>();
  ui->uiobj = root;
  engine::Transform* t = root->transform();
  // The opening box: its stage, frame, box and two flashes of light.
  GameObject* stage = GameObject::Create("camobj", t);
  ui->camobj = stage;
  ui->kuangobj = ResultLayout::Picture("kuang", stage->transform(), "panel", Vector3::zero(), 260.0f, 240.0f)
                     ->gameObject();
  ui->lightobj =
      ResultLayout::Picture("light", stage->transform(), "light_spot", Vector3::zero(), 300.0f, 150.0f)
          ->gameObject();
  ui->lightbobj = ResultLayout::Picture("lightb", stage->transform(), "ring", Vector3::zero(), 230.0f, 230.0f)
                      ->gameObject();
  engine::Sprite* box =
      ResultLayout::Picture("box", stage->transform(), "CJ_xiangZi", Vector3::zero(), 160.0f, 130.0f);
  box->depth = 2;
  ui->boxobj = box->gameObject();
  ui->openanima = OpenClip(box->gameObject());
  // The rewards.
  engine::Widget* rewards = ResultLayout::Group("GetRewardwi", t, Vector3(0.0f, 20.0f, 0.0f), 10.0f, 10.0f);
  rewards->SetAlpha(0.0f);
  ui->GetRewardwi = rewards;
  ResultLayout::Text("title", rewards->transform(), Vector3(0.0f, 120.0f, 0.0f), 400.0f, 30.0f, "You got",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  ResultLayout::Picture("boxbg", rewards->transform(), "JS_wenZiKuangB_TZ", Vector3(0.0f, 34.0f, 0.0f),
                        540.0f, 72.0f);
  static constexpr const char* kFixed[3] = {"GY_zuanShi_03", "CZ_jinBi_02", "CZ_0_3"};
  // Slots 0 to 2 use the fixed icons and 3 to 12 are the ten pieces; the slot number is what
  // Additem() takes.
  for (size_t m = 0; m < static_cast<size_t>(kItems); ++m) {
    engine::Widget* item = nullptr;
    if (m < 3) {
      engine::Sprite* frame = ResultLayout::Picture("fixitem", rewards->transform(), "JS_jiangLi_Z",
                                                    Vector3::zero(), 54.0f, 54.0f);
      frame->depth = 1;
      ResultLayout::Picture("icon", frame->transform(), kFixed[m], Vector3(0.0f, 6.0f, 0.0f), 34.0f, 28.0f)
          ->depth = 2;
      ResultLayout::Text("amount", frame->transform(), Vector3(0.0f, -17.0f, 0.0f), 64.0f, 14.0f)->depth = 3;
      item = frame;
    } else {
      Piece_item* piece = Piece_item::Build("pieceitem", rewards->transform(), Vector3::zero(), 54.0f, false);
      piece->piecekuang->depth = 1;
      piece->pieceflag->depth = 2;
      piece->pieceflag->transform()->SetLocalPosition(Vector3(0.0f, 6.0f, 0.0f));
      piece->pieceflag->SetDimensions(30.0f, 30.0f);
      piece->piecenumlabel =
          ResultLayout::Text("num", piece->transform(), Vector3(0.0f, -17.0f, 0.0f), 64.0f, 14.0f);
      piece->piecenumlabel->depth = 3;
      item = piece->piecekuang.get();
    }
    item->SetAlpha(0.0f);
    ui->itemwi[m] = item;
    auto* scale = item->gameObject()->AddComponent<engine::TweenScale>();
    // The tweens stay off until Update() plays them at the item's turn.
    scale->enabled = false;
    ui->animaitemscales[m] = scale;
    auto* pos = item->gameObject()->AddComponent<engine::TweenPosition>();
    pos->enabled = false;
    ui->animaitempos[m] = pos;
  }
  engine::Label* hint =
      ResultLayout::Text("backflag", t, Vector3(0.0f, -150.0f, 0.0f), 400.0f, 20.0f, "Tap to close");
  hint->SetAlpha(0.0f);
  ui->backflag = hint;
  // The whole screen closes the reveal, above everything else on it.
  engine::Widget* cover = ResultLayout::Cover(t);
  ui->backbgbtn = engine::EventListener::Get(cover->gameObject());
  return ui;
}
