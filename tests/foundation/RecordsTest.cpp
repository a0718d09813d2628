#include <gtest/gtest.h>

#include "foundation/ChallengeRecords.h"
#include "foundation/GlobalInf.h"
#include "foundation/SaveRecords.h"
#include "foundation/UnitRecords.h"

namespace {

TEST(Records, NewRecords) {
  const SurData sur;
  EXPECT_EQ(sur.challdata.dropitem.dropid, 0);
  EXPECT_EQ(sur.challdata.dropitem.gailv, 0);
  EXPECT_TRUE(sur.enemynum.empty() && sur.enemyatt.empty() && sur.explist.empty() && sur.moneylist.empty() &&
              sur.gemlist.empty() && sur.piecelist.empty() && sur.gailvlist.empty());
  const PlayerAtt att;
  EXPECT_EQ(att.curweapon.machgun_max, 0);
  EXPECT_EQ(att.curweapon.missile_duo_fill_time, 0.0f);
  EXPECT_EQ(att.curweapon.youdaodan, 0);
  EXPECT_EQ(att.curheal.maxhp, 0);
  EXPECT_EQ(att.curheal.def, 0);

  DataSave_Plane plane{0, 1, 2, 3, -1, -1};
  DataSave_Plane copy = plane;
  copy.guntype = 9;
  EXPECT_EQ(plane.guntype, 2);
  EXPECT_EQ(copy.guntype, 9);
  weaponlock lock{1, 4};
  weaponlock lockcopy = lock;
  lockcopy.curlv = 5;
  EXPECT_EQ(lock.curlv, 4);
  EXPECT_EQ(lockcopy.curlv, 5);
}

TEST(GlobalInfTest, InitialValuesAndNames) {
  EXPECT_EQ(GlobalInf::chanllengeid, 8);
  EXPECT_EQ(GlobalInf::flyrange_AI, 4000);
  EXPECT_EQ(GlobalInf::flyrange, 8000);
  EXPECT_EQ(static_cast<int>(Quality::Medium), 200);
  EXPECT_EQ(GlobalInf::tips[3], "When you feel hard to shoot enemy down, try to upgrade your equipments");
  for (const auto* names : {&GlobalInf::ai_names, &GlobalInf::fri_names}) {
    for (size_t i = 0; i < names->size(); ++i) {
      const std::string& n = (*names)[i];
      EXPECT_TRUE(n.size() >= 3 && n.size() <= 9 && n[0] >= 'A' && n[0] <= 'Z') << n;
      for (char c : n) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << n;
      for (size_t j = 0; j < i; ++j) EXPECT_NE(n, (*names)[j]);
    }
  }
}

TEST(GlobalInfTest, QualityTiers) {
  const struct {
    int w, h, mem, gmem;
    Quality q;
  } cases[] = {
      {320, 240, 400, 140, Quality::Low},       {320, 240, 400, 139, Quality::Worst},
      {320, 240, 349, 500, Quality::Worst},     {481, 320, 400, 64, Quality::Worst},
      {481, 320, 400, 112, Quality::Low},       {481, 320, 400, 113, Quality::Medium},
      {482, 320, 400, 64, Quality::Low},        {480, 321, 200, 56, Quality::Worst},
      {1920, 1080, 1000, 500, Quality::Medium}, {1920, 1080, 1000, 501, Quality::High},
      {1920, 1080, 400, 112, Quality::Low},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GlobalInf::QualityOf(c.w, c.h, c.mem, c.gmem), c.q)
        << c.w << "x" << c.h << " " << c.mem << "+" << c.gmem;
  }
}

}  // namespace
