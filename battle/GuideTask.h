#pragma once

#include <array>

#include "battle/PointTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

class AIController;

// The first battle's guided flight: welcome, accelerate, take off with the stick, fly to a
// marked point, shoot down one enemy fighter. Where the player must act the game time stands
// still until they do. Its end stores that the tutorial has run.
class GuideTask : public PointTask {
 public:
  static inline GuideTask* instance = nullptr;
  static constexpr float respawnSeconds = 3.0f;

  engine::Vector3 despos;
  engine::Ref<engine::GameObject> desobj;
  int curstep = 0;
  std::array<bool, 5> stepflag{};
  std::array<bool, 5> showinfoflag{};
  bool disflag = false;
  float resettime = respawnSeconds;
  bool showgunflag = false;
  bool showmissileflag = false;
  int step4_index = 0;
  engine::Ref<AIController> curaiplane;

  void MyStart() override;
  void MyUpdate() override;
  void MyEnd() override;
  void OnDestroy() override;
  void pausegame();
  void resumegame();

 private:
  void step0();
  void step1();
  void step2();
  void step3();
  void step4();
  void EndStep(int step);
  // A new message, faded in.
  void Say(const char* text);
  // The message faded out once.
  void Unsay();
  // The step's one-time entry: true the first time.
  bool Entry(int step);
};
