#include "services/accounts/account_records.h"

#include "services/cloud/server_data_key.h"

namespace quenby::AccountRecords {

using namespace ServerDataKey;

std::array<Name, 3> NamesOf(const UserDataModel& user) {
  return {{{{User, Mapper, UserName, user.userName}, ErrorCode::DuplicateUserName},
           {{User, Mapper, Email, user.email}, ErrorCode::DuplicateEmail},
           {{User, Mapper, NickName, user.nickName}, ErrorCode::DuplicateNickName}}};
}

bool HasEmptyName(const UserDataModel& user) {
  const auto isBlank = [](const std::string& name) {
    return name.find_first_not_of(" \t\r\n") == std::string::npos;
  };
  return isBlank(user.userName) || isBlank(user.email) || isBlank(user.nickName);
}

CloudPath CountPath() {
  return {User, Count};
}

CloudPath InfoPath(const std::string& userID) {
  return {User, Info, userID};
}

CloudValue ToInfo(const UserDataModel& user) {
  using Record = CloudValue::Record;
  const Record basic{{NickName, user.nickName}, {PhotoID, user.photoID},
                     {Money, user.money},       {HighestMoney, user.highestMoney},
                     {JoinDate, user.joinDate}, {LastSeen, user.lastSeen}};
  const Record security{{UserName, user.userName}, {PassWord, user.password}, {Email, user.email}};
  return Record{{Basic, basic}, {Security, security}};
}

void FillBasic(const CloudValue& basic, UserDataModel& user) {
  user.nickName = basic.Field(NickName).ToText();
  user.photoID = basic.Field(PhotoID).ToText();
  user.money = basic.Field(Money).ToLong();
  user.highestMoney = basic.Field(HighestMoney).ToLong();
  user.joinDate = basic.Field(JoinDate).ToLong();
  user.lastSeen = basic.Field(LastSeen).ToLong();
}

void FillSecurity(const CloudValue& security, UserDataModel& user) {
  user.userName = security.Field(UserName).ToText();
  user.password = security.Field(PassWord).ToText();
  user.email = security.Field(Email).ToText();
}

}  // namespace quenby::AccountRecords
