#include "services/accounts/local_server.h"

#include <gmock/gmock.h>

#include "engine/core/scheduler.h"
#include "services/accounts/password.h"
#include "support/app_test.h"
#include "support/test_cloud.h"

namespace quenby {
namespace {

using enum ErrorCode;

UserDataModel User(const std::string& name) {
  return {.userName = name, .password = "secret", .email = name + "@x", .nickName = "Sir " + name};
}

// Ann has the first account.
struct Accounts {
  Accounts() {
    server.CreateUserWithUserNamePassword(User("ann"), keep);
    EXPECT_EQ(Outcome(), Success);
  }

  // Of the one request that is under way.
  ErrorCode Outcome() {
    Scheduler::Advance(11);
    EXPECT_EQ(results.size(), 1u);
    last = std::exchange(results, {}).at(0);
    return last.errorCode;
  }
  std::string OwnerOf(const char* kind, const std::string& name) {
    return cloud.Get({"User", "Mapper", kind, name}).ToText();
  }

  const std::string ann = "UID-1000001";
  TestCloud& cloud = TestCloud::Install();
  LocalServer server;
  std::vector<RequestResult> results;
  RequestResult last;
  const LocalServer::Callback keep = [this](const auto& result) { results.push_back(result); };
};

TEST(LocalServer, NumbersAccountsAndStoresOnlyAHash) {
  InOwnProcess([] {
    Accounts t;
    EXPECT_EQ(t.last.data.userID, t.ann);
    t.server.GetSecurityInfo(t.ann, {}, t.keep);
    ASSERT_EQ(t.Outcome(), Success);
    EXPECT_THAT(t.last.data.password, testing::StartsWith("$argon2id$"));
    EXPECT_TRUE(Password::Matches(t.last.data.password, "secret"));

    t.cloud.Put({"User", "Count"}, 5);
    t.server.CreateGuestUser(77, t.keep);
    ASSERT_EQ(t.Outcome(), Success);
    EXPECT_EQ(t.OwnerOf("UserName", "UserName-Guest-1000005"), "UID-1000006");
    t.server.SetMoney("UID-1000006", 50);
    t.server.GetBasicInfo("UID-1000006", {}, t.keep);
    ASSERT_EQ(t.Outcome(), Success);
    EXPECT_EQ(t.last.data.money, 50);
    EXPECT_EQ(t.last.data.highestMoney, 77);
  });
}

TEST(LocalServer, RefusesTakenAndEmptyNamesWithoutWritingAnything) {
  InOwnProcess([] {
    Accounts t;
    const CloudValue before = t.cloud.Get({"User"});
    const std::pair<UserDataModel, ErrorCode> cases[] = {
        {{"", "ann", "pw", "ann@x", "Sir ann"}, DuplicateUserName},
        {{"", "bob", "pw", "ann@x", "Sir ann"}, DuplicateEmail},
        {{"", "bob", "pw", "bob@x", "Sir ann"}, DuplicateNickName},
        {{"", "", "pw", "bob@x", "Sir bob"}, EmptyField},
        {{"", "bob", "pw", "bob@x", "  "}, EmptyField},
    };
    for (const auto& [user, code] : cases) {
      t.server.CheckUserValid(user, t.keep);
      EXPECT_EQ(t.Outcome(), code);
      t.server.CreateUserWithUserNamePassword(user, t.keep);
      EXPECT_EQ(t.Outcome(), code);
    }
    t.server.CreateUserWithUserNamePassword({"", "bob", "", "bob@x", "Sir bob"}, t.keep);
    EXPECT_EQ(t.Outcome(), EmptyField);
    EXPECT_TRUE(t.cloud.Get({"User"}) == before);

    t.server.CreateUserWithUserNamePassword(User("ann/x"), t.keep);
    EXPECT_EQ(t.Outcome(), Success);
    EXPECT_EQ(t.OwnerOf("UserName", "ann"), t.ann);
  });
}

TEST(LocalServer, RacingDevicesShareNeitherANameNorAnId) {
  InOwnProcess([] {
    Accounts t;
    for (const char* name : {"bob", "bob", "cy"}) {
      t.server.CreateUserWithUserNamePassword(User(name), t.keep);
    }
    Scheduler::Advance(2);
    ASSERT_EQ(t.results.size(), 3u);
    EXPECT_EQ(std::ranges::count(t.results, DuplicateUserName, &RequestResult::errorCode), 1);
    EXPECT_EQ(t.OwnerOf("UserName", "bob"), "UID-1000002");
    EXPECT_EQ(t.OwnerOf("UserName", "cy"), "UID-1000003");
  });
}

TEST(LocalServer, ChangesNeedThePasswordAndFreeNames) {
  InOwnProcess([] {
    Accounts t;
    t.server.CreateUserWithUserNamePassword(User("bob"), t.keep);
    t.Outcome();
    const CloudValue before = t.cloud.Get({"User"});
    UserDataModel changed{t.ann, "anne", "new", "anne@x", "Sir ann"};
    t.server.ChangeUserData(changed, "guess", t.keep);
    EXPECT_EQ(t.Outcome(), WrongPassword);
    t.server.SetPassword(t.ann, "new", "guess", t.keep);
    EXPECT_EQ(t.Outcome(), WrongPassword);
    t.server.ChangeUserData({t.ann, "bob", "new", "a@x", "A"}, "secret", t.keep);
    EXPECT_EQ(t.Outcome(), DuplicateUserName);
    t.server.SetEmail(t.ann, "bob@x", t.keep);
    EXPECT_EQ(t.Outcome(), DuplicateEmail);
    t.server.SetNickName(t.ann, "Sir bob", t.keep);
    EXPECT_EQ(t.Outcome(), DuplicateNickName);
    t.server.ChangeUserData({"UID-7", "x", "new", "x@x", "X"}, "secret", t.keep);
    EXPECT_EQ(t.Outcome(), UserNotExist);
    EXPECT_TRUE(t.cloud.Get({"User"}) == before);

    t.server.ChangeUserData(changed, "secret", t.keep);
    EXPECT_EQ(t.Outcome(), Success);
    EXPECT_EQ(t.OwnerOf("UserName", "ann"), "");
    EXPECT_EQ(t.OwnerOf("UserName", "anne"), t.ann);
    EXPECT_EQ(t.OwnerOf("NickName", "Sir ann"), t.ann);
    t.server.SetPassword(t.ann, "newer", "new", t.keep);
    EXPECT_EQ(t.Outcome(), Success);
  });
}

TEST(LocalServer, PassesOnFailuresAndSilence) {
  InOwnProcess([] {
    Accounts t;
    for (const auto network : {TestCloud::Network::Down, TestCloud::Network::Silent}) {
      t.cloud.network = network;
      t.server.CheckUserValid(User("bob"), t.keep);
      EXPECT_EQ(t.Outcome(), network == TestCloud::Network::Down ? NotConnected : TimeOut);
      t.server.CreateUserWithUserNamePassword(User("bob"), t.keep);
      EXPECT_EQ(t.Outcome(), NotConnected);
      t.server.SetNickName(t.ann, "Annie", t.keep);
      EXPECT_EQ(t.Outcome(), NotConnected);
      t.server.GetBasicInfo(t.ann, {}, t.keep);
      EXPECT_EQ(t.Outcome(), NotConnected);
    }
  });
}

}  // namespace
}  // namespace quenby
