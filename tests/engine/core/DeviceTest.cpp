/*
 * Checks how the device identifier is made, stored and read back, how overrides replace the
 * reported values, and how memory size and a default route are found in the text of Linux system
 * tables. Device remembers the identifier between calls, so ClearOverrides both drops the
 * overrides and forces a fresh look at the file. The fixture points the shared data folder at a
 * temporary one and restores it afterwards. The table parsers take plain strings and need no
 * fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/DataDir.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Exactly 32 lower-case hex digits; an upper-case letter fails the check.
bool IsHexId(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A file that cannot be opened gives an empty string, so the comparison in the test fails instead
// of an exception being thrown.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test gets its own data folder and a device with no overrides.
class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before Set below replaces it, so that TearDown can put it back.
    previous_ = DataDir::Get();
    dir_ =
        fs::temp_directory_path() /
        ("tidewing-device-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short may have left a stored id here, which would be read instead of a
    // new one being made.
    fs::remove_all(dir_);
    DataDir::Set(dir_);
    Device::ClearOverrides();
  }
  void TearDown() override {
    Device::ClearOverrides();
    DataDir::Set(previous_);
    fs::remove_all(dir_);
  }

  fs::path previous_;
  fs::path dir_;
};

TEST_F(DeviceTest, IdIsMadeOnceAndStaysTheSame) {
  const std::string id = Device::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(id)) << id;
  EXPECT_EQ(ReadAll(dir_ / "device_id"), id + "\n");
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);

  Device::ClearOverrides();  // as a new run would: read back from the file
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, InvalidStoredIdIsReplaced) {
  // An ofstream does not create missing folders, so the folder must exist before the bad id is
  // written.
  fs::create_directories(dir_);
  // The temporary stream closes at the end of the statement, so the text is in the file before
  // Device reads it.
  std::ofstream(dir_ / "device_id") << "not an id\n";
  LogCapture log;
  const std::string id = Device::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(id)) << id;
  EXPECT_TRUE(log.Contains("not valid"));
  EXPECT_EQ(ReadAll(dir_ / "device_id"), id + "\n");
}

TEST_F(DeviceTest, UnwritableFolderGivesAnIdForThisRun) {
  // A data folder below a plain file can never be created, whoever runs the test.
  fs::create_directories(dir_);
  std::ofstream(dir_ / "file") << "x";
  DataDir::Set(dir_ / "file" / "data");
  LogCapture log;
  const std::string id = Device::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(id)) << id;
  EXPECT_TRUE(log.Contains("cannot store the device id")) << log.text();
  // Nothing could be stored, so the same id can only come from memory.
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
  EXPECT_FALSE(fs::exists(dir_ / "file" / "data"));
}

TEST_F(DeviceTest, OverridesWinUntilCleared) {
  Device::SetSystemMemorySize(400);
  Device::SetGraphicsMemorySize(139);
  Device::SetDeviceUniqueIdentifier("test-device");
  Device::SetPlatform(PlatformId::Editor);
  Device::SetInternetReachability(InternetReachability::ViaCarrier);
  EXPECT_EQ(Device::systemMemorySize(), 400);
  EXPECT_EQ(Device::graphicsMemorySize(), 139);
  EXPECT_EQ(Device::deviceUniqueIdentifier(), "test-device");
  EXPECT_EQ(Device::platform(), PlatformId::Editor);
  EXPECT_EQ(Device::internetReachability(), InternetReachability::ViaCarrier);
  // An overridden id is not written to disk, so it cannot turn into the stored one.
  EXPECT_FALSE(fs::exists(dir_ / "device_id"));

  Device::ClearOverrides();
  // The real sizes depend on the machine, so the test asks only that they are positive.
  EXPECT_GT(Device::systemMemorySize(), 0);
  EXPECT_GT(Device::graphicsMemorySize(), 0);
  EXPECT_EQ(Device::platform(), PlatformId::Desktop);
  EXPECT_EQ(static_cast<int>(PlatformId::Editor), 0);
}

TEST(DeviceMemory, MemTotalFromMeminfo) {
  struct Case {
    const char* text;
    int mb;
  };
  // 16318540 kB / 1024 is 15936.07, rounded down to 15936 MB. A missing line, a value that is no
  // number and a unit other than kB all give -1.
  const Case cases[] = {
      {"MemTotal:       16318540 kB\nMemFree:         1000 kB\n", 15936},
      {"MemFree:         1000 kB\nMemTotal:  2048 kB\n", 2},
      {"MemFree:         1000 kB\n", -1},
      {"MemTotal: lots\n", -1},
      {"MemTotal: 1024 MB\n", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Device::MemTotalMB(c.text), c.mb) << c.text;
  }
}

TEST(DeviceNetwork, DefaultRouteInRouteTables) {
  const char* v4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
  // A default route has an all-zero destination and mask. In the flags, bit 1 means the route is
  // up and bit 2 that it uses a gateway: 0003 has both, while the 0002 of v4Down lacks the first
  // and does not count.
  const std::string v4Online = std::string(v4Header) +
                               "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                               "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  const std::string v4Local = std::string(v4Header) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n";
  const std::string v4Down = std::string(v4Header) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\n";
  EXPECT_TRUE(Device::HasDefaultRoute(v4Online, false));
  EXPECT_FALSE(Device::HasDefaultRoute(v4Local, false));
  EXPECT_FALSE(Device::HasDefaultRoute(v4Down, false));
  EXPECT_FALSE(Device::HasDefaultRoute(v4Header, false));

  const std::string zero(32, '0');
  // The kernel always lists an unreachable default route on the loopback.
  const std::string v6Loopback =
      zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200       lo\n";
  // The loopback line also has an all-zero destination, but its flags 00200200 lack the up bit
  // that 00000003 has. It comes first in this table too, so the search must go on past it.
  const std::string v6Online = v6Loopback + zero + " 00 " + zero + " 00 fd000000000000000000000000000001" +
                               " 00000400 00000002 00000000 00000003     eth0\n";
  EXPECT_FALSE(Device::HasDefaultRoute(v6Loopback, true));
  EXPECT_TRUE(Device::HasDefaultRoute(v6Online, true));
}

}  // namespace
}  // namespace engine
