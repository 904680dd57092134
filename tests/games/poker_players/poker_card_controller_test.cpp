// Folded, grown and swept hands at the poker tables against computer players.
#include <gtest/gtest.h>

#include <cmath>

#include "cards/card_text.h"
#include "engine/core/clock.h"
#include "games/poker_players/shared/poker_card_controller.h"
#include "support/stage.h"

namespace quenby {
namespace {

// The human at seat 0 and one computer, five cards a seat.
constexpr char TABLE[] = R"(PokerTable {
    hasBoard: false
    holeCount: 5
    layout: [{ x: 520, y: 800, cards: Qt.point(370, -8), badge: Qt.point(0, -122) },
             { x: 200, y: 470, cards: Qt.point(280, -10), badge: Qt.point(280, 75) }] })";

struct Table {
  explicit Table(Node stage) : seats(stage, 2), cards(stage, seats) {
    cards.SetTimeConstant(0.29, 0.29, 0.1);
  }

  // Each seat gets a card face down, then two face up.
  void Deal(lab::Driver& app) {
    for (int player = 0; player < 2; ++player) {
      const CardIds ids = player == 0 ? Ids("As Kd 7c") : Ids("2h 9s Qc");
      for (int index = 0; index < 3; ++index) {
        cards.DealCardToSeat(player, ids[index], index, index > 0);
      }
    }
    app.Settle();
  }

  // Dealt, then `seat` folds.
  void DealAndFold(lab::Driver& app, int seat) {
    Deal(app);
    for (const CardView* card : cards.SeatCards(seat)) before.push_back(card->GetNode().Position());
    cards.FoldCardAtSeat(seat);
    app.Settle();
  }

  // Every card of the seat lies where it was dealt, dimmed; with `turnedDown`, face down too.
  void ExpectFoldedInPlace(int seat, bool turnedDown) {
    const CardViews& held = cards.SeatCards(seat);
    ASSERT_EQ(held.size(), before.size());
    for (size_t i = 0; i < held.size(); ++i) {
      EXPECT_TRUE(held[i]->IsActive()) << i;
      EXPECT_NEAR(held[i]->GetNode().Position().x, before[i].x, 0.01) << i;
      EXPECT_NEAR(held[i]->GetNode().Position().y, before[i].y, 0.01) << i;
      EXPECT_EQ(held[i]->IsCardBack(), turnedDown || i == 0) << i;
      EXPECT_LT(held[i]->Find("cardFace").GetColor().r, 0.6) << i << " is not dimmed";
    }
  }

  PokerSeatController seats;
  PokerCardController cards;
  std::vector<Vec2> before;
};

TEST(PokerCards, AStudHandTurnsDownWhereItLiesWhenItFolds) {
  for (const int seat : {0, 1}) {
    RunOnStage(TABLE, [seat](lab::Driver& app, Node stage) {
      Table table(stage);
      table.cards.KeepFoldedCardsAtSeat();
      table.DealAndFold(app, seat);
      table.ExpectFoldedInPlace(seat, true);
    });
  }
}

TEST(PokerCards, AComputersFoldedHandGoesIntoThePotAndTheHumansStaysBeforeHim) {
  RunOnStage(TABLE, [](lab::Driver& app, Node stage) {
    Table table(stage);
    table.DealAndFold(app, 0);
    table.ExpectFoldedInPlace(0, false);

    const CardViews computers = table.cards.SeatCards(1);
    table.cards.FoldCardAtSeat(1);
    app.Settle();
    EXPECT_TRUE(table.cards.SeatCards(1).empty());
    for (const CardView* card : computers) EXPECT_FALSE(card->IsActive());
  });
}

