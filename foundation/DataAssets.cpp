/*
 * Saves the two data stores as JSON, loads and checks them, and prints a summary of them. The
 * Fields overloads name the fields of each record once, and three visitors use them: JsonOut to
 * write, JsonIn to read and SummaryOut to describe. ToJson and FromJson call Fields for a record
 * and are called back for its fields, so nested records and lists are handled by recursion.
 * Loading at start-up goes through ReadStore for the form and Whole for the meaning, and ends the
 * program if either fails. The asset folder is shared state, worked out on first use unless
 * SetFolder has set it.
 */
#include "foundation/DataAssets.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/DataValidator.h"
#include "foundation/MenuDataController.h"

namespace {

// Written with the fields in declaration order; read into plain objects, which parse in
// half the time (the order does not matter there).
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

// The fields of every stored record, in declaration order. Each visitor is called as
// v(name, field).

template <class V>
void Fields(V& v, PosRot& r) {
  // The names here and below are the keys in the asset files. Renaming one makes existing assets
  // unreadable, because JsonIn treats a missing key as a fault.
  v("pos", r.pos);
  v("rot", r.rot);
}
template <class V>
void Fields(V& v, NPC_ID_num& r) {
  v("ID", r.ID);
  v("num", r.num);
  v("pos_rot", r.pos_rot);
}
template <class V>
void Fields(V& v, DropItem& r) {
  v("dropid", r.dropid);
  v("gailv", r.gailv);
}
// The map layout that levels and challenges both begin with.
template <class V, class T>
void LayoutFields(V& v, T& r) {
  // Called with the visitor of the enclosing record, so these keys stand directly among that
  // record's own and not in a nested object.
  v("island", r.island);
  v("start_pr", r.start_pr);
  v("center", r.center);
  v("jidi1id", r.jidi1id);
  v("jidi2id", r.jidi2id);
}
template <class V>
void Fields(V& v, GameLevel& r) {
  LayoutFields(v, r);
  v("gamestepid", r.gamestepid);
  v("starid", r.starid);
  v("energy", r.energy);
  v("success_exp", r.success_exp);
  v("success_gold", r.success_gold);
  v("dropitem", r.dropitem);
}
template <class V>
void Fields(V& v, GameStep& r) {
  v("ID", r.ID);
  v("steptype", r.steptype);
  v("hitinfo", r.hitinfo);
  v("enemy_id_num", r.enemy_id_num);
  v("fri_id_num", r.fri_id_num);
  v("despos", r.despos);
  v("timelimit", r.timelimit);
}
template <class V>
void Fields(V& v, LevelStar& r) {
  v("ID", r.ID);
  v("type", r.type);
  v("sontype", r.sontype);
}
template <class V>
void Fields(V& v, level_info& r) {
  v("starid", r.starid);
  v("success_exp", r.success_exp);
  v("success_gold", r.success_gold);
  v("energy", r.energy);
  v("dropitem", r.dropitem);
  v("levelflag", r.levelflag);
}
template <class V>
void Fields(V& v, levellock& r) {
  v("maxstar", r.maxstar);
  v("moneybuy", r.moneybuy);
}
template <class V>
void Fields(V& v, RewardItem& r) {
  // typeid is a C++ keyword, so the member carries an underscore that the key does not.
  v("typeid", r.typeid_);
  v("num", r.num);
}
template <class V>
void Fields(V& v, LevelBox& r) {
  v("boxone", r.boxone);
  v("boxtwo", r.boxtwo);
}
template <class V>
void Fields(V& v, NpcData& r) {
  v("ID", r.ID);
  v("npctype", r.npctype);
  v("npcmode", r.npcmode);
  v("attribute_id", r.attribute_id);
}
template <class V>
void Fields(V& v, weapon_att& r) {
  v("machgun", r.machgun);
  v("machgun_pen", r.machgun_pen);
  v("missile", r.missile);
  v("missile_pen", r.missile_pen);
  v("havemiss", r.havemiss);
}
template <class V>
void Fields(V& v, heal_att& r) {
  v("maxhp", r.maxhp);
  v("def", r.def);
}
template <class V>
void Fields(V& v, Attribute& r) {
  v("ID", r.ID);
  v("maxspeed", r.maxspeed);
  v("curweapon", r.curweapon);
  v("curhealatt", r.curhealatt);
}
template <class V>
void Fields(V& v, PieceData& r) {
  v("id", r.id);
  v("type", r.type);
  v("templateid", r.templateid);
  v("description", r.description);
}
template <class V>
void Fields(V& v, BoxData& r) {
  v("id", r.id);
  v("minnum", r.minnum);
  v("maxnum", r.maxnum);
  v("gailv", r.gailv);
}
template <class V>
void Fields(V& v, BonusData& r) {
  v("type", r.type);
  v("num", r.num);
}
template <class V>
void Fields(V& v, DailyData& r) {
  v("id", r.id);
  v("docstr", r.docstr);
  v("rewardtype", r.rewardtype);
  v("rewardnum", r.rewardnum);
}
template <class V>
void Fields(V& v, AchievementData& r) {
  v("id", r.id);
  v("num", r.num);
  v("rewardtype", r.rewardtype);
  v("rewardnum", r.rewardnum);
}
template <class V>
void Fields(V& v, plane_buy& r) {
  v("id", r.id);
  v("name", r.name);
  v("level", r.level);
  v("hp", r.hp);
  v("unlocklevel", r.unlocklevel);
  v("unlocktype", r.unlocktype);
  v("unlocknum", r.unlocknum);
  v("weapons", r.weapons);
  v("star", r.star);
}
// The shop rule that ends every equipment record.
template <class V, class T>
void ShopFields(V& v, T& r) {
  // As with LayoutFields, the keys land in the equipment record itself.
  v("unlocktype", r.unlocktype);
  v("unlocknum", r.unlocknum);
  v("planelevel", r.planelevel);
  v("star", r.star);
}
template <class V>
void Fields(V& v, weapon_gun& r) {
  v("id", r.id);
  v("name", r.name);
  v("att", r.att);
  v("pen", r.pen);
  v("maxnum", r.maxnum);
  v("time", r.time);
  v("levelupgold", r.levelupgold);
  ShopFields(v, r);
}
template <class V>
void Fields(V& v, weaopn_armour& r) {
  v("id", r.id);
  v("name", r.name);
  v("hp", r.hp);
  v("def", r.def);
  v("levelupgold", r.levelupgold);
  ShopFields(v, r);
}
template <class V>
void Fields(V& v, weapon_miss& r) {
  v("id", r.id);
  v("name", r.name);
  v("num", r.num);
  ShopFields(v, r);
}
template <class V>
void Fields(V& v, ChallengeData& r) {
  v("openlevel", r.openlevel);
  v("energy", r.energy);
  v("exp", r.exp);
  v("diamond", r.diamond);
  v("money", r.money);
  v("dropitem", r.dropitem);
  v("falseexp", r.falseexp);
  v("falsemoney", r.falsemoney);
}
template <class V>
void Fields(V& v, GameChaInfo& r) {
  // The layout is the whole record here. Challenges hold it as a field, so in their JSON it is
  // nested under gcinfo, while a level has the same keys at its own top.
  LayoutFields(v, r);
}
template <class V>
void Fields(V& v, DTBData& r) {
  v("challdata", r.challdata);
  v("gcinfo", r.gcinfo);
  v("planeatt", r.planeatt);
  v("buildatt", r.buildatt);
  v("shipatt", r.shipatt);
}
// Team death match and free for all store the same fields.
template <class V, class T>
requires std::is_same_v<T, TDMData> || std::is_same_v<T, FFAData>
void Fields(V& v, T& r) {
  // The constraint keeps this overload to the two named types; another record without a Fields of
  // its own fails to compile.
  v("challdata", r.challdata);
  v("gcinfo", r.gcinfo);
  v("planeatt", r.planeatt);
}
template <class V>
void Fields(V& v, SurData& r) {
  v("challdata", r.challdata);
  v("gcinfo", r.gcinfo);
  v("enemynum", r.enemynum);
  v("enemyatt", r.enemyatt);
  v("explist", r.explist);
  v("moneylist", r.moneylist);
  v("gemlist", r.gemlist);
  v("piecelist", r.piecelist);
  v("gailvlist", r.gailvlist);
}

template <class V>
void Fields(V& v, DataController& s) {
  // A member is saved, loaded and summarised only if it is listed here. At this level a field must
  // be a vector, a std::array or something with size(), because SummaryOut can describe nothing
  // else.
  v("DataLevel", s.DataLevel);
  v("DataStep", s.DataStep);
  v("DataNPC", s.DataNPC);
  v("DataAttribute", s.DataAttribute);
  v("DataLevelstar", s.DataLevelstar);
  v("AIStartPos", s.AIStartPos);
  v("DataBuild_AI", s.DataBuild_AI);
  v("DataBuild_Fri", s.DataBuild_Fri);
  v("DataBuild_AI_sea", s.DataBuild_AI_sea);
  v("DataBuild_Fri_sea", s.DataBuild_Fri_sea);
  v("sea_ship_AI", s.sea_ship_AI);
  v("sea_ship_Fri", s.sea_ship_Fri);
  v("tdmdata", s.tdmdata);
  v("dtbdata", s.dtbdata);
  v("ffadata", s.ffadata);
  v("surdata", s.surdata);
  v("piecedata", s.piecedata);
  v("resultratio", s.resultratio);
  v("debuglog", s.debuglog);
}

template <class V>
void Fields(V& v, MenuDataController& s) {
  // Some keys also occur in the battle store. The two stores are separate files, so the names do
  // not clash.
  v("levelinfo", s.levelinfo);
  v("starinfo", s.starinfo);
  v("levellockinfo", s.levellockinfo);
  v("tdmdata", s.tdmdata);
  v("dtbdata", s.dtbdata);
  v("ffadata", s.ffadata);
  v("surdata", s.surdata);
  v("PlaneData", s.PlaneData);
  v("ArmourData", s.ArmourData);
  v("MachineGunData", s.MachineGunData);
  v("longmissileData", s.longmissileData);
  v("MultipleData", s.MultipleData);
  v("YoudaodanData", s.YoudaodanData);
  v("piecedata", s.piecedata);
  v("AchiData", s.AchiData);
  v("DayData", s.DayData);
  v("Box_data", s.Box_data);
  v("firstbonusdata", s.firstbonusdata);
  v("bonusdata", s.bonusdata);
  v("levelboxdata", s.levelboxdata);
}

// These traits let the if constexpr chains below tell lists from records at compile time, so that
// a vector or an array is not passed to Fields.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Writing.

template <class T>
Json ToJson(const T& value);

// Collects one record. The ordered JSON type keeps keys as they were added, so the file follows
// the order of the calls in Fields.
struct JsonOut {
  Json obj = Json::object();
  template <class T>
  void operator()(const char* name, const T& field) {
    obj[name] = ToJson(field);
  }
};

// Chooses the JSON form from the type: a Vector3 becomes [x, y, z], numbers and texts stay as they
// are, lists become arrays and the rest become objects. Vector3 has to be caught before the last
// branch, since it has no Fields overload.
template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, engine::Vector3>) {
    return Json::array({value.x, value.y, value.z});
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    Json list = Json::array();
    for (const auto& item : value) list.push_back(ToJson(item));
    return list;
  } else {
    JsonOut out;
    // The visitor only reads; Fields takes its record by reference for both directions.
    Fields(out, const_cast<T&>(value));
    // A member of a local object is not moved on return by itself; without the move the whole JSON
    // tree would be copied at each level.
    return std::move(out.obj);
  }
}

