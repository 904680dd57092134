#include "table/chips/base_chip_controller.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "app/sound/audio_name.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "support/stage.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Spot { Ante };

// The amounts of the chips that can be seen.
std::vector<Decimal> Amounts(const BaseChipController& chips) {
  std::vector<Decimal> amounts;
  for (const ChipItem* chip : chips.ChipsOnTable()) amounts.push_back(chip->GetMoney());
  const auto isChip = [](const Node& node) {
    return node.IsActive() && node.FindOptional("chipFace");
  };
  EXPECT_EQ(std::ranges::count_if(chips.GetNode().Children(), isChip), std::ssize(amounts));
  return amounts;
}

TEST(Chips, AnAmountIsTheLargestChipsThatMakeIt) {
  const Decimal sextillion = Decimal::Pow10(21);
  const struct {
    Decimal money;
    size_t most;
    std::vector<Decimal> chips;
  } cases[] = {
      {35, ChipMover::MAX_CHIP_PER_PILE, {25, 10}},
      {99, ChipMover::MAX_CHIP_PER_PILE, {25, 25, 25, 10, 10, 1, 1, 1, 1}},
      {99, ChipMover::MAX_CHIP_PER_POS, {25, 25, 25, 10, 10, 1, 1}},
      {2345, ChipMover::MAX_CHIP_PER_PILE, {1000, 1000, 100, 100, 100, 25, 10, 10}},
      {50'000, ChipMover::MAX_CHIP_PER_PILE, {50'000}},
      // No chip is smaller than 1: a half rounds to the even whole.
      {2.5_m, ChipMover::MAX_CHIP_PER_PILE, {1, 1}},
      {7.5_m, ChipMover::MAX_CHIP_PER_PILE, {5, 1, 1, 1}},
      {0.4_m, ChipMover::MAX_CHIP_PER_PILE, {}},
      {-3, ChipMover::MAX_CHIP_PER_PILE, {}},
      // There is no 5,000 chip, and a pile stops short of the amount where it is full.
      {1'054'999.4_m, ChipMover::MAX_CHIP_PER_PILE, {1'000'000, 50'000, 1000, 1000, 1000, 1000, 100,
                                                     100,       100,    100,  100,  100,  100,  100,
                                                     100,       25,     25,   25,   10,   10,   1}},
      {Decimal::Pow10(27), ChipMover::MAX_CHIP_PER_PILE,
       std::vector(ChipMover::MAX_CHIP_PER_PILE, sextillion)},
      {sextillion * 2 + 1, ChipMover::MAX_CHIP_PER_POS, {sextillion, sextillion, 1}},
  };
  for (const auto& [money, most, chips] : cases) {
    EXPECT_EQ(ChipMover::SplitMoney(money, most), chips) << money.ToString();
  }
}

// A pile is neat stacks of even height that stand on one baseline side by side, touching and not
// overlapping, within the room it is given, and each chip's rim shows above the one below.
TEST(Chips, APileStandsInNeatStacksWithinItsRoom) {
  constexpr double SIZE = ChipMover::CHIP_SIZE;
  for (const double room : {ChipMover::FULL_ROOM, 140.0, 60.0}) {
    for (size_t count = 1; count <= ChipMover::MAX_CHIP_PER_PILE; ++count) {
      const std::vector<size_t> heights = ChipMover::PileHeights(count);
      const auto [low, high] = std::ranges::minmax(heights);
      EXPECT_LE(high - low, 1u) << count;
      EXPECT_LE(high, ChipMover::MAX_CHIP_PER_POS) << count;
      EXPECT_EQ(heights.size(),
                (count + ChipMover::MAX_CHIP_PER_POS - 1) / ChipMover::MAX_CHIP_PER_POS);

      const std::vector<ChipPose> poses = ChipMover::LayPile({0, 0}, count, room);
      ASSERT_EQ(poses.size(), count);
      const double width = SIZE * poses[0].scale;
      EXPECT_NEAR(width * heights.size(), std::min(room, SIZE * heights.size()), 1e-9) << count;
      size_t i = 0;
      for (size_t stack = 0; stack < heights.size(); ++stack) {
        const ChipPose bottom = poses[i];
        EXPECT_NEAR(bottom.at.y, poses[0].at.y, 1e-9) << "one baseline";
        if (stack > 0) {
          EXPECT_NEAR(bottom.at.x - poses[i - heights[stack - 1]].at.x, width, 1e-9);
        }
        for (size_t level = 0; level < heights[stack]; ++level, ++i) {
          EXPECT_EQ(poses[i].at.x, bottom.at.x) << "a stack stands straight";
          EXPECT_LE(std::abs(poses[i].at.x) + width / 2, room / 2 + 1e-9) << count;
          // The whole stack stays within about one spot's height of 116.
          EXPECT_LE(poses[i].at.y + width / 2, 60) << count;
          EXPECT_GE(poses[i].at.y - width / 2, -60) << count;
          if (level > 0) {
            EXPECT_GE(poses[i].at.y - poses[i - 1].at.y, 5 * poses[i].scale - 1e-9);
            EXPECT_GT(poses[i].layer, poses[i - 1].layer);
          }
        }
      }
    }
  }
}

