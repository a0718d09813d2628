/*
 * Turns log calls of three levels into one locked write that goes to the installed sink, or to
 * stderr while the sink is empty. The sink and its mutex are function-local statics, so logging
 * works even from another file's static initialisation. The lock is held while the sink runs, so a
 * sink must not log or replace the sink itself: the mutex is not recursive.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}

Debug::Sink& CurrentSink() {
  static Debug::Sink sink;
  return sink;
}

void WriteStderr(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace

std::string Debug::Echo(std::string_view input, size_t maxBytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string_view shown = input.substr(0, maxBytes);
  std::string out;
  out.reserve(shown.size() + 32);
  for (const char ch : shown) {
    const auto byte = static_cast<unsigned char>(ch);
    // The backslash is escaped too, so quoted text stays unambiguous: a typed \x41 comes out as
    // \x5Cx41, while a raw byte 0x01 comes out as \x01.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  if (shown.size() < input.size()) out += "... (" + std::to_string(input.size()) + " bytes)";
  return out;
}

void Debug::Log(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
  Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(SinkMutex());
  if (CurrentSink()) {
    CurrentSink()(level, message);
  } else {
    WriteStderr(level, message);
  }
}

Debug::Sink Debug::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  return std::exchange(CurrentSink(), std::move(sink));
}

LogCapture::LogCapture() {
  // The sink holds this object's address, hence no copying. Nested captures must end in reverse
  // order, since each one puts back the sink it found.
  previous_ = Debug::SetSink([this](LogLevel, std::string_view message) {
    text_.append(message);
    text_.push_back('\n');
  });
}

LogCapture::~LogCapture() {
  Debug::SetSink(std::move(previous_));
}

}  // namespace engine
