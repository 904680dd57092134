// The cloud database that many devices share: an etcd server. See docs/cloud.md.
#pragma once

#include <deque>
#include <memory>

#include "services/cloud/cloud_client.h"
#include "services/cloud/cloud_leaves.h"
#include "services/cloud/etcd_gateway.h"

namespace quenby {

// An update is a read and then a compare-and-swap, begun again when another device got in first.
// One request is under way at a time, which keeps them in order.
class EtcdCloudClient : public CloudClient {
 public:
  explicit EtcdCloudClient(EtcdSettings settings) : _gateway(std::move(settings)) {}

  void Update(std::vector<CloudPath> paths, Change change, OnUpdated done) override;
  Task Subscribe(Owner& owner, CloudPath path, OnAnswer listener) override;

 private:
  class Watch;
  struct Request {
    std::vector<CloudLeaves::Span> spans;
    Change change;
    OnUpdated done;
    int conflicts = 0;
  };

  // These work on the first request of the queue.
  void Attempt();
  void Commit(const std::string& readReply);
  void Retry();
  void Finish(std::optional<Values> values);
  void Fail(EtcdGateway::Status status);

  EtcdGateway _gateway;
  std::deque<Request> _queue;
};

}  // namespace quenby
