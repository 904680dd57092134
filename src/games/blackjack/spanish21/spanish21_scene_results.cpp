// The ways in which a Spanish 21 round ends. Each finishes in the one clean-up.
#include <algorithm>

#include "games/blackjack/spanish21/spanish21_scene_controller.h"

namespace quenby {
namespace {

using enum Spanish21BetingPhase;
using enum CardHandCompareResult;

// By hands won and lost, not by money.
CardHandCompareResult OutcomeOf(const std::vector<BlackjackPotResult>& pots) {
  int score = 0;
  for (const BlackjackPotResult& pot : pots) {
    score += (pot.compareResult == BlackjackResult::WIN) -
             (pot.compareResult == BlackjackResult::LOSE && !pot.isSurrender);
  }
  if (score == 0) return Draw;
  return score > 0 ? Win : Lose;
}

const std::map<Spanish21BonusType, const char*> BONUS_NAMES{
    {Spanish21BonusType::FiveCard21, "Five Card 21"},
    {Spanish21BonusType::SixCard21, "Six Card 21"},
    {Spanish21BonusType::SevenCard21, "Seven Card 21"},
    {Spanish21BonusType::MixedSuit678, "6-7-8"},
    {Spanish21BonusType::SameSuit678, "Suited 6-7-8"},
    {Spanish21BonusType::Spades678, "Spades 6-7-8"},
    {Spanish21BonusType::MixedSuit777, "7-7-7"},
    {Spanish21BonusType::SameSuit777, "Suited 7-7-7"},
    {Spanish21BonusType::Spades777, "Spades 7-7-7"},
    {Spanish21BonusType::Suited777Dealer7, "Super Bonus"},
};

}  // namespace

Sequence Spanish21SceneController::AnimEndGame() {
  const Spanish21Result& result = _server.GetResult();
  _buttons.HideAll();
  _trail.Dissmiss();
  for (const int pot : _server.GetListPlayingPot()) {
    co_await AnimAcesJackpot(pot, _server.GetListUserCard(pot));
  }
  co_await AnimDealerPlay(result.listDealerCard, 2);
  co_await AnimLateSideBets();
  if (result.isDealerPush22) _dealerHandRank.ShowCustom("Dealer 22 pushes");
  if (result.isDealerPush16) _dealerHandRank.ShowCustom("Dealer 16 pushes");
  for (const BlackjackPotResult& pot : result.pots) ShowBonusOf(pot);

  const CardHandCompareResult outcome = OutcomeOf(result.pots);
  const Spots hands = HandSpots();
  co_await ShowBanner(outcome, Returned(hands));
  PayWins(hands);
  co_await Beat(2);
  Collect(hands);
  co_await CleanUp();
}

// Turns the hole card, and deals the dealer's draws one by one.
Sequence Spanish21SceneController::AnimDealerPlay(CardIds dealerCards, size_t shownCards) {
  if (!_cardController.IsDealerCardShown()) {
    _cardController.ShowDealerCard();
    co_await Beat(0.9);
  }
  shownCards = std::min(shownCards, dealerCards.size());
  CardIds cards(dealerCards.begin(), dealerCards.begin() + shownCards);
  if (shownCards < 3) ShowDealerRank(_server.CalculateRank(cards, false, 0));
  for (size_t i = shownCards; i < dealerCards.size(); ++i) {
    co_await Beat(0.6);
    co_await _cardController.DealDealerCard(dealerCards[i]);
    cards.push_back(dealerCards[i]);
    ShowDealerRank(_server.CalculateRank(cards, false, 0));
    ShowShoe();
  }
  co_await Beat(0.9);
}

Sequence Spanish21SceneController::AnimLateSideBets() {
  const Spanish21Result& result = _server.GetResult();
  co_await AnimSideBet(_payoutTable, MatchDealerDown,
                       static_cast<int>(result.matchDealerDown.winType));
  co_await AnimSideBet(_payoutTable, BetTheBust, result.betTheBust.winMoney > 0);
  co_await AnimSideBet(_payoutTable, Push22, result.push22.winMoney > 0);
  co_await AnimSideBet(_payoutTable, Bonus16, result.bonus16.dealerCardCount);
  co_await AnimSideBet(_payoutTable, Caribbean21Insurance,
                       result.caribbean21Insurance.winMoney > 0);
}

void Spanish21SceneController::ShowBonusOf(const BlackjackPotResult& pot) {
  HandRankItem& label = _potRank[pot.pot];
  if (pot.isSurrender) return;
  const auto bonus = BONUS_NAMES.find(pot.bonus21Type);
  if (bonus != BONUS_NAMES.end()) return label.ShowCustom(bonus->second);
  const CardIds& cards = _server.GetListUserCard(pot.pot);
  const bool isSuited = cards.size() == 2 && Card(cards[0]).Suit() == Card(cards[1]).Suit();
  if (pot.isBlackjack && isSuited) return label.ShowCustom("Suited Blackjack");
  if (pot.isCaribbean21) label.ShowCustom("Caribbean 21");
}

Sequence Spanish21SceneController::AnimThreeCardEnd() {
  const ThreeCardBlackjackShowdown& showdown = _server.GetThreeCardShowdown();
  _buttons.HideAll();
  _trail.Dissmiss();
  co_await AnimDealerPlay(_server.GetListDealerCard(), 3);
  _potRank[0].ShowBlackjackRank(showdown.userHandRank, true, GameType::SPANISH21);
  ShowDealerRank(showdown.dealerHandRank);
  if (!showdown.isDealerQualified && showdown.isRaise) {
    _dealerHandRank.ShowCustom("Dealer does not qualify");
  }
  const Spots bets{SpotId(Ante), Spanish21Spot::DoubleOf(0)};
  co_await ShowBanner(showdown.result == BlackjackResult::WIN    ? Win
                      : showdown.result == BlackjackResult::DRAW ? Draw
                                                                 : Lose,
                      Returned(bets));
  PayWins(bets);
  co_await Beat(2);
  Collect(bets);
  co_await CleanUp();
}

Sequence Spanish21SceneController::CleanUp() {
  for (HandRankItem& label : _potRank) label.Dissmiss();
  _dealerHandRank.Dissmiss();
  co_await _cardController.AnimMoveAllCardToPot();
  _server.ShuffleIfDue();
  ShowShoe();
  CloseRound();
}

}  // namespace quenby
