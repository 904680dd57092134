// The device around the app: its folder, its browser and its network.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/owner.h"

namespace quenby::Platform {

// Broadcast before the app closes and when it goes to the background: the moment to put unsaved
// state into the store, which is flushed next. A permanent event.
inline constexpr Event<> Suspending{"ApplicationSuspending"};

// Where the app keeps its files. It exists.
const std::string& DataFolder();
void SetDataFolder(std::string folder);
std::string DeviceModel();

// Hands a web, store or mail address to the system. Any other scheme is refused.
bool OpenUrl(std::string_view url);
// Puts `opener` in the system's place, so that tests start no browser.
void SetUrlOpener(std::function<void(const std::string&)> opener);

// Fetches over http or https only, giving up beyond `maxBytes` or after a silence of 15 s.
// `done` runs in a later frame, with nothing after a failure.
Task Download(Owner& owner, std::string_view url, size_t maxBytes,
              std::function<void(std::optional<std::string>)> done);

// Whether the device has a network to use. Sends nothing.
bool IsNetworkReachable();

}  // namespace quenby::Platform
