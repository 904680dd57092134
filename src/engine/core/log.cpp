/*
 * Passes each line to standard error, unless it is mere information, and then to the registered
 * listeners. One lock covers writing and registration, so a listener's destructor waits for a
 * write on another thread.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/lasting.h"

namespace quenby::Log {
namespace {

struct Audience {
  // Recursive, so that a handler may itself write to the log.
  std::recursive_mutex mutex;
  std::vector<const Listener::Handler*> handlers;
};

}  // namespace

void Write(Level level, std::string_view message) {
  static constexpr const char* LABELS[] = {"info", "warning", "error", "fault"};
  const std::string line(message);
  auto& audience = Lasting<Audience>();
  const std::lock_guard lock(audience.mutex);
  if (level != Level::Info) {
    std::fprintf(stderr, "quenby: %s: %s\n", LABELS[static_cast<int>(level)], line.c_str());
  }
  // Goes by index, as a handler that adds a listener may reallocate the vector.
  for (size_t i = 0; i < audience.handlers.size(); ++i) (*audience.handlers[i])(level, line);
}

Listener::Listener(Handler handler) : _handler(std::move(handler)) {
  auto& audience = Lasting<Audience>();
  const std::lock_guard lock(audience.mutex);
  audience.handlers.push_back(&_handler);
}

Listener::~Listener() {
  auto& audience = Lasting<Audience>();
  const std::lock_guard lock(audience.mutex);
  std::erase(audience.handlers, &_handler);
}

}  // namespace quenby::Log
