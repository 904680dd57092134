#include "games/pai_gow/pai_gow_poker_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "app/wallet/user_controller.h"
#include "cards/card_lists.h"
#include "cards/card_text.h"
#include "engine/core/random.h"
#include "games/pai_gow/pai_gow_side_bets.h"
#include "lab/player.h"
#include "launch/launch.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

struct Case {
  int variant;
  std::map<std::string, Decimal, std::less<>> stakes;
  CardIds cards;
  std::vector<std::string> play;
  Settings settings;
  int net;
};

// A full house of aces for the player, jack high for the dealer, dealt in turn.
const CardIds PLAYER_WINS{0, 5, 1, 10, 2, 15, 51, 20, 50, 29, 44, 34, 17, 43};
const CardIds DEALER_WINS{5, 0, 10, 1, 15, 2, 20, 51, 29, 50, 34, 44, 43, 17};
// K-9 in front of three nines against the dealer's pair of jacks: a split.
const CardIds SPLIT{49, 40, 46, 43, 32, 29, 35, 26, 34, 16, 13, 11, 7, 5};

CardIds SortedIds(CardIds ids) {
  std::ranges::sort(ids);
  return ids;
}

CardIds With(CardIds cards, std::initializer_list<int> more) {
  cards.insert(cards.end(), more);
  return cards;
}

TEST(PaiGowPokerServer, SettlesRoundsAsTheTablePlaysThem) {
  const Case cases[]{
      // Face Up: the dealer's joker plays as an ace, his back is ace high and the ante pushes;
      // Push Ace High pays 15 with his joker, Insurance 5 for king high, Jokolo loses.
      {1,
       {{"ante", 50}, {"acehigh", 10}, {"insurance", 10}, {"jokolo", 10}},
       {41, 52, 35, 44, 50, 36, 24, 30, 18, 23, 9, 10, 7, 5},
       {},
       {},
       190},
      // The ante pushes on the split; Fortune pays 3 for three nines.
      {0, {{"ante", 100}, {"fortune", 10}}, SPLIT, {"set=49+34", "finish"}, {}, 30},
      // A win pays the ante less the commission, rounded half to even.
      {0, {{"ante", 30}}, PLAYER_WINS, {}, {}, 28},
      {0, {{"ante", 10}}, PLAYER_WINS, {}, {}, 10},
      {0, {{"ante", 100}}, PLAYER_WINS, {}, {}, 95},
      {0, {{"ante", 30}}, PLAYER_WINS, {}, {{"PaigowCommissionOption", "0"}}, 30},
      {2, {{"ante", 30}}, PLAYER_WINS, {}, {}, 28},
      {1, {{"ante", 30}}, PLAYER_WINS, {}, {}, 30},
      {4, {{"ante", 30}}, PLAYER_WINS, {}, {}, 30},
      {3, {{"ante", 30}}, With(PLAYER_WINS, {8, 9}), {}, {}, 30},
      {0, {{"ante", 30}}, DEALER_WINS, {}, {}, -30},
      // A foul loses everything in train mode, where it may be finished.
      {0, {{"ante", 30}}, PLAYER_WINS, {"set=0+1"}, {{"PaiGowTrainModeOption", "1"}}, -30},
      // No Push: the extra cards settle a split, the joker counting as an ace, a tie for the house.
      {3, {{"ante", 100}}, With(SPLIT, {0, 48}), {"set=49+34"}, {}, 100},
      {3, {{"ante", 100}}, With(SPLIT, {52, 48}), {"set=49+34"}, {}, 100},
      {3, {{"ante", 100}}, With(SPLIT, {0, 3}), {"set=49+34"}, {}, -100},
      // Hi-Lo: each hand bet pays even money on its own half; the ante splits.
      {2, {{"ante", 100}, {"high", 10}, {"low", 20}}, SPLIT, {"set=49+34"}, {}, 10},
      // Commission Free: the dealer's nine high pushes, even against a foul in train mode.
      {4, {{"ante", 30}}, {0, 5, 1, 10, 2, 15, 51, 20, 50, 25, 44, 30, 17, 35}, {}, {}, 0},
      {4,
       {{"ante", 30}},
       {0, 5, 1, 10, 2, 15, 51, 20, 50, 25, 44, 30, 17, 35},
       {"set=0+1"},
       {{"PaiGowTrainModeOption", "1"}},
       0},
  };
  for (const Case& c : cases) {
    const lab::Plan plan{.scene = "PaiGowPoker",
                         .variant = c.variant,
                         .settings = c.settings,
                         .stakes = c.stakes,
                         .play = c.play};
    EXPECT_EQ(lab::PlayRound(plan, c.cards), c.net)
        << "variant " << c.variant << " " << ::testing::PrintToString(c.cards);
  }
}

