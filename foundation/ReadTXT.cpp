/*
 * Cuts comma-separated text into a grid of string cells, converts cells to numbers or text on
 * demand, and fills record vectors from fixed column layouts. InitArray loads a file and hands its
 * text to InitText, which replaces the grid; the getters then reach it through Cell, which checks
 * both indices. The table loaders pass a callback to ReadRows or ReadBlocks, which load the table
 * first and test the error after each record. That error is shared state: getters return a
 * substitute value on a fault, and the loop stops once the callback has finished.
 */
#include "foundation/ReadTXT.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Decimal number with an optional sign and surrounding white space; the whole text must be used.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  // Rows are cut at '\r' alone, so in a CRLF table the first cell of each row after the header
  // starts with '\n'; trimming lets "\n12" read as 12.
  std::string_view s = Trim(text);
  // std::from_chars takes a minus but no plus, so the plus is removed by hand. The second sign
  // test keeps "+-5" from passing as -5.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) return false;
  }
  if (s.empty()) return false;
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Stopping early is a failure, so "12abc" is refused, as is "3.5" for an integer; a value out of
  // range for T sets ec. `out` is written only on success.
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // std::from_chars accepts "inf" and "nan" for floating-point types.
    if (!std::isfinite(value)) return false;
  }
  out = value;
  return true;
}

// True when the text is well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool ValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int more = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The lead byte fixes the sequence length. 0xC0 and 0xC1 could only begin overlong forms, so
    // two-byte leads start at 0xC2 and need no overlong test below.
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
      cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      cp = c & 0x07u;
    } else {
      return false;
    }
    if (i + static_cast<size_t>(more) >= text.size()) return false;  // cut short
    for (int k = 1; k <= more; ++k) {
      const auto n = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((n & 0xC0u) != 0x80u) return false;
      // Each continuation byte adds six bits: E4 BD A0 goes 0x4, 0x13D, 0x4F60.
      cp = (cp << 6) | (n & 0x3Fu);
    }
    if ((more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += static_cast<size_t>(more) + 1;
  }
  return true;
}

// Spells out line breaks so that a quoted cell keeps the error message on one line.
std::string Quoted(const std::string& cell) {
  std::string q = "\"";
  for (char c : cell) {
    if (c == '\n') {
      q += "\\n";
    } else if (c == '\r') {
      q += "\\r";
    } else {
      q += c;
    }
  }
  return q + "\"";
}

}  // namespace

std::filesystem::path ReadTXT::TablePath(const std::string& fileName) {
  return root / "TXT" / (fileName + ".txt");
}

bool ReadTXT::InitArray(const std::string& fileName) {
  ClearError();
  const std::filesystem::path path = TablePath(fileName);
  // Binary mode keeps the carriage returns that InitText cuts at; text mode on Windows would turn
  // each CRLF into a bare '\n'.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // The previous table is dropped so its cells can't be read under the new name, and the name is
    // set first because Fail builds the path from it.
    array.clear();
    strnnn = fileName;
    Fail(-1, -1, "the table cannot be read");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  InitText(fileName, text.str());
  return true;
}

// Leaves the stored error alone. "a,b\r1,2\r" gives three rows, {a,b}, {1,2} and one empty cell,
// so the last data row is 3 - 2 = 1.
void ReadTXT::InitText(const std::string& fileName, std::string_view text) {
  strnnn = fileName;
  array.clear();
  size_t start = 0;
  while (true) {
    const size_t cr = text.find('\r', start);
    const std::string_view row =
        text.substr(start, cr == std::string_view::npos ? std::string_view::npos : cr - start);
    std::vector<std::string> cells;
    size_t cellStart = 0;
    while (true) {
      const size_t comma = row.find(',', cellStart);
      // The rest of the row is always added, so even an empty row has one cell.
      if (comma == std::string_view::npos) {
        cells.emplace_back(row.substr(cellStart));
        break;
      }
      cells.emplace_back(row.substr(cellStart, comma - cellStart));
      cellStart = comma + 1;
    }
    array.push_back(std::move(cells));
    if (cr == std::string_view::npos) break;
    start = cr + 1;
  }
}

int ReadTXT::GetYlength(int x) const {
  if (x < 0 || x >= GetXlength()) return 0;
  return static_cast<int>(array[static_cast<size_t>(x)].size());
}

// The pointer leads into `array` and holds only until the next table is loaded. Null means Fail
// has already been called.
const std::string* ReadTXT::Cell(int i, int j) {
  if (i < 0 || i >= GetXlength()) {
    Fail(i, j, "the table has no such row");
    return nullptr;
  }
  if (j < 0 || j >= GetYlength(i)) {
    Fail(i, j, "the row has only " + std::to_string(GetYlength(i)) + " cells");
    return nullptr;
  }
  return &array[static_cast<size_t>(i)][static_cast<size_t>(j)];
}

template <class T>
T ReadTXT::GetNumber(int i, int j, const char* kind) {
  const std::string* cell = Cell(i, j);
  // An absent cell and an empty one both give -1, but only the absent one leaves an error; a cell
  // of nothing but spaces goes on to ParseNumber and fails there.
  if (!cell || cell->empty()) return T(-1);
  T value = T(-1);
  if (!ParseNumber(*cell, value)) {
    Fail(i, j, Quoted(*cell) + " is not " + kind);
    return T(-1);
  }
  return value;
}

