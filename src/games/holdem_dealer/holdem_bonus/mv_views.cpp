#include "games/holdem_dealer/holdem_bonus/mv_views.h"

#include "cards/card_lists.h"
#include "games/holdem_dealer/holdem_bonus/mv_pay_tables.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum MorvaneBettingPhase;

std::string BonusRowName(PokerVMBonusBetWinType kind) {
  static constexpr const char* NAMES[] = {"AA & dealer AA",  "AA",          "AK suited",
                                          "AQ, AJ suited",   "AK unsuited", "KK, QQ, JJ",
                                          "AQ, AJ unsuited", "22 to 10-10"};
  return NAMES[static_cast<int>(kind)];
}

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
  _sweepGap = 1.0 / 3;
}

void CardViewController::ShowHighestCard(const CardHand& hand, bool isWin) {
  MarkCards(CardsOnTable(), MakingCards(hand), isWin);
}

void CardViewController::ShowHighestSixCardPlayer(const CardHand& hand, bool isWin) {
  MarkCards(_listCommunityCard + _listUserCard, MakingCards(hand), isWin);
}

PokerMVPayoutTable::PokerMVPayoutTable(PayoutPanelController& panel)
    : bonus(panel, "Bonus", MV_BONUS_PAYS, BonusRowName, ""),
      c5(panel, "C5", MV_C5_PAYS),
      sixCard(panel, "Six Card", SharedOptions::SixCardPays().Chosen()) {}

std::string GetBonusWinText(PokerVMBonusBetWinType kind, const CardIds& holeCards) {
  using enum PokerVMBonusBetWinType;
  const std::string ace = CardUtils::HasCardRank(CardRankNumber::Queen, holeCards) ? "AQ" : "AJ";
  switch (kind) {
    case PlayerAA_DealerAA:
      return "Player has AA \n& Dealer has AA";
    case AA:
      return "Player has AA";
    case AkSuited:
      return "Player has A-K suited";
    case AkUnsuited:
      return "Player has A-K unsuited";
    case AqAjSuited:
      return ace + " suited";
    case AqAjUnsuited:
      return ace + " unsuited";
    case KKQQJJ:
    case Pair221010:
      return "Pair of " + CardUtils::GetCardRankName(holeCards[0]);
    case Loss:
      break;
  }
  return {};
}

}  // namespace quenby
