#pragma once

#include <filesystem>
#include <string>

class DataController;
class MenuDataController;

// The two data-store assets: JSON files written by tools/author and loaded by the stores when
// their scene is built. Fields are written in declaration order; reading checks every field.
class DataAssets {
 public:
  static constexpr const char* battlefile = "DataController.json";
  static constexpr const char* menufile = "MenuDataController.json";

  // The asset folder: "assets" beside the executable unless SetFolder chose another.
  static std::filesystem::path Folder();
  static void SetFolder(const std::filesystem::path& folder);

  // When false, stores do not load their asset when they wake (the authoring tool fills them
  // from the tables instead).
  static inline bool loadonwake = true;

  // False with the reason in `error` (file, then the path of the bad field).
  static bool Write(const DataController& store, const std::filesystem::path& file, std::string& error);
  static bool Write(const MenuDataController& store, const std::filesystem::path& file, std::string& error);
  static bool Read(DataController& store, const std::filesystem::path& file, std::string& error);
  static bool Read(MenuDataController& store, const std::filesystem::path& file, std::string& error);

  // Loads the store from Folder(); a missing or damaged asset is named in the log and the
  // process exits with code 1 rather than play with half the data.
  static void LoadOrQuit(DataController& store);
  static void LoadOrQuit(MenuDataController& store);

  // `tidewing --dump-data`: prints the summary of both assets of Folder(); 0, or 1 with the
  // fault on stderr when an asset is missing or damaged.
  static int DumpData();

  // One line per field of the store: list sizes and values.
  static std::string Summary(const DataController& store);
  static std::string Summary(const MenuDataController& store);
};
