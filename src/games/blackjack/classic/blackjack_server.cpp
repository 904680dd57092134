/*
 * Plays one blackjack hand, which may split once, against the dealer and settles it. The deal
 * leads to a decision, to the insurance question or straight to the end. After that each request
 * checks the stage or _listAction, changes the state and then gives the client the outcome. SPLIT0
 * is followed by SPLIT1, and the last hand leads to Showdown, which decides the jackpots, lets the
 * dealer draw and settles the bets. Every ending passes through FinishRound. A shoe can last over
 * several rounds and is renewed inside DrawCard.
 */
#include "games/blackjack/classic/blackjack_server.h"

#include <algorithm>

#include "games/blackjack/shared/aces_jackpot.h"

namespace quenby {
namespace {

using enum BlackjackAction;
using enum BlackjackPot;
using namespace BlackjackHandRanker;

constexpr SpotId ANTE = Spanish21BetingPhase::Ante;
constexpr int BEST_TOTAL = 21;
constexpr int DEALER_STANDS = 17;
// A hit that makes a hand this long ends it.
constexpr size_t FULL_HAND = 5;
constexpr Decimal INSURANCE_PAYS = 2;

bool IsBust(const BlackjackHandRank& hand) {
  return hand.handRank == BJHandRank::Burst;
}

// An odd stake is halved in the player's favour.
Decimal HalfOf(Decimal stake) {
  // A stake of 5 gives 3, so a surrender costs 2 and a blackjack wins 8.
  return (stake / 2).Ceiling();
}

}  // namespace

void BlackjackServer::SetSettings(const BlackjackSettings& settings) {
  _settings = settings;
  SetPayTables(settings.payTables);
}

void BlackjackServer::RequestDeal(const Stakes& stakes) {
  if (!ResetStartGame(stakes)) return;
  // With shuffleMode 0 each round gets a new shoe. Otherwise only the first round does so here,
  // known by the dealer having no cards yet, so this test must come before the dealer's cards are
  // dealt.
  if (_settings.shuffleMode == 0 || _listDealerCard.empty()) GenerateCard(_settings.deckCount);
  _hands = {};
  _currentPot = MAIN;
  _sideBets = {};
  _result = {};
  HandAt(MAIN).cards = {DrawCard(), DrawCard()};
  _listDealerCard = {DrawCard(), DrawCard()};
  SettleSideBets();

  const BlackjackDealCardResponse response{.listUserCard = HandAt(MAIN).cards,
                                           .listDealerCard = _listDealerCard,
                                           .userHandRank = RankAt(MAIN),
                                           .dealerHandRank = GetDealerRank(),
                                           .canSplit = CheckCanSplit(),
                                           .isDealerHaveAce = IsAceCard(GetDealerUpCard()),
                                           .isDealerHaveTen = IsTenCard(GetDealerUpCard()),
                                           .anteMoney = stakes[ANTE]};
  // The order of the cases matters: a player's blackjack is settled without asking for insurance,
  // and under an ace the question comes before a dealer's blackjack can end the round.
  if (response.userHandRank.isBlackjack) {
    SettleHands();
  } else if (response.isDealerHaveAce) {
    _stage = Stage::Insurrance;
  } else if (response.dealerHandRank.isBlackjack) {
    Showdown();
  } else {
    OfferDecision();
  }
  _client.AnimStartGame(response);
}

void BlackjackServer::RequestInsurranceBet(bool isBet) {
  if (_stage != Stage::Insurrance) return;
  BlackjackInsurranceResponse response{.isBetInsurrance = isBet, .dealerHand = GetDealerRank()};
  response.isDealerHaveBlackjack = response.dealerHand.isBlackjack;
  if (isBet) {
    _round.Stake(BlackjackSpot::Insurrance, GetInsurranceMoney());
    _round.SettleAt(BlackjackSpot::Insurrance, response.isDealerHaveBlackjack ? INSURANCE_PAYS : 0);
    response.winMoneyInsurrance = _round[BlackjackSpot::Insurrance].Net();
  }
  if (response.isDealerHaveBlackjack) {
    // The jackpot bet was laid with the hand, so its aces still play for the jackpot.
    DecideJackpots();
    SettleHands();
  } else {
    OfferDecision();
  }
  _client.OnInsurranceBetResponse(response);
}

void BlackjackServer::RequestAction(BlackjackAction action) {
  if (!IsOffered(action)) return;
  if (action == Hit) RequestHit();
  if (action == Stand) RequestStand();
  if (action == Double) RequestDouble();
  if (action == Split) RequestSplit();
  if (action == Surrender) RequestSurrender();
}

void BlackjackServer::RequestHit() {
  BlackjackHitResponse response = DrawToCurrentPot();
  // Five cards end the hand at any total: 2, 3, 2, 4 and 3 stop at 14. DrawToCurrentPot has
  // already set the flag for 21 or more.
  response.isFinish |= response.rank.cards.size() >= FULL_HAND;
  response.isFinish ? FinishHand() : OfferDecision();
  _client.AnimHit(response);
}

void BlackjackServer::RequestStand() {
  FinishHand();
  _client.AnimStand();
}

void BlackjackServer::RequestDouble() {
  // The doubled money lies on a spot of its own, which SettleHands settles after the bet's.
  _round.Stake(SpotsOf(_currentPot).doubles, GetCurrentPotBetMoney());
  ++HandAt(_currentPot).doubleCount;
  BlackjackHitResponse response = DrawToCurrentPot();
  response.isFinish |= EndsWithDouble();
  if (response.isFinish) {
    FinishHand();
  } else {
    // Hit is left out: after a double that stays open the player may stand or, if CanRedouble
    // allows it, double again.
    _listAction = {Stand};
    if (CanRedouble()) _listAction.push_back(Double);
  }
  _client.AnimDouble(response);
}

void BlackjackServer::RequestSplit() {
  // MAIN keeps its cards after the split, because FinishRound still needs them for the match with
  // the down card.
  const CardIds& pair = HandAt(MAIN).cards;
  HandAt(SPLIT0).cards = {pair[0], DrawCard()};
  HandAt(SPLIT1).cards = {pair[1], DrawCard()};
  // The ante comes back and goes out again as the first hand's bet.
  _round.Push(ANTE);
  for (const BlackjackPot pot : {SPLIT0, SPLIT1}) {
    // The ante's stake is read after its push, so this relies on Push leaving that figure in
    // place.
    _round.Stake(SpotsOf(pot).bet, _round.StakeOn(ANTE));
  }
  // Set before Showdown, since GetListPlayingPot tells a split round by _currentPot.
  _currentPot = SPLIT0;

  const bool isAceSplit = IsAceCard(pair[0]);
  isAceSplit ? Showdown() : OfferDecision();
  _client.AnimSplit({HandAt(SPLIT0).cards, HandAt(SPLIT1).cards, RankAt(SPLIT0), RankAt(SPLIT1),
                     isAceSplit, isAceSplit});
}

void BlackjackServer::RequestSurrender() {
  const Decimal ante = _round.StakeOn(ANTE);
  _round.Settle(ANTE, HalfOf(ante) - ante);
  // SettleHands is passed by, so _result stays as the deal cleared it and the dealer draws
  // nothing.
  FinishRound();
  _client.AnimSurrender();
}

bool BlackjackServer::IsOffered(BlackjackAction action) const {
  return std::ranges::find(_listAction, action) != _listAction.end();
}

std::vector<BlackjackPot> BlackjackServer::GetListPlayingPot() const {
  if (_currentPot == MAIN) return {MAIN};
  return {SPLIT0, SPLIT1};
}

BlackjackHandRank BlackjackServer::GetDealerRank() const {
  // Takes the first two cards only, so the value stays that of the deal even after the dealer has
  // drawn more.
  return CalculateRank({_listDealerCard[0], _listDealerCard[1]});
}

void BlackjackServer::SettleSideBets() {
  const int first = HandAt(MAIN).cards[0];
  const int second = HandAt(MAIN).cards[1];
  _sideBets.matchDealerUp = GetMatchDealerResult(first, second, GetDealerUpCard(), true);
  _sideBets.sideBet213 = Calculate213Result(first, second, GetDealerUpCard());
  _sideBets.anyPair = CalculateAnyPairResult(first, second);
  _sideBets.hot3 = CalculateHot3Result(first, second, GetDealerUpCard());
}

bool BlackjackServer::CanDouble() const {
  return HandAt(_currentPot).cards.size() == 2 &&
         (_currentPot == MAIN || _settings.enableDoubleAfterSplit);
}

// This table has no rescue, but with that option on it still lets the player stand by hand.
bool BlackjackServer::EndsWithDouble() const {
  return !CanRedouble() && !_settings.enableDoubleRescue;
}

BlackjackHandRank BlackjackServer::RankAt(BlackjackPot pot) const {
  // The second argument marks a split hand, whose ace and ten are a plain 21 and win even money.
  return CalculateRank(HandAt(pot).cards, pot != MAIN);
}

Decimal BlackjackServer::GetPotBetMoney(BlackjackPot pot) const {
  return _round.StakeOn(SpotsOf(pot).bet) + _round.StakeOn(SpotsOf(pot).doubles);
}

bool BlackjackServer::CheckCanSplit() const {
  const CardIds& cards = HandAt(MAIN).cards;
  // A ten and a king differ in rank, so they split only with enableSplitAny10.
  return Card(cards[0]).Rank() == Card(cards[1]).Rank() ||
         (_settings.enableSplitAny10 && std::ranges::all_of(cards, IsTenCard));
}

// The cut can come up before any card, so also in the middle of a round.
int BlackjackServer::DrawCard() {
  if (IsShoeDue()) {
    GenerateCard(_settings.deckCount);
    if (TellsOfANewShoe()) _client.OnDeckShuffle();
  }
  return GetCardFromList(_settings.deckCount);
}

bool BlackjackServer::IsShoeDue() const {
  const int size = _settings.deckCount * Card::DECK_SIZE;
  // shuffleMode is the percentage of the shoe to be dealt before a new one is due. With 312 cards
  // and a mode of 75 that is at 78 cards left, as 78 x 100 equals 312 x 25. Multiplying both sides
  // avoids the rounding of a whole-number division.
  return _settings.shuffleMode > 0 && _shoe.Count() * 100 <= size * (100 - _settings.shuffleMode);
}

BlackjackHitResponse BlackjackServer::DrawToCurrentPot() {
  const int cardID = DrawCard();
  HandAt(_currentPot).cards.push_back(cardID);
  const BlackjackHandRank rank = RankAt(_currentPot);
  return {rank, cardID, rank.point >= BEST_TOTAL, _currentPot};
}

void BlackjackServer::OfferDecision() {
  _stage = Stage::Playing;
  _listAction = {Hit, Stand};
  if (CanDouble()) _listAction.push_back(Double);
  // Surrender and split belong to the first two cards of the unsplit hand, so a split hand never
  // splits again.
  if (_currentPot != MAIN || HandAt(MAIN).cards.size() > 2) return;
  _listAction.push_back(Surrender);
  if (CheckCanSplit()) _listAction.push_back(Split);
}

void BlackjackServer::FinishHand() {
  if (_currentPot != SPLIT0) return Showdown();
  _currentPot = SPLIT1;
  // The second hand gets its decision even if its two cards make 21.
  OfferDecision();
}

// Notes the dealer's value after each card. The up card alone is never shown as a value, so its
// place holds that of the first two.
void BlackjackServer::DrawDealerCards() {
  std::vector<BlackjackHandRank>& moves = _result.listDealerMove;
  moves.assign(2, GetDealerRank());
  // Stands on 17 or more, except that with enableHit17 an ace and a six draw again. The test reads
  // the last value noted, so each draw must add its own.
  while (moves.back().point < DEALER_STANDS ||
         (_settings.enableHit17 && IsSoft17(_listDealerCard))) {
    _listDealerCard.push_back(DrawCard());
    moves.push_back(CalculateRank(_listDealerCard));
  }
}

void BlackjackServer::Showdown() {
  DecideJackpots();
  const auto isLive = [this](BlackjackPot pot) { return !IsBust(RankAt(pot)); };
  // If every hand is bust the dealer keeps the two cards dealt. Any draw has to come before
  // SettleHands, which compares the hands with the final list.
  if (std::ranges::any_of(GetListPlayingPot(), isLive)) DrawDealerCards();
  SettleHands();
}

// Each hand played out, or ended by the dealer's blackjack, plays for the jackpot; a surrender does
// not.
void BlackjackServer::DecideJackpots() {
  for (const BlackjackPot pot : GetListPlayingPot()) {
    DecideJackpot(GetJackpotType(HandAt(pot).cards), HandAt(pot).cards);
  }
}

void BlackjackServer::SettleHands() {
  _result.listDealerCard = _listDealerCard;
  _result.dealerHandRank = CalculateRank(_listDealerCard);
  for (const BlackjackPot pot : GetListPlayingPot()) {
    const BlackjackHandRank hand = RankAt(pot);
    const BlackjackResult result =
        IsBust(hand) ? BlackjackResult::LOSE : CompareHand(hand, _result.dealerHandRank);
    Decimal winMoney;
    // Both spots share the hand's result, and their nets add up to one figure: with 10 on each, a
    // win gives 20, a loss -20 and a draw 0. An empty doubles spot adds nothing.
    for (const SpotId spot : {SpotsOf(pot).bet, SpotsOf(pot).doubles}) {
      const Decimal stake = _round.StakeOn(spot);
      Decimal net = result == BlackjackResult::LOSE ? -stake : 0;
      if (result == BlackjackResult::WIN) net = hand.isBlackjack ? stake + HalfOf(stake) : stake;
      _round.Settle(spot, net);
      winMoney += net;
    }
    _result.result.push_back(result);
    _result.winMoney.push_back(winMoney);
    if (pot == MAIN) _result.listUserHandRank.push_back(hand);
  }
  FinishRound();
}

void BlackjackServer::FinishRound() {
  const CardIds& dealt = HandAt(MAIN).cards;
  // Uses the first two cards as dealt, whatever was hit or split since. Worked out here, the match
  // covers every ending, a surrender included.
  _sideBets.matchDealerDown = GetMatchDealerResult(dealt[0], dealt[1], _listDealerCard[1], false);
  _round.Finish();
  _stage = Stage::Over;
  _listAction.clear();
}

}  // namespace quenby
