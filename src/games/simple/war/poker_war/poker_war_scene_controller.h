// The Poker War table: the ante and the Perfect Match bet in, one card against the better of the
// dealer's two, a trade once, then stand or raise.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/simple/war/poker_war_server.h"
#include "games/simple/war/war_table_scene.h"

namespace quenby {

class PokerWarSceneController : public WarTableScene, private PokerWarServer::Client {
 public:
  explicit PokerWarSceneController(Node node);

 private:
  void RequestStartGame(const Stakes& stakes) override;

  // The engine answers at once; the table plays what it was told once the call returns.
  Sequence HandleStartGame(PokerWarDeal deal) override;
  Sequence HandleTrade(int userNewCard) override;
  Sequence HandleEndGame(PokerWarShowdown showdown) override;

  Sequence AnimDeal();
  Sequence AnimTrade();
  Sequence AnimShowdown();
  Sequence AnimPerfectMatch();
  Sequence LightPerfectMatchRow(PokerWarPerfectMatchType type);
  void OfferDecision(bool canTrade);
  void EndWith(PokerWarAction action, bool canTrade);

  PokerWarServer _server{*this};
  BaseChipController _chipController;
  PayoutSection<PokerWarPerfectMatchType> _perfectMatchPays;
  PokerWarDeal _deal;
  PokerWarShowdown _showdown;
  bool _isDealt = false;
};

}  // namespace quenby
