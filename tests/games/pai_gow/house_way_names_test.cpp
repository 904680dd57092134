#include "games/pai_gow/house_way_names.h"

#include <gmock/gmock.h>

#include "engine/core/scheduler.h"
#include "games/pai_gow/house_way/house_way.h"
#include "games/pai_gow/house_way_selection_panel.h"
#include "services/cloud/remote_config.h"
#include "support/app_test.h"
#include "support/test_cloud.h"

namespace quenby {
namespace {

// The cloud's casino names replace the regions where it says so, the ways it leaves out are
// "Minesota", a failed read keeps the names learnt before, and the cloud can switch them off.
TEST(PaiGowHouseWayNames, ComeFromTheCloudWhenItSaysSo) {
  InOwnProcess([] {
    using namespace PaiGowHouseWayNames;
    TestCloud& cloud = TestCloud::Install();
    const CloudPath config{"Config", "PaigowPokerConfig"};
    const auto at = [&config](const char* key) {
      CloudPath path = config;
      path.emplace_back(key);
      return path;
    };
    cloud.Put(at("UseOnlineConfig"), 1);
    cloud.Put(at("HousewayName"), CloudValue::List{"Shakopee", "Ledyard", "Vancouver"});
    Owner owner;
    const auto load = [&owner] {
      Load(owner);
      Scheduler::Advance(5);
    };
    EXPECT_EQ(Get(5), "Atlantic City");
    RemoteConfig::CheckConfigVersion(owner);
    load();
    EXPECT_TRUE(UseOnlineConfig());
    EXPECT_EQ(Get(0), "Shakopee");
    EXPECT_EQ(Get(2), "Vancouver");
    EXPECT_EQ(Get(3), "Minesota");
    EXPECT_EQ(Get(static_cast<int>(PaiGowAiType::SimpleStrategy)), "Minesota");
    EXPECT_EQ(Get(11), "Minesota");
    EXPECT_EQ(DetailedHouseWayTitle(5), "House Way for Trump Plaza in Atlantic City.");

    cloud.network = TestCloud::Network::Down;
    load();
    EXPECT_EQ(Get(1), "Ledyard");

    cloud.network = TestCloud::Network::Up;
    cloud.Put(at("UseOnlineConfig"), 0);
    load();
    EXPECT_FALSE(UseOnlineConfig());
    EXPECT_EQ(Get(0), "Minesota");
    EXPECT_EQ(Get(1), "Connecticut");
    EXPECT_EQ(DetailedHouseWayTitle(5), "House Way for casinos in Atlantic City.");
  });
}

}  // namespace
}  // namespace quenby
