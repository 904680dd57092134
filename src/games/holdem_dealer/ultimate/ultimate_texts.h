// What each variant calls itself and its bets, and the names of the table's hands.
#pragma once

#include <string>

#include "games/holdem_dealer/ultimate/ultimate_records.h"

namespace quenby {

struct UltimateVariantTexts {
  struct Bet {
    std::string name;   // On its spot.
    std::string title;  // Over its pay rows.
    std::string won;
    std::string lost = {};
    // What its question calls it, on its buttons, where that is not its spot's name.
    std::string asked = {};
    // Under its title, naming the rows that follow.
    std::string rows = {};

    const std::string& Asked() const { return asked.empty() ? name : asked; }
  };

  std::string playingName;
  // Printed on the felt; none is the table's own name, as the games menu says it.
  std::string lettering;
  std::string motto;
  Bet blind{"BLIND", "BLIND BET", "Blind Win +"};
  Bet trips{"Trips", "TRIPS", "Trips Win +", "Lose Trips bet", "Trips bet", "TRIPS BET"};
};

const UltimateVariantTexts& GetVariantTexts(UltimateTexasHoldemVariant variant);

std::string GetBonus88Name(UltimateTexasHoldemBonus88WinType kind);
std::string GetDjWildRankName(DjWildHandRank rank);
// With its deciding card where it has one: "Pair of King".
std::string GetDjWildHandName(const WildCardHandRankInfos& hand);

}  // namespace quenby
