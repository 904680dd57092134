/*
 * Checks what the Ultimate Texas Hold'em table pays and advises, across its variants. Fixed deals
 * run as one-round lab plans and their nets are compared with hand-worked sums, while side bets
 * are also counted over the whole deck and sampled at random, so that the pay tables and the
 * dealing code confirm each other. The hint tests call the advice functions directly, then drive a
 * server through two checks to the river. The side-bet deals rely on the settings stored for their
 * own row, since a stored pay table changes the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_text.h"
#include "cards/poker_hand_counts.h"
#include "engine/core/random.h"
#include "games/holdem_dealer/shared/hole_card_odds.h"
#include "games/holdem_dealer/ultimate/ultimate_hints.h"
#include "games/holdem_dealer/ultimate/ultimate_pay_options.h"
#include "games/holdem_dealer/ultimate/ultimate_pay_tables.h"
#include "games/holdem_dealer/ultimate/ultimate_records.h"
#include "games/holdem_dealer/ultimate/ultimate_texas_holdem_server.h"
#include "lab/player.h"
#include "launch/launch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum UltimateTexasHoldemVariant;
using Play = std::vector<std::string>;

// Decision lists answer the betting rounds in order: bet4 comes before the flop, a check passes a
// round, bet2 answers the flop, and bet1 or fold closes the river.
const Play BET4{"bet4"};
const Play CALL{"check", "check", "bet1"};
const Play FOLD{"check", "check", "fold"};

// One bet of 10.
struct Case {
  UltimateTexasHoldemVariant variant;
  // Names the bet that the 10 goes on. An "ante" net also takes in the blind and the raise, so
  // folding loses 20; a side bet's net leaves those out.
  const char* stake;
  // May name fewer cards than the hand uses when the rest cannot change the result, as with "Ks
  // Kh" for the hole card bonus.
  const char* cards;
  Play play;
  // Profit over the stake, not the amount handed back: a 7 to 1 win on 10 is 70, a lost side bet
  // is -10 and a push is 0.
  int net;
  // Preference keys with their stored values, as text. Left empty, the row runs on the default pay
  // tables.
  std::vector<std::pair<std::string, std::string>> settings = {};
};

lab::Plan PlanOf(UltimateTexasHoldemVariant variant, const char* stake, int amount, Play play) {
  return {.scene = "UltimateTexasHoldem",
          .variant = static_cast<int>(variant),
          .stakes = {{stake, amount}},
          .play = std::move(play)};
}

void ExpectNets(const std::vector<Case>& cases) {
  for (const auto& [variant, stake, cards, play, net, settings] : cases) {
    lab::Plan plan = PlanOf(variant, stake, 10, play);
    // PlanOf takes no settings, so a row's own pay tables have to be put in before the round is
    // played.
    plan.settings = settings;
    EXPECT_EQ(lab::PlayRound(plan, Ids(cards)), net)
        << plan.variant << " " << stake << " " << cards;
  }
}

// The player's two cards, the board, and the dealer's two.
constexpr char FLUSH_WINS[] = "Ah Kh  Qh 9h 2h Tc 4s  Qd 9c";
// The dealer's queens fill up with the board's queen and nines, and the full house beats the
// ace-high flush.
constexpr char FLUSH_LOSES[] = "Ah Kh  Qh 9h 2h 9c 4s  Qd Qc";
// Three nines lose to the dealer's nine-to-king straight.
constexpr char TRIPS_LOSE[] = "9s 9d  9h Tc Jd 2s 4c  Qh Kh";
// The ace of hearts makes a flush only with four board cards. Where both hole cards must play, the
// player has just ace high against a pair of queens.
constexpr char BOARD_FLUSH[] = "Ah 3c  Qh 9h 2h 7h 4s  Qd 8c";
// The royal flush lies on the board, so both sides hold the same hand.
constexpr char TIE[] = "2s 3d  Ah Kh Qh Jh Th  2c 4d";

// Sums are written as ante + blind + raise. A winning flush pays the blind 3 to 2, hence 15, while
// a winning pair of aces leaves it a push. A dealer without a pair does not qualify, which returns
// the ante, yet blind and raise still settle: the straight earns 0 + 10 + 40. In HeadUp the second
// bet pays 80 on a beaten flush, and nothing on beaten trips.
TEST(UltimateTexasHoldemServer, SettlesAnteBlindAndPlay) {
  ExpectNets({
      {Standard, "ante", FLUSH_WINS, BET4, 10 + 15 + 40},
      {Standard, "ante", FLUSH_WINS, {"check", "bet2"}, 10 + 15 + 20},
      {Standard, "ante", FLUSH_WINS, FOLD, -20},
      {Standard, "ante", "As Ad  Qh 9h 2h Tc 4s  Qd 7c", CALL, 10 + 0 + 10},
      {Standard, "ante", "8s 7d  6h 5h 4c Js 2d  Kd 9c", BET4, 0 + 10 + 40},  // not qualified
      {Standard, "ante", "8s 3d  6h Qh 4c Js 2d  Kd 9c", BET4, 0 - 10 - 40},  // nor here
      {Standard, "ante", FLUSH_LOSES, BET4, -60},
      {Standard, "ante", TIE, BET4, 0},
      {HeadUp, "ante", FLUSH_LOSES, {"bet3"}, -10 + 80 - 30},
      {HeadUp, "ante", FLUSH_LOSES, FOLD, -20},
      {HeadUp, "ante", TRIPS_LOSE, {"bet3"}, -50},
      {Standard, "ante", BOARD_FLUSH, BET4, 65},
      {Auckland, "ante", BOARD_FLUSH, BET4, -60},
      {Auckland, "ante", "Qd 8c  Qh 9h 2h 7h 4s  Ah 3c", BET4, 40},  // the dealer's too
  });
}

TEST(UltimateTexasHoldemServer, SettlesTheSideBets) {
  using namespace PlayerPrefKey;
  constexpr char RED_ACES[] = "Ad Ah  2h 5s 9c Td 3h  As Ac";
  // Trips pays a folded or beaten flush in Standard, but Florida does not pay the beaten one. The
  // bad beat needs the hand played out and one side beaten, so a fold loses it, and so does a
  // straight shared on the board. The eights bonus ignores the dealer's cards: a pair of eights
  // there still leaves -10.
  ExpectNets({
      {Standard, "trips", FLUSH_LOSES, FOLD, 70},
      {Standard, "trips", FLUSH_LOSES, FOLD, 60, {{UltimateTexasHoldemTripPayTable, "2"}}},
      // A stored table the settings do not offer pays as the last trips table, the second bad beat.
      {Standard, "trips", FLUSH_LOSES, FOLD, 60, {{UltimateTexasHoldemTripPayTable, "0"}}},
      {Standard, "trips", FLUSH_LOSES, FOLD, 60, {{UltimateTexasHoldemTripPayTable, "7"}}},
      {Auckland, "trips", BOARD_FLUSH, FOLD, -10},
      {Florida, "trips", FLUSH_WINS, FOLD, 80},
      {Florida, "trips", TIE, BET4, 500},
      {Florida, "trips", FLUSH_LOSES, FOLD, -10},

      {Standard, "badbeat", TRIPS_LOSE, BET4, 90},
      {Standard, "badbeat", "Qd Qc  Qh 9h 2h 9c 4s  Ah Kh", BET4, 300},  // the dealer is beaten
      {Standard, "badbeat", FLUSH_LOSES, BET4, 250, {{UltimateTexasHoldemBadBeatPayTable, "2"}}},
      {Standard, "badbeat", FLUSH_LOSES, BET4, 250, {{UltimateTexasHoldemBadBeatPayTable, "0"}}},
      {Standard, "badbeat", FLUSH_LOSES, BET4, 250, {{UltimateTexasHoldemBadBeatPayTable, "3"}}},
      {Standard, "badbeat", FLUSH_LOSES, FOLD, -10},
      {Standard, "badbeat", FLUSH_WINS, BET4, -10},
      {Standard, "badbeat", "2s 3d  9h Tc Jd Qs Kc  2c 4d", BET4, -10},
      {HeadUp, "badbeat", TRIPS_LOSE, CALL, -10},

      {Standard, "sixcard", "9h Th  Ah Kh Qh Jh 3s  2c 4d", FOLD, 100'000},
      {Standard, "sixcard", TRIPS_LOSE, FOLD, 70},
      {Standard, "sixcard", "9s 9d  Ah Kc 5h 3s 9h  2c 4d", FOLD, -10},  // the river does not count

      {Standard, "holecard", RED_ACES, FOLD, 10'000},
      {Standard, "holecard", RED_ACES, FOLD, 300, {{HoleCardBonusPayTable, "1"}}},
      {Standard, "holecard", RED_ACES, FOLD, 1000, {{HoleCardBonusPayTable, "2"}}},
      {Standard, "holecard", RED_ACES, FOLD, 300, {{HoleCardBonusPayTable, "3"}}},
      {Standard, "holecard", "As Ah", FOLD, 250, {{HoleCardBonusPayTable, "4"}}},
      {Standard, "holecard", "Ks Kh", FOLD, 40, {{HoleCardBonusPayTable, "2"}}},
      {Standard, "holecard", "Js Ah", FOLD, 100, {{HoleCardBonusPayTable, "5"}}},

      {Holdem88, "bonus88", "8s 8d  8h 8c 2d 3s 5c", FOLD, 2000},
      {Holdem88, "bonus88", "8s Kd  8h 8c 8d 3s 5c", FOLD, 1000},
      {Holdem88, "bonus88", "8s 8d  8h Kc 2d 3s 5c", FOLD, 300},
      {Holdem88, "bonus88", "8s Kd  8h 8c 2d 3s 5c", FOLD, 200},
      {Holdem88, "bonus88", "As Kd  8h 8c 2d 3s 5c", FOLD, 40},
      {Holdem88, "bonus88", "8s Kd  9h 9c 2d 3s 5c", FOLD, 20},
      {Holdem88, "bonus88", "As Kd  8h 9c 2d 3s 5c  8s 8d", FOLD, -10},
      {Standard, "bonus88", "8s 8d", FOLD, 0},  // not taken
  });
}

TEST(UltimateTexasHoldemServer, SettlesDjWild) {
  // Dealt in turn, the player first.
  constexpr char WILD_QUADS[] = "Qh 5s  Qd 6d  Jo 9c  2c Ks  7h 3d";
  // The player's five cards are the four deuces and the joker, for which the blind pays 1000 to 1.
  constexpr char FIVE_WILDS[] = "2h 5s  2d 6d  Jo 9c  2c Ks  2s 3d";
  // Three queens without a wild card lose to the dealer's straight, which a deuce completes. Trips
  // pays them 70, more than the 60 for the wild four queens.
  constexpr char NATURAL_TRIPS_LOSE[] = "Qh 5s  Qd 6d  Qs 7c  4c 8s  7h 2d";
  ExpectNets({
      {DjWild, "ante", WILD_QUADS, {"play"}, 10 + 40 + 20},  // no dealer fails to qualify
      {DjWild, "ante", WILD_QUADS, {"fold"}, -20},
      {DjWild, "ante", FIVE_WILDS, {"play"}, 10 + 10'000 + 20},
      {DjWild, "ante", NATURAL_TRIPS_LOSE, {"play"}, -40},
      {DjWild, "ante", "Ah As  Kd Kc  9s 9c  4c 4s  7h 7d", {"play"}, 0},
      {DjWild, "trips", WILD_QUADS, {"fold"}, 60},
      {DjWild, "trips", FIVE_WILDS, {"fold"}, 20'000},
      {DjWild, "trips", NATURAL_TRIPS_LOSE, {"fold"}, 70},
      {DjWild,
       "trips",
       NATURAL_TRIPS_LOSE,
       {"fold"},
       60,
       {{PlayerPrefKey::UltimateTexasHoldemTripDjWildPayTable, "4"}}},
      {DjWild, "sixcard", WILD_QUADS, {"fold"}, 0},  // not taken
  });
}

TEST(UltimateTexasHoldemServer, AnyListOfDecisionsThatAreOnOfferEndsTheHand) {
  ExpectNets({
      {Standard, "trips", FLUSH_WINS, {}, 70},
      {Standard, "ante", FLUSH_WINS, {"check"}, -20},
      {Standard, "ante", FLUSH_WINS, {"bet4", "bet1"}, 65},
  });
  // A decision that is not on offer is refused rather than skipped. DjWild takes "play" or "fold",
  // so "bet4" throws.
  EXPECT_THROW(lab::PlayRound(PlanOf(DjWild, "ante", 10, BET4), {}), UsageError);
}

// Trips is paid on the player's best five of seven alone, and the hole card bonus on the two hole
// cards with the dealer's, so both are counted over every deal, with the table's own pays.
TEST(UltimateTexasHoldemServer, SideBetsReturnWhatTheDeckGives) {
  const UltimatePays pays = UltimatePayOptions::Chosen(Standard);
  // CountedReturn includes the stake, so 1 is taken off to leave the player's edge. The tolerance
  // is half a unit in the sixth decimal, the last one written.
  EXPECT_NEAR(CountedReturn(SEVEN_CARD_COUNTS, pays.trips) - 1, -0.034979, 5e-7);
  // Every trips table that the settings offer.
  const PayTableOption<int> trips = UltimatePayOptions::Trips();
  const double tripsReturns[] = {-0.034979, -0.019040, -0.009018, -0.061808};
  // Stops the test if a table is added or removed without its figure, before a column is read that
  // does not exist.
  ASSERT_EQ(trips.lines.front().pays.size(), std::size(tripsReturns));
  for (size_t column = 0; column < std::size(tripsReturns); ++column) {
    EXPECT_NEAR(CountedReturn(SEVEN_CARD_COUNTS, trips.Column(column)) - 1, tripsReturns[column],
                5e-7)
        << column;
  }
  EXPECT_NEAR(ExactHoleCardReturn(pays.holeCard) - 1, -0.085406, 5e-7);
  // Every hole card table, those that pay red aces and an ace with a face card among them.
  const PayTableOption<HoleCardWinType> holeCard = UltimatePayOptions::HoleCard();
  const double holeCardReturns[] = {-0.085406, -0.088989, -0.046757,
                                    -0.045249, -0.049020, -0.067873};
  ASSERT_EQ(holeCard.lines.front().pays.size(), std::size(holeCardReturns));
  for (size_t column = 0; column < std::size(holeCardReturns); ++column) {
    EXPECT_NEAR(ExactHoleCardReturn(holeCard.Column(column)) - 1, holeCardReturns[column], 5e-7)
        << column;
  }
  // And the engine names every two hole cards as they are counted, on every table.
  for (size_t column = 0; column < std::size(holeCardReturns); ++column) {
    const PayTable<HoleCardWinType> table = holeCard.Column(column);
    for (int a = 0; a < Card::DECK_SIZE; ++a) {
      for (int b = a + 1; b < Card::DECK_SIZE; ++b) {
        CardIds aces, others;
        for (int id = 0; id < Card::DECK_SIZE; ++id) {
          // Ids run four to a rank with the aces first, so id / 4 == 0 picks ids 0 to 3. With 0
          // and 1 in the hole, the dealer's aces are 2 and 3.
          if (id != a && id != b) (id / 4 == 0 ? aces : others).push_back(id);
        }
        for (const bool dealerHasAces : {false, true}) {
          if (dealerHasAces && aces.size() < 2) continue;
          const CardIds& dealer = dealerHasAces ? aces : others;
          // One holding can make several rows. The first of them in the table's own order is the
          // one paid, so the order of rows matters; if none is listed, the result must be Loss.
          const std::set<HoleCardWinType> made = HoleCardRowsMade(a, b, dealerHasAces);
          const auto row =
              std::ranges::find_if(table, [&](const auto& r) { return made.contains(r.key); });
          EXPECT_EQ(GetHoleCardWinType({a, b}, {dealer[0], dealer[1]}, table),
                    row == table.end() ? HoleCardWinType::Loss : row->key)
              << column << " " << a << " " << b;
        }
      }
    }
  }
  const lab::Odds odds = lab::MeasureOdds(PlanOf(Standard, "holecard", 1, BET4), 200'000);
  // A right result strays beyond 4.5 standard errors only about 7 times in a million, so a failure
  // here points to the dealing or the pays, not to luck.
  EXPECT_NEAR(odds.mean, -0.085406, 4.5 * odds.standardError);
}

// The 88 bonus goes by the eights among the hole cards and among all seven: every deal is counted
// by how many of each it holds.
TEST(UltimateTexasHoldemServer, Bonus88ReturnsWhatTheDeckGives) {
  using enum UltimateTexasHoldemBonus88WinType;
  // Multiplying before dividing keeps each step a whole number: choose(4, 2) goes 4, then 4 * 3 /
  // 2 = 6. The totals stay small enough for a double to hold exactly.
  const auto choose = [](int n, int k) {
    double ways = 1;
    for (int i = 0; i < k; ++i) ways = ways * (n - i) / (i + 1);
    return ways;
  };
  double returned = 0, deals = 0;
  for (int held = 0; held <= 2; ++held) {
    for (int onBoard = 0; held + onBoard <= 4; ++onBoard) {
      // Eights and other cards are chosen apart, for the hole and then the board. The hole uses 2
      // - held of the 48 others, which leaves 46 + held: with one eight held, 47 remain.
      const double ways = choose(4, held) * choose(48, 2 - held) * choose(4 - held, onBoard) *
                          choose(46 + held, 5 - onBoard);
      const int all = held + onBoard;
      // The order of tests decides overlaps. Two eights held with one on the board make three, but
      // count as the pocket pair, which pays 300 on 10 rather than 200. A lone eight on the board
      // loses.
      const auto outcome = all == 4    ? (held == 2 ? Four8Poket8 : Four8)
                           : held == 2 ? Poket8
                           : all == 3  ? Three8
                           : all == 2  ? Two8
                           : held == 1 ? One8InHole
                                       : Lose;
      // An outcome without a pay adds nothing; a paid one returns its odds and the stake.
      if (const std::optional<Decimal> pay = BONUS_88_PAYS.Find(outcome))
        returned += ways * (pay->ToDouble() + 1);
      deals += ways;
    }
  }
  // The classes must cover each deal exactly once, or the return below would be divided by the
  // wrong total.
  EXPECT_EQ(deals, choose(52, 2) * choose(50, 5));
  EXPECT_NEAR(returned / deals - 1, -0.059230, 5e-7);
  const lab::Odds odds = lab::MeasureOdds(PlanOf(Holdem88, "bonus88", 1, BET4), 200'000);
  EXPECT_NEAR(odds.mean, -0.059230, 4.5 * odds.standardError);
}

TEST(UltimateTexasHoldemServer, ReturnsWhatWasCountedExactly) {
  // The ante's figure belongs to raising four times on every hand, whatever the cards, so it is
  // far worse than careful play would give.
  const std::pair<lab::Plan, double> returns[] = {{PlanOf(Standard, "trips", 1, BET4), -0.034979},
                                                  {PlanOf(DjWild, "trips", 1, {"fold"}), -0.031787},
                                                  {PlanOf(Standard, "ante", 1, BET4), -0.407047}};
  for (const auto& [plan, exact] : returns) {
    const lab::Odds odds = lab::MeasureOdds(plan, 200'000);
    EXPECT_NEAR(odds.mean, exact, 4.5 * odds.standardError) << exact;
  }
}

TEST(UltimateHints, AdviseAlikeWhicheverHoleCardComesFirst) {
  using enum UltimateTexasHoldemAction;
  // Rows come in pairs around a threshold: an offsuit king raises with a five but not a four.
  // After the flop, a pair or flush must owe something to the hole cards, until a whole flush on
  // the board earns a call.
  const std::pair<const char*, UltimateTexasHoldemAction> cases[] = {
      {"Ks 4d", Check},
      {"Ks 4s", Raise},
      {"Ks 5d", Raise},
      {"Qs 6s", Raise},
      {"Qs 5s", Check},
      {"Qs 8d", Check},
      {"Js Td", Raise},
      {"Js 8s", Raise},
      {"Js 9d", Check},
      {"2s 2d", Check},
      {"3s 3d", Raise},
      {"As 2d", Raise},
      {"Ts 9s", Check},
      {"Ks 2d  Kh 7c 9d", Raise},
      {"Ks 2d  2h 7c 9d", Raise},
      {"2s 2d  Kh 7c 9d", Check},
      {"Ks 2d  7h 7c 9d", Check},
      {"Ts Kd  2s 7s 9s", Raise},
      {"4s Kd  2s 7s 9s", Check},
      {"Ks 2d  2h 7c 9d Jh 4s", Call},
      {"Ks 2d  7h 7c 9d 9h 4s", Fold},
      {"Ks 2d  3h 7c 9d Jh 4s", Fold},
      {"Ks 2d  3h 7h 9h Jh 4h", Call},
  };
  for (const auto& [text, hint] : cases) {
    CardIds cards = Ids(text);
    for (int order = 0; order < 2; ++order) {
      // Swapping comes before the check, so the first pass tries the reversed order and the second
      // the order as written.
      std::swap(cards[0], cards[1]);
      const CardIds hole{cards[0], cards[1]};
      const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(cards);
      // Two cards ask for the advice before the flop, five for the advice on the flop, and seven
      // for the river's.
      const auto given = cards.size() == 2   ? GetHintFlop(hole)
                         : cards.size() == 5 ? GetHintTurn(hole, hand)
                                             : GetHintRiver(hole, hand);
      EXPECT_EQ(given, hint) << text;
    }
  }
}

// At the river the advice reads the best five of the seven in Auckland too, where the hand itself
// must use both hole cards: a flush on the board is worth a call.
TEST(UltimateHints, TheRiversAdviceReadsTheBestFiveOfSevenInEveryVariant) {
  using enum UltimateTexasHoldemAction;
  // The wallet is a singleton and the forced cards are set through a static call, so a separate
  // process keeps both from reaching other tests.
  InOwnProcess([] {
    UserController::GetInstance().SetBankRoll(1000);
    for (const auto variant : {Standard, Auckland}) {
      UltimateTexasHoldemServer::Client nobody;
      UltimateTexasHoldemServer server(nobody);
      server.SetPays(UltimatePayOptions::Chosen(variant));
      // Must precede the start request, which deals these cards: two for the player, five for the
      // board, two for the dealer.
      Random::ForceCards(Ids("Ks 2d  3h 7h 9h Jh 4h  Qd 8c"));
      server.RequestStartGame({{UltimateTexasHoldemBettingPhase::Ante, 10}}, variant);
      // The two checks pass the rounds before and after the flop, leaving the river decision open
      // for the hint.
      server.RequestCheck();
      server.RequestCheck();
      // With both hole cards in play, Auckland's own hand is only king high. The call comes from
      // the five hearts on the board.
      EXPECT_EQ(server.GetHint(), Call) << static_cast<int>(variant);
    }
  });
}

}  // namespace
}  // namespace quenby
