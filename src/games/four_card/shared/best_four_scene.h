// What the tables that play the best four of five share: the reveal of a side bet settled at the
// deal, the Six Card Bonus's card at the end of the hand, after a fold too, and the count of a
// four-card hand.
#pragma once

#include "games/four_card/shared/best_four_card_controller.h"
#include "table/rules/poker_bonuses.h"
#include "table/scene/dealer_poker_scene.h"
#include "table/views/hand_payout_section.h"

namespace quenby {

class BestFourScene : public DealerPokerScene {
 protected:
  // The marker stays on the spot of the last bet asked for through the deal, and on the raise
  // through the showdown, until the round ends.
  explicit BestFourScene(Node node) : DealerPokerScene(node) { _trailStaysAtDeal = true; }

  // A raise that the bankroll cannot cover is refused without a tap's sound; one taken is heard.
  static Choice HeardOnlyIfTaken(Choice choice);

  bool IsStaked(SpotId spot) const { return GetRound().StakeOn(spot) > 0; }
  bool HasWon(SpotId spot) const { return GetRound()[spot].Net() > 0; }

  // Lays the raise that the engine has taken in `stacks`, a fifth of a second apart, and goes on
  // `pause` after the first; or after a fold counts it and sweeps what it lost. The stacks keep
  // the table's pace, or with `stacksAtPace` false a fifth of a second whatever the speed.
  Sequence AnimRaiseOrFold(bool isFold, SpotId raise, int stacks, Spots lost, double pause = 1,
                           bool stacksAtPace = true);
  // The ante's winnings, and a fifth of a second later those of the Play, a pile for each ante it
  // holds, 0.15 s apart; the Play's piles are not waited for.
  Sequence PayAnteAndPlay(SpotId ante, SpotId play);
  // The main bets against the dealer, their banner following their money. A hand that goes to its
  // kickers waits for them before it comes here. A push may stand longer after its chips. The
  // banner stays up for the caller to take away.
  Sequence AnimMainBets(Spots bets, bool withBoard = false, double pushStandsMore = 0);
  // Deals the sixth card beside the player's five and shows what the bet made of them.
  // The texts are the table's own: the won one is followed by the amount.
  Sequence AnimSixCard(SpotId spot, SixCardBonusResult sixCard, BestFourCardController& cards,
                       HandPayoutSection& rows, std::string wonText, std::string lostText,
                       RevealScript script);
  // Sends the cards to the pot and ends the round; the hands' names and a banner still up stay
  // until their cards have gone.
  Sequence ClearTable(BestFourCardController& cards);
  // Counts the hand under its name on its own scale.
  void ReportHandFourCard(const CardHand& hand, bool isNoFlopPineapple = false);

  // The main bets' chips come home with their banner, but what they return reaches the balance
  // only as the table is cleared. Otherwise it does as they land, or as they leave after a loss
  // or at once on the board.
  bool _mainBetsShownAtEnd = false;
};

}  // namespace quenby
