#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "cards/card_text.h"
#include "cards/three_card_poker_hand_ranker.h"
#include "engine/core/clock.h"
#include "support/stage.h"
#include "table/cards/base_card_controller_poker.h"
#include "table/cards/holdem_card_controller.h"
#include "table/rules/poker_bonuses.h"

namespace quenby {
namespace {

struct Cards : BaseCardControllerPoker {
  using BaseCardControllerPoker::BaseCardControllerPoker;

  Sequence Play(Node row, CardIds five, int sixth) {
    co_await DealRow(_listUserCard, five, row, 0.1);
    co_await FlipCards(_listUserCard, 0.1);
    co_await AnimSixCard(_listDealerCard, _listUserCard, sixth, 0.3);
    five.push_back(sixth);
    co_await ShowHighestCardSixCard(GetSixCardBonusHandRank(five), true, _listUserCard);
  }

  CardIds Lit() const {
    CardIds ids;
    for (const CardView* card : _listUserCard) {
      if (card->Find("userFrame").IsShown()) ids.push_back(card->ID());
    }
    return ids;
  }

  Sequence LightThree(Node row, CardIds three) {
    co_await DealRow(_listUserCard, three, row, 0);
    for (CardView* card : _listUserCard) card->ShowNoAnim();
    co_await AnimShowHighestThreeCard(ThreeCardPokerHandRanker::CalculateHandRank(CardHand(three)),
                                      true, _listUserCard, _listUserCard);
  }

  Sequence LightFive(CardIds five) {
    for (CardView* card : _listUserCard) card->ShowNoAnim();
    return AnimShowHighestCardStandardPoker(CardHandRanker::CalculateHandRank(CardHand(five)), true,
                                            _listUserCard);
  }

  // The cards shown at full strength, on the table or in the tray.
  int Shown() const {
    return static_cast<int>(std::ranges::count_if(Pool(), [](const CardView* card) {
      return card->IsActive() && card->GetNode().Alpha() > 0.99;
    }));
  }
  using BaseCardController::Pool;
  Sequence ClearDealer(Swept swept) { return MoveListCardToPot(_listDealerCard, swept); }

  double X(int index) const { return _listUserCard[index]->GetNode().Position().x; }

