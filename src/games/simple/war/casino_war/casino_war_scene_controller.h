// The Casino War table: the ante and the Tie bet in, a card each, and after equal cards the war or
// the surrender.
#pragma once

#include <optional>

#include "app/widgets/payout_section.h"
#include "games/simple/war/casino_war_server.h"
#include "games/simple/war/war_table_scene.h"

namespace quenby {

class CasinoWarSceneController : public WarTableScene, private CasinoWarServer::Client {
 public:
  explicit CasinoWarSceneController(Node node);

 private:
  struct Outcome {
    WarEndGameType type;
    Decimal winMoney;
  };

  void RequestStartGame(const Stakes& stakes) override;
  void ShowPhase(SpotId spot, bool takesChips) override;

  // The engine answers at once; the table plays what it was told once the call returns.
  Sequence HandleStartGame(CasinoWarCards cards) override;
  Sequence HandleTie(Decimal winMoney) override;
  Sequence HandleEnterWar(Decimal ante, CasinoWarCards cards) override;
  Sequence HandleEndGame(WarEndGameType type, Decimal winMoney) override;
  Sequence HandleSurrender(Decimal refund) override;

  Sequence AnimDeal();
  Sequence AnimTieBet();
  Sequence AnimWar();
  Sequence AnimSurrender();
  Sequence AnimOutcome();
  void OfferWar();

  CasinoWarServer _server{*this};
  BaseChipController _chipController;
  // Where a surrendered half stops on its way to the dealer.
  Node _splitPos = Find("splitChips");
  PayoutSection<WarEndGameType> _mainPays;
  PayoutSection<bool> _tiePays;
  CasinoWarCards _cards;
  std::optional<Outcome> _outcome;
  Decimal _refund;
  bool _isDealt = false;
};

}  // namespace quenby
