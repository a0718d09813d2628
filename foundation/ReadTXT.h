#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/ChallengeRecords.h"
#include "foundation/LevelRecords.h"
#include "foundation/RewardRecords.h"

// Reader of the comma-separated data tables (authoring time only). A table is cut into rows at
// every carriage return and into cells at every comma; row 0 is the header and the piece after
// the last carriage return is never read, so data rows are 1 .. GetXlength() - 2.
//
// A fault (missing table, a cell that is not a number, a row or column past the end) is kept as
// the first error, naming the file, row and column, and logged; the loaders stop on it.
class ReadTXT : public engine::Behaviour {
 public:
  std::vector<std::vector<std::string>> array;
  std::string strnnn;

  // The folder that holds TXT/; tables are read from root/TXT/<name>.txt.
  static inline std::filesystem::path root;

  // Loads and cuts the table; false (and an error) when it cannot be read.
  bool InitArray(const std::string& fileName);
  // Cuts the given text as the table named fileName.
  void InitText(const std::string& fileName, std::string_view text);

  // Cell j of row i; an empty cell reads -1 (numbers) or " " (text). A text cell that is not
  // valid UTF-8 is an error.
  int32_t GetInt(int i, int j);
  float GetFloat(int i, int j);
  std::string GetStr(int i, int j);
  int GetXlength() const { return static_cast<int>(array.size()); }
  int GetYlength(int x) const;
  void PrintArray(int i, int j);

  bool haserror() const { return !error.empty(); }
  const std::string& lasterror() const { return error; }
  void ClearError() { error.clear(); }
  // The path a table name is read from.
  static std::filesystem::path TablePath(const std::string& fileName);

 protected:
  // The last data row, GetXlength() - 2.
  int LastDataRow() const { return GetXlength() - 2; }
  // Records an error at cell (i, j) of the current table; j < 0 names the row only.
  void Fail(int i, int j, std::string_view reason);
  // True when the table holds at least one data row; else an error naming the table.
  bool HasDataRows();
  // True when a block of `size` rows starting at `start` lies within the data rows; else an error.
  bool BlockFits(int start, int size);

  // Loads the table, empties `out` and appends one record per data row (readRow(row, record)), or
  // per block of `size` rows (readRow(first row, record)); false at the first fault.
  template <class T, class F>
  bool ReadRows(const std::string& table, std::vector<T>& out, F readRow) {
    return ReadBlocks(table, out, 1, readRow);
  }
  template <class T, class F>
  bool ReadBlocks(const std::string& table, std::vector<T>& out, int size, F readRow) {
    if (!InitArray(table) || !HasDataRows()) return false;
    out.clear();
    for (int row = 1; row <= LastDataRow(); row += size) {
      if (!BlockFits(row, size)) return false;
      T record;
      readRow(row, record);
      if (haserror()) return false;
      out.push_back(std::move(record));
    }
    return true;
  }

  // Tables that both stores read alike.
  bool ReadPieceTable(const std::string& table, std::vector<PieceData>& out);
  bool ReadStarTable(const std::string& table, std::vector<LevelStar>& out);
  // withatt: also the building and warship attribute columns (battle store).
  bool ReadDTBTable(const std::string& table, std::vector<DTBData>& out, bool withatt);
  bool ReadTDMTable(const std::string& table, std::vector<TDMData>& out);
  bool ReadFFATable(const std::string& table, std::vector<FFAData>& out);
  void ReadDrop(int i, int j, DropItem& drop);
  // Columns 7..16 of a level row, laid out alike in both level tables: three stars, the rewards,
  // the energy cost and two drops.
  template <class Level>
  void ReadLevelRewards(int i, Level& l) {
    for (int j = 7; j <= 9; ++j) l.starid.push_back(GetInt(i, j));
    l.success_exp = GetInt(i, 10);
    l.success_gold = GetInt(i, 11);
    l.energy = GetInt(i, 12);
    for (int j = 13; j <= 15; j += 2) {
      DropItem drop;
      ReadDrop(i, j, drop);
      l.dropitem.push_back(drop);
    }
  }

 private:
  template <class T>
  T GetNumber(int i, int j, const char* kind);
  template <class T>
  void ReadMatchRow(int i, T& d);
  const std::string* Cell(int i, int j);
  std::string error;
};
