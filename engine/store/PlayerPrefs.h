#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The key-value settings store: 32-bit integers and texts under text keys, kept across runs.
// Reads and writes go to memory and are visible at once; the frame loop commits every change of
// a frame to the SQLite file in one transaction (EndFrame), and Save commits at once.
// Until Open succeeds (or after Close) the store lives in memory only. Main thread only.
class PlayerPrefs {
 public:
  // A key holding a text reads as the default through GetInt, and the other way round.
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static void SetInt(std::string_view key, int32_t value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Commits the pending changes now and writes them through to the database file, so that they
  // also survive a power loss.
  static void Save();

  // Engine side. Open loads the store from "prefs.sqlite3" in dataDir (creating both when
  // missing) and returns whether changes will be kept on disk. A damaged file is moved aside and
  // the store starts empty; when the folder or file cannot be used, the error is logged and the
  // store keeps working in memory.
  static bool Open(const std::filesystem::path& dataDir);
  // Called once at the end of every frame: commits the frame's changes in one transaction.
  static void EndFrame();
  // Commits what is pending, closes the file and empties the store.
  static void Close();

  static constexpr const char* kFileName = "prefs.sqlite3";
};

}  // namespace engine
