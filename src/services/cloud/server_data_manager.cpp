/*
 * Turns the callbacks of CloudDataConnector into transactions that can be polled. Request files an
 * entry under a new id and the answer fills it in; IsFinish and the getters look it up by that id,
 * and Forget removes it. An entry stays until it is forgotten, by the caller or by a getter, and
 * RequestGet takes care of that inside a sequence. Writes go straight to the connector and have no
 * transaction.
 */
#include "services/cloud/server_data_manager.h"

#include <unordered_map>

#include "engine/core/decimal.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"

namespace quenby::ServerDataManager {
namespace {

// Ids run from 0 to one below this limit and then start over. The first one given out is 1, and
// adding 1 to the last id cannot overflow.
constexpr TransactionId ID_LIMIT = (TransactionId{1} << 62) - 1;

// Clients answer on the main thread, so this needs no lock.
struct Transactions {
  struct Entry {
    // Kept apart from the answer, because an empty answer in a finished entry means that the read
    // failed.
    bool finished = false;
    CloudResult answer;
  };

  TransactionId lastId = 0;
  std::unordered_map<TransactionId, Entry> entries;
};

auto& Entries() {
  return Lasting<Transactions>().entries;
}

TransactionId Request(const CloudPath& path, CloudValue (*keep)(const CloudValue&)) {
  TransactionId& lastId = Lasting<Transactions>().lastId;
  lastId = (lastId + 1) % ID_LIMIT;
  // Filed before the read starts, since an answer that finds no entry is dropped.
  Entries()[lastId] = {};
  // The id is copied, as `lastId` is a reference that the next request changes.
  CloudDataConnector::GetData(path, [id = lastId, keep, path](const CloudResult& answer) {
    // Names the path that came back empty, word by word.
    if (!answer || !answer->Exists()) {
      for (const std::string& word : path) Log::Info(word);
    }
    // An answer can come after Forget. Without this check the next line would create the entry
    // anew, with nobody left to remove it.
    if (!Entries().contains(id)) return;
    Entries()[id] = {true, answer ? CloudResult(keep(*answer)) : std::nullopt};
  });
  return lastId;
}

CloudValue ValueOf(TransactionId id, bool willDelete) {
  return GetObject(id, willDelete).value_or(CloudValue());
}

template <class T>
T TreeOf(TransactionId id, bool willDelete) {
  const CloudValue value = ValueOf(id, willDelete);
  // A value of another kind gives an empty tree, just as a failed read does.
  return value.As<T>() ? *value.As<T>() : T();
}

void Add(Decimal amount, const CloudPath& path) {
  // The sum is made from the value handed to the update, not from an earlier read. A node of 100
  // and an amount of -30 give 70; nothing here stops at zero.
  CloudDataConnector::Update({path}, [amount](CloudClient::Values& values) {
    if (const auto* whole = values[0].As<int64_t>()) values[0] = (*whole + amount).ToInt64();
  });
}

}  // namespace

void Init(bool isTestServer) {
  CloudDataConnector::Init(isTestServer);
}

bool IsInited() {
  return !CloudDataConnector::RootName().empty();
}

Sequence RequestGet(Owner&, CloudResult& result, CloudPath path, double step) {
  // Leaves no entry behind when the owner goes away meanwhile.
  const struct Pending {
    TransactionId id;
    // Runs after a normal end too, where GetObject has already removed the entry and a second
    // Forget does nothing.
    ~Pending() { Forget(id); }
  } pending{RequestGetData(path)};
  while (!IsFinish(pending.id)) co_await WaitIdle(step);
  result = GetObject(pending.id, true);
}

Sequence RequestGetList(Owner& owner, CloudResult& result, CloudPath path, double step) {
  co_await RequestGet(owner, result, std::move(path), step);
  if (result) Log::Info(result->KindName());
}

TransactionId RequestGetData(const CloudPath& path) {
  return Request(path, [](const CloudValue& value) { return value; });
}

TransactionId KeyExist(const CloudPath& path) {
  // A path without data gives a value of false, while a failed read gives no value at all.
  return Request(path, [](const CloudValue& value) { return CloudValue(value.Exists()); });
}

bool IsFinish(TransactionId id) {
  // Looking up an unknown id with [] would create an entry, so contains has to come first. A
  // forgotten id never counts as finished.
  return Entries().contains(id) && Entries()[id].finished;
}

void Forget(TransactionId id) {
  Entries().erase(id);
}

CloudResult GetObject(TransactionId id, bool willDelete) {
  if (!IsFinish(id)) return std::nullopt;
  // Copied out before Forget destroys the entry.
  CloudResult answer = Entries()[id].answer;
  if (willDelete || !answer) Forget(id);
  return answer;
}

int64_t GetLong(TransactionId id, bool willDelete) {
  return ValueOf(id, willDelete).ToLong();
}

int GetInt(TransactionId id, bool willDelete) {
  return ValueOf(id, willDelete).ToInt();
}

bool GetBool(TransactionId id, bool willDelete) {
  return ValueOf(id, willDelete).ToBool();
}

std::string GetString(TransactionId id, bool willDelete) {
  return ValueOf(id, willDelete).ToText();
}

CloudValue::Record GetDictionary(TransactionId id, bool willDelete) {
  return TreeOf<CloudValue::Record>(id, willDelete);
}

CloudValue::List GetList(TransactionId id) {
  // Neither call here deletes, so a successful answer stays until the caller forgets it. After a
  // failure this call has removed the entry and the next one gives an empty list.
  if (const CloudResult answer = GetObject(id, false)) Log::Info(answer->KindName());
  return TreeOf<CloudValue::List>(id, false);
}

void SetData(CloudValue value, const CloudPath& path) {
  CloudDataConnector::SetData(path, std::move(value));
}

void DeleteData(const CloudPath& path) {
  SetData({}, path);
}

void ReduceBy(int64_t amount, const CloudPath& path) {
  // Made a Decimal before the sign changes, since the lowest int64_t has no positive counterpart.
  Add(-Decimal(amount), path);
}

void IncreaseBy(int64_t amount, const CloudPath& path) {
  Add(amount, path);
}

}  // namespace quenby::ServerDataManager
