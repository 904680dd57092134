// The streets of a hold'em round against the dealer.
#pragma once

namespace quenby {

// The decision that an engine waits for, named after the card that it brings. Entry is between
// hands.
enum class MorvaneRound { Entry, Flop, Turn, River };

}  // namespace quenby
