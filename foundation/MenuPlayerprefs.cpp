/*
 * Keeps the player's saved progress in memory for the menus and writes changes back to the
 * preference keys. Group reads copy related keys into fields, many of them just once behind a
 * flag, and after that the fields are what the menus work with. A typical change loads its group,
 * checks the index or the balance, updates the field and stores the same value, so memory and
 * store stay in step. Currency changes also refresh the top bar, and losing focus or quitting
 * requests the reminders. In the lock fields 0 means unlocked and 1 locked.
 */
#include "foundation/MenuPlayerprefs.h"

#include <algorithm>

#include "CommonBase/AdsManager.h"
#include "CommonBase/Platform.h"
#include "CommonBase/RemoteConfig.h"
#include "CommonBase/VantorLogger.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/ExpRanks.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/MenuDataController.h"
#include "foundation/PrefsKeys.h"
#include "menus/MenuUIController.h"
#include "menus/UplineUI.h"

using engine::PlayerPrefs;

namespace {

// An item's lock and level lie under two keys with the same index, and the array's size sets how
// many items are read.
template <size_t N>
void ReadLocks(std::array<weaponlock, N>& locks, PrefKey lock, PrefKey curlv) {
  for (size_t i = 0; i < N; ++i) {
    const int index = static_cast<int>(i);
    locks[i].islock = PrefsKeys::Get(lock, index);
    locks[i].curlv = PrefsKeys::Get(curlv, index);
  }
}

template <size_t N>
void ReadList(std::array<int32_t, N>& values, PrefKey key) {
  for (size_t i = 0; i < N; ++i) values[i] = PrefsKeys::Get(key, static_cast<int>(i));
}

// Reports an unlock (a locked item) and the level, then stores the item's lock and level.
template <size_t N>
void SaveWeapon(std::array<weaponlock, N>& locks, int kind, int index, weaponlock wea, PrefKey lock,
                PrefKey curlv) {
  if (index < 0 || static_cast<size_t>(index) >= N) return;
  // The old entry is tested before it is overwritten below, and level -1 marks the unlock.
  // Unlocking a locked item at level 0 thus sends -1 and then 0, while upgrading an unlocked item
  // sends just its new level.
  if (locks[static_cast<size_t>(index)].islock == 1) Platform::zelkEvent_store(kind, index, -1);
  Platform::zelkEvent_store(kind, index, wea.curlv);
  locks[static_cast<size_t>(index)] = wea;
  PrefsKeys::Set(lock, index, wea.islock);
  PrefsKeys::Set(curlv, index, wea.curlv);
}

// The highest unlocked item whose fighter tier fits, or -1.
template <size_t N, class Record>
int BestItem(const std::array<weaponlock, N>& locks, const std::vector<Record>& records, int tier) {
  // A later match replaces an earlier one, so list order decides what is best. With tier 2 and
  // three unlocked items of planelevel 1, 2 and 3, the result is index 1. The -1 for no match is
  // also the value of an empty slot.
  int best = -1;
  for (size_t i = 0; i < N && i < records.size(); ++i)
    if (locks[i].islock == 0 && records[i].planelevel <= tier) best = static_cast<int>(i);
  return best;
}

int32_t DigitSum(int32_t value) {
  return PrefsKeys::IslandStars(value);
}

bool ValidIndex(int index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) < size;
}

void SetSlot(int32_t& slot, PrefKey key, int plane, int item) {
  // An unchanged slot is not written again. The comparison uses the field in memory, so the saved
  // slots must have been loaded first.
  if (slot == item) return;
  slot = item;
  PrefsKeys::Set(key, plane, item);
}

}  // namespace

int MenuPlayerprefs::SecondsPlayed() {
  // Whole seconds since the program started, with the fraction dropped: 59.9 gives 59.
  return static_cast<int>(engine::Time::realtimeSinceStartup);
}

void MenuPlayerprefs::Awake() {
  // The first object to wake keeps the registration, and OnDestroy clears it only for that same
  // object.
  if (!instance) instance = this;
  // The persistent services live from the first menu of the run to its end.
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->Init();
  if (VantorLogger* logger = Korv::Singleton<VantorLogger>::Instance()) logger->Init();
  if (RemoteConfig* config = Korv::Singleton<RemoteConfig>::Instance()) config->Init();
}

