/*
 * Builds the battle in two steps. Awake settles the tutorial flag, then the sky, fog, water and
 * light that depend on it; Start creates the player's fighter, looks up the layout of the level or
 * challenge, and places islands, bases and the start pose from it. Missing records and unknown ids
 * are logged and skipped, so the battle still starts. tempobj is scratch that several steps
 * overwrite, so none may count on it after another has run.
 */
#include "combat/SceneController.h"

#include <string>

#include "combat/PlaneMoveController.h"
#include "combat/QualityTier.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSettings.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"

using engine::Color;
using engine::Debug;
using engine::GameObject;

namespace {

// The layout's island number is the index here; -1 stands for open sea.
constexpr std::array<const char*, 3> kIslands{"Island/bigisland_single", "Island/qundao_single",
                                              "Island/island_double"};
constexpr std::array<const char*, 6> kBases{"JD/AI_JD_1",  "JD/AI_JD_2", "JD/Fri_JD_1",
                                            "JD/Fri_JD_2", "JD/AI_JD_3", "JD/AI_JD_4"};

GameObject* Create(std::string_view path, engine::Transform* parent = nullptr) {
  return engine::Instantiate(engine::Resources::Load(path), parent);
}

// The start pose of a battle whose layout record is missing: in the air, 600 up and 2800 south
// of the centre, heading north.
const PosRot kDefaultStart{{0.0f, 600.0f, -2800.0f}, {0.0f, 0.0f, 0.0f}};
constexpr const char* kDefaultStartNote = ": flying over open sea from the default air start";

Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          1.0f};
}

}  // namespace

void SceneController::Awake() {
  if (!instance) instance = this;
  playeratt = GlobalInf::CurPlayerAtt;
  engine::Application::targetFrameRate = 60;
  GlobalInf::flyrange_AI = 4000;
  // FirstBattle must come first: ChooseLook reads the GlobalInf::gamefirst that it sets.
  FirstBattle();
  ChooseLook();
}

void SceneController::OnDestroy() {
  // A second controller never took the slot, so its end must not clear the first one's.
  if (instance == this) instance = nullptr;
}

// The stored flag alone isn't enough: with gamefirst 1 but CurrentLevel 3 the tutorial stays off.
// When it is on, isinverty and gravity control are reset both in memory and in the prefs, so the
// change outlasts this battle.
void SceneController::FirstBattle() {
  gamefirst = PrefsKeys::Get(PrefsKeys::gamefirst);
  // Only the first campaign level is ever the tutorial: a flag left from a tutorial that was
  // not finished must not reach a later battle.
  GlobalInf::gamefirst =
      gamefirst == 1 && GlobalInf::gamemode == TASKMODE::level && GlobalInf::CurrentLevel == 0;
  if (!GlobalInf::gamefirst) return;
  if (GlobalInf::isinverty) {
    PrefsKeys::Set(PrefsKeys::isinverty, 0);
    GlobalInf::isinverty = false;
  }
  if (GlobalInf::PlaneCtrlType == PLANECTRLTYPE::GRAVITY) {
    GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
    PrefsKeys::Set(PrefsKeys::controltype, 0);
  }
}

void SceneController::ChooseLook() {
  // A draw of 2 out of 0, 1 and 2 gives the second look, one battle in three on average; the
  // tutorial keeps the first.
  if (!GlobalInf::gamefirst && engine::Random::RangeInclusive(0, 2) == 2) {
    isblue = false;
    ApplyLook(sky2, Rgb(125, 133, 150), 3500.0f, water2, Rgb(181, 194, 226));
    return;
  }
  isblue = true;
  ApplyLook(sky1, Rgb(212, 218, 230), 5000.0f, water1, Color::white());
  // Low (100) gets no sun object; Medium (200) and High (300) do.
  if (QualityTier() >= 102) tempobj = Create("obj/sun");
}

void SceneController::ApplyLook(const engine::MaterialRef& sky, Color fog, float fogstart,
                                const engine::MaterialRef& water, Color light) {
  engine::RenderSettings::skybox = sky;
  engine::RenderSettings::fogColor = fog;
  engine::RenderSettings::fogStartDistance = fogstart;
  if (watermesh) watermesh->sharedMaterial = water;
  if (mainlight) mainlight->color = light;
}