// Piles that shrink to share a spot stand in its middle, no lower than a lone full pile's first
// chip and inside a full pile's height; a board's slot keeps them on a full stack's foot.
TEST(Chips, ShrunkPilesStandInTheSpotsMiddle) {
  constexpr double ROOM = 140;
  const double loneChip = ChipMover::LayRow({0, 0}, ROOM, {1})[0].at.y;
  for (const std::vector<size_t>& heights :
       {std::vector<size_t>{1, 1}, {7, 7}, {1, 1, 1}, {7, 7, 7}}) {
    const std::vector<ChipPose> centred = ChipMover::LayRow({0, 0}, ROOM, heights, 1, true);
    const std::vector<ChipPose> footed = ChipMover::LayRow({0, 0}, ROOM, heights);
    const double half = ChipMover::CHIP_SIZE * centred[0].scale / 2;
    EXPECT_GE(centred[0].at.y, loneChip - 1e-9) << heights.size();
    EXPECT_NEAR(footed[0].at.y - half,
                ChipMover::LayRow({0, 0}, ROOM, {7})[0].at.y - ChipMover::CHIP_SIZE / 2, 1e-9);
    if (heights[0] == ChipMover::MAX_CHIP_PER_POS) {
      EXPECT_NEAR(centred.front().at.y + centred.back().at.y, 0, 1e-9) << "a full row is centred";
    }
  }
  EXPECT_EQ(ChipMover::LayRow({0, 0}, ROOM, {7}, 1, true), ChipMover::LayRow({0, 0}, ROOM, {7}));
}

