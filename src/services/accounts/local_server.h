// The online accounts, kept in the cloud database by the devices themselves.
#pragma once

#include <functional>
#include <string>

#include "engine/core/owner.h"
#include "services/accounts/request_result.h"
#include "services/cloud/cloud_client.h"

namespace quenby {

// An account and the three names that it owns (user name, e-mail, nickname) change in one atomic
// step, so no two devices get the same name. Each request reports once; its callback may be empty.
class LocalServer : public Owner {
 public:
  using Callback = std::function<void(const RequestResult&)>;

  static constexpr double TimeOutRequest = 10;

  static LocalServer& GetInstance();

  // Whether the user's three names are free.
  Sequence CheckUserValid(UserDataModel user, Callback callBack);
  void CreateUserWithUserNamePassword(UserDataModel user, Callback callBack);
  void CreateGuestUser(int64_t money, Callback callBack);
  // Rewrites the account `user.userID`.
  void ChangeUserData(UserDataModel user, std::string oldPassword, Callback callBack);

  // Each reports `input` with its own fields filled in.
  void GetBasicInfo(std::string uid, UserDataModel input, Callback callBack);
  void GetSecurityInfo(std::string uid, UserDataModel input, Callback callBack);

  void SetNickName(std::string userID, std::string newNickName, Callback callBack = {});
  void SetEmail(std::string userID, std::string newMail, Callback callBack = {});
  void SetPassword(std::string userID, std::string newPassword, std::string oldPassword,
                   Callback callBack = {});
  // These report success at once: their writes are not confirmed.
  void SetPhotoID(std::string userID, std::string photoID, Callback callBack = {});
  void SetMoney(std::string userID, int64_t money, Callback callBack = {});
  void SetLastSeen(std::string userID, int64_t lastSeen, Callback callBack = {});

 private:
  struct Revision;
  using Decide = std::function<ErrorCode(CloudClient::Values&)>;
  using Revise = std::function<Revision(const CloudValue&)>;
  using Fill = void (*)(const CloudValue&, UserDataModel&);

  Sequence Transact(std::vector<CloudPath> paths, Decide decide, ErrorCode& result);
  Sequence Fetch(CloudPath path, CloudResult& result);
  Sequence Commit(CloudPath basis, Revise revise, Callback callBack);
  Sequence GetInfo(std::string uid, const char* part, Fill fill, UserDataModel input,
                   Callback callBack);
  void Create(std::function<UserDataModel(int64_t count)> describe, Callback callBack);
  void Edit(std::string userID, std::function<ErrorCode(UserDataModel&)> edit, Callback callBack);
  void SetBasicData(std::string userID, CloudValue value, const char* field, Callback callBack);
};

}  // namespace quenby
