/*
 * Checks cloud reads, counters and subscriptions, and the remote configuration built on them,
 * against an in-memory TestCloud. Each case installs its cloud in a process of its own, because
 * the code under test keeps its state for the whole run. A request returns an id at once, the
 * answer arrives with a scheduler step, and the getters then turn the stored answer into a type.
 */
#include "services/cloud/server_data_manager.h"

#include "app/constants/game_setting.h"
#include "app/store/my_player_data_saver.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "services/cloud/remote_config.h"
#include "support/app_test.h"
#include "support/test_cloud.h"

namespace quenby {
namespace {

using namespace ServerDataManager;

// Pins the timing of a request: it is pending when made and finished after exactly one step. It
// returns the id, so a getter can wrap the call.
TransactionId Finished(TransactionId id) {
  EXPECT_FALSE(IsFinish(id));
  Scheduler::Step();
  EXPECT_TRUE(IsFinish(id));
  return id;
}

TEST(ServerDataManager, ReadsLenientlyAndForgetsWhenTold) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    Init(true);  // too late to change the root
    const struct {
      CloudValue value;
      int64_t asLong;
      int asInt;
      bool asBool;
    } cases[] = {
        {"42", 42, 42, false}, {1, 1, 1, false},   {3'000'000'000, 3'000'000'000, 0, false},
        {"True", 0, 0, true},  {true, 0, 0, true}, {1.5, 0, 0, false},
        {{}, 0, 0, false}};
    // A value that doesn't fit the asked type reads as zero or false. Thus 3'000'000'000 is whole
    // as a long but 0 as an int, the text "42" counts as a number, and the number 1 is not true.
    for (const auto& [value, asLong, asInt, asBool] : cases) {
      SCOPED_TRACE(value.ToText());
      cloud.Put({"node"}, value);
      EXPECT_EQ(GetBool(Finished(KeyExist({"node"})), true), value.Exists());
      const TransactionId id = Finished(RequestGetData({"node"}));
      EXPECT_EQ(GetInt(id, false), asInt);
      EXPECT_EQ(GetBool(id, false), asBool);
      // The second argument tells the getter to forget the answer. The earlier getters pass false
      // so that the same id can be read again, and after this call the id is no longer finished.
      EXPECT_EQ(GetLong(id, true), asLong);
      EXPECT_FALSE(IsFinish(id));
    }
    cloud.network = TestCloud::Network::Down;
    // A failed read still finishes, with an empty answer, so a caller that waits for IsFinish
    // doesn't hang.
    EXPECT_FALSE(GetObject(Finished(RequestGetData({"node"})), false));
  });
}

TEST(ServerDataManager, NamesAPathThatCameBackEmpty) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    LogLines log;
    const std::vector<std::string>& lines = log.lines;
    cloud.Put({"Config", "Full"}, 1);
    GetLong(Finished(RequestGetData({"Config", "Full"})), true);
    EXPECT_TRUE(lines.empty());
    GetLong(Finished(RequestGetData({"Config", "Empty"})), true);
    cloud.network = TestCloud::Network::Down;
    GetLong(Finished(RequestGetData({"Config", "Lost"})), true);
    // The full path logs nothing. An absent value and a failed read each log their path, one line
    // for each part.
    EXPECT_EQ(lines, (std::vector<std::string>{"Config", "Empty", "Config", "Lost"}));
  });
}

TEST(ServerDataManager, AListReadNamesTheKindOfWhatCameBack) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    LogLines log;
    const std::vector<std::string>& lines = log.lines;
    cloud.Put({"names"}, CloudValue::List{"a", "b"});
    cloud.Put({"word"}, "a");
    EXPECT_EQ(GetList(Finished(RequestGetData({"names"}))).size(), 2u);
    EXPECT_TRUE(GetList(Finished(RequestGetData({"word"}))).empty());
    Owner owner;
    CloudResult read;
    RequestGetList(owner, read, {"names"}, 0.1);
    // The list request reads after a delay and writes into `read`, so time has to run past the 0.1
    // before the result is there.
    Scheduler::Advance(0.5);
    ASSERT_TRUE(read);
    GetLong(Finished(RequestGetData({"word"})), true);
    // Two lines come from GetList and the third from RequestGetList. GetLong reads the same text
    // without adding a line.
    EXPECT_EQ(lines, (std::vector<std::string>{"list", "text", "list"}));
  });
}

