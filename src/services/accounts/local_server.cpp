#include "services/accounts/local_server.h"

#include <map>

#include "app/util/date_time.h"
#include "engine/core/lasting.h"
#include "services/accounts/account_records.h"
#include "services/accounts/password.h"
#include "services/cloud/cloud_data_connector.h"
#include "services/cloud/server_data_key.h"

namespace quenby {
namespace {

using namespace AccountRecords;
using Values = CloudClient::Values;

constexpr double POLL_INTERVAL = 0.1;
constexpr int MAX_ATTEMPTS = 20;
constexpr int64_t FIRST_NUMBER = 1'000'000;
constexpr int64_t MAX_COUNT = INT64_MAX - FIRST_NUMBER - 1;
// Between Commit and its own transaction: the basis has changed since it was read.
constexpr ErrorCode STALE = ErrorCode::NotFound;

void Report(const LocalServer::Callback& callBack, ErrorCode code, UserDataModel data = {}) {
  if (!callBack) return;
  callBack({code, code == ErrorCode::Success ? std::move(data) : UserDataModel{}});
}

// Puts the hash of a new password in the place of the old one's.
ErrorCode ReplacePassword(UserDataModel& user, const std::string& newPassword,
                          const std::string& oldPassword) {
  if (newPassword.empty()) return ErrorCode::EmptyField;
  if (!Password::Matches(user.password, oldPassword)) return ErrorCode::WrongPassword;
  user.password = Password::Hash(newPassword);
  return ErrorCode::Success;
}

}  // namespace

// An account's change from one state to another. A new account has a count and no `before`.
struct LocalServer::Revision {
  using Nodes = std::map<CloudPath, CloudValue>;

  ErrorCode refusal = ErrorCode::Success;
  UserDataModel after = {};
  UserDataModel before = {};
  std::optional<int64_t> count = {};

  // The nodes that it touches, as yet unread.
  Nodes Touched() const {
    Nodes nodes{{InfoPath(after.userID), {}}};
    if (count) nodes[CountPath()];
    for (const UserDataModel* user : {&before, &after}) {
      for (const Name& name : NamesOf(*user)) {
        if (!name.path.back().empty()) nodes[name.path];
      }
    }
    return nodes;
  }

