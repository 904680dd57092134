#include "games/blackjack/lucky_lady/lucky_lady_blackjack_scene_controller.h"

#include <algorithm>

#include "services/cloud/server_data_key.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using Reporter = StatReportLuckyLadyBlackjack;

struct Win {
  const char* row;
  const char* caption;
  void (Reporter::*report)();
};

// In the order of LuckyLadyWinType.
constexpr Win WINS[] = {
    {"Q♥ Q♥ vs BJ", "Queens of Heart \n& dealer has BJ", &Reporter::ReportQheartDealerBJ},
    {"Q♥ Q♥", "Queens of Heart", &Reporter::ReportQheart},
    {"Matched 20", "Matched 20", &Reporter::ReportMatch20},
    {"Suited 20", "Suited 20", &Reporter::ReportSuit20},
    {"Unsuited 20", "Unsuited 20", &Reporter::ReportUnSuit20},
};

constexpr double TIME_BETWEEN_PILES = 0.15;

const Win& WinOf(LuckyLadyWinType winType) {
  return WINS[static_cast<int>(winType)];
}

const RevealScript REVEAL = [] {
  using enum RevealStep;
  return RevealScript{
      .won =
          {{ShowText, 1.5}, {PayBeside, 0.5}, {FloatAmount, 0.65}, {ShowWinPanel, 1}, {Sweep, 2.5}},
      .lost = {{ShowText, 1.3}, {Sweep, 0.75}},
  };
}();

}  // namespace

LuckyLadyBlackjackSceneController::LuckyLadyBlackjackSceneController(Node node)
    : ClassicBlackjackScene(node,
                            {.jackpotKey = ServerDataKey::LuckyLadyBlackjack,
                             .shuffleNotice = 2.15,
                             .beforeBlackjack = 2.5,
                             .waitsForReveal = true,
                             .blackjackShown = 2,
                             .blackjackChecked = 2.5,
                             .noBlackjackChecked = 2.5,
                             .beforeDoubleCard = 0,
                             .doubleCardShown = 1,
                             .afterDouble = 2.5,
                             .afterDoubleSplit0 = 0.5,
                             .afterDoubleSplit1 = 0,
                             .endsDoubleAtOnce = false,
                             .settlesSplitDoubleAfter = 0.5,
                             .resultShown = 3,
                             .announcesNoBlackjack = true,
                             .bannerCountsStake = false},
                            {{BlackjackSpot::LuckyLady, "luckyLadySpot"}}),
      _payoutTable(_payoutPanel, "Lucky Lady", LUCKY_LADY_PAYS,
                   [](LuckyLadyWinType winType) { return WinOf(winType).row; }) {
  SetServer(_server);
  // The trail comes to the ante with the money, ahead of the buttons.
  _opening.trail = Opening::Trail::WithMoney;
  // The Lucky Lady bet leaves as one pile, and so does an ante taken back; a lost hand goes to the
  // dealer all at once.
  constexpr SpotId LUCKY_LADY = BlackjackSpot::LuckyLady;
  SetPileMoves({.toDealer = {LUCKY_LADY},
                .toPlayer = {LUCKY_LADY},
                .clears = {Spanish21BetingPhase::Ante, LUCKY_LADY},
                .ownToDealer = {{Spanish21BetingPhase::Ante, AT_ONCE},
                                {BlackjackSpot::AnteDouble, AT_ONCE}}});
  // The Lucky Lady bet comes in as the ante does, and a double as a stack of the ante by the
  // table's own move.
  _chipController[LUCKY_LADY].SetPace(BetPace::TenthApart());
  for (const SpotId spot :
       {BlackjackSpot::AnteDouble, BlackjackSpot::Split0Double, BlackjackSpot::Split1Double}) {
    _chipController[spot].SetPace({.flight = STACK_MOVE});
  }
}

BettingPlan LuckyLadyBlackjackSceneController::GetBettingPlan() const {
  return {
      .phases = {{Spanish21BetingPhase::Ante, "Ante", 0},
                 {.spot = BlackjackSpot::LuckyLady,
                  .name = "Lucky Lady",
                  .lastBetSlot = 1,
                  .rebetOutlastsSkip = true}},
      .askDelay = 0.15,
      .dealDelay = 0,
      .rebetDelay = 0,
      .speedAtRebet = true,
  };
}

Sequence LuckyLadyBlackjackSceneController::AnimOpening(BlackjackDealCardResponse deal) {
  const LuckyLadyResult result = _server.GetLuckyLadyResult();
  // What two queens of hearts pay would give the hole card away, so the dealer looks first.
  const bool checksFirst = result.winType <= LuckyLadyWinType::Q_HEART;
  if (result.betMoney > 0) {
    co_await Beat(3);
    if (checksFirst) {
      co_await AnimDealerCheck(deal);
      if (deal.isDealerHaveTen && deal.dealerHandRank.isBlackjack) {
        _dealerHandRank.Dissmiss();
        co_await Beat(0.5);
      }
    }
    co_await AnimLuckyLady(result);
    // The dealer's blackjack has been played out already: the result follows.
    if (result.winType == LuckyLadyWinType::Q_HEART_DEALER_BJ) co_return;
  }
  if (!checksFirst) co_await Beat(1.25);
  ShowUserRank(BlackjackPot::MAIN, deal.userHandRank);
  co_await Beat(0.5);
  if (!checksFirst) co_await AnimDealerCheck(deal);
}

Sequence LuckyLadyBlackjackSceneController::AnimLuckyLady(LuckyLadyResult result) {
  // A pile of the bet for each time it pays, as far as there is room, one every 0.15 s.
  SideBetReveal reveal{
      .spot = BlackjackSpot::LuckyLady,
      .lostText = "Lost Lucky Lady",
      .piles = std::max(1, static_cast<int>(LUCKY_LADY_PAYS.Pay(result.winType).ToInt64())),
      .payTime = TIME_BETWEEN_PILES,
      .pileGap = TIME_BETWEEN_PILES};
  if (result.winMoney > 0) {
    const Win& win = WinOf(result.winType);
    reveal.wonText = win.caption;
    Reporter& reporter = StatController::LuckyLadyBlackjack();
    reporter.ReportBiggestWin(result.winMoney, 0);
    (reporter.*win.report)();
  }
  _payoutTable.ShowHightLight(result.winType);
  co_await RevealSideBet(reveal, REVEAL);
  co_await Beat(0.5);
}

}  // namespace quenby
