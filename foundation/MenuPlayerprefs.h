#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/SaveRecords.h"

// The menu scene's view of the saved progress. Each group is read from the settings store the
// first time it is asked for (also by the first change of it, so nothing is stored over a copy
// that was never read) and kept for the life of the scene; every change is written through at
// once. A fresh store (the next menu visit) reads the keys again.
class MenuPlayerprefs : public engine::Behaviour {
 public:
  static inline bool IsDiamondADReward = true;
  static inline int DiamondAdTimes = 0;
  static inline MenuPlayerprefs* instance = nullptr;

  int32_t StartPlane = 0;
  int32_t allmoney = 0;
  int32_t alldiamond = 0;
  int32_t allenergy = 0;
  int32_t allexp = 0;
  int32_t maxenergy = 0;
  std::string EnergyStartTime;
  int32_t energylimittimes = 0;
  int32_t curgamelevel = 0;
  int32_t nextlevel = 0;
  std::array<int32_t, 8> biglevelinfo{};
  std::array<int32_t, 48> levelstar{};
  std::array<int32_t, 16> levelboxinfo{};
  std::array<DateSave_Challenge, 4> DS_Challenge{};
  std::array<DataSave_Plane, 10> DS_Plane{};
  std::array<weaponlock, 8> armourlock{};
  std::array<weaponlock, 10> gunlock{};
  std::array<weaponlock, 8> longlock{};
  std::array<weaponlock, 8> multiplelock{};
  std::array<weaponlock, 2> misslock{};
  std::array<int32_t, 10> piecenum{};
  std::array<int32_t, 18> ds_star_achi{};
  std::array<int32_t, 18> ds_item_achi{};
  std::array<int32_t, 7> daytask_item{};
  int32_t haveboxnum = 0;
  int32_t allopenboxnum = 0;
  std::array<int32_t, 10> pieceflag{};
  std::array<int32_t, 12> challengehint{};
  std::array<int32_t, 10> planehint{};
  int32_t menufirst = 0;
  int32_t bonusisfirst = 0;
  bool basedataflag = false;
  bool chahintflag = false;
  bool boxflag = false;
  bool dailyflag = false;
  bool achiflag = false;
  bool storeflag = false;
  bool challgengeflag = false;
  bool alllevelflag = false;
  static constexpr std::array<int32_t, 7> finishNum = {6, 3, 2, 3, 1, 20, 600};
  bool islostfocus = false;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

  // Group reads: each runs once per store, except readstartplane and readpiece.
  void readBaseData();
  void readstartplane();
  void readAllLevel();
  void readStoreData();
  void readbox();
  void readpiece();
  void readchall_hint();
  void readChallenge();
  void readdailytask();
  void readachievement();

  // Currencies and energy.
  void AddMoney(int num, bool late);
  void AddDiamod(int num, bool late);
  void AddEnergy(int num, bool late);
  bool DecMoney(int num, const std::string& item);
  bool DecDiamond(int num, const std::string& item);
  bool DecEnergy(int num);
  // Regenerated energy: never past the cap, never lowering what is there. True when the cap is
  // reached.
  bool recoverEnergy(int num);
  void SetMaxenergy(int num, bool late);
  void SetEnergyStarttime(const std::string& ticks);
  float GetEnergyrota() const;

  // Rank and first-run values.
  expdata GetExp();
  std::string getplayername(int nameindex) const;
  void setmenufirst();
  void setbonusfirst(int num);
  static void SaveAdTimes();

  // Islands and levels.
  int GetAllstar() const;
  int getlevel_star(int index) const;
  void setlevel(int index, int val);
  void Setlevelunlock();
  void setlevelbox(int index);
  int getlevel_first(int lv) const;
  void SetLevel_first(int lv);

  // Hangar.
  void savestartplane(int n);
  void save_plane_lock(int index);
  void init_plane_weapon(int planeid);
  void save_plane_armour(int plane, int item);
  void save_plane_gun(int plane, int item);
  void save_plane_long(int plane, int item);
  void save_plane_multiple(int plane, int item);
  void save_plane_miss(int plane, int item);
  void save_weapon_armour(int index, weaponlock wea);
  void save_weapon_gun(int index, weaponlock wea);
  void save_weapon_long(int index, weaponlock wea);
  void save_weapon_multiple(int index, weaponlock wea);
  void save_weapon_miss(int index, weaponlock wea);
  void save_multiple_bonus();
  void set_planehint(int num);
  bool getmultipleisunlock();
  bool getmissisunlock();
  std::vector<int> GetUnlockPlane();

  // Pieces, boxes, challenges, daily tasks, achievements.
  void addpiece(int index, int num);
  bool DecPiece(int index, int num);
  void savepieceflag(int ind);
  void savebox(int num);
  void Addbox(int num);
  void setchall_hint(int index);
  void saveChallenge(int num, const DateSave_Challenge& ds);
  void savedailytask(int index);
  void setdailytask(int index, int num);
  void adddailytask(int index, int num);
  int readdaytask_zero();
  // Whole seconds of this run so far (the play time that daily task 6 adds up).
  static int SecondsPlayed();
  void savestarachi(int index);
  void saveitemachi(int index, int num);

 private:
  void RefreshBar(bool late) const;
  // The reminders of a focus loss or quit (the platform schedules none).
  void RequestReminders();
};
