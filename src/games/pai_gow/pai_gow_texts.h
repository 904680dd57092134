// What the table writes of a side bet's result: the bet's heading over the hand that won it, or
// the text for no win.
#pragma once

#include <string>

#include "games/pai_gow/pai_gow_records.h"

namespace quenby::PaiGowTexts {

std::string Result(PaigowFortuneWinType winType);
std::string Result(PaigowPushAceHighWinType winType);
std::string Result(PaigowJokoloWinType winType);
std::string Result(PaigowLucky8sWinType winType);
std::string Result(PaigowInsurranceWinType winType);
std::string Result(PaigowEmperorChallengeWinType winType);

}  // namespace quenby::PaiGowTexts
