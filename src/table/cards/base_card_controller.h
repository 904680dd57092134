// A table's cards (QML: CardLayer): dealt from the shoe, turned, lit, and swept to the discards.
// A table's own controller says which card goes where. Times are at normal speed.
#pragma once

#include <optional>
#include <vector>

#include "app/widgets/base_ui_controller.h"
#include "app/widgets/card_view.h"
#include "cards/card.h"

namespace quenby {

using CardViews = std::vector<CardView*>;

CardViews operator+(CardViews first, const CardViews& second);
// `count` cards of a list, from position `first`.
CardViews Slice(const CardViews& cards, size_t first, size_t count);
// The places of a CardRow, from the left.
std::vector<Node> PlacesOf(Node row);

class BaseCardController : public BaseUiController {
 public:
  explicit BaseCardController(Node scene);

  void SetSpeed(double speed) override;

  // What becomes of swept cards, which lie face down in the tray once they land.
  enum class Swept {
    Together,   // all go at once, a gap after the last one set off
    Stay,       // they stay in the tray until the hand's sweep takes them along
    OnLanding,  // each goes as it lands
  };

  // Sweeps every card on the table and in the tray, and empties the player's and the dealer's
  // lists. The cards go together, a moment after the last one set off.
  Sequence AnimMoveAllCardToPot();
  // The cards are no longer yours once they set off, so take them out of your own lists.
  Sequence MoveListCardToPot(CardViews listCard, Swept swept = Swept::Together) {
    return MoveListCardToPot(std::move(listCard), _timeCardMove * _speed, swept);
  }
  // Each card on its way for this long, whatever the table's speed.
  Sequence MoveListCardToPot(CardViews listCard, double timeMove, Swept swept = Swept::Together) {
    return MoveListCardToPot(std::move(listCard), timeMove, _timeCardMove * _sweepGap * _speed,
                             swept);
  }
  // The next card sets off `gap` seconds after the one before. They go to `to` where it is
  // given, else to the tray.
  Sequence MoveListCardToPot(CardViews listCard, double timeMove, double gap, Swept swept,
                             Node to = {});
  void ResetHightLight();
  // Darkens the player's cards, as a folded hand's.
  void FadeOutUserCard(bool doAnim = false);

  // Whether a card of each of these ids lies face up on the table. A card that is turning is not
  // yet shown.
  bool AreShown(const CardIds& ids) const;
  bool AreTurning(const CardIds& ids) const;
  // Frames these cards as the player's win and dims the rest.
  void LightWinningCards(const CardIds& ids) { MarkCards(_onTable, ids, true); }
  // Takes every card off the table at once.
  void Reset();

 protected:
  // Takes the cards left lying in the tray away at once.
  void EmptyTray();
  // A face-down card in the shoe.
  CardView& GetCard(int id);
  // A move `atPace` takes longer or shorter with the table's speed; otherwise always as long.
  void MoveCardToPos(CardView& card, Node place, bool atPace = true);
  // Takes one card off the table at once, free for the next GetCard.
  void Release(CardView& card);
  CardView& DealCard(int id, Node place, bool atPace = true);
  // Deals face down onto the next free places of a CardRow, with `gap` after each card, and adds
  // the cards to `list`. The gaps follow the table's speed even where the moves do not.
  Sequence DealRow(CardViews& list, CardIds ids, Node row, double gap, bool atPace = true);
  // Turns those that are face down, with `gap` between them. It ends as the last begins to turn.
  Sequence FlipCards(CardViews cards, double gap);
  // Deals the player's row, then the dealer's, both face down, and turns the player's cards.
  Sequence DealBothRows(CardIds listUserCard, Node userRow, CardIds listDealerCard, Node dealerRow);

  // Frames the cards that have these ids and dims the others. The player's frame marks a win.
  void MarkCards(const CardViews& cards, CardIds ids, bool isWin);
  // The same one card at a time.
  Sequence AnimShowHighestCardFromListID(CardIds listHighestID, bool isWin, CardViews listCard,
                                         bool willResetHightLight = false, double interval = 0.15);
  // Dims every card, one at a time, then after `pause` frames those that have these ids, one at a
  // time: `gap` seconds at normal speed apart, or `frameGap` apart where it is given. With no
  // `gap` they all dim at once.
  Sequence DimThenFrame(CardViews cards, CardIds ids, bool isWin, double gap = 0.1,
                        double pause = 0, std::optional<double> frameGap = std::nullopt);

  const CardViews& CardsOnTable() const { return _onTable; }
  // Every card made so far, on the table or not, in the order they were made.
  const CardViews& Pool() const { return _listCard; }

  double _timeCardMove = 0.35;
  // A dealt card flies to its place at an even pace; a table that deals with the card's own move
  // has it slow down as it arrives.
  bool _dealsEvenly = true;
  // Between two cards of a sweep, as a share of a card's move.
  double _sweepGap = 0.5;
  // Whether the hand's sweep flies its cards at the table's pace, and how long, at that pace, the
  // swept cards linger in the tray after the last one set off (none still costs a frame).
  bool _sweepsAtPace = true;
  double _sweepLinger = 0.25;
  // Whether the cards are the flat ones of seats and panels. A card on the felt taken for a deal
  // fades from a shaded back, and any frame it still wears, into the normal look, and fades its
  // frame in when lit; a flat card does both at once.
  bool _flatCards = false;
  // Whether the cards' own dims and fades follow the table's speed. Cards that keep their own pace
  // dim in the same time at every speed; their turns and moves are paced by the table's views.
  bool _cardsAtPace = true;
  CardViews _listUserCard;
  CardViews _listDealerCard;

 private:
  Node _holePos = Find("shoeCard");
  Node _trapPos = Find("discardCard");
  // Off the table and ours no longer, though still shown.
  void Sweep(CardView& card);
  double CardSpeed() const { return _cardsAtPace ? _speed : 1; }

  CardViews _listCard;
  CardViews _onTable;
  // Swept and still shown: on their way, or lying in the tray.
  CardViews _inTray;
};

}  // namespace quenby
