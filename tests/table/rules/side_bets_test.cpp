/*
 * Checks how side bets classify cards and what they pay, at poker and at blackjack. Small servers
 * derived from the game's own take stakes of 10, settle one bet from given cards and report the
 * round's net, so a net of 130 means 13 to 1. Where a draw matters, the next cards are forced
 * beforehand, and they are used up in order across servers. The rankings themselves are also run
 * over every hand of a deck and compared with known counts.
 */
#include <gmock/gmock.h>

#include <map>

#include "cards/card_text.h"
#include "cards/card_utils.h"
#include "cards/poker_hand_counts.h"
#include "engine/core/random.h"
#include "support/app_test.h"
#include "table/rules/base_game_server_blackjack.h"
#include "table/rules/base_game_server_poker.h"
#include "table/rules/better_hands.h"
#include "table/rules/blackjack_bonuses.h"
#include "table/rules/poker_bonuses.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using testing::ElementsAre;
using testing::Pair;

enum Spot { SixCard, ThreeCard };

// Each pay row gives the lowest rank it covers and its odds, so 10 staked on a rank of 1900 nets
// 10 * 20000 = 200,000. The using line makes the two methods callable from the tests.
struct Poker : BaseGameServerPoker {
  Poker(const Stakes& stakes) {
    EXPECT_TRUE(ResetStartGame(stakes));
    SetSixCardPays({{1900, 20000}, {900, 1000}, {500, 15}});
    SetThreeCardPays({{900, 50}, {100, 1}});
  }
  using BaseGameServerPoker::GetResultSixCard, BaseGameServerPoker::GetResultThreeCard;
};

struct Blackjack : BaseGameServerBlackjack {
  Blackjack(Spanish21BetingPhase spot) { EXPECT_TRUE(ResetStartGame({{spot, 10}})); }
  using BaseGameServerBlackjack::CalculateAnyPairResult,
      BaseGameServerBlackjack::CalculateBetTheBustResult,
      BaseGameServerBlackjack::CalculatePush22Result, BaseGameServerBlackjack::GetMatchDealerResult;
};