TEST(Chips, OrdersGivenInMidFlightStrandNothing) {
  RunOnStage("Item { BetSpot { id: spot } ChipLayer { id: chipLayer } }",
             [](lab::Driver& app, Node stage) {
               BaseChipController chips(stage, {{Ante, "spot"}});
               for (const int stake : {99, 0, 5, 10, 15, 20, 25}) {
                 chips.SetBet(Ante, stake);
                 app.Wait(0.1);
               }
               app.Settle();
               EXPECT_THAT(Amounts(chips), ElementsAre(25));

               chips.AddChipWin(Ante, 25'000);
               app.Settle();
               const size_t laid = Amounts(chips).size();
               EXPECT_GT(laid, 1U);
               EXPECT_EQ(chips.MoveChipToUser({Ante}, true), 0.5 * static_cast<double>(laid / 30));
               app.Settle();
               EXPECT_THAT(Amounts(chips), IsEmpty());
             });
}

constexpr char SPOT_AND_LAYER[] = "Item { BetSpot { id: spot } ChipLayer { id: chipLayer } }";

size_t ShownCount(const ChipList& chips) {
  return std::ranges::count_if(chips, [](const ChipItem* chip) {
    return chip->IsActive() && chip->GetNode().Alpha() > 0.99;
  });
}

// Chips pause a moment that no speed stretches before they set off; a bet that joins chips
// already there gives way to a stack of the total, laid a chip at a time.
TEST(Chips, ABetSetsOffAfterAFixedPauseAndGrowsAChipAtATime) {
  RunOnStage(SPOT_AND_LAYER, [](lab::Driver& app, Node stage) {
    BaseChipController chips(stage, {{Ante, "spot"}});
    chips.SetSpeed(0.5);
    const Vec2 start = chips.StartPos() + chips.GetNode().WorldPosition();
    chips.AddChipBet(Ante, 25);
    app.Wait(0.04);
    EXPECT_EQ(chips.ChipsOnTable()[0]->GetNode().WorldPosition(), start);
    app.Wait(chips.FlightTime(1) - 0.04 + 0.02);
    EXPECT_EQ(chips.ChipsOnTable()[0]->GetNode().WorldPosition(),
              ChipMover::LayPile(stage.Find("spot").WorldPosition(), 1, chips[Ante].Room())[0].at);

    chips.AddChipBet(Ante, 99);
    app.Wait(chips.FlightTime(9) + 0.06);
    // 124 stands as 100, 10, 10, 1, 1, 1, 1, laid from the next frame on, 0.035 s apart.
    EXPECT_EQ(chips.ChipsOnTable().size(), 7);
    EXPECT_THAT(ShownCount(chips.ChipsOnTable()), testing::AllOf(testing::Gt(0), testing::Lt(4)));
    app.Settle();
    EXPECT_EQ(ShownCount(chips.ChipsOnTable()), 7);
  });
}

// A bet's chips stand in full sight in the player's hand from the tap until they set off, and
// fly beneath the chips that lie on the table; winnings only come into sight as they set off.
TEST(Chips, ABetStandsInTheHandInSightAndFliesBeneathTheChipsOnTheTable) {
  RunOnStage(SPOT_AND_LAYER, [](lab::Driver& app, Node stage) {
    BaseChipController chips(stage, {{Ante, "spot"}});
    const Vec2 start = chips.StartPos() + chips.GetNode().WorldPosition();
    chips.AddChipBet(Ante, 25);
    app.Settle();
    const Node lying = chips.ChipsOnTable()[0]->GetNode();

    chips.AddChipBet(Ante, 5);
    const Node bet = chips.ChipsOnTable().back()->GetNode();
    EXPECT_EQ(bet.Alpha(), 1);
    app.Wait(0.04);
    EXPECT_EQ(bet.WorldPosition(), start);
    EXPECT_EQ(bet.Alpha(), 1);
    app.Wait(0.1);
    EXPECT_NE(bet.WorldPosition(), start);
    EXPECT_LT(bet.Get("z").AsDouble(), lying.Get("z").AsDouble());
    app.Settle();

    chips.AddChipWin(Ante, 25);
    app.Wait(0.04);
    EXPECT_EQ(chips.ChipsOnTable().back()->GetNode().Alpha(), 0);
  });
}

// A large pile on a spot leaves within its time at the table's pace, each chip on a short flight,
// and is gone when that time is up; a heap from all over the table leaves within one second
// whatever the pace.
TEST(Chips, LargePilesLeaveWithinTheirTime) {
  for (const bool wholeTable : {false, true}) {
    RunOnStage(SPOT_AND_LAYER, [&](lab::Driver& app, Node stage) {
      BaseChipController chips(stage, {{Ante, "spot"}});
      chips.SetSpeed(2);
      ChipList pile;
      for (int i = 0; i < 30; ++i) pile.push_back(&chips.GetChip(1));
      chips.SetTo(pile, std::vector(pile.size(), ChipPose{.at = {500, 500}}));
      if (wholeTable) {
        chips.MoveAllChipToUser(false);
        // Each chip still flies 0.6 s at this pace, and the last sets off within the second.
        app.Wait(1 + 0.6 * 2 + 0.05);
      } else {
        EXPECT_EQ(chips.MoveListChipToUser(pile, false, 1), 0.5);
        app.Wait(0.3 * 2 + 0.02);
        EXPECT_FALSE(pile.back()->IsActive() && pile.back()->GetNode().Alpha() > 0)
            << "the top chip has landed";
        app.Wait((1 + 0.5) * 2 - 0.6);
      }
      EXPECT_EQ(std::ranges::count_if(pile, &ChipItem::IsActive), 0) << wholeTable;
    });
  }
}

// A table with a pace of its own: a bet's first seven chips fly together and no more, winnings come
// at its gap and cap, a spot's chips leave within their spread at its speed, and a cleared board
// within its sweep whatever the speed, each chip on a double flight.
TEST(Chips, ATablesOwnPaceTimesItsFlights) {
  RunOnStage(SPOT_AND_LAYER, [](lab::Driver& app, Node stage) {
    BaseChipController chips(stage, {{Ante, "spot"}});
    chips.SetPace({.bet = BetPace{.flight = {.between = 0}},
                   .betMost = 7,
                   .win = FlightPace{.between = 0.085},
                   .winWait = 0,
                   .winMost = 17,
                   .toPlayer = 0.55,
                   .clearSweep = 0.5});
    chips.SetSpeed(2);
    const auto positions = [&chips] {
      std::vector<Vec2> at;
      for (const ChipItem* chip : chips.ChipsOnTable()) at.push_back(chip->GetNode().Position());
      return at;
    };
    chips.AddChipBet(Ante, 1999);
    EXPECT_EQ(chips.ChipsOnTable().size(), 7);
    app.Wait(chips.FlightTime(1, {.between = 0}) + 0.02);
    const std::vector<Vec2> landed = positions();
    app.Settle();
    EXPECT_EQ(positions(), landed) << "all seven have landed together";

    EXPECT_DOUBLE_EQ(chips.AddChipWin(Ante, 25'000), chips.FlightTime(17, {.between = 0.085}));
    EXPECT_EQ(chips.ChipsOnTable().size(), 7 + 17);
    app.Settle();
    const ChipList pile = chips.ChipsOnTable();
    EXPECT_EQ(chips.MoveChipToUser({Ante}, true), 0);
    app.Wait(0.3 * 2 + 0.03);
    EXPECT_FALSE(pile.back()->IsActive()) << "the top chip leaves at once";
    EXPECT_TRUE(pile.front()->IsActive());
    app.Wait(0.55 * 2 - 0.03);
    EXPECT_EQ(std::ranges::count_if(pile, &ChipItem::IsActive), 0);

    chips.AddChipBet(Ante, 1999);
    app.Settle();
    const ChipList bet = chips.ChipsOnTable();
    chips.ClearBets({Ante});
    app.Wait(0.3 * 2 * 2 + 0.03);
    EXPECT_TRUE(bet.front()->IsActive()) << "each on a double flight";
    app.Wait(0.5);
    EXPECT_EQ(std::ranges::count_if(bet, &ChipItem::IsActive), 0);
  });
}

// A spot with a pace of its own keeps it at a table that has another: its chips set off that far
// apart, and once they have landed its pile of the total shows at once.
TEST(Chips, ASpotsOwnPaceOutranksTheTables) {
  RunOnStage(SPOT_AND_LAYER, [](lab::Driver& app, Node stage) {
    BaseChipController chips(stage, {{Ante, "spot"}});
    chips.SetPace({.bet = BetPace{.flight = {.between = 0}}});
    const BetPace own{.flight = {.before = 0, .between = 0.1, .after = 0.2}, .restackAtOnce = true};
    chips[Ante].SetPace(own);
    chips.AddChipBet(Ante, 1999);
    const ChipList laid = chips.ChipsOnTable();
    ASSERT_GE(laid.size(), 3);
    const Vec2 from = laid[2]->GetNode().Position();
    app.Wait(0.15);
    EXPECT_NE(laid[0]->GetNode().Position(), from);
    EXPECT_EQ(laid[2]->GetNode().Position(), from) << "the third sets off a fifth of a second on";
    app.Settle();

    chips.AddChipBet(Ante, 1999);
    const size_t coming = chips.ChipsOnTable().size() - laid.size();
    app.Wait(chips.FlightTime(coming, own.flight) + 0.02);
    EXPECT_EQ(
        std::ranges::count_if(chips.ChipsOnTable(),
                              [](const ChipItem* chip) { return chip->GetNode().Alpha() < 1; }),
        0);
  });
}

// Bets that land apart each show the spot's whole total as they land, even on an empty spot and
// while a later bet is still on its way.
TEST(Chips, EachBetThatLandsApartShowsTheWholeTotalAsItLands) {
  RunOnStage(SPOT_AND_LAYER, [](lab::Driver& app, Node stage) {
    BaseChipController chips(stage, {{Ante, "spot"}});
    const BetPace own{.flight = {.before = 0, .between = 0.1, .after = 0.2},
                      .restackAtOnce = true,
                      .landsApart = true};
    chips[Ante].SetPace(own);
    chips.AddChipBet(Ante, 5);
    app.Wait(0.1);
    chips.AddChipBet(Ante, 5);
    app.Wait(chips.FlightTime(1, own.flight) - 0.1 + 0.02);
    // The chip that landed has given way to the pile.
    EXPECT_THAT(Amounts(chips), testing::UnorderedElementsAre(10, 5))
        << "the total, and the second still coming";
    app.Settle();
    EXPECT_THAT(Amounts(chips), ElementsAre(10));
    EXPECT_EQ(chips[Ante].Money(), 10);
  });
}

// A pile of chips of 1 lying on one place.
ChipList PileAt(BaseChipController& chips, int count, Vec2 at) {
  ChipList pile;
  for (int i = 0; i < count; ++i) pile.push_back(&chips.GetChip(1));
  chips.SetTo(pile, std::vector(pile.size(), ChipPose{.at = at}));
  return pile;
}

// A pile sent to a place leaves together when it is small and from the top down when it is not,
// and is gone a tenth of a second a chip after it was sent, at most three and a half, at the
// table's pace.
TEST(Chips, APileSentToAPlaceIsGoneWithinItsTime) {
  for (const int count : {3, 6, 40}) {
    RunOnStage(SPOT_AND_LAYER, [&](lab::Driver& app, Node stage) {
      BaseChipController chips(stage, {{Ante, "spot"}});
      chips.SetSpeed(2);
      const Vec2 from{500, 500};
      const ChipList pile = PileAt(chips, count, from);
      const double span = chips.MoveChipsToTargetPos(pile, {0, 0}, false);
      EXPECT_DOUBLE_EQ(span, std::min(0.1 * count, 3.5) * 2) << count;
      app.Wait(0.05);
      const auto moved = std::ranges::count_if(
          pile, [&](const ChipItem* chip) { return chip->GetNode().Position() != from; });
      if (count <= 5) {
        EXPECT_EQ(moved, count);
      } else {
        EXPECT_GE(moved, 1) << count;
        EXPECT_FALSE(pile.front()->GetNode().Position() != from) << "the bottom chip goes last";
      }
      app.Wait(span - 0.1);
      EXPECT_TRUE(pile.front()->IsActive()) << count;
      app.Wait(0.08);
      EXPECT_EQ(std::ranges::count_if(pile, &ChipItem::IsActive), 0) << count;
      EXPECT_THAT(chips.ChipsOnTable(), IsEmpty());
    });
  }
}

// Chips counted off leave together when they are few, and are taken away where they went half a
// second after they set off, at the table's pace; more leave one by one from the bottom, each
// as a count running evenly over the time asked for, at the table's pace, passes its number.
TEST(Chips, ChipsCountedOffLeaveAsTheCountRuns) {
  for (const int count : {4, 8}) {
    RunOnStage(SPOT_AND_LAYER, [&](lab::Driver& app, Node stage) {
      BaseChipController chips(stage, {{Ante, "spot"}});
      chips.SetSpeed(2);
      const Vec2 from{500, 500};
      const ChipList pile = PileAt(chips, count, from);
      const auto moved = [&] {
        return std::ranges::count_if(
            pile, [&](const ChipItem* chip) { return chip->GetNode().Position() != from; });
      };
      chips.CountOffTo(pile, {0, 0}, true, 2);
      app.Wait(0.05);
      if (count <= 5) {
        EXPECT_EQ(moved(), count);
        // They land after 0.6 s and stay in full sight until a second has passed.
        app.Wait(0.9);
        EXPECT_EQ(pile.back()->GetNode().Position(), (Vec2{0, 0}));
        for (const ChipItem* chip : pile) {
          EXPECT_TRUE(chip->IsActive());
          EXPECT_EQ(chip->GetNode().Alpha(), 1);
        }
        app.Wait(0.1);
        EXPECT_EQ(std::ranges::count_if(pile, &ChipItem::IsActive), 0);
        return;
      }
      // The count passes a number each half second.
      EXPECT_EQ(moved(), 0);
      app.Wait(0.5);
      EXPECT_EQ(moved(), 1);
      EXPECT_NE(pile.front()->GetNode().Position(), from) << "the bottom chip goes first";
      app.Wait(3.4);
      EXPECT_EQ(moved(), count - 1);
      app.Wait(0.2 + 0.6);
      EXPECT_EQ(std::ranges::count_if(pile, &ChipItem::IsActive), 0);
    });
  }
}

// A spot's own pace may pay winnings without the table's wait, a frame after they are asked for,
// and fly them at one even speed: halfway there halfway through the flight.
TEST(Chips, ASpotsOwnPacePaysAtOnceAndAtAnEvenSpeed) {
  RunOnStage(SPOT_AND_LAYER, [](lab::Driver& app, Node stage) {
    BaseChipController chips(stage, {{Ante, "spot"}});
    chips[Ante].SetPace(
        {.win = FlightPace{.before = Clock::FRAME_TIME, .linear = true}, .winWait = 0});
    const Vec2 from{600, 400};
    chips[Ante].Pay(from, 1);
    const ChipItem* chip = chips.ChipsOnTable().back();
    app.Wait(Clock::FRAME_TIME + 0.15);
    const Vec2 halfway = chip->GetNode().Position();
    app.Settle();
    const Vec2 to = chip->GetNode().Position();
    ASSERT_GT(std::hypot(to.x - from.x, to.y - from.y), 100);
    EXPECT_NEAR(halfway.x, (from.x + to.x) / 2, 0.06 * std::abs(to.x - from.x));
    EXPECT_NEAR(halfway.y, (from.y + to.y) / 2, 0.06 * std::abs(to.y - from.y));
  });
}

// A count keeps even gaps of its own between its sounds, from its start: a chip is heard setting
// off at least 0.2 s after the last one heard, and a win rings as a chip lands more than 0.1 s
// after the last ring; a few chips leaving together are heard once and do not ring.
TEST(Chips, ACountSpacesItsSoundsEvenly) {
  const struct {
    int count;
    double speed;
    size_t moves;
    size_t rings;
  } cases[] = {
      {4, 1, 1, 0},
      // A chip every 0.1 s: every other one is heard, and every other one rings.
      {10, 1, 5, 5},
      // A chip every 0.5 s: each is heard and rings.
      {8, 2, 8, 8},
  };
  for (const auto& [count, speed, moves, rings] : cases) {
    RunOnStage(SPOT_AND_LAYER, [&](lab::Driver& app, Node stage) {
      BaseChipController chips(stage, {{Ante, "spot"}});
      chips.SetSpeed(speed);
      const ChipList pile = PileAt(chips, count, {500, 500});
      const EffectsHeard heard;
      chips.CountOffTo(pile, {0, 0}, true, count == 8 ? 2 : 1);
      app.Wait(5);
      EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), moves) << count;
      EXPECT_EQ(heard.Count(AudioName::RECEIVE_GOLD), rings) << count;
    });
  }
}

// A pile whose sounds are not thinned out is heard for every chip that leaves on its own, each
// ringing as it lands (but the last, gone with the pile before it lands); a few that leave
// together are heard, and ring, once.
TEST(Chips, APileHeardInFullSoundsForEveryChip) {
  for (const auto& [count, moves, rings] : {std::tuple{4, 1, 1}, {20, 20, 19}}) {
    RunOnStage(SPOT_AND_LAYER, [&](lab::Driver& app, Node stage) {
      BaseChipController chips(stage, {{Ante, "spot"}});
      const ChipList pile = PileAt(chips, count, {500, 500});
      const EffectsHeard heard;
      chips.MoveChipsToTargetPos(pile, {0, 0}, true, true, false);
      app.Wait(3);
      EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), moves) << count;
      EXPECT_EQ(heard.Count(AudioName::RECEIVE_GOLD), rings) << count;
    });
  }
}

