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

  // Cell j of row i; an empty cell reads -1 (numbers) or " " (text).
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
    if (!InitArray(table)) return false;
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

 private:
  const std::string* Cell(int i, int j);
  std::string error;
};
