// The chips and cards of Pai Gow Poker: two rows a side, the front hand of two and the back of
// five.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/widgets/hand_rank_item.h"
#include "app/widgets/payout_section.h"
#include "games/pai_gow/house_way/house_way.h"
#include "games/pai_gow/pai_gow_highlights.h"
#include "games/pai_gow/pai_gow_records.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

// A hand's name beside its cards. It fades in over a quarter of a second at the table's speed, a
// new name is written in place, and it fades out, or back in, over half a second.
class PaiGowHandName : public HandRankItem {
 public:
  explicit PaiGowHandName(Node node) : HandRankItem(node) {
    _fadeInTime = 0.25;
    _fadeOutTime = 0.5;
    _writesInPlace = true;
  }

  // The hand's rank by its name, turning gold or red over half a second; with the 12345 rule the
  // five-high straight is "The Wheel".
  void ShowRank(const CardHand& hand, bool isWheelSecond, bool isGold);
};

class PaiGowChipController : public BaseChipController {
 public:
  explicit PaiGowChipController(Node scene);
};

class PaiGowCardController : public BaseCardController {
 public:
  explicit PaiGowCardController(Node scene);

  // Both sevens, each side's first two in front: the player's turn over as they land, and the
  // dealer's too when they are dealt open.
  Sequence AnimateStartGame(PaiGowDeal deal, bool willShowDealerCard);
  // Every card goes to the holder, one after another in the order dealt.
  Sequence SweepToHolder();
  // Turns No Push's extra card of the dealer over; the player's is dealt face up.
  Sequence ShowDealerExtraCard();
  // Moves the player's cards to these places, and tells how long they take to land.
  double ArrangeUser(const CardIds& front, const CardIds& back);
  // Takes the player's cards up and deals them again, face up, to these places.
  Sequence RedealUser(CardIds front, CardIds back);
  // Plays the house way's moves on the player's cards, one trade of places after another, from
  // the arrangement they stand in.
  Sequence AnimUserHouseWay(std::vector<PaiGowMove> moves, CardIds front, CardIds back);
  // Turns the dealer's cards face up where they were dealt, the back hand's first, a tenth of a
  // second apart; it ends a tenth after the last has begun to turn.
  Sequence TurnDealer(CardIds dealtFront, CardIds dealtBack);
  // Turns the dealer's cards over if they still lie face down, and sets them as the house way
  // does, move by move; `inTheOpen` while the player still sets his own. Once a hand.
  Sequence ShowDealer(HouseWaySetting dealer, CardIds dealtFront, CardIds dealtBack,
                      bool inTheOpen);
  // A foul greys all seven of the player's cards; a valid setting gives them back their look.
  void ShowFoul(bool isFoul);
  // Every card in its own look, none framed or greyed.
  void ResetLooks();
  // The player's cards lose their frames and dimming, and keep a foul's grey.
  void ClearUserMarks();
  // Frames the cards of both of a side's hands.
  void MarkHands(const CardIds& ids, bool isUser);
  // Darkens every card on the table, for the showdown.
  void DimAll();
  // The cards of these ids in their full brightness and over the rest; or darkened.
  void Brighten(const CardIds& ids);
  void Darken(const CardIds& ids);
  // The cards of these ids glide this far from their places, or back with no offset.
  void Slide(const CardIds& ids, Vec2 offset, double seconds);
  // The card of this id glides from its place onto `place`, first `aside` of the way where a
  // straight line would cross what lies beside it; SlideBack takes it home the same way.
  void SlideOnto(int id, const Node& place, double seconds, Vec2 aside = {});
  void SlideBack(int id, double seconds, Vec2 aside = {});
  // Frames the extra card that won the tie-break.
  void MarkExtraCards(bool isUserWin);
  // Shows why a side bet won, card by card.
  Sequence AnimSideBetResult(HighlightScript script);

  // The player's card under a point of the screen.
  CardView* UserCardAt(Vec2 point) const;
  // Of the player's cards that overlap `dragged`, the one whose centre is nearest its centre.
  CardView* UserCardUnder(const CardView& dragged) const;
  // Frames the card that a dragged card would be dropped on, and gives the one framed before its
  // own look back; none frames nothing.
  void MarkDropTarget(CardView* target);

 private:
  // Deals a row card by card; each card turns face up as it lands when `shown`.
  Sequence DealOpen(CardViews& list, CardIds ids, Node row, bool shown);
  // Moves the cards of these ids, in order, to the places of a row.
  void Place(const CardViews& cards, const CardIds& ids, Node row);
  struct Rows {
    const CardViews& cards;
    Node front;
    Node back;
    // The player's cards are heard as they slide; the dealer's move silently.
    bool slides = false;
  };
  // Each move trades a card of the front for one of the back: the front card glides to its
  // place, and then the back card to the front card's; then `pause` seconds at normal speed. A
  // move naming a card that is not where it says is passed over.
  Sequence PlayMoves(Rows rows, std::vector<PaiGowMove> moves, CardIds front, CardIds back,
                     std::function<double()> pause);
  CardViews DealerViews(const CardIds& ids) const;

  Node _userFront;
  Node _userBack;
  Node _dealerFront;
  Node _dealerBack;
  Node _userExtra;
  Node _dealerExtra;
  CardViews _extraCards;
  bool _dealerIsSet = false;
  bool _userIsGrey = false;
  CardView* _dropTarget = nullptr;
  // The places of the cards that have slid away from them.
  std::vector<std::pair<const CardView*, Vec2>> _homes;
};

// The pay rows of the side bets, Fortune's from the table chosen in the settings.
class PaiGowPayoutTable {
 public:
  PaiGowPayoutTable(PayoutPanelController& panel, const PayTable<PaigowFortuneWinType>& fortune);

  PayoutSection<PaigowFortuneWinType> fortune;
  PayoutSection<PaigowPushAceHighWinType> pushAceHigh;
  PayoutSection<PaigowEmperorChallengeWinType> emperor;
  PayoutSection<PaigowInsurranceWinType> insurance;
  PayoutSection<PaigowLucky8sWinType> lucky8s;
  PayoutSection<PaigowJokoloWinType> jokolo;
};

}  // namespace quenby
