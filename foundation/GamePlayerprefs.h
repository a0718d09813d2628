#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/SaveRecords.h"

// The battle scene's view of the saved progress: the values a battle pays into, spends from or
// counts, kept in memory and written through to the settings store key by key at once. The base
// values are read one second of game time after the scene starts; every group is also read by the
// first operation that changes it, so nothing is stored over a copy that was never read.
class GamePlayerprefs : public engine::Behaviour {
 public:
  static inline GamePlayerprefs* instance = nullptr;

  int allmoney = 0;
  int alldiamond = 0;
  int allexp = 0;
  int allenergy = 0;
  int maxenergy = 0;
  int showrate = 0;
  int levelfirst_win = 0;
  int levelfirst_lose = 0;
  int falsefirst = 0;
  std::array<int, 10> piecenum{};
  std::array<int, 18> ds_item_achi{};
  std::array<int, 7> daytask_item{};
  std::array<int, 3> surbestwave{};
  bool bestwaveflag = false;
  bool readlandachi = false;
  bool pieceflag = false;
  bool islostfocus = false;
  // The base values, the achievements 0..16 and the daily tasks 0..5 were read.
  bool baseflag = false;
  bool achiflag = false;
  bool dailyflag = false;
  // The reminder texts of the last focus loss (ReminderTexts), for the platform to schedule.
  std::array<int, 7> reminders{-1, -1, -1, -1, -1, -1, -1};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

  // Reads the base values unless they were read already.
  void readbase();

  int readsurbestwave(int mode);
  void readdailytask();
  void readachievement();
  void readpiece();

  void add_money(int num);
  void add_diamond(int num);
  void add_exp(int num);
  bool DecEnergy(int num);
  bool DecDiamond(int num);
  void addpiece(int index, int num);
  void savedailytask(int index, int num);
  void adddailytask(int index, int num);
  void additemachi(int index, int num);
  void saveitemachi(int index, int num);
  void saveFinishlevel(int curl);
  void saveLandachi();
  void savefightinfo();
  void setsurbestwave(int mode, int wave);
  void setmenufirst();
  void setgamefirst();
  void setrate();
  void setlevel_first_win(int lv);
  void setlevel_first_lose(int lv);
  void save_level_info(const std::array<bool, 3>& star);

  int getlevel_first_win(int lv) const;
  int getlevel_first_lose(int lv) const;
  expdata GetExp(int expnum);
  int GetDelEnergy();

  // The reminder text (0..3) of each of the seven reminders requested on focus loss at local
  // time `now` with `missing` energy short of the cap; -1 where a reminder is not requested
  // (reminder 0 after 18:59:59).
  static std::array<int, 7> ReminderTexts(const engine::DateTime& now, int missing);
  // Asks the platform for reminder i with text texts[i] (none for -1).
  static void RequestReminders(const std::array<int, 7>& texts);

 private:
  engine::Routine FirstRead();
  // Loads the group of achievement index unless it was loaded: 17 alone, the rest together.
  void readachigroup(int index);
};
