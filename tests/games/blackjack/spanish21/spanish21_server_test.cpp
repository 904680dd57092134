/*
 * Checks the rules engine against forced cards, hand-worked results and exactly counted odds. The
 * first tests hand a plan of stakes and named actions to the lab, which plays whole rounds and
 * gives back the net result or the measured odds. The gauge test drives a ShoeGauge alone, draw by
 * draw. The tests after it use Table, a client wired straight to a server, and look at the state
 * between one request and the next. There the cards must be forced before the deal is requested,
 * and the actions must follow the order in which the hands come up.
 */
#include "games/blackjack/spanish21/spanish21_server.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <optional>

#include "cards/blackjack/blackjack_pay_tables.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "games/blackjack/shared/dealer_finals.h"
#include "games/blackjack/shared/three_card_side_bet_odds.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby {
namespace {

using Spanish21Action::Hit, Spanish21Action::Stand, Spanish21Action::Split;
using enum BlackjackVariant;
using testing::ElementsAre;
using Settings = std::vector<std::pair<std::string, std::string>>;
using StakeList = std::map<std::string, Decimal, std::less<>>;

// Goes with every measured plan here, because the results are held against figures counted from a
// full shoe.
const Settings FRESH_SHOE{{"Spanish21ShuffleMode", "0"}};

// Stakes are keyed by the bet's name and play lists the actions by name in the order they are
// taken. With no settings given, the plan carries an empty list.
lab::Plan PlanOf(BlackjackVariant variant, StakeList stakes, std::vector<std::string> play,
                 Settings settings = {}) {
  return {.scene = "Spanish21",
          .variant = static_cast<int>(variant),
          .settings = settings,
          .stakes = stakes,
          .play = play};
}

// The up card, the hole card, the player's cards, and then the draws in the order of play.
TEST(Spanish21Server, SettlesEveryRuleSet) {
  // In the Blackjack Switch rows the player's four cards go to the two hands in turn. Ks 6s 5s Kc
  // makes K-5 and 6-K, the switch turns them into K-K and 6-5, and the doubled 11 draws the jack:
  // 10 + 20 = 30.
  const struct {
    const char* what;
    BlackjackVariant variant;
    const char* cards;
    // An empty list means that the round must end by itself, as it does with a natural.
    std::vector<std::string> play;
    // The gain or loss over all the stakes together, with the player's own money back counting as
    // nothing. The rescue shows it: 10 doubled to 20, half of that returned, so -10. Where the
    // house lays the stake, a win counts and a loss costs nothing.
    Decimal net;
    // Rows that leave this out play for 10. An ante of 5 is used where halves must stay exact:
    // insurance then costs 2.5, wins 5 and cancels the lost ante.
    StakeList stakes = {{"ante", 10}};
  } cases[] = {
      {"a natural beats a dealer blackjack", Standard, "As Ks Ac Kc", {}, 15},
      {"the Super Bonus", Standard, "7s Ks 7c 7d 7h", {"hit"}, 2000},
      {"a Super Bonus is at least 1000", Standard, "7s Ks 7c 7d 7h", {"hit"}, 1000, {{"ante", 2}}},
      {"a five-card 21 beats a dealer 21",
       Standard,
       "5d 6s 2s 3s 4s 5c 7s Ks",
       {"hit", "hit", "hit"},
       15},
      {"a doubled 21 wins even money on the doubled stake",
       Standard,
       "5d 6s 5s 6c Kc Ks",
       {"double"},
       20},
      {"an odd stake's natural is paid exactly", Standard, "9s 8s Ac Kc", {}, 7.5_m, {{"ante", 5}}},
      {"a surrender gives back an exact half",
       Standard,
       "9s 8s Ks 6s",
       {"surrender"},
       -2.5_m,
       {{"ante", 5}}},
      {"a rescue gives back half the doubled stake",
       Standard,
       "9s 8s Ks 6c 2s",
       {"double", "rescue"},
       -10},
      {"each redouble doubles the whole stake",
       Standard,
       "9s 8s 2s 3s 4s 5c",
       {"double", "double", "stand"},
       -40},
      {"insurance on a half ante", Standard, "As Ks 9s 8s", {"insure"}, 0, {{"ante", 5}}},
      {"a free split and a free double",
       FreeBetBlackjack,
       "6s Ks 8s 8c Js 3s Jc Jd",
       {"freesplit", "stand", "freedouble"},
       30},
      {"a free split wins the house's stake",
       FreeBetBlackjack,
       "6s Ks 8s 8c Ks Qs Kd",
       {"freesplit", "stand", "stand"},
       20},
      {"a free split free-doubled pushes for nothing",
       FreeBetBlackjack,
       "9s 9c 8s 8c Ks 2s 8d",
       {"freesplit", "stand", "freedouble"},
       0},
      {"a dealer 22 pushes", FreeBetBlackjack, "6s Ks 9s Ts 6c", {"stand"}, 0},
      {"a burned 20 is dealt again", Burn20, "Ks Qs Kc Qc 9s 8s", {"stand"}, 10},
      {"an unsuited blackjack stands and ends the round", Burn20, "Ks Ad 9s 8s", {}, -10},
      {"a dealer 16 pushes a 20", DoubleUp, "6s Ks Kc Qc", {"stand"}, 0},
      {"a doubled-up tie keeps half", DoubleUp, "8s Ks 9s 9c", {"doubleup"}, -10},
      {"a tie loses with both cards shown", DoubleExposure, "9s Ks 9c Kc", {"stand"}, -10},
      {"a tie loses in Caribbean 21", Caribbean21, "9s Ks 9c Kc", {"stand"}, -10},
      {"Caribbean 21 insurance pays 9 to 1",
       Caribbean21,
       "As Ks 9s 9c Kc",
       {"stand"},
       8,
       {{"ante", 10}, {"c21insurance", 2}}},
      {"a second chance wins against a dealer 23",
       SecondChanceBlackjack,
       "7s 6s Ks 6c Kc Qs",
       {"hit"},
       10},
      {"and loses against a dealer 22", SecondChanceBlackjack, "7s 6s Ks 6c Kc 9s", {"hit"}, -10},
      {"a switch", BlackjackSwitch, "9s 8s Ks 6s 5s Kc Js", {"switch", "stand", "double"}, 30},
      {"one Bet the Bust for both hands",
       BlackjackSwitch,
       "As 5s Ks Kc Qs Qc Kd Kh",
       {"decline", "stand", "stand"},
       37.5_m,
       {{"ante", 10}, {"betthebust", 5}}},
      {"insurance on both hands costs a whole ante",
       BlackjackSwitch,
       "As Ks 9s 8s 2s 3s",
       {"insure"},
       0},
      {"three cards push a dealer who does not qualify",
       ThreeCardBlackjack,
       "Ks 6s 9c Kc 5d 6c",
       {"play"},
       0},
      {"but a natural wins the ante", ThreeCardBlackjack, "Ks 6s Ac Kc 5d 6c", {"play"}, 10},
      {"the Three Card variant takes no Push 22",
       ThreeCardBlackjack,
       "Ks 6s Ac Kc 5d 6c",
       {"fold"},
       -10,
       {{"ante", 10}, {"push22", 5}}},
      {"a double on a lone ace ends the hand",
       DoubleMadness,
       "9s 8s As 5s",
       {"double", "double"},
       -20},
  };
  for (const auto& round : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(round.variant, round.stakes, round.play), Ids(round.cards)),
              round.net)
        << round.what;
  }
}