void MenuPlayerprefs::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MenuPlayerprefs::OnApplicationFocus(bool focus) {
  if (!focus) {
    // Remembers that focus was lost, so a focus event that arrives before any loss cancels no
    // notifications.
    islostfocus = true;
    PlayerPrefs::Save();
    RequestReminders();
  } else if (islostfocus) {
    Platform::cancleAllNotification();
  }
}

void MenuPlayerprefs::RequestReminders() {
  // The energy fields must be loaded before the difference is taken. It is the energy still
  // lacking: 30 of 50 gives 20, and energy above the maximum gives a negative number.
  readBaseData();
  GamePlayerprefs::RequestReminders(
      GamePlayerprefs::ReminderTexts(engine::Clock::LocalNow(), maxenergy - allenergy));
}

void MenuPlayerprefs::OnApplicationQuit() {
  // Task 6 collects play time and receives this run's seconds at quit. Until then readdaytask_zero
  // adds the running time itself.
  adddailytask(6, SecondsPlayed());
  RequestReminders();
}

void MenuPlayerprefs::RefreshBar(bool late) const {
  // Does nothing where no menu hub or top bar exists, so currency methods can be called without
  // one.
  if (MenuUIController* hub = MenuUIController::instance; hub && hub->uplineui)
    hub->uplineui->infoUpdate(late);
}

// --- Group reads ---

void MenuPlayerprefs::readBaseData() {
  // Once loaded, the fields are not read from the store again, so a change must update both the
  // field and its key.
  if (basedataflag) return;
  basedataflag = true;
  allmoney = PrefsKeys::Get(PrefsKeys::coin);
  alldiamond = PrefsKeys::Get(PrefsKeys::diamond);
  allenergy = PrefsKeys::Get(PrefsKeys::energy);
  allexp = PrefsKeys::Get(PrefsKeys::exp);
  maxenergy = PrefsKeys::Get(PrefsKeys::maxenergy);
  EnergyStartTime = PrefsKeys::Get(PrefsKeys::energystarttime);
  energylimittimes = PrefsKeys::Get(PrefsKeys::energylimittimes);
  menufirst = PrefsKeys::Get(PrefsKeys::menufirst);
  bonusisfirst = PrefsKeys::Get(PrefsKeys::bonusfirst);
  curgamelevel = PrefsKeys::Get(PrefsKeys::curlevel);
  // The rewarded-ad counter restarts on the first visit of each day.
  const std::string today = PrefsKeys::DateName(PrefsKeys::AdTimes);
  if (PlayerPrefs::HasKey(today)) {
    DiamondAdTimes = PrefsKeys::Get(PrefsKeys::DiamondAdTimes);
  } else {
    // The counter is cleared first and the day's marker set after it, so later loads on the same
    // day take the branch above and keep the count.
    PrefsKeys::Set(PrefsKeys::DiamondAdTimes, 0);
    DiamondAdTimes = 0;
    PlayerPrefs::SetInt(today, 1);
  }
  IsDiamondADReward = DiamondAdTimes <= 6;
}

void MenuPlayerprefs::readstartplane() {
  StartPlane = PrefsKeys::Get(PrefsKeys::startplane);
}

void MenuPlayerprefs::readAllLevel() {
  // Loads the level progress and then opens the islands the player is entitled to. The flag is set
  // before setlevel runs, and setlevel itself does not call back into this read.
  if (alllevelflag) return;
  alllevelflag = true;
  curgamelevel = PrefsKeys::Get(PrefsKeys::curlevel);
  nextlevel = PrefsKeys::Get(PrefsKeys::nextlevel);
  ReadList(biglevelinfo, PrefsKeys::biglevel);
  ReadList(levelstar, PrefsKeys::levelstar);
  ReadList(levelboxinfo, PrefsKeys::levelbox);
  // The first island opens without a star requirement. Its unlock is an amount added to the number
  // that also holds its stars, so the test keeps it from being added again at each load.
  if (!PrefsKeys::IslandUnlocked(biglevelinfo[0])) setlevel(0, biglevelinfo[0] + PrefsKeys::islandunlock);
  // An island has six levels, so level 13 belongs to island 2. An index past the last island, or
  // an island already open, needs no further work.
  const int k = curgamelevel / 6;
  if (!ValidIndex(k, biglevelinfo.size()) || PrefsKeys::IslandUnlocked(biglevelinfo[static_cast<size_t>(k)]))
    return;
  const MenuDataController* data = MenuDataController::instance;
  if (!data || !ValidIndex(k, data->levellockinfo.size())) return;
  // Compares the stars of all islands together with this island's requirement, not just the stars
  // earned on it. Having exactly maxstar is enough.
  if (GetAllstar() >= data->levellockinfo[static_cast<size_t>(k)].maxstar)
    setlevel(k, biglevelinfo[static_cast<size_t>(k)] + PrefsKeys::islandunlock);
}

