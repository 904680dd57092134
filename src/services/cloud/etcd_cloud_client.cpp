/*
 * Sends requests to an etcd server one at a time from a queue. Attempt reads the nodes of the
 * front request; Commit applies the change, and those of matching requests behind it, and posts a
 * conditional write. Finish answers them and starts the next attempt, while Retry begins again
 * after a conflict. A subscription is a Watch, which reads through the same queue whenever its
 * stream reports something.
 */
#include "services/cloud/etcd_cloud_client.h"

#include <QRandomGenerator>
#include <algorithm>
#include <utility>

#include "services/cloud/etcd_messages.h"

namespace quenby {
namespace {

using Status = EtcdGateway::Status;

constexpr int MAX_CONFLICTS = 200;
// Caps the longest back-off at 4 << 7 = 512 ms.
constexpr int MAX_BACK_OFF_DOUBLINGS = 7;
constexpr int RECONNECT_MS = 1000;

}  // namespace

// The stream only rings a bell: the value always comes from a read, so no gap in the stream can
// leave it stale.
class EtcdCloudClient::Watch : public CloudSubscription,
                               public std::enable_shared_from_this<Watch> {
 public:
  Watch(EtcdCloudClient& client, CloudPath path, OnAnswer listener)
      : CloudSubscription(std::move(path), std::move(listener)), _client(client) {}

  void Refresh() {
    _stale = true;
    // While a read is under way, only the mark is left, and OnRead then reads once more. Five
    // signals during one read thus cost one further read, not five.
    if (!IsRunning() || std::exchange(_reading, true)) return;
    _stale = false;
    _client.Read(Path(),
                 [self = shared_from_this()](const CloudResult& answer) { self->OnRead(answer); });
  }

 private:
  void OnRead(const CloudResult& answer) {
    _reading = false;
    if (!IsRunning()) return;
    if (!answer) {
      Reconnect();
    } else if (!_closeStream) {
      OpenStream();
    } else if (_stale) {
      Refresh();
    }
    Report(answer);
  }

  // Its first line says that it has begun, and the read for that covers the time before.
  void OpenStream() {
    const auto self = shared_from_this();
    _closeStream = _client._gateway.Stream(
        "watch", EtcdMessages::Watch(CloudLeaves::Locate({Path()})->front()),
        [self](const std::string& line) {
          EtcdMessages::IsWatchAlive(line) ? self->Refresh() : self->Reconnect();
        },
        [self] { self->Reconnect(); });
  }

  void Reconnect() {
    // Closing the stream may let go of callbacks that hold this watch, so it holds itself until
    // the end of the call.
    const auto self = shared_from_this();
    CloseStream();
    // A failed read and a broken stream can both ask for this; one timer serves them.
    if (std::exchange(_reconnecting, true)) return;
    _client._gateway.After(RECONNECT_MS, [self] {
      self->_reconnecting = false;
      self->Refresh();
    });
  }

  void CloseStream() {
    // The closer is taken out before it is called, so a second close finds nothing to do.
    if (const auto close = std::exchange(_closeStream, {})) close();
  }

  void OnStopped() override { CloseStream(); }

  EtcdCloudClient& _client;
  EtcdGateway::Closer _closeStream;
  bool _reading = false;
  bool _stale = false;
  bool _reconnecting = false;
};

void EtcdCloudClient::Update(std::vector<CloudPath> paths, Change change, OnUpdated done) {
  auto spans = CloudLeaves::Locate(paths);
  if (!spans) return Answer(std::move(done), std::nullopt);
  _queue.push_back({std::move(*spans), std::move(change), std::move(done)});
  // A longer queue means that an attempt or a back-off is already under way, and its Finish goes
  // on to the next request.
  if (_queue.size() == 1) Attempt();
}

Task EtcdCloudClient::Subscribe(Owner& owner, CloudPath path, OnAnswer listener) {
  const auto watch = std::make_shared<Watch>(*this, std::move(path), std::move(listener));
  watch->Refresh();
  return owner.Adopt(watch);
}

void EtcdCloudClient::Attempt() {
  _gateway.Post("kv/txn", EtcdMessages::Read(_queue.front().spans),
                [this](Status status, const std::string& reply) {
                  status == Status::Ok ? Commit(reply) : Fail(status);
                });
}

void EtcdCloudClient::Commit(const std::string& readReply) {
  const auto& spans = _queue.front().spans;
  const auto snapshot = EtcdMessages::ParseRead(readReply, spans.size());
  if (!snapshot) return Finish({std::nullopt});

  CloudLeaves::Entries changed = snapshot->entries;
  std::vector<std::optional<Values>> outcomes;
  for (const Request& request : _queue) {
    // Stops at the first request for other nodes, to keep the order. Each change works on the
    // result of the one before: two that add 5 to 100 give 105 and 110, and a single swap writes
    // 110.
    if (request.spans != spans) break;
    const CloudLeaves::Entries before = changed;
    std::optional<Values> values = CloudLeaves::Apply(spans, changed, request.change);
    // What writes nothing goes alone, so that a refused write does not fail a read.
    if (changed == before) {
      // A read, or a change that was refused, is answered straight from the snapshot. Behind two
      // writes it waits instead, and gets an attempt of its own once they are done.
      if (outcomes.empty()) return Finish({std::move(values)});
      break;
    }
    outcomes.push_back(std::move(values));
  }

  _gateway.Post("kv/txn", EtcdMessages::Commit(spans, *snapshot, changed),
                [this, outcomes](Status status, const std::string& reply) {
                  const std::optional<bool> applied = EtcdMessages::ParseCommit(reply);
                  // Without a clear reply the write may have been applied, so it is not tried
                  // again; an addition could otherwise count twice. The requests that shared the
                  // swap fail together.
                  if (status != Status::Ok || !applied) return Fail(status, outcomes.size());
                  *applied ? Finish(outcomes) : Retry();
                });
}

void EtcdCloudClient::Retry() {
  if (++_conflicts > MAX_CONFLICTS) return Finish({std::nullopt});
  // Not the game's Random: a busy server must not change which cards come next.
  const int longest = 4 << std::min(_conflicts, MAX_BACK_OFF_DOUBLINGS);
  // The wait is random so that competing devices drift apart: 0 to 7 ms after the first conflict,
  // 0 to 511 ms from the seventh on.
  _gateway.After(QRandomGenerator::global()->bounded(longest), [this] { Attempt(); });
}

void EtcdCloudClient::Finish(std::vector<std::optional<Values>> outcomes) {
  for (std::optional<Values>& values : outcomes) {
    // Answer only posts the callback, so none can add to the queue during this loop.
    Answer(std::move(_queue.front().done), std::move(values));
    _queue.pop_front();
  }
  // The next request gets the full number of tries.
  _conflicts = 0;
  if (!_queue.empty()) Attempt();
}

void EtcdCloudClient::Fail(Status status, size_t requests) {
  // The others would each wait out the same silence, while more piled up behind them.
  if (status == Status::Unreachable) requests = _queue.size();
  // Each empty outcome answers one request with a failure. Once the queue is empty, the next
  // Update tries the server afresh.
  Finish(std::vector<std::optional<Values>>(requests));
}

}  // namespace quenby
