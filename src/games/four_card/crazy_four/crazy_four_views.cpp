#include "games/four_card/crazy_four/crazy_four_views.h"

#include "cards/card_utils.h"
#include "games/four_card/crazy_four_pay_tables.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum CrazyFourBettingPhase;

constexpr const char* SUPER_BONUS_ROWS[] = {"Four Aces",     "Four of Kind", "Straight Flush",
                                            "Three of Kind", "Flush",        "Straight"};

// Where a lit Super Bonus row leaves the pay list: the Super Bonus rows whole, under the
// Queen Up rows that head the list.
constexpr double SUPER_BONUS_PLACE = PayoutPanelController::AtBar(0.358);

}  // namespace

CrazyFourChipController::CrazyFourChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {SuperBonus, "superBonusSpot"},
                                 {QueenUp, "queenUpSpot"},
                                 {SixCard, "sixCardSpot"},
                                 {PlayBet, "playSpot"}}) {}

CrazyFourPayoutTable::CrazyFourPayoutTable(PayoutPanelController& panel)
    : queenUp(panel, "Queen Up", CrazyFourOptions::QueenUpPays().Chosen(), GetFourCardRowName,
              "Other"),
      superBonus(panel, "Super Bonus", CRAZY_FOUR_SUPER_BONUS_PAYS, GetSuperBonusRowName, "Other"),
      sixCard(panel, "Six Card", SharedOptions::SixCardPays().Chosen()) {
  superBonus.LostItem().SetPayText("Push");
  // A lit Queen Up row takes the list to its top, and a lit Super Bonus row to its own place.
  queenUp.SetScrollPlace(0);
  superBonus.SetScrollPlace(SUPER_BONUS_PLACE);
  // A lit six-card row shows the six-card table from its head.
  sixCard.SetScrollRow();
}

std::string GetSuperBonusRowName(CrazyFourPokerSuperBonusWinType winType) {
  const auto index = static_cast<size_t>(winType);
  return index < std::size(SUPER_BONUS_ROWS) ? SUPER_BONUS_ROWS[index] : "";
}

std::string GetFourCardRowName(int category) {
  for (const auto& line : CrazyFourOptions::QueenUpPays().lines) {
    if (line.key == category) return line.name;
  }
  return "";
}

}  // namespace quenby
