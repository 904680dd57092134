/*
 * Turns the win type of each side bet into the words shown for it: a heading, then the name of the
 * hand. Every overload hands its own heading and list of names to one template, which uses the win
 * type's number as an index. So each list must stand in the order of its enumeration, with the
 * text for no win last.
 */
#include "games/pai_gow/pai_gow_texts.h"

#include <initializer_list>

namespace quenby::PaiGowTexts {
namespace {

// `names` by win type; the last is the text for no win, which stands alone. A win type past the
// list is no win.
template <class WinType>
std::string Text(WinType winType, const char* heading, std::initializer_list<const char*> names) {
  // A negative value becomes a huge size_t here, so it too ends at the text for no win instead of
  // reading before the list.
  const size_t index = static_cast<size_t>(winType);
  const size_t none = names.size() - 1;
  // Push Ace High has four texts, so none is 3: win type 1 gives the heading and "Dealer Ace High
  // with Joker", while 3 or more gives "No Push Ace High" alone. The list must hold at least that
  // last text, or none would wrap round.
  if (index >= none) return names.begin()[none];
  return std::string(heading) + names.begin()[index];
}

}  // namespace

std::string Result(PaigowFortuneWinType winType) {
  return Text(
      winType, "Fortune:\n",
      {"Natural 7 Cards Straight Flush", "Royal Flush + Royal Match", "Wild 7 Cards Straight Flush",
       "Five Aces", "Royal Flush", "Straight Flush", "Four of Kind", "Full House", "Flush",
       "Three of Kind", "Straight", "No Fortune Win"});
}

std::string Result(PaigowPushAceHighWinType winType) {
  return Text(winType, "Push Ace High:\n",
              {"Both Ace High", "Dealer Ace High with Joker", "Dealer Ace High no Joker",
               "No Push Ace High"});
}

std::string Result(PaigowJokoloWinType winType) {
  return Text(winType, "Jokolo:\n",
              {"Six cards same color + Joker", "Seven cards same color", "Any hand with joker",
               "No Jokolo win"});
}

std::string Result(PaigowLucky8sWinType winType) {
  return Text(winType, "Lucky 8s:\n",
              {"Natural 7 cards straight flush", "Wild 7 cards straight flush",
               "Four 8s plus Joker", "Five Aces", "Four 8s", "Royal flush", "Straight flush",
               "Four of kind", "Full house", "Flush", "Three of kind", "No Lucky 8s win"});
}

std::string Result(PaigowInsurranceWinType winType) {
  return Text(winType, "Insurance:\n",
              {"9 high pai gow", "10 high pai gow", "Jack high pai gow", "Queen high pai gow",
               "King high pai gow", "Ace high pai gow", "No Insurrance win"});
}

std::string Result(PaigowEmperorChallengeWinType winType) {
  return Text(
      winType, "Emperor challenge:\n",
      {"Natural 7 cards straight flush", "Wild 7 cards straight flush", "Five Aces", "Royal flush",
       "Straight flush", "Four of kind", "Full house", "Flush", "Three of kind", "Straight",
       "9 high pai gow", "10 high pai gow", "Jack high pai gow", "No Emperor Challenge win"});
}

}  // namespace quenby::PaiGowTexts
