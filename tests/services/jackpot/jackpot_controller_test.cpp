/*
 * Checks which poker hands map to a jackpot tier, and that the two jackpot counters reach their
 * own listeners. The counters live in a TestCloud, and their changes are looked at after a
 * scheduler step. The listeners are tied to an Owner, whose end must silence them.
 */
#include "services/jackpot/jackpot_controller.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/core/scheduler.h"
#include "support/app_test.h"
#include "support/test_cloud.h"

namespace quenby {
namespace {

using testing::ElementsAre;

TEST(JackpotController, PaysOnlyTheFiveTopHandsAndTheSuperRoyal) {
  using enum PokerHandType;
  using Tier = PokerJackpotType;
  // FiveKind and the wild hands win no tier, although they are rare hands too.
  const std::pair<PokerHandType, Tier> cases[] = {
      {RoyalFlush, Tier::RoyalFlush}, {StraightFlush, Tier::StraightFlush},
      {FourOfKind, Tier::FourOfKind}, {FullHouse, Tier::FullHouse},
      {Flush, Tier::Flush},           {SuperRoyal, Tier::SuperRoyal},
      {FiveKind, Tier::None},         {FiveWilds, Tier::None},
      {FiveAce, Tier::None},          {FlushHeart, Tier::None},
      {Straight, Tier::None},         {Highcard, Tier::None}};
  for (const auto& [hand, tier] : cases) {
    EXPECT_EQ(JackpotController::HandTypeToPokerJackpotType(hand), tier) << static_cast<int>(hand);
  }
}

// Each counter is heard by its own path, as whole numbers only, and only while its owner lives.
TEST(JackpotController, FollowsTheOverallAndTheBlackjackCountersApart) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    const CloudPath overall{"Jackpot", "Current", "Overall"};
    const CloudPath blackjack{"Jackpot", "Current", "Blackjack"};
    std::vector<int64_t> heardOverall, heardBlackjack;
    // The optional lets the test destroy the owner midway while the cloud and both lists live on.
    std::optional<Owner> owner(std::in_place);
    JackpotController::RequestSubcribeOverall(
        *owner, [&](int64_t value) { heardOverall.push_back(value); });
    JackpotController::RequestSubcribeBlackjack(
        *owner, [&](int64_t value) { heardBlackjack.push_back(value); });
    Scheduler::Step();
    // Whatever the subscriptions deliver at the start is dropped, so the lists below hold later
    // changes alone.
    heardOverall.clear();
    heardBlackjack.clear();

    // Of these three only 7000 is a whole number; the text and the empty value must not reach the
    // listener.
    for (const CloudValue& value : {CloudValue(7000), CloudValue("7001"), CloudValue()}) {
      cloud.Put(blackjack, value);
    }
    cloud.Put(overall, 9000);
    Scheduler::Step();
    EXPECT_THAT(heardBlackjack, ElementsAre(7000));
    EXPECT_THAT(heardOverall, ElementsAre(9000));

    // Both counters change after this, and neither list may grow.
    owner.reset();
    cloud.Put(overall, 9100);
    cloud.Put(blackjack, 7100);
    Scheduler::Step();
    EXPECT_THAT(heardOverall, ElementsAre(9000));
    EXPECT_THAT(heardBlackjack, ElementsAre(7000));
  });
}

}  // namespace
}  // namespace quenby