  ErrorCode ApplyTo(Nodes& nodes) const {
    const CloudValue id = after.userID;
    for (const Name& name : NamesOf(before)) {
      if (nodes.contains(name.path) && nodes[name.path] == id) nodes[name.path] = {};
    }
    for (const Name& name : NamesOf(after)) {
      if (nodes[name.path].Exists()) return name.whenTaken;
      nodes[name.path] = id;
    }
    if (count) nodes[CountPath()] = *count;
    nodes[InfoPath(after.userID)] = ToInfo(after);
    return ErrorCode::Success;
  }
};

LocalServer& LocalServer::GetInstance() {
  return Lasting<LocalServer>();
}

// One atomic update, which writes only when `decide` succeeds, and not after the time-out.
Sequence LocalServer::Transact(std::vector<CloudPath> paths, Decide decide, ErrorCode& result) {
  struct Progress {
    Decide decide;
    ErrorCode verdict = ErrorCode::NotConnected;
    bool finished = false;
  };
  const auto progress = std::make_shared<Progress>();
  progress->decide = std::move(decide);
  CloudDataConnector::Update(
      std::move(paths),
      [waiting = std::weak_ptr(progress)](Values& values) {
        const auto progress = waiting.lock();
        if (!progress) return;
        Values edited = values;
        progress->verdict = progress->decide(edited);
        if (progress->verdict == ErrorCode::Success) values = std::move(edited);
      },
      [waiting = std::weak_ptr(progress)](const std::optional<Values>& values) {
        const auto progress = waiting.lock();
        if (!progress) return;
        progress->finished = true;
        if (!values) progress->verdict = ErrorCode::NotConnected;
      });
  for (double elapsed = 0; !progress->finished && elapsed <= TimeOutRequest;
       elapsed += POLL_INTERVAL) {
    co_await WaitRealtime(POLL_INTERVAL);
  }
  result = progress->finished ? progress->verdict : ErrorCode::TimeOut;
}

Sequence LocalServer::Fetch(CloudPath path, CloudResult& result) {
  const std::vector<CloudPath> paths{path};
  const Decide keep = [&result](Values& values) {
    result = values[0];
    return ErrorCode::Success;
  };
  ErrorCode code;
  co_await Transact(paths, keep, code);
  if (code != ErrorCode::Success) result.reset();
}

// Which nodes a revision touches depends on the node at `basis`. So that is read first, and the
// revision is made again if another device changes it meanwhile.
Sequence LocalServer::Commit(CloudPath basis, Revise revise, Callback callBack) {
  ErrorCode code = STALE;
  Revision revision;
  for (int attempt = 0; attempt < MAX_ATTEMPTS && code == STALE; ++attempt) {
    CloudResult seen;
    co_await Fetch(basis, seen);
    if (!seen) break;
    revision = revise(*seen);
    code = revision.refusal;
    if (code == ErrorCode::Success &&
        (HasEmptyName(revision.after) || revision.after.password.empty())) {
      code = ErrorCode::EmptyField;
    }
    if (code != ErrorCode::Success) break;

    Revision::Nodes nodes = revision.Touched();
    std::vector<CloudPath> paths;
    for (const auto& node : nodes) paths.push_back(node.first);
    const Decide decide = [&](Values& values) {
      for (size_t i = 0; i < paths.size(); ++i) nodes[paths[i]] = values[i];
      if (nodes[basis] != *seen) return STALE;
      const ErrorCode verdict = revision.ApplyTo(nodes);
      for (size_t i = 0; i < paths.size(); ++i) values[i] = nodes[paths[i]];
      return verdict;
    };
    co_await Transact(paths, decide, code);
  }
  const bool unanswered = code == STALE || code == ErrorCode::TimeOut;
  Report(callBack, unanswered ? ErrorCode::NotConnected : code, {.userID = revision.after.userID});
}

Sequence LocalServer::CheckUserValid(UserDataModel user, Callback callBack) {
  const auto names = NamesOf(user);
  std::vector<CloudPath> paths;
  for (const Name& name : names) paths.push_back(name.path);
  const Decide decide = [&names](Values& owners) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (owners[i].Exists()) return names[i].whenTaken;
    }
    return ErrorCode::Success;
  };
  ErrorCode code = ErrorCode::EmptyField;
  if (!HasEmptyName(user)) co_await Transact(paths, decide, code);
  Report(callBack, code);
}

void LocalServer::Create(std::function<UserDataModel(int64_t)> describe, Callback callBack) {
  const Revise revise = [describe](const CloudValue& stored) -> Revision {
    const int64_t count = stored.ToLong();
    if (count < 0 || count > MAX_COUNT) return {.refusal = ErrorCode::NotConnected};
    UserDataModel user = describe(count);
    user.userID = "UID-" + std::to_string(FIRST_NUMBER + count + 1);
    user.lastSeen = user.joinDate;
    if (!user.password.empty()) user.password = Password::Hash(user.password);
    return {.after = user, .count = count + 1};
  };
  Commit(CountPath(), revise, std::move(callBack));
}

void LocalServer::CreateUserWithUserNamePassword(UserDataModel user, Callback callBack) {
  Create([user](int64_t) { return user; }, std::move(callBack));
}

void LocalServer::CreateGuestUser(int64_t money, Callback callBack) {
  const auto describe = [money](int64_t count) {
    const std::string guest = "-Guest-" + std::to_string(FIRST_NUMBER + count);
    return UserDataModel{.userName = "UserName" + guest,
                         .password = Password::Generate(),
                         .email = "Email" + guest,
                         .nickName = "NickName" + guest,
                         .photoID = "1",
                         .money = money,
                         .highestMoney = money,
                         .joinDate = Utility::VietnamNow().ticks};
  };
  Create(describe, std::move(callBack));
}

