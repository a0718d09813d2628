#pragma once

#include <string>
#include <vector>

#include "foundation/HangarRecords.h"
#include "foundation/ReadTXT.h"

class MenuDataController;

// Authoring-time loader of the menu store; the operations work as readData's.
class readMenuData : public ReadTXT {
 public:
  std::string levelname;
  std::string levelflagname;
  std::string levelboxname;
  std::string starname;
  std::string dtbname;
  std::string tdmname;
  std::string ffaname;
  std::string surname;
  std::string planename;
  std::string armourname;
  std::string gunname;
  std::string longname;
  std::string multiplename;
  std::string missname;
  std::string piecename;
  std::string achievementname;
  std::string dailyname;
  std::string boxname;
  std::string dailybonusname;
  engine::Ref<MenuDataController> menudata;
  bool readflag = false;

  // The per-frame call only turns the authoring switch off; loading runs on request.
  void Update() override;

  // Runs every operation below in order (the level flags after the levels); stops at the first fault.
  bool readall();
  bool readlevel();
  bool readlevel_flag();
  bool readlevel_box();
  bool readlevelstar();
  bool readDTB();
  bool readTDM();
  bool readFFA();
  bool readSur();
  bool readplane();
  bool readarmour();
  bool readgun();
  bool readlong();
  bool readmultiple();
  bool readmiss();
  bool readpiece();
  bool readachievement();
  bool readdaily();
  bool readdailybonus();
  bool readbox();

 private:
  // Machine guns, long-range and multiple-target missiles share one table layout.
  bool ReadGunTable(const std::string& table, std::vector<weapon_gun>& out);
};
