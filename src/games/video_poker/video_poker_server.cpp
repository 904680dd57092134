/*
 * Keeps the credits, cards and bets of a round, which moves from Entry through Hold to Draw and
 * back. A deal takes the stake and the first five cards, and the held positions then open the
 * draw. From there the caller must alternate between fetching a hand and having it rated, once for
 * each hand, and the last rating ends the round. Calls made out of turn change nothing.
 */
#include "games/video_poker/video_poker_server.h"

#include <algorithm>

#include "cards/card_hand_ranker.h"
#include "games/video_poker/video_poker_pay_table.h"

namespace quenby {
namespace {

using Moment = VideoPokerServer::Moment;

constexpr std::array HAND_COUNTS{1, 3, 5, 10};

}  // namespace

void VideoPokerServer::SetCredits(Decimal totalCredit, Decimal creditPrice) {
  if (_moment != Moment::Entry || creditPrice <= 0) return;
  _totalCredit = totalCredit;
  _creditPrice = creditPrice;
}

bool VideoPokerServer::IsValidBet(int betCredit, int handCount) {
  return betCredit >= 1 && betCredit <= VIDEO_POKER_MAX_CREDITS &&
         std::ranges::count(HAND_COUNTS, handCount) == 1;
}

bool VideoPokerServer::CanDeal(int betCredit, int handCount) const {
  return _moment == Moment::Entry && IsValidBet(betCredit, handCount) &&
         _totalCredit >= betCredit * handCount;
}

void VideoPokerServer::RequestStartGame(int betCredit, int handCount) {
  // The bet is tested first, so a refused one never reaches the reset.
  if (!CanDeal(betCredit, handCount) || !ResetStartGame()) return;
  _totalCredit -= betCredit * handCount;
  // Spent now, so that a hand looked at and left costs its stake. Each hand is its own bet, paid
  // as it is shown, so that leaving before the last is paid keeps what the others won.
  Stakes stakes;
  for (int hand = 0; hand < handCount; ++hand) stakes.Set(SpotId(hand), betCredit * _creditPrice);
  _round.Stake(stakes);
  // The deck lasts from round to round until it runs out.
  _listOriginCard.clear();
  while (std::ssize(_listOriginCard) < HAND_CARDS) _listOriginCard.push_back(DrawCard({}));
  _handCount = handCount;
  _betCreditCount = betCredit;
  _listCardHoldIndex.clear();
  _handsDrawn = _handsPaid = _creditsWon = 0;
  _moment = Moment::Hold;
  _client.AnimStartGame(_listOriginCard);
}

void VideoPokerServer::RequestHold(std::vector<int> listCardHoldIndex) {
  if (_moment != Moment::Hold) return;
  std::erase_if(listCardHoldIndex, [](int i) { return i < 0 || i >= HAND_CARDS; });
  _listCardHoldIndex = std::move(listCardHoldIndex);
  _moment = Moment::Draw;
}

CardIds VideoPokerServer::GetListCardOfHand() {
  // The next hand stays shut until the one before it is rated; an empty list is the refusal.
  if (_moment != Moment::Draw || _handsDrawn >= _handCount || _handsDrawn > _handsPaid) return {};
  ++_handsDrawn;
  CardIds hand;
  for (int position = 0; position < HAND_CARDS; ++position) {
    const bool held = std::ranges::count(_listCardHoldIndex, position) > 0;
    // Held cards take their places before any draw, and -1 marks the gaps to fill.
    hand.push_back(held ? _listOriginCard[position] : -1);
  }
  for (int& id : hand) {
    if (id < 0) id = DrawCard(hand);
  }
  return hand;
}

int VideoPokerServer::DrawCard(const CardIds& handSoFar) {
  // Ten hands that hold nothing need 50 cards, but a full deck has 47 after the deal, so a refill
  // can fall mid-round. It leaves out the dealt cards and this hand's own, so no hand gets a card
  // twice.
  if (_shoe.Count() == 0) {
    CardIds deck;
    for (int id = 0; id < Card::DECK_SIZE; ++id) {
      const bool inPlay =
          std::ranges::count(_listOriginCard, id) + std::ranges::count(handSoFar, id);
      if (!inPlay) deck.push_back(id);
    }
    _shoe.Fill(std::move(deck));
  }
  return GetCardFromList();
}

VideoPokerHandResult VideoPokerServer::RateHand(const CardIds& cards, int creditsPerHand) {
  const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(cards);
  const VideoPokerPayRow* row = FindVideoPokerPayRow(hand.HandRank());
  if (row == nullptr) return {.hand = hand};
  const int rate = VideoPokerPayoutRate(*row, creditsPerHand);
  // Five credits on a royal flush win 800 * 5 = 4000, four only 250 * 4 = 1000.
  return {rate, rate * creditsPerHand, hand, row->handType};
}

VideoPokerHandResult VideoPokerServer::GetHandResult(const CardIds& listHandCard) {
  if (_moment != Moment::Draw || _handsPaid >= _handsDrawn) return {};
  ++_handsPaid;
  const VideoPokerHandResult result = RateHand(listHandCard, _betCreditCount);
  _creditsWon += result.winCredit;
  _totalCredit += result.winCredit;
  // The spot settles at its net: with 2 credits at a price of 100, a full house gives (18 - 2) *
  // 100 = 1600 and a loss -200.
  _round.Settle(SpotId(_handsPaid - 1), (result.winCredit - _betCreditCount) * _creditPrice);
  if (_handsPaid == _handCount) {
    _round.Finish();
    _moment = Moment::Entry;
  }
  return result;
}

}  // namespace quenby
