/*
 * Keeps five side bet sections on the pay panel, fills them from the settings and lights the row a
 * bet has won. The constructor adds the sections, Update then shows or hides two of them and sets
 * the pays that depend on the player's choice, and ShowHightLightSideBet picks the section by bet.
 */
#include "games/blackjack/shared/blackjack_payout_panel_controller.h"

#include <algorithm>

#include "games/blackjack/shared/blackjack_side_bet_texts.h"
#include "table/rules/blackjack_bonuses.h"

namespace quenby {
namespace {

// Matches the last name Bonus16RowName gives, "6 or more cards", so the two must change together.
constexpr int BONUS_16_TOP_ROW = 6;

template <class WinType>
void Light(PayoutSection<WinType>& section, int winType) {
  section.ShowHightLight(static_cast<WinType>(winType), false);
}

}  // namespace

// The sections given empty pays here get theirs in Update, which must run before they can show
// any. 21+3 and Hot 3 keep the fixed pays given here.
BlackjackPayoutPanelController::BlackjackPayoutPanelController(PayoutPanelController& panel)
    : _bonus16(panel, "Bonus 16", {}, Bonus16RowName),
      _matchDealer(panel, "Match the Dealer", {}, MatchDealerRowName, "No match"),
      _213(panel, "21+3", PAYS_213, SideBet213RowName),
      _anyPair(panel, "Any Pair", {}, AnyPairRowName, "No pair"),
      _hot3(panel, "Hot 3", HOT_3_PAYS, Hot3RowName) {}

void BlackjackPayoutPanelController::Update(const BlackjackSettings& settings) {
  _bonus16.SetActive(settings.gameVariant == BlackjackVariant::DoubleUp);
  // The rows follow the rule set, not the switches, so that a bet turned off still shows its pays.
  _matchDealer.SetActive(settings.gameVariant != BlackjackVariant::ThreeCardBlackjack);
  _bonus16.SetPays(settings.payTables.Bonus16());
  _matchDealer.SetPays(settings.payTables.MatchDealer());
  _anyPair.SetPays(settings.payTables.AnyPair());
}

void BlackjackPayoutPanelController::ShowHightLightSideBet(Spanish21BetingPhase bet, int winType) {
  using enum Spanish21BetingPhase;
  if (bet == MatchDealerUp || bet == MatchDealerDown) Light(_matchDealer, winType);
  if (bet == SideBet213) Light(_213, winType);
  if (bet == SideBetAnyPair) Light(_anyPair, winType);
  if (bet == Hot3) Light(_hot3, winType);
  // For this bet the win type is the dealer's card count, so 8 cards light the row for 6.
  if (bet == Bonus16) Light(_bonus16, std::min(winType, BONUS_16_TOP_ROW));
}

}  // namespace quenby