// A large heap going home is tried for its sound and its ring by the first chip of each frame only.
TEST(Chips, ALargeHeapGoingHomeIsHeardOnceAFrame) {
  RunOnStage(SPOT_AND_LAYER, [](lab::Driver& app, Node stage) {
    BaseChipController chips(stage, {{Ante, "spot"}});
    PileAt(chips, 240, {500, 500});
    Random::Seed(3);
    const EffectsHeard heard;
    chips.MoveAllChipToUser(true);
    app.Wait(3);
    // The heap leaves over one second: 61 frames at most, four chips to a frame.
    for (const char* sound : {AudioName::CHIP_MOVE, AudioName::RECEIVE_GOLD}) {
      EXPECT_GT(heard.Count(sound), 10) << sound;
      EXPECT_LE(heard.Count(sound), 61) << sound;
    }
  });
}

// Chips shared out between two places are heard once however soon after another sound.
TEST(Chips, ChipsSharedOutAreAlwaysHeard) {
  RunOnStage(SPOT_AND_LAYER, [](lab::Driver& app, Node stage) {
    BaseChipController chips(stage, {{Ante, "spot"}});
    const EffectsHeard heard;
    for (int i = 0; i < 3; ++i) chips.ShareOut(PileAt(chips, 5, {500, 500}), {0, 0}, {900, 0}, 0.1);
    app.Wait(1);
    EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 3);
  });
}