TEST(SixCardBonus, DrawsItsCardOnlyForAStakeAndKnowsTheSuperRoyal) {
  InOwnProcess([] {
    const std::pair<const char*, int> cases[] = {{"9s", 200'000}, {"9h", 10'000}, {"8s", 10'000}};
    for (const auto& [sixth, net] : cases) {
      Random::ForceCards(Ids(sixth));
      Poker unstaked({{ThreeCard, 10}});
      // With no stake on the six card nothing may be drawn, which also leaves the forced card for
      // the staked server below to find.
      EXPECT_FALSE(unstaked.GetResultSixCard(Ids("As Ks Qs Js Ts"), SixCard, true).sixCardId);
      Poker server({{SixCard, 10}});
      EXPECT_EQ(server.GetResultSixCard(Ids("As Ks Qs Js Ts"), SixCard, true).sixCardId,
                Ids(sixth)[0]);
      EXPECT_EQ(server.GetRound().Net(), net) << sixth;
    }
  });
}

// Seven cards, as Mississippi Stud's Flush Rush rates them: the nine of the royal's suit makes it a
// super royal wherever it lies among the two cards left over.
TEST(SixCardBonus, SevenCardsKnowTheSuperRoyalWhereverItsNineLies) {
  const std::pair<const char*, int> cases[] = {{"As Ks Qs Js Ts 9s 2c", 1900},
                                               {"As Ks Qs Js Ts 2c 9s", 1900},
                                               {"As Ks Qs Js Ts 2c 9h", 900}};
  for (const auto& [cards, value] : cases) {
    EXPECT_EQ(GetSixCardBonusHandRank(Ids(cards)).HandRank(), value) << cards;
  }
}

// Every six of a deck, ranked by the engine and paid by each of the tables that the settings
// offer. The super royal takes four of the royals.
TEST(SixCardBonus, ReturnsWhatEverySixGivesOnEveryTable) {
  std::map<int, double> byBase;
  ForEachHand(6, [&](const CardIds& six) {
    ++byBase[CardUtils::GetBareRank(GetSixCardBonusHandRank(six).HandRank())];
  });
  std::map<int, double> expected;
  for (const auto& [category, count] : SIX_CARD_COUNTS.byCategory) expected[category * 100] = count;
  // The ace-to-nine run of each suit counts as a royal in the table of counts but has a rank of
  // its own here, so four hands move from one entry to the other.
  expected[CardHandRank::ROYAL_FLUSH_RANK] -= 4;
  expected[CardHandRank::SUPER_ROYAL_FLUSH_RANK] = 4;
  EXPECT_EQ(byBase, expected);

  // The share of all money staked that comes back, the stake included: a hand paid 15 to 1 returns
  // 16, and a hand with no pay row returns nothing. The tolerance is half a unit of the sixth
  // decimal.
  const double returns[] = {0.916154, 0.858016, 0.850943, 0.899520};
  const PayTableOption<int> option = SharedOptions::SixCardPays();
  ASSERT_EQ(option.lines.front().pays.size(), std::size(returns));
  for (size_t column = 0; column < std::size(returns); ++column) {
    const PayTable<int> pays = option.Column(column);
    double returned = 0;
    for (const auto& [base, count] : byBase) {
      if (const std::optional<Decimal> pay = pays.Find(base))
        returned += count * (pay->ToDouble() + 1);
    }
    EXPECT_NEAR(returned / SIX_CARD_COUNTS.hands, returns[column], 5e-7) << column;
  }
}

TEST(ThreeCardBonus, PaysByCategory) {
  InOwnProcess([] {
    using enum ThreeCardBonusWinType;
    // Pair is the win type here: the using enum in this scope hides the matcher of the same name.
    const std::tuple<const char*, ThreeCardBonusWinType, int> cases[] = {
        {"Ah Kh Qh", MiniRoyal, 500}, {"Qs Qd 4c", Pair, 10}, {"Ks 9d 4c", None, -10}};
    for (const auto& [cards, type, net] : cases) {
      Poker server({{ThreeCard, 10}});
      EXPECT_EQ(server.GetResultThreeCard(Ids(cards), ThreeCard).winType, type) << cards;
      EXPECT_EQ(server.GetRound().Net(), net) << cards;
    }
  });
}

TEST(BlackjackSideBets, ClassifyEveryThreeCardsOfOneDeck) {
  std::map<Blackjack213WinType, int> poker;
  std::map<BlackjackHot3WinType, int> hot;
  ForEachHand(3, [&](const CardIds& ids) {
    ++poker[Get213WinType(ids)];
    ++hot[GetHot3WinType(ids)];
  });
  // Twelve runs in four suits give 48 straight flushes, and 13 ranks with 4 threes each give 52.
  // Straights are 12 * 64 - 48 = 720 and flushes 4 * 286 - 48 = 1096, as the better hand takes the
  // 48. The last entry holds the remaining hands.
  EXPECT_THAT(poker, ElementsAre(Pair(Blackjack213WinType::StraightFlush, 48),
                                 Pair(Blackjack213WinType::ThreeOfKind, 52),
                                 Pair(Blackjack213WinType::Straight, 720),
                                 Pair(Blackjack213WinType::Flush, 1096), testing::_));
  EXPECT_EQ(hot[BlackjackHot3WinType::ThreeSevens], 4);
  EXPECT_EQ(hot[BlackjackHot3WinType::Suited21] + hot[BlackjackHot3WinType::Point21], 2008);

  using enum BlackjackHot3WinType;
  // An ace counts 11 unless that goes over 21. Ace, king, seven is therefore 18 and loses, ace,
  // nine, king is 20, and ace, five, three is 19. Of two aces one counts 11 and the other 1, so a
  // nine makes 21, while three aces stop at 13.
  const std::pair<const char*, BlackjackHot3WinType> aces[] = {
      {"As Kd 7c", Loss},     {"As 9d Kc", Point20}, {"As 5d 3c", Point19},
      {"As As 9s", Suited21}, {"As Ad 9s", Point21}, {"As Ad Ac", Loss}};
  for (const auto& [cards, type] : aces) EXPECT_EQ(GetHot3WinType(Ids(cards)), type) << cards;
}

TEST(BlackjackSideBets, PayStakeAndWinningsOnTheirOwnSpots) {
  InOwnProcess([] {
    using enum Spanish21BetingPhase;
    const auto net = [](Spanish21BetingPhase spot, auto settle) {
      Blackjack server(spot);
      settle(server);
      return server.GetRound().Net();
    };
    const int s8 = Ids("8s")[0], h8 = Ids("8h")[0], queen = Ids("Qd")[0], ace = Ids("Ad")[0];
    // Two eights against an eight pay together: the one of another suit brings 40, as the next
    // case shows alone, and the one of the same suit the other 90.
    EXPECT_EQ(net(MatchDealerUp, [&](auto& s) { s.GetMatchDealerResult(s8, h8, s8, true); }), 130);
    EXPECT_EQ(net(MatchDealerDown, [&](auto& s) { s.GetMatchDealerResult(ace, h8, s8, false); }),
              40);
    EXPECT_EQ(net(SideBetAnyPair, [&](auto& s) { s.CalculateAnyPairResult(s8, s8); }), 120);
    EXPECT_EQ(net(BetTheBust, [&](auto& s) { s.CalculateBetTheBustResult(ace, true); }), 35);
    EXPECT_EQ(net(BetTheBust, [&](auto& s) { s.CalculateBetTheBustResult(queen, true); }), 30);
    EXPECT_EQ(net(BetTheBust, [&](auto& s) { s.CalculateBetTheBustResult(queen, false); }), -10);
    // Each settling draws one of these. Two eights and the six make 22 and win; the ten then makes
    // 26 for the second server, which loses its stake.
    Random::ForceCards(Ids("6c Tc"));
    EXPECT_EQ(net(Push22, [&](auto& s) { s.CalculatePush22Result({s8, h8}); }), 110);
    EXPECT_EQ(net(Push22, [&](auto& s) { s.CalculatePush22Result({s8, h8}); }), -10);
  });
}

TEST(BetterHands, ListTheOutsOfEach) {
  // The second list holds the cards that may still come. Four hearts need the 3h, and two pairs
  // need a nine or a deuce. Four of a kind would take two more cards, so it is listed with no
  // single out, and the 4s helps nothing.
  EXPECT_THAT(GetHaveHigherRankThanStraight(Ids("9h 2h 9s 2c 5h Kh"), Ids("3h 9d 2d 4s")),
              ElementsAre(Pair(PokerHandType::FlushHeart, Ids("3h")),
                          Pair(PokerHandType::FullHouse, Ids("2d 9d")),
                          Pair(PokerHandType::FourOfKind, CardIds())));
}

}  // namespace
}  // namespace quenby
