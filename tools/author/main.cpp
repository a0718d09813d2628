// tidewing_author DATA_DIR OUT_DIR: turns the tables and layouts of DATA_DIR into the two
// data-store assets in OUT_DIR. Exit code 0 on success, 1 when the data has faults (each named
// with its file, row and column or line on stderr), 2 on bad arguments.
#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/DataAuthoring.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tidewing_author DATA_DIR OUT_DIR\n");
    return 2;
  }
  // The tools' progress lines stay quiet; warnings and errors reach stderr.
  engine::Debug::SetSink([](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Info) return;
    std::fprintf(stderr, "%s%.*s\n",
                 level == engine::LogLevel::Error ? "error: " : "warning: ", static_cast<int>(message.size()),
                 message.data());
  });
  engine::Engine::Init(0);
  const bool ok = DataAuthoring::Run(argv[1], argv[2]);
  engine::Engine::Shutdown();
  if (!ok) {
    std::fprintf(stderr, "tidewing_author: the data has faults; no assets were written\n");
    return 1;
  }
  std::printf("tidewing_author: wrote %s\n", std::filesystem::path(argv[2]).string().c_str());
  return 0;
}
