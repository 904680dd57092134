// The rules and the money of Poker War: one card against the better of the dealer's two, from a
// six-deck shoe that lasts until it runs low. The player may trade his card once for an ante, then
// stands or raises one more; the Perfect Match bet pays on the dealer's cards of the player's rank.
#pragma once

#include "cards/card_hand_comparer.h"
#include "cards/pay_table.h"
#include "engine/core/sequence.h"
#include "table/rules/base_game_server.h"

namespace quenby {

enum class PokerWarBettingPhase { Ante, PerfectMatch, Trade, Raise };

enum class PokerWarAction { Stand, Raise };

enum class PokerWarPerfectMatchType { PerfectBothCard, BothCard, PerfectOneCard, OneCard, NoMatch };

// To one, on the dealer's cards of the player's rank; a perfect match is of his suit too.
inline const PayTable<PokerWarPerfectMatchType> POKER_WAR_PERFECT_MATCH_PAYS{
    {PokerWarPerfectMatchType::PerfectBothCard, 100},
    {PokerWarPerfectMatchType::BothCard, 30},
    {PokerWarPerfectMatchType::PerfectOneCard, 10},
    {PokerWarPerfectMatchType::OneCard, 3},
};

struct PokerWarDeal {
  int userCardID = 0;
  int dealerCardID = 0;
  int dealerCardID2 = 0;
};

struct PokerWarShowdown {
  PokerWarAction action = PokerWarAction::Stand;
  CardHandCompareResult result = CardHandCompareResult::Lose;
  Decimal winMoney;  // the main wager's winnings, with the trade price back after a win
  int dealerChosenCardID = 0;
  Decimal perfectMatchWinMoney;
  PokerWarPerfectMatchType perfectMatchType = PokerWarPerfectMatchType::NoMatch;
  Decimal perfectMatchWinRate;
};

class PokerWarServer : public BaseGameServer {
 public:
  // Each answer comes after the money has moved.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence HandleStartGame(PokerWarDeal) { return {}; }
    virtual Sequence HandleTrade(int /*userNewCard*/) { return {}; }
    virtual Sequence HandleEndGame(PokerWarShowdown) { return {}; }
  };

  static constexpr int DECKS = 6;
  // A shoe down to this many cards is replaced before the deal.
  static constexpr int LOW_SHOE = 99;

  explicit PokerWarServer(Client& client) : _client(client) {}

  void RequestStartGame(const Stakes& stakes);
  // False, with nothing changed, after a trade or while the bankroll holds less than two antes.
  bool RequestTrade();
  // False, with the decision still open, for a raise that the bankroll cannot cover.
  bool RequestEndGame(PokerWarAction action);

  // 1 before a trade, 2 after one, 0 between rounds.
  int GetCurrentRound() const;
  int GetUserPoint() const;
  Decimal GetAnte() const { return _round.StakeOn(PokerWarBettingPhase::Ante); }

  static PokerWarPerfectMatchType GetPerfectMatchType(int userCard, int dealerCard,
                                                      int dealerCard2);

  int GetShoeCount() const { return _shoe.Count(); }

 private:
  Client& _client;
  PokerWarDeal _deal;
  bool _isDeciding = false;
  bool _didTrade = false;
};

}  // namespace quenby
