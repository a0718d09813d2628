/*
 * Follows remote values from the configuration service into the static GameConfig fields, and from
 * there to the banner and the paced interstitial. The first three cases script the fake service
 * and start the other services, whose readiness triggers the fetch; the last one uses the local
 * service and a file. GameConfig outlives an engine run, so its defaults must be put back before a
 * case can tell a kept default from a leftover. Values have to be in place before the fetch that
 * should deliver them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DataDir.h"
#include "engine/services/LocalServices.h"
#include "tests/CommonBase/ServicesFixture.h"

namespace {

using engine::AdFormat;
using servicetest::ServicesTest;

// Counts the banner views that were made, whether shown or not; the comparison adds 1 for a banner
// and 0 for any other format.
int Banners(const engine::FakeAdMediation& ads) {
  int n = 0;
  for (const auto& v : ads.views) n += v.format == AdFormat::Banner;
  return n;
}

TEST_F(ServicesTest, TheDefaultsAreRegisteredThenFetchedAnewActivatedAndApplied) {
  // Each value differs from its default, so an unapplied one is noticed. The third is 4294967303,
  // which does not fit in 32 bits; narrowing it leaves 7.
  config->remote = {{"InterstitialAdDuration", int64_t{0}},
                    {"InterstitialAdDurationSomeTime", int64_t{45}},
                    {"InterstitialAdDurationInGame", (int64_t{1} << 32) + 7},
                    {"EnableBanner", true}};
  engine::LogCapture log;
  StartedAds();  // the analytics service's readiness asks for remote configuration
  Frames(4);
  // The registered defaults must be the built-in 30 and false, not the remote values that arrive
  // later.
  ASSERT_EQ(config->defaults().size(), 4u);
  EXPECT_EQ(std::get<int64_t>(config->defaults().at("InterstitialAdDuration")), 30);
  EXPECT_EQ(std::get<bool>(config->defaults().at("EnableBanner")), false);
  // Comparing the whole list checks both that there was one fetch and that it was asked for with
  // 0.0.
  EXPECT_EQ(config->fetches, std::vector<double>{0.0});
  EXPECT_TRUE(log.Contains("Fetching data..."));
  EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
  EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time"));
  EXPECT_EQ(GameConfig::InterstitialAdDuration, 0);
  EXPECT_EQ(GameConfig::InterstitialAdDurationSomeTime, 45);
  EXPECT_EQ(GameConfig::InterstitialAdDurationInGame, 7);  // the low 32 bits
  EXPECT_TRUE(GameConfig::EnableBanner);
  EXPECT_EQ(Banners(*ads), 1);
  // With no interval every request shows a ready interstitial.
  ads->Loaded(AdFormat::Interstitial);
  Frames(1);
  Korv::Singleton<AdsManager>::Instance()->ShowInterstial();
  EXPECT_EQ(ads->ShowCount(AdFormat::Interstitial), 1);
  // Later scenes make no second banner: the service starts once per run.
  engine::SceneManager::LoadScene(1);
  Frames(3);
  EXPECT_EQ(Banners(*ads), 1);
  EXPECT_EQ(config->fetches.size(), 1u);
}

TEST_F(ServicesTest, AnUnsuccessfulFetchOnlyLogsAndKeepsTheDefaults) {
  // The task state selects the first log line, the fetch status and failure reason the second. In
  // the last case the task completes while the status is still pending, so the success line
  // appears and yet nothing may be applied.
  const struct {
    engine::FetchTaskState state;
    engine::LastFetchStatus status;
    engine::FetchFailureReason reason;
    const char* first;
    const char* second;
  } cases[] = {
      {engine::FetchTaskState::Faulted, engine::LastFetchStatus::Failure, engine::FetchFailureReason::Error,
       "Fetch encountered an error.", "Fetch failed for unknown reason"},
      {engine::FetchTaskState::Canceled, engine::LastFetchStatus::Failure,
       engine::FetchFailureReason::Throttled, "Fetch canceled.", "Fetch throttled until "},
      {engine::FetchTaskState::Completed, engine::LastFetchStatus::Pending,
       engine::FetchFailureReason::Invalid, "Fetch completed successfully!",
       "Latest Fetch call still pending."},
  };
  StartedAds();
  Frames(4);
  // The start-up fetch has already run without remote values. If one of the fetches below were
  // applied by mistake, the fields would turn to 5 and true.
  config->remote = {{"InterstitialAdDuration", int64_t{5}}, {"EnableBanner", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    config->nextState = c.state;
    config->nextInfo.lastFetchStatus = c.status;
    config->nextInfo.lastFetchFailureReason = c.reason;
    // A fresh capture for each case keeps the lines of an earlier case from satisfying this one.
    engine::LogCapture log;
    RemoteConfig* rc = Korv::Singleton<RemoteConfig>::Instance();
    rc->FetchDataAsync();
    Frames(2);
    EXPECT_TRUE(log.Contains(c.first));
    EXPECT_TRUE(log.Contains(c.second));
    EXPECT_EQ(GameConfig::InterstitialAdDuration, 30);
    EXPECT_FALSE(GameConfig::EnableBanner);
  }
  EXPECT_EQ(Banners(*ads), 0);
}

TEST_F(ServicesTest, ARemoteValueOfTheWrongKindKeepsItsDefault) {
  // Text is accepted when it can be read as the wanted kind: "12" becomes 12, while "soon" leaves
  // 30 and "maybe" leaves false.
  config->remote = {{"InterstitialAdDuration", std::string("soon")},
                    {"EnableBanner", std::string("maybe")},
                    {"InterstitialAdDurationInGame", std::string("12")}};
  engine::LogCapture log;
  StartedAds();
  Frames(4);
  EXPECT_EQ(GameConfig::InterstitialAdDuration, 30);
  EXPECT_EQ(GameConfig::InterstitialAdDurationInGame, 12);
  EXPECT_FALSE(GameConfig::EnableBanner);
  EXPECT_TRUE(log.Contains("InterstitialAdDuration is not a number"));
}

// The local service reads remote_config.json of the data folder.
TEST_F(ServicesTest, TheLocalServiceReadsItsFileAndAMissingOrBadOneLeavesTheDefaults) {
  const std::filesystem::path file = engine::DataDir::Get() / engine::LocalRemoteConfig::kFile;
  // The folder must exist first, because opening an output stream does not create directories.
  ASSERT_TRUE(engine::DataDir::Ensure());
  const struct {
    const char* text;  // null: no file
    int duration;
    const char* line;
  } cases[] = {
      {nullptr, 30, "remote configuration: no "},
      {"{ not json", 30, "is not a JSON object"},
      {"[1, 2]", 30, "is not a JSON object"},
      {R"({"InterstitialAdDuration": 12, "EnableBanner": false})", 12, "Remote data loaded and ready"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "no file");
    std::filesystem::remove(file);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // service reads it.
    if (c.text) std::ofstream(file) << c.text;
    // Restart does not touch the static fields, so without this a value read in one case would
    // carry over to the next.
    ResetConfig();
    engine::LogCapture log;
    // Without the fakes the local services answer. The fixture's pointers, such as ads and config,
    // are not renewed here and must not be used until the next Begin(true).
    Restart(false);
    Korv::Singleton<RemoteConfig>::Instance();
    Frames(4);
    EXPECT_EQ(GameConfig::InterstitialAdDuration, c.duration);
    EXPECT_TRUE(log.Contains(c.line)) << log.text();
  }
  // The last case leaves its file behind, which a later run with the local service would read.
  std::filesystem::remove(file);
}

}  // namespace
