#include "table/views/lone_hand_payout_section.h"

#include <map>

#include "cards/card_hand.h"
#include "cards/card_utils.h"

namespace quenby {
namespace {

constexpr const char* PAIRS[] = {"Twos",  "Threes", "Fours", "Fives",  "Sixes", "Sevens", "Eights",
                                 "Nines", "Tens",   "Jacks", "Queens", "Kings", "Aces"};

std::string PairsOf(int rankNumber) {
  return PAIRS[rankNumber - CardRankNumber::Two];
}

// A row below two pair pays a pair from its rank up to the next such row, if there is one.
std::map<int, std::string> RowNames(const PayTable<int>& rows) {
  std::map<int, std::string> names;
  int pairsBelow = CardHandRank::TWO_PAIR_RANK;
  for (const auto& [lowest, pay] : rows) {
    if (lowest >= CardHandRank::TWO_PAIR_RANK || lowest <= CardHandRank::ONE_PAIR_RANK) {
      names[lowest] = CardUtils::GetCardNameFromRank(lowest);
      continue;
    }
    const int rank = lowest - CardHandRank::ONE_PAIR_RANK;
    names[lowest] =
        pairsBelow < CardHandRank::TWO_PAIR_RANK
            ? PairsOf(rank) + " to " + PairsOf(pairsBelow - 1 - CardHandRank::ONE_PAIR_RANK)
            : PairsOf(rank) + " or better";
    pairsBelow = lowest;
  }
  return names;
}

}  // namespace

LoneHandPayoutSection::LoneHandPayoutSection(PayoutPanelController& panel, std::string_view title,
                                             const LoneHandPays& pays)
    : PayoutSection(panel, title, pays.Rows(),
                    [names = RowNames(pays.Rows())](int lowest) { return names.at(lowest); }),
      _pays(pays) {}

void LoneHandPayoutSection::HightLight(int handValue) {
  const std::optional<int> row = _pays.RowOf(handValue);
  if (!row) return ShowHightLight(CardHandRank::HIGH_CARD_RANK - 1);
  // A row that pushes gives the stakes back, which is no loss.
  ShowHightLightAs(_pays.Rows()[*row].key, true);
}

}  // namespace quenby
