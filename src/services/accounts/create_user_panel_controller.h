// The popup in which the player makes an online account.
#pragma once

#include "engine/ui/view.h"
#include "services/accounts/request_result.h"
#include "services/accounts/user_avatar_scrollview_controller.h"

namespace quenby {

class CreateUserPanelController : public View {
 public:
  static CreateUserPanelController& GetInstance();

  explicit CreateUserPanelController(Node node);

  // A reset empties every field but the nickname.
  void Show(bool willResetData);
  void Hide();

 private:
  void OnClickOK();
  void OnResult(const RequestResult& result);

  TextInput _userName = Find<TextInput>("userName");
  TextInput _password = Find<TextInput>("password");
  TextInput _email = Find<TextInput>("email");
  TextInput _nickName = Find<TextInput>("nickName");
  UserAvatarScrollviewController _avatarScrollView{Find("avatars")};
  bool _waiting = false;
};

}  // namespace quenby
