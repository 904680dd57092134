#include "games/holdem_dealer/holdem_bonus/mv_views.h"

#include "app/wallet/user_controller.h"
#include "games/holdem_dealer/holdem_bonus/mv_pay_tables.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum MorvaneBettingPhase;

}  // namespace

ChipController::ChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {Bonus, "bonusSpot"},
                                 {SixCard, "sixCardSpot"},
                                 {C5, "c5Spot"},
                                 {FlopBet, "flopSpot"},
                                 {TurnBet, "turnSpot"},
                                 {RiverBet, "riverSpot"}}) {}

CardViewController::CardViewController(Node scene)
    : HoldemCardController(scene, {.hole = 0.25, .beforeBoard = 0.15, .board = 0.175}) {
  // The cards of the sweep fly at one pace whatever the table's, and vanish the frame after the
  // last one set off, before the last have reached the tray.
  _sweepGap = 1.0 / 3;
  _sweepsAtPace = false;
  _sweepLinger = 0;
}

void CardViewController::ShowHighestCardPlayer(const CardHand& hand, bool isWin) {
  UserController::GetInstance().LogHighestHand(hand.GetListCardID(), hand.HandRank(),
                                               GameType::MORVANE);
  ShowHighestCard(hand, isWin);
}

void CardViewController::ShowHighestSixCardPlayer(const CardHand& hand, bool isWin) {
  MarkCards(_listCommunityCard + _listUserCard, MakingCards(hand), isWin);
}

PokerMVPayoutTable::PokerMVPayoutTable(PayoutPanelController& panel)
    : bonus(panel, "Bonus", MV_BONUS_PAYS, GetHoleCardRowName, ""),
      c5(panel, "C5", MV_C5_PAYS),
      sixCard(panel, "Six Card", SharedOptions::SixCardPays().Chosen()) {
  // A lit six-card row shows the six-card table from its head.
  sixCard.SetScrollRow();
}

}  // namespace quenby
