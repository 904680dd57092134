// The service that knows whether the player must be asked about personalised adverts, and asks.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quenby {

class ConsentService {
 public:
  // Gets the error, if there was one.
  using Done = std::function<void(const std::optional<std::string>&)>;

  virtual ~ConsentService() = default;

  virtual void Update(Done done) = 0;
  virtual bool IsFormAvailable() const = 0;
  virtual bool IsConsentRequired() const = 0;
  virtual void LoadForm(Done done) = 0;
  virtual void ShowForm(Done dismissed) = 0;
};

}  // namespace quenby
