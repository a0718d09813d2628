#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/Chall_infoUI.h"
#include "menus/ChallengeUI.h"
#include "menus/Challenge_item.h"
#include "menus/ChargeUI.h"
#include "menus/MidLoading.h"
#include "menus/Blueprint_item.h"
#include "menus/hitinfoUI.h"
#include "tests/menus/MenuCommandLine.h"
#include "tests/menus/MenuFixture.h"

namespace {

using menutest::MenuTest;

constexpr int64_t kSecond = engine::Clock::kTicksPerSecond;
constexpr int kHour = 3600;

// The carousel opened from the main menu; the furthest campaign level is `level`.
class ChallengeTest : public MenuTest {
 protected:
  void Open(int level = 47) {
    PrefsKeys::Set(PrefsKeys::curlevel, level);
    Enter(0);
    Frames(3);
    Hub().disable_mainui();
    Hub().enable_challengeui(0);
    Frames(1);
  }
  static ChallengeUI& Carousel() { return *Hub().challengeui; }
  // The card of mode id (cards stand in the order 7, 8, 9, 6).
  static Challenge_item& Card(int id) {
    return *Carousel().challengeitem[static_cast<size_t>((id - 7 + 4) % 4)];
  }
  static std::string Ago(int64_t seconds) {
    return std::to_string(engine::Clock::LocalTicks() - seconds * kSecond);
  }
  static std::string Stored(int index) { return PrefsKeys::Get(PrefsKeys::challengetime, index); }
};

TEST_F(ChallengeTest, AFreshPlayerHasEveryChance) {
  Open();
  for (int id = 6; id <= 9; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Card(id).timelabel->text, "Challenge times");
    EXPECT_EQ(Card(id).numlabel->text, "3/3");
    EXPECT_FALSE(Card(id).showtime);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("challengetime" + std::to_string(id - 6)));
  }
}

// Chances regained while away, on a clock held still: the stored pair before and after.
TEST_F(ChallengeTest, ChancesComeBackEveryFourHours) {
  const int64_t now = engine::Clock::LocalTicks();
  const struct {
    int chances;
    std::string anchor;
    int wantchances;
    const char* wanttime;    // the label
    std::string wantstored;  // the anchor afterwards
  } cases[] = {
      {2, Ago(4 * kHour), 3, "Challenge times", std::to_string(now)},
      {2, Ago(2 * kHour + 30 * 60), 2, "Next Chance 01:30:00", Ago(2 * kHour + 30 * 60)},
      {1, Ago(9 * kHour), 3, "Challenge times", std::to_string(now)},
      {1, Ago(5 * kHour), 2, "Next Chance 03:00:00", Ago(1 * kHour)},
      {0, Ago(8 * kHour + 5), 2, "Next Chance 03:59:55", Ago(5)},
      {1, "", 1, "Next Chance 04:00:00", ""},                            // no anchor: it starts now
      {1, Ago(-2 * kHour), 1, "Next Chance 04:00:00", Ago(-2 * kHour)},  // in the future: 0 s
      // Damaged anchors wrap nothing: the far past fills the chances.
      {0, "-9223372036854775808", 3, "Challenge times", std::to_string(now)},
      {0, "1", 3, "Challenge times", std::to_string(now)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anchor + " " + std::to_string(c.chances));
    PrefsKeys::Set(PrefsKeys::challengenum, 1, c.chances);
    PrefsKeys::Set(PrefsKeys::challengetime, 1, c.anchor);
    Open();
    Challenge_item& card = Card(7);  // stored pair 1: team death match
    EXPECT_EQ(card.timelabel->text, c.wanttime);
    EXPECT_EQ(card.numlabel->text, std::to_string(c.wantchances) + "/3");
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::challengenum, 1), c.wantchances);
    EXPECT_EQ(Stored(1), c.wantstored);
    EXPECT_EQ(card.showtime, c.wantchances < 3);
  }
}

TEST_F(ChallengeTest, TheCountdownGivesAChanceBackAndStopsAtThree) {
  PrefsKeys::Set(PrefsKeys::challengenum, 2, 1);
  PrefsKeys::Set(PrefsKeys::challengetime, 2, Ago(4 * kHour - 2));
  Open();
  Challenge_item& card = Card(8);  // stored pair 2: defend the base
  EXPECT_EQ(card.timelabel->text, "Next Chance 00:00:02");
  Frames(61);
  EXPECT_EQ(card.timelabel->text, "Next Chance 00:00:01");
  Frames(60);
  // Expired: one more chance, the label shows the expired second, the next four hours start.
  EXPECT_EQ(card.numlabel->text, "2/3");
  EXPECT_EQ(card.timelabel->text, "Next Chance 00:00:00");
  EXPECT_EQ(card.intervaltime, 4 * kHour);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::challengenum, 2), 2);
  EXPECT_EQ(Stored(2), Ago(0));
  card.intervaltime = 1;
  Frames(61);
  EXPECT_EQ(card.numlabel->text, "3/3");
  EXPECT_EQ(card.timelabel->text, "Challenge times");
  EXPECT_FALSE(card.showtime);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::challengenum, 2), 3);
}

