/*
 * Deals and settles a hand in two calls. RequestStartGame deals three cards to each side, settles
 * Pair Plus and Bonus, and leaves the hand waiting on `_isDeciding`. RequestRaise takes the
 * decision, settles what is left from the cards and points kept since the deal, and finishes the
 * round. Both hand their result to the client last.
 */
#include "games/three_card/three_card_rummy/three_card_rummy_server.h"

#include <algorithm>

#include "cards/card_utils.h"
#include "cards/three_card_poker_hand_ranker.h"
#include "cards/three_card_rummy_hand_ranker.h"

namespace quenby {
namespace {

using enum ThreeCardRummyBettingPhase;

constexpr int HAND_CARDS = 3;
constexpr int JACKPOT_DEALER_CARDS = 2;

CardHandCompareResult CompareByPoints(int player, int dealer) {
  if (player < dealer) return CardHandCompareResult::Win;
  return player == dealer ? CardHandCompareResult::Draw : CardHandCompareResult::Lose;
}

}  // namespace

ThreeCardRummyBonusBetWinType ThreeCardRummyServer::GetBonusWinType(const CardHand& pairPlusHand,
                                                                    int points) {
  using enum ThreeCardRummyBonusBetWinType;
  const bool hasAce =
      std::ranges::any_of(pairPlusHand.ListCard(), [](Card card) { return card.Rank() == 0; });
  // The ace ranks low here, so a straight flush holding one is A-2-3. It is tested ahead of the
  // points, so it takes the 100 row whatever they are.
  if (pairPlusHand.HandRank() >= ThreeCardHandRank::STRAIGHT_FLUSH_RANK && hasAce) return SuitedA23;
  if (points == 0) return Point0;
  if (points <= 6) return Point16;
  if (points <= 10) return Point7_10;
  return points <= 12 ? Point11_12 : Lose;
}

ThreeCardRummyRaisePay ThreeCardRummyServer::GetRaisePay(int points) {
  using enum ThreeCardRummyRaisePay;
  if (points <= 0) return Point0;
  return points <= 5 ? Point1_5 : Point6Up;
}

void ThreeCardRummyServer::RequestStartGame(const Stakes& stakes) {
  if (!ResetStartGame(stakes)) return;
  GenerateCard(1);
  _listUserCard = DrawCards(HAND_CARDS);
  _listDealerCard = DrawCards(HAND_CARDS);
  _playerPoints = ThreeCardRummyHandRanker::CalculateHandRank(_listUserCard);

  ThreeCardRummyDeal deal{_listUserCard, _listDealerCard, _playerPoints};
  deal.userPairPlusHand =
      ThreeCardPokerHandRanker::CalculateHandRank(CardHand(_listUserCard), true);
  const int category = CardUtils::GetBareRank(deal.userPairPlusHand.HandRank());
  deal.pairPlus = _round.SettleAt(PairPlus, RUMMY_PAIR_PLUS_PAYS.Pay(category));
  // Without a Bonus stake the type stays Lose, whatever the points.
  if (_round.StakeOn(Bonus) > 0) {
    deal.bonusWinType = GetBonusWinType(deal.userPairPlusHand, _playerPoints);
  }
  deal.bonus = _round.SettleAt(Bonus, RUMMY_BONUS_PAYS.Pay(deal.bonusWinType));
  // Set before the client is told, so a decision made from inside that call is accepted.
  _isDeciding = true;
  _client.AnimStartGame(deal);
}

bool ThreeCardRummyServer::RequestRaise(bool isRaise) {
  // A fold needs no money. A refused raise leaves `_isDeciding` set, so the player can choose
  // again.
  if (!_isDeciding || (isRaise && !CanAfford(GetRaiseMoney()))) return false;
  _isDeciding = false;
  ThreeCardRummyShowdown showdown{.playerPoints = _playerPoints, .isRaise = isRaise};
  showdown.dealerPoints = ThreeCardRummyHandRanker::CalculateHandRank(_listDealerCard);
  showdown.isDealerQualified = showdown.dealerPoints <= RUMMY_DEALER_QUALIFIES;
  if (isRaise) {
    _round.Stake(Raise, GetRaiseMoney());
    // The jackpot hand is five cards, the player's three and the dealer's first two, and is
    // decided only after a raise.
    CardIds jackpotCards = _listUserCard;
    jackpotCards.insert(jackpotCards.end(), _listDealerCard.begin(),
                        _listDealerCard.begin() + JACKPOT_DEALER_CARDS);
    DecidePokerJackpot(jackpotCards);
    if (showdown.isDealerQualified) {
      showdown.result = CompareByPoints(_playerPoints, showdown.dealerPoints);
      SettleShowdown(Ante, showdown.result);
      // With 4 points against the dealer's 9, the raise pays 2; the dealer's points decide the
      // result but not the rate.
      SettleShowdown(Raise, showdown.result, RUMMY_RAISE_PAYS.Pay(GetRaisePay(_playerPoints)));
    } else {
      // A dealer with 21 points or more loses the ante even to a worse hand, and the raise is
      // pushed.
      showdown.result = CardHandCompareResult::Win;
      SettleShowdown(Ante, showdown.result);
      _round.Push(Raise);
    }
  }
  CardIds allCards = _listUserCard;
  allCards.insert(allCards.end(), _listDealerCard.begin(), _listDealerCard.end());
  // Settled after a fold too, from all six cards, so it must come before the round is finished.
  showdown.sixCard = GetResultSixCard(allCards, SixCard, false);
  _round.Finish();
  _client.AnimEndGame(showdown);
  return true;
}

}  // namespace quenby
