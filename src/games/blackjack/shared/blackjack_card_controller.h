// The cards of a blackjack table: the dealer's row and the player's hands, each on a HandPlace,
// where it stays centred as it grows, or grows to the right from its first card, and which knows
// how far its cards reach. The dealer's place is named dealerCards.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "table/cards/base_card_controller.h"

namespace quenby {

class BlackjackCardController : public BaseCardController {
 public:
  // A pot is a hand's position in `handNames`.
  BlackjackCardController(Node scene, std::initializer_list<std::string_view> handNames);

  // Deals two cards to pot 0 and two to the dealer, and turns all but the hole card.
  Sequence AnimStartGame(CardIds userCards, CardIds dealerCards);
  // Deals each pot its cards, pot after pot, then the dealer's, and turns all but those of the
  // dealer's past `dealerFaceUp` as the last lands. `inTurn`, the pots take one card at a time
  // across them, each turned as it lands.
  Sequence AnimDeal(std::vector<std::pair<int, CardIds>> pots, CardIds dealerCards,
                    size_t dealerFaceUp, bool inTurn = false);
  // Sends the dealer's cards away and deals these in their place, the first face up.
  Sequence ReplaceDealerCards(CardIds dealerCards);
  // Exchanges the last cards of two pots: the first lifts, the other drops a little, they cross
  // and settle, a card move each.
  Sequence AnimSwapLastCards(int pot, int otherPot);
  // These two deal a card and turn it over, and end once its face shows.
  Sequence DealUserCard(int pot, int id) { return AddCardToPot(_hands.at(pot), id); }
  Sequence DealDealerCard(int id) { return AddCardToPot(_dealer, id); }
  // Brings the dealer's second card from the shoe, which lands as a drawn card does and begins to
  // turn a tenth of a card move after it has landed; the sequence ends as it begins to turn.
  Sequence LayHoleCard(int id);
  // Whether a row closes up after a drawn card lands as slowly as a card moves, where it takes a
  // tenth of a second by default. The card turns a tenth after the row begins to close either way.
  void SetClosesUpAtCardPace(bool atCardPace) { _closesUpAtCardPace = atCardPace; }
  // Whether a card drawn to the dealer lands in its place at once, the row then making room for
  // it, where it lands half a step further out by default.
  void SetDealerCardLandsInPlace(bool inPlace) { _dealerCardLandsInPlace = inPlace; }
  // Whether a hand that is out takes its tint at the table's pace, where it takes half a second
  // whatever the speed by default.
  void SetBustedTintAtTablePace(bool atTablePace) { _bustedTintAtTablePace = atTablePace; }
  // Moves a pair apart, one card to each of two empty pots; the second sets off `secondAfter`
  // seconds after the first. Each card is heard as it sets off when `isHeard`.
  void AnimSplitCard(int pot, int firstPot, int secondPot, double secondAfter = 0,
                     bool isHeard = false);

  // Turns the dealer's cards past the first that still lie face down, a frame from now, and
  // pauses a moment after each of them, face down or not. The table that waits for it runs the
  // sequence.
  Sequence AnimShowDealerCard();
  void ShowDealerCard() { AnimShowDealerCard(); }
  // Turns the hole card at once, where it still lies face down.
  void ShowDealer2ndCard();
  // Whether the dealer's second card lies on the table face up.
  bool IsDealerCardShown() const { return HasHoleCard() && !_dealer.cards[1]->IsCardBack(); }
  // A table may deal the dealer's second card only once it is wanted.
  bool HasHoleCard() const { return _dealer.cards.size() > 1; }
  // Lifts the hole card for a look, and then turns it or puts it back: about 2.2 s to a blackjack,
  // 2.9 s to a card put back, times the speed. Burn 20 holds the card up a moment longer.
  Sequence AnimateCheckBjDealer(bool isBlackjack, bool isBurn20 = false);

  // Dims the table, then lights the aces of one hand.
  Sequence HighLightCard(int pot);
  // Frames the cards of one hand that have these ids and dims its others, card by card.
  Sequence ShowHighestCards(int pot, CardIds ids);
  // The same for the dealer's cards.
  Sequence ShowHighestDealerCards(CardIds ids);
  // Colours the cards of a hand that is out of play, bust or given up, until they are swept. A card
  // dealt to the hand later keeps its own colour.
  void ShowBustedSurrenderCard(int pot);
  // The same for a hand of this value if it is bust.
  void ShowIfBusted(int pot, const BlackjackHandRank& rank);
  // Frames the cards on the table that have these ids, and dims the others.
  void MarkCardsOnTable(const CardIds& ids, bool isWin) { MarkCards(CardsOnTable(), ids, isWin); }
  // Dims the cards of a hand made from the table's, one by one, and a moment later frames those of
  // `framed` one by one, in their order.
  Sequence AnimShowHandOnTable(CardIds cards, CardIds framed, bool isWin);
  // Returns those cards to their usual look one by one.
  Sequence AnimDismissHandOnTable(CardIds cards);

 private:
  struct Hand {
    Node place;
    CardViews cards = {};
  };

  static void Clear(Hand& hand);
  CardView* FindOnTable(int id) const;
  Sequence AddCardToPot(Hand& hand, int id, bool turns = true);
  // Deals a card to its place in a hand that will have `count` cards. Its place is told the count
  // first, and answers how far apart the cards lie.
  CardView& Deal(Hand& hand, int id, size_t count);
  Vec2 PlaceIn(const Hand& hand, size_t index, size_t count) const;

  Hand _dealer;
  std::vector<Hand> _hands;
  bool _closesUpAtCardPace = false;
  bool _dealerCardLandsInPlace = false;
  bool _bustedTintAtTablePace = false;
};

}  // namespace quenby
