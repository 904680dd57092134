/*
 * Plays a round from the stakes to the settlement and reports to the client. RequestStartGame
 * deals and leaves the round at Flop; at No Flop Pineapple RequestUserDiscard then scores the hand
 * and moves it to Turn, while the other variants score and settle their side bets at the deal. A
 * raise or a fold leads to one of two showdown methods, which settle what is left and return the
 * round to Entry. _deal and _variant carry the hand between the calls, and _currentRound turns
 * away a request that comes out of turn.
 */
#include "games/four_card/four_card_poker_server.h"

#include <algorithm>
#include <array>

#include "cards/card_lists.h"
#include "cards/card_utils.h"
#include "cards/crazy_four_poker_hand_ranker.h"
#include "games/four_card/four_card_hands.h"
#include "games/four_card/four_card_pay_tables.h"

namespace quenby {
namespace {

using enum FourCardBettingPhase;
constexpr auto Standard = FourCardPokerVariant::Standard;
constexpr auto NoFlopPineapple = FourCardPokerVariant::NoFlopPineapple;
using enum CardHandCompareResult;
using CrazyFourPokerHandRanker::CalculateHand5Card;
using CrazyFourPokerHandRanker::CalculateHand5CardNoFlopPineApple;

// A full hand rank is the category's base plus a card's rank, so this sum is the lowest rank that
// a pair of aces or anything better can have.
constexpr int PAIR_OF_ACES = CrazyFourPokerHandRank::ONE_PAIR_RANK + CardRankNumber::Ace;
constexpr int ACE_HIGH_STRAIGHT_FLUSH =
    CrazyFourPokerHandRank::STRAIGHT_FLUSH_RANK + CardRankNumber::Ace;
constexpr int USER_CARDS = 5;
constexpr int NO_FLOP_PINEAPPLE_CARDS = 3;

// The bets that each variant offers.
constexpr std::array<std::initializer_list<FourCardBettingPhase>, 3> OFFERED{{
    {Ante, AceUp, SixCard},
    {Ante, AceBaby, Prime, SixCard},
    {Ante, PocketPair},
}};

// The card that each of the dealer's six five-card hands leaves out, in the order they are tried.
constexpr std::array<int, 6> DEALER_LEFT_OUT{5, 0, 4, 3, 2, 1};

int Category(const CardHand& hand) {
  return CardUtils::GetBareRank(hand.HandRank());
}

bool IsAtLeastThreeOfKind(const CardHand& hand) {
  return hand.HandRank() >= CrazyFourPokerHandRank::THREE_OF_KIND_RANK;
}

}  // namespace

void FourCardPokerServer::RequestStartGame(Stakes stakes, FourCardPokerVariant variant) {
  if (_currentRound != MorvaneRound::Entry || stakes[Ante] == 0) return;
  Stakes offered;
  // Only the spots of the variant are copied, so a Pocket Pair stake sent with Standard is dropped
  // before the round takes any stake. The table is indexed by the variant's number and must keep
  // the enum's order.
  for (const auto spot : OFFERED.at(static_cast<int>(variant))) offered.Set(spot, stakes[spot]);
  if (!ResetStartGame(offered)) return;
  // Written only once the stakes are accepted, so a refused start leaves the last variant and deal
  // as they were.
  _variant = variant;
  _deal = {};
  GenerateCard(1);
  // The phase changes before the deal, because dealing ends in a call to the client, and a raise
  // or discard requested from inside that call must find the round open.
  _currentRound = MorvaneRound::Flop;
  if (variant == NoFlopPineapple) return DealNoFlopPineapple();
  DealFiveAndSix();
}

void FourCardPokerServer::DealFiveAndSix() {
  for (int i = 0; i < USER_CARDS; ++i) {
    _deal.listUserCard.push_back(GetCardFromList());
    _deal.listDealerCard.push_back(GetCardFromList());
  }
  _deal.listDealerCard.push_back(GetCardFromList());
  DecidePokerJackpot(_deal.listUserCard);
  // The hand must be scored before the types below, which read it. These bets look at the player's
  // five cards alone, so they are settled now, and a later fold cannot touch them.
  _deal.userHand = CalculateHand5Card(_deal.listUserCard);
  _deal.aceUpType = GetAceUpWinType(_deal.userHand);
  _deal.aceUpWin = _round.SettleAt(AceUp, _aceUpPays.Pay(_deal.aceUpType)).winMoney;
  _deal.aceBabyType = GetAceBabyWinType(_deal.listUserCard, _deal.userHand);
  _deal.aceBabyWin = _round.SettleAt(AceBaby, _aceBabyPays.Pay(_deal.aceBabyType)).winMoney;
  _deal.primeWin = _round.SettleAt(Prime, IsPrime(_deal.listUserCard) ? PRIME_PAY : 0).winMoney;
  _client.HandleStartGame(_deal);
}

void FourCardPokerServer::DealNoFlopPineapple() {
  for (int i = 0; i < NO_FLOP_PINEAPPLE_CARDS; ++i) {
    _deal.listUserCard.push_back(GetCardFromList());
    _deal.listDealerCard.push_back(GetCardFromList());
    _deal.listCommunityCard.push_back(GetCardFromList());
  }
  _client.HandleStartGameNoFlopPineApple(_deal);
}

std::optional<NoFlopPineappleDiscard> FourCardPokerServer::RequestUserDiscard(int cardID) {
  CardIds& kept = _deal.listUserCard;
  const auto discarded = std::find(kept.begin(), kept.end(), cardID);
  // After a successful discard the phase is Turn, so a second one is refused here and the hand
  // cannot shrink below two cards. An id that the player does not hold is refused too.
  if (_variant != NoFlopPineapple || _currentRound != MorvaneRound::Flop ||
      discarded == kept.end()) {
    return std::nullopt;
  }
  // This is a reference into the stored deal, so the card leaves the round's own hand; the list of
  // five below is a copy and leaves that hand at two cards.
  kept.erase(discarded);
  CardIds five = kept;
  five.insert(five.end(), _deal.listCommunityCard.begin(), _deal.listCommunityCard.end());
  NoFlopPineappleDiscard discard;
  // The hand is stored in the deal as well as returned, because the showdown compares the stored
  // one and does not score the player again.
  discard.userHand = _deal.userHand = CalculateHand5CardNoFlopPineApple(five);
  discard.anteBonusType = GetAnteBonusWinType(discard.userHand);
  // The bonus is settled before the choice to raise or fold, so it stands whatever the dealer
  // holds, and even if the player then folds.
  discard.anteBonusWin =
      _round.StakeOn(Ante) * NO_FLOP_PINEAPPLE_ANTE_BONUS_PAYS.Pay(discard.anteBonusType);
  if (discard.anteBonusWin > 0) _round.Settle(AnteBonus, discard.anteBonusWin);
  discard.pocketPairType = GetPocketPairWinType(kept, discard.userHand);
  if (_round.StakeOn(PocketPair) > 0) {
    discard.pocketPairWin =
        _round.SettleAt(PocketPair, POCKET_PAIR_PAYS.Pay(discard.pocketPairType)).winMoney;
  }
  _currentRound = MorvaneRound::Turn;
  return discard;
}

void FourCardPokerServer::RequestRaise(int betCount) {
  const Decimal ante = _round.StakeOn(Ante);
  if (_variant == NoFlopPineapple) {
    if (_currentRound != MorvaneRound::Turn || betCount != NO_FLOP_PINEAPPLE_RAISE) return;
    _round.Stake(Raise, ante * betCount);
    return RequestEndGameNoFlopPineapple(true);
  }
  // A count of 0 must be turned away, since RequestEndGame takes 0 to mean a fold.
  if (_currentRound != MorvaneRound::Flop || betCount < 1 || betCount > FOUR_CARD_MAX_RAISE) return;
  // The raise has to be on its spot before the showdown, which settles it from there: an ante of
  // 10 and a count of 2 stake 20.
  _round.Stake(Raise, ante * betCount);
  RequestEndGame(betCount);
}

void FourCardPokerServer::RequestFold() {
  if (_variant == NoFlopPineapple) {
    if (_currentRound == MorvaneRound::Turn) RequestEndGameNoFlopPineapple(false);
  } else if (_currentRound == MorvaneRound::Flop) {
    RequestEndGame(0);
  }
}

void FourCardPokerServer::RequestEndGame(int betCount) {
  FourCardShowdown showdown;
  showdown.userHand = _deal.userHand;
  showdown.dealerHand = DealerHand();
  showdown.result =
      CardHandComparer::CompareCrazyFourPokerRank(showdown.userHand, showdown.dealerHand);
  showdown.isFold = betCount == 0;
  if (showdown.isFold) {
    _round.Lose(Ante);
  } else if (_variant == Standard) {
    SettleStandard(showdown);
  } else {
    SettlePrime(showdown);
  }
  // Standing outside the branches, this settles the Six Card bet after a fold as well.
  showdown.sixCard = GetResultSixCard(_deal.listUserCard, SixCard, true);
  _round.Finish();
  // Back at Entry before the client is told, so that a new start requested from its handler passes
  // the phase check.
  _currentRound = MorvaneRound::Entry;
  _client.HandleEndGame(showdown);
}

// Ties go to the player. The ante bonus is paid on a loss too.
void FourCardPokerServer::SettleStandard(FourCardShowdown& showdown) {
  const Decimal ante = _round.StakeOn(Ante);
  showdown.bonusType = GetBonusWinType(showdown.userHand);
  showdown.bonusWin = ante * FOUR_CARD_BONUS_PAYS.Pay(showdown.bonusType);
  if (showdown.bonusWin > 0) _round.Settle(AnteBonus, showdown.bonusWin);
  // Only the local result turns a tie into a win; the showdown still tells the client that it was
  // a draw.
  const CardHandCompareResult result = showdown.result == Draw ? Win : showdown.result;
  SettleShowdown(Ante, result);
  SettleShowdown(Raise, result);
  if (result == Win) {
    showdown.anteWin = ante;
    showdown.raiseWin = _round.StakeOn(Raise);
  }
}

// Three of a kind or better earns the copy bonus on a win, and on a loss the bad beat with the ante
// back. A tie wins but earns no copy.
void FourCardPokerServer::SettlePrime(FourCardShowdown& showdown) {
  const Decimal ante = _round.StakeOn(Ante);
  const bool isStrong = IsAtLeastThreeOfKind(showdown.userHand);
  showdown.bonusType = GetBonusWinType(showdown.userHand);
  const Decimal bonus = ante * FOUR_CARD_BONUS_PAYS.Pay(showdown.bonusType);
  // With an ante of 10 and a raise of 20, a losing pair costs all 30. A losing three of a kind
  // costs the 20 alone, gets the ante back and adds the bonus.
  if (showdown.result == Lose) {
    _round.Lose(Raise);
    if (!isStrong) return _round.Lose(Ante);
    _round.Push(Ante);
    showdown.badBeatWin = bonus;
    if (bonus > 0) _round.Settle(BadBeat, bonus);
    return;
  }
  SettleShowdown(Ante, Win);
  SettleShowdown(Raise, Win);
  showdown.anteWin = ante;
  showdown.raiseWin = _round.StakeOn(Raise);
  // The settlements above were given Win outright, so the true result is asked again here to keep
  // a tie from earning the copy bonus.
  if (showdown.result == Win && bonus > 0) {
    showdown.copyWin = bonus;
    _round.Settle(Copy, bonus);
  }
}

void FourCardPokerServer::RequestEndGameNoFlopPineapple(bool isRaise) {
  FourCardShowdown showdown;
  showdown.userHand = _deal.userHand;
  std::tie(showdown.dealerHand, showdown.dealerDiscardId) = DealerHandNoFlopPineapple();
  showdown.result =
      CardHandComparer::CompareCrazyFourPokerRank(showdown.userHand, showdown.dealerHand);
  showdown.isFold = !isRaise;
  if (showdown.isFold) {
    _round.Lose(Ante);
  } else {
    // Unlike in the other variants, a tie is passed on as a tie, and the win amounts are filled in
    // only for a true win.
    SettleShowdown(Ante, showdown.result);
    SettleShowdown(Raise, showdown.result);
    if (showdown.result == Win) {
      showdown.anteWin = _round.StakeOn(Ante);
      showdown.raiseWin = _round.StakeOn(Raise);
    }
  }
  _round.Finish();
  _currentRound = MorvaneRound::Entry;
  _client.HandleEndGameNoFlopPineApple(showdown);
}

// The best four of any five of the six; among equal hands the earliest tried.
CardHand FourCardPokerServer::DealerHand() const {
  std::optional<CardHand> best;
  for (const int leftOut : DEALER_LEFT_OUT) {
    CardIds five = _deal.listDealerCard;
    five.erase(five.begin() + leftOut);
    const CardHand hand = CalculateHand5Card(five);
    // The question is whether the best so far loses to the new hand, so an equal hand does not
    // replace it. The first pass always fills the optional, which makes the return below valid.
    if (!best || CardHandComparer::CompareCrazyFourPokerRank(*best, hand) == Lose) best = hand;
  }
  return *best;
}

// The dealer keeps the two cards that make its best hand with the board; among equal hands it
// throws its third card rather than its second, and its second rather than its first.
std::pair<CardHand, int> FourCardPokerServer::DealerHandNoFlopPineapple() const {
  const CardIds& d = _deal.listDealerCard;
  // Each row holds the two cards kept and then the one thrown. Only a strictly better hand
  // replaces an earlier one, so the order of the rows is what decides between equals.
  const std::array<std::array<int, 3>, 3> candidates{
      {{d[0], d[1], d[2]}, {d[0], d[2], d[1]}, {d[2], d[1], d[0]}}};
  std::optional<std::pair<CardHand, int>> best;
  for (const auto& [first, second, discard] : candidates) {
    CardIds five = _deal.listCommunityCard;
    five.insert(five.end(), {first, second});
    const CardHand hand = CalculateHand5CardNoFlopPineApple(five);
    if (!best || CardHandComparer::CompareCrazyFourPokerRank(hand, best->first) == Win) {
      best = {hand, discard};
    }
  }
  return *best;
}

FourCardPokerAceUPWinType FourCardPokerServer::GetAceUpWinType(const CardHand& userHand) {
  using enum FourCardPokerAceUPWinType;
  using namespace CrazyFourPokerHandRank;
  // With lower hands turned away here, a hand that matches none of the categories below can only
  // be a pair of aces, which is why that is the fallback.
  if (userHand.HandRank() < PAIR_OF_ACES) return NONE;
  return ByCategory(userHand,
                    {{FOUR_OF_KIND, FOUR_KIND},
                     {STRAIGHT_FLUSH_RANK, STRAIGHT_FLUSH},
                     {THREE_OF_KIND_RANK, THREE_KIND},
                     {FLUSH_RANK, FLUSH},
                     {STRAIGHT_RANK, STRAIGHT},
                     {TWO_PAIR_RANK, TWO_PAIR}},
                    PAIR_ACE);
}

// Aces are counted over all five cards. The royal flush is the ace-high straight flush alone.
FourCardPokerAceBabyWinType FourCardPokerServer::GetAceBabyWinType(const CardIds& dealt,
                                                                   const CardHand& userHand) {
  using enum FourCardPokerAceBabyWinType;
  using namespace CrazyFourPokerHandRank;
  const int aces = CardUtils::CountRank(dealt, CardRankNumber::Ace);
  const int category = Category(userHand);
  // The order of the tests matters. Three aces are also a three of a kind, so they must be asked
  // for before that category, or they would return THREE_2K. Two aces come last: with a pair of
  // kings beside them the hand is TWO_PAIR, and with four suited cards FLUSH.
  if (aces >= 4) return FOUR_ACE;
  if (category == FOUR_OF_KIND) return FOUR_2K;
  if (category == STRAIGHT_FLUSH_RANK) {
    return userHand.HandRank() == ACE_HIGH_STRAIGHT_FLUSH ? ROYAL_FLUSH : STRAIGHT_FLUSH;
  }
  if (aces == 3) return THREE_ACES;
  if (category == THREE_OF_KIND_RANK) return THREE_2K;
  if (category == CrazyFourPokerHandRank::FLUSH_RANK) return FLUSH;
  if (category == STRAIGHT_RANK) return STRAIGHT;
  if (category == TWO_PAIR_RANK) return TWO_PAIR;
  return aces == 2 ? PAIR_ACE : NONE;
}

bool FourCardPokerServer::IsPrime(const CardIds& dealt) {
  // Relies on the suits being numbered with both red ones from Diamonds up. An empty list would
  // count as one colour, so this is meant for a dealt hand.
  const auto isRed = [](int id) { return CardUtils::GetCardSuit(id) >= CardSuit::Diamonds; };
  return std::all_of(dealt.begin(), dealt.end(), isRed) ||
         std::none_of(dealt.begin(), dealt.end(), isRed);
}

FourCardPokerBonusWinType FourCardPokerServer::GetBonusWinType(const CardHand& userHand) {
  using enum FourCardPokerBonusWinType;
  using namespace CrazyFourPokerHandRank;
  return ByCategory(userHand,
                    {{FOUR_OF_KIND, FOUR_KIND},
                     {STRAIGHT_FLUSH_RANK, STRAIGHT_FLUSH},
                     {THREE_OF_KIND_RANK, THREE_KIND}},
                    NONE);
}

NoFlopPineappleAnteBonusWinType FourCardPokerServer::GetAnteBonusWinType(const CardHand& userHand) {
  using enum NoFlopPineappleAnteBonusWinType;
  using namespace NoFlopPineappleHandRank;
  // The constants are those of No Flop Pineapple, to match the ranker method that scored this
  // hand. Three of a kind earns nothing here, while a straight or a flush does.
  return ByCategory(userHand,
                    {{FOUR_OF_KIND, FOUR_KIND},
                     {STRAIGHT_FLUSH_RANK, STRAIGHT_FLUSH},
                     {STRAIGHT_RANK, STRAIGHT},
                     {FLUSH_RANK, FLUSH}},
                    NONE);
}

// By the kept pair's rank, and by how many of it the final hand holds: a kept pair of twos beside
// three kings on the board is paid as three of a kind.
NoFlopPineapplePocketPairWinType FourCardPokerServer::GetPocketPairWinType(
    const CardIds& kept, const CardHand& userHand) {
  if (kept.size() != 2 || !CardUtils::IsSameRank(kept)) {
    return NoFlopPineapplePocketPairWinType::NONE;
  }
  const int rank = CardUtils::GetCardRankNumber(kept[0]);
  // Aces give group 0, kings 1, queens 2, jacks 3 and all lower pairs 4. Kept queens with a third
  // on the board make 2 * 3 + 1 = 7, which GetPocketPairRowName reads back as "Three Queens"; the
  // enum must keep to this layout.
  const int group = rank >= CardRankNumber::Jack ? CardRankNumber::Ace - rank : 4;
  const int category = Category(userHand);
  const int kind = category == NoFlopPineappleHandRank::FOUR_OF_KIND         ? 2
                   : category == NoFlopPineappleHandRank::THREE_OF_KIND_RANK ? 1
                                                                             : 0;
  return static_cast<NoFlopPineapplePocketPairWinType>(group * 3 + kind);
}

}  // namespace quenby
