// The rules in force at a blackjack table, as a plain value for its engine: the stored options, and
// what the variant makes of them.
#pragma once

#include <initializer_list>

#include "cards/blackjack/blackjack_pay_tables.h"
#include "cards/blackjack/blackjack_variant.h"
#include "games/blackjack/shared/blackjack_options.h"

namespace quenby {

struct BlackjackSettings {
  // Reads the store.
  static BlackjackSettings Load(BlackjackKeySet keySet,
                                BlackjackVariant variant = BlackjackVariant::Standard);

  BlackjackVariant gameVariant = BlackjackVariant::Standard;
  int deckCount = 6;
  // The shoe is replaced once this percentage of it is dealt; at 0, before every hand.
  int shuffleMode = 25;
  int redoubleCount = 0;

  bool enableHit17 = false;
  bool enableSurrender = true;
  bool enableSplitAny10 = false;
  bool enableFreeSplit10s = false;
  bool enableDoubleAfterSplit = false;
  bool enableDoubleRescue = false;
  bool enableAlwayShowDealerCard = false;
  bool enablePauseBetweenHands = true;

  bool enableMatchDealerUp = true;
  bool enableMatchDealerDown = true;
  bool enable213 = true;
  bool enableAnyPair = true;
  bool enableHot3 = true;
  bool enableAcePlus = false;
  bool enableBonus16 = false;
  bool enableBetTheBust = true;
  bool enablePush22 = true;

  BlackjackPayTables payTables;

  // Of the Spanish 21 table's shoe, whose standard decks have no tens.
  int GetTotalCardCount() const;
};

bool IsOneOf(BlackjackVariant variant, std::initializer_list<BlackjackVariant> variants);
bool HaveBetTheBustSideBet(BlackjackVariant variant);

}  // namespace quenby