// Reading: the first fault wins and names the field's path.

template <class T>
void FromJson(const ReadJson& j, T& value, const std::string& path, std::string& error);

// Reads one record from an object that FromJson has already found to be an object. It holds
// references to the caller's path and error, so it must not outlive that call.
struct JsonIn {
  const ReadJson& obj;
  const std::string& path;
  std::string& error;
  template <class T>
  void operator()(const char* name, T& field) {
    // Fields still visits the remaining fields after a fault; this test makes those visits do
    // nothing and so keeps the first message.
    if (!error.empty()) return;
    // Path gcinfo and name center give gcinfo.center. At the top of a store the path is empty and
    // the name stands alone.
    const std::string at = path.empty() ? name : path + "." + name;
    const auto it = obj.find(name);
    // A key that is absent is a fault, not a default. Extra keys in the object are not noticed.
    if (it == obj.end()) {
      error = at + ": missing";
      return;
    }
    FromJson(*it, field, at, error);
  }
};

// Fills value from j or sets error to the path and what was expected. After a fault, value may be
// partly filled. The bool branch must come before the integer one, because bool also counts as an
// integral type.
template <class T>
void FromJson(const ReadJson& j, T& value, const std::string& path, std::string& error) {
  auto fail = [&](const char* expected) { error = path + ": expected " + expected; };
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return fail("true or false");
    value = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    // A number written as 5.0 is refused here, because the parser stores it as floating point.
    if (!j.is_number_integer()) return fail("an integer");
    // Read wide first, so that a value such as 3000000000 is reported for a 32-bit field instead
    // of being cut down to fit.
    const int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
      return fail("a 32-bit integer");
    value = static_cast<T>(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    // Whole numbers are accepted too, so 3 is a valid value for a float field.
    if (!j.is_number()) return fail("a number");
    value = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return fail("a text");
    value = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    if (!j.is_array() || j.size() != 3) return fail("three numbers");
    // The components get the vector's own path, so a wrong y in center is reported against center
    // without an index.
    for (size_t i = 0; i < 3 && error.empty(); ++i) FromJson(j[i], value[static_cast<int>(i)], path, error);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return fail("a list");
    // Cleared before the resize so that each element starts from its defaults and keeps nothing
    // from an earlier load.
    value.clear();
    value.resize(j.size());
    for (size_t i = 0; i < j.size() && error.empty(); ++i) {
      FromJson(j[i], value[i], path + "[" + std::to_string(i) + "]", error);
    }
  } else if constexpr (IsArray<T>::value) {
    // A std::array must match in length exactly, while a vector takes any length, including none.
    if (!j.is_array() || j.size() != value.size())
      return fail(("a list of " + std::to_string(value.size())).c_str());
    for (size_t i = 0; i < value.size() && error.empty(); ++i) {
      FromJson(j[i], value[i], path + "[" + std::to_string(i) + "]", error);
    }
  } else {
    if (!j.is_object()) return fail("an object");
    JsonIn in{j, path, error};
    Fields(in, value);
  }
}

