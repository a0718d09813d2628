/*
 * Keeps settings in an in-memory map and mirrors them to a SQLite file. Open loads every row into
 * the map; from then on reads touch only memory, and writes change the map and note the key as
 * pending. EndFrame, Save and Close pass the pending keys to Commit, which writes them in one
 * transaction and keeps them when that fails. Without a usable file the same calls work on memory
 * alone. All state sits in one static store with no lock, so calls must not overlap across
 * threads.
 */
#include "engine/store/PlayerPrefs.h"

#include <sqlite3.h>

#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Value = std::variant<int32_t, std::string>;

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
struct DatabaseDeleter {
  // Closing with the v2 call tolerates statements that are still open: SQLite then frees the
  // database after the last of them.
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// An open database file and the statements that write it (destroyed before the database).
struct Connection {
  // Declared first because members are destroyed in reverse order, which finalizes the statements
  // before the database closes.
  std::unique_ptr<sqlite3, DatabaseDeleter> db;
  Statement begin, commit, rollback, put, remove, removeAll, checkpoint;
};

// `values` holds the current state; `changed` and `cleared` say only which parts of it the file
// lacks.
struct Store {
  std::map<std::string, Value, std::less<>> values;
  // Keys changed or deleted since the last commit; `cleared` when DeleteAll came first.
  std::set<std::string, std::less<>> changed;
  bool cleared = false;
  // Null while the store works in memory only.
  std::unique_ptr<Connection> disk;
  std::filesystem::path file;
  // Set while commits fail, so a lasting failure is logged once and not every frame.
  bool commitFailing = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

constexpr std::string_view kMemoryOnly = "; settings are kept in memory only and lost when the game quits";

// On failure SQLite leaves `raw` null, so `out` ends up empty. The persistent flag tells SQLite
// that the statement will be kept for long.
int Prepare(sqlite3* db, const char* sql, Statement& out) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return rc;
}

// Runs a prepared statement to its end and makes it ready for the next run.
bool Run(sqlite3_stmt* statement) {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  // The step result is already in `rc`, so resetting cannot hide an error. Clearing the bindings
  // drops pointers to text that SQLite did not copy.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  // The text is fetched before its byte count, so the count is that of the UTF-8 form. Using the
  // count keeps embedded zero bytes; a NULL column gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Runs one fixed statement; `firstText` receives the first column of its first row, if any.
int Execute(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
  Statement statement;
  int rc = Prepare(db, sql, statement);
  if (rc != SQLITE_OK) return rc;
  // Later rows are still stepped through, since an error may appear only at the end.
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    if (firstText && firstText->empty()) *firstText = ColumnText(statement.get(), 0);
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// SQLITE_STATIC means no copy is made: the text must stay alive and unchanged until Run has
// cleared the bindings. Its data pointer must not be null either, or SQLite binds NULL, which both
// columns refuse.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int LoadValues(sqlite3* db, std::map<std::string, Value, std::less<>>& values) {
  Statement select;
  int rc = Prepare(db, "SELECT key, value FROM prefs", select);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    std::string key = ColumnText(row, 0);
    const int type = sqlite3_column_type(row, 1);
    // Read as 64 bits so that a number out of range is noticed, not cut: 2147483648 is skipped
    // with a warning. The skipped row stays in the file.
    const sqlite3_int64 number = type == SQLITE_INTEGER ? sqlite3_column_int64(row, 1) : 0;
    if (type == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX) {
      values.emplace(std::move(key), static_cast<int32_t>(number));
    } else if (type == SQLITE_TEXT) {
      values.emplace(std::move(key), ColumnText(row, 1));
    } else {
      Debug::LogWarning("settings store: ignoring the key \"" + key +
                        "\": its value is not a 32-bit integer or a text");
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Empty when the database is ours (nothing yet, or just the prefs table with a unique text key
// and a value); otherwise what is not ours. Reads only.
std::string ForeignContents(sqlite3* db, int& rc) {
  Statement objects;
  if ((rc = Prepare(db, "SELECT type, name FROM sqlite_schema ORDER BY name", objects)) != SQLITE_OK)
    return {};
  bool prefs = false;
  std::string foreign;
  while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
    const std::string type = ColumnText(objects.get(), 0), name = ColumnText(objects.get(), 1);
    if (type == "table" && name == "prefs") {
      // Our table is WITHOUT ROWID, so its primary key adds no index entry to the schema; any
      // other entry counts as foreign.
      prefs = true;
    } else if (foreign.empty()) {
      foreign = "it holds the " + Debug::Echo(type, 16) + " \"" + Debug::Echo(name, 60) + "\"";
    }
  }
  if (rc != SQLITE_DONE) return {};
  rc = SQLITE_OK;
  // An empty database passes here too, as there is no table whose columns could be checked.
  if (!foreign.empty() || !prefs) return foreign;
  // Columns: name, declared type, not null, primary-key position.
  Statement columns;
  if ((rc = Prepare(db, "PRAGMA table_info(prefs)", columns)) != SQLITE_OK) return {};
  std::string shape;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
    shape += ColumnText(columns.get(), 1) + " " + ColumnText(columns.get(), 2) + " " +
             std::to_string(sqlite3_column_int(columns.get(), 3)) + " " +
             std::to_string(sqlite3_column_int(columns.get(), 5)) + ";";
  }
  if (rc != SQLITE_DONE) return {};
  rc = SQLITE_OK;
  // The two spaces after "value" surround its empty declared type. This text must agree with the
  // CREATE TABLE in Connect; if only one of them changes, the store's own files are taken for
  // foreign and moved aside.
  if (shape != "key TEXT 1 1;value  1 0;")
    return "its prefs table is not the settings store's (no unique key, or other columns)";
  return {};
}

// Opens the file, checks it (before anything writes to it: a file that is not ours is moved aside
// unchanged), switches it to write-ahead logging and loads every value into `store`.
// On failure returns the SQLite code and says why in `why`.
int Connect(Store& store, std::string& why) {
  // The connection stays local until everything has worked, so each early return closes the file.
  // Open relies on that when it renames the file afterwards.
  auto connection = std::make_unique<Connection>();
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(store.file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the result is checked, because SQLite can hand back a handle that needs closing
  // even when opening fails.
  connection->db.reset(raw);
  const auto failed = [&](int code) {
    why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
    return code;
  };
  if (rc != SQLITE_OK) return failed(rc);
  // SQLite may fall back to read-only access without reporting an error, so the mode is asked for
  // explicitly.
  if (sqlite3_db_readonly(raw, "main") == 1) {
    why = "the file is read-only";
    return SQLITE_READONLY;
  }
  // Exclusive locking: one game at a time owns the file, and the log needs no shared-memory file.
  if ((rc = Execute(raw, "PRAGMA locking_mode = EXCLUSIVE")) != SQLITE_OK) return failed(rc);
  std::string check;
  // The first read of the contents. The exclusive mode must be set before it, or a file already in
  // write-ahead mode would be opened with shared memory.
  if ((rc = Execute(raw, "PRAGMA quick_check", &check)) != SQLITE_OK) return failed(rc);
  if (check != "ok") {
    why = "integrity check: " + Debug::Echo(check);
    // The code chosen decides what Open does next: SQLITE_CORRUPT and SQLITE_NOTADB send the file
    // aside, while SQLITE_READONLY and SQLITE_CANTOPEN leave it in place.
    return SQLITE_CORRUPT;
  }
  if (std::string foreign = ForeignContents(raw, rc); !foreign.empty()) {
    why = std::move(foreign);
    return SQLITE_NOTADB;
  }
  // An empty answer from ForeignContents can also mean that the check itself failed; `rc` tells
  // the two apart.
  if (rc != SQLITE_OK) return failed(rc);
  // A commit reaches the log before the next frame; only a checkpoint or Save waits for the disk.
  std::string mode;
  if ((rc = Execute(raw, "PRAGMA journal_mode = WAL", &mode)) != SQLITE_OK) return failed(rc);
  if (mode != "wal") {
    why = "cannot write the write-ahead log beside it (journal mode stays \"" + mode + "\")";
    return SQLITE_CANTOPEN;
  }
  if ((rc = Execute(raw, "PRAGMA synchronous = NORMAL")) != SQLITE_OK) return failed(rc);
  rc = Execute(
      raw, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
  if (rc != SQLITE_OK) return failed(rc);

  Connection& c = *connection;
  // Prepared only after the table exists, since preparing a statement that names a missing table
  // fails.
  const std::pair<Statement*, const char*> statements[] = {
      {&c.begin, "BEGIN IMMEDIATE"},
      {&c.commit, "COMMIT"},
      {&c.rollback, "ROLLBACK"},
      {&c.put, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
      {&c.remove, "DELETE FROM prefs WHERE key = ?1"},
      {&c.removeAll, "DELETE FROM prefs"},
      {&c.checkpoint, "PRAGMA wal_checkpoint(PASSIVE)"},
  };
  for (const auto& [statement, sql] : statements) {
    if ((rc = Prepare(raw, sql, *statement)) != SQLITE_OK) return failed(rc);
  }
  if ((rc = LoadValues(raw, store.values)) != SQLITE_OK) {
    // Loading may stop halfway; without this, memory would hold part of the settings.
    store.values.clear();
    return failed(rc);
  }
  store.disk = std::move(connection);
  return SQLITE_OK;
}

// Damaged contents, as opposed to a file or folder that cannot be reached.
bool IsDamaged(int rc) {
  // Extended codes keep the primary one in the low byte: 779 & 0xff is 11, SQLITE_CORRUPT.
  rc &= 0xff;
  // SQLITE_ERROR is included, so a file on which one of the fixed statements fails with that
  // general code is also moved aside.
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_ERROR;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Renames the file (and its log or journal) to "<file>.corrupt-<UTC time>"; returns the new name,
// or an empty path and the reason.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& why) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  std::filesystem::path target = base;
  std::error_code ec;
  // Takes the first free name: the plain one, then ".1", ".2" and so on, so an earlier damaged
  // file is not overwritten. If the existence test itself fails it gives false, which ends the
  // loop.
  for (int n = 1; std::filesystem::exists(target, ec); ++n) target = base + "." + std::to_string(n);
  std::filesystem::rename(file, target, ec);
  // When the main file cannot be renamed, its companions are left untouched beside it.
  if (ec) {
    why = ec.message();
    return {};
  }
  // The log may hold commits not yet in the main file, so it follows under the matching name. Left
  // behind, it would sit beside the new database created at the old path. Errors here do not
  // change the result.
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::filesystem::path companion = file.string() + suffix;
    if (std::filesystem::exists(companion, ec))
      std::filesystem::rename(companion, target.string() + suffix, ec);
  }
  // The shared-memory file is only an index of the log, which SQLite can rebuild.
  std::filesystem::remove(file.string() + "-shm", ec);
  return target;
}

// Writes every pending change in one transaction; false (pending kept for the next try) on failure.
bool Commit(Store& s) {
  if (!s.cleared && s.changed.empty()) return true;
  // With no file the pending marks are dropped, so they do not pile up; the values stay in memory.
  if (!s.disk) {
    s.changed.clear();
    s.cleared = false;
    return true;
  }
  Connection& c = *s.disk;
  // The wipe comes before the single keys: after DeleteAll and then SetInt("a", 1), the table is
  // emptied and "a" is inserted again.
  bool ok = Run(c.begin.get()) && (!s.cleared || Run(c.removeAll.get()));
  for (auto key = s.changed.begin(); ok && key != s.changed.end(); ++key) {
    const auto value = s.values.find(*key);
    // A pending key that is no longer in the map was deleted, so its row is removed; otherwise its
    // latest value is written, however often it changed.
    sqlite3_stmt* statement = value == s.values.end() ? c.remove.get() : c.put.get();
    BindText(statement, 1, *key);
    if (value != s.values.end()) {
      if (const auto* number = std::get_if<int32_t>(&value->second)) {
        sqlite3_bind_int(statement, 2, *number);
      } else {
        BindText(statement, 2, std::get<std::string>(value->second));
      }
    }
    ok = Run(statement);
  }
  ok = ok && Run(c.commit.get());
  if (!ok) {
    // Read before the rollback, which would replace the message.
    const std::string why = sqlite3_errmsg(c.db.get());
    // Autocommit is on when no transaction is open, as when BEGIN failed or SQLite has already
    // rolled back; a ROLLBACK would then fail.
    if (!sqlite3_get_autocommit(c.db.get())) Run(c.rollback.get());
    if (!s.commitFailing) {
      Debug::LogError("settings store: cannot save to " + s.file.string() + ": " + why +
                      "; trying again at the end of every frame");
    }
    s.commitFailing = true;
    return false;
  }
  if (s.commitFailing) Debug::Log("settings store: saving to " + s.file.string() + " works again");
  s.commitFailing = false;
  // Forgotten only once the commit has succeeded; on the failure path above both marks stay for
  // the next try.
  s.changed.clear();
  s.cleared = false;
  return true;
}

void Put(std::string_view key, Value value) {
  Store& s = TheStore();
  const auto found = s.values.find(key);
  if (found != s.values.end()) {
    // Setting the value already held costs no disk write. The type counts as well: the integer 1
    // and the text "1" differ, and the later one replaces the other.
    if (found->second == value) return;
    found->second = std::move(value);
  } else {
    s.values.emplace(std::string(key), std::move(value));
  }
  if (!s.changed.contains(key)) s.changed.emplace(key);
}

}  // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  const Store& s = TheStore();
  const auto found = s.values.find(key);
  // A key that holds a text gives the default, with no conversion; GetString treats integers the
  // same way.
  const int32_t* number = found == s.values.end() ? nullptr : std::get_if<int32_t>(&found->second);
  return number ? *number : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
  Put(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const Store& s = TheStore();
  const auto found = s.values.find(key);
  const std::string* text = found == s.values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? *text : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return TheStore().values.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& s = TheStore();
  const auto found = s.values.find(key);
  if (found == s.values.end()) return;
  s.values.erase(found);
  // Marked even if the key never reached the file; the DELETE then matches no row.
  if (!s.changed.contains(key)) s.changed.emplace(key);
}

void PlayerPrefs::DeleteAll() {
  Store& s = TheStore();
  // Deletions made one by one before this are already in `changed`, so returning early loses none
  // of them.
  if (s.values.empty()) return;
  s.values.clear();
  // The wipe covers these keys; those set afterwards are marked anew.
  s.changed.clear();
  s.cleared = true;
}

void PlayerPrefs::Save() {
  Store& s = TheStore();
  // Commits go to the log; the checkpoint copies them into the main file. It runs only after a
  // successful commit, and its own result is not reported.
  if (Commit(s) && s.disk) Run(s.disk->checkpoint.get());
}

void PlayerPrefs::EndFrame() {
  // Gathers a frame's changes into one transaction; after a failure the next call tries them
  // again.
  Commit(TheStore());
}

bool PlayerPrefs::Open(const std::filesystem::path& dataDir) {
  // Must come before `file` changes, so that pending changes go to the database they belong to. It
  // also empties the map, so values set before Open do not carry over.
  Close();
  Store& s = TheStore();
  s.file = dataDir / kFileName;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    Debug::LogError("settings store: cannot create the data folder " + dataDir.string() + ": " +
                    ec.message() + std::string(kMemoryOnly));
    return false;
  }
  std::string why;
  int rc = Connect(s, why);
  if (IsDamaged(rc)) {
    // Copied because MoveAside reuses `why` for its own reason.
    const std::string damage = why;
    const std::filesystem::path aside = MoveAside(s.file, why);
    if (aside.empty()) {
      Debug::LogError("settings store: " + s.file.string() + " is damaged (" + damage +
                      ") and cannot be moved aside: " + why + std::string(kMemoryOnly));
      return false;
    }
    Debug::LogError("settings store: " + s.file.string() + " is damaged or not a settings database (" +
                    damage + "); moved it aside to " + aside.string() + " and starting with empty settings");
    // The path is free now, so this creates a new database. A second failure is only reported
    // below; nothing is moved aside twice.
    rc = Connect(s, why);
  }
  if (rc != SQLITE_OK) {
    Debug::LogError("settings store: cannot open " + s.file.string() + ": " + why + std::string(kMemoryOnly));
    return false;
  }
  return true;
}

void PlayerPrefs::Close() {
  Store& s = TheStore();
  // Has to run while the connection and the map still exist; what this last try cannot write is
  // gone after the clearing below.
  Commit(s);
  s.disk.reset();
  s.values.clear();
  s.changed.clear();
  s.cleared = false;
  s.commitFailing = false;
}

}  // namespace engine
