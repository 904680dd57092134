// The cloud, analytics, adverts and consent of one run, plugged into the ports that reach them.
#pragma once

namespace quenby {

struct LaunchOptions;

// It needs the store and the display, and must go before the display does.
class Services {
 public:
  // Throws UsageError if the cloud's settings cannot be used.
  static void Check(const LaunchOptions& options);

  explicit Services(const LaunchOptions& options);
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services();
};

}  // namespace quenby
