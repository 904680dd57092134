/*
 * Judges the two hole cards, and for one outcome the dealer's, against whichever pay table the
 * caller passes, and supplies the texts for the result. The outcome's enum value is the index into
 * both the texts and the list of conditions, so all three must keep the same order.
 */
#include "games/holdem_dealer/shared/hole_card_bonus.h"

#include "cards/card_lists.h"

namespace quenby {
namespace {

using enum HoleCardWinType;
using namespace CardRankNumber;

// In the order of the outcomes. An empty win text depends on the cards.
constexpr struct {
  const char* rowName;
  const char* winText = "";
} TEXTS[] = {
    {"AA & dealer AA", "Player has AA \n& Dealer has AA"},
    {"AA", "Player has AA"},
    {"AK suited", "Player has A-K suited"},
    {"AQ, AJ suited"},
    {"AK unsuited", "Player has A-K unsuited"},
    {"KK, QQ, JJ"},
    {"AQ, AJ unsuited"},
    {"Other pair"},
    {"Red aces", "Player has red Aces"},
    {"Pair of aces", "Player has pair of Aces"},
    {"Ace-face suited", "Player has Ace/Face suited"},
    {"Ace-face unsuited", "Player has Ace/Face unsuited"},
    {"Other"},
};

bool IsRed(int id) {
  return Card(id).Suit() == CardSuit::Diamonds || Card(id).Suit() == CardSuit::Hearts;
}

}  // namespace

HoleCardWinType GetHoleCardWinType(const CardIds& hole, const CardIds& dealerHole,
                                   const PayTable<HoleCardWinType>& pays) {
  const int low = CardUtils::GetMinRank(hole);
  const int high = CardUtils::GetMaxRank(hole);
  const bool suited = CardUtils::IsSameSuit(hole);
  // The ace ranks highest here, so an ace as the lowest card means that both are aces.
  const bool aces = low == Ace;
  const bool aceKing = high == Ace && low == King;
  const bool aceQueenOrJack = high == Ace && (low == Queen || low == Jack);
  const bool aceFace = aceKing || aceQueenOrJack;
  // In the order of the outcomes.
  const bool made[] = {aces && CardUtils::GetMinRank(dealerHole) == Ace,
                       aces,
                       aceKing && suited,
                       aceQueenOrJack && suited,
                       aceKing && !suited,
                       low == high && low >= Jack,
                       aceQueenOrJack && !suited,
                       low == high,
                       aces && IsRed(hole[0]) && IsRed(hole[1]),
                       aces,
                       aceFace && suited,
                       aceFace && !suited};
  // Several conditions can hold at once, so the order of the rows decides: A-K suited meets both
  // AkSuited and AceFaceSuited, and the row listed first is returned. Loss has no condition and is
  // reached only when no row matches.
  for (const auto& row : pays) {
    if (made[static_cast<int>(row.key)]) return row.key;
  }
  return Loss;
}

std::string GetHoleCardRowName(HoleCardWinType kind) {
  return TEXTS[static_cast<int>(kind)].rowName;
}

std::string GetHoleCardWinText(HoleCardWinType kind, const CardIds& hole) {
  // Only used for the two AQ/AJ outcomes, where a hand without a queen must hold the jack.
  const std::string ace = CardUtils::HasCardRank(Queen, hole) ? "AQ" : "AJ";
  if (kind == AqAjSuited) return ace + " suited";
  if (kind == AqAjUnsuited) return ace + " unsuited";
  // Both cards of a pair share a rank, so the first one names it.
  if (kind == KKQQJJ || kind == Pair221010) return "Pair of " + CardUtils::GetCardRankName(hole[0]);
  return TEXTS[static_cast<int>(kind)].winText;
}

}  // namespace quenby