// Summary: one line per field of a store.

struct SummaryOut {
  // Describes just the top level of a store: a vector by its number of elements, an array by its
  // values with spaces between them, and the rest by length in characters.
  std::ostringstream text;
  template <class T>
  void operator()(const char* name, const T& field) {
    text << "  " << name << ": ";
    if constexpr (IsVector<T>::value) {
      text << field.size();
    } else if constexpr (IsArray<T>::value) {
      for (size_t i = 0; i < field.size(); ++i) text << (i ? " " : "") << field[i];
    } else {
      text << field.size() << " characters";
    }
    text << "\n";
  }
};

// Returns false with error set if the file could not be written.
template <class Store>
bool WriteStore(const Store& store, const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // A failure here is not reported at once; it shows when the temporary file cannot be opened.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Written beside the asset and renamed over it: a failed write leaves the old asset whole.
  const std::filesystem::path temp = file.string() + ".tmp";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  if (out) out << ToJson(store).dump(1) << "\n";
  // Closing writes out what is still buffered and marks the stream if that fails, so it has to
  // come before the test that allows the rename.
  out.close();
  // Drops any error left by creating the folder; otherwise a write that succeeded would be
  // reported as failed.
  ec.clear();
  if (out) std::filesystem::rename(temp, file, ec);
  if (!out || ec) {
    std::filesystem::remove(temp, ec);
    error = file.string() + ": cannot be written";
    return false;
  }
  return true;
}

