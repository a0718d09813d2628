#include "scenes/UISprites.h"

#include <charconv>
#include <string>
#include <string_view>

#include "battle/HUDSprites.h"
#include "engine/render/SpritePainters.h"

namespace {

using engine::Color32;
using engine::SpriteAtlas;
namespace P = engine::SpritePainters;

constexpr Color32 kRed{226, 52, 44, 255}, kOrange{240, 150, 40, 255}, kYellow{250, 214, 60, 255};
constexpr Color32 kGreen{70, 190, 80, 255}, kBlue{60, 130, 220, 255}, kGrey{130, 134, 140, 255};
constexpr Color32 kWhite{255, 255, 255, 255}, kEdge{24, 32, 48, 255}, kNavy{28, 44, 78, 230};
constexpr Color32 kGold{236, 190, 60, 255}, kCyan{80, 210, 240, 255};

// The number after `prefix` when the rest of the name is only digits.
bool NumberAfter(std::string_view name, std::string_view prefix, int& number) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  const std::string_view digits = name.substr(prefix.size());
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return ec == std::errc() && end == digits.data() + digits.size();
}

Color32 PieceColor(int id) {
  static constexpr Color32 kColors[] = {
      {70, 150, 230, 255}, {230, 120, 60, 255}, {90, 180, 90, 255}, {190, 80, 200, 255}, {220, 190, 60, 255}};
  return kColors[id % 5];
}

// Families of numbered names.
bool Generate(SpriteAtlas& atlas, std::string_view name) {
  int n = 0;
  if (NumberAfter(name, "GY_SP_", n)) return atlas.Add(name, 64, 64, P::Piece(PieceColor(n), n));
  if (NumberAfter(name, "ZB_zhuangJia_0", n))
    return atlas.Add(name, 96, 96, P::Shield({90, 130, 190, 255}, n));
  if (NumberAfter(name, "ZB_jiQiang_0", n))
    return atlas.Add(name, 96, 96, P::GunIcon({110, 116, 124, 255}, n));
  if (NumberAfter(name, "ZB_danMuBiaoDaoDan_0", n))
    return atlas.Add(name, 96, 96, P::MissileIcon(kWhite, n, 1));
  if (NumberAfter(name, "ZB_duoMuBiaoDaoDan_0", n))
    return atlas.Add(name, 96, 96, P::MissileIcon(kCyan, n, 3));
  if (NumberAfter(name, "ZB_youDaoDan_0", n)) return atlas.Add(name, 96, 96, P::MissileIcon(kOrange, n, 2));
  // Energy cap raises: "CZ_" + raises done + "_3".
  if (name.starts_with("CZ_") && name.ends_with("_3") && name.size() > 5 &&
      NumberAfter(name.substr(0, name.size() - 2), "CZ_", n)) {
    return atlas.Add(name, 48, 48, P::Lightning(kYellow, n));
  }
  // Rank badges: level + "." + rank name.
  if (const size_t dot = name.find('.'); dot != std::string_view::npos && dot + 1 < name.size() &&
                                         NumberAfter(name.substr(0, dot), "", n) && n >= 1) {
    return atlas.Add(name, 64, 64, P::RankBadge(n));
  }
  return false;
}

}  // namespace

