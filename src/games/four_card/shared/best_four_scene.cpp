#include "games/four_card/shared/best_four_scene.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "cards/card_utils.h"
#include "cards/crazy_four_poker_hand_ranker.h"
#include "stats/stat_controller.h"

namespace quenby {

Choice BestFourScene::HeardOnlyIfTaken(Choice choice) {
  choice.silent = true;
  choice.action = [action = std::move(choice.action)] {
    SoundManager::PlayButtonTapSound();
    action();
  };
  return choice;
}

Sequence BestFourScene::AnimRaiseOrFold(bool isFold, SpotId raise, int stacks, Spots lost,
                                        double pause, bool stacksAtPace) {
  if (!isFold) {
    // A stack for each ante raised, a fifth of a second apart.
    constexpr double BETWEEN_STACKS = 0.2;
    const double gap = stacksAtPace ? BETWEEN_STACKS * _speed : BETWEEN_STACKS;
    if (stacks <= 1) {
      ShowRaise(raise);
    } else {
      const Decimal each = GetRound().StakeOn(raise) / stacks;
      for (int stack = 0; stack < stacks; ++stack) {
        if (stack > 0) co_await Wait(gap);
        Chips().AddChipStacks(raise, each, 1);
        UpdateBettingUI();
      }
    }
    co_await Wait(std::max(0.0, pause * _speed - gap * std::max(0, stacks - 1)));
    co_return;
  }
  ReportFold();
  Collect(lost);
  co_await Beat(1);
}

Sequence BestFourScene::PayAnteAndPlay(SpotId ante, SpotId play) {
  constexpr double AFTER_ANTE = 0.2, BETWEEN_PILES = 0.15;
  if (HasWon(ante)) {
    Chips().AddChipWin(ante, GetRound()[ante].Net());
    co_await Beat(AFTER_ANTE);
  }
  if (!HasWon(play)) co_return;
  const int piles = std::max(
      1, static_cast<int>((GetRound().StakeOn(play) / GetRound().StakeOn(ante)).ToInt64()));
  LayWinnings(play, piles, 0, BETWEEN_PILES);
}

Sequence BestFourScene::AnimMainBets(Spots bets, bool withBoard, double pushStandsMore) {
  using Result = CardHandCompareResult;
  Decimal net;
  for (const SpotId spot : bets) net += GetRound()[spot].Net();
  const Result result = net > 0 ? Result::Win : net < 0 ? Result::Lose : Result::Draw;
  // A win is laid beside its bets before its banner; a loss or a push has its banner first. The
  // hands stay framed as they were shown.
  if (result == Result::Win) {
    co_await PayAnteAndPlay(bets.at(0), bets.at(1));
    co_await Beat(1);
  }
  co_await ShowBanner(result, Returned(bets));
  co_await Beat(result == Result::Win ? 1.5 : result == Result::Lose ? 0.95 : 1);
  // A lost hand's stakes are shown as they leave; what a hand won or got back reaches the balance
  // once the chips it waits for are home.
  const bool waitsForChips = !withBoard || result == Result::Draw;
  const bool shownAtOnce = !_mainBetsShownAtEnd && (result == Result::Lose || !waitsForChips);
  shownAtOnce ? Collect(bets) : SweepChips(bets);
  // Against five cards the table stands a second once the chips set off; on the board only a push
  // waits for them.
  if (waitsForChips) co_await Beat(1);
  if (!_mainBetsShownAtEnd && !shownAtOnce) {
    for (const SpotId spot : bets) MarkShown(spot);
  }
  if (result == Result::Draw) co_await Beat(pushStandsMore);
}

Sequence BestFourScene::AnimSixCard(SpotId spot, SixCardBonusResult sixCard,
                                    BestFourCardController& cards, HandPayoutSection& rows,
                                    std::string wonText, std::string lostText,
                                    RevealScript script) {
  if (!IsStaked(spot) || !sixCard.sixCardId) co_return;
  // The hand stays framed as it was until the six cards are dimmed one by one.
  HideHandRanks();
  _gameResultPanel.HideAll();
  co_await Beat(0.5);
  MoveTrailTo(spot);
  co_await cards.DealSixthCard(*sixCard.sixCardId);
  co_await Beat(0.85);
  co_await cards.ShowSixCardHand(sixCard.hand, HasWon(spot));
  co_await Beat(0.5);
  _userHandRankItem.ShowPokerHandRank(sixCard.hand);
  co_await Beat(0.75);
  rows.HightLight(sixCard.hand, false);
  const SideBetReveal reveal{spot, std::move(wonText), std::move(lostText)};
  co_await RevealSideBet(InStacksOfStake(reveal), script);
  _userHandRankItem.Dissmiss();
}

Sequence BestFourScene::ClearTable(BestFourCardController& cards) {
  co_await cards.AnimMoveAllCardToPot();
  _gameResultPanel.HideAll();
  HideHandRanks();
  CloseRound({.bannerFades = true});
}

void BestFourScene::ReportHandFourCard(const CardHand& hand, bool isNoFlopPineapple) {
  using enum PokerHandType;
  // By category, from high card up, on each scale.
  static constexpr PokerHandType CRAZY_FOUR[] = {Highcard, OnePair,     TwoPair,       Straight,
                                                 Flush,    ThreeOfKind, StraightFlush, FourOfKind};
  static constexpr PokerHandType NO_FLOP_PINEAPPLE[] = {
      Highcard, OnePair, TwoPair, ThreeOfKind, Flush, Straight, StraightFlush, FourOfKind};
  const int category = std::clamp(CardUtils::GetBareRank(hand.HandRank()) / 100, 0, 7);
  StatController::ReportPokerHand(_gameType, GetGameVariant(),
                                  (isNoFlopPineapple ? NO_FLOP_PINEAPPLE : CRAZY_FOUR)[category]);
}

}  // namespace quenby
