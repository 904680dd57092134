/*
 * Launches the app three times on one data folder and follows the consent question through them.
 * The answer given in one launch must be found by the next, so the order of the launches matters.
 */
#include "services/consent/consent_manager.h"

#include <cstdlib>

#include "services/consent/device_consent_service.h"
#include "support/app_test.h"

namespace quenby {
namespace {

TEST(Consent, IsAskedOnlyWhereRequiredAndOnlyUntilAnswered) {
  const lab::TempFolder data;
  const auto launch = [&](const char* required, const std::function<void(lab::Driver&)>& body) {
    setenv("QUENBY_ASK_CONSENT", required, 1);
    RunApp({.dataFolder = data.Path()}, body);
    unsetenv("QUENBY_ASK_CONSENT");
  };
  launch("", [](lab::Driver& app) { EXPECT_FALSE(app.CanTap("allow")); });
  launch("1", [](lab::Driver& app) {
    app.Play({"refuse"});
    EXPECT_FALSE(app.CanTap("allow"));
  });
  launch("1", [](lab::Driver& app) {
    EXPECT_FALSE(app.CanTap("allow"));
    EXPECT_EQ(DeviceConsentService::Answer(), false);
    // The test form opens even though an answer is stored, and its new answer replaces the old
    // one.
    ConsentManager::GetInstance().TestLoadForm();
    app.Settle();
    app.Play({"allow"});
    EXPECT_EQ(DeviceConsentService::Answer(), true);
  });
}

}  // namespace
}  // namespace quenby
