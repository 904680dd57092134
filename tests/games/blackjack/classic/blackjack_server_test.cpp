/*
 * Plays blackjack rounds on chosen or random cards and checks what they pay and which actions they
 * allow. Fixed rounds go through a plan of stakes, settings and actions, and the net result is
 * compared with a figure worked out by hand. Return checks compare an exact count, or a known
 * figure, with the average of many random rounds. The last two tests drive the server directly
 * through a small client, because they look at state and notices that a net result can't show.
 */
#include "games/blackjack/classic/blackjack_server.h"

#include <gmock/gmock.h>

#include <numeric>

#include "cards/card_text.h"
#include "engine/core/random.h"
#include "games/blackjack/lucky_lady/lucky_lady_blackjack_server.h"
#include "games/blackjack/shared/three_card_side_bet_odds.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby {
namespace {

using enum BlackjackAction;
using testing::UnorderedElementsAre;
using Settings = std::vector<std::pair<std::string, std::string>>;

const Settings HIT_17{{"BlackjackHit17", "true"}};
const Settings DOUBLE_AFTER_SPLIT{{"BlackjackDoubleAfterSplit", "1"}};
const Settings TWO_REDOUBLES{{"BlackjackRedoubleCount", "2"}};
const Settings FRESH_SHOE{{"BlackjackShuffleMode", "0"}};

// The ante may be 0, which leaves a side bet added to the stakes afterwards as the only money in
// the round.
lab::Plan PlanOf(Decimal ante, std::vector<std::string> play, Settings settings = {}) {
  return {.scene = "BlackJack", .settings = settings, .stakes = {{"ante", ante}}, .play = play};
}

TEST(BlackjackServer, SettlesTheMainBet) {
  // The player's two cards, the up card, the hole card, and then the draws.
  const struct {
    const char* what;
    // Order decides the result. A split deals one card to each hand before the first is played: in
    // the busted split case 6h and Ah make 14 and 19, Td busts the first, and 7d takes the dealer
    // from 16 to 23, so -10 and +10 give 0. Several rows end with a card that must stay undrawn,
    // such as the Kd that would bust a 21.
    const char* cards;
    // Odd antes expose the rounding: 5 at three to two is 7.5 and pays 8, and surrendering 7 gives
    // back 4 of it, a net of -3. Insurance isn't rounded, so on 5 it costs 2.5.
    Decimal ante;
    // Words left over once the round has ended are ignored, which lets a row show that a hand
    // closed by itself: the fourth hit on 2 2 2 3 2 would draw Th for a winning 21, yet the row
    // expects a loss with 11.
    std::vector<std::string> play;
    // Counts winnings less losses over all bets of the round: insurance on 10 wins 10 on a stake
    // of 5 and cancels the lost ante.
    Decimal net;
    Settings settings = {};
  } cases[] = {
      {"a blackjack", "As Kh 9d 9c", 10, {}, 15},
      {"an odd blackjack rounds up", "As Kh Ad 9c", 5, {}, 8},
      {"two blackjacks", "As Kh Td Ac", 10, {}, 0},
      {"a blackjack under a ten ends the hand", "6s 5h Td Ac Th", 10, {"double"}, -10},
      {"insurance wins", "9s 9h Ad Kc", 10, {"insure"}, 0},
      {"insurance is an exact half", "Ts Th Ad 8c", 5, {"insure", "stand"}, 2.5_m},
      {"insurance declined", "9s 9h Ad Kc", 10, {"decline"}, -10},
      {"an odd surrender rounds up", "Ts 6h Td 9c", 7, {"surrender"}, -3},
      {"a bust loses to a stiff dealer", "Ts 6h Td 6c Kh Kd", 10, {"hit"}, -10},
      {"21 stands by itself", "Ts 6h Td Tc 5h Kd", 10, {"hit", "hit"}, 10},
      {"so does a fifth card", "2s 2h Td 7c 2d 3c 2c Th", 10, {"hit", "hit", "hit", "hit"}, -10},
      {"the dealer stands on soft 17", "Ts 8h 6d Ac 3h", 10, {"stand"}, 10},
      {"or hits it, and on to 17", "Ts 8h 6d Ac 9h 4d", 10, {"stand"}, -10, HIT_17},
      {"but never hard 17", "Ts 8h 6d 5c 6h 4d", 10, {"stand"}, 10, HIT_17},
      {"a double takes one card", "6s 5h Td 7c 2h Td", 10, {"double", "hit"}, -20},
      {"a doubled push", "6s 5h Td Tc 9h", 10, {"double"}, 0},
      {"each redouble doubles the whole bet",
       "2s 3h Td 7c 4h 5d 6c Ah",
       10,
       {"double", "double", "double", "double"},
       80,
       TWO_REDOUBLES},
      {"a busted split hand loses to a busted dealer",
       "8s 8h 6d Tc 6h Ah Td 7d",
       10,
       {"split", "hit", "stand"},
       0},
      {"split aces take one card, and 21 pays even",
       "As Ah Td Tc Kh 5d 5c",
       10,
       {"split", "hit"},
       0},
      {"each split hand doubles its own bet",
       "8s 8h Td 8c 3h 9d Th",
       10,
       {"split", "double", "stand"},
       10,
       DOUBLE_AFTER_SPLIT},
      {"any tens", "Ks Qh 9d 9c Th Td", 10, {"split"}, 20, {{"Spanish21SplitAny10", "1"}}},
  };
  for (const auto& hand : cases) {
    EXPECT_EQ(lab::PlayRound(PlanOf(hand.ante, hand.play, hand.settings), Ids(hand.cards)),
              hand.net)
        << hand.what;
  }
}

// The hole card decides this bet, so it must be paid even where the player's hand is over before
// the dealer plays: by surrender, bust, blackjack or a dealer blackjack.
TEST(BlackjackServer, SettlesTheHoleCardMatchHoweverTheRoundEnds) {
  const struct {
    const char* cards;
    std::vector<std::string> play;
    Decimal anteNet;
  } cases[] = {{"Ks 6h 9d Ks", {"surrender"}, -5},
               {"Ks 6h 9d Ks Td", {"hit"}, -10},
               {"Ks Ah 9d Ks", {}, 15},
               {"Ks 6h Ad Ks", {"decline"}, -10}};
  for (const auto& hand : cases) {
    lab::Plan plan = PlanOf(10, hand.play, {{"MatchTheDealerSideBetTableBlackjack", "1"}});
    plan.stakes["matchdown"] = 2;
    // Ks against a hole card of Ks pays 12 to 1, so the stake of 2 adds 24 to whatever the ante
    // did.
    EXPECT_EQ(lab::PlayRound(plan, Ids(hand.cards)), hand.anteNet + 24) << hand.cards;
  }
}

TEST(BlackjackServer, ReturnsThePublishedOdds) {
  // Counted over every first three cards of six fresh decks; the match against the hole card
  // returns what the match against the up card does, the four cards being alike.
  std::vector<int> deck(Card::DECK_SIZE);
  // One deck of consecutive card ids; the number of decks is passed separately to the count.
  std::iota(deck.begin(), deck.end(), 0);
  const struct {
    const char* stake;
    const char* counted;
    double exact;
  } sideBets[] = {{"match", "match", -0.104927},
                  {"matchdown", "match", -0.104927},
                  {"21+3", "21+3", -0.133896},
                  {"anypair", "anypair", -0.154341},
                  {"hot3", "hot3", -0.054894}};
  Random::Seed(21);
  for (const auto& [stake, counted, exact] : sideBets) {
    // The tolerance is half a unit in the sixth decimal, the precision to which the expected
    // figures are written.
    EXPECT_NEAR(ExactThreeCardReturn(counted, deck, 6), exact, 5e-7) << stake;
    // With no ante the mean is the side bet's return on a stake of 1. The shoe setting matches the
    // count, which assumes fresh decks.
    lab::Plan plan = PlanOf(0, {"stand"}, FRESH_SHOE);
    plan.stakes[stake] = 1;
    const lab::Odds odds = lab::MeasureOdds(plan, 150'000);
    // Four standard errors leave a correct game very little chance of failing, while the margin
    // still narrows as rounds are added.
    EXPECT_NEAR(odds.mean, exact, 4 * odds.standardError) << stake;
  }
  // The other Match the Dealer and Any Pair tables that the settings offer.
  const struct {
    const char* bet;
    size_t table;
    double exact;
  } tables[] = {{"match", 1, -0.124219},
                {"anypair", 1, -0.038585},
                {"anypair", 2, -0.106109},
                {"anypair", 3, -0.061093}};
  for (const auto& [bet, table, exact] : tables) {
    EXPECT_NEAR(ExactThreeCardReturn(bet, deck, 6, table), exact, 5e-7) << bet << table;
  }
  // Checks that the setting reaches the same table as index 3 in the count above, so the two
  // figures must change together.
  lab::Plan anyPair =
      PlanOf(0, {"stand"}, {{"BlackjackShuffleMode", "0"}, {"AnyPairSideBetTableBlackjack", "3"}});
  anyPair.stakes["anypair"] = 1;
  const lab::Odds anyPairOdds = lab::MeasureOdds(anyPair, 150'000);
  EXPECT_NEAR(anyPairOdds.mean, -0.061093, 4 * anyPairOdds.standardError);

  const lab::Odds basic = lab::MeasureOdds(PlanOf(2, {"basic"}), 300'000);
  // The mean is in money, hence the factor 2 for the ante. An ante of 2 also keeps rounding out of
  // the result: a blackjack pays exactly 3 and a surrender costs exactly 1, whereas 1.5 on an ante
  // of 1 would round up to 2.
  EXPECT_NEAR(basic.mean, 2 * -0.0055, 4 * basic.standardError);
}

// Acts as the server's client and counts its shuffle notices. The counter is initialized after the
// server is built but before the constructor body applies the settings.
template <class Server = BlackjackServer>
struct Table : BlackjackServer::Client {
  explicit Table(const BlackjackSettings& settings) { server.SetSettings(settings); }

  void Deal(const char* cards) {
    // The cards must be forced before the deal is requested, since the deal draws them.
    Random::ForceCards(Ids(cards));
    server.RequestDeal({{Spanish21BetingPhase::Ante, 10}});
  }
  void OnDeckShuffle() override { ++shuffles; }

  Server server{*this};
  int shuffles = 0;
};

TEST(BlackjackServer, OffersASplitHandNoSurrenderAndADoubleOnlyByTheOption) {
  for (const bool mayDouble : {false, true}) {
    Table<> table({.enableDoubleAfterSplit = mayDouble});
    table.Deal("8s 8h Td 8c 3h 8d Kh");
    EXPECT_THAT(table.server.GetListAvailableAction(),
                UnorderedElementsAre(Hit, Stand, Double, Split, Surrender));
    table.server.RequestAction(Split);
    // Either action gives the first hand 8 3 K, a 21 that closes it, so both passes move on to the
    // second hand, 8h 8d.
    table.server.RequestAction(mayDouble ? Double : Hit);

    EXPECT_EQ(table.server.GetCurrentPot(), BlackjackPot::SPLIT1);
    // Neither request may take effect, though the hand is a fresh pair of eights; hit and stand
    // must remain, plus double when the option is on.
    table.server.RequestAction(Surrender);
    table.server.RequestAction(Split);
    EXPECT_EQ(table.server.IsOffered(Double), mayDouble);
    EXPECT_EQ(table.server.GetListAvailableAction().size(), 2u + mayDouble);
  }
  // An action that isn't available while the hand is still open throws, unlike leftover words
  // after the end. Here unlike tens can't be split by default, and a three-card 9 can't be
  // doubled.
  EXPECT_THROW(lab::PlayRound(PlanOf(10, {"split"}), Ids("Ks Qh 9d 9c")), UsageError);
  EXPECT_THROW(lab::PlayRound(PlanOf(10, {"hit", "double"}), Ids("2s 3h 9d 9c 4h")), UsageError);
}

// Four cards a round: the cut of a two-deck shoe at 25% comes after 26, in the seventh round.
// Lucky Lady makes its new shoe there too, without a word.
TEST(BlackjackServer, AnnouncesANewShoeAtTheCutOnly) {
  // Each row is a player blackjack against 2 and 3, so the round ends after four cards with no
  // action. Seven rounds use no row more than twice, which is as many copies as two decks hold.
  const char* const rounds[] = {"As Ks 2s 3s", "Ac Kc 2c 3c", "Ad Kd 2d 3d", "Ah Kh 2h 3h"};
  for (const int shuffleMode : {0, 25}) {
    Table<> table({.deckCount = 2, .shuffleMode = shuffleMode});
    Table<LuckyLadyBlackjackServer> luckyLady({.deckCount = 2, .shuffleMode = shuffleMode});
    for (int round = 1; round <= 7; ++round) {
      table.Deal(rounds[round % 4]);
      // The count is a running total: it must be zero through round six and exactly one in round
      // seven with the cut at 25, and stay zero with mode 0.
      EXPECT_EQ(table.shuffles, shuffleMode > 0 && round == 7) << round;
      luckyLady.Deal(rounds[round % 4]);
      EXPECT_EQ(luckyLady.shuffles, 0) << round;
    }
  }
}

}  // namespace
}  // namespace quenby
