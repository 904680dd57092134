// The cloud database that many devices share: an etcd server. See docs/cloud.md.
#pragma once

#include <deque>
#include <memory>

#include "services/cloud/cloud_client.h"
#include "services/cloud/cloud_leaves.h"
#include "services/cloud/etcd_gateway.h"

namespace quenby {

// An update is a read and then a compare-and-swap, begun again when another device got in first.
// Requests go one after another, which keeps them in order. Writes to the same nodes that have
// queued up share one swap, so a device that had to wait catches up at a stroke.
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
  };

  // These work on the front of the queue.
  void Attempt();
  void Commit(const std::string& readReply);
  void Retry();
  // Answers as many requests as there are outcomes.
  void Finish(std::vector<std::optional<Values>> outcomes);
  void Fail(EtcdGateway::Status status, size_t requests = 1);

  EtcdGateway _gateway;
  std::deque<Request> _queue;
  int _conflicts = 0;
};

}  // namespace quenby
