// What the Spanish 21 felt says of the rule set in play: the words on its ribbon, and the pay rows
// that only this table has.
#pragma once

#include <string>

#include "app/widgets/payout_section.h"
#include "games/blackjack/shared/blackjack_settings.h"

namespace quenby {

struct RibbonTexts {
  std::string left;
  std::string right;
};

RibbonTexts RibbonOf(const BlackjackSettings& settings);

// "3 to 2" for 1.5.
std::string RatioText(Decimal pays);

class Spanish21PayRows {
 public:
  explicit Spanish21PayRows(PayoutPanelController& panel);

  void Update(const BlackjackSettings& settings);
  // Lights the row of one of these bets as it is revealed, and keeps it lit until the hand ends:
  // Bet the Bust's `row` is the dealer's up card, 0 for the ace to 9 for a ten, whose row is lit as
  // won or lost; Ace Plus's is the kind of hand.
  void ShowHightLightSideBet(Spanish21BetingPhase bet, int row, bool won);

 private:
  PayoutSection<ThreeCardBlackjackAcePlusWinType> _acePlus;
  PayoutSection<int> _betTheBust;
};

}  // namespace quenby
