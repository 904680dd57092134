/*
 * Gives the names of the pay panel's rows and the captions for side bet results. Most texts are
 * picked by position from a list, so a list must change together with its enumeration. The
 * captions also cover a lost bet, which the row names leave out.
 */
#include "games/blackjack/shared/blackjack_side_bet_texts.h"

#include <initializer_list>

namespace quenby {
namespace {

// Every list below is in the order of its enumeration.
template <class WinType>
std::string Pick(WinType winType, std::initializer_list<const char*> texts) {
  // A negative value becomes a huge index in this cast, so the one test below turns away both
  // ends: -1 gives an empty text, as does a value past the list.
  const auto index = static_cast<size_t>(winType);
  return index < texts.size() ? texts.begin()[index] : "";
}

}  // namespace

// Has five names where the caption list has six, so the value 5, a lost bet, gives an empty text
// here.
std::string MatchDealerRowName(BlackjackMatchTheDealerKind kind) {
  return Pick(kind,
              {"One unsuited", "Two unsuited", "One suited", "Suited + unsuited", "Two suited"});
}

std::string SideBet213RowName(Blackjack213WinType winType) {
  return Pick(winType, {"Straight Flush", "Three of Kind", "Straight", "Flush"});
}

std::string AnyPairRowName(BlackjackAnyPairWinType winType) {
  return Pick(winType, {"Suited pair", "Unsuited pair"});
}

std::string Hot3RowName(BlackjackHot3WinType winType) {
  return Pick(winType, {"Three sevens", "Suited 21", "21 points", "20 points", "19 points"});
}

// Gives "5 cards" for 5 and "6 or more cards" from 6 up.
std::string Bonus16RowName(int dealerCardCount) {
  return std::to_string(dealerCardCount) + (dealerCardCount > 5 ? " or more cards" : " cards");
}

// What `winType` means depends on the bet: a position in the list for most, the dealer's card
// count for Bonus 16, and a plain won or lost for insurance and Push 22.
std::string GetSideBetCaption(Spanish21BetingPhase bet, int winType) {
  using enum Spanish21BetingPhase;
  switch (bet) {
    case MatchDealerUp:
    case MatchDealerDown:
      return Pick(winType,
                  {"Match The Dealer:\n Non-Suited", "Match The Dealer:\n Double Non-suited",
                   "Match The Dealer:\n Single Suited", "Match The Dealer:\n Suited + Non-Suited",
                   "Match The Dealer:\n Double Suited", "Lost Match The Dealer"});
    case SideBet213:
      // The loss comes last, after the wins: 0 is a straight flush and 4 is "Lost 21+3".
      return Pick(winType, {"21+3:\nStraight Flush", "21+3:\nThree of Kind", "21+3:\nStraight",
                            "21+3:\nFlush", "Lost 21+3"});
    case SideBetAnyPair:
      return Pick(winType,
                  {"Any Pair:\n Suited Pair", "Any Pair:\nNon-suited Pair", "Lost Any Pair"});
    case Hot3:
      return Pick(winType, {"Hot 3:\nThree Sevens", "Hot 3:\nSuited 21", "Hot 3:\n21 points",
                            "Hot 3:\n20 points", "Hot 3:\n19 points", "Lost Hot 3"});
    case AcePlus:
      return Pick(winType, {"Ace Plus:\nTriple Ace", "Ace Plus:\nAAT", "Ace Plus:\nAAx",
                            "Ace Plus:\nATT", "Ace Plus:\nATx", "Ace Plus:\nAxx", "Lost Ace Plus"});
    case Bonus16:
      // The count is not capped as the panel's row is, so 7 cards read "16 with 7 cards".
      return winType == 0 ? "Lost Bonus 16"
                          : "Bonus 16:\n16 with " + std::to_string(winType) + " cards";
    case Caribbean21Insurance:
      return winType > 0 ? "Win Insurance Bet" : "Lost Insurance Bet";
    case Push22:
      return winType > 0 ? "Win Push 22 Bet" : "Lost Push 22 Bet";
    default:
      // Bets without a caption give an empty text, which callers must expect.
      return "";
  }
}

}  // namespace quenby
