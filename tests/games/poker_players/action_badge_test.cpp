// The action badges at the poker tables against computer players, as drawn.
#include <gtest/gtest.h>

#include <QImage>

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

TEST(PokerBadges, AnAmountNeverStandsPastItsBadgeWhileTheBadgeOpensTurnsOverOrGrows) {
  RunOnStage(TABLE, [](lab::Driver& app, Node stage) {
    const lab::TempFolder folder;
    const std::string file = folder.Path() + "/badge.png";
    PokerSeatController seats(stage, 1);
    seats.SetTiming(Stud5Constant{}, stage);
    seats.UpdateAllSeat({Stud5Player{}});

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
  });
}

}  // namespace
}  // namespace quenby