void MenuPlayerprefs::readStoreData() {
  if (storeflag) return;
  storeflag = true;
  // The plane's index is part of each key. The item slots hold positions in the record lists, with
  // -1 for an empty slot, and the item locks below are shared by all planes.
  for (size_t p = 0; p < DS_Plane.size(); ++p) {
    const int index = static_cast<int>(p);
    DataSave_Plane& plane = DS_Plane[p];
    plane.islock = PrefsKeys::Get(PrefsKeys::planelock, index);
    plane.armourtype = PrefsKeys::Get(PrefsKeys::armourtype, index);
    plane.guntype = PrefsKeys::Get(PrefsKeys::guntype, index);
    plane.longtype = PrefsKeys::Get(PrefsKeys::longtype, index);
    plane.multipletype = PrefsKeys::Get(PrefsKeys::multipletype, index);
    plane.misstype = PrefsKeys::Get(PrefsKeys::misstype, index);
  }
  ReadLocks(armourlock, PrefsKeys::armourlock, PrefsKeys::armourlockcurlv);
  ReadLocks(gunlock, PrefsKeys::gunlock, PrefsKeys::gunlockcurlv);
  ReadLocks(longlock, PrefsKeys::longlock, PrefsKeys::longlockcurlv);
  ReadLocks(multiplelock, PrefsKeys::multiplelock, PrefsKeys::multiplelockcurlv);
  ReadLocks(misslock, PrefsKeys::misslock, PrefsKeys::misslockcurlv);
  ReadList(planehint, PrefsKeys::planehint);
  // Fighter 0 has no hint whatever the store holds. The value is changed in memory only.
  planehint[0] = 0;
}

void MenuPlayerprefs::readbox() {
  // Loads box counts and piece flags together, so savebox, Addbox and savepieceflag share one
  // guard.
  if (boxflag) return;
  boxflag = true;
  haveboxnum = PrefsKeys::Get(PrefsKeys::haveboxnum);
  allopenboxnum = PrefsKeys::Get(PrefsKeys::allopenboxnum);
  ReadList(pieceflag, PrefsKeys::pieceflag);
}

void MenuPlayerprefs::readpiece() {
  // There is no once-only flag here: each call replaces piecenum with the stored values, so a
  // change that was not stored is lost at the next call.
  ReadList(piecenum, PrefsKeys::piecenum);
}

void MenuPlayerprefs::readchall_hint() {
  if (chahintflag) return;
  chahintflag = true;
  ReadList(challengehint, PrefsKeys::chalhint);
}

void MenuPlayerprefs::readChallenge() {
  if (challgengeflag) return;
  challgengeflag = true;
  for (size_t c = 0; c < DS_Challenge.size(); ++c) {
    const int index = static_cast<int>(c);
    DS_Challenge[c].challengetime = PrefsKeys::Get(PrefsKeys::challengetime, index);
    DS_Challenge[c].challengenum = PrefsKeys::Get(PrefsKeys::challengenum, index);
  }
}

void MenuPlayerprefs::readdailytask() {
  if (dailyflag) return;
  dailyflag = true;
  // The first read of a new local date starts the tasks again, only with a server time (the
  // facade reports none, -1, or 0 for a failed fetch): without one they carry over.
  if (Platform::GetServerTime() > 0) {
    const std::string today = PrefsKeys::DateName(PrefsKeys::daytasktime);
    if (!PlayerPrefs::HasKey(today)) {
      // Clears the -1 entries too, so tasks that were closed yesterday can count again.
      for (size_t i = 0; i < daytask_item.size(); ++i) {
        daytask_item[i] = 0;
        PrefsKeys::Set(PrefsKeys::daytask, static_cast<int>(i), 0);
      }
      PlayerPrefs::SetInt(today, 1);
      // The list already holds the zeros just stored, so reading it back is not needed.
      return;
    }
  }
  ReadList(daytask_item, PrefsKeys::daytask);
}

