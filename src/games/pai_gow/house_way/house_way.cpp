#include "games/pai_gow/house_way/house_way.h"

#include <array>

#include "cards/card_hand_ranker.h"
#include "cards/joker.h"
#include "games/pai_gow/house_way/setter.h"

namespace quenby {

std::string HouseWayName(PaiGowAiType way) {
  static constexpr std::array<const char*, WAY_CHOICE_COUNT> NAMES{
      "Minesota",     "Connecticut",   "British Columbia", "Great Britain",
      "New Mexico",   "Atlantic City", "Las Vegas v1",     "Las Vegas v2",
      "Las Vegas v3", "Las Vegas v4",  "Simple Strategy"};
  return NAMES[static_cast<size_t>(way)];
}

std::string HouseWaySetting::ProcessRule() const {
  const auto rule = [&](size_t i) {
    std::string sentence;
    for (const char c : sentences[i])
      sentence += c == '\n' ? std::string("<br>") : std::string(1, c);
    // A heading that ends in its own colon takes no second one.
    const std::string& heading = headings[i];
    const char* colon = heading.ends_with(':') ? "" : ":";
    return "<b><font color=\"#ffa500\">" + heading + colon + "</font></b><br>" + sentence;
  };
  if (headings.empty() || sentences.empty()) return {};
  std::string text = rule(0);
  if (headings.size() >= 2 && sentences.size() >= 2) text += "<br>" + rule(1);
  return text;
}

HouseWaySetting SetHouseWay(PaiGowAiType way, const CardIds& front, const CardIds& back) {
  return house_way::Setter(way, front, back).Run();
}

// The seven is valued for what it holds, the joker as its best card, in the order the house
// sorts its cards; the house's own rules for the joker only set its cards.
SevenRank RankSeven(const CardIds& seven) {
  int playedAs = -1;
  const CardIds played = Joker::Transform(CardHandRanker::Sorted(seven, true), &playedAs);
  return {CardHandRanker::CalculateHandRankFromListCardID(played), playedAs};
}

}  // namespace quenby