TEST_F(ChallengeTest, LockedModesAndDifficultiesNameTheLevelToPass) {
  Open(11);  // past level 2-6: survival (4) and team death match (6) and defend the base (9) open
  EXPECT_EQ(Card(9).forlockwi->alpha(), 1.0f);
  EXPECT_EQ(Card(9).forchancewi->alpha(), 0.0f);
  EXPECT_EQ(Card(9).forlockinfo->text, "pass lv2-6 to unlock");  // open level 12
  EXPECT_EQ(Card(7).forchancewi->alpha(), 1.0f);
  EXPECT_EQ(Card(7).unlockwi[0]->alpha(), 1.0f);
  EXPECT_EQ(Card(7).energylabel[0]->text, "6");
  EXPECT_EQ(Card(7).lockwi[1]->alpha(), 1.0f);
  EXPECT_EQ(Card(7).locklabel[1]->text, "pass lv3-6 to unlock");  // open level 18
  // A locked mode cannot be flipped; neither can a card with no chance left.
  Card(9).ClickPicBtn(nullptr);
  Frames(30);
  EXPECT_EQ(Card(9).area2wi->alpha(), 0.0f);
  Card(7).ds_challenge_challengenum = 0;
  Card(7).ClickPicBtn(nullptr);
  Frames(30);
  EXPECT_EQ(Card(7).area2wi->alpha(), 0.0f);
  // A locked difficulty answers with its hint and changes nothing.
  Card(7).modeclick(1);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 30);
  EXPECT_EQ(Back().curstate, MenuUIState::hitinfoui);
  EXPECT_EQ(Hub().hitinfoui->hitinfolabel->text, "Pass the required level in battle mode to unlock.");
}

TEST_F(ChallengeTest, TheFlipShowsTheDifficultiesAndTheCloseTheFront) {
  Open();
  Challenge_item& card = Card(7);
  EXPECT_TRUE(card.forhint->gameObject()->activeSelf());  // nothing played yet
  card.ClickPicBtn(nullptr);
  Frames(10);
  EXPECT_EQ(card.area2wi->alpha(), 0.0f);
  Frames(10);  // 0.25 s: the back
  EXPECT_EQ(card.area1wi->alpha(), 0.0f);
  EXPECT_EQ(card.area2wi->alpha(), 1.0f);
  EXPECT_NEAR(card.midtra->localEulerAngles().y, 180.0f, 0.01f);
  Frames(20);
  EXPECT_NEAR(card.animaku->transform()->localEulerAngles().y, 180.0f, 0.01f);
  card.ClickcloseBtn(nullptr);
  Frames(40);
  EXPECT_EQ(card.area1wi->alpha(), 1.0f);
  EXPECT_EQ(card.area2wi->alpha(), 0.0f);
  // Drawn again, a card shows its front at once.
  card.ClickPicBtn(nullptr);
  Frames(40);
  Carousel().enable(0);
  EXPECT_EQ(card.area1wi->alpha(), 1.0f);
  EXPECT_NEAR(card.animaku->transform()->localEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(ChallengeTest, StartingADifficultySpendsEnergyAndAChance) {
  Open();
  Challenge_item& card = Card(9);
  card.modeclick(2);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 20);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::challengenum, 3), 2);
  EXPECT_EQ(Stored(3), Ago(0));  // the recharge starts with this spend
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::chalhint, 9 + 2), 1);
  EXPECT_FALSE(card.backhint[2]->gameObject()->activeSelf());
  EXPECT_EQ(GlobalInf::gamemode, TASKMODE::chanllenge);
  EXPECT_EQ(GlobalInf::chanllengeid, 9);
  EXPECT_EQ(GlobalInf::chanllenge_mode, 2);
  EXPECT_EQ(MidLoading::loadlevel, 2);
  EXPECT_TRUE(FramesUntilScene(1, 3));
}