// The cards of a hand leave for the pot one after another, the table's deal gap apart.
TEST(PokerCards, TheSweepSpacesItsCardsByTheDealGap) {
  RunOnStage(TABLE, [](lab::Driver& app, Node stage) {
    Table table(stage);
    table.Deal(app);
    std::vector<const CardView*> waiting;
    std::vector<Vec2> dealtAt;
    for (const int seat : {0, 1}) {
      for (const CardView* card : table.cards.SeatCards(seat)) {
        waiting.push_back(card);
        dealtAt.push_back(card->GetNode().WorldPosition());
      }
    }
    Sequence sweep = table.cards.MoveAllCardToPot();
    std::vector<double> leftAt;
    for (int frame = 0; frame < 600 && leftAt.size() < waiting.size(); ++frame) {
      for (size_t i = 0; i < waiting.size(); ++i) {
        if (!waiting[i] || waiting[i]->GetNode().WorldPosition() == dealtAt[i]) continue;
        leftAt.push_back(frame * Clock::FRAME_TIME);
        waiting[i] = nullptr;
      }
      app.Step();
    }
    ASSERT_EQ(leftAt.size(), 6U);
    EXPECT_NEAR(leftAt.back() - leftAt.front(), 5 * 0.1, 0.04);
    app.Settle();
  });
}

// A dealt card waits where it was taken for two frames while its seat makes room, then flies.
TEST(PokerCards, ADealtCardSetsOffTwoFramesAfterItIsTaken) {
  RunOnStage(TABLE, [](lab::Driver& app, Node stage) {
    Table table(stage);
    table.cards.DealCardToSeat(1, Ids("As")[0], 0, false);
    const Node card = table.cards.SeatCards(1)[0]->GetNode();
    const Vec2 start = card.WorldPosition();
    const auto moved = [&] {
      const Vec2 off = card.WorldPosition() - start;
      return std::hypot(off.x, off.y) > 0.5;
    };
    app.Step();
    app.Step();
    EXPECT_FALSE(moved());
    app.Step();
    app.Step();
    EXPECT_TRUE(moved());
  });
}

// A dealt card flies for its time at the table's speed, or twice over where the cards follow it
// twice.
TEST(PokerCards, ADealtCardFliesAtTheSpeedOnceOrTwice) {
  for (const bool twice : {false, true}) {
    RunOnStage(TABLE, [twice](lab::Driver& app, Node stage) {
      constexpr double SPEED = 1.55;
      Table table(stage);
      if (twice) table.cards.FollowSpeedTwice();
      table.cards.SetSpeed(SPEED);
      table.cards.DealCardToSeat(1, Ids("As")[0], 0, false);
      const CardView& card = *table.cards.SeatCards(1)[0];
      const Vec2 place = stage.Find("seat1").Find("cardGroup").Children()[0].WorldPosition();
      int frames = 0;
      for (; frames < 600; ++frames) {
        const Vec2 off = card.GetNode().WorldPosition() - place;
        if (std::hypot(off.x, off.y) < 0.5) break;
        app.Step();
      }
      EXPECT_NEAR(frames * Clock::FRAME_TIME, 0.29 * SPEED * (twice ? SPEED : 1), 0.04) << twice;
    });
  }
}