int32_t ReadTXT::GetInt(int i, int j) {
  return GetNumber<int32_t>(i, j, "an integer");
}

float ReadTXT::GetFloat(int i, int j) {
  return GetNumber<float>(i, j, "a number");
}

std::string ReadTXT::GetStr(int i, int j) {
  const std::string* cell = Cell(i, j);
  if (!cell) return " ";
  if (cell->empty()) return " ";
  if (!ValidUtf8(*cell)) {
    Fail(i, j, "the text is not valid UTF-8");
    return " ";
  }
  return *cell;
}

void ReadTXT::PrintArray(int i, int j) {
  const std::string* cell = Cell(i, j);
  if (cell) engine::Debug::Log(std::to_string(i) + "," + std::to_string(j) + " : " + *cell);
}

void ReadTXT::Fail(int i, int j, std::string_view reason) {
  // Later faults are neither stored nor logged, so the message points at the first cause.
  if (haserror()) return;
  std::string where = strnnn.empty() ? std::string("tables") : TablePath(strnnn).string();
  if (i >= 0) where += ": row " + std::to_string(i);
  if (j >= 0) where += ", column " + std::to_string(j);
  error = where + ": " + std::string(reason);
  engine::Debug::LogError(error);
}

bool ReadTXT::HasDataRows() {
  // One data row needs at least three pieces: the header, the row, and whatever follows the last
  // carriage return.
  if (LastDataRow() >= 1) return true;
  Fail(-1, -1,
       "the table has no data rows (it needs a header row and at least one data row, each ended by a "
       "carriage return)");
  return false;
}

bool ReadTXT::BlockFits(int start, int size) {
  // With size 9 and start 10 the block ends at row 18; if the last data row is 17 it is refused,
  // with 8 rows left.
  if (start + size - 1 <= LastDataRow()) return true;
  Fail(start, -1,
       "a block of " + std::to_string(size) + " rows starts here but only " +
           std::to_string(LastDataRow() - start + 1) + " data rows are left");
  return false;
}

void ReadTXT::ReadDrop(int i, int j, DropItem& drop) {
  // Uses two neighbouring columns, so the caller's next free column is j + 2.
  drop.dropid = GetInt(i, j);
  drop.gailv = GetInt(i, j + 1);
}

bool ReadTXT::ReadPieceTable(const std::string& table, std::vector<PieceData>& out) {
  // `out` is emptied only once the table has loaded with data rows; after a fault further down it
  // keeps the records completed before it.
  return ReadRows(table, out, [this](int i, PieceData& p) {
    p.id = GetInt(i, 0);
    p.type = GetInt(i, 1);
    p.templateid = GetInt(i, 2);
    p.description = GetStr(i, 3);
  });
}

bool ReadTXT::ReadStarTable(const std::string& table, std::vector<LevelStar>& out) {
  return ReadRows(table, out, [this](int i, LevelStar& s) {
    s.ID = GetInt(i, 0);
    s.type = GetInt(i, 1);
    s.sontype = GetInt(i, 2);
  });
}

bool ReadTXT::ReadDTBTable(const std::string& table, std::vector<DTBData>& out, bool withatt) {
  // Each record spans nine rows, starting at 1, 10, 19 and so on; the single values come from the
  // block's first row.
  return ReadBlocks(table, out, 9, [this, withatt](int i, DTBData& d) {
    ChallengeData& c = d.challdata;
    c.openlevel = GetInt(i, 1);
    c.energy = GetInt(i, 2);
    d.planeatt = GetInt(i, 3);
    c.exp = GetInt(i, 10);
    c.money = GetInt(i, 11);
    c.diamond = GetInt(i, 12);
    ReadDrop(i, 13, c.dropitem);
    c.falseexp = GetInt(i, 15);
    c.falsemoney = GetInt(i, 16);
    if (!withatt) return;
    // The lists run down a column: for i = 10, rows 10 to 18 of column 6 and rows 10 to 12 of
    // column 9.
    for (int r = 0; r < 9; ++r) d.buildatt.push_back(GetInt(i + r, 6));
    for (int r = 0; r < 3; ++r) d.shipatt.push_back(GetInt(i + r, 9));
  });
}

// Team death match and free for all share their first columns.
template <class T>
void ReadTXT::ReadMatchRow(int i, T& d) {
  // Works for any record with challdata and planeatt. The drop ends at column 8, so a table's own
  // columns start at 9.
  ChallengeData& c = d.challdata;
  c.openlevel = GetInt(i, 1);
  c.energy = GetInt(i, 2);
  d.planeatt = GetInt(i, 3);
  c.exp = GetInt(i, 4);
  c.money = GetInt(i, 5);
  c.diamond = GetInt(i, 6);
  ReadDrop(i, 7, c.dropitem);
}

bool ReadTXT::ReadTDMTable(const std::string& table, std::vector<TDMData>& out) {
  return ReadRows(table, out, [this](int i, TDMData& d) {
    ReadMatchRow(i, d);
    d.challdata.falseexp = GetInt(i, 9);
    d.challdata.falsemoney = GetInt(i, 10);
  });
}

bool ReadTXT::ReadFFATable(const std::string& table, std::vector<FFAData>& out) {
  return ReadRows(table, out, [this](int i, FFAData& d) { ReadMatchRow(i, d); });
}
