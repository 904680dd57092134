// The cloud database as the frame loop likes it: a read is a transaction that the caller polls.
// In a sequence, RequestGet does all of that:
//
//   const CloudPath path{ServerDataKey::Config, ServerDataKey::ConfigVersion};
//   CloudResult version;
//   co_await ServerDataManager::RequestGet(*this, version, path, 0.3);
//   if (version) Keep(version->ToInt());
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/owner.h"
#include "services/cloud/cloud_data_connector.h"
#include "services/cloud/cloud_value.h"
#include "services/cloud/server_data_key.h"

namespace quenby::ServerDataManager {

using TransactionId = int64_t;

// The first call fixes the root for the rest of the run.
void Init(bool isTestServer);
bool IsInited();

// Reads the path, looking for the answer every `step` seconds. `result` must outlive the wait.
Sequence RequestGet(Owner& owner, CloudResult& result, CloudPath path, double step = 1);
// The same for a list, naming in the log the kind of what came back.
Sequence RequestGetList(Owner& owner, CloudResult& result, CloudPath path, double step = 1);

TransactionId RequestGetData(const CloudPath& path);
// A read whose value says whether the path holds data.
TransactionId KeyExist(const CloudPath& path);
bool IsFinish(TransactionId id);
// Gives up on a transaction, finished or not.
void Forget(TransactionId id);

// `willDelete` forgets a finished transaction; a failed one is forgotten either way. Only
// GetObject tells a failure from a value of 0, false or nothing.
CloudResult GetObject(TransactionId id, bool willDelete);
int64_t GetLong(TransactionId id, bool willDelete);
int GetInt(TransactionId id, bool willDelete);
bool GetBool(TransactionId id, bool willDelete);
std::string GetString(TransactionId id, bool willDelete);
CloudValue::Record GetDictionary(TransactionId id, bool willDelete);
// Names in the log the kind of what came back.
CloudValue::List GetList(TransactionId id);

// Writes are not confirmed.
void SetData(CloudValue value, const CloudPath& path);
void DeleteData(const CloudPath& path);
// Atomic. A node that holds no whole number stays as it is.
void ReduceBy(int64_t amount, const CloudPath& path);
void IncreaseBy(int64_t amount, const CloudPath& path);

// Calls back with each value of kind T that the path takes, and drops everything else.
template <class T>
Task RequestSubcribeData(Owner& owner, std::function<void(T)> callback, const CloudPath& path) {
  return CloudDataConnector::Subscribe(owner, path, [callback](const CloudResult& answer) {
    if (const T* value = answer ? answer->As<T>() : nullptr) callback(*value);
  });
}

}  // namespace quenby::ServerDataManager
