// The side bets judged on the player's seven cards, or on the dealer's for Push Ace High. Each
// names its outcome; the pay tables say what that outcome pays.
#pragma once

#include <utility>

#include "games/pai_gow/pai_gow_records.h"

namespace quenby::PaiGowSideBets {

enum class SevenStraightFlush { None, Wild, Natural };

// Seven cards of one suit in a row, the joker among them played.
SevenStraightFlush FindSevenStraightFlush(const CardIds& seven);

PaigowEmperorChallengeWinType Emperor(const SevenRank& seven, SevenStraightFlush run);
PaigowLucky8sWinType Lucky8s(const SevenRank& seven, SevenStraightFlush run, bool hasJoker);
PaigowInsurranceWinType Insurance(const SevenRank& seven);
// The outcome and the cards of the colour that counted.
std::pair<PaigowJokoloWinType, CardIds> Jokolo(const CardIds& seven);
PaigowFortuneWinType Fortune(const CardIds& seven, const SevenRank& rank, SevenStraightFlush run);
PaigowPushAceHighWinType PushAceHigh(const SevenRank& dealer, const SevenRank& user,
                                     bool dealerHasJoker);

}  // namespace quenby::PaiGowSideBets
