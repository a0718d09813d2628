#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// The game as a player starts it the first time: the loading bar, the app-open ad that cuts it
// short (closed with its button), then the birth-year question beside the medium rectangle.
TEST(StartUpScreenShot, LoadingAdAndBirthYear) {
  std::string pattern = (fs::temp_directory_path() / "tidewing-startup-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  std::ofstream(dir / "feed.txt") << "90 touch 0 begin 1182 630\n92 touch 0 end\n";
  const fs::path loading = dir / "loading.png", ad = dir / "ad.png", year = dir / "year.png";
  const std::string cmd = std::string("'") + TIDEWING_EXE + "' --headless --frames 140 --input '" +
                          (dir / "feed.txt").string() + "' --data-dir '" + (dir / "data").string() +
                          "' --screenshot-at 30:'" + loading.string() + "' --screenshot-at 80:'" +
                          ad.string() + "' --screenshot-at 130:'" + year.string() + "' >/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  if (!fs::exists(loading)) {
    fs::remove_all(dir);
    GTEST_SKIP() << "no offscreen drawing here";
  }
  EXPECT_EQ(rc, 0);
  for (const fs::path& shot : {loading, ad, year}) EXPECT_GT(fs::file_size(shot), 1000u) << shot;
  // The birth-year question was reached and not yet answered.
  ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "data"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("select_age", 0), 0);
  engine::PlayerPrefs::Close();
  engine::PlayerPrefs::DeleteAll();
  if (const char* keep = std::getenv("TIDEWING_SCREENSHOTS")) {
    for (const fs::path& shot : {loading, ad, year})
      fs::copy_file(shot, fs::path(keep) / shot.filename(), fs::copy_options::overwrite_existing);
  }
  fs::remove_all(dir);
}

}  // namespace
