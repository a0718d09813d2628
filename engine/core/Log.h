#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel : int { Info, Warning, Error };

// The engine's console. Every line goes to the current sink (stderr by default);
// tests swap the sink to capture what was said.
class Debug {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Outside input fit to quote in a line: printable ASCII as it is, every other byte as \xNN,
  // cut after `maxBytes` bytes of input with the full length said.
  static std::string Echo(std::string_view input, size_t maxBytes = 120);

  // Replaces the sink and returns the previous one; an empty sink restores stderr.
  static Sink SetSink(Sink sink);

  // True in builds without NDEBUG: debug-only diagnostics use it.
  static constexpr bool isDebugBuild =
#ifdef NDEBUG
      false;
#else
      true;
#endif
};

// Captures every log line for as long as it lives (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::string& text() const { return text_; }
  bool Contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
  Debug::Sink previous_;
};

}  // namespace engine
