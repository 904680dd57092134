/*
 * Plays one hand at a time, with a phase deciding which player requests are accepted.
 * RequestStartGame takes the stakes, deals, settles some side bets at once and sets the first
 * decision phase. Raise, check and fold requests then either open the next decision through
 * HandleStreet or reach one of the End methods, which hand a showdown to Finish. _deal keeps the
 * cards and _round the money between requests. A request that does not fit the phase returns
 * without changing anything. Phases double as bet spots, so Raise names both a decision and a
 * stake.
 */
#include "games/flush/high_card_flush/high_card_flush_server.h"

#include <algorithm>

#include "cards/card_lists.h"
#include "cards/card_runs.h"
#include "games/flush/high_card_flush/hcf_pay_tables.h"

namespace quenby {
namespace {

using enum HighCardFlushBettingPhase;
using enum HighCardflushVariant;
using enum CardHandCompareResult;
namespace Ranker = HighCardFlushHandRanker;

constexpr int ALL_OR_NOTHING_CARDS = 4;
// Cards rated for the second raise decision; the first decision rates four and the end of the hand
// seven.
constexpr int FLUSH_RUSH_SIX = 6;
constexpr int QUALIFYING_FLUSH = 4;
constexpr int NINE_HIGH_FLUSH = 3;
constexpr int QUALIFYING_STRAIGHT = 3;
// From this length on, a winning straight pays the raise double.
constexpr int LONG_STRAIGHT = 6;
// Cap on the length looked up in the pay table, since ten cards can hold a longer run.
constexpr int SECOND_CHANCE_LONGEST = 7;

HighCardFlushCardHand Ranked(const CardIds& cards) {
  return Ranker::CalculateHandRank(HighCardFlushCardHand(cards));
}

int FlushLength(const HighCardFlushCardHand& hand) {
  return static_cast<int>(hand.HighestFlush().size());
}

// Four or more suited cards qualify on length alone; exactly three qualify only if IsNineHigh also
// holds.
bool IsQualifiedFlush(const HighCardFlushCardHand& dealer) {
  const int length = FlushLength(dealer);
  return length >= QUALIFYING_FLUSH || (length == NINE_HIGH_FLUSH && Ranker::IsNineHigh(dealer));
}

// The plain game's highest raise, by the player's flush.
int HighestRaise(int flushLength) {
  constexpr int FIVE = 5;
  // A four-card flush allows one ante, a five-card flush two, and six or seven cards three.
  return flushLength < FIVE ? 1 : flushLength == FIVE ? 2 : 3;
}

// The caller must ensure that count is no more than the number of cards; there is no check here.
CardIds Slice(const CardIds& cards, int count) {
  return {cards.begin(), cards.begin() + count};
}

CardIds Joined(CardIds first, const CardIds& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

HighCardFlushServer::HighCardFlushServer(Client& client)
    : _client(client), _flushPays(HighCardFlushOptions::FlushPays().Chosen()) {}

// Tells which spots may carry a stake before the deal. Raise spots fall to the default, so chips
// sent on them are dropped instead of being staked early. A variant that does not take the ante
// cannot be started at all.
bool HighCardFlushServer::Takes(HighCardflushVariant variant, HighCardFlushBettingPhase spot) {
  switch (spot) {
    case Ante:
      return variant != NINE_CARD_FORTUNE_FLUSH;
    case FlushBet:
      return variant != KEEP_IT_STRAIGHT;
    case StraightFlushBet:
      return variant != CHASE_THE_FLUSH;
    case AllOrNothing:
      return variant == FLUSH_RUSH;
    case SecondChance:
      return variant == KEEP_IT_STRAIGHT;
    case SameSuit:
    case XTra:
      return variant == CHASE_THE_FLUSH;
    default:
      return false;
  }
}

Decimal HighCardFlushServer::CostToDeal(HighCardflushVariant variant, const Stakes& stakes) {
  Decimal cost;
  for (const SpotId spot : stakes.Spots()) {
    if (Takes(variant, static_cast<HighCardFlushBettingPhase>(spot.index))) cost += stakes[spot];
  }
  // The chase variant's XTra stake is always the ante, whatever was laid there. With an ante of 10
  // and 5 on XTra the sum is 15, and the cost becomes 15 - 5 + 10 = 20.
  return variant == CHASE_THE_FLUSH ? cost - stakes[XTra] + stakes[Ante] : cost;
}

void HighCardFlushServer::RequestStartGame(HighCardflushVariant variant, Stakes stakes) {
  // Ante is also the idle phase between hands, so a start request during a hand is ignored.
  if (_phase != Ante || !Takes(variant, Ante)) return;
  Stakes taken;
  for (const SpotId spot : stakes.Spots()) {
    if (Takes(variant, static_cast<HighCardFlushBettingPhase>(spot.index))) {
      taken.Set(spot, stakes[spot]);
    }
  }
  // Overwrites whatever the loop copied for XTra, matching the amount that CostToDeal reports.
  if (variant == CHASE_THE_FLUSH) taken.Set(XTra, stakes[Ante]);
  // Must come before the fields below change: if the round is refused, the variant, deal and phase
  // stay as they were.
  if (!ResetStartGame(taken)) return;

  _variant = variant;
  _isChaseSideBetsSettled = false;
  _deal = {.variant = variant};
  GenerateCard(1);
  // Three own cards and four community cards make seven in the chase variant, as many as the
  // others deal directly.
  const int count = variant == CHASE_THE_FLUSH ? 3 : 7;
  for (int i = 0; i < count; ++i) {
    _deal.listUserCard.push_back(GetCardFromList());
    _deal.listDealerCard.push_back(GetCardFromList());
  }
  _deal.userHand = Ranked(_deal.listUserCard);
  HighCardFlushSideBets& sideBets = _deal.sideBets;
  switch (variant) {
    case KEEP_IT_STRAIGHT:
      _deal.listComCard = DrawCards(3);
      _deal.userStraight = CardUtils::FindListHighestStraight(_deal.listUserCard, false);
      _deal.highestRaise = STRAIGHT_HIGHEST_RAISE;
      // This bet depends only on the player's own seven cards, so no later decision can alter it.
      // The second chance bet also needs the community cards and waits for the end of the hand.
      SettleStraightFlush(_deal.userHand, sideBets);
      _phase = Raise;
      break;
    case FLUSH_RUSH: {
      // The first four cards in dealing order decide the all or nothing bet and give the rating
      // for the first raise decision.
      const CardIds four = Slice(_deal.listUserCard, ALL_OR_NOTHING_CARDS);
      if (_round.StakeOn(AllOrNothing) > 0) {
        const MisStudFlushRushAllOrNothingResult rated = RateAllOrNothing(four);
        _deal.allOrNothing = rated;
        _deal.allOrNothingWin = _round.SettleAt(AllOrNothing, rated.payOutRate).winMoney;
      }
      _deal.rating = CalculateFlushRushHand(four, HCF_FLUSH_RUSH_STRAIGHT_FLUSH_PAYS,
                                            HCF_FLUSH_RUSH_FLUSH_PAYS);
      _phase = FlushRushRaise1;
      break;
    }
    case CHASE_THE_FLUSH:
      _deal.listComCard = DrawCards(4);
      _deal.highestRaise = 3;
      _phase = ChaseFlushRaise3xAnte;
      break;
    default:
      _deal.highestRaise = HighestRaise(FlushLength(_deal.userHand));
      SettleFlush(_deal.userHand, sideBets);
      SettleStraightFlush(_deal.userHand, sideBets);
      _phase = Raise;
      break;
  }
  // The phase is already set, so the client may answer with a raise, check or fold from inside
  // this call.
  _client.HandleStartGame(_deal);
}

CardIds HighCardFlushServer::PlayerCards() const {
  return _variant == CHASE_THE_FLUSH ? Joined(_deal.listUserCard, _deal.listComCard)
                                     : _deal.listUserCard;
}

// Checks the money before staking. On false the callers return with the phase unchanged, leaving
// the same decision open, for instance to a smaller raise or a fold.
bool HighCardFlushServer::StakeRaise(HighCardFlushBettingPhase spot, Decimal amount) {
  if (!CanAfford(amount)) return false;
  _round.Stake(spot, amount);
  return true;
}

// The Raise phase accepts from one ante up to highestRaise. Each chase phase accepts exactly one
// multiple, which falls from three to one as the player checks.
void HighCardFlushServer::RequestRaise(int raiseCount) {
  if (_phase == Raise) {
    if (raiseCount < 1 || raiseCount > _deal.highestRaise) return;
    if (!StakeRaise(Raise, AnteStake() * raiseCount)) return;
    return _variant == KEEP_IT_STRAIGHT ? EndStraight(raiseCount) : EndPlain(raiseCount);
  }
  // Zero marks a phase without a chase raise, which the next test rejects.
  const int offered = _phase == ChaseFlushRaise3xAnte   ? 3
                      : _phase == ChaseFlushRaise2xAnte ? 2
                      : _phase == ChaseFlushRaise1xAnte ? 1
                                                        : 0;
  if (offered == 0 || raiseCount != offered) return;
  if (!StakeRaise(Raise, AnteStake() * raiseCount)) return;
  EndChase(raiseCount);
}

void HighCardFlushServer::RequestRaiseFlushRush() {
  if (_phase != FlushRushRaise1 && _phase != FlushRushRaise2) return;
  // The current phase is also the spot staked, so this must run before _phase moves on to the
  // second raise.
  if (!StakeRaise(_phase, AnteStake())) return;
  if (_phase == FlushRushRaise2) return EndFlushRush(false);
  _phase = FlushRushRaise2;
  HighCardFlushStreet street{.phase = _phase, .shown = FLUSH_RUSH_SIX};
  street.rating =
      CalculateFlushRushHand(Slice(_deal.listUserCard, FLUSH_RUSH_SIX),
                             HCF_FLUSH_RUSH_STRAIGHT_FLUSH_PAYS, HCF_FLUSH_RUSH_FLUSH_PAYS);
  _client.HandleStreet(street);
}

// The first check shows two community cards and lowers the offer to two antes; the second shows
// all four and lowers it to one. There the player can no longer check, only raise or fold.
void HighCardFlushServer::RequestCheck() {
  if (_phase != ChaseFlushRaise3xAnte && _phase != ChaseFlushRaise2xAnte) return;
  const bool isLast = _phase == ChaseFlushRaise2xAnte;
  HighCardFlushStreet street{.phase = isLast ? ChaseFlushRaise1xAnte : ChaseFlushRaise2xAnte,
                             .shown = isLast ? 4 : 2};
  street.userHand = Ranked(Joined(_deal.listUserCard, Slice(_deal.listComCard, street.shown)));
  // With the fourth community card out, the player's seven cards are complete. The results travel
  // with this street, and a later EndChase does not settle them again.
  if (isLast) SettleChaseSideBets(street.sideBets);
  _phase = street.phase;
  _client.HandleStreet(street);
}

// In the chase variant a fold counts only at the last decision; before that the player can check
// for free, and a fold request is ignored.
void HighCardFlushServer::RequestFold() {
  switch (_phase) {
    case Raise:
    case ChaseFlushRaise1xAnte:
      return EndFold();
    case FlushRushRaise1:
    case FlushRushRaise2:
      return EndFlushRush(true);
    default:
      return;
  }
}

void HighCardFlushServer::SettleFlush(const HighCardFlushCardHand& hand,
                                      HighCardFlushSideBets& results) {
  // Without a stake the result stays empty, which lets the client tell a bet that was not made
  // from one that lost.
  if (_round.StakeOn(FlushBet) <= 0) return;
  HighCardFlushFlushBetResult result{.length = FlushLength(hand)};
  const Decimal rate = _flushPays.Pay(result.length);
  result.flushBetWinFactor = static_cast<int>(rate.ToInt64());
  result.flushBetWinMoney = _round.SettleAt(FlushBet, rate).winMoney;
  results.flush = result;
}

void HighCardFlushServer::SettleStraightFlush(const HighCardFlushCardHand& hand,
                                              HighCardFlushSideBets& results) {
  if (_round.StakeOn(StraightFlushBet) <= 0) return;
  HighCardflushStraightFlushBetResult result;
  // The true argument asks for a run within one suit; the calls passing false look for a straight
  // of any suits.
  result.straightFlushHand = CardUtils::FindListHighestStraight(hand.GetListCardID(), true);
  const Decimal rate =
      HCF_STRAIGHT_FLUSH_PAYS.Pay(static_cast<int>(result.straightFlushHand.size()));
  result.straightFlushBetWinFactor = static_cast<int>(rate.ToInt64());
  result.straightFlushBetWinMoney = _round.SettleAt(StraightFlushBet, rate).winMoney;
  results.straightFlush = result;
}

void HighCardFlushServer::SettleSameSuit(HighCardFlushSideBets& results) {
  if (_round.StakeOn(SameSuit) <= 0) return;
  const MisStudFlushRushResult rated = CalculateFlushRushHand(
      PlayerCards(), HCF_SAME_SUIT_STRAIGHT_FLUSH_PAYS, HCF_SAME_SUIT_FLUSH_PAYS);
  results.sameSuit = rated;
  // A losing rating can carry a negative rate, which is settled as zero. The rating stored above
  // keeps its own value.
  results.sameSuitWin = _round.SettleAt(SameSuit, std::max(rated.payOutRate, 0)).winMoney;
}

// Judged on the player's seven cards with the three community cards.
void HighCardFlushServer::SettleSecondChance(HighCardFlushSideBets& results) {
  if (_round.StakeOn(SecondChance) <= 0) return;
  HighCardFlushSecondChanceBetResult result;
  result.listHighestStraightFlush =
      CardUtils::FindListHighestStraight(Joined(_deal.listUserCard, _deal.listComCard), true);
  const int length =
      std::min(static_cast<int>(result.listHighestStraightFlush.size()), SECOND_CHANCE_LONGEST);
  // Assigns only the base part, the outcome of the bet, so the card list filled in above is kept.
  static_cast<SideBetResult&>(result) =
      _round.SettleAt(SecondChance, HCF_SECOND_CHANCE_PAYS.Pay(length));
  results.secondChance = result;
}

void HighCardFlushServer::SettleChaseSideBets(HighCardFlushSideBets& results) {
  // Reached at the second check and again from EndChase. The flag keeps the stakes from being
  // settled twice, while a raise before all four cards are shown still gets them settled.
  if (_isChaseSideBetsSettled) return;
  _isChaseSideBetsSettled = true;
  SettleSameSuit(results);
  SettleFlush(Ranked(PlayerCards()), results);
}

void HighCardFlushServer::EndPlain(int raiseCount) {
  HighCardFlushShowdown showdown{.variant = _variant, .raiseCount = raiseCount};
  showdown.userHand = _deal.userHand;
  showdown.dealerHand = Ranked(_deal.listDealerCard);
  showdown.result = Ranker::CompareHand(showdown.userHand, showdown.dealerHand);
  showdown.isDealerQualified = IsQualifiedFlush(showdown.dealerHand);
  // An unqualified dealer pays the ante even money and returns the raise, even when the player's
  // hand is the lower one. With an ante of 10 and a raise of 20, anteWin is 10 and raiseWin 0.
  if (!showdown.isDealerQualified) {
    _round.Settle(Ante, AnteStake());
    _round.Push(Raise);
  } else {
    SettleShowdown(Ante, showdown.result);
    SettleShowdown(Raise, showdown.result);
  }
  // Net is negative after a loss; the showdown reports wins only, so it is raised to zero.
  showdown.anteWin = std::max(_round[Ante].Net(), Decimal());
  showdown.raiseWin = std::max(_round[Raise].Net(), Decimal());
  Finish(std::move(showdown));
}

void HighCardFlushServer::EndStraight(int raiseCount) {
  HighCardFlushShowdown showdown{.variant = _variant, .raiseCount = raiseCount};
  showdown.userHand = _deal.userHand;
  showdown.userStraight = _deal.userStraight;
  showdown.dealerStraight = CardUtils::FindListHighestStraight(_deal.listDealerCard, false);
  showdown.result = Ranker::CompareHand(showdown.userStraight, showdown.dealerStraight);
  showdown.isDealerQualified = std::ssize(showdown.dealerStraight) >= QUALIFYING_STRAIGHT;
  const Decimal raise = _round.StakeOn(Raise);
  if (!showdown.isDealerQualified) {
    _round.Settle(Ante, AnteStake());
    _round.Push(Raise);
  } else if (showdown.result == Win) {
    _round.Settle(Ante, AnteStake());
    // The ante stays at even money, but a raise of 20 wins 40 with a straight of six or more
    // cards.
    _round.Settle(Raise, std::ssize(showdown.userStraight) >= LONG_STRAIGHT ? 2 * raise : raise);
  } else {
    // Wins are handled above, so only draws and losses get here.
    SettleShowdown(Ante, showdown.result);
    SettleShowdown(Raise, showdown.result);
  }
  showdown.anteWin = std::max(_round[Ante].Net(), Decimal());
  showdown.raiseWin = std::max(_round[Raise].Net(), Decimal());
  SettleSecondChance(showdown.sideBets);
  Finish(std::move(showdown));
}

void HighCardFlushServer::EndFlushRush(bool isFold) {
  HighCardFlushShowdown showdown{.variant = _variant, .isFold = isFold};
  showdown.userHand = _deal.userHand;
  // Marks a lost hand, and is replaced below when the rating pays.
  showdown.baseWin = -1;
  if (isFold) {
    showdown.rating = {.payOutRate = -1, .winType = MisStudFlushRushWinType::Lose};
  } else {
    showdown.rating = CalculateFlushRushHand(_deal.listUserCard, HCF_FLUSH_RUSH_STRAIGHT_FLUSH_PAYS,
                                             HCF_FLUSH_RUSH_FLUSH_PAYS);
  }
  // A rate of zero still wins; only a negative one leaves the three stakes for Finish to take.
  // With antes of 10 and a rate of 2, the ante wins 10 x (2 + 5 - 3) = 40, and the three returned
  // stakes bring the total to 70.
  if (showdown.rating.payOutRate >= 0) {
    // The three antes return A x (rate + 5) together: the ante takes the winnings.
    _round.Settle(Ante, AnteStake() * (showdown.rating.payOutRate + HCF_FLUSH_RUSH_BASE - 3));
    _round.Push(FlushRushRaise1);
    _round.Push(FlushRushRaise2);
    // Counts the returned stakes as well as the winnings, unlike anteWin and raiseWin in the other
    // variants.
    showdown.baseWin = AnteStake() * (showdown.rating.payOutRate + HCF_FLUSH_RUSH_BASE);
  }
  // Both side bets are judged on all seven cards and settled after a fold too.
  SettleFlush(showdown.userHand, showdown.sideBets);
  SettleStraightFlush(showdown.userHand, showdown.sideBets);
  Finish(std::move(showdown));
}

void HighCardFlushServer::EndChase(int raiseCount) {
  HighCardFlushShowdown showdown{.variant = _variant, .raiseCount = raiseCount};
  // Does its work only if the player raised before the last community cards were shown.
  SettleChaseSideBets(showdown.sideBets);
  const CardIds community = _deal.listComCard;
  showdown.userHand = Ranked(PlayerCards());
  showdown.dealerHand = Ranked(Joined(_deal.listDealerCard, community));
  showdown.result = Ranker::CompareHand(showdown.userHand, showdown.dealerHand);
  showdown.isDealerQualified = IsQualifiedFlush(showdown.dealerHand);
  const Decimal ante = AnteStake();
  switch (showdown.result) {
    case Win: {
      showdown.xtraFactor =
          static_cast<int>(HCF_XTRA_PAYS.Pay(FlushLength(showdown.userHand)).ToInt64());
      showdown.xtraWin = ante * showdown.xtraFactor;
      // An unqualified dealer takes the ante out of play but not the other bets: with an ante of
      // 10 and a raise of 30, the ante comes back, the raise wins 30 and XTra still pays by flush
      // length.
      showdown.isDealerQualified ? _round.Settle(Ante, ante) : _round.Push(Ante);
      _round.Settle(Raise, _round.StakeOn(Raise));
      _round.Settle(XTra, showdown.xtraWin);
      break;
    }
    case Draw:
      _round.Push(Ante);
      _round.Push(Raise);
      _round.Push(XTra);
      break;
    case Lose:
      showdown.xtraFactor = -1;
      showdown.xtraWin = -ante;
      // The ante comes back against an unqualified dealer even when the player loses; the raise
      // and XTra do not.
      showdown.isDealerQualified ? _round.Lose(Ante) : _round.Push(Ante);
      _round.Lose(Raise);
      _round.Lose(XTra);
      break;
  }
  showdown.anteWin = std::max(_round[Ante].Net(), Decimal());
  showdown.raiseWin = std::max(_round[Raise].Net(), Decimal());
  Finish(std::move(showdown));
}

void HighCardFlushServer::EndFold() {
  HighCardFlushShowdown showdown{.variant = _variant, .isFold = true};
  showdown.userHand = _variant == CHASE_THE_FLUSH ? Ranked(PlayerCards()) : _deal.userHand;
  // For the table to show the dealer's hand when it shows the cards after a fold.
  showdown.dealerHand =
      Ranked(_variant == CHASE_THE_FLUSH ? Joined(_deal.listDealerCard, _deal.listComCard)
                                         : _deal.listDealerCard);
  if (_variant == KEEP_IT_STRAIGHT) {
    showdown.dealerStraight = CardUtils::FindListHighestStraight(_deal.listDealerCard, false);
    // Folding gives up the ante, yet this bet still stands on the player's and community cards.
    // The other side bets open to a folding hand were settled earlier.
    SettleSecondChance(showdown.sideBets);
  }
  Finish(std::move(showdown));
}

// Whatever is still open, the ante and raises of a fold among them, is lost.
void HighCardFlushServer::Finish(HighCardFlushShowdown showdown) {
  // The round is closed and the phase back at Ante before the client hears of it, so the client
  // can start the next hand from inside HandleEndGame.
  _round.Finish();
  _phase = Ante;
  _client.HandleEndGame(std::move(showdown));
}

}  // namespace quenby
