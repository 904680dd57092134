// How big a win is, which sets its banner, its sound and its burst.
#pragma once

namespace quenby {

enum class WinTier { Ordinary, Big, Jackpot };

}  // namespace quenby
