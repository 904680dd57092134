/*
 * Deals a hand, collects the player's decision and books every bet before the client hears of the
 * result. RequestStartGame splits the paths: hold'em goes to the inherited rules, which come back
 * through BeforeFinish and then OnShowdown or OnFold, while the other variants run StartThreeCard
 * and wait for RequestPlay. _raiseCountAllow is the gate between those two calls, and _holdemEnd
 * gathers a hold'em result until it is sent.
 */
#include "games/three_card/three_card_poker/three_card_poker_server.h"

#include "cards/card_lists.h"
#include "cards/card_utils.h"
#include "cards/three_card_poker_hand_ranker.h"

namespace quenby {
namespace {

using enum ThreeCardPokerBettingPhase;
using enum ThreeCardPokerVariant;
using Result = CardHandCompareResult;

constexpr int QUEEN_HIGH = CardRankNumber::Queen;
// Taken from the front of the dealer's list and added to the player's three, these make the five
// cards of the jackpot.
constexpr int JACKPOT_DEALER_CARDS = 2;

// Each main bet's net to one: 1 wins, 0 pushes, -1 loses.
struct MainNets {
  int ante;
  int play;
};

// Gives multipliers that SettleMainBets applies to the stakes. At Standard with 10 on each bet, a
// dealer who does not qualify gives {1, 0}: the ante wins 10 and the Play moves nothing, even if
// the dealer holds the better cards.
MainNets NetsOf(ThreeCardPokerVariant variant, bool isDealerQualified, Result result) {
  if (isDealerQualified) {
    if (result == Result::Win) return {1, 1};
    return result == Result::Lose ? MainNets{-1, -1} : MainNets{0, 0};
  }
  // Against a dealer who does not qualify, the Play is returned at Standard and Face Up, and at
  // Ultimate it is the ante that is returned.
  if (variant == Ultimate) return {0, result == Result::Win ? 1 : result == Result::Lose ? -1 : 0};
  if (variant == FaceUp && result != Result::Win) return {0, 0};
  return {1, 0};
}

int CategoryOf(const CardHand& hand) {
  return CardUtils::GetBareRank(hand.HandRank());
}

Decimal AnteBonusPays(const CardHand& hand) {
  // The table has no row for the mini royal, so its 900 is capped to 800 and pays 5.
  return THREE_CARD_ANTE_BONUS_PAYS.Pay(
      std::min(CategoryOf(hand), ThreeCardHandRank::STRAIGHT_FLUSH_RANK));
}

// `first` is a copy, so the caller's list stays as dealt. `count` must not exceed the size of
// `second`.
CardIds Joined(CardIds first, const CardIds& second, int count) {
  first.insert(first.end(), second.begin(), second.begin() + count);
  return first;
}

}  // namespace

StraightUpWinType GetStraightUpWinType(const CardIds& fiveCards) {
  using enum StraightUpWinType;
  using namespace ThreeCardHandRank;
  const int category =
      CategoryOf(ThreeCardPokerHandRanker::CalculateHandRankFromListCardID(fiveCards));
  // Only the mini royal looks beyond its own three cards: suited ace, king and queen pay 100 with
  // two sevens beside them, 40 with a seven and a four.
  if (category == ROYAL_FLUSH_RANK) {
    return CardUtils::HasPair(fiveCards) ? AkqSuitedPlusPair : AkqSuited;
  }
  if (category == STRAIGHT_FLUSH_RANK) return StraightFlush;
  if (category == THREE_OF_KIND_RANK) return ThreeOfKind;
  return category == STRAIGHT_RANK ? Straight : None;
}

bool IsAtLeastHighCard(const CardHand& hand, int high, int second, int third) {
  // Of three suits, so that they make no flush.
  const CardHand least = ThreeCardPokerHandRanker::CalculateHandRank(
      CardHand({CardUtils::GetCardIdFromRankAndSuit(high, CardSuit::Spades),
                CardUtils::GetCardIdFromRankAndSuit(second, CardSuit::Clubs),
                CardUtils::GetCardIdFromRankAndSuit(third, CardSuit::Hearts)}));
  // A tie passes: for 12, 6, 4 a queen-six-four is enough and a queen-six-three is not.
  return CardHandComparer::ComparePokerRank(hand, least) != Result::Lose;
}

ThreeCardPokerServer::ThreeCardPokerServer(Client& client)
    : BaseGameServerThreeCardHoldem({Ante, PairSuited, FirstRaise, SecondRaise}), _client(client) {}

void ThreeCardPokerServer::RequestStartGame(const Stakes& stakes, ThreeCardPokerVariant variant) {
  const bool isHoldem = variant == Holdem3Card;
  const Decimal ante = stakes[Ante];
  Stakes offered{{Ante, ante}, {SixCard, stakes[SixCard]}};
  if (isHoldem) {
    offered.Set(PairSuited, stakes[PairSuited]);
    offered.Set(StraightUp, stakes[StraightUp]);
  } else {
    offered.Set(PairPlus, stakes[PairPlus]);
  }
  if (variant == Ultimate) offered.Set(Blind, ante);

  if (isHoldem) {
    if (!DealHoldem(offered)) return;
    // Set only after the deal is accepted, so a refused start leaves GetVariant as it was.
    _variant = variant;
    // BeforeFinish writes the Straight Up result only when that bet is staked, so an old win would
    // otherwise carry over into this hand.
    _holdemEnd = {};
    _client.AnimStartGame3CardHoldem(_cards, BestUserHand(1), PairWinType());
    return;
  }
  if (!ResetStartGame(offered)) return;
  _variant = variant;
  // Charged only once ResetStartGame has agreed; an ante of 200 pays 2.
  if (variant == FaceUp) _round.Debit(FeeToPlay(ante));
  StartThreeCard();
}

void ThreeCardPokerServer::StartThreeCard() {
  GenerateCard(1);
  _cards = {DrawCards(3), DrawCards(3), {}};
  const CardHand user = ThreeCardPokerHandRanker::CalculateHandRank(CardHand(_cards.listUserCard));
  const ThreeCardBetResult pairPlus = GetResultThreeCard(_cards.listUserCard, PairPlus);
  // Booked at the deal, before the decision, and RequestPlay does not touch it again. An ante of
  // 10 with a straight flush earns 50.
  if (const Decimal bonus = AnteBonusPays(user); _variant == Standard && bonus > 0) {
    _round.Settle(AnteBonus, _round.StakeOn(Ante) * bonus);
  }
  const bool hasPair = user.HandRank() >= ThreeCardHandRank::ONE_PAIR_RANK;
  // Set before the client is called, so that GetCurrentRound already answers Turn and RequestPlay
  // is open.
  _raiseCountAllow = _variant == Ultimate && hasPair ? 3 : 1;
  _client.AnimStartGame(
      {_cards.listUserCard, _cards.listDealerCard, user, pairPlus, _raiseCountAllow});
}

MorvaneRound ThreeCardPokerServer::GetCurrentRound() const {
  return _raiseCountAllow > 0 ? MorvaneRound::Turn
                              : BaseGameServerThreeCardHoldem::GetCurrentRound();
}

void ThreeCardPokerServer::RequestPlay(int raiseCount) {
  // With 3 on offer, 2 is still refused; with 1 on offer, so is 3.
  const bool isOffered = raiseCount == 0 || raiseCount == 1 || raiseCount == _raiseCountAllow;
  if (_raiseCountAllow == 0 || !isOffered) return;
  // Closed before any money moves, so a repeated request for the same deal returns above and
  // cannot stake the Play twice.
  _raiseCountAllow = 0;

  const CardHand user = ThreeCardPokerHandRanker::CalculateHandRank(CardHand(_cards.listUserCard));
  const CardHand dealer =
      ThreeCardPokerHandRanker::CalculateHandRank(CardHand(_cards.listDealerCard));
  ThreeCardPokerShowdown showdown{dealer, user, CardHandComparer::ComparePokerRank(user, dealer),
                                  raiseCount};
  if (raiseCount > 0) {
    DecidePokerJackpot(Joined(_cards.listUserCard, _cards.listDealerCard, JACKPOT_DEALER_CARDS));
    // Must precede SettleMainBets, which reads this stake back. An ante of 10 played three times
    // stakes 30.
    _round.Stake(FirstRaise, _round.StakeOn(Ante) * raiseCount);
    showdown.isDealerQualified = dealer.HandRank() >= QUEEN_HIGH;
    SettleMainBets(showdown);
  }
  // Outside the branch above, so a folded hand still has its six cards judged.
  showdown.sixCardResult =
      GetResultSixCard(Joined(_cards.listUserCard, _cards.listDealerCard, 3), SixCard, false);
  _round.Finish();
  _client.AnimEndGame(showdown);
}

// At Ultimate with ante 10, Play 30 and Blind 10, a winning straight against a dealer who does not
// qualify returns the ante, wins 30 on the Play and 20 on the Blind.
void ThreeCardPokerServer::SettleMainBets(const ThreeCardPokerShowdown& showdown) {
  const MainNets nets = NetsOf(_variant, showdown.isDealerQualified, showdown.handRankResult);
  _round.Settle(Ante, _round.StakeOn(Ante) * nets.ante);
  _round.Settle(FirstRaise, _round.StakeOn(FirstRaise) * nets.play);
  if (_variant != Ultimate) return;
  const bool wins = showdown.handRankResult == Result::Win;
  const Decimal blind = _round.StakeOn(Blind);
  _round.Settle(
      Blind, wins ? blind * THREE_CARD_BLIND_PAYS.Pay(CategoryOf(showdown.userHandRank)) : -blind);
}

void ThreeCardPokerServer::BeforeFinish(bool isFold) {
  const CardIds five = _cards.WithBoard(_cards.listUserCard, BOARD_CARDS);
  // Only here does the jackpot take part in a folded hand.
  if (isFold) DecideJackpotOnBoard();
  _holdemEnd.isFold = isFold;
  _holdemEnd.isDoubleRaise = _round.StakeOn(SecondRaise) > 0;
  _holdemEnd.sixCardResult =
      GetResultSixCard(Joined(five, _cards.listDealerCard, 1), SixCard, false);
  // Unstaked, the win type stays None even if the cards make a straight.
  if (_round.StakeOn(StraightUp) > 0) {
    _holdemEnd.straightUpWinType = GetStraightUpWinType(five);
    _round.SettleAt(StraightUp, STRAIGHT_UP_PAYS.Pay(_holdemEnd.straightUpWinType));
  }
}

void ThreeCardPokerServer::OnShowdown(ThreeCardHoldemGameResultModel model) {
  // Completes the record that BeforeFinish has begun, so that step has to run first.
  _holdemEnd.showdown = model;
  _client.AnimEndGame3CardHoldem(_holdemEnd);
}

void ThreeCardPokerServer::OnFold() {
  _holdemEnd.showdown = CompareHands();
  _client.AnimEndGame3CardHoldem(_holdemEnd);
}

}  // namespace quenby
