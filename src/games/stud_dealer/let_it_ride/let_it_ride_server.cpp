/*
 * Runs a hand of Let It Ride from the deal to the pay. The deal draws all five cards and settles
 * the three-card bonus; two decisions then each take back a spot or let it ride, and the second
 * goes straight on to settle the rest. The client is told once the money of a step has moved.
 */
#include "games/stud_dealer/let_it_ride/let_it_ride_server.h"

#include <utility>

#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"

namespace quenby {
namespace {

using enum LetItRideBettingPhase;

}  // namespace

void LetItRideServer::HandleStartGame(Stakes stakes) {
  const Decimal betPerSpot = stakes[Spot1];
  if (betPerSpot <= 0) return;
  for (const LetItRideBettingPhase spot : {Spot2, Spot3}) stakes.Set(spot, betPerSpot);
  if (!ResetStartGame(stakes)) return;
  _betPerSpot = betPerSpot;
  GenerateCard(1);
  _cards = DrawCards(MAX_CARD_COUNT);
  _shown = OWN_CARDS;
  const CardIds own(_cards.begin(), _cards.begin() + OWN_CARDS);
  _client.HandleStartGame({_cards, GetResultThreeCard(own, ThreeCardBonus)});
}

void LetItRideServer::Decide(bool isPulled) {
  if (GetCurrentRound() == 0) return;
  const LetItRideBettingPhase spot = _shown == OWN_CARDS ? Spot1 : Spot2;
  // A spot taken back is returned whole, as a push.
  if (isPulled) _round.Push(spot);
  // The client gets the old count as the index of the card to turn: 3, then 4. The count has
  // already grown when the call is made, and at 5 the hand is settled.
  _client.AnimDecision(_shown++, isPulled);
  if (_shown < MAX_CARD_COUNT) return;
  LetItRideEnd end = Settle();
  end.lastTakenBack = isPulled;
  _client.AnimEndGame(std::move(end));
}

LetItRideEnd LetItRideServer::Settle() {
  LetItRideEnd end{.hand = CardHandRanker::CalculateHandRankFromListCardID(_cards)};
  end.payOut = -1;
  for (const LetItRideBettingPhase spot : {Spot1, Spot2, Spot3}) {
    // Skips a spot that was taken back. Spot 3 never is, so `row` and `payOut` come from at least
    // one settled bet.
    if (_round[spot].settled) continue;
    const LoneHandResult result =
        SettleLoneHand(_round, LET_IT_RIDE_PAYS, end.hand.HandRank(), {spot});
    end.row = result.row;
    end.payOut = result.payOut;
    end.winMoney += result.winMoney;
    ++end.spotsInPlay;
  }
  end.sixCard = GetResultSixCard(_cards, SixCardBonus, true);
  end.fiveCard = SettleFiveCard(end.hand);
  DecidePokerJackpot(_cards);
  // Comes last because `SettleFiveCard` still reads and settles a stake of this round.
  _round.Finish();
  return end;
}

LetItRideFiveCardBonusResult LetItRideServer::SettleFiveCard(const CardHand& hand) {
  if (_round.StakeOn(FiveCardBonus) == 0) return {};
  // Key 600 is at index 3, which is `FullHouse`, and pays 75; a key without a row is `Lost`.
  const int key = CardUtils::GetBareRank(hand.HandRank());
  const std::optional<int> row = FIVE_CARD_BONUS_PAYS.IndexOf(key);
  const auto winType =
      row ? static_cast<LetItRideFiveCardBonusWinType>(*row) : LetItRideFiveCardBonusWinType::Lost;
  return {_round.SettleAt(FiveCardBonus, FIVE_CARD_BONUS_PAYS.Pay(key)), hand, winType};
}

}  // namespace quenby
