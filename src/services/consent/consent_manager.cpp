/*
 * Runs the consent flow as a chain of callbacks on a ConsentService. Start updates the consent
 * state and loads the form if there is one; the form is shown while consent is required, and
 * closing it loads it again. The chain ends when consent is no longer required or a step reports
 * an error.
 */
#include "services/consent/consent_manager.h"

#include "engine/core/lasting.h"
#include "engine/core/log.h"

namespace quenby {
namespace {

// Wraps the next step so that it runs only without an error; otherwise the error is logged under
// the step's name and the chain stops there.
ConsentService::Done UnlessFailed(std::string step, std::function<void()> next) {
  return [step = std::move(step), next = std::move(next)](const std::optional<std::string>& error) {
    error ? Log::Error(step + ": " + *error) : next();
  };
}

}  // namespace

ConsentManager& ConsentManager::GetInstance() {
  return Lasting<ConsentManager>();
}

void ConsentManager::Start(std::unique_ptr<ConsentService> service) {
  // Comes before the service is replaced, because the delayed step below uses whatever `_service`
  // holds when it runs.
  StopAll();
  _service = std::move(service);
  if (!_service) return;
  AfterIdle(0.05, [this] {
    _service->Update(UnlessFailed("OnConsentInfoUpdated", [this] {
      if (_service->IsFormAvailable()) LoadForm();
    }));
  });
}

void ConsentManager::TestLoadForm() {
  if (_service) _service->LoadForm(UnlessFailed("load form", [this] { ShowForm(); }));
}

void ConsentManager::LoadForm() {
  _service->LoadForm(UnlessFailed("OnLoadConsentForm", [this] {
    if (_service->IsConsentRequired()) ShowForm();
  }));
}

void ConsentManager::ShowForm() {
  // An answer makes IsConsentRequired false, so the LoadForm that follows ends the flow. A form
  // closed without one is shown again.
  _service->ShowForm(UnlessFailed("OnShowForm", [this] { LoadForm(); }));
}

}  // namespace quenby
