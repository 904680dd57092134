// How an account lies in the cloud database.
#pragma once

#include <array>
#include <string>

#include "services/accounts/request_result.h"
#include "services/cloud/cloud_value.h"

namespace quenby::AccountRecords {

// A name that only one account may own: an entry that holds the owner's id.
struct Name {
  CloudPath path;
  ErrorCode whenTaken;
};

// In the order in which they are checked.
std::array<Name, 3> NamesOf(const UserDataModel& user);
bool HasEmptyName(const UserDataModel& user);

CloudPath CountPath();
CloudPath InfoPath(const std::string& userID);

// The node at InfoPath. `user.password` must be the hash by now.
CloudValue ToInfo(const UserDataModel& user);
void FillBasic(const CloudValue& basic, UserDataModel& user);
void FillSecurity(const CloudValue& security, UserDataModel& user);

}  // namespace quenby::AccountRecords
