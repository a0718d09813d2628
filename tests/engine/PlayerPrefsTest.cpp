/*
 * Drives the settings store through its static calls against real files in a temporary folder. A
 * set can be read back at once from memory, while EndFrame, Save or Close writes the pending
 * changes, and closing then opening again shows what reached the disk. The store is shared by the
 * whole process, so the fixture closes it before and after a test. Later tests kill a child
 * process, damage or lock the database, limit the file size and use folders that cannot be
 * written, then check both the values and the log.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<fs::path> MovedAside(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with(std::string(PlayerPrefs::kFileName) + ".corrupt-")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Searches on from one character past the start of each match, so overlapping matches count too:
// `aa` is found twice in `aaa`.
size_t Count(const std::string& text, std::string_view needle) {
  size_t n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// Each test gets its own data folder and a closed, empty store.
class PlayerPrefsTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the six X characters inside `pattern` itself, so it needs the mutable buffer,
  // and `dir_` is taken from it only afterwards.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tidewing-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    PlayerPrefs::Close();
  }

  // A folder that a test made read-only would block the removal of its contents, so directories
  // first get the owner's permissions back. The iterator yields a folder before it enters it,
  // which makes one pass enough.
  void TearDown() override {
    PlayerPrefs::Close();
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ec)) {
      if (entry.is_directory(ec))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(dir_, ec);
  }

  fs::path File() const { return dir_ / PlayerPrefs::kFileName; }

  // Closing drops the values held in memory, so reads after this come from the database. A failing
  // ASSERT leaves only this helper; the calling test goes on.
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
  }

  fs::path dir_;
};

TEST_F(PlayerPrefsTest, ValuesAreVisibleAtOnceAndSurviveReopen) {
  const int32_t ints[] = {0, 1, -1, 200, INT32_MIN, INT32_MAX};
  // The last text states its length, 3 + 1 + 6 = 10, because a plain literal would end at the NUL.
  const std::string texts[] = {
      "",
      "1",
      "637500000000000000",
      "Fl\xC3\xBCgel \xE9\xA3\x9B\xE8\xA1\x8C \xE2\x9C\x88 \xF0\x9F\x9B\xA9",
      "it's \"quoted\"'); DROP TABLE prefs; --",
      std::string("nul\0inside", 10),
  };
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  for (size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
  for (size_t i = 0; i < std::size(texts); ++i) {
    PlayerPrefs::SetString("text" + std::to_string(i), texts[i]);
    PlayerPrefs::SetInt(texts[i], static_cast<int32_t>(i));  // the same texts as keys
  }

  // The defaults 7, `?` and -9 match none of the stored values, so a lost key cannot pass as
  // found.
  const auto expectAll = [&](const char* when) {
    SCOPED_TRACE(when);
    for (size_t i = 0; i < std::size(ints); ++i)
      EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(texts); ++i) {
      EXPECT_EQ(PlayerPrefs::GetString("text" + std::to_string(i), "?"), texts[i]);
      EXPECT_EQ(PlayerPrefs::GetInt(texts[i], -9), static_cast<int32_t>(i));
    }
  };
  expectAll("before the frame ends");
  PlayerPrefs::EndFrame();
  expectAll("after the frame");
  Reopen();
  expectAll("after reopening");
}

// The default comes back when the key is absent and also when it holds the other type. Nothing is
// converted: the text `12` read as an int gives 5, and the int 12 read as text gives `none`.
TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesReadTheDefault) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
  EXPECT_EQ(PlayerPrefs::GetInt("coin", 200), 200);
  EXPECT_EQ(PlayerPrefs::GetInt("coin"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("energystarttime", "1"), "1");
  EXPECT_EQ(PlayerPrefs::GetString("challengetime0"), "");

  PlayerPrefs::SetString("number as text", "12");
  PlayerPrefs::SetInt("number", 12);
  EXPECT_TRUE(PlayerPrefs::HasKey("number as text"));
  EXPECT_EQ(PlayerPrefs::GetInt("number as text", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString("number", "none"), "none");

  PlayerPrefs::SetInt("number", -3);  // a key may change its type
  PlayerPrefs::SetString("number", "three");
  // No EndFrame has run in this test, so the Close inside Reopen has to write the pending changes,
  // and the last of 12, -3 and `three` must win.
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetString("number"), "three");
  EXPECT_EQ(PlayerPrefs::GetInt("number", 5), 5);
}

TEST_F(PlayerPrefsTest, DeletionsPersistInTheOrderTheyHappened) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetString("c", "three");
  PlayerPrefs::EndFrame();

  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::DeleteKey("never set");
  PlayerPrefs::SetInt("b", 9);
  PlayerPrefs::SetInt("set then deleted", 1);
  PlayerPrefs::DeleteKey("set then deleted");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("set then deleted"));
  PlayerPrefs::EndFrame();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("set then deleted"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 9);
  EXPECT_EQ(PlayerPrefs::GetString("c"), "three");

  // The committed value is 9 here. Applying the deletion last would leave no key, so reading 4
  // shows that the order of the two calls was kept.
  PlayerPrefs::DeleteKey("b");
  PlayerPrefs::SetInt("b", 4);  // deleted then set again in the same frame
  PlayerPrefs::EndFrame();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 4);

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  PlayerPrefs::SetInt("after clear", 5);  // written after the clear in the same frame
  PlayerPrefs::EndFrame();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  EXPECT_EQ(PlayerPrefs::GetInt("after clear"), 5);
}

// A child process writes, commits, writes once more and is killed before that frame ends.
TEST_F(PlayerPrefsTest, KillLosesOnlyTheUncommittedFrame) {
  struct Case {
    const char* name;
    void (*commit)();
  };
  const Case cases[] = {{"end of frame", &PlayerPrefs::EndFrame}, {"save", &PlayerPrefs::Save}};
  constexpr int kKeys = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dataDir = dir_ / c.name;
    // The store is closed at this point, by SetUp or by the end of the previous round. An SQLite
    // connection must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PlayerPrefs::Open(dataDir);
      for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i * 1000);
      PlayerPrefs::SetString("text", "kept");
      c.commit();
      // key0 already has the committed value 0, so an overwrite has to be lost here as well as a
      // new key.
      PlayerPrefs::SetInt("key0", -1);
      PlayerPrefs::SetInt("uncommitted", 1);
      // SIGKILL cannot be caught, so no destructor or exit handler gets to close the store and
      // write the last frame. `_exit` is reached only if raise fails, and keeps the child from
      // running on into the test runner.
      raise(SIGKILL);
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    ASSERT_TRUE(PlayerPrefs::Open(dataDir));
    for (int i = 0; i < kKeys; ++i)
      EXPECT_EQ(PlayerPrefs::GetInt("key" + std::to_string(i), -7), i * 1000) << i;
    EXPECT_EQ(PlayerPrefs::GetString("text"), "kept");
    EXPECT_FALSE(PlayerPrefs::HasKey("uncommitted"));
    PlayerPrefs::Close();
  }
}

// A database made by someone else from `sql`; returns its bytes.
std::string Foreign(const fs::path& dataDir, const char* sql) {
  // The folder must exist already. EXPECT is used because GoogleTest's ASSERT macros need a
  // function returning void. Closing comes before reading, so the bytes are those of the finished
  // file.
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open((dataDir / PlayerPrefs::kFileName).c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
  return ReadFile(dataDir / PlayerPrefs::kFileName);
}

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  // Each case builds its own bad file and returns the bytes that the moved copy must hold. `said`
  // keeps its default where no particular reason is demanded.
  struct Case {
    const char* name;
    std::string (*damage)(const fs::path& dataDir);  // returns the damaged file's bytes
    const char* said = "";                           // part of the reason given
  };
  const Case cases[] = {
      {"prefs without a unique key",
       [](const fs::path& dataDir) {
         return Foreign(dataDir,
                        "CREATE TABLE prefs (key TEXT, value);"
                        "INSERT INTO prefs VALUES ('key0', 1), ('key0', 2);");
       },
       "its prefs table is not the settings store's"},
      {"another program's database",
       [](const fs::path& dataDir) {
         return Foreign(dataDir,
                        "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES "
                        "('key0', 3);");
       },
       "it holds the table \"scores\""},
      {"prefs beside a foreign table",
       [](const fs::path& dataDir) {
         return Foreign(dataDir,
                        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                        "INSERT INTO prefs VALUES ('key0', 5); CREATE TABLE notes (text);");
       },
       "it holds the table \"notes\""},
      {"a view named prefs",
       [](const fs::path& dataDir) {
         // The table name carries an escape sequence that clears a terminal. The log must not pass
         // it on, so the test looks for the ESC byte there.
         return Foreign(dataDir,
                        "CREATE TABLE \"t\x1b[2J\" (key TEXT PRIMARY KEY, value);"
                        "CREATE VIEW prefs AS SELECT * FROM \"t\x1b[2J\";");
       },
       "it holds the view \"prefs\""},
      {"prefs with other columns",
       [](const fs::path& dataDir) {
         return Foreign(
             dataDir,
             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL, owner) WITHOUT ROWID;"
             "INSERT INTO prefs VALUES ('key0', 1, 'me');");
       },
       "its prefs table is not the settings store's"},
      {"not a database",
       [](const fs::path& dataDir) {
         const std::string bytes = "coin=200\ndiamond=20\n";
         WriteFile(dataDir / PlayerPrefs::kFileName, bytes);
         return bytes;
       }},
      {"damaged page",
       [](const fs::path& dataDir) {
         // Starts from a real database: 400 values of 80 characters are 32,000 bytes, at least
         // seven full pages, so there is a middle page to spoil. Close writes the pending sets and
         // must come before the file is read.
         PlayerPrefs::Open(dataDir);
         for (int i = 0; i < 400; ++i)
           PlayerPrefs::SetString("key" + std::to_string(i), std::string(80, 'x'));
         PlayerPrefs::Close();
         std::string bytes = ReadFile(dataDir / PlayerPrefs::kFileName);
         constexpr size_t kPage = 4096;
         // Rounds down to a page start: a file of 40,960 bytes has 10 pages, so `middle` is 5 *
         // 4096 = 20,480. The check below spares the first page with the header, and the
         // replacement keeps the file's length.
         const size_t middle = bytes.size() / kPage / 2 * kPage;
         if (middle >= kPage && middle + kPage <= bytes.size()) bytes.replace(middle, kPage, kPage, '\x5A');
         WriteFile(dataDir / PlayerPrefs::kFileName, bytes);
         return bytes;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dataDir = dir_ / c.name;
    fs::create_directories(dataDir);
    const std::string damaged = c.damage(dataDir);

    // Capturing starts after the damage is done, so the line count below covers only what Open
    // logs.
    LogCapture log;
    // Damage does not make Open fail: the old file is kept under another name, byte for byte, and
    // an empty store takes its place.
    EXPECT_TRUE(PlayerPrefs::Open(dataDir));
    const std::vector<fs::path> aside = MovedAside(dataDir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damaged);
    EXPECT_TRUE(log.Contains((dataDir / PlayerPrefs::kFileName).string() + " is damaged")) << log.text();
    EXPECT_TRUE(log.Contains("moved it aside to " + aside[0].string() + " and starting with empty settings"))
        << log.text();
    EXPECT_TRUE(log.Contains(c.said)) << log.text();
    EXPECT_EQ(Count(log.text(), "\n"), 1u) << log.text();
    EXPECT_FALSE(log.Contains("\x1b")) << log.text();
    EXPECT_FALSE(PlayerPrefs::HasKey("key0"));

    // The replacement must be a working file too. Opening it again finds no damage, so the number
    // of moved files stays at one.
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dataDir));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    EXPECT_EQ(MovedAside(dataDir).size(), 1u);
    PlayerPrefs::Close();
  }
}

// A locked database must not be taken for a damaged one: Open fails, but the file keeps its name
// and its contents.
TEST_F(PlayerPrefsTest, FileInUseElsewhereIsLeftAlone) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("coin", 500);
  PlayerPrefs::Close();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(dir_));
    EXPECT_TRUE(log.Contains("cannot open " + File().string())) << log.text();
    EXPECT_TRUE(MovedAside(dir_).empty());
    PlayerPrefs::SetInt("coin", 1);  // kept in memory only
    PlayerPrefs::EndFrame();
    PlayerPrefs::Close();
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Reading 500 and not 1 shows that neither EndFrame nor Close wrote the value set while the file
  // was locked.
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  EXPECT_EQ(PlayerPrefs::GetInt("coin"), 500);
}

// A full disk (here: the file size limit) fails the commit; the changes stay pending until it works.
TEST_F(PlayerPrefsTest, FailedCommitKeepsTheChangesAndRetries) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("coin", 200);
  PlayerPrefs::EndFrame();

  LogCapture log;
  rlimit normal{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
  // Only the soft limit is lowered, because an ordinary process may raise it again as far as the
  // hard limit.
  rlimit full = normal;
  full.rlim_cur = 64 * 1024;
  // By default SIGXFSZ ends the process when a write passes the limit. Once ignored, the write
  // fails with an error that the store can handle.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  // 100 values of 2000 characters are 200,000 bytes, well over the limit of 65,536, so none of the
  // three frames below can be saved.
  for (int i = 0; i < 100; ++i) PlayerPrefs::SetString("big" + std::to_string(i), std::string(2000, 'x'));
  PlayerPrefs::SetInt("coin", 300);
  for (int frame = 0; frame < 3; ++frame) PlayerPrefs::EndFrame();
  setrlimit(RLIMIT_FSIZE, &normal);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(Count(log.text(), "cannot save to " + File().string()), 1u) << log.text();
  EXPECT_EQ(PlayerPrefs::GetInt("coin"), 300);

  // Nothing was set since the failure, so this frame has only the kept changes to write.
  PlayerPrefs::EndFrame();
  EXPECT_TRUE(log.Contains("saving to " + File().string() + " works again")) << log.text();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("coin"), 300);
  EXPECT_EQ(PlayerPrefs::GetString("big99").size(), 2000u);
}

struct UnusableFolder {
  const char* name;
  bool needsPermissions;                     // root ignores file permissions
  fs::path (*prepare)(const fs::path& dir);  // returns the data folder to open
};

void PrintTo(const UnusableFolder& folder, std::ostream* out) {
  *out << folder.name;
}

class PlayerPrefsUnusableFolderTest : public PlayerPrefsTest,
                                      public ::testing::WithParamInterface<UnusableFolder> {};

// Three frames, a Save and a Close have nowhere to write, yet the log may hold just one `settings
// store:` message, however often saving is asked for.
TEST_P(PlayerPrefsUnusableFolderTest, KeepsWorkingInMemoryWithOneClearError) {
  if (GetParam().needsPermissions && geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
  const fs::path dataDir = GetParam().prepare(dir_);

  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::Open(dataDir));
  EXPECT_TRUE(log.Contains(dataDir.string())) << log.text();
  EXPECT_TRUE(log.Contains("settings are kept in memory only and lost when the game quits")) << log.text();

  PlayerPrefs::SetInt("coin", 250);
  PlayerPrefs::SetString("challengetime0", "637500000000000000");
  for (int frame = 0; frame < 3; ++frame) PlayerPrefs::EndFrame();
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("coin"), 250);
  EXPECT_EQ(PlayerPrefs::GetString("challengetime0"), "637500000000000000");
  PlayerPrefs::Close();
  EXPECT_EQ(Count(log.text(), "settings store:"), 1u) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Folders, PlayerPrefsUnusableFolderTest,
                         ::testing::Values(UnusableFolder{"UnderARegularFile", false,
                                                          [](const fs::path& dir) {
                                                            // A path below a regular file cannot become a
                                                            // folder, not even for root, hence the `false`
                                                            // above.
                                                            WriteFile(dir / "plain-file", "x");
                                                            return dir / "plain-file" / "tidewing";
                                                          }},
                                           UnusableFolder{"ReadOnlyFolder", true,
                                                          [](const fs::path& dir) {
                                                            fs::create_directory(dir / "read-only");
                                                            // 0555 allows listing and entering the folder but
                                                            // creating nothing in it. TearDown gives the owner
                                                            // write permission back.
                                                            fs::permissions(dir / "read-only",
                                                                            fs::perms(0555));
                                                            return dir / "read-only";
                                                          }},
                                           UnusableFolder{"ReadOnlyFile", true,
                                                          [](const fs::path& dir) {
                                                            // The database has to exist before it can be made
                                                            // read-only, and the store must be closed again for
                                                            // the test's own Open.
                                                            PlayerPrefs::Open(dir);
                                                            PlayerPrefs::SetInt("coin", 1);
                                                            PlayerPrefs::Close();
                                                            fs::permissions(dir / PlayerPrefs::kFileName,
                                                                            fs::perms(0444));
                                                            return dir;
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
