// The player's turn: each decision on the current hand, and the way from hand to hand.
#include <algorithm>

#include "games/blackjack/spanish21/spanish21_server.h"

namespace quenby {
namespace {

using Variant = BlackjackVariant;
using enum Spanish21Action;
using namespace BlackjackHandRanker;

constexpr int BEST_TOTAL = 21;
constexpr int SECOND_CHANCE_UP_CARD = 7;
// The hand that follows each when it is finished; -1 ends the turn.
constexpr int NEXT_POT[SPANISH21_POT_COUNT] = {-1, 2, -1, 4, 2, 6, -1};

}  // namespace

bool Spanish21Server::IsOffered(Spanish21Action action) const {
  return _stage == Stage::Playing && std::ranges::count(_listAction, action) > 0;
}

void Spanish21Server::RequestAction(Spanish21Action action) {
  if (!IsOffered(action)) return;
  switch (action) {
    case Hit:
      return RequestHit();
    case Stand:
      return RequestStand();
    case Double:
    case FreeDouble:
      return RequestDouble(action == FreeDouble);
    case Split:
    case FreeSplit:
      return RequestSplit(action == FreeSplit);
    case Surrender:
    case Rescue:
      return RequestSurrender();
    case DoubleUp:
      return RequestDoubleUp();
    case Switch:
      return RequestSwitch();
  }
}

// A hand takes no more cards once it is bust, a blackjack or 21.
bool Spanish21Server::IsFinished(int pot) const {
  const BlackjackHandRank rank = RankOf(pot);
  return rank.handRank == BJHandRank::Burst || rank.isBlackjack || rank.point == BEST_TOTAL;
}

// Second Chance keeps a bust alive against a dealer who shows 7 or more, or an ace.
bool Spanish21Server::MarkSecondChance(int pot) {
  if (GetVariant() != Variant::SecondChanceBlackjack || RankOf(pot).handRank != BJHandRank::Burst) {
    return false;
  }
  const int upCard = GetPointOfCard(UpCard());
  _pots[pot].isSecondChance = upCard >= SECOND_CHANCE_UP_CARD || upCard == 1;
  return _pots[pot].isSecondChance;
}

void Spanish21Server::RequestHit() {
  _didAct = true;
  const int pot = _currentPot;
  Current().isHit = true;
  const int cardID = DrawCard();
  Current().cards.push_back(cardID);
  Spanish21Move move{.action = Hit, .pot = pot, .cardID = cardID, .rank = RankOf(pot)};
  move.isSecondChance = MarkSecondChance(pot);
  IsFinished(pot) ? FinishPot() : EnterPot(pot);
  TellMove(move);
}

void Spanish21Server::RequestStand() {
  _didAct = true;
  const Spanish21Move move{.action = Stand, .pot = _currentPot, .rank = RankOf(_currentPot)};
  FinishPot();
  TellMove(move);
}

void Spanish21Server::RequestDouble(bool isFree) {
  _didAct = true;
  const int pot = _currentPot;
  Pot& hand = Current();
  if (hand.isDoubled) ++hand.redoubleCount;
  hand.isDoubled = true;
  const bool isLoneAce = hand.cards.size() == 1 && IsAceCard(hand.cards[0]);
  Spanish21Move move{.action = isFree ? FreeDouble : Double, .pot = pot};
  if (isFree) {
    hand.isFreeDoubled = true;
  } else {
    move.money = hand.betMoney;
    _round.Stake(Spanish21Spot::DoubleOf(pot), move.money);
    // The house's stake of a free split stays as it was beside the player's double.
    if (!hand.isFreeSplit) hand.betMoney *= 2;
  }
  move.cardID = DrawCard();
  hand.cards.push_back(*move.cardID);
  move.rank = RankOf(pot);
  move.isSecondChance = MarkSecondChance(pot);
  const bool isOver = IsFinished(pot) || (isLoneAce && GetVariant() == Variant::DoubleMadness);
  isOver || ListAfterDouble().empty() ? FinishPot() : EnterPot(pot);
  TellMove(move);
}

// After a double the hand may only stand, redouble or be rescued; a free double, and any double
// of Free Bet, stands at once. Where redoubles are all but endless it may also take a card for
// nothing more.
std::vector<Spanish21Action> Spanish21Server::ListAfterDouble() const {
  const Pot& hand = Current();
  if (hand.isFreeDoubled || GetVariant() == Variant::FreeBetBlackjack) return {};
  std::vector<Spanish21Action> actions;
  const bool isLoneAceDouble = GetVariant() == Variant::DoubleMadness && IsAceCard(hand.cards[0]) &&
                               hand.cards.size() == 2 && hand.redoubleCount == 0;
  if (hand.redoubleCount < _settings.redoubleCount && !isLoneAceDouble) {
    actions.push_back(Double);
    if (_settings.redoubleCount >= 10) actions.push_back(Hit);
  }
  if (_settings.enableDoubleRescue) actions.push_back(Rescue);
  if (!actions.empty()) actions.insert(actions.begin(), Stand);
  return actions;
}

void Spanish21Server::RequestSplit(bool isFree) {
  const int pot = _currentPot;
  const Pot split = Current();
  const int first = 2 * pot + 1;
  const int second = first + 1;
  _pots[pot] = {};
  _pots[first] = {.cards = {split.cards[0], DrawCard()}, .betMoney = split.betMoney};
  _pots[second] = {.cards = {split.cards[1], DrawCard()}, .betMoney = split.betMoney};
  _pots[first].isPlaying = _pots[second].isPlaying = true;
  _pots[first].isFreeSplit = split.isFreeSplit;
  _pots[second].isFreeSplit = isFree;

  // The first hand carries on the split hand's bet; the player stakes the second, unless free.
  const Decimal carried = _round.StakeOn(Spanish21Spot::BetOf(pot));
  if (carried > 0) {
    _round.Push(Spanish21Spot::BetOf(pot));
    _round.Stake(Spanish21Spot::BetOf(first), carried);
  }
  Spanish21Move move{.action = isFree ? FreeSplit : Split, .pot = pot, .rank = RankOf(first)};
  if (!isFree) {
    move.money = split.betMoney;
    _round.Stake(Spanish21Spot::BetOf(second), move.money);
  }
  move.splitHands = {_pots[first].cards, _pots[second].cards};
  _currentPot = first;
  EnterPot(first);
  TellMove(move);
}

void Spanish21Server::RequestSurrender() {
  const int pot = _currentPot;
  Pot& hand = Current();
  const bool isRescue = hand.isDoubled;
  hand.isSurrendered = true;
  const Decimal staked =
      _round.StakeOn(Spanish21Spot::BetOf(pot)) + _round.StakeOn(Spanish21Spot::DoubleOf(pot));
  Pay(pot, staked / 2);
  const Spanish21Move move{.action = isRescue ? Rescue : Surrender,
                           .pot = pot,
                           .rank = RankOf(pot),
                           .money = staked / 2};
  FinishPot();
  TellMove(move);
}

void Spanish21Server::RequestDoubleUp() {
  _didAct = true;
  const int pot = _currentPot;
  Pot& hand = Current();
  const Spanish21Move move{
      .action = DoubleUp, .pot = pot, .rank = RankOf(pot), .money = hand.betMoney};
  _round.Stake(Spanish21Spot::DoubleOf(pot), hand.betMoney);
  hand.betMoney *= 2;
  hand.isDoubledUp = true;
  FinishPot();
  TellMove(move);
}

// Exchanges the second cards of the two hands; play starts again at the first that can take a card.
void Spanish21Server::RequestSwitch() {
  _didSwitch = true;
  std::swap(_pots[1].cards[1], _pots[2].cards[1]);
  const Spanish21Move move{.action = Switch,
                           .pot = 1,
                           .rank = RankOf(1),
                           .splitHands = {_pots[1].cards, _pots[2].cards}};
  EnterPot(1);
  TellMove(move);
}

void Spanish21Server::FinishPot() {
  const int next = NEXT_POT[_currentPot];
  if (next < 0) return EndGame();
  EnterPot(next);
}

void Spanish21Server::EnterPot(int pot) {
  _currentPot = pot;
  _listAction = Current().isDoubled ? ListAfterDouble() : ListAvailableAction();
  if (_listAction.empty()) return FinishPot();
  _stage = Stage::Playing;
}

// What the current hand may do, before it has doubled.
std::vector<Spanish21Action> Spanish21Server::ListAvailableAction() const {
  const BlackjackVariant variant = GetVariant();
  const Pot& hand = Current();
  const CardIds& cards = hand.cards;
  const bool isSplitAce = _currentPot != 0 && IsAceCard(cards[0]) && cards.size() == 2 &&
                          variant != Variant::BlackjackSwitch;
  const bool isUntouched = cards.size() == 2 && !hand.isHit;
  const bool canDoubleUp = variant == Variant::DoubleUp && isUntouched;
  // A hand at 21 takes no card, except that Free Bet and Double Up play a split hand on from its
  // first two cards whatever they make.
  const bool isSplitStart = _currentPot != 0 && isUntouched &&
                            IsOneOf(variant, {Variant::FreeBetBlackjack, Variant::DoubleUp});
  if (IsFinished(_currentPot) && !isSplitStart) return {};
  if (isSplitAce && variant == Variant::Burn20) return {};
  if (isSplitAce && variant == Variant::DoubleUp) return {Stand, DoubleUp};

  std::vector<Spanish21Action> actions{Hit};
  if (cards.size() > 1) actions.push_back(Stand);
  if (variant == Variant::FreeBetBlackjack && _currentPot <= 2 &&
      Spanish21Hands::CheckCanFreeSplit(cards, _settings.enableFreeSplit10s)) {
    actions.push_back(FreeSplit);
  } else if (Spanish21Hands::CheckCanSplit(cards, _currentPot, variant,
                                           _settings.enableSplitAny10)) {
    actions.push_back(Split);
  }
  if (variant == Variant::FreeBetBlackjack) {
    if (cards.size() == 2) {
      actions.push_back(Spanish21Hands::CheckCanFreeDouble(cards) ? FreeDouble : Double);
    }
  } else if (!(isSplitAce && variant == Variant::SecondChanceBlackjack)) {
    actions.push_back(Double);
  }
  if (_settings.enableSurrender) actions.push_back(Surrender);
  if (canDoubleUp) actions.push_back(DoubleUp);
  const bool canSwitch = variant == Variant::BlackjackSwitch && !_didAct && _pots[1].isPlaying &&
                         _pots[2].isPlaying && _pots[1].cards.size() == 2 &&
                         _pots[2].cards.size() == 2;
  if (canSwitch) actions.push_back(Switch);
  return actions;
}

void Spanish21Server::TellMove(Spanish21Move move) {
  _client.AnimMove(move);
}

}  // namespace quenby