// The cards go back a seat at a time, each seat's in the order dealt, into the shoe or into the
// tray, the pause between two growing with the speed twice over where the table's cards follow it
// twice; each vanishes as it lands, and the sweep ends with the last landing. The seats are given
// the pauses, one flight and what the table adds, the speed counted once.
TEST(PokerCards, TheSweepTakesTheSeatsInTurn) {
  struct Case {
    const char* table;
    bool intoTray;
    double pause;
    bool twice;
  };
  const Case cases[] = {
      {"omaha", false, 0, true},
      {"holdem", false, 0.66, false},
      {"stud", true, 0, false},
  };
  for (const Case& c : cases) {
    RunOnStage(TABLE, [&c](lab::Driver& app, Node stage) {
      constexpr double SPEED = 1.55;
      Table table(stage);
      if (c.intoTray) table.cards.SweepIntoTray();
      table.cards.SetSweepPause(c.pause);
      if (c.twice) table.cards.FollowSpeedTwice();
      table.cards.SetSpeed(SPEED);
      // Card by card round the table, so that the order they were made in is not the seats'.
      const CardIds ids[] = {Ids("As Kd 7c"), Ids("2h 9s Qc")};
      for (int index = 0; index < 3; ++index) {
        for (int player = 0; player < 2; ++player) {
          table.cards.DealCardToSeat(player, ids[player][index], index, true);
        }
      }
      app.Settle();
      const CardViews cards = table.cards.SeatCards(0) + table.cards.SeatCards(1);
      std::vector<Vec2> dealtAt;
      for (const CardView* card : cards) dealtAt.push_back(card->GetNode().WorldPosition());
      const double given = table.cards.SweepTime();
      EXPECT_NEAR(given, (6 * 0.1 + 0.29 + c.pause) * SPEED, 1e-9) << c.table;

      const Vec2 end = stage.Find(c.intoTray ? "discardCard" : "shoeCard").WorldPosition();
      Sequence sweep = table.cards.MoveAllCardToPot();
      std::vector<double> leftAt(cards.size(), -1);
      int frame = 0;
      for (; frame < 600 && sweep.IsRunning(); ++frame) {
        for (size_t i = 0; i < cards.size(); ++i) {
          const Node node = cards[i]->GetNode();
          if (leftAt[i] < 0 && node.WorldPosition() != dealtAt[i])
            leftAt[i] = frame * Clock::FRAME_TIME;
          const Vec2 off = node.WorldPosition() - end;
          if (cards[i]->IsActive() && leftAt[i] >= 0) {
            EXPECT_GT(std::hypot(off.x, off.y), 1) << c.table << " " << i << " stays at its end";
          }
        }
        app.Step();
      }
      // Each pause ends on a frame.
      const double pause = 0.1 * SPEED * (c.twice ? SPEED : 1);
      const double gap = std::ceil(pause / Clock::FRAME_TIME - 1e-9) * Clock::FRAME_TIME;
      for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_NEAR(leftAt[i], static_cast<double>(i) * gap, 0.04) << c.table << " " << i;
        EXPECT_FALSE(cards[i]->IsActive()) << c.table << " " << i;
        const Vec2 off = cards[i]->GetNode().WorldPosition() - end;
        EXPECT_LT(std::hypot(off.x, off.y), 1) << c.table << " " << i << " went elsewhere";
      }
      EXPECT_NEAR(frame * Clock::FRAME_TIME, 5 * gap + 0.29 * SPEED, 0.04) << c.table;
      // Only a pause that follows the speed twice can outlast what the seats are given.
      if (!c.twice) {
        EXPECT_LT(frame * Clock::FRAME_TIME, given + 0.02) << c.table;
      }
      EXPECT_TRUE(table.cards.SeatCards(0).empty()) << c.table;
    });
  }
}

// The winner's cards grow over the time given, away from his portrait on their left, and keep that
// size; the next winner's growth puts them back at once.
TEST(PokerCards, AWinnersCardsGrowAwayFromHisPortraitUntilTheNextWinner) {
  RunOnStage(TABLE, [](lab::Driver& app, Node stage) {
    Table table(stage);
    table.Deal(app);
    const CardViews& held = table.cards.SeatCards(1);
    std::vector<Vec2> places;
    std::vector<double> scales;
    for (const CardView* card : held) {
      places.push_back(card->GetNode().Position());
      scales.push_back(card->GetNode().Scale());
    }
    const Node first = held[0]->GetNode();
    // Their left edge stays, and their middle height.
    const Vec2 pivot{places[0].x - first.Size().x * first.Scale() / 2,
                     (places[0].y + places[1].y + places[2].y) / 3};
    table.cards.GrowSeatCards(1, 1.2, 0.25);
    int frames = 0;
    while (held[0]->GetNode().Scale() < scales[0] * 1.2 - 1e-6 && frames < 600) {
      app.Step();
      ++frames;
    }
    EXPECT_NEAR(frames * Clock::FRAME_TIME, 0.25, 0.04);
    app.Settle();
    for (size_t i = 0; i < held.size(); ++i) {
      const Vec2 grown = pivot + (places[i] - pivot) * 1.2;
      EXPECT_NEAR(held[i]->GetNode().Scale(), scales[i] * 1.2, 1e-6) << i;
      EXPECT_NEAR(held[i]->GetNode().Position().x, grown.x, 0.01) << i;
      EXPECT_NEAR(held[i]->GetNode().Position().y, grown.y, 0.01) << i;
    }
    table.cards.GrowSeatCards(0, 1.2, 0.25);
    for (size_t i = 0; i < held.size(); ++i) {
      EXPECT_EQ(held[i]->GetNode().Scale(), scales[i]) << i;
      EXPECT_EQ(held[i]->GetNode().Position(), places[i]) << i;
    }
    app.Settle();
  });
}

}  // namespace
}  // namespace quenby
