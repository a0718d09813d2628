/*
 * Checks when VantorLogger sends its events and what they carry. Until the analytics service
 * reports ready, most events go into offlineLogs; a repeating call later sends them in order,
 * provided there is a network. Once ready, events go out at once. The fake service records what it
 * receives, and its status or delay has to be set before the logger is created, because the logger
 * asks for readiness as it starts.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "tests/CommonBase/ServicesFixture.h"

namespace {

using servicetest::ServicesTest;

// Gives -1 when the event has no time stamp, which fails the lower bound in the test below.
int64_t Stamp(const engine::FakeAnalytics::Event& e) {
  for (const auto& p : e.parameters)
    if (p.name == "timeStamp") return std::get<int64_t>(p.value);
  return -1;
}

TEST_F(ServicesTest, EventsWaitUntilTheServiceIsReadyAndGoInOrder) {
  // Holds the readiness answer back until Answer is called.
  analytics->answerLater = true;
  VantorLogger* logger = Korv::Singleton<VantorLogger>::Instance();
  Frames(1);
  // Taken before the events are logged, so a correct stamp cannot be smaller.
  const int64_t before = engine::Clock::UtcTicks() - engine::Clock::kUnixEpochTicks;
  logger->GameLevel(3, 0);
  logger->GameBox(5);
  logger->TutorialBegin();  // a direct event: no readiness test, no queue
  EXPECT_EQ(Sent(), std::vector<std::string>{"tutorial_begin"});
  EXPECT_EQ(logger->offlineLogs.size(), 2u);
  analytics->Answer();
  Frames(1);
  EXPECT_TRUE(logger->isInited);
  EXPECT_EQ(Sent().size(), 1u);  // the queue goes at the repeating call, 3 s after the start
  Seconds(3.0f);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"tutorial_begin", "game_level", "game_box"}));
  EXPECT_TRUE(logger->offlineLogs.empty());
  EXPECT_GE(Stamp(analytics->events[1]), before);  // built when logged, in ticks since 1970
  // Ten minutes of slack tolerates a slow machine but still catches a stamp in the wrong unit.
  EXPECT_LT(Stamp(analytics->events[1]), before + 600 * engine::Clock::kTicksPerSecond);
  Seconds(10.0f);
  // Later repeating calls must not send the emptied queue again.
  EXPECT_EQ(Sent().size(), 3u);
  // After readiness nothing queues, not even without a network.
  engine::Device::SetInternetReachability(engine::InternetReachability::NotReachable);
  logger->GameSur(4);
  // No frame is run in between, so the event was sent inside the call.
  EXPECT_EQ(Sent().back(), "game_sur");
  EXPECT_EQ(Param("game_sur", "ww"), "4");
}

TEST_F(ServicesTest, WithoutANetworkTheQueueWaitsForTheNextCall) {
  analytics->answerLater = true;
  VantorLogger* logger = Korv::Singleton<VantorLogger>::Instance();
  Frames(1);
  logger->GameFFA(2);
  analytics->Answer();
  // The network goes before the first repeating call at 3 s. That call finds the service ready but
  // leaves the queue alone, and a later call sends it.
  engine::Device::SetInternetReachability(engine::InternetReachability::NotReachable);
  Seconds(4.0f);
  EXPECT_TRUE(Sent().empty());
  engine::Device::SetInternetReachability(engine::InternetReachability::ViaCarrier);
  Seconds(10.0f);
  EXPECT_EQ(Sent(), std::vector<std::string>{"game_ffa"});
}

TEST_F(ServicesTest, AnUnavailableServiceKeepsEveryEventQueuedWithOneError) {
  analytics->status = engine::DependencyStatus::UnavailableMissing;
  engine::LogCapture log;
  VantorLogger* logger = Korv::Singleton<VantorLogger>::Instance();
  Frames(2);
  EXPECT_TRUE(log.Contains("Could not resolve all Vantor dependencies: UnavailableMissing"));
  logger->GamePlane(3);
  // As long as the 4 s and 10 s of the test above together, so the repeating call has had its
  // chances to send.
  Seconds(14.0f);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(logger->offlineLogs.size(), 1u);
}

TEST_F(ServicesTest, EventParametersStandInTheTablesOrder) {
  VantorLogger* logger = Korv::Singleton<VantorLogger>::Instance();
  Frames(2);
  // The arguments are mode, type and even, while the event lists even before type; distinct values
  // reveal a swap.
  logger->GameChallenge(2, 1, 0);
  logger->GameMain(-2, 1);
  logger->SpendVirtualCurrency(40, "coin", "plane");
  const auto names = [&](size_t i) {
    std::vector<std::string> out;
    for (const auto& p : analytics->events[i].parameters) out.push_back(p.name);
    return out;
  };
  // Stops the test here if an event is absent, since the lines below index into the list.
  ASSERT_EQ(analytics->events.size(), 3u);
  EXPECT_EQ(names(0),
            (std::vector<std::string>{"deviceUniqueIdentifier", "timeStamp", "modeid", "even", "type"}));
  EXPECT_EQ(Param("game_challenge", "modeid"), "2");
  EXPECT_EQ(Param("game_challenge", "even"), "0");
  EXPECT_EQ(Param("game_challenge", "type"), "1");
  EXPECT_EQ(names(1), (std::vector<std::string>{"deviceUniqueIdentifier", "timeStamp", "id", "type"}));
  EXPECT_EQ(Param("game_main", "type"), "-2");
  EXPECT_EQ(names(2), (std::vector<std::string>{"item_name", "value", "virtual_currency_name"}));
  // Reading the variant as an integer checks the stored type too, which the text from Param would
  // hide.
  EXPECT_EQ(std::get<int64_t>(analytics->events[2].parameters[1].value), 40);
  EXPECT_EQ(Param("game_challenge", "deviceUniqueIdentifier"), engine::Device::deviceUniqueIdentifier());
}

}  // namespace
