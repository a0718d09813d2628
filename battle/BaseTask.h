#pragma once

#include "engine/core/Component.h"
#include "foundation/LevelRecords.h"

// The seconds of a task's four intro marks (-1: no such mark) and the intro's length.
struct IntroPlan {
  int one = -1;
  int two = -1;
  int three = -1;
  int four = -1;
  float length = 4.0f;
};

// Base of every battle task: the step record, the finished and success flags, the intro clock
// with its four once-flags and the match clock of the timed challenges. The runner calls only
// the seven virtual operations.
class BaseTask : public engine::Behaviour {
 public:
  bool FinishState = false;
  bool one = false;
  bool two = false;
  bool three = false;
  bool four = false;
  float stoptime = 0.0f;
  bool timebegin = false;
  int stepid = 0;
  GameStep cur_step;
  bool isSuccess = false;
  float TimeCal = 300.0f;

  virtual void MyUpdate() {}
  virtual void MyStart();
  virtual void MyEnd();
  virtual void timeone() {}
  virtual void timetwo() {}
  virtual void timethree() {}
  virtual void timefour() {}

 protected:
  // One frame of the intro while it runs: the clock advances and a mark whose second is reached
  // acts once. True while the intro ran this frame (the task does nothing else then).
  bool IntroStep(const IntroPlan& plan);
  // Finished, with or without success.
  void Finish(bool success);
  // The step's enemy units, then its friendly units, from the pools' parked objects.
  void creat_NPC();
};