void UISprites::Paint(SpriteAtlas& atlas) {
  HUDSprites::Paint(atlas);
  // Rows, frames, buttons and tabs (sliced).
  atlas.Add("JS_wenZiKuangA_TZ", 64, 32, P::Panel({44, 70, 110, 220}, {90, 130, 180, 255}, 6), {8, 8, 8, 8});
  atlas.Add("JS_wenZiKuangB_TZ", 64, 32, P::Panel({32, 50, 82, 220}, {70, 100, 140, 255}, 6), {8, 8, 8, 8});
  atlas.Add("JS_wenZiKuangC_TZ", 64, 32, P::Panel({150, 110, 30, 230}, kGold, 6), {8, 8, 8, 8});
  atlas.Add("JS_jiangLi_S", 64, 64, P::Panel({60, 80, 130, 255}, {150, 190, 255, 255}, 10, 3),
            {12, 12, 12, 12});
  atlas.Add("JS_jiangLi_Z", 64, 64, P::Panel({110, 60, 130, 255}, {220, 160, 255, 255}, 10, 3),
            {12, 12, 12, 12});
  atlas.Add("JS_anNiu", 64, 40, P::Button({120, 220, 100, 255}, {40, 150, 50, 255}, kEdge, 10),
            {12, 12, 12, 12});
  atlas.Add("JS_anNiuHui", 64, 40, P::Button({190, 190, 190, 255}, {120, 120, 120, 255}, kEdge, 10),
            {12, 12, 12, 12});
  atlas.Add("QH_biaoQianWeiXuanZhong", 64, 40, P::Button({110, 170, 240, 255}, {40, 90, 170, 255}, kEdge, 8),
            {10, 10, 10, 10});
  atlas.Add("QH_biaoQianWeiXuanZhongHui", 64, 40,
            P::Button({150, 150, 156, 255}, {90, 92, 98, 255}, kEdge, 8), {10, 10, 10, 10});
  atlas.Add("GY_huaDongTiaoAnNiu", 64, 48, P::Button({90, 150, 220, 255}, {40, 80, 150, 255}, kEdge, 8),
            {10, 10, 10, 10});
  atlas.Add("GY_huaDongTiaoAnNiuHui", 64, 48, P::Button({140, 140, 146, 255}, {90, 90, 96, 255}, kEdge, 8),
            {10, 10, 10, 10});
  atlas.Add("GY_huaDongTiaoAnNiuKuang", 64, 48,
            P::Button({250, 230, 150, 255}, {230, 180, 60, 255}, kWhite, 8), {10, 10, 10, 10});
  // Stars, currencies and icons.
  atlas.Add("JS_xing2", 48, 48, P::Star(kYellow, {150, 100, 20, 255}));
  atlas.Add("JS_banXing", 48, 48, P::Star(kYellow, {150, 100, 20, 255}, true));
  atlas.Add("GY_zuanShi_01", 48, 48, P::Gem({80, 200, 250, 255}));
  atlas.Add("GY_zuanShi_03", 64, 48, P::Gem({120, 160, 255, 255}));
  atlas.Add("CZ_jinBi_02", 48, 48, P::Coin(kGold));
  atlas.Add("GY_shiPinGuangGao", 64, 48, P::VideoButton({250, 160, 40, 255}, kWhite));
  atlas.Add("GY_shiPinGuangGaoHui", 64, 48, P::VideoButton(kGrey, {200, 200, 200, 255}));
  atlas.Add("CJ_xiangZi", 64, 52, P::Chest({150, 90, 40, 255}, {200, 170, 90, 255}));
  // Campaign level flags: warships, buildings, fighters; grey while locked.
  atlas.Add("ZY_biaoZhiZhanJian", 48, 48, P::ShipFlag(kBlue, kWhite));
  atlas.Add("ZY_biaoZhiZhanJianHui", 48, 48, P::ShipFlag(kGrey, {200, 200, 200, 255}));
  atlas.Add("ZY_biaoZhiJianZhu", 48, 48, P::BuildingFlag({200, 120, 50, 255}, kWhite));
  atlas.Add("ZY_biaoZhiJianZhuHui", 48, 48, P::BuildingFlag(kGrey, {200, 200, 200, 255}));
  atlas.Add("ZY_biaoZhiFeiJi", 48, 48, P::PlaneFlag(kRed, kWhite));
  atlas.Add("ZY_biaoZhiFeiJiHui", 48, 48, P::PlaneFlag(kGrey, {200, 200, 200, 255}));

  // Generic pieces for the scenes' widgets.
  atlas.Add("panel", 64, 64, P::Panel(kNavy, {110, 150, 200, 255}, 12, 3), {16, 16, 16, 16});
  atlas.Add("panel_dark", 64, 64, P::Panel({12, 16, 24, 220}, {60, 70, 90, 255}, 12, 2), {16, 16, 16, 16});
  atlas.Add("button", 64, 40, P::Button({250, 200, 80, 255}, {220, 130, 30, 255}, kEdge, 10),
            {12, 12, 12, 12});
  atlas.Add("button_blue", 64, 40, P::Button({110, 170, 240, 255}, {40, 90, 170, 255}, kEdge, 10),
            {12, 12, 12, 12});
  atlas.Add("button_grey", 64, 40, P::Button({190, 190, 190, 255}, {120, 120, 120, 255}, kEdge, 10),
            {12, 12, 12, 12});
  atlas.Add("bar_bg", 32, 16, P::Panel({20, 24, 32, 200}, {90, 100, 120, 255}, 7, 2), {8, 7, 8, 7});
  atlas.Add("bar_fill", 32, 16, P::Panel(kGreen, {40, 120, 50, 255}, 7, 2), {8, 7, 8, 7});
  atlas.Add("bar_fill_red", 32, 16, P::Panel(kRed, {140, 30, 30, 255}, 7, 2), {8, 7, 8, 7});
  atlas.Add("bar_fill_blue", 32, 16, P::Panel(kBlue, {30, 70, 140, 255}, 7, 2), {8, 7, 8, 7});
  atlas.Add("bar_fill_yellow", 32, 16, P::Panel(kYellow, {160, 130, 30, 255}, 7, 2), {8, 7, 8, 7});
  atlas.Add("circle", 64, 64, P::Circle(kWhite));
  atlas.Add("ring", 64, 64, P::Ring(kWhite, 4));
  atlas.Add("dot", 16, 16, P::Circle(kWhite));
  atlas.Add("hint_dot", 20, 20, P::Circle(kRed));
  atlas.Add("arrow", 48, 48, P::Arrow(kWhite, kEdge));
  atlas.Add("lock", 40, 48, P::Lock({220, 200, 160, 255}));
  atlas.Add("check", 48, 48, P::Check(kGreen));
  atlas.Add("close", 48, 48, P::Cross(kWhite));
  atlas.Add("aim_cross", 64, 64, P::AimCross(kWhite));
  atlas.Add("aim_dot", 24, 24, P::Ring(kWhite, 3));
  atlas.Add("target_frame", 64, 64, P::TargetFrame(kWhite, false));
  atlas.Add("stick_base", 128, 128, P::Ring({255, 255, 255, 160}, 6));
  atlas.Add("stick_knob", 64, 64, P::Circle({255, 255, 255, 190}));
  atlas.Add("radar_disc", 128, 128, P::Panel({20, 60, 40, 170}, {80, 200, 120, 255}, 64, 3));
  atlas.Add("radar_mark", 16, 16, P::Circle(kWhite));
  atlas.Add("star_grey", 48, 48, P::Star({90, 90, 96, 255}, {40, 40, 44, 255}));
  atlas.Add("light_spot", 64, 32, P::Circle({255, 255, 230, 150}));

  atlas.AddGenerator(Generate);
}
