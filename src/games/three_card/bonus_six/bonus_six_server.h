// The rules and the money of Bonus Six: one hand built a card at a time, with no dealer to beat.
// A request that does not fit the moment is ignored.
#pragma once

#include "engine/core/sequence.h"
#include "games/three_card/bonus_six/bonus_six_records.h"
#include "table/rules/base_game_server_poker.h"

namespace quenby {

class BonusSixServer : public BaseGameServerPoker {
 public:
  class Client {
   public:
    virtual ~Client() = default;

    // The three cards shown at the deal.
    virtual Sequence HandleStartGame(CardIds, bool /*isInsured*/) { return {}; }
    // The fourth or fifth card; with the fifth of an uninsured hand, the settled result.
    virtual Sequence HandleBet(BonusSixCardModel) { return {}; }
    // The bought sixth card and the settled result.
    virtual Sequence HandleBuySixCard(BonusSixCardModel) { return {}; }
    virtual Sequence HandleStand(BonusSixCardModel) { return {}; }
    virtual Sequence HandleFold() { return {}; }
  };

  static constexpr int SHOWN_AT_DEAL = 3;
  static constexpr int HAND_CARDS = 5;

  explicit BonusSixServer(Client& client) : _client(client) {}

  // The insurance costs half the ante and buys the right to a sixth card.
  void RequestStartGame(Decimal ante, bool isInsured);
  // The fourth card, then the fifth; each costs one ante. A bet or a purchase the bankroll can't
  // cover is refused (false).
  bool RequestBet();
  // After the fifth card of an insured hand, for one ante.
  bool RequestBuy6Card();
  void RequestStand();
  // Whatever is staked is lost.
  void RequestFold();

  bool CanBuySixCard() const { return IsOpen() && _shown == HAND_CARDS && _isInsured; }
  // The cards shown so far, or 0 between hands.
  int GetCurrentRound() const { return IsOpen() ? _shown : 0; }
  Decimal GetAnte() const { return _round.StakeOn(BonusSixBettingPhase::Ante); }
  bool IsInsured() const { return _isInsured; }
  const CardIds& GetCards() const { return _cards; }

  // The best five of the cards shown, ranked on the five-card scale.
  static CardHand RankShown(const CardIds& shown);

 private:
  bool IsOpen() const { return _round.IsOpen(); }
  CardIds Shown() const { return {_cards.begin(), _cards.begin() + _shown}; }
  BonusSixCardModel Turn();
  BonusSixCardModel Settle(BonusSixCardModel model);

  Client& _client;
  CardIds _cards;  // All six are drawn at the deal.
  int _shown = 0;
  bool _isInsured = false;
};

}  // namespace quenby
