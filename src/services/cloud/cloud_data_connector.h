// The app's one cloud client, seen from the production or the test root.
#pragma once

#include <memory>

#include "services/cloud/cloud_client.h"

// Paths are relative to the root. Until there is a client and a root, every request fails.
namespace quenby::CloudDataConnector {

// Takes the client to use from now on, with no root chosen yet.
void Install(std::unique_ptr<CloudClient> client);
// Chooses the root. The first choice stands.
void Init(bool isTestServer);
// "Production", "Test", or "" before Init.
const std::string& RootName();

void GetData(const CloudPath& path, CloudClient::OnAnswer done);
void SetData(const CloudPath& path, CloudValue value);
void Update(std::vector<CloudPath> paths, CloudClient::Change change,
            CloudClient::OnUpdated done = {});
Task Subscribe(Owner& owner, const CloudPath& path, CloudClient::OnAnswer listener);

}  // namespace quenby::CloudDataConnector
