// The joker of a 53-card pack, wild only where it completes a straight, a flush or a straight
// flush, and otherwise an ace. A hand is valued with the joker replaced by the card it plays as.
#pragma once

#include "cards/card.h"
#include "cards/card_hand.h"

namespace quenby::Joker {

// The card the joker plays as beside `others` (which hold no joker), named by the first rule that
// fits, in this order: the ace of spades for five aces when `fourAces`; the card that completes a
// straight flush; the ace of spades where three aces, two aces and two pairs or a full house are
// held; the card that completes a flush, then a straight; else the first ace not held. This is how
// the house sets its cards. The choice goes to the information log.
int PlayAs(const CardIds& others, bool fourAces);

// The list with its joker replaced by the card it plays as, which stands last; the list itself
// when it holds no joker. The card is the best one for the hand: the rules' card, unless another
// makes a better hand (a seven-card straight flush above all), an ace for any hand, another card
// only for a straight, a flush or a straight flush. The four-aces rule reads the list's own aces,
// and the choice goes to the information log.
CardIds Transform(CardIds listCard, int* playedAs = nullptr);

// The best five of up to seven ids, a joker among them played.
CardHand Rank(const CardIds& listCard);

// Seven cards of one suit in consecutive ranks, the ace high or low; the joker already played.
bool IsSevenCardStraightFlush(const CardIds& listCard);

}  // namespace quenby::Joker
