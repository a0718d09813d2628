/*
 * Turns a folder of tables and map layouts into the two asset files, stage by stage. The loaders
 * fill two empty stores, the tables are checked while references are still identifiers, and the
 * joins then replace those with list positions. Layouts are built against the joined battle store,
 * a few engine frames let the tools run, and the finished stores are checked again. A stage that
 * fails ends the run, so nothing is written unless the checks passed.
 */
#include "foundation/DataAuthoring.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "foundation/DataValidator.h"
#include "foundation/LayoutReader.h"
#include "foundation/MenuDataController.h"
#include "foundation/readData.h"
#include "foundation/readMenuData.h"

namespace {

using engine::Debug;

}  // namespace

// A name assigned to both loaders makes the battle and menu stores read the same table, as with
// level, levelstar and fragment, so a rename has to reach both.
void DataAuthoring::NameTables(readData& b, readMenuData& m) {
  b.gamelevelname = m.levelname = "level";
  m.levelflagname = "levelflag";
  m.levelboxname = "levelbox";
  b.gamestepname = "gamestep";
  b.npcname = "npc";
  b.attributename = "attribute";
  b.starname = m.starname = "levelstar";
  b.dtbname = m.dtbname = "dtb";
  b.tdmname = m.tdmname = "tdm";
  b.ffaname = m.ffaname = "ffa";
  b.surname = m.surname = "survival";
  b.piecename = m.piecename = "fragment";
  m.planename = "plane";
  m.armourname = "armour";
  m.gunname = "machinegun";
  m.longname = "longmissile";
  m.multiplename = "multiplemissile";
  m.missname = "missilelure";
  m.achievementname = "achievement";
  m.dailyname = "daily";
  m.boxname = "box";
  m.dailybonusname = "dailybonus";
}

namespace {

// Logs the whole list before answering, so one run shows every fault of a stage; only an empty
// list gives true.
bool Report(const std::vector<std::string>& faults) {
  for (const std::string& f : faults) Debug::LogError(f);
  return faults.empty();
}

// Builds every layout file of the folder, in name order.
bool BuildLayouts(const std::filesystem::path& folder, const DataController& store,
                  LayoutCoverage& coverage) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an end iterator instead of an exception; the
  // loop is skipped and ec is tested below.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".layout") files.push_back(entry.path());
  }
  if (ec || files.empty()) {
    Debug::LogError(folder.string() + ": no map layouts (*.layout)");
    return false;
  }
  // Directory order is unspecified, so sorting keeps the build order the same from run to run.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<LayoutNode> roots;
    std::string error;
    // A failed stream stops the chain before Parse can set error, which is why an empty error is
    // reported as a file that cannot be read.
    if (!in || !LayoutReader::Parse(text.str(), file.string(), roots, error) ||
        !LayoutReader::Build(roots, file.string(), store, coverage, error)) {
      Debug::LogError(error.empty() ? file.string() + ": cannot be read" : error);
      return false;
    }
  }
  return true;
}

// Every level and every challenge record needs its map.
std::vector<std::string> Uncovered(const DataController& store, const LayoutCoverage& coverage,
                                   const std::string& folder) {
  std::vector<std::string> faults;
  for (size_t lv = 0; lv < store.DataLevel.size(); ++lv) {
    if (!coverage.levels.count(static_cast<int>(lv))) {
      faults.push_back(folder + ": level " + std::to_string(lv) + " has no editlevel");
    }
  }
  // The order is the challmode number: 0 tdm, 1 sur, 2 dtb, 3 ffa. With mode 2 and t 1, the map of
  // dtbdata[1] is looked up as {2, 1}.
  const size_t counts[] = {store.tdmdata.size(), store.surdata.size(), store.dtbdata.size(),
                           store.ffadata.size()};
  for (int mode = 0; mode < 4; ++mode) {
    for (size_t t = 0; t < counts[mode]; ++t) {
      if (!coverage.modes.count({mode, static_cast<int>(t)})) {
        faults.push_back(folder + ": challenge record challmode=" + std::to_string(mode) +
                         " modetype=" + std::to_string(t) + " has no EditChaMode");
      }
    }
  }
  return faults;
}

}  // namespace

bool DataAuthoring::Run(const std::filesystem::path& datadir, const std::filesystem::path& outdir) {
  // Awake would load the asset, and quit the process when it is missing, so the flag is off while
  // both stores are added and gets its earlier value back afterwards.
  const bool loadonwake = DataAssets::loadonwake;
  DataAssets::loadonwake = false;
  engine::GameObject* battle = engine::GameObject::Create("DataController");
  DataController* store = battle->AddComponent<DataController>();
  MenuDataController* menu =
      engine::GameObject::Create("MenuDataController")->AddComponent<MenuDataController>();
  DataAssets::loadonwake = loadonwake;

  engine::GameObject* loaders = engine::GameObject::Create("ReadTXT");
  readData* battleLoader = loaders->AddComponent<readData>();
  readMenuData* menuLoader = loaders->AddComponent<readMenuData>();
  battleLoader->alldata = store;
  menuLoader->menudata = menu;
  NameTables(*battleLoader, *menuLoader);
  ReadTXT::root = datadir;

  if (!battleLoader->readall() || !menuLoader->readall()) return false;
  // Has to come before the joins: it matches identifiers, and the joins overwrite them with
  // positions.
  if (!Report(DataValidator::CheckTables(*battleLoader, *menuLoader))) return false;

  store->list_join();
  store->join_challenge_att();
  store->join_level_step();
  store->join_npc_att();
  store->join_level_star();
  menu->list_join();

  const std::filesystem::path layouts = datadir / "layouts";
  LayoutCoverage coverage;
  if (!BuildLayouts(layouts, *store, coverage)) return false;
  // The tools run on the frames after their switches were turned on; the batch tools turn on
  // the switches of their children on the first.
  for (int frame = 0; frame < 3; ++frame) engine::Engine::RunFrame(1.0f / 60.0f);
  if (!Report(Uncovered(*store, coverage, layouts.string()))) return false;
  if (!Report(DataValidator::CheckStore(*store, layouts.string()))) return false;
  if (!Report(DataValidator::CheckStore(*menu, (datadir / "TXT").string()))) return false;

  std::string error;
  if (!DataAssets::Write(*store, outdir / DataAssets::battlefile, error) ||
      !DataAssets::Write(*menu, outdir / DataAssets::menufile, error)) {
    Debug::LogError(error);
    return false;
  }
  return true;
}
