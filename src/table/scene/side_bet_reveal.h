// How a table shows a side bet's result, as data: its steps, each with the wait that follows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "table/rules/stakes.h"

namespace quenby {

enum class RevealStep {
  ShowText,
  CountText,  // The won text, followed by the amount as it counts up.
  HideText,
  ClearText,  // The texts go at once, where HideText lets a lost or pushed one fade.
  PayBeside,  // The winnings join the bet, in the table's largest chips.
  FloatAmount,
  FloatWinnings,  // The winnings alone, without the stake.
  ShowWinPanel,
  HideWinPanel,
  Sweep,  // To the player or to the dealer, as the bet came out.
  ShowBalance,
  LeavePanel,  // The stake leaves the bet panel; the balance waits for ShowBalance.
  Pause,       // Its wait alone.
};

struct RevealBeat {
  RevealStep step;
  double wait = 0;  // Seconds at normal speed.
  // Where set, the beat is played only for winnings of more than this many times the stake.
  std::optional<int> aboveRate = {};
  // Where set, the text that the beat shows leaves by itself, at once, this many seconds at normal
  // speed after it shows, whether the reveal is over by then or not; the reveal leaves it be.
  std::optional<double> textLife = {};
  // Where set, the seconds at normal speed over which a ShowText fades its text in, or a HideText
  // fades the texts out.
  std::optional<double> textFade = {};
  // A ShowText or CountText whose text drops into place, in place of fading in or counting up;
  // the won text then reads its amount at once.
  bool slides = false;
  // A sliding CountText whose amount still counts up from 0 as it drops in.
  bool countsAsItSlides = false;
};

// The round says which of the three is played. Whatever it leaves out, the reveal ends with the
// chips gone, the texts hidden (unless they keep their own time) and the balance right.
struct RevealScript {
  std::vector<RevealBeat> won;
  std::vector<RevealBeat> lost;
  std::vector<RevealBeat> pushed = {};
};

struct SideBetReveal {
  SpotId spot;
  std::string wonText;
  std::string lostText;
  // For the win panel and the floating amount; by default the winnings with the stake.
  std::optional<Decimal> amount = {};
  std::string pushedText = {};
  // The winnings are laid as this many equal piles, one after another.
  int piles = 1;
  // Seconds at normal speed for which laying the winnings holds the next beat, where the table
  // paces it by the rate paid rather than by the flight of the last pile.
  std::optional<double> payTime = {};
  // Seconds at normal speed from one pile to the next, where they differ from the usual.
  std::optional<double> pileGap = {};
  // Each pile is a stack of the stake that stands apart in the spot's row for winnings, and
  // laying them holds the next beat for one gap after each. Where the row holds fewer, it holds as
  // many as it can, which share the winnings: an even share rounded down, and the last the rest.
  bool stacksOfStake = false;
  // The captions and the win panel stand in a row above their usual place while the bet is told,
  // clear of a result banner that stands through it.
  bool aboveBanner = false;
  // The bet whose stake each stack is, where it is another's: a bonus paid on a bet, which has no
  // stake of its own, stands in stacks of that bet's.
  std::optional<SpotId> stakeOf = {};
  // A part of a stake left over stands as one more stack of the stake, as a win at one and a half
  // times the stake stands as two.
  bool partStackCounts = false;
  // Seconds at normal speed from the last stack that stands beside the stake to the first in the
  // row, where they differ from the gap between piles.
  std::optional<double> afterBeside = {};
  // Where set, the last stack that stands beside the stake holds the next for this many seconds
  // whatever the table's pace, as a chip's flight at normal pace; those after it keep the gap.
  std::optional<double> besideHold = {};
  // A row that holds fewer stacks than the winnings hold stakes shows one stake in each it holds,
  // a picture of the win, where they would otherwise share the winnings.
  bool stakeEachInShortRow = false;
  // The stake stands once more among the stacks, as a win at five to one stands as six.
  bool stakeStacksToo = false;
  // Whether a large pile on its way home holds the beat after its sweep for the longer that it
  // takes, where this bet's chips go otherwise than the table's others.
  std::optional<bool> awaitsLargePile = {};
};

// The same reveal, with its winnings laid as stacks of the stake.
inline SideBetReveal InStacksOfStake(SideBetReveal reveal) {
  reveal.stacksOfStake = true;
  return reveal;
}

}  // namespace quenby
