#pragma once

#include <string>

#include "engine/math/Vector3.h"

// Pieces of the lead-aim quadratic a r^2 + b r + c = 0, and two time texts.
class MyMath {
 public:
  // 1 - a^b.
  static float GetPom(float a, float b);
  // -2 dis cos(angle), angle in degrees.
  static float GetRad(float dis, float angle);
  // b^2 - 4ac.
  static float GetDelta(float a, float b, float c);
  // The larger root. When a is 0 (equal speeds) or the root is not finite the result is 0, which
  // puts the aim point on the body.
  static float GetSqrtOfMath(float a, float b, float d);
  // Distance / time; 0 when time is 0.
  static float GetSpeed(engine::Vector3 lastPos, engine::Vector3 newPs, float time);
  // The normalised direction; zero when shorter than 0.00001.
  static engine::Vector3 GetDir(engine::Vector3 lastPos, engine::Vector3 newPs);
  static engine::Vector3 GetHitPoint() { return engine::Vector3::zero(); }
  // "m:ss"; "0:00" when not above 0.
  static std::string TimeSet(float seconds);
  // "hh:mm:ss"; "00:00:00" when not above 0.
  static std::string longtimeset(int seconds);
};
