/*
 * Small float formulas for a quadratic and for motion between two points, plus two clock texts.
 * Inputs that would divide by zero or give no direction return zero instead.
 */
#include "foundation/MyMath.h"

#include <cmath>

namespace {

// The number with a leading "0" when `pad`.
std::string Padded(int v, bool pad) {
  std::string text = pad ? "0" : "";
  text += std::to_string(v);
  return text;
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
  // With a negative a this root is the larger, so both are compared.
  const float r2 = (-b - root) / (2.0f * a);
  const float r = r1 > r2 ? r1 : r2;
  // A negative d makes both roots NaN, which ends here as 0.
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
  // Written as a negated test so that NaN also gives "0:00".
  if (!(seconds > 0.0f)) return "0:00";
  const int t = static_cast<int>(seconds);
  return std::to_string(t / 60) + ":" + Padded(t % 60, t % 60 <= 9);
}

std::string MyMath::longtimeset(int seconds) {
  if (seconds <= 0) return "00:00:00";
  std::string text;
  if (seconds >= 3600) {
    // For 3725 seconds, h is 1 and 125 seconds remain, giving "01:02:05".
    const int h = seconds / 3600;
    text = Padded(h, seconds <= 35999) + ":";
    seconds %= 3600;
  } else {
    text = "00:";
  }
  const int m = seconds / 60;
  // Here seconds is already below 3600, so under 600 means a single-digit minute.
  text += Padded(m, seconds < 600) + ":";
  text += Padded(seconds % 60, seconds % 60 <= 9);
  return text;
}
