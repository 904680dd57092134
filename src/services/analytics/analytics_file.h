// Analytics that stay on the device, as JSON Lines.
#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/analytics_client.h"

namespace quenby {

// A full file becomes "<file>.1", in place of the one before, so the two never hold more than
// twice `maxBytes`. An event that cannot be written is dropped.
class AnalyticsFile : public AnalyticsClient {
 public:
  explicit AnalyticsFile(std::string file, int64_t maxBytes = 512 * 1024)
      : _file(std::move(file)), _maxBytes(maxBytes) {}

  void LogEvent(std::string_view event, std::string_view parameter,
                std::string_view value) override;

 private:
  std::string _file;
  int64_t _maxBytes;
};

}  // namespace quenby
