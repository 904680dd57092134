// The cloud database of a device on its own: one SQLite file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/database.h"
#include "services/cloud/cloud_client.h"

namespace quenby {

// Every answer comes in the next frame, so a seeded run replays exactly.
class DeviceCloudClient : public CloudClient {
 public:
  // A new file is seeded under both roots. A damaged one is set aside as "<file>.damaged".
  explicit DeviceCloudClient(const std::string& file);

  void Update(std::vector<CloudPath> paths, Change change, OnUpdated done) override;
  Task Subscribe(Owner& owner, CloudPath path, OnAnswer listener) override;

 private:
  bool Open(const std::string& file);
  std::optional<Values> Apply(const std::vector<CloudPath>& paths, const Change& change);
  void Refresh(const std::shared_ptr<CloudSubscription>& subscription);

  std::optional<Database> _database;
  std::vector<std::shared_ptr<CloudSubscription>> _subscriptions;
};

}  // namespace quenby
