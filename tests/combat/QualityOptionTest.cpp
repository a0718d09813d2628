/*
 * Starts the built executable as a child process for each option value and judges it by exit code
 * and printed text alone. Accepted tiers must finish a short headless run with 0; rejected values
 * must end with 2 and a message listing the valid ones.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Result {
  int code = -1;
  std::string out;
};

Result Tidewing(const std::string& args) {
  // The process id in the name keeps test processes that run side by side off each other's data.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("tidewing-quality-" + std::to_string(::getpid()));
  const std::string command =
      std::string(TIDEWING_EXE) + " --data-dir " + data.string() + " " + args + " 2>&1";
  Result r;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) r.out += buffer;
    const int status = pclose(pipe);
    // pclose gives a wait status, not an exit code; an end by signal has no exit code and reads as
    // -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::remove_all(data);
  return r;
}

TEST(QualityOption, TiersOnTheCommandLine) {
  for (const char* tier : {"0", "100", "200", "300"}) {
    SCOPED_TRACE(tier);
    const Result r = Tidewing(std::string("--headless --scene 2 --frames 30 --quality ") + tier);
    EXPECT_EQ(r.code, 0) << r.out;
  }
  for (const char* bad : {"50", "high", "-1", "1000"}) {
    SCOPED_TRACE(bad);
    const Result r = Tidewing(std::string("--headless --quality ") + bad);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("--quality needs 0, 100, 200 or 300"), std::string::npos) << r.out;
  }
  EXPECT_NE(Tidewing("--help").out.find("--quality T"), std::string::npos);
}

}  // namespace
