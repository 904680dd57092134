// The action badges at the poker tables against computer players, as drawn.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"

#include "games/poker_players/shared/poker_seat_controller.h"
#include "games/poker_players/shared/poker_timing.h"
#include "support/stage.h"

namespace quenby {
namespace {

// The human's seat alone, with its badge in the clear above the portrait.
constexpr char TABLE[] = R"(PokerTable {
    hasBoard: false
    holeCount: 5
    layout: [{ x: 520, y: 800, cards: Qt.point(370, -8), badge: Qt.point(0, -122) }] })";

// In the stage's half-size window: the band through the badge's middle, as far as the raise
// panel, and the column after which only the amount, and never the disc, is drawn.
constexpr int BAND_TOP = 333, BAND_BOTTOM = 345, BAND_LEFT = 180, BAND_RIGHT = 300;
constexpr int AMOUNT_FROM = 266;

bool IsLetter(QRgb pixel) {
  return qRed(pixel) > 170 && qGreen(pixel) > 170 && qBlue(pixel) > 170;
}
bool IsBadge(QRgb pixel) {
  return qRed(pixel) < 45 && qGreen(pixel) < 45 && qBlue(pixel) < 45;
}

struct Band {
  int spill = 0;        // the columns by which letters stand past the badge's right edge
  bool amount = false;  // whether any of the amount is drawn
};

Band Measure(const QImage& shot) {
  Band band;
  for (int y = BAND_TOP; y <= BAND_BOTTOM; ++y) {
    int badgeEnd = -1, letterEnd = -1;
    for (int x = BAND_LEFT; x <= BAND_RIGHT; ++x) {
      if (IsBadge(shot.pixel(x, y))) badgeEnd = x;
      if (IsLetter(shot.pixel(x, y))) letterEnd = x;
    }
    if (letterEnd >= 0) band.spill = std::max(band.spill, letterEnd - badgeEnd);
    band.amount = band.amount || letterEnd >= AMOUNT_FROM;
  }
  return band;
}

// Runs `body` with the human's seat alone on the stage, timed as at the tables.
void WithSeat(const std::function<void(lab::Driver&, PokerSeatController&)>& body,
              const Stud5Player& human = {}) {
  RunOnStage(TABLE, [&](lab::Driver& app, Node stage) {
    PokerSeatController seats(stage, 1);
    seats.SetTiming(Stud5Constant{}, stage);
    seats.UpdateAllSeat({human});
    body(app, seats);
  });
}

TEST(PokerBadges, AnAmountNeverStandsPastItsBadgeWhileTheBadgeOpensTurnsOverGrowsOrCloses) {
  WithSeat([](lab::Driver& app, PokerSeatController& seats) {
    const lab::TempFolder folder;
    const std::string file = folder.Path() + "/badge.png";

    // Every other frame through one change of the badge, and a while after it.
    const auto watch = [&](const char* change) {
      bool drawn = false;
      for (int frame = 0; frame < 48; frame += 2) {
        app.Step();
        app.Step();
        app.Shot(file);
        const QImage shot(QString::fromStdString(file));
        ASSERT_FALSE(shot.isNull());
        const Band band = Measure(shot);
        EXPECT_LE(band.spill, 3) << change << ", frame " << frame;
        drawn = drawn || band.amount;
      }
      EXPECT_TRUE(drawn) << change << ": the amount was never drawn";
    };
    seats[0].ShowAction(Stud5Action::CALL, 100);
    watch("opening");
    seats[0].ShowAction(Stud5Action::RAISE, 8600);
    watch("turning over");
    seats[0].UpdatePlayerActionMoneyItem(1'000'000, false);
    watch("growing");
    // Sent to the pot, it keeps its amount as it closes over it.
    const Text amount = seats[0].GetNode().Find<Text>("moneyText");
    const std::string written = amount.GetText();
    seats[0].MoveActionItemToPot();
    watch("closing for the pot");
    EXPECT_EQ(amount.GetText(), written);
  });
}

