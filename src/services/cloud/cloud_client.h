// A realtime database, wherever it is kept.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/owner.h"
#include "services/cloud/cloud_value.h"

namespace quenby {

// Every call returns at once. Requests take effect in the order made, and their callbacks, which
// may be empty, run on the main thread in a later frame, unless the client is gone by then.
class CloudClient : public Owner {
 public:
  using Values = std::vector<CloudValue>;
  using OnAnswer = std::function<void(const CloudResult&)>;
  // Edits the values in place. It runs again whenever another device got in first.
  using Change = std::function<void(Values&)>;
  // Gets the values as they now stand, or nothing after a failure.
  using OnUpdated = std::function<void(const std::optional<Values>&)>;

  // Reads, changes and writes back the nodes at `paths`, none inside another, as one step. A
  // request whose reply was lost counts as failed, though it may have been applied.
  virtual void Update(std::vector<CloudPath> paths, Change change, OnUpdated done) = 0;
  // Reports the present value and then each new one, though it may skip to the latest. Losing the
  // connection is reported as a failure; the subscription then comes back by itself.
  virtual Task Subscribe(Owner& owner, CloudPath path, OnAnswer listener) = 0;

  void Read(CloudPath path, OnAnswer done);
  // Replaces the node and all below it. Writing nothing removes it.
  void Write(CloudPath path, CloudValue value);

 protected:
  // Calls `done` at the start of the next frame.
  void Answer(OnUpdated done, std::optional<Values> values);
};

// The job behind CloudClient::Subscribe.
class CloudSubscription : public Job {
 public:
  CloudSubscription(CloudPath path, CloudClient::OnAnswer listener);

  const CloudPath& Path() const { return _path; }
  // Passes an answer on, unless it repeats the last one or the subscription has ended.
  void Report(const CloudResult& answer);

 private:
  CloudPath _path;
  CloudClient::OnAnswer _listener;
  std::optional<CloudResult> _last;
};

}  // namespace quenby