void MenuPlayerprefs::readachievement() {
  if (achiflag) return;
  achiflag = true;
  ReadList(ds_star_achi, PrefsKeys::star_achi);
  ReadList(ds_item_achi, PrefsKeys::item_achi);
  // Items 2 to 4 count from at least 1. The raised value reaches the store when saveitemachi next
  // adds to it: a first fighter unlock turns a stored 0 into 2, not 1.
  for (size_t i = 2; i <= 4; ++i)
    if (ds_item_achi[i] == 0) ds_item_achi[i] = 1;
}

// --- Currencies and energy ---

void MenuPlayerprefs::AddMoney(int num, bool late) {
  // Loading first matters: if the sum were changed before the first load, that load would
  // overwrite it with the stored amount.
  readBaseData();
  allmoney += num;
  PrefsKeys::Set(PrefsKeys::coin, allmoney);
  RefreshBar(late);
  if (VantorLogger* logger = Korv::Singleton<VantorLogger>::Instance())
    logger->EarnVirtualCurrency(num, "coin");
}

void MenuPlayerprefs::AddDiamod(int num, bool late) {
  readBaseData();
  alldiamond += num;
  PrefsKeys::Set(PrefsKeys::diamond, alldiamond);
  RefreshBar(late);
  if (VantorLogger* logger = Korv::Singleton<VantorLogger>::Instance())
    logger->EarnVirtualCurrency(num, "diamond");
}

// The amount may go past maxenergy, unlike in recoverEnergy: 48 of 50 plus 5 becomes 53.
void MenuPlayerprefs::AddEnergy(int num, bool late) {
  readBaseData();
  allenergy += num;
  PrefsKeys::Set(PrefsKeys::energy, allenergy);
  RefreshBar(late);
}

bool MenuPlayerprefs::DecMoney(int num, const std::string& item) {
  readBaseData();
  // The balance is tested before anything changes, so a refused purchase leaves no trace in
  // memory, store or log. Spending the exact balance is allowed and leaves 0.
  if (allmoney < num) return false;
  allmoney -= num;
  PrefsKeys::Set(PrefsKeys::coin, allmoney);
  RefreshBar(false);
  if (VantorLogger* logger = Korv::Singleton<VantorLogger>::Instance())
    logger->SpendVirtualCurrency(num, "coin", item);
  return true;
}

bool MenuPlayerprefs::DecDiamond(int num, const std::string& item) {
  readBaseData();
  if (alldiamond < num) return false;
  alldiamond -= num;
  PrefsKeys::Set(PrefsKeys::diamond, alldiamond);
  RefreshBar(false);
  if (VantorLogger* logger = Korv::Singleton<VantorLogger>::Instance())
    logger->SpendVirtualCurrency(num, "diamond", item);
  return true;
}

bool MenuPlayerprefs::DecEnergy(int num) {
  readBaseData();
  // SpendEnergy is handed the start time along with the energy. A refusal ends here, before the
  // bar is refreshed.
  if (!PrefsKeys::SpendEnergy(allenergy, maxenergy, num, EnergyStartTime)) return false;
  RefreshBar(false);
  return true;
}

bool MenuPlayerprefs::recoverEnergy(int num) {
  readBaseData();
  if (num == 0) return false;
  // Fullness is judged before the addition and the gain is capped: 48 of 50 plus 5 stores 50 and
  // returns true. Energy already above the maximum, such as 60 of 50, is left alone and also
  // returns true.
  const bool full = allenergy + num >= maxenergy;
  if (allenergy < maxenergy) allenergy = std::min(allenergy + num, maxenergy);
  PrefsKeys::Set(PrefsKeys::energy, allenergy);
  if (MenuUIController::instance) MenuUIController::instance->updateenergy();
  return full;
}

