/*
 * Runs a two-hand blackjack round from the deal to the payout. Each request first makes sure that
 * it is allowed, then draws cards and moves stakes in the shared _round, and calls the client
 * last, when the state has already moved on. Play follows _currentPot from pot to pot. When none
 * is left, or a blackjack leaves nothing to decide, EndGame draws for the dealer and settles the
 * hands. The poker bet is settled at the deal and the insurance when it is answered, both before
 * EndGame can finish the round.
 */
#include "games/blackjack/caribbean/caribbean_blackjack_server.h"

#include <algorithm>
#include <map>

#include "app/wallet/user_controller.h"
#include "cards/card_hand_ranker.h"

namespace quenby {
namespace {

using enum BlackjackAction;
using namespace BlackjackHandRanker;

constexpr int BEST_TOTAL = 21;
// The dealer draws to 16, soft or hard, and stands there.
constexpr int DEALER_STANDS = 16;
constexpr Decimal INSURRANCE_PAYS = 2;
constexpr Decimal BLACKJACK_PAYS = 1.2_m;

constexpr SpotId POKER = CaribbeanSpot::Poker;
constexpr SpotId INSURRANCE = CaribbeanSpot::Insurrance;

// Where play goes once a hand is finished; 0 ends the player's turn.
const std::map<int, int> NEXT_POT{{1, 2}, {3, 4}, {5, 6}, {4, 2}, {2, 0}, {6, 0}};

bool IsBust(const BlackjackHandRank& hand) {
  return hand.handRank == BJHandRank::Burst;
}

// A hand that takes no more cards: a bust, a blackjack or 21.
bool IsFinished(const CardIds& cards) {
  const BlackjackHandRank hand = GetHandInfo(cards);
  return IsBust(hand) || hand.point == BEST_TOTAL;
}

// Goes by the total and not by isBlackjack, so a split hand's ace and ten count here too.
bool IsTwentyOne(const CardIds& cards) {
  const BlackjackHandRank hand = GetHandInfo(cards);
  return !IsBust(hand) && hand.point == BEST_TOTAL;
}

}  // namespace

CaribbeanPokerHand CaribbeanPokerHandOf(int handValue) {
  using enum CaribbeanPokerHand;
  // The lowest value of each row, best first.
  constexpr std::pair<int, CaribbeanPokerHand> ROWS[] = {
      {900, RoyalFlush}, {800, StraightFlush}, {700, FourOfKind}, {600, FullHouse}, {500, Flush},
      {400, Straight},   {300, ThreeOfKind},   {200, TwoPair},    {110, HighPair},  {101, LowPair}};
  // The first row that the value reaches wins, so the rows must stay in falling order. A pair of
  // nines is 109: it misses 110 and lands on LowPair, while a pair of tens makes HighPair.
  // Anything under 101 falls through to HighCard.
  for (const auto& [lowest, hand] : ROWS) {
    if (handValue >= lowest) return hand;
  }
  return HighCard;
}

BlackjackHandRank CaribbeanBlackjackServer::CalculateRank(const CardIds& listCard,
                                                          bool isSplitCard) {
  return BlackjackHandRanker::CalculateRank(listCard, isSplitCard);
}

bool CaribbeanBlackjackServer::CheckCanSplit(const CardIds& listCard, int pot) {
  // Ranks are compared and not points, so a ten and a king do not split.
  return !IsCaribbeanSplitPot(pot) && listCard.size() == 2 &&
         Card(listCard[0]).Rank() == Card(listCard[1]).Rank();
}

CaribbeanPokerResult CaribbeanBlackjackServer::RankPokerHand(const CardIds& fiveCards) {
  const int value = CardHandRanker::CalculateValue(fiveCards);
  CardHand hand(fiveCards);
  hand.SetHandRank(value);
  return {.hand = hand, .kind = CaribbeanPokerHandOf(value)};
}

void CaribbeanBlackjackServer::RequestDeal(const Stakes& stakes) {
  if (!CanAfford(stakes.Total()) || !ResetStartGame(stakes)) return;
  GenerateCard(1);
  _hands = {};
  _listDealerCard = {DrawCard(), DrawCard()};
  // Draws 0 and 2 go to hand 1, draws 1 and 3 to hand 2. Index 0 of _hands stays empty, so that a
  // pot's number is its index.
  for (int card = 0; card < 4; ++card) _hands[1 + card % 2].push_back(DrawCard());
  _currentPot = 1;
  _splitDoublePot = 0;
  _result = {};
  _listAction.clear();

  const int upCard = _listDealerCard[0];
  CaribbeanDeal deal{.listCardHand1 = _hands[1],
                     .listCardHand2 = _hands[2],
                     .listDealerCard = _listDealerCard,
                     .isDealerHaveAce = IsAceCard(upCard),
                     .isDealerHaveTen = IsTenCard(upCard),
                     .isDealerHaveBlackjack = CalculateRank(_listDealerCard).isBlackjack,
                     .poker = SettlePokerBet()};

  const bool isBlackjack1 = RankAt(1).isBlackjack;
  // A blackjack in hand 1 needs no decision, so play starts at hand 2. One in hand 2 alone is left
  // for FinishHand to pass over.
  if (isBlackjack1) _currentPot = 2;
  if (isBlackjack1 && RankAt(2).isBlackjack) {
    // With two blackjacks the insurance is not asked, even under an ace.
    EndGame();
  } else if (deal.isDealerHaveAce) {
    _stage = Stage::Insurrance;
  } else {
    OpenPlay();
  }
  _client.AnimStartGame(deal);
}

CaribbeanPokerResult CaribbeanBlackjackServer::SettlePokerBet() {
  const CardIds five{_listDealerCard[0], _hands[2][0], _hands[2][1], _hands[1][0], _hands[1][1]};
  // The jackpot is decided on these five cards even without a poker bet, so this comes before the
  // early return.
  DecidePokerJackpot(five);
  if (_round.StakeOn(POKER) == 0) return {};
  CaribbeanPokerResult poker = RankPokerHand(five);
  poker.betMoney = _round.StakeOn(POKER);
  poker.isPush = poker.kind == CaribbeanPokerHand::LowPair;
  if (poker.isPush) {
    _round.Push(POKER);
  } else {
    poker.winMoney = _round.SettleAt(POKER, CARIBBEAN_POKER_PAYS.Pay(poker.kind)).winMoney;
  }
  return poker;
}

void CaribbeanBlackjackServer::RequestInsurranceBet(bool isBet) {
  if (_stage != Stage::Insurrance) return;
  CaribbeanInsurrance insurrance{
      .isBetInsurrance = isBet,
      .isDealerHaveBlackjack = CalculateRank(_listDealerCard).isBlackjack,
      .stake = GetInsurranceMoney()};
  // The stage stays as it is, so the player can still decline.
  if (isBet && !CanAfford(insurrance.stake)) return;
  // This has to precede OpenPlay, which finishes the round if the dealer has a blackjack.
  if (isBet) SettleInsurrance(insurrance);
  OpenPlay();
  _client.AnimInsurrance(insurrance);
}

// Stakes and settles in one go, as the hole card is already dealt. With 20 on hand 1 the stake is
// 10, and winMoney is 20 against a blackjack or -10 otherwise.
void CaribbeanBlackjackServer::SettleInsurrance(CaribbeanInsurrance& insurrance) {
  _round.Stake(INSURRANCE, insurrance.stake);
  const Decimal payOut = insurrance.isDealerHaveBlackjack ? INSURRANCE_PAYS : 0;
  const SideBetResult result = _round.SettleAt(INSURRANCE, payOut);
  insurrance.winMoney = payOut > 0 ? result.winMoney : -insurrance.stake;
}

void CaribbeanBlackjackServer::RequestAction(BlackjackAction action) {
  if (!IsOffered(action) || !CanAfford(GetCost(action))) return;
  if (action == Hit) RequestHit();
  if (action == Stand) RequestStand();
  if (action == Double) RequestDouble();
  if (action == Split) RequestSplit();
}

bool CaribbeanBlackjackServer::IsOffered(BlackjackAction action) const {
  return std::ranges::find(_listAction, action) != _listAction.end();
}

Decimal CaribbeanBlackjackServer::GetCost(BlackjackAction action) const {
  return action == Double || action == Split ? GetPotBetMoney(_currentPot) : 0;
}

Decimal CaribbeanBlackjackServer::GetPotBetMoney(int pot) const {
  return _round.StakeOn(SpotId(pot));
}

std::vector<int> CaribbeanBlackjackServer::GetListPlayingPot() const {
  std::vector<int> pots;
  for (int pot = CARIBBEAN_FIRST_POT; pot <= CARIBBEAN_LAST_POT; ++pot) {
    if (!_hands[pot].empty()) pots.push_back(pot);
  }
  return pots;
}

void CaribbeanBlackjackServer::RequestHit() {
  const CaribbeanCard card = DrawToCurrentPot();
  // The card already carries the number of its own pot, because FinishHand may move _currentPot
  // before the client hears of the hit.
  IsFinished(_hands[card.pot]) ? FinishHand() : OfferDecision();
  _client.AnimHit(card);
}

void CaribbeanBlackjackServer::RequestStand() {
  const int pot = _currentPot;
  FinishHand();
  _client.AnimStand(pot);
}

void CaribbeanBlackjackServer::RequestDouble() {
  // Read before the second stake goes on the same spot, so that addedBet is only the part added.
  const Decimal bet = GetPotBetMoney(_currentPot);
  _round.Stake(SpotId(_currentPot), bet);
  CaribbeanCard card = DrawToCurrentPot();
  card.addedBet = bet;
  FinishHand();
  _client.AnimDouble(card);
}

void CaribbeanBlackjackServer::RequestSplit() {
  const int pot = _currentPot;
  // A copy, since the pot is cleared below. An empty pot drops out of GetListPlayingPot, so
  // EndGame settles the two new hands in its place: 3 and 4 for hand 1, 5 and 6 for hand 2.
  const CardIds pair = _hands[pot];
  CaribbeanSplit split{.pot = pot,
                       .firstPot = 2 * pot + 1,
                       .secondPot = 2 * pot + 2,
                       .splitMoney = GetPotBetMoney(pot),
                       .isAceSplit = IsPairAce(pair)};
  _hands[pot].clear();
  _hands[split.firstPot] = {pair[0], DrawCard()};
  _hands[split.secondPot] = {pair[1], DrawCard()};
  split.listCardFirst = _hands[split.firstPot];
  split.listCardSecond = _hands[split.secondPot];
  // The bet comes back and goes out again on each new hand.
  _round.Push(SpotId(pot));
  _round.Stake(SpotId(split.firstPot), split.splitMoney);
  _round.Stake(SpotId(split.secondPot), split.splitMoney);

  if (split.isAceSplit) {
    // Split aces take one card each. Hand 2 is played even at 21.
    _currentPot = pot + 1;
    pot == 1 ? OfferDecision() : EndGame();
  } else {
    _currentPot = split.firstPot;
    // If the first new hand has 21, the second is handed to the player instead and gets the right
    // to double. With 21 in both, FinishHand goes on from the second: from pot 4 to hand 2, from
    // pot 6 to the end.
    if (IsTwentyOne(_hands[_currentPot])) _currentPot = split.secondPot;
    _splitDoublePot = _currentPot;
    IsTwentyOne(_hands[_currentPot]) ? FinishHand() : OfferDecision();
  }
  _client.AnimSplit(split);
}

bool CaribbeanBlackjackServer::CanDouble() const {
  return _hands[_currentPot].size() == 2 &&
         (!IsCaribbeanSplitPot(_currentPot) || _currentPot == _splitDoublePot);
}

CaribbeanCard CaribbeanBlackjackServer::DrawToCurrentPot() {
  const int cardID = DrawCard();
  _hands[_currentPot].push_back(cardID);
  return {.pot = _currentPot, .cardID = cardID, .rank = RankAt(_currentPot)};
}

void CaribbeanBlackjackServer::OpenPlay() {
  // Against a dealer's blackjack the player makes no decision, and EndGame draws no card.
  CalculateRank(_listDealerCard).isBlackjack ? EndGame() : OfferDecision();
}

void CaribbeanBlackjackServer::OfferDecision() {
  _stage = Stage::Playing;
  _listAction.clear();
  if (CanDouble()) _listAction.push_back(Double);
  _listAction.insert(_listAction.end(), {Hit, Stand});
  if (CheckCanSplit(_hands[_currentPot], _currentPot)) _listAction.push_back(Split);
}

void CaribbeanBlackjackServer::FinishHand() {
  // Follows NEXT_POT until a hand without 21 turns up. From pot 3 the way is 4, 2, then 0, so with
  // 21 in both 4 and 2 the round ends without another decision.
  for (;;) {
    const int next = NEXT_POT.at(_currentPot);
    if (next == 0) return EndGame();
    _currentPot = next;
    if (!IsTwentyOne(_hands[_currentPot])) return OfferDecision();
  }
}

void CaribbeanBlackjackServer::EndGame() {
  _stage = Stage::Over;
  _listAction.clear();
  BlackjackHandRank dealer = CalculateRank(_listDealerCard);
  // Looks at the dealer's hand alone, so the dealer draws even when all the player's hands are
  // bust.
  while (!IsBust(dealer) && !dealer.isBlackjack && dealer.point < DEALER_STANDS) {
    _listDealerCard.push_back(DrawCard());
    dealer = CalculateRank(_listDealerCard);
  }
  _result = {.listDealerCard = _listDealerCard, .dealerHandRank = dealer};
  for (const int pot : GetListPlayingPot()) {
    const BlackjackHandRank hand = RankAt(pot);
    const SpotId spot(pot);
    BlackjackPotResult result{.potBetMoney = _round.StakeOn(spot),
                              .pot = pot,
                              .handPoint = hand.point,
                              .isBust = IsBust(hand),
                              .isBlackjack = hand.isBlackjack};
    // A bust is a loss before any comparison, so it loses also when the dealer busts.
    result.compareResult = result.isBust ? BlackjackResult::LOSE : CompareHand(hand, dealer);
    if (result.compareResult == BlackjackResult::WIN) {
      // The winnings leave out the stake: a blackjack on 10 wins 12, another hand 10. RankAt never
      // calls a split hand a blackjack, so its ace and ten win even money.
      result.potWinMoney =
          hand.isBlackjack ? result.potBetMoney * BLACKJACK_PAYS : result.potBetMoney;
      _round.Settle(spot, result.potWinMoney);
    } else if (result.compareResult == BlackjackResult::DRAW) {
      _round.Push(spot);
    } else {
      _round.Lose(spot);
    }
    _result.listPotResult.push_back(result);
  }
  _round.Finish();
}

}  // namespace quenby
