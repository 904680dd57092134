#include "services/accounts/create_user_panel_controller.h"

#include <utility>

#include "app/constants/game_setting.h"
#include "app/dialogs/dialog_manager.h"
#include "app/info/loading_spinner.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/date_time.h"
#include "app/util/panel_anim.h"
#include "app/wallet/user_controller.h"
#include "engine/ui/scenes.h"
#include "services/accounts/local_server.h"

namespace quenby {

CreateUserPanelController& CreateUserPanelController::GetInstance() {
  return Scenes::Popup<CreateUserPanelController>("CreateUserPanel");
}

CreateUserPanelController::CreateUserPanelController(Node node) : View(node) {
  OnClick("createAccount", [this] { OnClickOK(); });
  OnClick("close", [this] { Hide(); });
}

void CreateUserPanelController::Show(bool willResetData) {
  GetNode().BringToFront();
  GetNode().Set("accountId", UserController::GetInstance().UserID());
  Utility::AnimShow(*this);
  _avatarScrollView.StopSequences();
  _avatarScrollView.Show();
  if (!willResetData) return;
  for (const TextInput& field : {_userName, _password, _email}) field.SetText({});
}

void CreateUserPanelController::Hide() {
  Utility::AnimHide(*this);
}

void CreateUserPanelController::OnClickOK() {
  if (std::exchange(_waiting, true)) return;
  LoadingSpinner::Show();
  const UserController& wallet = UserController::GetInstance();
  const UserDataModel user{.userName = _userName.GetText(),
                           .password = _password.GetText(),
                           .email = _email.GetText(),
                           .nickName = _nickName.GetText(),
                           .photoID = _avatarScrollView.GetCurrentChoosenAvatar(),
                           .money = wallet.BankRoll().ToInt64(),
                           .highestMoney = wallet.HighestMoney().ToInt64(),
                           .joinDate = Utility::VietnamNow().ticks};

  // The id is kept even if the scene, and this popup with it, has gone by then.
  const auto finish = [self = Ref(this)](const RequestResult& result) {
    if (result.errorCode == ErrorCode::Success) {
      UserController::GetInstance().SetUserID(result.data.userID);
      MyPlayerDataSaver::Save();
    }
    if (self) self->OnResult(result);
  };
  LocalServer::GetInstance().CheckUserValid(user, [user, finish](const RequestResult& check) {
    if (check.errorCode != ErrorCode::Success) return finish(check);
    LocalServer::GetInstance().CreateUserWithUserNamePassword(user, finish);
  });
}

void CreateUserPanelController::OnResult(const RequestResult& result) {
  _waiting = false;
  LoadingSpinner::Hide();
  if (result.errorCode == ErrorCode::Success) {
    DialogManager::Show("Congratulation, you logged in successfully", 0, [this] { Hide(); });
  } else {
    DialogManager::Show(RequestResult::ConvertErrorCodeToString(result.errorCode),
                        GameSetting::DEFAULT_TIME_AUTO_HIDE_DIALOG);
  }
}

}  // namespace quenby