TEST(PaiGowPokerServer, RefusesAFoulAndCardsThatAreNotThePlayers) {
  const auto play = [](std::vector<std::string> decisions) {
    return lab::PlayRound({.scene = "PaiGowPoker", .stakes = {{"ante", 10}}, .play = decisions},
                          PLAYER_WINS);
  };
  EXPECT_THROW(play({"set=0+1", "finish"}), UsageError);
  EXPECT_THROW(play({"set=0+5"}), UsageError);  // the dealer's two of clubs
  EXPECT_EQ(play({"set=0+1", "houseway", "finish"}), 10);
  // Push Ace High is a bet of Face Up only.
  EXPECT_THROW(lab::PlayRound({.scene = "PaiGowPoker", .stakes = {{"ante", 10}, {"acehigh", 5}}},
                              PLAYER_WINS),
               UsageError);
}

TEST(PaiGowPokerServer, TakesNoRequestBetweenHands) {
  PaiGowPokerServer::Client nobody;
  PaiGowPokerServer server(nobody);
  EXPECT_FALSE(server.RequestHouseWay());
  EXPECT_FALSE(server.RequestEndGame());
  EXPECT_FALSE(server.RequestSet({0, 1}));
  EXPECT_FALSE(server.OnHouseWayChange(PaiGowAiType::FourQueens));
}

// A house way chosen during the hand sets the player's seven as dealt from then on, whatever he
// has done with them; the dealer's hand stays as the way of the deal set it.
TEST(PaiGowPokerServer, FollowsAHouseWayChosenDuringTheHand) {
  InOwnProcess([] {
    UserController::GetInstance().SetBankRoll(1000);
    PaiGowPokerServer::Client nobody;
    PaiGowPokerServer server(nobody);
    Random::ForceCards(PLAYER_WINS);
    server.RequestStartGame({{PaiGowSpot::Ante, 10}}, {.houseWay = PaiGowAiType::Canterbury});
    const HouseWaySetting dealer = server.Deal().dealerSetting;
    const CardIds& seven = server.Deal().listUserCard;
    const CardIds dealtBack(seven.begin() + 2, seven.end());
    for (int way = 0; way < HOUSE_WAY_COUNT; ++way) {
      ASSERT_TRUE(server.RequestSet({seven[5], seven[6]}));
      ASSERT_TRUE(server.OnHouseWayChange(static_cast<PaiGowAiType>(way)));
      const HouseWaySetting expected =
          SetHouseWay(static_cast<PaiGowAiType>(way), {seven[0], seven[1]}, dealtBack);
      EXPECT_EQ(SortedIds(server.Deal().userHouseWay.front), SortedIds(expected.front)) << way;
      EXPECT_EQ(SortedIds(server.RequestHouseWay()->front), SortedIds(expected.front)) << way;
      EXPECT_EQ(server.Deal().dealerSetting.front, dealer.front);
      EXPECT_EQ(server.Deal().dealerSetting.back, dealer.back);
    }
    Random::ForceCards({});
  });
}

struct Recorder : PaiGowPokerServer::Client {
  Sequence AnimEndGame(PaiGowResult result) override {
    last = std::move(result);
    return {};
  }
  std::optional<PaiGowResult> last;
};

