#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/DataDir.h"

namespace {

// Every test process keeps its files (device id, analytics lines, screenshots) in a temporary
// data folder of its own, never in the player's.
class TemporaryDataFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tidewing-tests-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    engine::DataDir::Set(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};

const auto* const kFolder = ::testing::AddGlobalTestEnvironment(new TemporaryDataFolder);

}  // namespace