// Chips that go home one by one, a fifth of a flight apart, are each heard as the next sets off:
// the first a fifth of a flight after the move begins.
TEST(Chips, ChipsGoingOneByOneAreHeardAsTheNextSetsOff) {
  for (const bool wholeTable : {false, true}) {
    RunOnStage(SPOT_AND_LAYER, [&](lab::Driver& app, Node stage) {
      BaseChipController chips(stage, {{Ante, "spot"}});
      chips.SetSpeed(2);
      const ChipList pile = PileAt(chips, 3, {500, 500});
      const EffectsHeard heard;
      if (wholeTable) {
        chips.MoveAllChipToUser(false);
      } else {
        chips.MoveListChipToUser(pile, false, 1);
      }
      app.Wait(0.1);
      EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 0) << wholeTable;
      app.Wait(0.05);
      EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 1) << wholeTable;
    });
  }
}

// A large pile going to the dealer: a spot's chips try the sound for every chip, where those going
// to the player try it for every other one; the whole table's chips go unheard.
TEST(Chips, ALargePileForTheDealerIsHeardByEveryChipOrNotAtAll) {
  enum TwoSpots { First, Second };
  for (const bool wholeTable : {false, true}) {
    RunOnStage("Item { BetSpot { id: spot } BetSpot { id: side } ChipLayer { id: chipLayer } }",
               [&](lab::Driver& app, Node stage) {
                 BaseChipController chips(stage, {{First, "spot"}, {Second, "side"}});
                 chips.SetSpeed(2);
                 // 21 chips on each spot.
                 chips.AddChipBet(First, 1'054'999);
                 chips.AddChipBet(Second, 1'054'999);
                 app.Settle();
                 Random::Seed(7);
                 const EffectsHeard heard;
                 if (wholeTable) {
                   chips.MoveAllChipToDealer();
                 } else {
                   chips.MoveChipToDealer({First, Second});
                 }
                 app.Wait(4);
                 // Every other chip of the 42 could give 21 at most.
                 if (wholeTable) {
                   EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 0);
                 } else {
                   EXPECT_GT(heard.Count(AudioName::CHIP_MOVE), 21);
                 }
               });
  }
}

