// Asks for consent at launch, for as long as it is required. Adverts do not wait for it.
#pragma once

#include <memory>

#include "engine/core/owner.h"
#include "services/consent/consent_service.h"

namespace quenby {

class ConsentManager : public Owner {
 public:
  static ConsentManager& GetInstance();

  // Begins afresh with this service; null only stops. Any error ends the flow for this run.
  void Start(std::unique_ptr<ConsentService> service);
  // Shows the form whether or not consent is required.
  void TestLoadForm();

 private:
  void LoadForm();
  void ShowForm();

  std::unique_ptr<ConsentService> _service;
};

}  // namespace quenby