TEST(ServerDataManager, CountsAndReportsOnlyWholeNumbers) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    Owner owner;
    std::vector<int64_t> heard;
    RequestSubcribeData<int64_t>(owner, [&](int64_t value) { heard.push_back(value); }, {"node"});
    // Each pair is the value before and after taking 2 and adding 5, so 10 becomes 13. Text and an
    // absent value stay untouched, and a sum past INT64_MAX stops there instead of wrapping.
    const std::pair<CloudValue, CloudValue> cases[] = {
        {10, 13}, {"10", "10"}, {{}, {}}, {INT64_MAX - 1, INT64_MAX}};
    for (const auto& [before, after] : cases) {
      cloud.Put({"node"}, before);
      ReduceBy(2, {"node"});
      IncreaseBy(5, {"node"});
      EXPECT_TRUE(cloud.Get({"node"}) == after) << before.ToText();
    }
    Scheduler::Step();
    // Only the first case is compared: 10 as put, 8 after the reduction, 13 after the increase.
    // Had fewer values arrived, resize would pad with zeros and the comparison would fail.
    heard.resize(3);
    EXPECT_EQ(heard, (std::vector<int64_t>{10, 8, 13}));
  });
}

// Asks the cloud for the configuration's version, as a table does, and says if it is new.
bool ConfigIsNew(Owner& table) {
  RemoteConfig::CheckConfigVersion(table);
  Scheduler::Advance(0.5);
  return GameSetting::HaveNewConfig;
}

TEST(RemoteConfig, ANewVersionCountsOnceAndAFailedReadNotAtAll) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    Owner table;
    const auto isNew = [&] { return ConfigIsNew(table); };
    EXPECT_FALSE(isNew());
    cloud.Put({"Config", "ConfigVersion"}, 8);
    EXPECT_TRUE(isNew());
    EXPECT_FALSE(isNew());
    // With the network down the check reports nothing new and leaves the stored version at 8.
    cloud.network = TestCloud::Network::Down;
    EXPECT_FALSE(isNew());
    EXPECT_EQ(RemoteConfig::StoredVersion(), 8);
  });
}

TEST(RemoteConfig, TheVersionIsALongNumberAndOneStoredAsAPlainNumberStillReads) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    Owner table;
    const auto isNew = [&] { return ConfigIsNew(table); };
    // The version is saved here as a plain int, and an equal one in the cloud must not count as
    // new.
    MyPlayerDataSaver::SetInt("ConfigVersion", 8);
    cloud.Put({"Config", "ConfigVersion"}, 8);
    EXPECT_FALSE(isNew());
    // Above what 32 bits hold, and equal to 8 in its low 32 bits.
    constexpr int64_t LONG_VERSION = (int64_t{1} << 32) + 8;
    cloud.Put({"Config", "ConfigVersion"}, LONG_VERSION);
    EXPECT_TRUE(isNew());
    EXPECT_EQ(RemoteConfig::StoredVersion(), LONG_VERSION);
    EXPECT_FALSE(isNew());
  });
}

TEST(RemoteConfig, TheUltimateSwitchIsReadOnceARun) {
  for (const int first : {1, 2}) {
    InOwnProcess([first] {
      TestCloud& cloud = TestCloud::Install();
      Owner table;
      // The values are 1 then 2, or 2 then 1. The second must be ignored, so the answer depends on
      // `first` throughout.
      for (const int value : {first, 3 - first}) {
        cloud.Put({"Config", "QuenbyShowUlti"}, value);
        RemoteConfig::CheckShowUltimatePokerQuenby(table);
        Scheduler::Advance(1.5);
        EXPECT_EQ(RemoteConfig::ShowUltimateQuenby(), first == 1);
      }
    });
  }
}

}  // namespace
}  // namespace quenby
