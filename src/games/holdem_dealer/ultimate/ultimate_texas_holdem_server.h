// The rules and the money of Ultimate Texas Hold'em in all its variants. A request that does not
// fit the moment is ignored.
#pragma once

#include <optional>

#include "engine/core/sequence.h"
#include "games/holdem_dealer/ultimate/ultimate_hints.h"
#include "games/holdem_dealer/ultimate/ultimate_pay_tables.h"
#include "table/rules/base_game_server_poker.h"
#include "table/rules/morvane_round.h"
#include "table/rules/poker_vm_start_game_model.h"

namespace quenby {

class UltimateTexasHoldemServer : public BaseGameServerPoker {
 public:
  // Each answer comes after the money has moved. As it stands it is a table that shows nothing.
  class Client {
   public:
    virtual ~Client() = default;

    virtual Sequence HandleStartGame(PokerVMStartGameModel) { return {}; }
    // After a check: the player's hand with the first `boardCount` cards of the board.
    virtual Sequence HandleNextRound(CardHand, int /*boardCount*/) { return {}; }
    virtual Sequence HandleEndGame(UltimateGameResult) { return {}; }

    virtual Sequence HandleStartGameDjWild(WildCardHandRankInfos, CardIds /*dealer*/) { return {}; }
    virtual Sequence HandleEndGameDjWild(DjWildGameResult) { return {}; }
  };

  explicit UltimateTexasHoldemServer(Client& client) : _client(client) {}

  void SetPays(UltimatePays pays);

  // The blind is made equal to the ante, and a bet that the variant does not have is not taken.
  void RequestStartGame(Stakes stakes, UltimateTexasHoldemVariant variant);
  void RequestCheck();
  // A play bet of so many antes ends the hand, as a fold does.
  void RequestBet(int betCount);
  void RequestFold() { RequestEndGame(true); }

  UltimateTexasHoldemPhase GetCurrentRound() const { return _phase; }
  const CardIds& GetListUserCard() const { return _cards.listUserCard; }
  // Nothing between hands, or in DJ Wild.
  std::optional<UltimateTexasHoldemAction> GetHint() const;

 private:
  void Deal();
  void DealDjWild();
  void RequestEndGame(bool isFold);
  UltimateGameResult Showdown(bool isFold);
  DjWildGameResult ShowdownDjWild(bool isFold);
  void SettleSideBets(UltimateGameResult& game);
  CardHand HandOf(const CardIds& hole, int boardCount) const;

  Client& _client;
  UltimatePays _pays;
  UltimateTexasHoldemVariant _gameVariant = UltimateTexasHoldemVariant::Standard;
  UltimateTexasHoldemPhase _phase = UltimateTexasHoldemPhase::Bet;
  PokerVMStartGameModel _cards;
};

}  // namespace quenby