// A table may send some spots' chips as one pile while the rest are swept off, and a bet taken
// back then goes the same way.
TEST(Chips, ATableSendsTheSpotsItNamesAsAPile) {
  enum Spots { Ante, Side };
  RunOnStage("Item { BetSpot { id: spot } BetSpot { id: side } ChipLayer { id: chipLayer } }",
             [](lab::Driver& app, Node stage) {
               BaseChipController chips(stage, {{Ante, "spot"}, {Side, "side"}});
               chips.SetPileMoves({.toDealer = {Side}, .clears = {Ante}});
               chips.AddChipBet(Ante, 1);
               chips.AddChipBet(Side, 1);
               app.Settle();
               const ChipItem* ante = chips.ChipsOnTable()[0];
               const ChipItem* side = chips.ChipsOnTable()[1];
               // One chip sent as a pile is gone within its tenth of a second, well before one
               // swept off has landed.
               chips.MoveChipToDealer({Ante, Side});
               app.Wait(0.15);
               EXPECT_FALSE(side->IsActive());
               EXPECT_TRUE(ante->IsActive());
               app.Settle();

               chips.AddChipBet(Ante, 1);
               app.Settle();
               const ChipItem* back = chips.ChipsOnTable()[0];
               chips.SetBet(Ante, 0);
               app.Wait(0.15);
               EXPECT_FALSE(back->IsActive());
             });
}

