#include "services/cloud/remote_config.h"

#include "app/constants/game_setting.h"
#include "app/store/my_player_data_saver.h"
#include "services/cloud/server_data_manager.h"

namespace quenby::RemoteConfig {
namespace {

struct Learnt {
  bool versionChecked = false;
  std::optional<bool> showUltimate;
} learnt;

}  // namespace

Sequence CheckConfigVersion(Owner& owner) {
  const CloudPath path{ServerDataKey::Config, ServerDataKey::ConfigVersion};
  CloudResult remote;
  co_await ServerDataManager::RequestGet(owner, remote, path, 0.3);
  GameSetting::HaveNewConfig =
      remote && remote->ToInt() != MyPlayerDataSaver::GetInt(PlayerPrefKey::ConfigVersion, 1);
  if (GameSetting::HaveNewConfig) {
    MyPlayerDataSaver::SetInt(PlayerPrefKey::ConfigVersion, remote->ToInt());
    MyPlayerDataSaver::Save();
  }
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
  learnt.showUltimate = remote && remote->ToInt() == 1;
}

bool ShowUltimateQuenby() {
  return learnt.showUltimate.value_or(false);
}

}  // namespace quenby::RemoteConfig
