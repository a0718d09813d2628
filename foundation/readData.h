#pragma once

#include <string>

#include "foundation/ReadTXT.h"

class DataController;

// Authoring-time loader of the battle store: each operation empties its list and fills it from
// its table, one record per data row or block. False (with ReadTXT's error) on the first fault.
class readData : public ReadTXT {
 public:
  std::string gamelevelname;
  std::string gamestepname;
  std::string npcname;
  std::string attributename;
  std::string starname;
  std::string dtbname;
  std::string tdmname;
  std::string ffaname;
  std::string surname;
  std::string piecename;
  engine::Ref<DataController> alldata;
  bool readflag = false;

  // The per-frame call only turns the authoring switch off; loading runs on request.
  void Update() override;

  // Runs every operation below in order; stops at the first fault.
  bool readall();
  bool readlevel();
  bool readstep();
  bool readNPC();
  bool readattribute();
  bool readstar();
  bool readpiece();
  bool readDTB();
  bool readTDM();
  bool readFFA();
  bool readSur();
};
