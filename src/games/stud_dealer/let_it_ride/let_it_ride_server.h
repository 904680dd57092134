// The rules and the money of Let It Ride: a hand of three own cards and two shared, paid on a fixed
// table, with a bet on each of three spots of which the first two can be taken back. A request
// that does not fit the moment is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/stud_dealer/let_it_ride/let_it_ride_records.h"
#include "table/rules/base_game_server_poker.h"

namespace quenby {

class LetItRideServer : public BaseGameServerPoker {
 public:
  class Client {
   public:
    virtual ~Client() = default;

    // The three-card bonus is settled at the deal.
    virtual Sequence HandleStartGame(LetItRideDeal) { return {}; }
    // A decision has turned the shared card `cardIndex`; `isPulled` took a spot back.
    virtual Sequence AnimDecision(int /*cardIndex*/, bool /*isPulled*/) { return {}; }
    virtual Sequence AnimEndGame(LetItRideEnd) { return {}; }
  };

  static constexpr int MAX_CARD_COUNT = 5;
  static constexpr int OWN_CARDS = 3;

  explicit LetItRideServer(Client& client) : _client(client) {}

  // Lays the bet on the first spot on each of the three, and the side bets beside them.
  void HandleStartGame(Stakes stakes);
  // The first call decides spot 1, the second spot 2 and ends the hand.
  void RequestWithdraw() { Decide(true); }
  void RequestRide() { Decide(false); }

  const CardIds& GetCards() const { return _cards; }
  // The cards turned so far, or 0 between hands.
  int GetCurrentRound() const { return _round.IsOpen() ? _shown : 0; }
  Decimal GetBetPerSpot() const { return _betPerSpot; }

 private:
  void Decide(bool isPulled);
  LetItRideEnd Settle();
  LetItRideFiveCardBonusResult SettleFiveCard(const CardHand& hand);

  Client& _client;
  CardIds _cards;  // All five are drawn at the deal.
  int _shown = 0;
  Decimal _betPerSpot;
};

}  // namespace quenby
