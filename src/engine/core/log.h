// The log. Any thread may write to it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quenby {
namespace Log {

enum class Level {
  Info,
  Warning,
  Error,  // the world misbehaved: a full disk, a dead server
  Fault,  // we did: a broken expectation, a missing resource, a QML warning. Fails every test.
};

// Warnings and worse also go to the standard error stream.
void Write(Level level, std::string_view message);
inline void Info(std::string_view message) {
  Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
  Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
  Write(Level::Error, message);
}
inline void Fault(std::string_view message) {
  Write(Level::Fault, message);
}

// Hears every line for as long as it lives, on the thread that wrote it.
class Listener {
 public:
  using Handler = std::function<void(Level, const std::string&)>;

  explicit Listener(Handler handler);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

 private:
  Handler _handler;
};

}  // namespace Log

// An assertion that lets the game go on: logs a fault unless `holds`, and returns it.
inline bool Expect(bool holds, std::string_view whatWentWrong) {
  if (!holds) [[unlikely]] {
    Log::Fault(whatWentWrong);
  }
  return holds;
}

}  // namespace quenby
