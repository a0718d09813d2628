/*
 * Puts small scene components on bare objects one at a time, steps whole frames and reads back
 * what each one wrote: a texture offset, a transform, the global shader detail, a panel depth or a
 * log line. The expected numbers rest on a step of 1/60 s, so 60 * 12 frames stand for 12 s. Some
 * components are driven by statics that outlive a case, such as the quality level and the stick
 * direction, and the cases that set those two write a resting value back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "combat/CameraTouchOrbit.h"
#include "combat/Camshowtime.h"
#include "combat/CheckCollision.h"
#include "combat/Rotate.h"
#include "combat/ShaderQuality_water.h"
#include "combat/langhua.h"
#include "combat/lookcamui.h"
#include "combat/move.h"
#include "combat/newcontroller.h"
#include "combat/rotateself.h"
#include "combat/shiplanghua.h"
#include "combat/speedline.h"
#include "combat/uiNEWcon.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "foundation/GlobalInf.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class DecorationTest : public engine::testing::EngineTest {
 protected:
  // An object drawn with a material of its own; returns the material.
  static engine::Material* Drawn(GameObject* go) {
    // The mesh is empty because only the material is read. Each call makes a new material, so
    // scrolling on one object can't show up on another. The returned pointer is a plain one: it
    // relies on the renderer to keep the material alive.
    auto* r = go->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(),
                                                     engine::MakeMaterial("m", engine::Color::white()));
    return r->sharedMaterial.get();
  }
};

TEST_F(DecorationTest, SpeedlineOffsetFollowsGameTime) {
  GameObject* go = GameObject::Create("lines");
  engine::Material* m = Drawn(go);
  go->AddComponent<speedline>();
  Frames(60 * 12);  // game time 12: 12 - 10
  // The tolerance of 0.02 leaves room for one frame, which is about 0.0167 s.
  EXPECT_NEAR(m->mainTextureOffset.y, 2.0f, 0.02f);
  EXPECT_EQ(m->mainTextureOffset.x, 0.0f);
}

TEST_F(DecorationTest, ShoreFoamGoesDownInFourSecondsAndBackInEight) {
  GameObject* go = GameObject::Create("foam");
  engine::Material* m = Drawn(go);
  langhua* foam = go->AddComponent<langhua>();
  float lowest = 0.0f;
  int downFrames = 0;
  // The bound of 13 s is just over the full cycle of 12 s, so foam that never comes back fails the
  // checks below instead of looping forever.
  for (int i = 0; i < 60 * 13; ++i) {
    Frames(1);
    lowest = std::min(lowest, m->mainTextureOffset.y);
    // The offset falls while isup is set, so counting these frames measures the way down: about
    // 240 frames for 4 s.
    if (foam->isup) ++downFrames;
    // The offset is also 0 at the start, so the check on isup keeps the loop from ending before
    // the foam has gone down.
    if (!foam->isup && m->mainTextureOffset.y >= 0.0f) break;
  }
  EXPECT_NEAR(lowest, -0.2f, 0.002f);
  EXPECT_NEAR(downFrames / 60.0f, 4.0f, 0.05f);
  Frames(1);
  EXPECT_TRUE(foam->isup);                        // back at 0 after about 12 s in all
  EXPECT_NEAR(engine::Time::time, 12.0f, 0.15f);  // plus the frames that turn it
}

TEST_F(DecorationTest, WakeRunsBackAlongItsAxis) {
  for (bool isx : {true, false}) {
    GameObject* go = GameObject::Create("wake");
    engine::Material* m = Drawn(go);
    go->AddComponent<shiplanghua>()->isx = isx;
    Frames(61);  // Start, then 60 frames
    // A drift of -0.1 in 60 frames is 0.1 per second. The axis not chosen by isx must stay at
    // exactly 0.
    EXPECT_NEAR(isx ? m->mainTextureOffset.x : m->mainTextureOffset.y, -0.1f, 0.002f);
    EXPECT_EQ(isx ? m->mainTextureOffset.y : m->mainTextureOffset.x, 0.0f);
  }
}

TEST_F(DecorationTest, SpinnersTurn) {
  GameObject* dish = GameObject::Create("dish");
  dish->AddComponent<Rotate>();
  GameObject* wheel = GameObject::Create("wheel");
  wheel->AddComponent<rotateself>();
  Frames(1);  // Start
  // The yaw is read after the first frame, so only the 30 frames that follow count: 50 degrees in
  // half a second, or 100 per second. DeltaAngle keeps the difference right if the yaw passes 360.
  const float yaw = dish->transform()->eulerAngles().y;
  Frames(30);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(yaw, dish->transform()->eulerAngles().y), 50.0f, 0.1f);
  // The wheel turns 160 degrees per frame, not per second, and its first frame counts too: 31 *
  // 160 = 4960, which leaves 280 after 13 full turns.
  EXPECT_NEAR(wheel->transform()->eulerAngles().z, std::fmod(31.0f * 160.0f, 360.0f), 0.1f);
}

TEST_F(DecorationTest, ShaderDetailFollowsTheQualityLevel) {
  engine::Shader::globalMaximumLOD = INT_MAX;
  engine::QualitySettings::SetQualityLevel(5);
  GameObject::Create("sea")->AddComponent<ShaderQuality_water>();
  Frames(1);
  EXPECT_EQ(engine::Shader::globalMaximumLOD, INT_MAX);  // level 5 gives 600: nothing to write
  engine::QualitySettings::SetQualityLevel(2);
  Frames(1);
  EXPECT_EQ(engine::Shader::globalMaximumLOD, 300);
  // A value the component would not choose itself: if it wrote the detail every frame, 300 would
  // replace the 7.
  engine::Shader::globalMaximumLOD = 7;
  Frames(1);
  EXPECT_EQ(engine::Shader::globalMaximumLOD, 7);  // written only on a change
  engine::QualitySettings::SetQualityLevel(5);
  engine::Shader::globalMaximumLOD = INT_MAX;
}

TEST_F(DecorationTest, OrbitAngleWrapsOnceThenClamps) {
  struct Case {
    float angle, min, max, want;
  };
  // At most one turn of 360 is added or taken off before the clamp. -370 becomes -10, but -730
  // only gets to -370 and is then clamped to -360. 50 is within one turn, so it goes straight to
  // the limit of 30.
  for (const Case c : {Case{-370, -360, 360, -10}, Case{370, -360, 360, 10}, Case{-730, -360, 360, -360},
                       Case{50, -30, 30, 30}, Case{-50, -30, 30, -30}, Case{20, -30, 30, 20}}) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(CameraTouchOrbit::ClampAngle(c.angle, c.min, c.max), c.want);
  }
}

TEST_F(DecorationTest, FollowCameraReachesItsGoalFromTheSecondSecond) {
  GameObject* target = GameObject::Create("target");
  target->transform()->SetPosition(Vector3(100, 20, 50));
  GameObject* cam = GameObject::Create("cam");
  auto* follow = cam->AddComponent<Camshowtime>();
  follow->target = target->transform();
  follow->distance = 10.0f;
  follow->height = 5.0f;
  follow->heightDamping = 100.0f;
  follow->rotationDamping = 100.0f;
  Frames(90);
  // The goal lies 10 behind the target along its +Z and 5 above it: z is 50 - 10 = 40 and y is 20
  // + 5 = 25. From there the line to the target is (0, -5, 10), whose length is the square root of
  // 125.
  const Vector3 p = cam->transform()->position();
  EXPECT_NEAR(p.x, 100.0f, 0.01f);
  EXPECT_NEAR(p.y, 25.0f, 0.01f);
  EXPECT_NEAR(p.z, 40.0f, 0.01f);
  EXPECT_NEAR(cam->transform()->forward().z, 10.0f / std::sqrt(125.0f), 0.01f);
}

TEST_F(DecorationTest, ProbeNamesWhatItHits) {
  GameObject* sea = GameObject::Create("sea");
  sea->tag = "water";
  sea->AddComponent<engine::SeaCollider>();
  GameObject* probe = GameObject::Create("probe");
  probe->transform()->SetPosition(Vector3(0, 5, 0));
  probe->AddComponent<CheckCollision>();
  engine::LogCapture log;
  Frames(1);
  // The probe goes from above y = 0 to below it in one step, and the three frames give the contact
  // time to be reported.
  probe->transform()->SetPosition(Vector3(0, -5, 0));
  Frames(3);
  EXPECT_TRUE(log.Contains("water flower"));
}

TEST_F(DecorationTest, LabelDepthByDistance) {
  GameObject* target = GameObject::Create("cam");
  GameObject* label = GameObject::Create("label");
  auto* panel = label->AddComponent<engine::Panel>();
  auto* look = label->AddComponent<lookcamui>();
  look->target = target->transform();
  look->panel = panel;
  struct Case {
    float distance;
    int depth;
  };
  // Nearer labels get a higher depth. 2.5 and 2.9 share depth 4, while 3.5 already drops to 3.
  for (const Case c : {Case{2.5f, 4}, Case{2.9f, 4}, Case{1.0f, 5}, Case{3.5f, 3}, Case{10.0f, 2}}) {
    SCOPED_TRACE(c.distance);
    target->transform()->SetPosition(Vector3(0, 0, c.distance));
    Frames(1);
    EXPECT_EQ(panel->depth, c.depth);
    EXPECT_EQ(look->panelnum(), c.depth);
    EXPECT_NEAR(label->transform()->forward().z, -1.0f, 1e-5f);  // faces away along -dir
  }
}

TEST_F(DecorationTest, PointerRigMarkersAndTurn) {
  GlobalInf::ratioReltoUI = 1.5f;
  GameObject* ui = GameObject::Create("uiNEWcon");
  auto* con = ui->AddComponent<uiNEWcon>();
  con->aimflag = GameObject::Create("aim", ui->transform())->AddComponent<engine::Sprite>();
  con->mouseflag = GameObject::Create("mouse", ui->transform())->AddComponent<engine::Sprite>();
  Frames(1);
  ASSERT_EQ(uiNEWcon::instance, con);
  const float cx = static_cast<float>(engine::Screen::width / 2),
              cy = static_cast<float>(engine::Screen::height / 2);
  // The marker position is the offset from the screen centre divided by the ratio of 1.5: 30
  // becomes 20 and -15 becomes -10. The z of 5 is dropped.
  con->setposAim(Vector3(cx + 30, cy - 15, 5), true);
  EXPECT_TRUE(con->aimflag->gameObject()->activeSelf());
  EXPECT_EQ(con->aimflag->transform()->localPosition(), Vector3(20, -10, 0));
  // A false flag parks the marker at disappearPos, whatever point is passed.
  con->setmouseaim(Vector3(cx, cy, 0), false);
  EXPECT_FALSE(con->mouseflag->gameObject()->activeSelf());
  EXPECT_EQ(con->mouseflag->transform()->localPosition(), con->disappearPos);

  newcontroller::joydir = Vector3(1, 0, 0);
  GameObject* rig = GameObject::Create("rig");
  rig->AddComponent<move>()->rotateY_angle = 60.0f;
  // Full stick at 60 degrees per second for half a second gives a yaw of 30.
  Frames(30);
  EXPECT_NEAR(rig->transform()->eulerAngles().y, 30.0f, 0.1f);
  newcontroller::joydir = Vector3::zero();
}

}  // namespace
