#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine

enum class LoadingStep : int { None = 0, Loading = 1, Selection = 2, Finish = 3 };

// The first screen of a run: a loading bar of 30 s (15 s once it has completed on this device)
// that an app-open ad cuts short, then, the first time on a device, the birth-year question
// beside a medium-rectangle ad. Completing it ("select_age" = 1) opens the menu's first panel.
class SelectAgePlix : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::GameObject> selectAge;
  engine::Ref<engine::Label> percentlabel;
  engine::Ref<engine::Sprite> slidersp;
  engine::Ref<engine::Sprite> bgsp;
  float lastIdleTime = 0.0f;
  int yearStart = 0;
  engine::Ref<engine::Label> txtNext, txtPre, txtSelect;
  engine::Ref<engine::GameObject> buttonComplete, btnNext, btnPre;
  bool isShowOpenAds = false;
  bool isMRECLoaded = false;
  float currentProgress = 0.0f;
  float maxProgressValue = 30.0f;

  LoadingStep step() const { return _step; }
  void setStep(LoadingStep value);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void enable();
  void disable();
  void ButtonNext(engine::GameObject* btn);
  void ButtonPre(engine::GameObject* btn);
  void ButtonSelect(engine::GameObject* btn);
  void UpdateLoadingProgress();

  // The percent text of a bar position: up to seven significant digits, cut to four characters.
  static std::string PercentText(float currentProgress, float maxProgressValue);
  // The screen, hidden, under parent.
  static SelectAgePlix* Build(engine::Transform* parent);

 private:
  void OpenSelection();
  void OnAppOpenLoaded();
  void OnAppOpenHidden();
  void OnMRECLoaded();
  void CompleteFirstLoading();
  void ForceCompleteLoading();
  void YearChanged();
  engine::Routine ShowCompleteLater();
  static bool Returning();

  LoadingStep _step = LoadingStep::None;
};