void LocalServer::Edit(std::string userID, std::function<ErrorCode(UserDataModel&)> edit,
                       Callback callBack) {
  const Revise revise = [userID, edit](const CloudValue& info) -> Revision {
    const CloudValue& security = info.Field(ServerDataKey::Security);
    if (!security.Exists()) return {.refusal = ErrorCode::UserNotExist};
    UserDataModel before{.userID = userID};
    FillBasic(info.Field(ServerDataKey::Basic), before);
    FillSecurity(security, before);
    UserDataModel after = before;
    const ErrorCode refusal = edit(after);
    return {.refusal = refusal, .after = after, .before = before};
  };
  Commit(InfoPath(userID), revise, std::move(callBack));
}

void LocalServer::ChangeUserData(UserDataModel user, std::string oldPassword, Callback callBack) {
  const auto edit = [user, oldPassword](UserDataModel& account) {
    const std::string hash = account.password;
    account = user;
    account.password = hash;
    account.lastSeen = user.joinDate;
    return ReplacePassword(account, user.password, oldPassword);
  };
  Edit(user.userID, edit, std::move(callBack));
}

void LocalServer::SetNickName(std::string userID, std::string newNickName, Callback callBack) {
  const auto edit = [newNickName](UserDataModel& account) {
    account.nickName = newNickName;
    return ErrorCode::Success;
  };
  Edit(std::move(userID), edit, std::move(callBack));
}

void LocalServer::SetEmail(std::string userID, std::string newMail, Callback callBack) {
  const auto edit = [newMail](UserDataModel& account) {
    account.email = newMail;
    return ErrorCode::Success;
  };
  Edit(std::move(userID), edit, std::move(callBack));
}

void LocalServer::SetPassword(std::string userID, std::string newPassword, std::string oldPassword,
                              Callback callBack) {
  const auto edit = [newPassword, oldPassword](UserDataModel& account) {
    return ReplacePassword(account, newPassword, oldPassword);
  };
  Edit(std::move(userID), edit, std::move(callBack));
}

Sequence LocalServer::GetInfo(std::string uid, const char* part, Fill fill, UserDataModel input,
                              Callback callBack) {
  CloudPath path = InfoPath(uid);
  path.push_back(part);
  CloudResult record;
  co_await Fetch(path, record);
  ErrorCode code = ErrorCode::NotConnected;
  if (record) {
    code = record->As<CloudValue::Record>() ? ErrorCode::Success : ErrorCode::UserNotExist;
    input.userID = uid;
    fill(*record, input);
  }
  Report(callBack, code, input);
}

void LocalServer::GetBasicInfo(std::string uid, UserDataModel input, Callback callBack) {
  GetInfo(std::move(uid), ServerDataKey::Basic, FillBasic, std::move(input), std::move(callBack));
}

void LocalServer::GetSecurityInfo(std::string uid, UserDataModel input, Callback callBack) {
  GetInfo(std::move(uid), ServerDataKey::Security, FillSecurity, std::move(input),
          std::move(callBack));
}

void LocalServer::SetBasicData(std::string userID, CloudValue value, const char* field,
                               Callback callBack) {
  CloudPath path = InfoPath(userID);
  path.insert(path.end(), {ServerDataKey::Basic, field});
  CloudDataConnector::SetData(path, std::move(value));
  Report(callBack, ErrorCode::Success, {.userID = userID});
}

void LocalServer::SetPhotoID(std::string userID, std::string photoID, Callback callBack) {
  SetBasicData(std::move(userID), std::move(photoID), ServerDataKey::PhotoID, std::move(callBack));
}

void LocalServer::SetMoney(std::string userID, int64_t money, Callback callBack) {
  SetBasicData(std::move(userID), money, ServerDataKey::Money, std::move(callBack));
}

void LocalServer::SetLastSeen(std::string userID, int64_t lastSeen, Callback callBack) {
  SetBasicData(std::move(userID), lastSeen, ServerDataKey::LastSeen, std::move(callBack));
}

}  // namespace quenby
