#include "games/blackjack/shared/base_blackjack_scene.h"

#include <algorithm>
#include <utility>

#include "games/blackjack/shared/aces_jackpot.h"
#include "games/blackjack/shared/blackjack_side_bet_texts.h"

namespace quenby {
namespace {

// A side bet's winnings are laid a pile of the stake for each time it pays, on as many places
// beside it as there are; past that, the winnings are shared out over them all.
constexpr int WIN_PLACES = 10;
constexpr double TIME_BETWEEN_PILES = 0.15;

// The caption stays `shown` seconds before a win is paid or a loss swept.
RevealScript RevealFor(double shown) {
  using enum RevealStep;
  return RevealScript{
      .won = {{ShowText, shown},
              {PayBeside},
              {FloatAmount, 0.65},
              {ShowWinPanel, 1.45},
              {ShowBalance},
              {Sweep}},
      // A lost bet's caption comes in more slowly than a win's.
      .lost = {{.step = ShowText, .wait = shown, .textFade = 0.75}},
  };
}

}  // namespace

BaseBlackjackScene::BaseBlackjackScene(Node node, BlackjackKeySet keySet, const char* jackpotKey,
                                       BaseChipController::SpotNames spots,
                                       std::initializer_list<std::string_view> handNames)
    : SpotTableScene(node),
      _settingPanel(keySet),
      _jackPotController(Find("jackpotPanel"), jackpotKey),
      _chipController(node, spots),
      _cardController(node, handNames),
      _playsRuleSets(keySet == BlackjackKeySet::Spanish21) {
  Pace({&_cardController, &_dealerHandRank});
}

void BaseBlackjackScene::SetServer(BaseGameServer& server) {
  SetController(server, _settingPanel, &_chipController, &_jackPotController, &_cardController);
}

Sequence BaseBlackjackScene::AnimAcesJackpot(int pot, CardIds cards) {
  if (!HasJackpotToShow() || GetJackpotType(cards) == BlackjackJackPot::NONE) co_return;
  co_await _cardController.HighLightCard(pot);
  // Its banner holds the aces up for a while before the jackpot's message.
  co_await AnimWinJackpot();
  _cardController.ResetHightLight();
}

Sequence BaseBlackjackScene::AnimSideBet(BlackjackPayoutPanelController& pays,
                                         Spanish21BetingPhase bet, int winType) {
  return AnimSideBet([&pays, bet, winType] { pays.ShowHightLightSideBet(bet, winType); }, bet,
                     winType);
}

Sequence BaseBlackjackScene::AnimSideBet(std::function<void()> lightRow, Spanish21BetingPhase bet,
                                         int winType) {
  return AnimSideBet(std::move(lightRow), bet, winType, _sideBetPace);
}

Sequence BaseBlackjackScene::AnimSideBet(std::function<void()> lightRow, Spanish21BetingPhase bet,
                                         int winType, SideBetPace pace) {
  if (GetRound().StakeOn(bet) == 0) co_return;
  if (pace.trailVisitsBet) MoveTrailTo(bet);
  co_await Beat(pace.before);
  After(pace.rowLit * _speed, lightRow);
  const std::string caption = GetSideBetCaption(bet, winType);
  const Round::Bet stakes = GetRound()[bet];
  const int64_t rate = stakes.Net() > 0 ? (stakes.Net() / stakes.stake).ToInt64() : 0;
  const SideBetReveal reveal{.spot = bet,
                             .wonText = caption,
                             .lostText = caption,
                             .piles = static_cast<int>(std::clamp<int64_t>(rate, 1, WIN_PLACES)),
                             .pileGap = TIME_BETWEEN_PILES};
  co_await RevealSideBet(reveal, RevealFor(pace.shown));
  if (!pace.trailVisitsBet) MoveTrailTo(Spanish21BetingPhase::Ante);
  co_await Beat(pace.after);
}

void BaseBlackjackScene::ExecuteChangeVariant() {
  if (!_playsRuleSets || _settingPanel.GetVariant() == BlackjackVariant::BanLuck) return;
  _playingPanel.SetNewGameName(_settingPanel.VariantNames().at(_settingPanel.GameVariant()));
}

void BaseBlackjackScene::ShowDealerRank(const BlackjackHandRank& rank) {
  _dealerHandRank.ShowBlackjackRank(rank, false, _gameType);
}

}  // namespace quenby
