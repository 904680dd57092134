// The streets of a hold'em round against the dealer.
#pragma once

namespace quenby {

// The decision that an engine waits for, named after the card that it brings. Entry is between
// hands.
enum class MorvaneRound { Entry, Flop, Turn, River };

// How much of a five-card board shows after each street.
inline constexpr int FLOP_CARDS = 3;
inline constexpr int TURN_CARDS = 4;
inline constexpr int RIVER_CARDS = 5;

}  // namespace quenby