// Returns false with error set if the file cannot be opened, is not JSON or does not match the
// fields. The store is filled in place, so after a failure it may hold part of the new data and
// should not be used.
template <class Store>
bool ReadStore(Store& store, const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": missing or unreadable";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested next.
  const ReadJson j = ReadJson::parse(text.str(), nullptr, false);
  if (j.is_discarded()) {
    error = file.string() + ": damaged (not valid JSON)";
    return false;
  }
  std::string fault;
  FromJson(j, store, "", fault);
  if (!fault.empty()) {
    error = file.string() + ": damaged: " + fault;
    return false;
  }
  return true;
}

// The store must also be whole in meaning: the checks the authoring tool makes.
template <class Store>
bool Whole(const Store& store, const std::filesystem::path& file, std::string& error) {
  const std::vector<std::string> faults = DataValidator::CheckStore(store, file.string());
  if (faults.empty()) return true;
  // Shows the first fault and counts the others: three faults give the first one followed by (and
  // 2 more).
  error = faults.front() + (faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : "");
  return false;
}

// Whole runs only on a store that was read completely. On failure the process ends with status 1,
// so the caller does not get a half-filled store back.
template <class Store>
void LoadStoreOrQuit(Store& store, const char* name) {
  std::string error;
  const std::filesystem::path file = DataAssets::Folder() / name;
  if (ReadStore(store, file, error) && Whole(store, file, error)) return;
  engine::Debug::LogError("cannot load the data store asset " + error);
  std::exit(1);
}