void MenuPlayerprefs::SetMaxenergy(int num, bool late) {
  readBaseData();
  // num is added to the maximum, so this test needs the old value and must come first. Going from
  // 50 of 50 to 50 of 60 means the player is no longer full and the start time is set afresh; at
  // 30 of 50 the earlier start time is kept.
  if (allenergy >= maxenergy && allenergy < maxenergy + num) SetEnergyStarttime(PrefsKeys::TickText());
  maxenergy += num;
  energylimittimes += 1;
  PrefsKeys::Set(PrefsKeys::maxenergy, maxenergy);
  PrefsKeys::Set(PrefsKeys::energylimittimes, energylimittimes);
  RefreshBar(late);
}

void MenuPlayerprefs::SetEnergyStarttime(const std::string& ticks) {
  EnergyStartTime = ticks;
  PrefsKeys::Set(PrefsKeys::energystarttime, ticks);
}

float MenuPlayerprefs::GetEnergyrota() const {
  // A maximum of 0 counts as full, which avoids the division. The result goes above 1 when energy
  // exceeds the maximum: 75 of 50 gives 1.5.
  return maxenergy == 0 ? 1.0f : static_cast<float>(allenergy) / static_cast<float>(maxenergy);
}

// --- Rank and first-run values ---

expdata MenuPlayerprefs::GetExp() {
  readBaseData();
  // The rank is worked out from the total experience at each call, so there is no separate rank to
  // keep in step.
  return ExpRanks::Of(allexp);
}

std::string MenuPlayerprefs::getplayername(int nameindex) const {
  return ValidIndex(nameindex, ExpRanks::rankname.size()) ? ExpRanks::rankname[static_cast<size_t>(nameindex)]
                                                          : std::string();
}

void MenuPlayerprefs::setmenufirst() {
  readBaseData();
  menufirst = 0;
  PrefsKeys::Set(PrefsKeys::menufirst, 0);
}

void MenuPlayerprefs::setbonusfirst(int num) {
  readBaseData();
  bonusisfirst = num;
  PrefsKeys::Set(PrefsKeys::bonusfirst, num);
}

void MenuPlayerprefs::SaveAdTimes() {
  DiamondAdTimes += 1;
  PrefsKeys::Set(PrefsKeys::DiamondAdTimes, DiamondAdTimes);
  IsDiamondADReward = DiamondAdTimes < 6;
}

// --- Islands and levels ---

int MenuPlayerprefs::GetAllstar() const {
  // Sums what is in memory without loading it, so readAllLevel has to have run before. That method
  // calls this one once its list is filled.
  int sum = 0;
  for (int32_t value : biglevelinfo) sum += DigitSum(value);
  return sum;
}

int MenuPlayerprefs::getlevel_star(int index) const {
  return ValidIndex(index, biglevelinfo.size()) ? DigitSum(biglevelinfo[static_cast<size_t>(index)]) : 0;
}

void MenuPlayerprefs::setlevel(int index, int val) {
  // val replaces the island's whole number, stars and unlock amount together, so a caller must
  // build it from the current value. Nothing is loaded here, which lets readAllLevel use it.
  if (!ValidIndex(index, biglevelinfo.size())) return;
  biglevelinfo[static_cast<size_t>(index)] = val;
  PrefsKeys::Set(PrefsKeys::biglevel, index, val);
}

void MenuPlayerprefs::Setlevelunlock() {
  readAllLevel();
  const int k = curgamelevel / 6;
  if (ValidIndex(k, biglevelinfo.size()))
    setlevel(k, biglevelinfo[static_cast<size_t>(k)] + PrefsKeys::islandunlock);
}

void MenuPlayerprefs::setlevelbox(int index) {
  readAllLevel();
  // 1 marks a box as done, so a repeated call writes nothing.
  if (!ValidIndex(index, levelboxinfo.size()) || levelboxinfo[static_cast<size_t>(index)] == 1) return;
  levelboxinfo[static_cast<size_t>(index)] = 1;
  PrefsKeys::Set(PrefsKeys::levelbox, index, 1);
}

int MenuPlayerprefs::getlevel_first(int lv) const {
  // Goes straight to the store without a copy in memory, so a value written by SetLevel_first is
  // seen at the next call.
  return PrefsKeys::Get(PrefsKeys::levelfirst_start, lv);
}