// Train mode judges the setting as submitted against the rule's own from that arrangement, and
// counts what a loss or a push would have been by the house way.
TEST(PaiGowPokerServer, JudgesATrainingHandAgainstTheRule) {
  InOwnProcess([] {
    UserController::GetInstance().SetBankRoll(1000);
    Recorder recorder;
    PaiGowPokerServer server(recorder);
    const auto play = [&](const CardIds& cards, std::optional<CardIds> front, PaiGowAiType rule) {
      Random::ForceCards(cards);
      server.RequestStartGame({{PaiGowSpot::Ante, 10}}, {.trainMode = true, .trainRule = rule});
      if (front) server.RequestSet(*front);
      server.RequestEndGame();
      return *recorder.last->train;
    };
    // The split hand: K-9 in front is wrong by every way, which puts the pair behind and the
    // king and queen in front; the house way's own setting would have won, not pushed.
    const PaiGowTrainVerdict wrong = play(SPLIT, CardIds{49, 34}, PaiGowAiType::Canterbury);
    EXPECT_FALSE(wrong.isCorrect);
    EXPECT_EQ(wrong.category, PaiGowPokerHandType::ThreeOfKind);
    EXPECT_EQ(SortedIds(wrong.rule.front), SortedIds({46, 49}));

    const PaiGowTrainVerdict right = play(SPLIT, CardIds{46, 49}, PaiGowAiType::GreatBritain);
    EXPECT_TRUE(right.isCorrect);
    EXPECT_TRUE(right.rule.moves.empty());

    const PaiGowTrainVerdict foul = play(PLAYER_WINS, CardIds{0, 1}, PaiGowAiType::Canterbury);
    EXPECT_TRUE(foul.isFoul);
    EXPECT_FALSE(foul.isCorrect);
    // The foul lost two antes' worth: the house way wins this hand.
    EXPECT_EQ(foul.antesLost, 2);
    EXPECT_EQ(foul.supposedResult, CardHandCompareResult::Win);
    Random::ForceCards({});
  });
}

// In Face Up the 12345 rule holds from the moment it is switched: a wheel behind against the
// dealer's six-high straight loses as the lowest straight, and wins once the rule is switched on
// during the hand.
TEST(PaiGowPokerServer, SettlesByThe12345RuleAsItStandsAtTheEnd) {
  InOwnProcess([] {
    UserController::GetInstance().SetBankRoll(1000);
    Recorder recorder;
    PaiGowPokerServer server(recorder);
    // The player A-2-3-4-5 with K-J, the dealer 2-3-4-5-6 with Q-10, dealt in turn.
    const CardIds wheel{0, 6, 5, 11, 10, 12, 15, 18, 17, 22, 48, 46, 41, 38};
    for (const auto& [atDeal, atEnd, high] : {std::tuple{false, false, CardHandCompareResult::Lose},
                                              {false, true, CardHandCompareResult::Win},
                                              {true, false, CardHandCompareResult::Lose}}) {
      Random::ForceCards(wheel);
      server.RequestStartGame({{PaiGowSpot::Ante, 10}}, {.variant = PaiGowPokerVariant::FaceUp,
                                                         .is12345SecondHighest = atDeal});
      ASSERT_TRUE(server.RequestSet({48, 41}));
      server.Set12345SecondHighest(atEnd);
      ASSERT_TRUE(server.RequestEndGame());
      EXPECT_EQ(SortedIds(server.Deal().dealerSetting.back), SortedIds({6, 11, 12, 18, 22}));
      EXPECT_EQ(recorder.last->resultHighHand, high) << atDeal << atEnd;
    }
    Random::ForceCards({});
  });
}

// Hi-Lo with the tips on: unequal High Hand and Low Hand bets, one of them nothing too, put the
// hand to the house way, and train mode leaves it unjudged.
TEST(PaiGowPokerServer, LeavesAnUnequalHiLoHandToTheHouseWay) {
  InOwnProcess([] {
    UserController::GetInstance().SetBankRoll(1000);
    Recorder recorder;
    PaiGowPokerServer server(recorder);
    struct HiLo {
      Decimal high;
      Decimal low;
      bool tips;
      bool forced;
    };
    for (const HiLo& hand : {HiLo{10, 10, true, false}, HiLo{10, 0, true, true},
                             HiLo{0, 5, true, true}, HiLo{10, 0, false, false}}) {
      Random::ForceCards(SPLIT);
      server.RequestStartGame(
          {{PaiGowSpot::Ante, 10},
           {PaiGowSpot::HighHand, hand.high},
           {PaiGowSpot::LowHand, hand.low}},
          {.variant = PaiGowPokerVariant::HiLo, .trainMode = true, .houseWayTips = hand.tips});
      EXPECT_EQ(server.MustTakeHouseWay(), hand.forced) << hand.high << " " << hand.low;
      server.RequestEndGame();
      EXPECT_EQ(recorder.last->train.has_value(), !hand.forced) << hand.high << " " << hand.low;
    }
    Random::ForceCards({});
  });
}

