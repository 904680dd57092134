// Where usage events go.
#pragma once

#include <string_view>

namespace quenby {

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  virtual void LogEvent(std::string_view event, std::string_view parameter,
                        std::string_view value) = 0;
};

}  // namespace quenby
