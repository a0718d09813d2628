/*
 * Fills the sprite atlas with pictures drawn in code. The functions in Icons return painters:
 * lambdas that hold their colours and numbers by value and draw when they are given a canvas.
 * UISprites::Paint registers the fixed names with such painters, between the HUD's and the
 * campaign's own sets, and finally hands Generate to the atlas for names that contain a number.
 * Generate reads the number out of the name and passes it to the matching painter. Shapes are
 * layered from back to front, so the order of the drawing calls matters throughout.
 */
#include "scenes/UISprites.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "battle/HUDSprites.h"
#include "engine/render/SpritePainters.h"
#include "menus/CampaignSprites.h"

namespace {

using engine::Color32;
using engine::SpriteAtlas;
namespace P = engine::SpritePainters;
using engine::Canvas;
using P::At;
using P::Badge;
using P::Dark;
using P::Design;
using P::DesignRect;
using P::Digits;
using P::H;
using P::kOutline;
using P::kWhite;
using P::Light;
using P::W;

constexpr Color32 kRed{226, 52, 44, 255}, kOrange{240, 150, 40, 255}, kYellow{250, 214, 60, 255};
constexpr Color32 kGreen{70, 190, 80, 255}, kBlue{60, 130, 220, 255}, kGrey{130, 134, 140, 255};
constexpr Color32 kEdge{24, 32, 48, 255}, kNavy{28, 44, 78, 230};
constexpr Color32 kGold{236, 190, 60, 255}, kCyan{80, 210, 240, 255};

// The game's icons.
namespace Icons {

// Captures the colour by value because the painter outlives this call. The full outline goes down
// dark, and the slightly smaller body over it leaves a dark rim. The lighter crown and the bright
// middle facet then cover parts of the body.
SpriteAtlas::Painter Gem(Color32 fill) {
  return [=](Canvas& c) {
    c.FillPolygon(Design(c, {{25, 5}, {75, 5}, {100, 35}, {50, 100}, {0, 35}}), Dark(fill, 0.55f));
    c.FillPolygon(Design(c, {{28, 10}, {72, 10}, {93, 35}, {50, 92}, {7, 35}}), fill);
    c.FillPolygon(Design(c, {{28, 10}, {72, 10}, {93, 35}, {7, 35}}), Light(fill));
    c.FillPolygon(Design(c, {{35, 35}, {65, 35}, {50, 92}}), Light(fill, 0.2f));
  };
}

SpriteAtlas::Painter Coin(Color32 fill) {
  return [=](Canvas& c) {
    // Half the shorter side, so the coin stays round and inside the canvas even when that isn't
    // square.
    const float r = std::min(W(c), H(c)) * 0.5f;
    c.FillCircle(W(c) * 0.5f, H(c) * 0.5f, r, Dark(fill, 0.6f));
    c.FillCircle(W(c) * 0.5f, H(c) * 0.5f, r * 0.86f, fill);
    c.StrokeCircle(W(c) * 0.5f, H(c) * 0.5f, r * 0.62f, r * 0.1f, Dark(fill, 0.75f));
    c.FillStar(W(c) * 0.5f, H(c) * 0.53f, r * 0.4f, r * 0.18f, 5, Light(fill));
  };
}

// A play sign on a rounded screen.
SpriteAtlas::Painter VideoButton(Color32 fill, Color32 sign) {
  return [=](Canvas& c) {
    c.FillRoundRect(0, 0, W(c), H(c), H(c) * 0.2f, Dark(fill));
    // The rim is a fixed 2 units wide, while the other measures here scale with the canvas.
    c.FillRoundRectGradient(2, 2, W(c) - 2, H(c) - 2, H(c) * 0.18f, Light(fill, 0.2f), fill);
    c.FillRoundRect(W(c) * 0.2f, H(c) * 0.2f, W(c) * 0.8f, H(c) * 0.8f, H(c) * 0.1f, Dark(fill, 0.4f));
    c.FillPolygon(Design(c, {{40, 30}, {66, 50}, {40, 70}}), sign);
  };
}

SpriteAtlas::Painter Chest(Color32 wood, Color32 metal) {
  return [=](Canvas& c) {
    c.FillRoundRect(W(c) * 0.05f, H(c) * 0.1f, W(c) * 0.95f, H(c) * 0.45f, W(c) * 0.12f, Light(wood, 0.15f));
    // The body starts at 0.4 of the height and the lid ends at 0.45, so they overlap and leave no
    // gap at the seam.
    c.FillRect(W(c) * 0.05f, H(c) * 0.4f, W(c) * 0.95f, H(c) * 0.95f, wood);
    c.FillRect(W(c) * 0.05f, H(c) * 0.4f, W(c) * 0.95f, H(c) * 0.48f, metal);
    // The two straps run from the top of the lid to the foot of the body, so they come after both.
    // The lock plate comes last, over the metal band.
    c.FillRect(W(c) * 0.2f, H(c) * 0.1f, W(c) * 0.3f, H(c) * 0.95f, metal);
    c.FillRect(W(c) * 0.7f, H(c) * 0.1f, W(c) * 0.8f, H(c) * 0.95f, metal);
    c.FillRoundRect(W(c) * 0.42f, H(c) * 0.36f, W(c) * 0.58f, H(c) * 0.6f, 2.0f, Light(metal));
  };
}

SpriteAtlas::Painter Lightning(Color32 color, int marks) {
  return [=](Canvas& c) {
    c.FillPolygon(Design(c, {{55, 0}, {15, 55}, {45, 55}, {35, 100}, {80, 40}, {50, 40}, {65, 0}}), color);
    for (int i = 0; i < marks; ++i) {
      // The marks go downwards from 0.62 of the height in steps of 0.15. The third sits at 0.92,
      // and a fourth would be centred at 1.07, below the canvas, so three is the most that can be
      // told apart. Zero marks leave the plain bolt.
      c.FillCircle(W(c) * (0.82f), H(c) * (0.62f + 0.15f * static_cast<float>(i)), W(c) * 0.07f, kWhite);
    }
  };
}

// Silhouettes seen from the side (ship, building) or above (plane) on a round badge.
SpriteAtlas::Painter ShipFlag(Color32 badge, Color32 sign) {
  return [=](Canvas& c) {
    Badge(c, badge);
    c.FillPolygon(Design(c, {{14, 58}, {86, 58}, {76, 72}, {24, 72}}), sign);
    // y grows downwards: the bridge ends at 58, where the hull begins, and the mast ends at 46,
    // where the bridge begins. Moving one part means moving the one that stands on it.
    DesignRect(c, 38, 46, 62, 58, sign);
    DesignRect(c, 48, 30, 52, 46, sign);
  };
}

SpriteAtlas::Painter BuildingFlag(Color32 badge, Color32 sign) {
  return [=](Canvas& c) {
    Badge(c, badge);
    DesignRect(c, 22, 45, 46, 75, sign);
    DesignRect(c, 50, 28, 74, 75, sign);
    // A window in the badge's own colour, which looks like a hole in the taller block. It has to
    // be drawn after that block.
    DesignRect(c, 56, 36, 68, 44, badge);
  };
}

SpriteAtlas::Painter PlaneFlag(Color32 badge, Color32 sign) {
  return [=](Canvas& c) {
    Badge(c, badge);
    // The outline runs round from the nose at (50, 14) and mirrors itself about x = 50: 84 pairs
    // with 16, 56 with 44, 55 with 45. Change a point together with its partner or the plane turns
    // lopsided.
    c.FillPolygon(Design(c, {{50, 14},
                             {56, 40},
                             {84, 58},
                             {84, 64},
                             {56, 56},
                             {55, 74},
                             {64, 82},
                             {64, 86},
                             {50, 82},
                             {36, 86},
                             {36, 82},
                             {45, 74},
                             {44, 56},
                             {16, 64},
                             {16, 58},
                             {44, 40}}),
                  sign);
  };
}

// A jigsaw piece with a number.
SpriteAtlas::Painter Piece(Color32 fill, int number) {
  return [=](Canvas& c) {
    const float w = W(c), h = H(c);
    c.FillRoundRect(w * 0.12f, h * 0.22f, w * 0.88f, h * 0.95f, w * 0.08f, Dark(fill));
    c.FillCircle(w * 0.5f, h * 0.2f, w * 0.15f, Dark(fill));
    // Both dark shapes are down before either coloured one. Finishing the body with its rim before
    // starting the knob would leave a dark line across the joint.
    c.FillRoundRect(w * 0.16f, h * 0.26f, w * 0.84f, h * 0.91f, w * 0.06f, fill);
    c.FillCircle(w * 0.5f, h * 0.2f, w * 0.11f, fill);
    Digits(c, number, w * 0.5f, h * 0.6f, h * 0.36f, kWhite);
  };
}

// Rank insignia: up to five chevrons, then bars and stars for higher ranks.
SpriteAtlas::Painter RankBadge(int level) {
  return [=](Canvas& c) {
    const float w = W(c), h = H(c);
    const Color32 gold{232, 190, 70, 255}, navy{40, 56, 104, 255}, silver{210, 214, 222, 255};
    c.FillPolygon(Design(c, {{50, 0}, {100, 22}, {92, 78}, {50, 100}, {8, 78}, {0, 22}}), kOutline);
    c.FillPolygon(Design(c, {{50, 5}, {95, 25}, {88, 75}, {50, 95}, {12, 75}, {5, 25}}), navy);
    // Levels up to 8 use chevrons. Anything below 1 is drawn like level 1, and from level 5 the
    // four chevrons stay and strips are added.
    if (level <= 8) {
      // Enlisted: one chevron a level up to four, then rockers beneath.
      const int chevrons = std::min(4, std::max(1, level));
      for (int i = 0; i < chevrons; ++i) {
        const float y = 22.0f + 13.0f * static_cast<float>(i);
        c.StrokeLine(At(c, 22, y + 10), At(c, 50, y), h * 0.07f, gold);
        c.StrokeLine(At(c, 50, y), At(c, 78, y + 10), h * 0.07f, gold);
      }
      // Runs from level 5 upwards, as the count is zero or negative before that. Level 6 gets two
      // strips, at y 76 and 72, each new one above the last.
      for (int i = 0; i < level - 4; ++i) {
        const float y = 76.0f - 4.0f * static_cast<float>(i);
        DesignRect(c, 30, y, 70, y + 2.5f, gold);
      }
    } else if (level <= 14) {
      // Officers: bars, then leaves.
      const int bars = level - 8;
      // Odd counts are silver and even ones gold, so level 9 is one silver bar and level 10 two
      // gold ones.
      const Color32 color = bars % 2 == 0 ? gold : silver;
      for (int i = 0; i < std::min(3, bars); ++i) {
        // The last term recentres a row of fewer than three. One bar starts at 45, two at 37.5 and
        // 52.5, three at 30, 45 and 60, so each row is centred on 49.5.
        const float x = 30.0f + 15.0f * static_cast<float>(i) + (3 - std::min(3, bars)) * 7.5f;
        DesignRect(c, x, 28, x + 9, 72, color);
      }
      // From level 12 the three bars stay and a star over them tells the levels apart by its
      // points: 8 at level 12, 9 at 13 and 10 at 14.
      if (bars > 3) c.FillStar(w * 0.5f, h * 0.5f, w * 0.2f, w * 0.09f, 4 + bars, silver);
    } else {
      // Generals: stars.
      const int stars = std::min(5, level - 14);
      for (int i = 0; i < stars; ++i) {
        const float a = std::numbers::pi_v<float> * 2.0f * static_cast<float>(i) / static_cast<float>(stars);
        const float r = stars == 1 ? 0.0f : w * 0.2f;
        // The stars stand evenly on a circle, the first at the top; cosine is subtracted because y
        // grows downwards. A single star gets radius 0, which puts it in the centre, and is drawn
        // about twice as large.
        c.FillStar(w * 0.5f + std::sin(a) * r, h * 0.5f - std::cos(a) * r, w * (stars == 1 ? 0.28f : 0.13f),
                   w * (stars == 1 ? 0.12f : 0.055f), 5, silver);
      }
    }
  };
}

// A pointing hand, the fingertip at the top centre (the menu tutorial's pointer).
SpriteAtlas::Painter Finger(Color32 skin, Color32 edge) {
  return [=](Canvas& c) {
    // Widens a box by grow on all four sides, in the same 0 to 100 coordinates as the corners. The
    // corner radius r is in canvas units and doesn't change with it.
    auto box = [&](float x0, float y0, float x1, float y1, float r, float grow, Color32 color) {
      const auto a = At(c, x0 - grow, y0 - grow);
      const auto b = At(c, x1 + grow, y1 + grow);
      c.FillRoundRect(a.x, a.y, b.x, b.y, r, color);
    };
    const float r = W(c) * 0.12f;
    // The first pass draws all three parts widened in the edge colour, the second draws them at
    // true size in the skin colour. Outlining part by part would leave edges inside the hand where
    // finger, fist and thumb overlap.
    for (const float grow : {4.0f, 0.0f}) {
      const Color32 color = grow > 0.0f ? edge : skin;
      box(38, 2, 60, 62, r, grow, color);   // index finger
      box(20, 46, 84, 98, r, grow, color);  // fist
      box(6, 56, 30, 80, r, grow, color);   // thumb
    }
    // These creases divide the fist into folded fingers. They come after the skin pass, which
    // would otherwise paint over them.
    c.StrokeLine(At(c, 60, 62), At(c, 84, 62), W(c) * 0.03f, edge);
    c.StrokeLine(At(c, 60, 78), At(c, 84, 78), W(c) * 0.03f, edge);
  };
}

// Equipment pictures with their model number.
SpriteAtlas::Painter Shield(Color32 fill, int number) {
  return [=](Canvas& c) {
    c.FillPolygon(Design(c, {{50, 2}, {92, 16}, {88, 60}, {50, 98}, {12, 60}, {8, 16}}), Dark(fill));
    c.FillPolygon(Design(c, {{50, 9}, {85, 21}, {81, 58}, {50, 90}, {19, 58}, {15, 21}}), fill);
    Digits(c, number, W(c) * 0.5f, H(c) * 0.46f, H(c) * 0.34f, kWhite);
  };
}

SpriteAtlas::Painter GunIcon(Color32 fill, int number) {
  return [=](Canvas& c) {
    // This call takes canvas coordinates, so the corners are converted with At first; DesignRect
    // takes design coordinates directly.
    c.FillRoundRect(At(c, 10, 34).x, At(c, 10, 34).y, At(c, 62, 60).x, At(c, 62, 60).y, 4.0f, fill);
    DesignRect(c, 60, 40, 96, 46, Dark(fill));
    DesignRect(c, 60, 49, 96, 55, Dark(fill));
    DesignRect(c, 18, 60, 34, 80, Dark(fill, 0.8f));
    Digits(c, number, W(c) * 0.78f, H(c) * 0.78f, H(c) * 0.28f, kWhite);
  };
}

SpriteAtlas::Painter MissileIcon(Color32 fill, int number, int count) {
  return [=](Canvas& c) {
    // Counts outside 1 to 3 are drawn as the nearest of these, which keeps the missiles within the
    // picture.
    const int n = std::clamp(count, 1, 3);
    for (int i = 0; i < n; ++i) {
      // Spreads the missiles 22 apart around the middle: one at 50, two at 39 and 61, three at 28,
      // 50 and 72.
      const float y = 50.0f + (static_cast<float>(i) - (n - 1) * 0.5f) * 22.0f;
      c.FillPolygon(Design(c, {{8, y - 5}, {74, y - 5}, {94, y}, {74, y + 5}, {8, y + 5}}), fill);
      c.FillPolygon(Design(c, {{4, y - 12}, {22, y - 4}, {22, y + 4}, {4, y + 12}}), {200, 60, 50, 255});
    }
    // Zero or a negative number leaves the picture without digits.
    if (number > 0) Digits(c, number, W(c) * 0.84f, H(c) * 0.8f, H(c) * 0.26f, kWhite);
  };
}

}  // namespace Icons

// The number after `prefix` when the rest of the name is only digits.
bool NumberAfter(std::string_view name, std::string_view prefix, int& number) {
  // At least one character must follow the prefix. The prefix itself may be empty, which the rank
  // names below rely on.
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  const std::string_view digits = name.substr(prefix.size());
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Reading must succeed and use up the whole text: "12a" stops early, and a number too large for
  // int reports an error. Use number only when this returns true, since "12a" has already stored
  // 12 in it.
  return ec == std::errc() && end == digits.data() + digits.size();
}

Color32 PieceColor(int id) {
  static constexpr Color32 kColors[] = {
      {70, 150, 230, 255}, {230, 120, 60, 255}, {90, 180, 90, 255}, {190, 80, 200, 255}, {220, 190, 60, 255}};
  // The five colours repeat, so ids 2 and 7 share one.
  return kColors[id % 5];
}

// Families of numbered names.
bool Generate(SpriteAtlas& atlas, std::string_view name) {
  int n = 0;
  // The first family that matches decides, and the result of Add is passed on. A false from the
  // end of this function means the name belongs to none of them.
  if (NumberAfter(name, "GY_SP_", n)) return atlas.Add(name, 64, 64, Icons::Piece(PieceColor(n), n));
  if (NumberAfter(name, "ZB_zhuangJia_0", n))
    return atlas.Add(name, 96, 96, Icons::Shield({90, 130, 190, 255}, n));
  if (NumberAfter(name, "ZB_jiQiang_0", n))
    return atlas.Add(name, 96, 96, Icons::GunIcon({110, 116, 124, 255}, n));
  if (NumberAfter(name, "ZB_danMuBiaoDaoDan_0", n))
    return atlas.Add(name, 96, 96, Icons::MissileIcon(kWhite, n, 1));
  if (NumberAfter(name, "ZB_duoMuBiaoDaoDan_0", n))
    return atlas.Add(name, 96, 96, Icons::MissileIcon(kCyan, n, 3));
  if (NumberAfter(name, "ZB_youDaoDan_0", n))
    return atlas.Add(name, 96, 96, Icons::MissileIcon(kOrange, n, 2));
  // Energy cap raises: "CZ_" + raises done + "_3".
  if (name.starts_with("CZ_") && name.ends_with("_3") && name.size() > 5 &&
      NumberAfter(name.substr(0, name.size() - 2), "CZ_", n)) {
    // "CZ_2_3" gives a bolt with two marks. Prefix and ending take five characters, so the length
    // test makes sure something stands between them; in "CZ_3" they would share the underscore.
    return atlas.Add(name, 48, 48, Icons::Lightning(kYellow, n));
  }
  // Rank badges: level + "." + rank name.
  if (const size_t dot = name.find('.'); dot != std::string_view::npos && dot + 1 < name.size() &&
                                         NumberAfter(name.substr(0, dot), "", n) && n >= 1) {
    // For a name such as "7.Abc" the part before the first dot is the level and must be at least
    // 1. Some text has to follow the dot, but it doesn't affect the picture.
    return atlas.Add(name, 64, 64, Icons::RankBadge(n));
  }
  return false;
}

}  // namespace

