/*
 * Turns a pivot by the player's drags, and otherwise swings it toward the world origin while
 * setangleflag is up. The listener callbacks only record the drag; LateUpdate applies it, and a
 * drag in progress holds back the re-aim and its timer.
 */
#include "menus/ShowtimePoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventListener.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void ShowtimePoint::Awake() {
  mTrans = transform();
}

void ShowtimePoint::Start() {
  if (!rotateAreaBtn) return;
  rotateAreaBtn->onDrag.Add(this, [this](engine::GameObject* go, engine::Vector2 d) { OnDragCam(go, d); });
  rotateAreaBtn->onPress.Add(this, [this](engine::GameObject* go, bool p) { OnPressArea(go, p); });
}

void ShowtimePoint::LateUpdate() {
  const float dt = engine::Time::deltaTime;
  engine::Transform* t = mTrans.get();
  if (isDrag) {
    const Vector3 e = t->localEulerAngles();
    // The last delta is applied again every frame until the next drag event or the release: a
    // delta of 10 at a 0.02 s frame turns the pivot 30 * 0.16 = 4.8 degrees.
    const float yaw = Mathf::LerpAngle(e.y, e.y + 3.0f * dragDeta.x, Mathf::Clamp01(8.0f * dt));
    t->SetLocalEulerAngles(Vector3(e.x, yaw, e.z));
    return;
  }
  if (!setangleflag) return;
  angletime += dt;
  if (angletime > 1.0f) {
    setangleflag = false;
    angletime = 0.0f;
  }
  const Vector3 to = Vector3::zero() - t->position();
  if (to.magnitude() > 0.001f)
    t->SetRotation(
        Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(to), Mathf::Clamp01(speed * dt)));
}

void ShowtimePoint::OnDragCam(engine::GameObject*, engine::Vector2 deta) {
  dragDeta = deta;
  isDrag = true;
}

void ShowtimePoint::OnPressArea(engine::GameObject*, bool press) {
  if (press) return;
  isDrag = false;
  dragDeta = engine::Vector2();
}