// A static inside a function is created on first use, so the folder can be set or asked for even
// while other static objects are being built. An empty path means that none has been chosen yet.
std::filesystem::path& CurrentFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

// Defaults to an assets folder beside the running program, found through the Linux link
// /proc/self/exe: a program in /opt/game/bin uses /opt/game/bin/assets. If the link cannot be
// read, the working directory takes the program folder's place. The result is kept, so a later
// change of working directory has no effect.
std::filesystem::path DataAssets::Folder() {
  if (CurrentFolder().empty()) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    CurrentFolder() = (ec ? std::filesystem::current_path(ec) : exe.parent_path()) / "assets";
  }
  return CurrentFolder();
}

// Takes effect for later calls of Folder; stores already loaded stay as they are. An empty path
// brings the default back.
void DataAssets::SetFolder(const std::filesystem::path& folder) {
  CurrentFolder() = folder;
}

bool DataAssets::Write(const DataController& store, const std::filesystem::path& file, std::string& error) {
  return WriteStore(store, file, error);
}
bool DataAssets::Write(const MenuDataController& store, const std::filesystem::path& file,
                       std::string& error) {
  return WriteStore(store, file, error);
}
// Checks the form only: keys, types and lengths. The checks on meaning in Whole belong to
// LoadOrQuit.
bool DataAssets::Read(DataController& store, const std::filesystem::path& file, std::string& error) {
  return ReadStore(store, file, error);
}
bool DataAssets::Read(MenuDataController& store, const std::filesystem::path& file, std::string& error) {
  return ReadStore(store, file, error);
}

void DataAssets::LoadOrQuit(DataController& store) {
  LoadStoreOrQuit(store, battlefile);
}
void DataAssets::LoadOrQuit(MenuDataController& store) {
  LoadStoreOrQuit(store, menufile);
}

std::string DataAssets::Summary(const DataController& store) {
  SummaryOut out;
  out.text << "DataController (" << battlefile << ")\n";
  // Fields wants a non-const store, but SummaryOut takes its fields by const reference and changes
  // nothing.
  Fields(out, const_cast<DataController&>(store));
  return out.text.str();
}

std::string DataAssets::Summary(const MenuDataController& store) {
  SummaryOut out;
  out.text << "MenuDataController (" << menufile << ")\n";
  Fields(out, const_cast<MenuDataController&>(store));
  return out.text.str();
}

// Returns 0 on success and 1 on failure, in the manner of an exit status. It skips the checks of
// Whole, so a store that LoadOrQuit would refuse for its meaning can still be printed.
int DataAssets::DumpData() {
  DataController battle;
  MenuDataController menu;
  std::string error;
  // Both stores are read before anything is printed, so a failure leaves standard output empty. If
  // the battle store fails, the menu store is not read and the message is about the first.
  if (!ReadStore(battle, Folder() / battlefile, error) || !ReadStore(menu, Folder() / menufile, error)) {
    std::fprintf(stderr, "tidewing: cannot load the data store asset %s\n", error.c_str());
    return 1;
  }
  std::fputs((Summary(battle) + Summary(menu)).c_str(), stdout);
  return 0;
}
