/*
 * Start launches the background load and picks a tip, then Update turns the load's fraction into a
 * whole percent and moves the shown value towards it. The results go into static fields of
 * MenuLoad and GameLoad, which need no reference to this scene's objects.
 */
#include "menus/MidLoading.h"

#include "battle/GameLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "foundation/GlobalInf.h"
#include "menus/LoadingView.h"
#include "menus/MenuLoad.h"

void MidLoading::Awake() {
  engine::Resources::UnloadUnusedAssets();
}

void MidLoading::Start() {
  async = engine::SceneManager::LoadSceneAsync(loadlevel);
  progress = 0;
  GlobalInf::loading_over = false;
  tipsindex = engine::Random::Range(0, static_cast<int>(GlobalInf::tips.size()));
  if (tipslabel) tipslabel->text = LoadingView::TipText(tipsindex);
  // Both overlays get the tip whatever loadlevel is, while Update sends the percent only to the
  // one being loaded.
  MenuLoad::tipsindex = tipsindex;
  GameLoad::tipsindex = tipsindex;
}

void MidLoading::Update() {
  // The fraction is cut, not rounded: 0.375 gives 37. Once the load is done the last target stays.
  if (async && !async->isDone()) toprogress = static_cast<int>(async->progress() * 100.0f);
  if (progress < toprogress) progress += 1;
  LoadingView::ShowPercent(percentlabel, slidersp, progress);
  if (loadlevel == 0) MenuLoad::curprogress = progress;
  if (loadlevel == 2) GameLoad::curprogress = progress;
}

void MidLoading::BuildScene() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>();
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  root->AddComponent<engine::UIRoot>();
  MidLoading* mid = root->AddComponent<MidLoading>();
  const LoadingView view = LoadingView::Build(root);
  mid->percentlabel = view.percentlabel;
  mid->slidersp = view.slidersp;
  mid->tipslabel = view.tipslabel;
}
