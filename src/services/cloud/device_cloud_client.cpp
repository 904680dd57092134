/*
 * Keeps the cloud database in one local SQLite table with a row for each plain value. An update
 * loads the rows of its nodes, runs the change in memory and writes only the difference, all in
 * one transaction. If anything changed, the running subscriptions read their nodes again. The work
 * is done at once and only the answers wait for a later frame.
 */
#include "services/cloud/device_cloud_client.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "services/cloud/cloud_leaves.h"
#include "services/cloud/server_data_key.h"
#include "services/jackpot/jackpot_controller.h"

namespace quenby {
namespace {

CloudValue Seed() {
  using namespace ServerDataKey;
  using Record = CloudValue::Record;
  Record pools;
  for (const char* pool :
       {Overall, Morvane, CaribbeanStud, LetItRide, MisStud, CaribbeanBlackjack, BonusSix,
        UltimateTexasHoldem, CrazyFour, PokerBo, Blackjack, LuckyLadyBlackjack, Spanih21}) {
    pools[pool] = JackpotController::START_VALUE;
  }
  return Record{
      {Config, Record{{ConfigVersion, 1}, {QuenbyShowUlti, 1}}},
      {Jackpot, Record{{Config, Record{{Max, JackpotController::DEFAULT_MAX}}}, {Current, pools}}},
  };
}

// A cell that is not text gives an empty string, which does not decode, so the read of that node
// fails instead of bringing a wrong value.
std::string TextOf(const Database::Cell& cell) {
  const auto* text = std::get_if<std::string>(&cell);
  return text ? *text : std::string();
}

}  // namespace

DeviceCloudClient::DeviceCloudClient(const std::string& file) {
  if (!Open(file) && _database->IsDamaged()) {
    Log::Error("The device's cloud database is damaged: " + _database->LastError());
    // The database is closed before its files are moved. The "-wal" and "-shm" files go with it,
    // or SQLite could take them for those of the new database. They may not exist, hence the
    // ignored errors.
    _database.reset();
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::rename(file + suffix, file + ".damaged" + suffix, ignored);
    }
    Open(file);
  }
  // Runs at each start, but only a root that holds nothing is seeded, so stored data stays as it
  // is.
  Apply({{ServerDataKey::Production}, {ServerDataKey::Test}}, [](Values& roots) {
    for (CloudValue& root : roots) {
      if (!root.Exists()) root = Seed();
    }
  });
}

bool DeviceCloudClient::Open(const std::string& file) {
  return _database.emplace(file).Run(
      "CREATE TABLE IF NOT EXISTS leaves (key TEXT PRIMARY KEY, json TEXT NOT NULL) WITHOUT ROWID");
}

void DeviceCloudClient::Update(std::vector<CloudPath> paths, Change change, OnUpdated done) {
  // The change has been applied by the time this returns, which keeps requests in the order made.
  Answer(std::move(done), Apply(paths, change));
}

Task DeviceCloudClient::Subscribe(Owner& owner, CloudPath path, OnAnswer listener) {
  // Ended subscriptions are dropped here, when the next one arrives; until then Refresh passes
  // over them.
  std::erase_if(_subscriptions, [](const auto& old) { return !old->IsRunning(); });
  _subscriptions.push_back(
      std::make_shared<CloudSubscription>(std::move(path), std::move(listener)));
  Refresh(_subscriptions.back());
  return owner.Adopt(_subscriptions.back());
}

std::optional<CloudClient::Values> DeviceCloudClient::Apply(const std::vector<CloudPath>& paths,
                                                            const Change& change) {
  const auto spans = CloudLeaves::Locate(paths);
  if (!spans) return std::nullopt;
  CloudLeaves::Entries stored;
  CloudLeaves::Entries changed;
  std::optional<Values> values;
  const auto load = [&](const CloudLeaves::Span& span) {
    return _database->Run(
        "SELECT key, json FROM leaves WHERE key = ? OR (key >= ? AND key < ?)",
        {span.key, span.first, span.end},
        [&](std::span<const Database::Cell> row) { stored[TextOf(row[0])] = TextOf(row[1]); });
  };
  const auto put = [&](const auto& entry) {
    return _database->Run("REPLACE INTO leaves VALUES (?, ?)", {entry.first, entry.second});
  };
  const auto remove = [&](const std::string& key) {
    return _database->Run("DELETE FROM leaves WHERE key = ?", {key});
  };
  // Reading and writing share one transaction, so a failure at any step leaves the table as it
  // was.
  const bool committed = _database->Transaction([&] {
    if (!std::ranges::all_of(*spans, load)) return false;
    changed = stored;
    values = CloudLeaves::Apply(*spans, changed, change);
    const auto [puts, removals] = CloudLeaves::Compare(stored, changed);
    // When the change is refused, `values` is empty and the transaction ends with false before any
    // row is touched.
    return values && std::ranges::all_of(removals, remove) && std::ranges::all_of(puts, put);
  });
  if (!committed) return std::nullopt;
  // Refresh itself comes back here through Read and Update. A read leaves the entries equal, and
  // without this test each refresh would set off the next without end.
  if (changed != stored) {
    // Which node changed is not looked at: subscriptions to other nodes read an equal value, and
    // Report drops it.
    for (const auto& subscription : _subscriptions) Refresh(subscription);
  }
  return values;
}

void DeviceCloudClient::Refresh(const std::shared_ptr<CloudSubscription>& subscription) {
  if (!subscription->IsRunning()) return;
  Read(subscription->Path(),
       [subscription](const CloudResult& answer) { subscription->Report(answer); });
}

}  // namespace quenby
