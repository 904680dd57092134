// The rules and the money of Mississippi Stud: one hand paid on a fixed table, each further card
// bought with a raise. A request that does not fit the moment is ignored.
#pragma once

#include <optional>

#include "engine/core/sequence.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_hints.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_records.h"
#include "table/rules/base_game_server_poker.h"

namespace quenby {

class MisStudServer : public BaseGameServerPoker {
 public:
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence HandleStartGame(MisStudDeal) { return {}; }
    virtual Sequence AnimBetStreet(MisStudStreet) { return {}; }
    // After the last raise, or a fold; every bet is settled.
    virtual Sequence AnimEndGame(MisStudEnd) { return {}; }
  };

  static constexpr int MAX_CARD_COUNT = 5;
  static constexpr int FLUSH_RUSH_CARD_COUNT = 7;
  static constexpr int MAX_STREET_RAISE = 3;
  static constexpr int MAX_BIG_RAISE = 4;

  explicit MisStudServer(Client& client) : _client(client) {
    SetThreeCardPays(MIS_STUD_THREE_CARD_PAYS);
  }

  // Debits every stake laid on the ante and the side bets; All Or Nothing is bet at Flush Rush
  // only, and is settled at once on the own four.
  void RequestStartGame(MisStudGameVariant variant, Stakes stakes);
  // Standard: 1 to 3 antes, turning the next shared card.
  void RequestBetStreet(int betCount);
  // Big Raise: 1 to 4 antes, turning both shared cards.
  void RequestBetStreetBigRaise(int betCount);
  // Flush Rush: one ante, turning two shared cards and then the last.
  void RequestRaiseFlushRush();
  // The ante and the raises are lost; the side bets are settled as at the end.
  void RequestEndGameFold();

  MisStudGameVariant GetVariant() const { return _variant; }
  const CardIds& GetCards() const { return _cards; }
  // The cards turned so far, or 0 between hands.
  int GetCurrentRound() const { return _round.IsOpen() ? _shown : 0; }
  Decimal GetAnte() const { return _round.StakeOn(MisStudBettingPhase::Ante); }
  // The antes laid so far, the ante among them.
  int GetCommittedAntes() const;

  // Train mode's advice for the decision of `phase`, on the cards turned so far; Big Raise has
  // none.
  std::optional<MisStudAction> GetHintAction(MisStudBettingPhase phase) const;

  // The first `count` cards, rated on the table's Flush Rush pays.
  static MisStudFlushRushResult CalculateFlushRushHand(const CardIds& cards, int count);

 private:
  int CardCount() const;
  // The spot that the next raise lies on.
  MisStudBettingPhase RaiseSpot() const;
  void Raise(int betCount, int turned);
  MisStudEnd SettleMain();
  void SettleSideBets(MisStudEnd& end);
  void Finish(MisStudEnd end);

  Client& _client;
  MisStudGameVariant _variant = MisStudGameVariant::Standard;
  CardIds _cards;  // All are drawn at the deal.
  int _shown = 0;
};

}  // namespace quenby
