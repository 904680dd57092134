/*
 * Plays one hand as a cursor moving over cards that are all drawn at the deal: `_shown` counts
 * those turned up, and each raise only moves it on. A start request takes the stakes, draws the
 * cards and tells the client. Each variant's own raise request then goes through one shared raise
 * step, which settles the hand once the last card is up. A fold skips the main settlement but
 * still rates the side bets, and both endings close through the same final step. A request of the
 * wrong variant, between hands or out of range returns without a word to the client.
 */
#include "games/stud_dealer/mississippi_stud/mis_stud_server.h"

#include <algorithm>
#include <utility>

#include "cards/card_hand_ranker.h"

namespace quenby {
namespace {

using enum MisStudBettingPhase;
using enum MisStudGameVariant;

// The cards that each variant shows at the deal, and where its three-card bonus lies.
struct Layout {
  int ownCards;
  // Index into the dealt cards of the first of three in a row: at Standard the bonus covers cards
  // 2 to 4, the shared ones, and at Big Raise cards 0 to 2, the own ones.
  int threeCardFirst;
};

Layout LayoutOf(MisStudGameVariant variant) {
  switch (variant) {
    case Standard:
      return {2, 2};
    case FlushRush:
      return {4, 4};
    case BigRaiseStud:
      return {3, 0};
  }
  return {2, 2};
}

// Checks no bounds: `first + count` must not pass the end of `cards`.
CardIds Slice(const CardIds& cards, int first, int count) {
  return {cards.begin() + first, cards.begin() + first + count};
}

}  // namespace

void MisStudServer::RequestStartGame(MisStudGameVariant variant, Stakes stakes) {
  if (stakes[Ante] <= 0) return;
  // Cleared before the stakes are taken, so the bet can't be charged where it is never rated.
  if (variant != FlushRush) stakes.Set(AllOrNothing, 0);
  if (!ResetStartGame(stakes)) return;
  // Set only once the start is accepted, and before the draw, since `CardCount()` reads it.
  _variant = variant;
  GenerateCard(1);
  _cards = DrawCards(CardCount());
  _shown = LayoutOf(variant).ownCards;
  MisStudDeal deal{variant, _cards, _shown, std::nullopt};
  if (_round.StakeOn(AllOrNothing) > 0) {
    const MisStudFlushRushAllOrNothingResult result = RateAllOrNothing(Slice(_cards, 0, 4));
    _round.SettleAt(AllOrNothing, result.payOutRate);
    deal.allOrNothing = result;
  }
  _client.HandleStartGame(std::move(deal));
}

void MisStudServer::RequestBetStreet(int betCount) {
  if (_variant != Standard || GetCurrentRound() == 0) return;
  if (betCount < 1 || betCount > MAX_STREET_RAISE) return;
  Raise(betCount, 1);
}

void MisStudServer::RequestBetStreetBigRaise(int betCount) {
  if (_variant != BigRaiseStud || GetCurrentRound() == 0) return;
  if (betCount < 1 || betCount > MAX_BIG_RAISE) return;
  Raise(betCount, 2);
}

void MisStudServer::RequestRaiseFlushRush() {
  if (_variant != FlushRush || GetCurrentRound() == 0) return;
  // The first raise turns two cards, from 4 to 6, and the second turns one, from 6 to 7, which
  // ends the hand.
  Raise(1, _shown == LayoutOf(FlushRush).ownCards ? 2 : 1);
}

void MisStudServer::RequestEndGameFold() {
  if (GetCurrentRound() == 0) return;
  MisStudEnd end{.isFold = true, .firstUnturned = _shown, .payOut = -1};
  // The side bets are rated on the full draw, cards still face down included.
  SettleSideBets(end);
  Finish(std::move(end));
}

// With an ante of 10 and raises of 30 and 10, the stakes of 50 give 5.
int MisStudServer::GetCommittedAntes() const {
  if (GetAnte() <= 0) return 0;
  Decimal staked;
  for (const MisStudBettingPhase spot :
       {Ante, TwoCard, ThreeCard, FourCard, FlushRushRaise1, FlushRushRaise2}) {
    staked += _round.StakeOn(spot);
  }
  return static_cast<int>((staked / GetAnte()).ToInt64());
}

std::optional<MisStudAction> MisStudServer::GetHintAction(MisStudBettingPhase phase) const {
  if (_variant == BigRaiseStud) return std::nullopt;
  const CardIds seen = Slice(_cards, 0, std::min<int>(_shown, std::ssize(_cards)));
  if (GetAnte() <= 0) return quenby::GetHintAction(phase, seen, 0);
  // The hint gets the larger of the two street raises, in antes: 30 and 10 on an ante of 10 give
  // 3.
  const Decimal largest = std::max(_round.StakeOn(TwoCard), _round.StakeOn(ThreeCard));
  return quenby::GetHintAction(phase, seen, static_cast<int>((largest / GetAnte()).ToInt64()));
}

MisStudFlushRushResult MisStudServer::CalculateFlushRushHand(const CardIds& cards, int count) {
  return quenby::CalculateFlushRushHand(Slice(cards, 0, count), FLUSH_RUSH_STRAIGHT_FLUSH_PAYS,
                                        FLUSH_RUSH_FLUSH_PAYS);
}

int MisStudServer::CardCount() const {
  return _variant == FlushRush ? FLUSH_RUSH_CARD_COUNT : MAX_CARD_COUNT;
}

MisStudBettingPhase MisStudServer::RaiseSpot() const {
  const int street = _shown - LayoutOf(_variant).ownCards;
  switch (_variant) {
    case Standard:
      // Relies on the three street spots being consecutive in the enum: with 3 cards shown,
      // `street` is 1 and the spot is `ThreeCard`.
      return static_cast<MisStudBettingPhase>(static_cast<int>(TwoCard) + street);
    case BigRaiseStud:
      return ThreeCard;
    case FlushRush:
      return street == 0 ? FlushRushRaise1 : FlushRushRaise2;
  }
  return TwoCard;
}

void MisStudServer::Raise(int betCount, int turned) {
  // The stake must be laid before `_shown` moves, because the spot is worked out from it.
  _round.Stake(RaiseSpot(), GetAnte() * betCount);
  const MisStudStreet street{_shown, _shown + turned, betCount};
  _shown += turned;
  _client.AnimBetStreet(street);
  if (_shown < CardCount()) return;
  MisStudEnd end = SettleMain();
  SettleSideBets(end);
  Finish(std::move(end));
}

MisStudEnd MisStudServer::SettleMain() {
  MisStudEnd end{.firstUnturned = _shown};
  if (_variant != FlushRush) {
    end.hand = CardHandRanker::CalculateHandRankFromListCardID(_cards);
    const LoneHandResult result =
        _variant == Standard
            ? SettleLoneHand(_round, MIS_STUD_PAYS, end.hand.HandRank(),
                             {Ante, TwoCard, ThreeCard, FourCard})
            : SettleLoneHand(_round, BIG_RAISE_PAYS, end.hand.HandRank(), {Ante, ThreeCard});
    end.row = result.row;
    end.payOut = result.payOut;
    end.winMoney = result.winMoney;
    return end;
  }
  // The ante is paid at the hand's rate and each raise at 1 to 1.
  const MisStudFlushRushResult rated = CalculateFlushRushHand(_cards, FLUSH_RUSH_CARD_COUNT);
  end.flushRush = rated;
  end.payOut = rated.payOutRate;
  // A negative rate is a lost hand: no win is settled, and `row` stays unset.
  if (rated.payOutRate < 0) return end;
  end.row = static_cast<int>(rated.winType);
  // With an ante of 10, a rate of 3 and two raises of 10, the win is 30 + 10 + 10 = 50.
  const Decimal anteWin = GetAnte() * rated.payOutRate;
  _round.Settle(Ante, anteWin);
  end.winMoney = anteWin;
  for (const MisStudBettingPhase raise : {FlushRushRaise1, FlushRushRaise2}) {
    _round.Settle(raise, _round.StakeOn(raise));
    end.winMoney += _round.StakeOn(raise);
  }
  return end;
}

void MisStudServer::SettleSideBets(MisStudEnd& end) {
  end.threeCard =
      GetResultThreeCard(Slice(_cards, LayoutOf(_variant).threeCardFirst, 3), ThreeCardBonus);
  if (_variant != FlushRush) {
    end.sixCard = GetResultSixCard(_cards, SixCardBonus, true);
    return;
  }
  // Flush Rush's six-card bonus rates the seven cards dealt and draws none; the sixth is its card.
  constexpr int SIXTH = 5;
  end.sixCard = GetResultSixCard(_cards, SixCardBonus, false);
  if (_round.StakeOn(SixCardBonus) > 0) end.sixCard.sixCardId = _cards[SIXTH];
}

// The jackpot is decided on every card drawn, even after a fold, and the client hears last, when
// the round is finished.
void MisStudServer::Finish(MisStudEnd end) {
  DecidePokerJackpot(_cards);
  _round.Finish();
  _client.AnimEndGame(std::move(end));
}

}  // namespace quenby
