/*
 * Builds the cloud, analytics, advert and consent services for a run and ties them to the app's
 * ports. Each plug is a thin adapter that passes port calls on to a service manager. Check
 * examines the cloud settings without starting anything, so Launch can call it before the store is
 * opened.
 */
#include "launch/services.h"

#include <cstdlib>
#include <string_view>

#include "app/ports/cloud_port.h"
#include "app/ports/ports.h"
#include "launch/launch.h"
#include "services/ads/ads_manager.h"
#include "services/ads/house_ad_network.h"
#include "services/analytics/anal_manager.h"
#include "services/analytics/analytics_file.h"
#include "services/cloud/device_cloud_client.h"
#include "services/cloud/etcd_cloud_client.h"
#include "services/cloud/server_data_manager.h"
#include "services/consent/consent_manager.h"
#include "services/consent/device_consent_service.h"
#include "services/dev/developer_tools.h"

namespace quenby {
namespace {

class CloudPlug : public CloudPort {
  void Init() override { ServerDataManager::Init(false); }

  int64_t RequestGetData(const std::vector<std::string>& path) override {
    return ServerDataManager::RequestGetData(path);
  }

  // Meant to be polled: nothing means the request is still running, while an answer marked failed
  // means it finished without a value.
  std::optional<CloudAnswer> TakeAnswer(int64_t id) override {
    if (!ServerDataManager::IsFinish(id)) return std::nullopt;
    const CloudResult value = ServerDataManager::GetObject(id, true);
    if (!value) return CloudAnswer{.failed = true};
    CloudAnswer answer{.text = value->ToText()};
    // A record also gives its fields one by one, each as text; any other value has only the text
    // of the whole.
    if (const auto* record = value->As<CloudValue::Record>()) {
      for (const auto& [key, field] : *record) answer.fields[key] = field.ToText();
    }
    return answer;
  }
};

class AnalyticsPlug : public AnalyticsPort {
  void LogOpenGame() override { _analytics.LogOpenGame(); }
  void LogOpenIsolateGame() override { _analytics.LogOpenIsolateGame(); }
  void LogOpenStatPanel() override { _analytics.LogOpenStatPanel(); }
  void LogChatRequest() override { _analytics.LogChatRequest(); }
  void LogShowRatePanel() override { _analytics.LogShowRatePanel(); }
  void LogClickRatePanel() override { _analytics.LogClickRatePanel(); }
  void LogClickRefuseRatePanel() override { _analytics.LogClickRefuseRatePanel(); }

  AnalManager& _analytics = AnalManager::GetInstance();
};

class AdsPlug : public AdsPort {
  void SetAdsId(GameType game) override { AdsManager::SetAdsId(game); }
  void SetAdsVolume(double effects, double music) override { _ads.SetAdsVolume(effects, music); }

  AdsManager& _ads = AdsManager::GetInstance();
};

// The match is exact, and an unset variable matches nothing: "1" is not met by "true" or "01".
bool IsSetTo(const char* variable, std::string_view value) {
  const char* text = std::getenv(variable);
  return text && text == value;
}

std::unique_ptr<CloudClient> MakeCloudClient(const LaunchOptions& options) {
  // Without an address the data lives in a file in the data folder, so there are no settings for
  // Check to examine.
  if (options.cloudUrl.empty()) {
    return std::make_unique<DeviceCloudClient>(options.dataFolder + "/cloud.db");
  }
  return std::make_unique<EtcdCloudClient>(EtcdSettings::FromEnvironment(options.cloudUrl));
}

}  // namespace

void Services::Check(const LaunchOptions& options) {
  if (options.cloudUrl.empty()) return;
  if (const auto problem = EtcdSettings::FromEnvironment(options.cloudUrl).Problem()) {
    throw UsageError("--cloud: " + *problem + ".");
  }
}

Services::Services(const LaunchOptions& options) {
  CloudDataConnector::Install(MakeCloudClient(options));
  AnalManager::GetInstance().SetClient(
      std::make_unique<AnalyticsFile>(options.dataFolder + "/analytics.jsonl"));
  // The provider asked for is ignored: each one gets a house network.
  AdsManager::GetInstance().Start([](AdProvider) { return std::make_unique<HouseAdNetwork>(); });
  ConsentManager::GetInstance().Start(
      std::make_unique<DeviceConsentService>(IsSetTo("QUENBY_ASK_CONSENT", "1")));

  CloudPort::Plug(std::make_unique<CloudPlug>());
  AnalyticsPort::Plug(std::make_unique<AnalyticsPlug>());
  AdsPort::Plug(std::make_unique<AdsPlug>());

  if (options.dev) {
    // The argument is true unless QUENBY_CLOUD_ROOT names the production root, so a developer run
    // with the variable unset passes true, where CloudPlug::Init passes false.
    ServerDataManager::Init(!IsSetTo("QUENBY_CLOUD_ROOT", ServerDataKey::Production));
    InstallDeveloperTools();
  }
}

// Analytics stay, since a table logs the end of its session as the display closes.
Services::~Services() {
  // Taken down in the reverse of the order in which the constructor started them.
  ConsentManager::GetInstance().Start(nullptr);
  AdsManager::GetInstance().Stop();
  CloudDataConnector::Install(nullptr);
}

}  // namespace quenby
