/*
 * Keeps a battle's copy of the saved progress and pays rewards, costs and counts through it. Each
 * group of values has a flag that tells whether it was loaded; a method that adds to a value first
 * calls the loader of its group, then changes the copy and stores the result. Start schedules the
 * base read, and an earlier call that needs those values does the read itself, which makes the
 * scheduled one do nothing. Losing focus turns the missing energy into reminder requests, and
 * quitting adds the play time to a daily task.
 */
#include "foundation/GamePlayerprefs.h"

#include <string>

#include "CommonBase/Platform.h"
#include "CommonBase/VantorLogger.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/ExpRanks.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"

void GamePlayerprefs::Awake() {
  if (!instance) instance = this;
}

void GamePlayerprefs::Start() {
  StartCoroutine("FirstRead", FirstRead());
}

void GamePlayerprefs::OnDestroy() {
  // A component that never became the instance must not clear the pointer to the one that did.
  if (instance == this) instance = nullptr;
}

engine::Routine GamePlayerprefs::FirstRead() {
  co_await engine::NextFrame{};
  float waited = 0.0f;
  while (waited < 1.0f) {
    waited += engine::Time::deltaTime;
    if (waited >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  readbase();
}

void GamePlayerprefs::readbase() {
  if (baseflag) return;
  baseflag = true;
  allmoney = PrefsKeys::Get(PrefsKeys::coin);
  alldiamond = PrefsKeys::Get(PrefsKeys::diamond);
  allenergy = PrefsKeys::Get(PrefsKeys::energy);
  allexp = PrefsKeys::Get(PrefsKeys::exp);
  maxenergy = PrefsKeys::Get(PrefsKeys::maxenergy);
  showrate = PrefsKeys::Get(PrefsKeys::showrate);
  // Task 6 is read here and not in readdailytask, which covers 0 to 5; savedailytask chooses its
  // loader accordingly.
  daytask_item[6] = PrefsKeys::Get(PrefsKeys::daytask, 6);
  if (GlobalInf::gamemode == TASKMODE::level) {
    levelfirst_win = getlevel_first_win(GlobalInf::CurrentLevel);
    levelfirst_lose = getlevel_first_lose(GlobalInf::CurrentLevel);
    falsefirst = PrefsKeys::Get(PrefsKeys::falsefirst);
  }
}

int GamePlayerprefs::readsurbestwave(int mode) {
  if (mode < 0 || mode >= static_cast<int>(surbestwave.size())) return 0;
  if (!bestwaveflag) {
    bestwaveflag = true;
    surbestwave[mode] = PrefsKeys::Get(PrefsKeys::surbestwave, mode);
  }
  return surbestwave[mode];
}

void GamePlayerprefs::readdailytask() {
  dailyflag = true;
  for (int i = 0; i < 6; ++i) daytask_item[i] = PrefsKeys::Get(PrefsKeys::daytask, i);
}

void GamePlayerprefs::readachievement() {
  achiflag = true;
  for (int i = 0; i < 17; ++i) ds_item_achi[i] = PrefsKeys::Get(PrefsKeys::item_achi, i);
  // These three entries count from 1. The raised value is in memory only until a change of that
  // entry stores it.
  for (int i = 2; i <= 4; ++i) {
    if (ds_item_achi[i] == 0) ds_item_achi[i] = 1;
  }
}

void GamePlayerprefs::readpiece() {
  if (pieceflag) return;
  pieceflag = true;
  for (int i = 0; i < static_cast<int>(piecenum.size()); ++i)
    piecenum[i] = PrefsKeys::Get(PrefsKeys::piecenum, i);
}

void GamePlayerprefs::add_money(int num) {
  readbase();
  allmoney += num;
  PrefsKeys::Set(PrefsKeys::coin, allmoney);
}

void GamePlayerprefs::add_diamond(int num) {
  readbase();
  alldiamond += num;
  PrefsKeys::Set(PrefsKeys::diamond, alldiamond);
}

void GamePlayerprefs::add_exp(int num) {
  readbase();
  allexp += num;
  PrefsKeys::Set(PrefsKeys::exp, allexp);
}

bool GamePlayerprefs::DecEnergy(int num) {
  readbase();
  // As the menu spends: leaving the cap restarts the regeneration anchor.
  std::string anchor = PrefsKeys::Get(PrefsKeys::energystarttime);
  return PrefsKeys::SpendEnergy(allenergy, maxenergy, num, anchor);
}

bool GamePlayerprefs::DecDiamond(int num) {
  readbase();
  // A balance equal to num is enough and leaves 0; a refused purchase changes neither copy nor
  // store.
  if (alldiamond < num) return false;
  alldiamond -= num;
  PrefsKeys::Set(PrefsKeys::diamond, alldiamond);
  return true;
}

void GamePlayerprefs::addpiece(int index, int num) {
  if (num == 0 || index < 0 || index >= static_cast<int>(piecenum.size())) return;
  readpiece();
  piecenum[index] += num;
  PrefsKeys::Set(PrefsKeys::piecenum, index, piecenum[index]);
}

void GamePlayerprefs::savedailytask(int index, int num) {
  if (index < 0 || index >= static_cast<int>(daytask_item.size())) return;
  if (index == 6) {
    readbase();
  } else if (!dailyflag) {
    readdailytask();
  }
  // -1 marks a task that takes no more progress; adding 5 would turn it into an ordinary count of
  // 4.
  if (daytask_item[index] == -1) return;
  daytask_item[index] += num;
  PrefsKeys::Set(PrefsKeys::daytask, index, daytask_item[index]);
}

void GamePlayerprefs::adddailytask(int index, int num) {
  if (num == 0) return;
  savedailytask(index, num);
}

void GamePlayerprefs::additemachi(int index, int num) {
  if (index < 0 || index >= static_cast<int>(ds_item_achi.size())) return;
  // Without the load the sum would start from the initial 0 and overwrite the stored count.
  readachigroup(index);
  ds_item_achi[index] += num;
  PrefsKeys::Set(PrefsKeys::item_achi, index, ds_item_achi[index]);
}

void GamePlayerprefs::saveitemachi(int index, int num) {
  if (index < 0 || index >= static_cast<int>(ds_item_achi.size())) return;
  readachigroup(index);
  if (num <= ds_item_achi[index]) return;
  ds_item_achi[index] = num;
  PrefsKeys::Set(PrefsKeys::item_achi, index, num);
}

void GamePlayerprefs::saveFinishlevel(int curl) {
  // Six levels make an island, so level 13 gives 13 / 6 = 2. Entries 0 and 1 are then both set to
  // 2; an entry 0 already at 2 or more leaves both alone.
  const int island = curl / 6;
  readachigroup(0);
  if (ds_item_achi[0] >= island) return;
  ds_item_achi[0] = island;
  ds_item_achi[1] = island;
  PrefsKeys::Set(PrefsKeys::item_achi, 0, island);
  PrefsKeys::Set(PrefsKeys::item_achi, 1, island);
}

void GamePlayerprefs::readachigroup(int index) {
  if (index == 17) {
    if (readlandachi) return;
    readlandachi = true;
    ds_item_achi[17] = PrefsKeys::Get(PrefsKeys::item_achi, 17);
  } else if (!achiflag) {
    readachievement();
  }
}

void GamePlayerprefs::saveLandachi() {
  additemachi(17, 1);
}

void GamePlayerprefs::savefightinfo() {
  if (!plane_smothfollow::instance || !plane_smothfollow::instance->fightinfo) return;
  // The tally is added whole and not reset here, so a second call in the same battle would count
  // it again. Plane kills pay into both an achievement and daily task 5.
  const FightInfo& info = *plane_smothfollow::instance->fightinfo;
  if (info.killnum_plane != 0) {
    additemachi(6, info.killnum_plane);
    savedailytask(5, info.killnum_plane);
  }
  if (info.killnum_ship != 0) additemachi(7, info.killnum_ship);
  if (info.killnum_build != 0) additemachi(8, info.killnum_build);
  if (info.diednum != 0) additemachi(9, info.diednum);
}

void GamePlayerprefs::setsurbestwave(int mode, int wave) {
  if (mode < 0 || mode >= static_cast<int>(surbestwave.size()) || wave <= readsurbestwave(mode)) return;
  surbestwave[mode] = wave;
  PrefsKeys::Set(PrefsKeys::surbestwave, mode, wave);
}

void GamePlayerprefs::setmenufirst() {
  falsefirst = 0;
  PrefsKeys::Set(PrefsKeys::falsefirst, 0);
  PrefsKeys::Set(PrefsKeys::menufirst, 2);
}

void GamePlayerprefs::setgamefirst() {
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
}

void GamePlayerprefs::setrate() {
  showrate = 1;
  PrefsKeys::Set(PrefsKeys::showrate, 1);
}

void GamePlayerprefs::setlevel_first_win(int lv) {
  PrefsKeys::Set(PrefsKeys::levelfirst_win, lv, 0);
}

void GamePlayerprefs::setlevel_first_lose(int lv) {
  PrefsKeys::Set(PrefsKeys::levelfirst_lose, lv, 0);
}

void GamePlayerprefs::save_level_info(const std::array<bool, 3>& star) {
  const int level = GlobalInf::CurrentLevel;
  const int stars = (star[0] ? 1 : 0) + (star[1] ? 1 : 0) + (star[2] ? 1 : 0);
  const int mask = PrefsKeys::StarMask(star[0], star[1], star[2]);
  const int curl = PrefsKeys::Get(PrefsKeys::curlevel);
  const int island = level / 6;
  const int value = PrefsKeys::Get(PrefsKeys::biglevel, island);
  if (curl == level) saveFinishlevel(curl);
  // The value holds the island's star counts plus islandunlock. The remainder strips that part
  // before the counts are read or changed, and the store below adds it once again, so saving
  // repeatedly does not pile it up.
  const int packed = value % PrefsKeys::islandunlock;
  // Only a better star count is saved. Level 13 is slot 13 % 6 = 1 of island 2; with 2 stars
  // saved, another 2 changes nothing and 3 replaces them. curlevel also advances only here, capped
  // at 47.
  if (stars > PrefsKeys::IslandLevelStars(packed, level % 6)) {
    if (curl == level) PrefsKeys::Set(PrefsKeys::curlevel, curl >= 47 ? 47 : curl + 1);
    PrefsKeys::Set(PrefsKeys::biglevel, island,
                   PrefsKeys::WithLevelStars(packed, level % 6, stars) + PrefsKeys::islandunlock);
    PrefsKeys::Set(PrefsKeys::levelstar, level, mask);
  }
  // Set on every call, better result or not: level 46 gives 47, and 47 stays at 47.
  PrefsKeys::Set(PrefsKeys::nextlevel, level + 1 >= 48 ? 47 : level + 1);
  if (VantorLogger* logger = Korv::Singleton<VantorLogger>::Instance()) logger->LevelUp(level);
}

int GamePlayerprefs::getlevel_first_win(int lv) const {
  return PrefsKeys::Get(PrefsKeys::levelfirst_win, lv);
}

int GamePlayerprefs::getlevel_first_lose(int lv) const {
  return PrefsKeys::Get(PrefsKeys::levelfirst_lose, lv);
}

expdata GamePlayerprefs::GetExp(int expnum) {
  readbase();
  return ExpRanks::Of(expnum < 0 ? allexp : expnum);
}

int GamePlayerprefs::GetDelEnergy() {
  readbase();
  return maxenergy - allenergy;
}

std::array<int, 7> GamePlayerprefs::ReminderTexts(const engine::DateTime& now, int missing) {
  std::array<int, 7> texts{-1, 2, 2, 1, 3, 3, 3};
  if (now.hour <= 18) {
    // 68400 is 19:00 in seconds, so t is the time left until then, and each missing energy unit
    // counts as 300 seconds. At 18:00:00 t is 3600: 12 missing units need just 3600 and give text
    // 1, 13 need 3900 and give text 0, as does energy at the cap.
    const int t = 68400 - (now.hour * 3600 + now.minute * 60 + now.second);
    texts[0] = t < missing * 300 || missing < 1 ? 0 : 1;
  }
  return texts;
}

void GamePlayerprefs::RequestReminders(const std::array<int, 7>& texts) {
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i] >= 0)
      Platform::setNotification(static_cast<int>(i), 1, 0,
                                Platform::notification[static_cast<size_t>(texts[i])]);
}

void GamePlayerprefs::OnApplicationFocus(bool focus) {
  if (!focus) {
    islostfocus = true;
    // Focus can go before the delayed first read has run; without this both values would still be
    // 0 and nothing would seem missing.
    readbase();
    const int missing = maxenergy - allenergy;
    engine::Debug::Log(">>>>>>>>>>>>>>>>Check Energy:" + std::to_string(missing));
    reminders = ReminderTexts(engine::Clock::LocalNow(), missing);
    RequestReminders(reminders);
  } else if (islostfocus) {
    Platform::cancleAllNotification();
  }
}

void GamePlayerprefs::OnApplicationQuit() {
  // The clock is cut to a whole number: 90.7 adds 90, and below 1 adddailytask stores nothing.
  adddailytask(6, static_cast<int>(engine::Time::time));
}