TEST_F(ChallengeTest, TooLittleEnergyOpensTheExchangeAndKeepsTheChance) {
  PrefsKeys::Set(PrefsKeys::energy, 5);
  PrefsKeys::Set(PrefsKeys::energystarttime, Ago(0));
  Open();
  Card(6).modeclick(0);
  EXPECT_EQ(Back().curstate, MenuUIState::chargeui);
  EXPECT_TRUE(Hub().chargeui->chargeitemobj[2]->activeSelf());
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 5);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::challengenum, 0), 3);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::chalhint, 0), 0);
  EXPECT_EQ(MidLoading::loadlevel, 0);
}

// A drag turns the carousel; the release snaps it on to the card it was heading for or back.
TEST_F(ChallengeTest, ReleasingADragSnapsToACard) {
  const struct {
    float start;
    float dx;  // pixels this frame
    float turned, snapped;
  } cases[] = {
      {50.0f, -18.0f, 59.0f, 100.0f}, {50.0f, -16.0f, 58.0f, 50.0f},    {100.0f, 90.0f, 55.0f, 50.0f},
      {100.0f, 14.0f, 93.0f, 100.0f}, {150.0f, -40.0f, 150.0f, 150.0f}, {0.0f, 40.0f, 0.0f, 0.0f},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start + c.dx);
    Carousel().enable(static_cast<int>(c.start / 50.0f));
    engine::Input::PushTouch(0, engine::TouchPhase::Began, {150.0f, 150.0f});
    Frames(1);
    engine::Input::PushTouch(0, engine::TouchPhase::Moved, {150.0f + c.dx, 150.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(Carousel().rotationY, c.turned);
    engine::Input::PushTouch(0, engine::TouchPhase::Ended, {150.0f + c.dx, 150.0f});
    Frames(70);
    EXPECT_FLOAT_EQ(Carousel().rotationY, c.snapped);
    EXPECT_FALSE(Carousel().scrollmoveflag);
  }
}

TEST_F(ChallengeTest, ArrowsSnapOneCardAndHideAtTheEnds) {
  Open();
  ChallengeUI& ui = Carousel();
  EXPECT_EQ(ui.lastwi->alpha(), 0.0f);
  EXPECT_EQ(ui.nextwi->alpha(), 1.0f);
  ui.OnClicklastBtn(nullptr);  // at the first card: nothing
  EXPECT_FALSE(ui.scrollmoveflag);
  ui.OnClicknextBtn(nullptr);
  EXPECT_FLOAT_EQ(ui.scrollrate, 62.5f);
  EXPECT_FLOAT_EQ(ui.intaltime, 0.8f);
  ui.OnClicknextBtn(nullptr);  // ignored while a snap runs
  Frames(50);
  EXPECT_FLOAT_EQ(ui.rotationY, 50.0f);
  ui.rotationY = 130.5f;
  ui.OnClicknextBtn(nullptr);
  Frames(30);
  EXPECT_FLOAT_EQ(ui.rotationY, 150.0f);
  EXPECT_EQ(ui.nextwi->alpha(), 0.0f);
  EXPECT_EQ(ui.lastwi->alpha(), 1.0f);
  ui.OnClicknextBtn(nullptr);
  EXPECT_FALSE(ui.scrollmoveflag);
  ui.OnClicklastBtn(nullptr);  // on a card: one card back
  EXPECT_FLOAT_EQ(ui.endval, 100.0f);
  // The card facing the player lies above the rest.
  Frames(60);
  const int front = Card(9).GetComponent<engine::Panel>()->depth;
  for (int id : {6, 7, 8}) EXPECT_LT(Card(id).GetComponent<engine::Panel>()->depth, front) << id;
}

TEST_F(ChallengeTest, TheHelpNamesTheModeAndItsPieces) {
  Open();
  Chall_infoUI& help = *Hub().challinfoui;
  for (int id = 6; id <= 9; ++id) {
    SCOPED_TRACE(id);
    Card(id).ClickhelpBtn(nullptr);
    EXPECT_EQ(Back().curstate, MenuUIState::challinfo);
    EXPECT_TRUE(help.IsShown());
    EXPECT_EQ(help.name_label->text, Challenge_item::ModeName(id));
    EXPECT_EQ(help.info_label->text.substr(0, 2), "1.");
    const size_t pieces = std::min<size_t>(3, help.getpiecelist.size());
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(help.pieceobj[k]->activeSelf(), k < pieces);
    if (pieces > 0) {
      EXPECT_EQ(help.pieceitem[0]->curpiecedata.id, help.getpiecelist[0].id);
    }
    help.OnClickcloseBtn(nullptr);
    help.OnClickcloseBtn(nullptr);  // a second tap does nothing
    EXPECT_TRUE(help.IsShown());
    Frames(20);
    EXPECT_FALSE(help.IsShown());
    EXPECT_EQ(Back().curstate, MenuUIState::challengeui);
  }
  EXPECT_EQ(
      help.info_label->text,
      "1.All planes are enemies!\n2.You have 5 mins to fight.\n3.You can earn diamonds, lots of experiences "
      "and even the pieces.");
  // The back key closes it at once.
  Card(8).ClickhelpBtn(nullptr);
  PressBack();
  EXPECT_FALSE(help.IsShown());
  EXPECT_EQ(Back().curstate, MenuUIState::challengeui);
}

// As a player: from the main menu through the carousel, the flipped card and a difficulty into
// the challenge battle, whose pause screen's quit opens the mode's result.
struct ModeRun {
  int id;
  int difficulty;
  int card;
  const char* result;
};

void PrintTo(const ModeRun& m, std::ostream* os) {
  *os << "mode " << m.id << " difficulty " << m.difficulty;
}

std::string RunName(const ::testing::TestParamInfo<ModeRun>& info) {
  static constexpr const char* kTiers[] = {"Easy", "Medium", "Hard"};
  return "Mode" + std::to_string(info.param.id) + kTiers[info.param.difficulty];
}

class ChallengeCommandLine : public menutest::MenuCommandLine,
                             public ::testing::WithParamInterface<ModeRun> {};

TEST_P(ChallengeCommandLine, TheCarouselStartsTheChallengeBattle) {
  const ModeRun& m = GetParam();
  Seed({{"curlevel", 47}, {"menufirst", 0}});  // past the menu tutorial
  // Pixels of a 1280 x 720 screen (1.5 per UI unit, y from the bottom).
  // The start-up screen's app-open ad closes first (its close button at the top right); the
  // main menu then plays its intro: the taps begin after it.
  std::string feed =
      "90 touch 0 begin 1182 630\n92 touch 0 end\n"     // the start-up screen's ad: close
      "200 touch 0 begin 1142 330\n202 touch 0 end\n";  // main menu: Challenges
  for (int k = 0; k < m.card; ++k) {                    // the right arrow, one card a tap
    const int at = 220 + 60 * k;
    feed += std::to_string(at) + " touch 0 begin 1220 330\n" + std::to_string(at + 2) + " touch 0 end\n";
  }
  const int rows[] = {372, 267, 162};
  feed += "430 touch 0 begin 640 330\n432 touch 0 end\n";  // the card's face: the flip
  feed += "480 touch 0 begin 640 " + std::to_string(rows[m.difficulty]) + "\n482 touch 0 end\n";
  // In the battle: the back key pauses, the pause screen's quit ends the match.
  feed += "660 key Escape down\n661 key Escape up\n";
  feed += std::string("680 touch 0 begin 820 ") + (m.id == 6 ? "180" : "102") + "\n682 touch 0 end\n";
  const std::string last = Run(feed, 720);
  EXPECT_NE(last.find("scene 2 \"battle\""), std::string::npos) << last;
  EXPECT_NE(output.find(std::string("Battle over: ") + m.result), std::string::npos) << output;
  const std::string index = std::to_string(m.id - 6);
  EXPECT_EQ(Stored(("challengenum" + index).c_str(), -1), 2);
  EXPECT_EQ(Stored(("chalhint" + std::to_string((m.id - 6) * 3 + m.difficulty)).c_str(), 0), 1);
  const int costs[] = {6, 8, 10};
  EXPECT_EQ(Stored("energy", -1), 30 - costs[m.difficulty]);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ChallengeCommandLine,
    ::testing::Values(ModeRun{7, 0, 0, "Team Deathmatch"}, ModeRun{7, 1, 0, "Team Deathmatch"},
                      ModeRun{7, 2, 0, "Team Deathmatch"}, ModeRun{8, 0, 1, "Defend the Base"},
                      ModeRun{8, 1, 1, "Defend the Base"}, ModeRun{8, 2, 1, "Defend the Base"},
                      ModeRun{9, 0, 2, "Free for All"}, ModeRun{9, 1, 2, "Free for All"},
                      ModeRun{9, 2, 2, "Free for All"}, ModeRun{6, 0, 3, "Survival"},
                      ModeRun{6, 1, 3, "Survival"}, ModeRun{6, 2, 3, "Survival"}),
    RunName);

}  // namespace
