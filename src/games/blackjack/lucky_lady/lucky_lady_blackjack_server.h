// Lucky Lady Blackjack: classic Blackjack with one side bet of its own. Any hand may double, also
// after a hit or a split, but only once.
#pragma once

#include "cards/pay_table.h"
#include "games/blackjack/classic/blackjack_server.h"

namespace quenby {

enum class LuckyLadyWinType { Q_HEART_DEALER_BJ, Q_HEART, MATCH_20, SUITED_20, UNSUITED_20, NONE };

inline const PayTable<LuckyLadyWinType> LUCKY_LADY_PAYS{
    {LuckyLadyWinType::Q_HEART_DEALER_BJ, 1000},
    {LuckyLadyWinType::Q_HEART, 125},
    {LuckyLadyWinType::MATCH_20, 19},
    {LuckyLadyWinType::SUITED_20, 9},
    {LuckyLadyWinType::UNSUITED_20, 4},
};

struct LuckyLadyResult : SideBetResult {
  LuckyLadyWinType winType = LuckyLadyWinType::NONE;
};

class LuckyLadyBlackjackServer : public BlackjackServer {
 public:
  using BlackjackServer::BlackjackServer;

  // Settled at the deal.
  const LuckyLadyResult& GetLuckyLadyResult() const { return _luckyLady; }

 private:
  void SettleSideBets() override;
  bool CanDouble() const override { return true; }
  bool EndsWithDouble() const override { return true; }
  // The shoe is made anew at the cut without a word.
  bool TellsOfANewShoe() const override { return false; }
  LuckyLadyWinType GetLuckyLadyWinType() const;

  LuckyLadyResult _luckyLady;
};

}  // namespace quenby
