// The rules and the money of High Card Flush and its variants: hands ranked by their longest flush
// (or, in the Straight variant, their longest straight) against a dealer who qualifies with a
// flush of four, or of three holding a nine or better. Every bet is settled here, as soon as it is
// decided and before the table hears of it. A request that does not fit the moment is ignored.
#pragma once

#include "cards/pay_table.h"
#include "engine/core/sequence.h"
#include "games/flush/high_card_flush/hcf_records.h"
#include "table/rules/base_game_server_poker.h"
#include "table/rules/stakes.h"

namespace quenby {

class HighCardFlushServer : public BaseGameServerPoker {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence HandleStartGame(HighCardFlushDeal) { return {}; }
    // A Flush Rush street raise, or a Chase The Flush check.
    virtual Sequence HandleStreet(HighCardFlushStreet) { return {}; }
    virtual Sequence HandleEndGame(HighCardFlushShowdown) { return {}; }
  };

  static constexpr int STRAIGHT_HIGHEST_RAISE = 4;

  explicit HighCardFlushServer(Client& client);

  void SetFlushPays(PayTable<int> pays) { _flushPays = std::move(pays); }

  // Bets that the variant does not take are left off; in Chase The Flush the X-Tra stake is the
  // ante's copy, whatever `stakes` holds for it.
  void RequestStartGame(HighCardflushVariant variant, Stakes stakes);
  // The plain game and the Straight variant raise 1 to their highest raise; Chase The Flush raises
  // 3, 2 or 1 by the cards shown.
  void RequestRaise(int raiseCount);
  void RequestRaiseFlushRush();
  void RequestCheck();
  void RequestFold();

  // The decision that is open, or Ante between rounds.
  HighCardFlushBettingPhase GetCurrentRound() const { return _phase; }
  HighCardflushVariant Variant() const { return _variant; }
  const HighCardFlushDeal& Deal() const { return _deal; }
  // The player's cards that count at the end (in Chase The Flush with the community cards).
  CardIds PlayerCards() const;
  // What the stakes of a deal really debit: Chase The Flush takes the ante twice.
  static Decimal CostToDeal(HighCardflushVariant variant, const Stakes& stakes);
  // The bets a variant takes.
  static bool Takes(HighCardflushVariant variant, HighCardFlushBettingPhase spot);

 private:
  Decimal AnteStake() const { return _round.StakeOn(HighCardFlushBettingPhase::Ante); }
  bool StakeRaise(HighCardFlushBettingPhase spot, Decimal amount);
  void SettleFlush(const HighCardFlushCardHand& hand, HighCardFlushSideBets& results);
  void SettleStraightFlush(const HighCardFlushCardHand& hand, HighCardFlushSideBets& results);
  void SettleSameSuit(HighCardFlushSideBets& results);
  void SettleSecondChance(HighCardFlushSideBets& results);
  void SettleChaseSideBets(HighCardFlushSideBets& results);
  void EndPlain(int raiseCount);
  void EndStraight(int raiseCount);
  void EndFlushRush(bool isFold);
  void EndChase(int raiseCount);
  void EndFold();
  void Finish(HighCardFlushShowdown showdown);

  Client& _client;
  PayTable<int> _flushPays;
  HighCardflushVariant _variant = HighCardflushVariant::HIGH_CARD_FLUSH;
  HighCardFlushBettingPhase _phase = HighCardFlushBettingPhase::Ante;
  HighCardFlushDeal _deal;
  bool _isChaseSideBetsSettled = false;
};

}  // namespace quenby