  Sequence Deal(Node row, CardIds ids, bool atPace) {
    return DealRow(_listUserCard, ids, row, 0.1, atPace);
  }
  Sequence DealDealer(Node row, CardIds ids) { return DealRow(_listDealerCard, ids, row, 0); }
  void DealOnTheCardsOwnMove() { _dealsEvenly = false; }
  void TakeTheNormalLookAtOnce() { _flatCards = true; }
  bool Landed(int index, Node row) const {
    const Vec2 off =
        _listUserCard[index]->GetNode().WorldPosition() - PlacesOf(row)[index].WorldPosition();
    return std::abs(off.x) < 1 && std::abs(off.y) < 1;
  }
};

// A stage with a card row of `count` places at its middle, and the layer the cards fly on.
std::string RowStage(int count) {
  return "Item { width: 1920; height: 1080\n"
         "  CardRow { id: row; at: Qt.point(960, 600); count: " +
         std::to_string(count) +
         " }\n"
         "  CardLayer { id: cardLayer } }";
}

TEST(CardController, ASixthCardJoinsTheRowAndSweptCardsAreUsedAgain) {
  RunOnStage(RowStage(5), [](lab::Driver& app, Node stage) {
    Cards cards(stage);
    cards.Play(stage.Find("row"), Ids("As Ks Qs Js Ts"), Ids("9s")[0]);
    app.Settle();
    EXPECT_EQ(cards.Lit(), Ids("As Ks Qs Js Ts 9s"));
    EXPECT_NEAR(cards.X(0), -cards.X(5), 0.01);
    EXPECT_NEAR(cards.X(5) - cards.X(4), cards.X(1) - cards.X(0), 0.01);
    const size_t nodes = cards.GetNode().Children().size();

    cards.AnimMoveAllCardToPot();
    app.Settle();
    cards.Play(stage.Find("row"), Ids("7s 2d Kc 7h 4s"), Ids("7d")[0]);
    app.Settle();
    EXPECT_EQ(cards.Lit(), Ids("7s 7h 7d"));
    EXPECT_EQ(cards.GetNode().Children().size(), nodes);

    // The sixth card goes to the discards on its own, and is waited for until it lands.
    const Sequence away = cards.MoveSixCardToPot();
    app.Wait(0.3);
    EXPECT_TRUE(away.IsRunning());
    app.Wait(0.07);
    EXPECT_FALSE(away.IsRunning());
  });
}

// Swept cards lie shown in the tray, and all go at once when the sweep ends: three cards, each
// 0.175 s after the one before, and a quarter of a second after the last set off.
TEST(CardController, SweptCardsGoTogetherWhenTheSweepEnds) {
  RunOnStage(RowStage(3), [](lab::Driver& app, Node stage) {
    Cards cards(stage);
    cards.Deal(stage.Find("row"), Ids("As Ks Qs"), true);
    app.Settle();
    const Sequence sweep = cards.AnimMoveAllCardToPot();
    app.Wait(0.74);
    EXPECT_EQ(cards.Shown(), 3);
    app.Wait(0.06);
    EXPECT_FALSE(sweep.IsRunning());
    EXPECT_EQ(cards.Shown(), 0);
  });
}

// A swept card keeps its frame or its shade all the way to the tray, and only there, face down,
// fades back to the normal look.
TEST(CardController, ASweptCardKeepsItsLookUntilItLands) {
  RunOnStage(RowStage(2), [](lab::Driver& app, Node stage) {
    Cards cards(stage);
    cards.DealDealer(stage.Find("row"), Ids("As Kd"));
    app.Settle();
    cards.LightWinningCards(Ids("As"));
    app.Settle();
    const Node frame = cards.Pool()[0]->Find("userFrame");
    cards.ClearDealer(BaseCardController::Swept::Stay);
    app.Wait(0.3);
    EXPECT_GT(frame.Alpha(), 0.99);
    app.Wait(0.6);
    EXPECT_FALSE(frame.IsShown());
  });
}

// The dealer's cards cleared aside stay in the tray until the hand's sweep takes them along with
// the rest; cleared together, they go as the last one is on its way.
TEST(CardController, ClearedCardsStayInTheTrayOnlyWhenAsked) {
  using Swept = BaseCardController::Swept;
  for (const auto& [swept, leftAfterClearing] : {std::pair{Swept::Stay, 3}, {Swept::Together, 1}}) {
    RunOnStage(RowStage(2), [&](lab::Driver& app, Node stage) {
      Cards cards(stage);
      cards.Deal(stage.Find("row"), Ids("As"), true);
      cards.DealDealer(stage.Find("row"), Ids("Kd Qd"));
      app.Settle();
      const Sequence clearing = cards.ClearDealer(swept);
      app.Wait(0.36);
      EXPECT_FALSE(clearing.IsRunning());
      app.Wait(3);
      EXPECT_EQ(cards.Shown(), leftAfterClearing) << static_cast<int>(swept);
      cards.AnimMoveAllCardToPot();
      app.Settle();
      EXPECT_EQ(cards.Shown(), 0) << static_cast<int>(swept);
    });
  }
}

// Swept cards pile up in the tray, each a step higher than the one before, up to the step that
// keeps a card within the tray; a long sweep lays its last cards on that step.
TEST(CardController, SweptCardsStairUpInTheTray) {
  RunOnStage(RowStage(14), [](lab::Driver& app, Node stage) {
    Cards cards(stage);
    cards.DealDealer(stage.Find("row"), Ids("As Kd Qd Jd Td 9d 8d 7d 6d 5d 4d 3d 2d Ac"));
    app.Settle();
    const CardViews dealt = cards.Pool();
    cards.ClearDealer(BaseCardController::Swept::Stay);
    app.Wait(4);
    const Vec2 tray = stage.Find("discardCard").WorldPosition();
    for (size_t i = 0; i < dealt.size(); ++i) {
      const Vec2 at = dealt[i]->GetNode().WorldPosition();
      EXPECT_NEAR(at.x, tray.x, 0.01) << i;
      EXPECT_NEAR(tray.y - at.y, 2.5 * static_cast<double>(std::min<size_t>(i, 11)), 0.01) << i;
    }
  });
}

// A three-card hand dims every card a beat apart, then lights only the cards that make it, a beat
// apart: the odd card takes no beat of its own.
TEST(CardController, AThreeCardHandLightsItsMakingCardsOneBeatEach) {
  RunOnStage(RowStage(3), [](lab::Driver& app, Node stage) {
    Cards cards(stage);
    const Sequence lighting = cards.LightThree(stage.Find("row"), Ids("4c Qs Qd"));
    app.Wait(0.45);
    EXPECT_EQ(cards.Lit().size(), 2U);
    app.Wait(0.1);
    EXPECT_FALSE(lighting.IsRunning());
  });
}

// A poker hand dims every card a beat apart, then goes along the row a beat a card, lighting the
// cards that make it as it reaches them; at half the pace every beat is twice as long.
TEST(CardController, APokerHandLightsItsMakingCardsInRowOrder) {
  for (const double speed : {1.0, 2.0}) {
    RunOnStage(RowStage(5), [&](lab::Driver& app, Node stage) {
      Cards cards(stage);
      cards.SetSpeed(speed);
      cards.Deal(stage.Find("row"), Ids("7s 2d Kc 7h 4s"), true);
      app.Settle();
      const Sequence lighting = cards.LightFive(Ids("7s 2d Kc 7h 4s"));
      app.Wait(0.45 * speed);
      EXPECT_THAT(cards.Lit(), testing::IsEmpty()) << speed;
      app.Wait(0.1 * speed);
      EXPECT_EQ(cards.Lit(), Ids("7s")) << speed;
      app.Wait(0.3 * speed);
      EXPECT_EQ(cards.Lit(), Ids("7s 7h")) << speed;
      EXPECT_TRUE(lighting.IsRunning()) << speed;
      app.Wait(0.2 * speed);
      EXPECT_FALSE(lighting.IsRunning()) << speed;
    });
  }
}

// At half the pace a row dealt at the table's pace takes twice as long to land; one dealt off it
// lands as it would at the normal pace, though its cards still leave at the table's pace.
TEST(CardController, ARowDealtOffThePaceLandsInTheSameTimeAtAnySpeed) {
  for (const bool atPace : {true, false}) {
    RunOnStage(RowStage(2), [&](lab::Driver& app, Node stage) {
      Cards cards(stage);
      cards.SetSpeed(2);
      cards.Deal(stage.Find("row"), Ids("As Ks"), atPace);
      app.Wait(0.4);
      EXPECT_EQ(cards.Landed(0, stage.Find("row")), !atPace) << atPace;
      EXPECT_FALSE(cards.Landed(1, stage.Find("row"))) << atPace;
    });
  }
}

// A board dealt straight after the hole cards keeps the hole cards' pace: no frame is lost
// between the two rows.
TEST(CardController, ABoardWithNoPauseBeforeItKeepsTheHoleCardsPace) {
  const std::string rows =
      "Item { width: 1920; height: 1080\n"
      "  CardRow { id: userCards; at: Qt.point(960, 800); count: 3 }\n"
      "  CardRow { id: boardCards; at: Qt.point(960, 500); count: 2 }\n"
      "  CardRow { id: dealerCards; at: Qt.point(960, 200); count: 2 }\n"
      "  CardLayer { id: cardLayer } }";
  RunOnStage(rows, [](lab::Driver& app, Node stage) {
    struct Holdem : HoldemCardController {
      using HoldemCardController::HoldemCardController;
      size_t Dealt() const { return CardsOnTable().size(); }
    } cards(stage, {.hole = 0.1, .beforeBoard = 0, .board = 0.1});
    cards.AnimateStartGame({Ids("As Ks Qs"), Ids("2c 3c"), Ids("Js Ts")});
    // The frame on which each card after the first leaves the shoe.
    std::vector<int> frames;
    for (int frame = 1; frame <= 120 && frames.size() < 6; ++frame) {
      const size_t before = cards.Dealt();
      app.Wait(Clock::FRAME_TIME);
      for (size_t card = before; card < cards.Dealt(); ++card) frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{6, 12, 18, 24, 30, 36}));
  });
}

// A dealt card flies at an even pace, halfway there at half its time, unless its table deals with
// the card's own move, which slows down as the card arrives.
TEST(CardController, ADealtCardFliesAtAnEvenPaceUnlessItsTableEasesItIn) {
  for (const auto& [evenly, share] : {std::pair{true, 0.5}, {false, 0.75}}) {
    RunOnStage(RowStage(1), [&](lab::Driver& app, Node stage) {
      Cards cards(stage);
      if (!evenly) cards.DealOnTheCardsOwnMove();
      const Vec2 from = stage.Find("shoeCard").WorldPosition();
      const Vec2 to = PlacesOf(stage.Find("row"))[0].WorldPosition();
      cards.Deal(stage.Find("row"), Ids("As"), true);
      app.Wait(0.35 / 2);
      const Vec2 at = cards.Pool()[0]->GetNode().WorldPosition();
      EXPECT_NEAR((at.x - from.x) / (to.x - from.x), share, 0.05) << evenly;
      EXPECT_NEAR((at.y - from.y) / (to.y - from.y), share, 0.05) << evenly;
      app.Wait(0.2);
      EXPECT_TRUE(cards.Landed(0, stage.Find("row"))) << evenly;
    });
  }
}

// A card taken again for a deal fades out of the frame it still wore and from a shaded back into
// the normal look; where a table's cards take that look at once, both go at once.
TEST(CardController, ACardTakenForADealFadesIntoTheNormalLook) {
  for (const bool fades : {true, false}) {
    RunOnStage(RowStage(1), [&](lab::Driver& app, Node stage) {
      Cards cards(stage);
      if (!fades) cards.TakeTheNormalLookAtOnce();
      cards.Deal(stage.Find("row"), Ids("As"), true);
      app.Settle();
      cards.LightWinningCards(Ids("As"));
      app.Settle();
      cards.Reset();
      cards.Deal(stage.Find("row"), Ids("Kd"), true);
      const CardView& card = *cards.Pool().at(0);
      const Node frame = card.Find("userFrame");
      const auto shade = [&] { return card.Find("cardFace").GetColor().r; };
      app.Wait(0.25);
      EXPECT_EQ(frame.IsShown(), fades);
      if (fades) {
        EXPECT_LT(frame.Alpha(), 0.9);
      }
      EXPECT_EQ(shade() < 0.95, fades) << shade();
      app.Wait(0.3);
      EXPECT_FALSE(frame.IsShown()) << fades;
      EXPECT_DOUBLE_EQ(shade(), 1) << fades;
    });
  }
}

}  // namespace
}  // namespace quenby
