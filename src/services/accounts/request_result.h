// An online account, and how a request about one ended.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenby {

struct UserDataModel {
  std::string userID = {};
  std::string userName = {};
  // In the clear on its way in; the stored hash when read back.
  std::string password = {};
  std::string email = {};
  std::string nickName = {};
  std::string photoID = {};
  int64_t money = 0;
  int64_t highestMoney = 0;
  // Date ticks.
  int64_t joinDate = 0;
  int64_t lastSeen = 0;
};

enum class ErrorCode {
  Success = 0,
  NotConnected = -1,
  NotFound = -2,
  TimeOut = -3,
  DuplicateUserName = -104,
  DuplicateEmail = -105,
  DuplicateNickName = -106,
  UserNotExist = -107,
  WrongPassword = -108,
  EmptyField = -109,
};

struct RequestResult {
  ErrorCode errorCode = ErrorCode::Success;
  // After a success: the account's id, and what was read of it.
  UserDataModel data = {};

  static constexpr std::string_view ConvertErrorCodeToString(ErrorCode code) {
    switch (code) {
      case ErrorCode::DuplicateUserName:
        return "This user name is already used. Please use other";
      case ErrorCode::DuplicateEmail:
        return "This emailis already used. Please use other";
      case ErrorCode::DuplicateNickName:
        return "This display name is already used. Please use other";
      case ErrorCode::UserNotExist:
        return "This user not exist";
      case ErrorCode::WrongPassword:
        return "The password is not correct";
      case ErrorCode::EmptyField:
        return "Please fill in every field";
      default:
        return "Connection failed, please check your internet connection";
    }
  }
};

}  // namespace quenby