void UISprites::Paint(SpriteAtlas& atlas) {
  HUDSprites::Paint(atlas);
  // Rows, frames, buttons and tabs (sliced).
  atlas.Add("JS_wenZiKuangA_TZ", 64, 32, P::Panel({44, 70, 110, 220}, {90, 130, 180, 255}, 6), {8, 8, 8, 8});
  // The last four numbers are the slice borders. With 8 on each side, a 64 by 32 sprite keeps its
  // corners and stretches only the 48 by 16 middle.
  atlas.Add("JS_wenZiKuangB_TZ", 64, 32, P::Panel({32, 50, 82, 220}, {70, 100, 140, 255}, 6), {8, 8, 8, 8});
  atlas.Add("JS_wenZiKuangC_TZ", 64, 32, P::Panel({150, 110, 30, 230}, kGold, 6), {8, 8, 8, 8});
  atlas.Add("JS_jiangLi_S", 64, 64, P::Panel({60, 80, 130, 255}, {150, 190, 255, 255}, 10, 3),
            {12, 12, 12, 12});
  atlas.Add("JS_jiangLi_Z", 64, 64, P::Panel({110, 60, 130, 255}, {220, 160, 255, 255}, 10, 3),
            {12, 12, 12, 12});
  atlas.Add("JS_anNiu", 64, 40, P::Button({120, 220, 100, 255}, {40, 150, 50, 255}, kEdge, 10),
            {12, 12, 12, 12});
  // Has the same size and borders as the sprite before it, so a button can switch between the two
  // without its layout shifting. The other pairs that differ by "Hui" keep to this too.
  atlas.Add("JS_anNiuHui", 64, 40, P::Button({190, 190, 190, 255}, {120, 120, 120, 255}, kEdge, 10),
            {12, 12, 12, 12});
  atlas.Add("QH_biaoQianWeiXuanZhong", 64, 40, P::Button({110, 170, 240, 255}, {40, 90, 170, 255}, kEdge, 8),
            {10, 10, 10, 10});
  atlas.Add("QH_biaoQianWeiXuanZhongHui", 64, 40, P::Button({64, 68, 76, 255}, {38, 40, 46, 255}, kEdge, 8),
            {10, 10, 10, 10});
  atlas.Add("GY_huaDongTiaoAnNiu", 64, 48, P::Button({90, 150, 220, 255}, {40, 80, 150, 255}, kEdge, 8),
            {10, 10, 10, 10});
  atlas.Add("GY_huaDongTiaoAnNiuHui", 64, 48, P::Button({140, 140, 146, 255}, {90, 90, 96, 255}, kEdge, 8),
            {10, 10, 10, 10});
  atlas.Add("GY_huaDongTiaoAnNiuKuang", 64, 48,
            P::Button({250, 230, 150, 255}, {230, 180, 60, 255}, kWhite, 8), {10, 10, 10, 10});
  // Stars, currencies and icons.
  atlas.Add("JS_xing2", 48, 48, P::Star(kYellow, {150, 100, 20, 255}));
  atlas.Add("JS_banXing", 48, 48, P::Star(kYellow, {150, 100, 20, 255}, true));
  atlas.Add("GY_zuanShi_01", 48, 48, Icons::Gem({80, 200, 250, 255}));
  atlas.Add("GY_zuanShi_03", 64, 48, Icons::Gem({120, 160, 255, 255}));
  atlas.Add("CZ_jinBi_02", 48, 48, Icons::Coin(kGold));
  atlas.Add("GY_shiPinGuangGao", 64, 48, Icons::VideoButton({250, 160, 40, 255}, kWhite));
  atlas.Add("GY_shiPinGuangGaoHui", 64, 48, Icons::VideoButton(kGrey, {200, 200, 200, 255}));
  atlas.Add("CJ_xiangZi", 64, 52, Icons::Chest({150, 90, 40, 255}, {200, 170, 90, 255}));
  // Campaign level flags: warships, buildings, fighters; grey while locked.
  atlas.Add("ZY_biaoZhiZhanJian", 48, 48, Icons::ShipFlag(kBlue, kWhite));
  // The grey flags use the same painters as the coloured ones, so a level's silhouette is
  // identical in both states.
  atlas.Add("ZY_biaoZhiZhanJianHui", 48, 48, Icons::ShipFlag(kGrey, {200, 200, 200, 255}));
  atlas.Add("ZY_biaoZhiJianZhu", 48, 48, Icons::BuildingFlag({200, 120, 50, 255}, kWhite));
  atlas.Add("ZY_biaoZhiJianZhuHui", 48, 48, Icons::BuildingFlag(kGrey, {200, 200, 200, 255}));
  atlas.Add("ZY_biaoZhiFeiJi", 48, 48, Icons::PlaneFlag(kRed, kWhite));
  atlas.Add("ZY_biaoZhiFeiJiHui", 48, 48, Icons::PlaneFlag(kGrey, {200, 200, 200, 255}));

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
  // Every fill has the size and borders of bar_bg, so a fill laid over the background lines up
  // with its edges.
  atlas.Add("bar_fill", 32, 16, P::Panel(kGreen, {40, 120, 50, 255}, 7, 2), {8, 7, 8, 7});
  atlas.Add("bar_fill_red", 32, 16, P::Panel(kRed, {140, 30, 30, 255}, 7, 2), {8, 7, 8, 7});
  atlas.Add("bar_fill_blue", 32, 16, P::Panel(kBlue, {30, 70, 140, 255}, 7, 2), {8, 7, 8, 7});
  atlas.Add("bar_fill_yellow", 32, 16, P::Panel(kYellow, {160, 130, 30, 255}, 7, 2), {8, 7, 8, 7});
  atlas.Add("circle", 64, 64, P::Circle(kWhite));
  atlas.Add("ring", 64, 64, P::Ring(kWhite, 4));
  atlas.Add("dot", 16, 16, P::Circle(kWhite));
  atlas.Add("hint_dot", 20, 20, P::Circle(kRed));
  atlas.Add("arrow", 48, 48, P::Arrow(kWhite, kEdge));
  atlas.Add("GY_shouZhi", 64, 80, Icons::Finger({255, 224, 189, 255}, kEdge));
  // One flat colour without edges, so 8 by 8 is enough: it looks the same however far it is
  // stretched.
  atlas.Add("GY_zheZhao", 8, 8, [](Canvas& c) { c.FillRect(0, 0, W(c), H(c), kWhite); });
  atlas.Add("lock", 40, 48, P::Lock({220, 200, 160, 255}));
  atlas.Add("check", 48, 48, P::Check(kGreen));
  atlas.Add("close", 48, 48, P::Cross(kWhite));
  // Ring and knob are partly transparent, so the scene shows through the stick.
  atlas.Add("stick_base", 128, 128, P::Ring({255, 255, 255, 160}, 6));
  atlas.Add("stick_knob", 64, 64, P::Circle({255, 255, 255, 190}));
  atlas.Add("star_grey", 48, 48, P::Star({90, 90, 96, 255}, {40, 40, 44, 255}));
  atlas.Add("light_spot", 64, 32, P::Circle({255, 255, 230, 150}));
  // The large pictures last, on shelves of their own.
  CampaignSprites::Paint(atlas);

  // Numbered names aren't painted up front, as their numbers are open-ended. The atlas gets the
  // function instead, and a name like "GY_SP_12" is painted through it.
  atlas.AddGenerator(Generate);
}
