/*
 * Checks where the radar puts its marks and how the disc follows the player. The shared HUD
 * fixture supplies the radar, and SetUp gives it a bare player transform that the tests move and
 * turn. Marks are placed by direct calls and read back as local positions at once, while the range
 * and the disc's rotation ease over time, so those tests run frames before they read. Expected
 * positions are fractions of the radar's own radius.
 */
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "tests/battle/HUDFixture.h"

using engine::Vector3;
using hudtest::HUDTest;

namespace {

class RadarTest : public HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    player = engine::GameObject::Create("player")->transform();
    // The x and z offsets make sure that marks are measured from the player and not from the world
    // origin. Height 800 is below the 1000 where the range widens, so tests start with a range of
    // 2000.
    player->SetPosition({100, 800, 200});
    radar->playerTra = player;
  }
  Vector3 Mark(engine::Transform* t) const { return t->localPosition(); }
  engine::Transform* player = nullptr;
};

TEST_F(RadarTest, MarksSitInsideTheDiscByRangeAndOnTheRimBeyond) {
  EXPECT_FLOAT_EQ(radar->radius, 150.0f * 0.5f - 3.0f);
  const float r = radar->radius;
  // With a radius of 72, a unit 1000 ahead lands at 72 * 1000 / 2000 = 36. The last case is offset
  // by 3000 and 4000, so 5000 away in direction (0.6, 0.8); it is held on the rim at (43.2, 57.6).
  struct Case {
    AI_TYPE kind;
    Vector3 at;
    Vector3 mark;
  } cases[] = {
      {AI_TYPE::aiplane, {100, 800, 200}, {0, 0, 0}},          // on the player
      {AI_TYPE::aiship, {100, 50, 200}, {0, 0, 0}},            // below: height plays no part
      {AI_TYPE::aiplane, {100, 900, 1200}, {0, r * 0.5f, 0}},  // 1000 ahead of 2000
      {AI_TYPE::building, {-2400, 0, 200}, {-r, 0, 0}},        // 2500 away: on the rim
      {AI_TYPE::smallbuild, {3100, 0, 4200}, {r * 0.6f, r * 0.8f, 0}},
  };
  int index = 0;
  for (const Case& c : cases) {
    radar->show_flag(c.kind, c.at, 0, index, false);
    radar->fri_show_flag(c.kind, c.at, 0, index, false);
    // Both building kinds share one list, so smallbuild takes the last branch here too.
    auto& enemy = c.kind == AI_TYPE::aiplane  ? radar->planeflag
                  : c.kind == AI_TYPE::aiship ? radar->shipflag
                                              : radar->building;
    auto& friendly = c.kind == AI_TYPE::aiplane  ? radar->planeflag_fri
                     : c.kind == AI_TYPE::aiship ? radar->shipflag_fri
                                                 : radar->building_fri;
    for (auto* list : {&enemy, &friendly}) {
      const Vector3 m = Mark((*list)[static_cast<size_t>(index)]);
      EXPECT_NEAR(m.x, c.mark.x, 1e-3f) << index;
      EXPECT_NEAR(m.y, c.mark.y, 1e-3f) << index;
    }
    ++index;
  }
}

TEST_F(RadarTest, RangeWidensAbove1000AndTheFarMarkMovesInside) {
  const Vector3 far{2600, 0, 200};  // 2500 east of the player
  Frames(120, 1.0f / 60.0f);
  radar->show_flag(AI_TYPE::aiplane, far, 0, 0, false);
  EXPECT_NEAR(Mark(radar->planeflag[0]).x, radar->radius, 1e-3f);
  player->SetPosition({100, 1200, 200});
  Frames(600, 1.0f / 60.0f);
  EXPECT_NEAR(radar->showDis, 3000.0f, 0.01f);
  radar->show_flag(AI_TYPE::aiplane, far, 0, 0, false);
  // 2500 of 3000 gives 72 * 2500 / 3000 = 60, well inside the rim where the same unit sat before.
  EXPECT_NEAR(Mark(radar->planeflag[0]).x, radar->radius * 2500.0f / 3000.0f, 0.01f);
}

TEST_F(RadarTest, DiscTurnsWithTheHeadingTheShortWayRound) {
  player->SetRotation(engine::Quaternion::Euler(0, 350, 0));
  Frames(300, 1.0f / 60.0f);
  EXPECT_NEAR(radar->minimapObj->localEulerAngles().z, 350.0f, 0.01f);
  player->SetRotation(engine::Quaternion::Euler(0, 10, 0));
  Frames(1, 0.05f);  // closes 8 x 0.05 = 40 % of the 20 degrees
  // 350 plus 40 % of 20 is 358. Turning the long way would go back 40 % of 340, to 214.
  EXPECT_NEAR(radar->minimapObj->localEulerAngles().z, 358.0f, 0.01f);
  Frames(1, 0.2f);  // a long frame closes all of it
  // 8 x 0.2 is 1.6, so the step has to be capped at the whole remaining angle or the disc would
  // overshoot 10.
  EXPECT_NEAR(radar->minimapObj->localEulerAngles().z, 10.0f, 0.01f);
}

TEST_F(RadarTest, DeadUnitsParkAndShipsAndPlanesShowTheirHeading) {
  radar->show_flag(AI_TYPE::aiship, {600, 0, 200}, 30, 2, false);
  const Vector3 e = radar->shipflag[2]->localRotation().eulerAngles();
  EXPECT_NEAR(e.y, 180.0f, 1e-2f);
  EXPECT_NEAR(e.z, 30.0f, 1e-2f);
  radar->show_flag(AI_TYPE::aiship, {600, 0, 200}, 30, 2, true);
  EXPECT_EQ(Mark(radar->shipflag[2]), radar->disappearpos);
  radar->show_flag(AI_TYPE::aiship, {600, 0, 200}, 30, 2, false);
  // Parking is not final: the same slot returns to the disc once its unit is reported alive.
  EXPECT_NE(Mark(radar->shipflag[2]), radar->disappearpos);
  // Kinds above 6 and indices outside the lists place nothing.
  radar->show_flag(static_cast<AI_TYPE>(7), {600, 0, 200}, 0, 0, false);
  radar->show_flag(AI_TYPE::aiplane, {600, 0, 200}, 0, BattleHUD::kRadarMarks, false);
  radar->show_flag(AI_TYPE::aiplane, {600, 0, 200}, 0, -1, false);
  // The destination mark shows where asked and hides when done.
  radar->show_taskflag({100, 0, 1200}, true);
  EXPECT_TRUE(radar->task_desflag->gameObject()->activeSelf());
  EXPECT_NEAR(Mark(radar->task_desflag).y, radar->radius * 0.5f, 1e-3f);
  radar->show_taskflag({100, 0, 1200}, false);
  EXPECT_FALSE(radar->task_desflag->gameObject()->activeSelf());
  EXPECT_EQ(Mark(radar->task_desflag), radar->disappearpos);
}

}  // namespace
