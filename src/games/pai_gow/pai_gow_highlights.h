// Why a side bet won, shown on the cards one after another: the player's cards greyed, then those
// that make the winning hand lit, and for Push Ace High the dealer's too. A script of looks and
// pauses, which the card view plays.
#pragma once

#include <vector>

#include "games/pai_gow/pai_gow_records.h"

namespace quenby {

enum class CardLook {
  Grey,
  Light,        // the player's frame, the card at full brightness
  DealerFrame,  // the dealer's frame: what decided a hand that did not win
  Keep,         // only the pause
};

struct HighlightStep {
  int card;  // its id, among the player's seven or the dealer's
  bool isDealer = false;
  CardLook look = CardLook::Light;
  double pause = 0;  // after it, in seconds at normal speed
  bool operator==(const HighlightStep&) const = default;
};
using HighlightScript = std::vector<HighlightStep>;

namespace PaiGowHighlights {

HighlightScript Of(const PaiGowDeal& deal, PaigowFortuneWinType winType);
HighlightScript Of(const PaiGowDeal& deal, PaigowEmperorChallengeWinType winType);
HighlightScript Of(const PaiGowDeal& deal, PaigowInsurranceWinType winType);
HighlightScript Of(const PaiGowDeal& deal, PaigowLucky8sWinType winType);
HighlightScript Of(const PaiGowDeal& deal, PaigowJokoloWinType winType);
HighlightScript Of(const PaiGowDeal& deal, PaigowPushAceHighWinType winType);

// The length of a script at normal speed.
double Duration(const HighlightScript& script);

}  // namespace PaiGowHighlights
}  // namespace quenby