// Every return is worked out twice, once by counting the combinations and once by playing rounds
// through the server, so an error in a pay table and one in the settling show up apart.
TEST(Spanish21Server, ReturnsTheExactOddsOfItsSideBets) {
  // The match against the hole card returns what the match against the up card does, the four
  // cards being alike.
  const struct {
    const char* bet;
    // The name that the exact count knows the bet by. It differs from the bet's own in the
    // matchdown row alone.
    const char* counted;
    double exact;
  } sideBets[] = {{"match", "match", -0.030555},
                  {"matchdown", "match", -0.030555},
                  {"21+3", "21+3", -0.133720},
                  {"anypair", "anypair", -0.083624},
                  {"hot3", "hot3", -0.029862}};
  // Six decks without their tens.
  std::vector<int> deck;
  for (int id = 0; id < Card::DECK_SIZE; ++id) {
    // Ids run four to a rank, so this leaves out 36 to 39 and keeps 48 cards. The list is a single
    // deck, and the number of decks goes to the count separately.
    if (id / 4 != 9) deck.push_back(id);
  }
  Random::Seed(21);
  for (const auto& [bet, counted, exact] : sideBets) {
    EXPECT_NEAR(ExactThreeCardReturn(counted, deck, 6), exact, 1e-6) << bet;
    // The side bet is staked at 1 with no ante beside it, so the mean is directly its return per
    // unit.
    const lab::Odds odds =
        lab::MeasureOdds(PlanOf(Standard, {{bet, 1}}, {"stand"}, FRESH_SHOE), 150'000);
    // The tolerance follows the spread of each bet, so a bet with rare, large pays gets more room
    // than one with small, frequent pays.
    EXPECT_NEAR(odds.mean, exact, 4 * odds.standardError) << bet;
  }

  // The other Match the Dealer and Any Pair tables that the settings offer. Without the tens, two
  // of the Any Pair tables return more than the stake.
  const struct {
    const char* bet;
    // Picks the pay table in the exact count. The loop above leaves this argument at its default.
    size_t table;
    double exact;
  } tables[] = {{"match", 1, -0.051461},
                {"anypair", 1, 0.041812},
                {"anypair", 2, -0.031359},
                {"anypair", 3, 0.017422}};
  for (const auto& [bet, table, exact] : tables) {
    // The figures are rounded to six decimals, so half a unit of the last one is the closest they
    // can be held to.
    EXPECT_NEAR(ExactThreeCardReturn(bet, deck, 6, table), exact, 5e-7) << bet << table;
  }

  // Push 22 by the dealer's final total, over every two of the player's and every draw of the
  // dealer's, who stands on any 17 and plays out the hand whatever the player holds.
  const ShoeValues shoe{24, 24, 24, 24, 24, 24, 24, 24, 24, 72};
  // Nine values of 24 and one of 72 give 288. The total is kept as a double so that the divisions
  // below are not cut to whole numbers.
  const double cards = std::accumulate(shoe.begin(), shoe.end(), 0);
  // Gathers what comes back per unit staked, the stake itself included. The stake is taken off
  // once, at the comparison.
  double push22Return = 0;
  for (int first = 0; first < 10; ++first) {
    for (int second = 0; second < 10; ++second) {
      ShoeValues left = shoe;
      const double chance = left[first]-- / cards * left[second]-- / (cards - 1);
      for (const auto& [total, final] : DealerFinals(left, 17)) {
        // A total that the pay table doesn't list loses the bet, and so adds nothing to the sum.
        if (const std::optional<Decimal> pay = PUSH_22_PAYS.Find(total))
          push22Return += chance * final * (pay->ToDouble() + 1);
      }
    }
  }
  EXPECT_NEAR(push22Return - 1, -0.115129, 5e-7);
  const lab::Odds push22 =
      lab::MeasureOdds(PlanOf(Standard, {{"push22", 1}}, {"stand"}, FRESH_SHOE), 150'000);
  EXPECT_NEAR(push22.mean, -0.115129, 4 * push22.standardError);
}

// Bet the Bust is laid after the dealer's check, and never beside a natural, so a round pays it
// by the up card when the dealer busts, and otherwise loses it or never lays it.
TEST(Spanish21Server, BetTheBustReturnsWhatEveryDrawGives) {
  const ShoeValues shoe{24, 24, 24, 24, 24, 24, 24, 24, 24, 72};
  const double cards = std::accumulate(shoe.begin(), shoe.end(), 0);
  double perRound = 0;
  // Values run from 1, the ace, to 10, which stands for all the ten-valued cards. The shoe is
  // indexed from 0, hence the subtractions below.
  for (int first = 1; first <= 10; ++first) {
    for (int second = 1; second <= 10; ++second) {
      // An ace with a ten-valued card is a natural, and the bet is never laid beside one. The sum
      // alone would also skip hands such as 5 and 6. The skipped chance is not shared out among
      // the others, so the result stays per round dealt.
      if (first + second == 11 && (first == 1 || second == 1)) continue;
      ShoeValues left = shoe;
      const double two = left[first - 1]-- / cards * left[second - 1]-- / (cards - 1);
      for (int up = 1; up <= 10; ++up) {
        // A copy for each up card, so that every one of them is drawn from the same 286 cards.
        ShoeValues rest = left;
        const double chance = two * rest[up - 1]-- / (cards - 2);
        const std::map<int, double> finals = DealerFinals(rest, 17, up);
        double busts = 0;
        for (const auto& [total, final] : finals) busts += total > 21 ? final : 0;
        const double pay = BlackjackPayTables::BET_THE_BUST.Pay(up - 1).ToDouble();
        // The finals hold a dealer blackjack under the key 0, which may be missing altogether.
        const double blackjack = finals.contains(0) ? finals.at(0) : 0;
        // The bet is laid unless the dealer has blackjack, so 1 - blackjack is what it costs, and
        // a bust returns the stake with its pay. With a pay of 2, a bust chance of 0.3 and no
        // blackjack possible, that is 0.3 * 3 - 1 = -0.1.
        perRound += chance * (busts * (pay + 1) - (1 - blackjack));
      }
    }
  }
  EXPECT_NEAR(perRound, -0.142689, 5e-7);

  // The same rounds with and without the bet.
  std::pair<lab::Odds, lab::Odds> rounds;
  for (lab::Odds* odds : {&rounds.first, &rounds.second}) {
    // Seeding again for each run gives both the same cards, so the ante's results cancel out in
    // the difference of the means.
    Random::Seed(4);
    StakeList stakes{{"ante", 1}};
    if (odds == &rounds.first) stakes["betthebust"] = 1;
    *odds = lab::MeasureOdds(PlanOf(Standard, stakes, {"stand"}, FRESH_SHOE), 300'000);
  }
  // The first run's error contains the ante's swings as well as the bet's.
  EXPECT_NEAR(rounds.first.mean - rounds.second.mean, perRound, 4.5 * rounds.first.standardError);
}

TEST(ShoeGauge, CallsForAShuffleAtItsCutCard) {
  const struct {
    int cards;
    int cutPercent;
    int images;
    // The cut percentage of the images, rounded down: 25% of 82 is 20.5, which gives 20.
    int cutImage;
    // The number of draws after which no shuffle is due yet. The next one calls for it, so the
    // first shoe does so on its 75th card.
    int lastQuietDraw;
    // Once the shuffle is due, every image in front of the cut card is gone.
    int hiddenWhenDue;
  } shoes[] = {{312, 25, 92, 23, 74, 23}, {288, 25, 82, 20, 66, 20}, {48, 0, 32, 0, 46, 32}};
  for (const auto& shoe : shoes) {
    ShoeGauge gauge;
    gauge.Refill(shoe.cards, shoe.cutPercent);
    EXPECT_EQ(gauge.ImageCount(), shoe.images);
    EXPECT_EQ(gauge.CutImage(), shoe.cutImage);
    EXPECT_EQ(gauge.HiddenImageCount(), 0);
    gauge.OnDrawCard();
    EXPECT_EQ(gauge.HiddenImageCount(), 1) << "the first card takes the front image";
    // Counts from 2 because the first card was drawn above.
    for (int draw = 2; draw <= shoe.lastQuietDraw; ++draw) gauge.OnDrawCard();
    EXPECT_FALSE(gauge.IsShuffleDue()) << shoe.cards;
    gauge.OnDrawCard();
    EXPECT_TRUE(gauge.IsShuffleDue()) << shoe.cards;
    EXPECT_EQ(gauge.HiddenImageCount(), shoe.hiddenWhenDue) << shoe.cards;
  }
  ShoeGauge endless;
  endless.Refill(100'000, 85);
  // Counting from 0 makes one draw more than MAX_DRAWS, and by then the shuffle has to be due even
  // in a shoe of 100,000 cards.
  for (int draw = 0; draw <= ShoeGauge::MAX_DRAWS; ++draw) endless.OnDrawCard();
  EXPECT_TRUE(endless.IsShuffleDue());
}

// Plays the client's part for a server of its own. It notes the moves and shuffles that it is told
// of and animates nothing.
struct Table : Spanish21Server::Client {
  explicit Table(BlackjackVariant variant) {
    server.SetSettings({.gameVariant = variant, .enableBetTheBust = false});
  }

  // The string may run on past the deal, since the later cards serve the draws in the order they
  // are made. They have to be forced first, because the deal already takes from them.
  void Deal(const char* cards, Stakes stakes = {{Spanish21BetingPhase::Ante, 10}}) {
    Random::ForceCards(Ids(cards));
    server.RequestDeal(stakes);
  }
  void OnDeckShuffle() override { ++shuffles; }
  Sequence AnimMove(Spanish21Move move) override {
    moves.push_back(move);
    return {};
  }

  Spanish21Server server{*this};
  std::vector<Spanish21Move> moves;
  int shuffles = 0;
};

// Four cards a round from 288: the cut at 25% comes out with the 67th card, in the 17th round.
TEST(Spanish21Server, ReshufflesAtTheCutAndForANewShoe) {
  Table table(Standard);
  for (int round = 1; round <= 18; ++round) {
    table.Deal("9s 8s Ks 7s");
    table.server.RequestAction(Stand);
    // The call for a shuffle stands from the end of the 17th round, 68 cards in, until the next
    // deal carries it out.
    EXPECT_EQ(table.server.IsShuffleDue(), round == 17) << round;
    // The count is still 0 through the first 17 rounds, so filling the very first shoe is not
    // announced.
    EXPECT_EQ(table.shuffles, round == 18) << round;
  }
  // Fields not named here take their defaults, so Bet the Bust has to be switched off again.
  table.server.SetSettings({.deckCount = 2, .enableBetTheBust = false});
  table.Deal("9s 8s Ks 7s");
  EXPECT_EQ(table.shuffles, 2) << "a shoe of another size is announced as well";
  // Two decks of 48 cards.
  EXPECT_EQ(table.server.GetShoeGauge().CardCount(), 96);
  EXPECT_EQ(table.server.GetShoeGauge().DealtCount(), 4);
}

TEST(Spanish21Server, OffersNoCardToAHandAt21) {
  Table afterInsurance(BlackjackSwitch);
  // The first hand gets Ks and Ac, the second 6s and Kc. With the insurance declined, the first is
  // passed over at 21 and play opens on the second.
  afterInsurance.Deal("As 5s Ks 6s Ac Kc");
  afterInsurance.server.RequestInsurranceBet(false);
  EXPECT_EQ(afterInsurance.server.GetCurrentPot(), 2);
  EXPECT_EQ(afterInsurance.server.GetListUserCard(2), Ids("6s Kc"));

  Table afterSplit(Standard);
  // After the split the first ace draws the king and makes 21, and the second draws the five, so
  // the second hand is the one to play.
  afterSplit.Deal("9s 8s As Ac Ks 5d");
  afterSplit.server.RequestAction(Split);
  EXPECT_EQ(afterSplit.server.GetCurrentPot(), 2);
  EXPECT_TRUE(afterSplit.server.IsOffered(Hit));
}

TEST(Spanish21Server, SettlesTheCaribbeanInsuranceBeforeTheTableHears) {
  Table table(Caribbean21);
  table.Deal("As Ks 9s 9c Kc");
  ASSERT_TRUE(table.server.CanInsureCaribbean21());
  table.server.AddCaribbean21Insurance(2);
  table.server.RequestAction(Stand);
  ASSERT_EQ(table.moves.size(), 1u);
  EXPECT_EQ(table.server.GetStage(), Spanish21Server::Stage::Over);
  // The 2 staked wins 9 to 1. Less the ante of 10, which the dealer's blackjack takes, that leaves
  // the net of 8.
  EXPECT_EQ(table.server.GetResult().caribbean21Insurance.winMoney, 18);
  EXPECT_EQ(table.server.GetRound().Net(), 8);
}

// A split replaces a hand with two under new numbers: the opening hand becomes 1 and 2, and
// splitting 1 gives 3 and 4. Hand 2 keeps its number and waits until both of those are done.
TEST(Spanish21Server, PlaysSplitHandsInOrder) {
  Table table(Standard);
  table.Deal("9s 8s 8c 8d 8h 2s 3s 4s");
  table.server.RequestAction(Split);
  // The third eight fell to this hand, so it can be split again.
  EXPECT_EQ(table.server.GetCurrentPot(), 1);
  table.server.RequestAction(Split);
  EXPECT_EQ(table.server.GetCurrentPot(), 3);
  table.server.RequestAction(Stand);
  EXPECT_EQ(table.server.GetCurrentPot(), 4);
  table.server.RequestAction(Stand);
  EXPECT_EQ(table.server.GetCurrentPot(), 2);
  // Listed by number and not by turn, and without 1, which its own split replaced.
  EXPECT_THAT(table.server.GetListPlayingPot(), ElementsAre(2, 3, 4));
  table.server.RequestAction(Stand);
  EXPECT_EQ(table.server.GetStage(), Spanish21Server::Stage::Over);
  // The results come in the order the hands were played.
  std::vector<int> settled;
  for (const BlackjackPotResult& pot : table.server.GetResult().pots) settled.push_back(pot.pot);
  EXPECT_THAT(settled, ElementsAre(3, 4, 2));
}

// Free Bet and Double Up play a split hand on from a two-card 21; elsewhere it stands.
TEST(Spanish21Server, PlaysOnASplit21ByRuleSet) {
  const struct {
    BlackjackVariant variant;
    Spanish21Action split;
    // The hand in turn after the split. The first ace draws the king, so 1 means that play stays
    // on its 21, and 2 that it has moved on to the ace and five.
    int pot;
    bool canHit;
  } cases[] = {{FreeBetBlackjack, Spanish21Action::FreeSplit, 1, true},
               {DoubleUp, Split, 1, false},
               {Standard, Split, 2, true}};
  for (const auto& [variant, split, pot, canHit] : cases) {
    SCOPED_TRACE(static_cast<int>(variant));
    Table table(variant);
    table.Deal("9s 8s Ac Ad Kc 5s");
    table.server.RequestAction(split);
    EXPECT_EQ(table.server.GetCurrentPot(), pot);
    EXPECT_TRUE(table.server.IsOffered(Stand));
    EXPECT_EQ(table.server.IsOffered(Hit), canHit);
  }
}

// A doubled hand's winnings lie beside each of its stakes in its share; a doubled-up tie keeps its
// bet and loses the double, and a push on 16 keeps both.
TEST(Spanish21Server, SettlesADoubledHandOnEachOfItsStakes) {
  using Spanish21Action::Double;
  // The variant enumerator of the same name is already in scope and is used in the rows below, so
  // the action gets a name of its own.
  constexpr Spanish21Action DOUBLE_UP = Spanish21Action::DoubleUp;
  const struct {
    const char* what;
    BlackjackVariant variant;
    const char* cards;
    std::vector<Spanish21Action> play;
    Decimal onBet;
    // All the doubles together. A redoubled 10 grows to 20 and then to 40, so 10 of the win lies
    // on the bet and 30 on the doubles.
    Decimal onDoubles;
  } cases[] = {{"a doubled 20", Standard, "9s 8s 5s 5c Ks", {Double, Stand}, 10, 10},
               {"a redoubled 20", Standard, "9s 8s 2s 3s 5c Ks", {Double, Double, Stand}, 10, 30},
               {"a doubled-up tie", DoubleUp, "8s Ks 9s 9c", {DOUBLE_UP}, 0, -10},
               {"a doubled-up push on 16", DoubleUp, "6s Ks 9s 8c", {DOUBLE_UP}, 0, 0}};
  for (const auto& c : cases) {
    Table table(c.variant);
    // Replaces the settings that Table was built with, so the variant is named again. The row that
    // doubles twice needs the redouble.
    table.server.SetSettings(
        {.gameVariant = c.variant, .redoubleCount = 1, .enableBetTheBust = false});
    table.Deal(c.cards);
    for (const Spanish21Action action : c.play) table.server.RequestAction(action);
    const Round& round = table.server.GetRound();
    // Hand 0 is the one dealt, as no row splits.
    EXPECT_EQ(round[Spanish21Spot::BetOf(0)].Net(), c.onBet) << c.what;
    EXPECT_EQ(round[Spanish21Spot::DoubleOf(0)].Net(), c.onDoubles) << c.what;
  }
}

TEST(Spanish21Server, TakesOnlyTheBetsThatTheRuleSetOffers) {
  Table table(DoubleMadness);
  // This rule set deals the player a single card, so three cards make the whole deal.
  table.Deal("9s 8s As", {{Spanish21BetingPhase::Ante, 10}, {Spanish21BetingPhase::Hot3, 5}});
  // The stake is dropped from the round, and the deal goes ahead without it.
  EXPECT_EQ(table.server.GetRound().StakeOn(Spanish21BetingPhase::Hot3), 0);
  EXPECT_FALSE(table.server.IsOffered(Stand));
  EXPECT_FALSE(table.server.IsOffered(Split));
}

}  // namespace
}  // namespace quenby