void MenuPlayerprefs::SetLevel_first(int lv) {
  PrefsKeys::Set(PrefsKeys::levelfirst_start, lv, 0);
}

// --- Hangar ---

void MenuPlayerprefs::savestartplane(int n) {
  if (n == StartPlane) return;
  StartPlane = n;
  PrefsKeys::Set(PrefsKeys::startplane, n);
}

void MenuPlayerprefs::save_plane_lock(int index) {
  readStoreData();
  // A fighter already owned stops here, so the refitting, the achievement count and the event
  // below happen once for each fighter unlocked.
  if (!ValidIndex(index, DS_Plane.size()) || DS_Plane[static_cast<size_t>(index)].islock == 0) return;
  DS_Plane[static_cast<size_t>(index)].islock = 0;
  PrefsKeys::Set(PrefsKeys::planelock, index, 0);
  // A newly unlocked fighter becomes the starting one and is then fitted with the best items the
  // player already has.
  savestartplane(index);
  init_plane_weapon(index);
  saveitemachi(2, 1);
  Platform::zelkEvent_plane(index);
}

void MenuPlayerprefs::init_plane_weapon(int planeid) {
  const MenuDataController* data = MenuDataController::instance;
  // Without the menu store there are no records to choose from, and the fighter's slots stay as
  // they are.
  if (!data || !ValidIndex(planeid, data->PlaneData.size()) || !ValidIndex(planeid, DS_Plane.size())) return;
  readStoreData();
  const int tier = data->PlaneData[static_cast<size_t>(planeid)].level;
  // Replaces all five slots, including any chosen earlier. A kind with no unlocked item of a
  // fitting tier is set to -1, which leaves that slot empty.
  save_plane_armour(planeid, BestItem(armourlock, data->ArmourData, tier));
  save_plane_gun(planeid, BestItem(gunlock, data->MachineGunData, tier));
  save_plane_long(planeid, BestItem(longlock, data->longmissileData, tier));
  save_plane_multiple(planeid, BestItem(multiplelock, data->MultipleData, tier));
  save_plane_miss(planeid, BestItem(misslock, data->YoudaodanData, tier));
}

void MenuPlayerprefs::save_plane_armour(int plane, int item) {
  readStoreData();
  // An invalid fighter index is ignored, but the item is stored unchecked, since -1 is a valid
  // choice for an empty slot.
  if (ValidIndex(plane, DS_Plane.size()))
    SetSlot(DS_Plane[static_cast<size_t>(plane)].armourtype, PrefsKeys::armourtype, plane, item);
}

void MenuPlayerprefs::save_plane_gun(int plane, int item) {
  readStoreData();
  if (ValidIndex(plane, DS_Plane.size()))
    SetSlot(DS_Plane[static_cast<size_t>(plane)].guntype, PrefsKeys::guntype, plane, item);
}

void MenuPlayerprefs::save_plane_long(int plane, int item) {
  readStoreData();
  if (ValidIndex(plane, DS_Plane.size()))
    SetSlot(DS_Plane[static_cast<size_t>(plane)].longtype, PrefsKeys::longtype, plane, item);
}

void MenuPlayerprefs::save_plane_multiple(int plane, int item) {
  readStoreData();
  if (ValidIndex(plane, DS_Plane.size()))
    SetSlot(DS_Plane[static_cast<size_t>(plane)].multipletype, PrefsKeys::multipletype, plane, item);
}

void MenuPlayerprefs::save_plane_miss(int plane, int item) {
  readStoreData();
  if (ValidIndex(plane, DS_Plane.size()))
    SetSlot(DS_Plane[static_cast<size_t>(plane)].misstype, PrefsKeys::misstype, plane, item);
}

void MenuPlayerprefs::save_weapon_armour(int index, weaponlock wea) {
  readStoreData();
  // The number after the array tells the event which kind of item it is about: 0 to 4 for armour,
  // gun, long, multiple and miss. It has to agree with the array and keys passed beside it.
  SaveWeapon(armourlock, 0, index, wea, PrefsKeys::armourlock, PrefsKeys::armourlockcurlv);
}

void MenuPlayerprefs::save_weapon_gun(int index, weaponlock wea) {
  readStoreData();
  SaveWeapon(gunlock, 1, index, wea, PrefsKeys::gunlock, PrefsKeys::gunlockcurlv);
}

