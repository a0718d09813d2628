/*
 * Checks the sprite atlas that UISprites::Paint fills against a list of names. One test requires a
 * real, sufficiently opaque sprite for each listed name and an empty log; the other requires
 * near-miss names to fall back to the placeholder. The list joins literal names with numbered
 * families built in loops, and only names in it are covered, so a newly used sprite has to be
 * added by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/ExpRanks.h"
#include "scenes/UISprites.h"

namespace {

std::vector<std::string> NamesTheGameAsksFor() {
  std::vector<std::string> names{"DT_A_jiantou_01",
                                 "DT_A_jiantou_02",
                                 "DT_A_suoDing_01",
                                 "DT_A_suoDing_Boss",
                                 "CZ_A_BiaoShi_1",
                                 "CZ_A_BiaoShi_2",
                                 "JS_wenZiKuangA_TZ",
                                 "JS_wenZiKuangB_TZ",
                                 "JS_wenZiKuangC_TZ",
                                 "JS_jiangLi_S",
                                 "JS_jiangLi_Z",
                                 "JS_anNiu",
                                 "JS_anNiuHui",
                                 "JS_xing2",
                                 "JS_banXing",
                                 "GY_zuanShi_01",
                                 "GY_zuanShi_03",
                                 "CZ_jinBi_02",
                                 "GY_shiPinGuangGao",
                                 "GY_shiPinGuangGaoHui",
                                 "CJ_xiangZi",
                                 "QH_biaoQianWeiXuanZhong",
                                 "QH_biaoQianWeiXuanZhongHui",
                                 "GY_huaDongTiaoAnNiu",
                                 "GY_huaDongTiaoAnNiuHui",
                                 "GY_huaDongTiaoAnNiuKuang",
                                 "ZY_biaoZhiZhanJian",
                                 "ZY_biaoZhiZhanJianHui",
                                 "ZY_biaoZhiJianZhu",
                                 "ZY_biaoZhiJianZhuHui",
                                 "ZY_biaoZhiFeiJi",
                                 "ZY_biaoZhiFeiJiHui",
                                 "ZB_duoMuBiaoDaoDan_02"};
  // Gives GY_SP_0 to GY_SP_9; the next loop gives CZ_0_3 to CZ_2_3.
  for (int i = 0; i < 10; ++i) names.push_back("GY_SP_" + std::to_string(i));
  for (int i = 0; i < 3; ++i) names.push_back("CZ_" + std::to_string(i) + "_3");
  for (const char* kind :
       {"ZB_zhuangJia_0", "ZB_jiQiang_0", "ZB_danMuBiaoDaoDan_0", "ZB_duoMuBiaoDaoDan_0", "ZB_youDaoDan_0"}) {
    // The prefixes already end in 0, so the numbers come out with two digits, as in ZB_jiQiang_01
    // to ZB_jiQiang_06.
    for (int n = 1; n <= 6; ++n) names.push_back(kind + std::to_string(n));
  }
  // Levels count from 1 but the rank table from 0, so level 1 takes rankname[0] and level 19 takes
  // rankname[18].
  for (int level = 1; level <= 19; ++level)
    names.push_back(std::to_string(level) + "." + ExpRanks::rankname[level - 1]);
  return names;
}

TEST(UISprites, EveryNameTheGameAsksForHasAShape) {
  engine::SpriteAtlas atlas;
  // Capturing starts before painting, so messages from both Paint and the lookups would fail the
  // empty-log check at the end.
  engine::LogCapture log;
  UISprites::Paint(atlas);
  for (const std::string& name : NamesTheGameAsksFor()) {
    SCOPED_TRACE(name);
    const engine::SpriteFrame& frame = atlas.Find(name);
    // Stops at the first missing name, as counting the placeholder's pixels would say nothing
    // about the sprite.
    ASSERT_FALSE(frame.placeholder);
    int opaque = 0;
    // The frame is a rectangle inside the shared atlas image, so the loops start at its own x and
    // y.
    for (int y = frame.y; y < frame.y + frame.height; ++y) {
      for (int x = frame.x; x < frame.x + frame.width; ++x) opaque += atlas.image().at(x, y).a > 128 ? 1 : 0;
    }
    // More than a tenth of the frame must be opaque, which rejects blank or nearly blank shapes: a
    // 64 by 64 frame needs over 409 pixels.
    EXPECT_GT(opaque, frame.width * frame.height / 10);
  }
  EXPECT_EQ(log.text(), "");
}

TEST(UISprites, LookalikeNamesStillGetThePlaceholder) {
  engine::SpriteAtlas atlas;
  UISprites::Paint(atlas);
  engine::LogCapture log;
  // Each name breaks a pattern in one way: a missing number, a letter for a digit, a rank without
  // its level, a level without its rank, a trailing letter, or a number outside the list.
  for (const char* name :
       {"GY_SP_", "GY_SP_x", "CZ__3", ".Captain", "7.", "ZB_jiQiang_0a", "DT_A_jiantou_03"}) {
    EXPECT_TRUE(atlas.Find(name).placeholder) << name;
  }
}

}  // namespace
