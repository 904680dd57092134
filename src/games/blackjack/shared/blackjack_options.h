// Every option of the blackjack tables, with the keys and defaults of the current game.
#pragma once

#include <string>

#include "cards/blackjack/blackjack_side_bets.h"
#include "table/settings/options.h"

namespace quenby {

// The rules are stored twice over: once for Blackjack and Lucky Lady, once for Spanish 21 and Ban
// Luck. The side bets and pay tables are stored for each game.
enum class BlackjackKeySet { Classic, Spanish21 };

struct BlackjackOptions {
  explicit BlackjackOptions(BlackjackKeySet keySet);

  RangeOption deckCount;
  RangeOption shuffleMode;
  RangeOption redoubleCount;

  SwitchOption hit17;
  SwitchOption splitAny10;
  SwitchOption freeSplit10s;
  SwitchOption doubleAfterSplit;
  SwitchOption doubleRescue;
  SwitchOption alwaysShowDealerCards;
  SwitchOption pauseBetweenHands;

  SwitchOption matchDealerUp;
  SwitchOption matchDealerDown;
  SwitchOption sideBet213;
  SwitchOption anyPair;
  SwitchOption hot3;
  SwitchOption acePlus;
  SwitchOption bonus16;
  SwitchOption betTheBust;
  SwitchOption push22;

  PayTableOption<BlackjackMatchTheDealerKind> matchDealerPays;
  PayTableOption<BlackjackAnyPairWinType> anyPairPays;
  PayTableOption<int> bonus16Pays;
  ChoiceOption blackjackPays;
};

}  // namespace quenby