void MenuPlayerprefs::save_weapon_long(int index, weaponlock wea) {
  readStoreData();
  SaveWeapon(longlock, 2, index, wea, PrefsKeys::longlock, PrefsKeys::longlockcurlv);
}

void MenuPlayerprefs::save_weapon_multiple(int index, weaponlock wea) {
  readStoreData();
  SaveWeapon(multiplelock, 3, index, wea, PrefsKeys::multiplelock, PrefsKeys::multiplelockcurlv);
}

void MenuPlayerprefs::save_weapon_miss(int index, weaponlock wea) {
  readStoreData();
  SaveWeapon(misslock, 4, index, wea, PrefsKeys::misslock, PrefsKeys::misslockcurlv);
}

void MenuPlayerprefs::save_multiple_bonus() {
  readStoreData();
  // Unlocks item 1 alone and keeps its level, so only the unlock event, with -1, is sent.
  multiplelock[1].islock = 0;
  PrefsKeys::Set(PrefsKeys::multiplelock, 1, 0);
  Platform::zelkEvent_store(3, 1, -1);
}

void MenuPlayerprefs::set_planehint(int num) {
  readStoreData();
  // Only a pending hint, stored as 1, can be cleared; other values are left untouched.
  if (!ValidIndex(num, planehint.size()) || planehint[static_cast<size_t>(num)] != 1) return;
  planehint[static_cast<size_t>(num)] = 0;
  PrefsKeys::Set(PrefsKeys::planehint, num, 0);
}

bool MenuPlayerprefs::getmultipleisunlock() {
  readStoreData();
  // One unlocked item is enough, whether or not it is fitted to a fighter.
  return std::any_of(multiplelock.begin(), multiplelock.end(),
                     [](const weaponlock& w) { return w.islock == 0; });
}

bool MenuPlayerprefs::getmissisunlock() {
  readStoreData();
  return std::any_of(misslock.begin(), misslock.end(), [](const weaponlock& w) { return w.islock == 0; });
}

std::vector<int> MenuPlayerprefs::GetUnlockPlane() {
  readStoreData();
  // The result holds fighter indices in ascending order, not the saved records themselves.
  std::vector<int> owned;
  for (size_t p = 0; p < DS_Plane.size(); ++p)
    if (DS_Plane[p].islock == 0) owned.push_back(static_cast<int>(p));
  return owned;
}

// --- Pieces, boxes, challenges, daily tasks, achievements ---

void MenuPlayerprefs::addpiece(int index, int num) {
  readpiece();
  // A count of 0 or a bad index leaves the store unwritten.
  if (num == 0 || !ValidIndex(index, piecenum.size())) return;
  piecenum[static_cast<size_t>(index)] += num;
  PrefsKeys::Set(PrefsKeys::piecenum, index, piecenum[static_cast<size_t>(index)]);
}

bool MenuPlayerprefs::DecPiece(int index, int num) {
  readpiece();
  // Refuses without changing anything when there are too few pieces: 3 pieces against a cost of 5
  // returns false.
  if (!ValidIndex(index, piecenum.size()) || piecenum[static_cast<size_t>(index)] < num) return false;
  piecenum[static_cast<size_t>(index)] -= num;
  PrefsKeys::Set(PrefsKeys::piecenum, index, piecenum[static_cast<size_t>(index)]);
  return true;
}

void MenuPlayerprefs::savepieceflag(int ind) {
  readbox();
  if (!ValidIndex(ind, pieceflag.size())) return;
  pieceflag[static_cast<size_t>(ind)] = 1;
  PrefsKeys::Set(PrefsKeys::pieceflag, ind, 1);
}

void MenuPlayerprefs::savebox(int num) {
  readbox();
  // A negative num opens boxes and a positive one adds them. With 5 boxes, -2 leaves 3 and raises
  // the opened total by 2. The count held does not go below 0.
  haveboxnum = std::max(0, haveboxnum + num);
  if (num == 0) return;
  PrefsKeys::Set(PrefsKeys::haveboxnum, haveboxnum);
  if (num < 0) {
    allopenboxnum += -num;
    PrefsKeys::Set(PrefsKeys::allopenboxnum, allopenboxnum);
  }
}

