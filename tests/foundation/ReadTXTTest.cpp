/*
 * Feeds small tables to ReadTXT and checks how rows are cut, what the cell getters return and
 * which errors they leave. Rows end at CR and cells at commas. A cell that cannot be read gives -1
 * and an error, whereas an empty one gives -1, or a single space as text, with no error. The last
 * test loads a path that does not exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "foundation/ReadTXT.h"

namespace {

// Exposes the reader's cell access as a loader would use it.
class Reader : public ReadTXT {};

// Selects the getter a case exercises; Rows checks the row count instead.
enum class Read { Rows, Int, Float, Str };

struct Case {
  const char* name;
  const char* text;
  Read read;
  int row = 0;
  int col = 0;
  double expected = 0;          // rows, or the number read
  const char* text_out = "";    // the text read
  // Null means the read must leave no error at all, which is how an empty cell's -1 is told from a
  // failed one.
  const char* error = nullptr;  // part of the error, when one is expected
};

// Row 0 is the header, so data starts at row 1. A final CR leaves an empty piece behind it: the
// header, two rows and that piece make 4.
TEST(ReadTXT, CuttingAndCells) {
  const Case cases[] = {
      {"header and two CR-ended rows give four pieces", "h\r1,2\r3,4\r", Read::Rows, 0, 0, 4},
      {"without the final CR the last row is the unread piece", "h\r1,2\r3,4", Read::Rows, 0, 0, 3},
      {"LF-only text is one row", "h\n1,2\n3,4\n", Read::Rows, 0, 0, 1},
      {"empty pieces count as rows", "h\r\r5\r", Read::Rows, 0, 0, 4},
      {"CR LF: the leading LF is white space", "h\r\n17,2\r\n", Read::Int, 1, 0, 17},
      {"sign and surrounding spaces", "h\r + 3 ,-42 \r", Read::Int, 1, 1, -42},
      {"plus sign", "h\r+3\r", Read::Int, 1, 0, 3},
      {"empty integer cell", "h\r1,,3\r", Read::Int, 1, 1, -1},
      {"empty float cell", "h\r1,,3\r", Read::Float, 1, 1, -1},
      {"empty text cell", "h\r1,,3\r", Read::Str, 1, 1, 0, " "},
      {"text is not trimmed", "h\r1, a b ,3\r", Read::Str, 1, 1, 0, " a b "},
      {"float cell", "h\r2.5,1e3\r", Read::Float, 1, 0, 2.5},
      {"float exponent", "h\r2.5,1e3\r", Read::Float, 1, 1, 1000},
      {"non-numeric integer cell", "h\r1,x7\r", Read::Int, 1, 1, -1, "",
       "row 1, column 1: \"x7\" is not an integer"},
      {"a fraction is not an integer", "h\r1.5\r", Read::Int, 1, 0, -1, "", "\"1.5\" is not an integer"},
      {"non-numeric float cell", "h\r\nabc\r\n", Read::Float, 1, 0, -1, "", "\"\\nabc\" is not a number"},
      {"out of range integer", "h\r99999999999\r", Read::Int, 1, 0, -1, "", "is not an integer"},
      {"a column past the row's end", "h\r1,2\r", Read::Int, 1, 5, -1, "",
       "row 1, column 5: the row has only 2 cells"},
      {"a row past the end", "h\r1\r", Read::Int, 9, 0, -1, "", "row 9, column 0: the table has no such row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Capturing starts before the reader runs, so its messages are caught.
    engine::LogCapture log;
    Reader r;
    r.InitText("cases", c.text);
    switch (c.read) {
      case Read::Rows:
        EXPECT_EQ(r.GetXlength(), static_cast<int>(c.expected));
        break;
      case Read::Int:
        EXPECT_EQ(r.GetInt(c.row, c.col), static_cast<int>(c.expected));
        break;
      case Read::Float:
        EXPECT_FLOAT_EQ(r.GetFloat(c.row, c.col), static_cast<float>(c.expected));
        break;
      case Read::Str:
        EXPECT_EQ(r.GetStr(c.row, c.col), c.text_out);
        break;
    }
    if (c.error) {
      EXPECT_NE(r.lasterror().find(c.error), std::string::npos) << r.lasterror();
      EXPECT_NE(r.lasterror().find("cases.txt"), std::string::npos) << r.lasterror();
      // The same message must be both kept in lasterror() and written to the log.
      EXPECT_TRUE(log.Contains(c.error));
    } else {
      EXPECT_FALSE(r.haserror()) << r.lasterror();
    }
  }
}

TEST(ReadTXT, MissingTableNamesItsPath) {
  engine::LogCapture log;
  ReadTXT::root = "/nonexistent-tidewing";
  Reader r;
  EXPECT_FALSE(r.InitArray("nothing"));
  EXPECT_EQ(r.lasterror(), "/nonexistent-tidewing/TXT/nothing.txt: the table cannot be read");
  // The table name is recorded even though the load failed.
  EXPECT_EQ(r.strnnn, "nothing");
}

}  // namespace
