#include "foundation/MyMath.h"

#include <cmath>

namespace {

std::string TwoDigits(int v) {
  return (v <= 9 ? "0" : "") + std::to_string(v);
}

}  // namespace

float MyMath::GetPom(float a, float b) {
  return 1.0f - std::pow(a, b);
}

float MyMath::GetRad(float dis, float angle) {
  return -2.0f * dis * std::cos(angle * 0.017453292f);
}

float MyMath::GetDelta(float a, float b, float c) {
  return b * b - 4.0f * a * c;
}

float MyMath::GetSqrtOfMath(float a, float b, float d) {
  if (a == 0.0f) return 0.0f;
  const float root = std::sqrt(d);
  const float r1 = (-b + root) / (2.0f * a);
  const float r2 = (-b - root) / (2.0f * a);
  const float r = r1 > r2 ? r1 : r2;
  return std::isfinite(r) ? r : 0.0f;
}

float MyMath::GetSpeed(engine::Vector3 lastPos, engine::Vector3 newPs, float time) {
  if (time == 0.0f) return 0.0f;
  return engine::Vector3::Distance(lastPos, newPs) / time;
}

engine::Vector3 MyMath::GetDir(engine::Vector3 lastPos, engine::Vector3 newPs) {
  const engine::Vector3 d = newPs - lastPos;
  return d.magnitude() > 0.00001f ? d.normalized() : engine::Vector3::zero();
}

std::string MyMath::TimeSet(float seconds) {
  if (!(seconds > 0.0f)) return "0:00";
  const int t = static_cast<int>(seconds);
  return std::to_string(t / 60) + ":" + TwoDigits(t % 60);
}

std::string MyMath::longtimeset(int seconds) {
  if (seconds <= 0) return "00:00:00";
  std::string text;
  if (seconds >= 3600) {
    const int h = seconds / 3600;
    text = (seconds > 35999 ? "" : "0") + std::to_string(h) + ":";
    seconds %= 3600;
  } else {
    text = "00:";
  }
  const int m = seconds / 60;
  text += (seconds < 600 ? "0" : "") + std::to_string(m) + ":";
  text += TwoDigits(seconds % 60);
  return text;
}
