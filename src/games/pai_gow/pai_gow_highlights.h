// Which cards show why a side bet won: the player's cards that make the winning hand, and for
// Push Ace High the dealer's too. Every other card of the side is dimmed.
#pragma once

#include "games/pai_gow/pai_gow_records.h"

namespace quenby {

struct SideBetHighlight {
  CardIds user;
  CardIds dealer;
  // A Fortune that did not win frames the player's best hand in the dealer's colour.
  bool isWin = true;
};

namespace PaiGowHighlights {

SideBetHighlight Of(const PaiGowDeal& deal, PaigowFortuneWinType winType);
SideBetHighlight Of(const PaiGowDeal& deal, PaigowEmperorChallengeWinType winType);
SideBetHighlight Of(const PaiGowDeal& deal, PaigowInsurranceWinType winType);
SideBetHighlight Of(const PaiGowDeal& deal, PaigowLucky8sWinType winType);
SideBetHighlight Of(const PaiGowDeal& deal, PaigowJokoloWinType winType);
SideBetHighlight Of(const PaiGowDeal& deal, PaigowPushAceHighWinType winType);

}  // namespace PaiGowHighlights
}  // namespace quenby