// Spots may leave at a pace of their own: here one goes to the dealer all at once on one long
// flight, heard once, and the other comes home a chip at a time, each ringing as it sets off.
TEST(Chips, SpotsAtTheirOwnPaceLeaveAsTheirPaceSays) {
  enum Spots { Home, Lost };
  RunOnStage(
      "Item { BetSpot { id: spot } BetSpot { id: side } ChipLayer { id: chipLayer } }",
      [](lab::Driver& app, Node stage) {
        BaseChipController chips(stage, {{Home, "spot"}, {Lost, "side"}});
        chips.SetSpeed(2);
        chips.SetPileMoves(
            {.ownToPlayer = {{Home, {.before = 0, .between = 0.075, .after = 0.6}}},
             .ownToDealer = {{Lost, {.before = 0, .between = 0, .after = 0.6, .sounds = false}}}});
        chips.AddChipBet(Lost, 3);
        app.Settle();
        const ChipList lost = chips.ChipsOnTable();
        ASSERT_EQ(lost.size(), 3);
        std::vector<Vec2> from;
        for (const ChipItem* chip : lost) from.push_back(chip->GetNode().Position());
        {
          const EffectsHeard heard;
          chips.MoveChipToDealer({Lost});
          app.Wait(0.05);
          for (size_t i = 0; i < lost.size(); ++i) {
            EXPECT_NE(lost[i]->GetNode().Position(), from[i]) << "all leave together";
          }
          app.Wait(1.1);
          EXPECT_EQ(std::ranges::count_if(lost, &ChipItem::IsActive), 3);
          app.Wait(0.1);
          EXPECT_EQ(std::ranges::count_if(lost, &ChipItem::IsActive), 0);
          EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 1);
        }

        chips.AddChipBet(Home, 3);
        app.Settle();
        const ChipList home = chips.ChipsOnTable();
        const EffectsHeard heard;
        chips.MoveChipToUser({Home}, true);
        app.Wait(0.05);
        EXPECT_EQ(heard.Count(AudioName::RECEIVE_GOLD), 1);
        app.Wait(0.15);
        EXPECT_EQ(heard.Count(AudioName::RECEIVE_GOLD), 2);
        app.Wait(0.15);
        EXPECT_EQ(heard.Count(AudioName::RECEIVE_GOLD), 3) << "rung as the last sets off";
        EXPECT_EQ(std::ranges::count_if(home, &ChipItem::IsActive), 3) << "none landed";
        // Each lands a long flight after it set off, the top one first.
        app.Wait(0.9);
        EXPECT_EQ(std::ranges::count_if(home, &ChipItem::IsActive), 2);
        app.Wait(0.15);
        EXPECT_TRUE(home.front()->IsActive()) << "the bottom chip leaves last";
        EXPECT_EQ(std::ranges::count_if(home, &ChipItem::IsActive), 1);
        app.Wait(0.15);
        EXPECT_FALSE(home.front()->IsActive());
      });
}

