/*
 * Holds one client and one root name for the whole app, puts the root in front of each path and
 * hands the request on. While either is missing, requests go to a substitute client that answers
 * with a failure. Install clears the root, so Init has to come after it.
 */
#include "services/cloud/cloud_data_connector.h"

#include "engine/core/lasting.h"
#include "services/cloud/server_data_key.h"

namespace quenby::CloudDataConnector {
namespace {

class Unreachable : public CloudClient {
 public:
  void Update(std::vector<CloudPath>, Change, OnUpdated done) override {
    Answer(std::move(done), std::nullopt);
  }
  // The listener is never called, and a client installed later does not take this subscription
  // over.
  Task Subscribe(Owner&, CloudPath, OnAnswer) override { return {}; }
};

struct Connection {
  std::unique_ptr<CloudClient> client;
  std::string root;
};

CloudClient& Client() {
  const auto& connection = Lasting<Connection>();
  if (connection.client && !connection.root.empty()) return *connection.client;
  return Lasting<Unreachable>();
}

// With the root "Test", the path {"Jackpot", "Max"} becomes {"Test", "Jackpot", "Max"}.
CloudPath GetRef(CloudPath path) {
  path.insert(path.begin(), RootName());
  return path;
}

}  // namespace

void Install(std::unique_ptr<CloudClient> client) {
  Lasting<Connection>() = {std::move(client), {}};
}

void Init(bool isTestServer) {
  std::string& root = Lasting<Connection>().root;
  // After Init(true), a call of Init(false) changes nothing until another Install empties the
  // root.
  if (root.empty()) root = isTestServer ? ServerDataKey::Test : ServerDataKey::Production;
}

const std::string& RootName() {
  return Lasting<Connection>().root;
}

void GetData(const CloudPath& path, CloudClient::OnAnswer done) {
  Client().Read(GetRef(path), std::move(done));
}

void SetData(const CloudPath& path, CloudValue value) {
  Client().Write(GetRef(path), std::move(value));
}

void Update(std::vector<CloudPath> paths, CloudClient::Change change, CloudClient::OnUpdated done) {
  for (CloudPath& path : paths) path = GetRef(std::move(path));
  Client().Update(std::move(paths), std::move(change), std::move(done));
}

Task Subscribe(Owner& owner, const CloudPath& path, CloudClient::OnAnswer listener) {
  return Client().Subscribe(owner, GetRef(path), std::move(listener));
}

}  // namespace quenby::CloudDataConnector