// The two discs of a badge, frame by frame from a change of its action.
struct Discs {
  double at;             // seconds since the change
  double old, now;       // the opacity of the disc going and of the one coming, 0 while hidden
  std::string oldShows;  // what the disc going shows
};

std::vector<Discs> WatchDiscs(lab::Driver& app, Node badge, double seconds) {
  const Node old = badge.Find("badgeOldImage"), now = badge.Find("badgeImage");
  const auto opacity = [](const Node& disc) { return disc.IsActive() ? disc.Alpha() : 0.0; };
  std::vector<Discs> seen;
  for (const double start = Clock::Time(); Clock::Time() - start < seconds;) {
    app.Step();
    seen.push_back({Clock::Time() - start, opacity(old), opacity(now),
                    old.IsActive() ? old.Get("source").AsString() : std::string()});
  }
  return seen;
}

TEST(PokerBadges, ANewActionFadesInFromHalfwayThroughTheOldOnesFadingOut) {
  WithSeat([](lab::Driver& app, PokerSeatController& seats) {
    const Stud5Constant timing;
    const double fade = timing.timeFadeInShowActionItem, frame = 1.0 / 60;
    const Node badge = seats[0].GetNode().Find("actionItem");

    // A fresh badge has one disc, which fades in at once.
    seats[0].ShowAction(Stud5Action::CALL, 100);
    for (const Discs& discs : WatchDiscs(app, badge, fade + 0.2)) {
      EXPECT_EQ(discs.old, 0) << discs.at;
      if (discs.at < fade - frame) {
        EXPECT_GT(discs.now, 0) << discs.at;
        EXPECT_LT(discs.now, 1) << discs.at;
      }
    }
    EXPECT_EQ(badge.Find("badgeImage").Alpha(), 1);

    // It stands as wide as the new amount wants before it closes.
    seats[0].ShowAction(Stud5Action::RAISE, 8600);
    EXPECT_EQ(badge.Find("badgeRect").Size().x, Stud5AcitonItem::WidthFor(8600));
    bool crossed = false;
    for (const Discs& discs : WatchDiscs(app, badge, 1.5 * fade + 0.2)) {
      const double t = discs.at;
      if (t < fade - frame) {
        EXPECT_EQ(discs.oldShows, Stud5AcitonItem::PictureOf(Stud5Action::CALL)) << t;
        EXPECT_GT(discs.old, 0) << t;
      }
      if (t > fade + frame) {
        EXPECT_EQ(discs.old, 0) << t;
      }
      if (t < fade / 2 - frame) {
        EXPECT_EQ(discs.now, 0) << t;
      }
      if (t > fade / 2 + frame && t < 1.5 * fade - frame) {
        EXPECT_GT(discs.now, 0) << t;
        EXPECT_LT(discs.now, 1) << t;
      }
      if (t > 1.5 * fade + frame) {
        EXPECT_EQ(discs.now, 1) << t;
      }
      crossed = crossed || (discs.old > 0 && discs.now > 0);
    }
    EXPECT_TRUE(crossed) << "the two discs never showed together";
    EXPECT_EQ(badge.Find("badgeImage").Get("source").AsString(),
              Stud5AcitonItem::PictureOf(Stud5Action::RAISE));
  });
}

// The dealer's disc stands in his badge, with no amount, until his first action takes its place.
TEST(PokerBadges, TheDealersDiscStandsInHisBadgeUntilHeActs) {
  WithSeat([](lab::Driver& app, PokerSeatController& seats) {
    const Node badge = seats[0].GetNode().Find("actionItem");
    const auto disc = [&] { return badge.Find("badgeImage").Get("source").AsString(); };

    seats[0].ShowDealer();
    app.Wait(1);
    EXPECT_TRUE(badge.IsActive());
    EXPECT_EQ(disc(), "Badge/dealer");
    EXPECT_EQ(badge.Find("badgeImage").Alpha(), 1);
    EXPECT_EQ(badge.Find<Text>("moneyText").GetText(), "");
    EXPECT_EQ(badge.Find("badgeRect").Size().x, Stud5AcitonItem::WidthFor(0));

    seats[0].ShowAction(Stud5Action::CALL, 100);
    app.Step();
    EXPECT_EQ(disc(), Stud5AcitonItem::PictureOf(Stud5Action::CALL));
    EXPECT_FALSE(badge.Find("badgeOldImage").IsActive()) << "it opens as a fresh badge";
  });
}

