/*
 * Initialises the cloud data as the scene is built, shows the root name in use, and on a button
 * press writes one ad rate for a whole range of games.
 */
#include "services/dev/test_cloud_realtime.h"

#include "services/cloud/server_data_manager.h"

namespace quenby {
namespace {

constexpr int LAST_GAME = 36;
constexpr int RATE_SHOW_ADS_ON_LOSE = 66;

}  // namespace

TestCloudRealtime::TestCloudRealtime(Node node) : View(node) {
  ServerDataManager::Init(node.Get("isTest").AsBool());
  node.Set("rootName", CloudDataConnector::RootName());
  OnClick("adConfig", [this] { AdConfig(); });
}

void TestCloudRealtime::AdConfig() {
  // Both ends are included, so 37 keys are written, "0" to "36", each with the value 66.
  for (int game = 0; game <= LAST_GAME; ++game) {
    ServerDataManager::SetData(
        RATE_SHOW_ADS_ON_LOSE,
        {ServerDataKey::Config, ServerDataKey::RateShowAdsOnLose, std::to_string(game)});
  }
  GetNode().Set("sent", true);
}

}  // namespace quenby