void MenuPlayerprefs::Addbox(int num) {
  readbox();
  // Changes just the number held; the opened total is left to savebox.
  haveboxnum += num;
  PrefsKeys::Set(PrefsKeys::haveboxnum, haveboxnum);
}

void MenuPlayerprefs::setchall_hint(int index) {
  readchall_hint();
  if (!ValidIndex(index, challengehint.size()) || challengehint[static_cast<size_t>(index)] == 1) return;
  challengehint[static_cast<size_t>(index)] = 1;
  PrefsKeys::Set(PrefsKeys::chalhint, index, 1);
}

void MenuPlayerprefs::saveChallenge(int num, const DateSave_Challenge& ds) {
  readChallenge();
  if (!ValidIndex(num, DS_Challenge.size())) return;
  // Replaces the whole record, so the caller must fill in both the time and the count.
  DS_Challenge[static_cast<size_t>(num)] = ds;
  PrefsKeys::Set(PrefsKeys::challengetime, num, ds.challengetime);
  PrefsKeys::Set(PrefsKeys::challengenum, num, ds.challengenum);
}

void MenuPlayerprefs::savedailytask(int index) {
  readdailytask();
  if (!ValidIndex(index, daytask_item.size())) return;
  int32_t& task = daytask_item[static_cast<size_t>(index)];
  // -1 closes a task: it counts as done in readdaytask_zero, and adding to it would turn it back
  // into an open count.
  if (task == -1) return;
  task += 1;
  PrefsKeys::Set(PrefsKeys::daytask, index, task);
}

void MenuPlayerprefs::setdailytask(int index, int num) {
  readdailytask();
  // Sets the value outright, so unlike savedailytask and adddailytask it can write -1 or replace
  // it.
  if (!ValidIndex(index, daytask_item.size()) || daytask_item[static_cast<size_t>(index)] == num) return;
  daytask_item[static_cast<size_t>(index)] = num;
  PrefsKeys::Set(PrefsKeys::daytask, index, num);
}

void MenuPlayerprefs::adddailytask(int index, int num) {
  readdailytask();
  if (num == 0 || !ValidIndex(index, daytask_item.size())) return;
  int32_t& task = daytask_item[static_cast<size_t>(index)];
  // A closed task stays closed here too, even when play time is added at quit.
  if (task == -1) return;
  task += num;
  PrefsKeys::Set(PrefsKeys::daytask, index, task);
}

int MenuPlayerprefs::readdaytask_zero() {
  readdailytask();
  int done = 0;
  // Tasks 1 to 5 count as done when closed or when they have reached their target in finishNum.
  for (size_t i = 1; i <= 5; ++i)
    if (daytask_item[i] == -1 || daytask_item[i] >= finishNum[i]) ++done;
  daytask_item[0] = done;
  // The play-time task counts when closed or when stored plus current time reaches its target:
  // with a target of 600, 400 stored and 250 in this run are enough. With three of tasks 1 to 5
  // done, the result is then 4. Slot 0 is recomputed at each call and not stored here.
  if (!(daytask_item[6] != -1 && daytask_item[6] + SecondsPlayed() < finishNum[6])) daytask_item[0] += 1;
  return daytask_item[0];
}

void MenuPlayerprefs::savestarachi(int index) {
  readachievement();
  if (!ValidIndex(index, ds_star_achi.size())) return;
  ds_star_achi[static_cast<size_t>(index)] += 1;
  PrefsKeys::Set(PrefsKeys::star_achi, index, ds_star_achi[static_cast<size_t>(index)]);
  // Reports the count after the increase, so the event carries the same number that was stored.
  Platform::zelkEvent_achievement(index, ds_star_achi[static_cast<size_t>(index)]);
}

void MenuPlayerprefs::saveitemachi(int index, int num) {
  readachievement();
  if (!ValidIndex(index, ds_item_achi.size())) return;
  // Loading first lets the minimum of 1 for items 2 to 4 take effect before num is added, and the
  // sum is then stored.
  ds_item_achi[static_cast<size_t>(index)] += num;
  PrefsKeys::Set(PrefsKeys::item_achi, index, ds_item_achi[static_cast<size_t>(index)]);
}
