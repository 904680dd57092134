// How many of the 133,784,560 hands of seven cards of one deck have their best five in each
// category, the royal flush (9) apart from the other straight flushes (8). The ranker's own test
// counts them by enumeration, so that bets paid on the best five of seven can be summed from them.
#pragma once

#include <map>

namespace quenby {

inline const std::map<int, int> SEVEN_CARD_COUNTS{
    {9, 4324},    {8, 37260},   {7, 224848},   {6, 3473184},  {5, 4047644},
    {4, 6180020}, {3, 6461620}, {2, 31433400}, {1, 58627800}, {0, 23294460}};
inline constexpr double SEVEN_CARD_HANDS = 133'784'560;

}  // namespace quenby
