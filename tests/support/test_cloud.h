// A cloud database in memory, whose network a test can cut.
#pragma once

#include "services/cloud/cloud_data_connector.h"
#include "services/cloud/device_cloud_client.h"

namespace quenby {

class TestCloud : public DeviceCloudClient {
 public:
  enum class Network { Up, Down, Silent };

  // Makes a new, seeded one the app's cloud, on the production root.
  static TestCloud& Install() {
    auto client = std::make_unique<TestCloud>();
    TestCloud& cloud = *client;
    CloudDataConnector::Install(std::move(client));
    CloudDataConnector::Init(false);
    return cloud;
  }

  TestCloud() : DeviceCloudClient(":memory:") {}

  void Update(std::vector<CloudPath> paths, Change change, OnUpdated done) override {
    if (network == Network::Up) DeviceCloudClient::Update(paths, change, done);
    if (network == Network::Down) Answer(done, std::nullopt);
  }

  // These are the operator's, and work whatever the network does. No time passes.
  CloudValue Get(CloudPath path) {
    CloudValue value;
    Edit(std::move(path), [&](Values& values) { value = values[0]; });
    return value;
  }
  void Put(CloudPath path, CloudValue value) {
    Edit(std::move(path), [&](Values& values) { values[0] = value; });
  }

  Network network = Network::Up;

 private:
  void Edit(CloudPath path, Change change) {
    path.insert(path.begin(), "Production");
    DeviceCloudClient::Update({path}, change, {});
  }
};

}  // namespace quenby