TEST(PaiGowSideBets, NameTheOutcomeOfTheSeven) {
  using namespace PaiGowSideBets;
  const auto emperor = [](const char* cards) {
    const CardIds seven = Ids(cards);
    return Emperor(RankSeven(seven), FindSevenStraightFlush(seven));
  };
  EXPECT_EQ(emperor("9s 8c 7d 5h 4s 3c 2d"), PaigowEmperorChallengeWinType::NineHigh);
  EXPECT_EQ(emperor("9s 9c 7d 5h 4s 3c 2d"), PaigowEmperorChallengeWinType::None);
  EXPECT_EQ(emperor("Jo 3h 4h 5h 6h 7h 8h"), PaigowEmperorChallengeWinType::Wild7SF);
  EXPECT_EQ(emperor("2h 3h 4h 5h 6h 7h 8h"), PaigowEmperorChallengeWinType::Natural7StraightFlush);
  EXPECT_EQ(Insurance(RankSeven(Ids("Jo 3s 4c 6d 7h 9s Tc"))), PaigowInsurranceWinType::None);

  const auto lucky = [](const char* cards) {
    const CardIds seven = Ids(cards);
    return Lucky8s(RankSeven(seven), FindSevenStraightFlush(seven), CardUtils::HasJokerRank(seven));
  };
  EXPECT_EQ(lucky("8s 8c 8d 8h Jo 3c 2d"), PaigowLucky8sWinType::Four8Joker);
  EXPECT_EQ(lucky("8s 8c 8d 8h Ks 3c 2d"), PaigowLucky8sWinType::Four8);
  EXPECT_EQ(lucky("9s 8c 7d 6h 5s Kc 2d"), PaigowLucky8sWinType::None);

  const std::tuple<const char*, PaigowJokoloWinType, const char*> colours[]{
      {"2h 3h 4d 5d 6h 7d 9h", PaigowJokoloWinType::SevenCards, "2h 3h 6h 9h 4d 5d 7d"},
      {"2s 3s 4c 5c 6s 7c Jo", PaigowJokoloWinType::SixCardPlusJoker, "4c 5c 7c 2s 3s 6s"},
      {"2h 3h 4d 5d 6s 7c Jo", PaigowJokoloWinType::AnyWithJoker, "2h 3h 4d 5d"},
      {"2h 3h 4d 5d 6h 7d 9s", PaigowJokoloWinType::None, "2h 3h 6h 4d 5d 7d"},
      {"2h 3h 4d 5s 6s 7c Jo", PaigowJokoloWinType::AnyWithJoker, "2h 3h 4d"},
  };
  for (const auto& [cards, type, counted] : colours) {
    EXPECT_EQ(Jokolo(Ids(cards)), std::pair(type, Ids(counted))) << cards;
  }

  const auto fortune = [](const char* cards) {
    const CardIds seven = Ids(cards);
    return Fortune(seven, RankSeven(seven), FindSevenStraightFlush(seven));
  };
  EXPECT_EQ(fortune("Ah Kh Qh Jh Th Ks Qs"), PaigowFortuneWinType::RoyalRM);
  EXPECT_EQ(fortune("Ah Kh Qh Jh Th Ks Qc"), PaigowFortuneWinType::RoyalFlush);
  EXPECT_EQ(fortune("Jo 3h 4h 5h 6h 7h 8h"), PaigowFortuneWinType::WildSF);
  EXPECT_EQ(fortune("Ks Kc 6d 6h Ah 8c 2d"), PaigowFortuneWinType::None);

  const auto pushAceHigh = [](const char* dealer, const char* user) {
    const CardIds seven = Ids(dealer);
    return PushAceHigh(RankSeven(seven), RankSeven(Ids(user)), CardUtils::HasJokerRank(seven));
  };
  EXPECT_EQ(pushAceHigh("As Jc 8d 6h 4s 3c 2d", "Ah Qc 9d 7h 5s 4c 2h"),
            PaigowPushAceHighWinType::BothAceHigh);
  EXPECT_EQ(pushAceHigh("As Jc 8d 6h 4s 3c 2d", "Ks Kc 9d 7h 5s 4c 2h"),
            PaigowPushAceHighWinType::DealerAceHighNoJoker);
  EXPECT_EQ(pushAceHigh("Jo Ks Jc 8d 6h 3c 2d", "Ks Kc 9d 7h 5s 4c 2h"),
            PaigowPushAceHighWinType::DealerAceHighJoker);
  EXPECT_EQ(pushAceHigh("Jo As Jc 8d 6h 3c 2d", "Ks Kc 9d 7h 5s 4c 2h"),
            PaigowPushAceHighWinType::Loss);
}

}  // namespace
}  // namespace quenby