void SceneController::Start() {
  // An unknown plane index, or a template that gives no fighter, flies the first fighter (logged).
  const int plane = PlayerFighters::Resolve(playeratt.planeindex);
  // The pivot is tuned for the wanted plane before the fighter exists. Create then reports in
  // flown what it really built, and a fallback, say from 7 to 0, tunes the pivot again.
  Tune(plane);
  int flown = plane;
  plane_smothfollow* fighter = PlayerFighters::Create(plane, flown);
  if (flown != plane) Tune(flown);
  tempobj = fighter->gameObject();
  fighter->init_plane();
  GameObject* lines = engine::Instantiate(speedeffectobj.get());
  if (lines) lines->SetActive(true);
  fighter->set_speedeffect(lines);

  GameChaInfo layout;
  if (!LayoutRecord(layout)) {
    // No record: open sea, an air start south of the centre, so the battle still flies.
    layout.island = -1;
    layout.start_pr = kDefaultStart;
  }
  // Islands go before bases, since PlaceBase hangs each base on the mounts that PlaceIslands
  // finds. Below tier 100 no base is placed, whatever the record says.
  PlaceIslands(layout.island);
  if (QualityTier() >= 100) {
    PlaceBase(layout.jidi1id);
    PlaceBase(layout.jidi2id);
  }
  GlobalInf::centerpoint = layout.center;
  if (PlaneMoveController::instance) PlaneMoveController::instance->init_posrot(layout.start_pr);
}

// Does nothing without a pivot or when the index lies past the end of playerCtlatt; the pivot then
// keeps the values it had.
void SceneController::Tune(int plane) {
  if (PlaneMoveController::instance && plane < static_cast<int>(playerCtlatt.size())) {
    PlaneMoveController::instance->initinfo(playerCtlatt[plane]);
  }
}

bool SceneController::LayoutRecord(GameChaInfo& layout) {
  const DataController* data = DataController::instance;
  if (!data) {
    Debug::LogError(std::string("SceneController: the battle has no data store") + kDefaultStartNote);
    return false;
  }
  if (GlobalInf::gamemode == TASKMODE::level) {
    const int level = GlobalInf::CurrentLevel;
    if (level < 0 || level >= static_cast<int>(data->DataLevel.size())) {
      Debug::LogError("SceneController: no campaign level " + std::to_string(level) + kDefaultStartNote);
      return false;
    }
    curlevel = data->DataLevel[level];
    // Positional: the values must stay in the order of GameChaInfo's members.
    layout = {curlevel.island, curlevel.start_pr, curlevel.center, curlevel.jidi1id, curlevel.jidi2id};
    return true;
  }
  const int id = GlobalInf::chanllengeid;
  const int mode = GlobalInf::chanllenge_mode;
  // A generic lambda, so that one range check and copy serves all four lists; their elements only
  // need a gcinfo. curGCinfo changes only when the difficulty exists.
  auto pick = [&](const auto& list) {
    if (mode < 0 || mode >= static_cast<int>(list.size())) return false;
    curGCinfo = list[mode].gcinfo;
    return true;
  };
  const bool found = id == 6   ? pick(data->surdata)
                     : id == 7 ? pick(data->tdmdata)
                     : id == 8 ? pick(data->dtbdata)
                     : id == 9 ? pick(data->ffadata)
                               : false;
  if (!found) {
    Debug::LogError("SceneController: no map for challenge " + std::to_string(id) + " difficulty " +
                    std::to_string(mode) + kDefaultStartNote);
    return false;
  }
  layout = curGCinfo;
  return true;
}

void SceneController::PlaceIslands(int island) {
  if (island == -1) return;
  if (island < 0 || island >= static_cast<int>(kIslands.size())) {
    Debug::LogError("SceneController: island type " + std::to_string(island) +
                    " is not known; no island placed");
    return;
  }
  tempobj = Create(kIslands[island], IslandTra.get());
  tempisland = tempobj ? tempobj->GetComponent<islandcon>() : nullptr;
  if (!tempisland) return;
  bigisland = tempisland->big;
  smallisland = tempisland->small;
  // Island 1 gets no extra objects, nor does any island below tier 100. The objects are set to the
  // mount's own origin and rotation.
  if (island != 1 && bigisland && QualityTier() >= 100) {
    tempobj = Create("Island/bigisland_objs", bigisland.get());
    if (tempobj) {
      tempobj->transform()->SetLocalPosition(engine::Vector3::zero());
      tempobj->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
  }
}

void SceneController::PlaceBase(int jidiid) {
  if (jidiid == -1) return;
  if (jidiid < 0 || jidiid >= static_cast<int>(kBases.size())) {
    Debug::LogError("SceneController: base type " + std::to_string(jidiid) + " is not known; no base placed");
    return;
  }
  // Ids 0 to 3 go on the big island, 4 and 5 on the small one. Without that mount the base is
  // skipped instead of being left unparented.
  engine::Transform* mount = jidiid < 4 ? bigisland.get() : smallisland.get();
  if (!mount) {
    Debug::LogError(std::string("SceneController: the island group has no mount point for ") +
                    kBases[jidiid]);
    return;
  }
  tempobj = Create(kBases[jidiid], mount);
  tempjd = tempobj ? tempobj->GetComponent<JDController>() : nullptr;
  if (tempjd) tempjd->setpos();
}
