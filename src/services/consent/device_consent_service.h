// The built-in consent service: a dialog of our own, whose answer is kept in the store.
#pragma once

#include "engine/ui/node.h"
#include "services/consent/consent_service.h"

namespace quenby {

class DeviceConsentService : public ConsentService, public Owner {
 public:
  // The built-in adverts send nothing anywhere, so by default nobody `mustAsk`.
  explicit DeviceConsentService(bool mustAsk) : _mustAsk(mustAsk) {}

  // Whether the player allowed personalised adverts; nothing before an answer.
  static std::optional<bool> Answer();

  void Update(Done done) override { done(std::nullopt); }
  bool IsFormAvailable() const override { return true; }
  bool IsConsentRequired() const override { return _mustAsk && !Answer(); }
  void LoadForm(Done done) override { done(std::nullopt); }
  void ShowForm(Done dismissed) override;

 private:
  bool _mustAsk;
  Node _form;
};

}  // namespace quenby
