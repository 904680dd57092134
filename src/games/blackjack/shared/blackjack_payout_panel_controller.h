// The pay panel's rows for the side bets that Blackjack and Spanish 21 share.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/blackjack/shared/blackjack_settings.h"

namespace quenby {

class BlackjackPayoutPanelController {
 public:
  explicit BlackjackPayoutPanelController(PayoutPanelController& panel);

  // Shows the chosen pay tables. Bonus 16 is listed only in the variant that takes it, and Match
  // the Dealer in every variant but Three Card.
  void Update(const BlackjackSettings& settings);
  // `winType` is as for GetSideBetCaption. Other bets light nothing. A row stays lit beside
  // those of the other bets until the hand ends.
  void ShowHightLightSideBet(Spanish21BetingPhase bet, int winType);

 private:
  PayoutSection<int> _bonus16;
  PayoutSection<BlackjackMatchTheDealerKind> _matchDealer;
  PayoutSection<Blackjack213WinType> _213;
  PayoutSection<BlackjackAnyPairWinType> _anyPair;
  PayoutSection<BlackjackHot3WinType> _hot3;
};

}  // namespace quenby