// Clearing the seats for the next hand hides a badge but leaves its last action standing, so the
// hand's first blind turns over from a fold that ended the last one; only a reset opens it afresh.
TEST(PokerBadges, ABadgeClearedForTheNextHandTurnsOverFromItsLastAction) {
  WithSeat([](lab::Driver& app, PokerSeatController& seats) {
    const Node badge = seats[0].GetNode().Find("actionItem");
    const Node old = badge.Find("badgeOldImage");
    seats[0].ShowAction(Stud5Action::FOLD, 0);
    app.Wait(1);

    seats.HideAll();
    seats.UpdateAllSeat({Stud5Player{}});
    EXPECT_FALSE(badge.IsActive());
    seats[0].ShowAction(Stud5Action::BIG_BLIND, 10);
    app.Step();
    ASSERT_TRUE(old.IsActive()) << "it opened as a fresh badge";
    EXPECT_EQ(old.Get("source").AsString(), Stud5AcitonItem::PictureOf(Stud5Action::FOLD));

    app.Wait(1);
    seats.ResetAllActionItem();
    seats[0].ShowAction(Stud5Action::CALL, 10);
    app.Step();
    EXPECT_FALSE(old.IsActive());
  });
}

// A folded seat is drawn at half strength, its name plate and money as much as its portrait.
TEST(PokerBadges, AFoldedSeatDimsAsAWhole) {
  Stud5Player human;
  human.moneyLeft = 88888;
  WithSeat(
      [](lab::Driver& app, PokerSeatController& seats) {
        const lab::TempFolder folder;
        const std::string file = folder.Path() + "/seat.png";
        // The brightest letter of the money, in the plate under the portrait.
        const auto brightest = [&] {
          app.Step();
          app.Shot(file);
          const QImage shot(QString::fromStdString(file));
          int most = 0;
          for (int y = 445; y <= 462; ++y) {
            for (int x = 215; x <= 305; ++x) most = std::max(most, qGray(shot.pixel(x, y)));
          }
          return most;
        };
        const int lit = brightest();
        seats[0].ShowFoldEffect();
        const int folded = brightest();
        EXPECT_GT(lit, 150);
        EXPECT_LT(folded, lit * 0.8) << lit;
      },
      human);
}

// The turn's ring runs from green through yellow, at half the turn, to red.
TEST(PokerBadges, TheRingGoesFromGreenThroughYellowToRed) {
  const std::pair<double, Color> cases[] = {{1, {0, 1, 0, 1}},   {0.75, {0.5, 1, 0, 1}},
                                            {0.5, {1, 1, 0, 1}}, {0.25, {1, 0.5, 0, 1}},
                                            {0, {1, 0, 0, 1}},   {-1, {1, 0, 0, 1}}};
  for (const auto& [left, colour] : cases) {
    EXPECT_EQ(Stud5TimelineController::ColourFor(left), colour) << left;
  }
}

// A seat number past the last reaches the first seat, its badge and its portrait, not a crash.
TEST(PokerBadges, ASeatPastTheLastIsTheFirst) {
  WithSeat([](lab::Driver&, PokerSeatController& seats) {
    EXPECT_EQ(&seats[9], &seats[0]);
    EXPECT_EQ(seats.GetAvatarTrans(9), seats.GetAvatarTrans(0));
    EXPECT_TRUE(seats.GetAvatarTrans(9));
  });
}

}  // namespace
}  // namespace quenby