// The jackpot's chips take the usual time to the player; forty of them leave half a second more.
TEST(Chips, AJackpotsLargePileWaitsItsExtraTime) {
  RunOnStage(SPOT_AND_LAYER, [](lab::Driver& app, Node stage) {
    BaseChipController chips(stage, {{Ante, "spot"}});
    const Sequence laying = chips.AddChipJackPot(PokerJackpotType::RoyalFlush, 2'000'000);
    app.Settle();
    EXPECT_EQ(chips.ChipsOnTable().size(), 40);
    const Sequence leaving = chips.MoveJackpotChip(1);
    app.Wait(0.45);
    EXPECT_TRUE(leaving.IsRunning());
    app.Wait(0.1);
    EXPECT_FALSE(leaving.IsRunning());
  });
}

// Stacks laid on a stake of the same amount stand beside it, as a bet doubled and tripled does.
TEST(Chips, StacksAddedToAStakeStandBesideIt) {
  RunOnStage("Item { BetSpot { id: spot } ChipLayer { id: chipLayer } }",
             [](lab::Driver& app, Node stage) {
               BaseChipController chips(stage, {{Ante, "spot"}});
               chips.AddChipBet(Ante, 25);
               app.Settle();
               chips.AddChipStacks(Ante, 25, 2);
               app.Settle();
               const Vec2 middle = stage.Find("spot").WorldPosition();
               std::set<double> columns;
               for (const ChipItem* chip : chips.ChipsOnTable()) {
                 const Vec2 at = chip->GetNode().WorldPosition();
                 columns.insert(std::round(at.x));
                 EXPECT_LE(std::abs(at.x - middle.x), chips[Ante].Room() / 2);
                 EXPECT_LE(std::abs(at.y - middle.y), 58);
               }
               EXPECT_EQ(columns.size(), 3);
               EXPECT_THAT(Amounts(chips), ElementsAre(25, 25, 25));
               EXPECT_EQ(stage.Find("spot").Get("amount").AsString(), "75");
             });
}

// Stacks laid beside a stake are heard as they fly in; the stake only makes room for them, unheard.
// Slowed down, the chips set off further apart than the sound's thinning reaches.
TEST(Chips, ChipsMakingRoomOnTheirSpotAreNotHeard) {
  RunOnStage("Item { BetSpot { id: spot } ChipLayer { id: chipLayer } }",
             [](lab::Driver& app, Node stage) {
               BaseChipController chips(stage, {{Ante, "spot"}});
               chips.SetSpeed(4);
               chips.AddChipBet(Ante, 25);
               app.Settle();
               const EffectsHeard heard;
               chips.AddChipStacks(Ante, 25, 2);
               app.Settle();
               EXPECT_EQ(heard.Count(AudioName::CHIP_MOVE), 2);
             });
}

// A table that lays its spots out anew, as for another variant, takes the chips on them along.
TEST(Chips, AStakeAndItsWinningsFollowTheirSpotWhenItMoves) {
  RunOnStage(
      "Item { BetSpot { id: spot; property real shift: 0; at: Qt.point(300 + shift, 300) } "
      "ChipLayer { id: chipLayer } }",
      [](lab::Driver& app, Node stage) {
        BaseChipController chips(stage, {{Ante, "spot"}});
        chips.AddChipBet(Ante, 25);
        chips.AddChipWin(Ante, 50);
        app.Settle();
        const Node spot = stage.Find("spot");
        const auto offsets = [&] {
          std::vector<double> from;
          for (const ChipItem* chip : chips.ChipsOnTable())
            from.push_back(std::round(chip->GetNode().WorldPosition().x - spot.WorldPosition().x));
          return from;
        };
        const std::vector<double> before = offsets();
        ASSERT_EQ(before.size(), 3);
        spot.Set("shift", 400);
        app.Settle();
        EXPECT_EQ(offsets(), before);
        EXPECT_THAT(Amounts(chips), ElementsAre(25, 25, 25));
      });
}

}  // namespace
}  // namespace quenby
