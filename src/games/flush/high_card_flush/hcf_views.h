// The chips, cards and pay rows of High Card Flush.
#pragma once

#include "app/widgets/payout_section.h"
#include "games/flush/high_card_flush/hcf_records.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

class HighCardFlushChipController : public BaseChipController {
 public:
  explicit HighCardFlushChipController(Node scene);
};

// Up to seven cards each on `userCards` and `dealerCards`, and up to four on `boardCards`.
class HighCardFlushCardController : public BaseCardController {
 public:
  explicit HighCardFlushCardController(Node scene);

  // Deals the round's cards face down, the player's row, then the dealer's and the board's, and
  // turns the player's first `shownCount`. An empty list deals nothing to its row. A board that
  // `waitsForStreets` stays off the table until ShowBoard brings it.
  Sequence DealRound(CardIds user, CardIds dealer, CardIds board, int shownCount,
                     bool waitsForStreets);
  // Turns the player's cards up to the `count`th, `gap` apart; nothing waits after the last.
  Sequence ShowUserCards(int count, double gap);
  // Brings and turns the board up to its `count`th card.
  Sequence ShowBoard(int count);
  Sequence ShowDealerCards();
  // The dealer's cards go to the discards, to make way for the board.
  Sequence ClearDealerCards();

  // Frames the cards of a hand among the player's (with the board once turned) and dims the rest:
  // at once, or one card after another.
  void MarkUser(const CardIds& ids, bool isWin);
  Sequence AnimMarkUser(CardIds ids, bool isWin);
  Sequence AnimMarkDealer(CardIds ids);
  // Dims the player's cards one by one, then on a win frames the first four.
  Sequence AnimShowAllOrNothing(bool isWin);
  void ClearMarks() { ResetHightLight(); }

 private:
  Node _userRow;
  Node _dealerRow;
  CardViews TurnedBoard() const;

  Node _boardRow;
  CardViews _board;
  CardIds _boardToCome;
};

struct HighCardFlushPayoutTable {
  explicit HighCardFlushPayoutTable(PayoutPanelController& panel);

  // Shows the sections of the bets that a variant takes, whether their switches are on or off.
  void SetVariant(HighCardflushVariant variant);
  void SetFlushPays(const PayTable<int>& pays);

  // In the order they stand on the panel.
  PayoutSection<int> flush;
  PayoutSection<int> straightFlush;
  PayoutSection<int> secondChance;
  PayoutSection<MisStudFlushRushWinType> flushRush;
  PayoutSection<MisStudAllOrNothingWinType> allOrNothing;
  PayoutSection<MisStudFlushRushWinType> sameSuit;
  PayoutSection<int> xtra;
};

// "5 card flush", for the rows and the texts.
std::string FlushName(int length);
std::string StraightFlushName(int length);
std::string FlushRushRowName(MisStudFlushRushWinType winType);

}  // namespace quenby
