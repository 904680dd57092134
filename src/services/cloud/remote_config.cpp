/*
 * Reads two settings from the cloud through ServerDataManager and keeps what it learnt in memory
 * for the rest of the run. The checks are sequences that wait for the answer, while the plain
 * functions only report the current state and never ask the cloud.
 */
#include "services/cloud/remote_config.h"

#include "app/constants/game_setting.h"
#include "app/store/my_player_data_saver.h"
#include "services/cloud/server_data_manager.h"

namespace quenby::RemoteConfig {
namespace {

struct Learnt {
  bool versionChecked = false;
  // Empty until the first check ends, which is what lets that check ask again after being cut
  // short.
  std::optional<bool> showUltimate;
} learnt;

}  // namespace

int64_t StoredVersion() {
  // Older builds kept the version as a plain whole number; it reads until a new one is stored.
  return MyPlayerDataSaver::GetLong(PlayerPrefKey::ConfigVersion,
                                    MyPlayerDataSaver::GetInt(PlayerPrefKey::ConfigVersion, 1));
}

Sequence CheckConfigVersion(Owner& owner) {
  const CloudPath path{ServerDataKey::Config, ServerDataKey::ConfigVersion};
  CloudResult remote;
  co_await ServerDataManager::RequestGet(owner, remote, path, 0.3);
  // Any difference counts, a lower number too. With 7 stored and 9 in the cloud this is true and 9
  // is stored, so the next check compares 9 with 9 and sets it back to false.
  GameSetting::HaveNewConfig = remote && remote->ToLong() != StoredVersion();
  if (GameSetting::HaveNewConfig) {
    MyPlayerDataSaver::SetLong(PlayerPrefKey::ConfigVersion, remote->ToLong());
    MyPlayerDataSaver::Save();
  }
  // Set after a failed read as well, so that code waiting for the check is not held up by a dead
  // connection.
  learnt.versionChecked = true;
}

bool FinishCheckConfigVersion() {
  return learnt.versionChecked;
}

Sequence CheckShowUltimatePokerQuenby(Owner& owner) {
  if (learnt.showUltimate) co_return;
  const CloudPath path{ServerDataKey::Config, ServerDataKey::QuenbyShowUlti};
  CloudResult remote;
  co_await ServerDataManager::RequestGet(owner, remote, path);
  // A failed read settles on false and is not repeated in this run.
  learnt.showUltimate = remote && remote->ToInt() == 1;
}

bool ShowUltimateQuenby() {
  return learnt.showUltimate.value_or(false);
}

}  // namespace quenby::RemoteConfig
