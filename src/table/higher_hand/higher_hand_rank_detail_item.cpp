/*
 * Fills one entry of the list of better hands. The constructor writes the chance and the hand's
 * name, then draws the player's hand with the cards picked by CardsThatCount lit and the others
 * dimmed. The cards that would complete the hand are not made until their strip is opened, and
 * then one at a time. `_shownCount` remembers how many exist, so opening the strip again adds to
 * it and does not start over.
 */
#include "table/higher_hand/higher_hand_rank_detail_item.h"

#include "app/text/money_text.h"
#include "app/widgets/card_view.h"
#include "cards/card_lists.h"
#include "cards/high_card_flush_hand_ranker.h"

namespace quenby {
namespace {

using enum PokerHandType;

constexpr double TIME_SHOW_STRIP = 0.3;
constexpr Vec2 STRIP_AWAY{0, -60};
// From this many possible cards on, the strip starts at its left edge.
constexpr size_t CARDS_FROM_LEFT = 10;
constexpr char GREEN[] = "00FF00";

// Folds the four single-suit flushes into Flush, so that the switches below need one case for them
// all.
PokerHandType WithoutSuit(PokerHandType type) {
  const bool suited =
      type == FlushClub || type == FlushDiamond || type == FlushHeart || type == FlushSpade;
  return suited ? Flush : type;
}

std::string_view HandName(PokerHandType type) {
  switch (WithoutSuit(type)) {
    case RoyalFlush:
      return "Royal Flush";
    case StraightFlush:
      return "Straight Flush";
    case FourOfKind:
      return "Four Of Kind";
    case FullHouse:
      return "Full House";
    case Flush:
      return "Flush";
    case Straight:
      return "Straight";
    default:
      return "";
  }
}

CardView& AddCard(Node row, int id) {
  CardView& card = CardView::Create(row);
  card.SetFlat(true);
  card.SetID(id);
  card.ShowNoAnim();
  return card;
}

}  // namespace

HigherHandRankDetailItem::HigherHandRankDetailItem(Node node, PokerHandType handType,
                                                   const CardIds& hand, CardIds possibleCards,
                                                   size_t cardsLeft)
    : View(node), _possibleCards(std::move(possibleCards)) {
  // The parameter has been moved from by now, so the count must come from the member. With 9
  // possible cards among 45 left, the chance is 9 / 45, a fifth.
  const std::string chance =
      Utility::ConvertToPercentString(_possibleCards.size(), cardsLeft) + "%";
  Find<Text>("chance").SetText("You have " + Utility::InsertColorToText(chance, GREEN) +
                               " to have a\n" +
                               Utility::InsertColorToText(HandName(handType), GREEN));

  const CardIds counting = CardsThatCount(handType, hand);
  for (const int id : hand) {
    CardView& card = AddCard(Find("handCards"), id);
    CardUtils::HasCardID(id, counting) ? card.DoHightLightEffect(true)
                                       : card.DoBlackoutEffect(false);
  }
  OnClick("showPossible", [this] { OnClickPossibleCard(); });
  OnClick("closePossible", [this] { OnClickClosePossibleCard(); });
}

CardIds HigherHandRankDetailItem::CardsThatCount(PokerHandType handType, const CardIds& hand) {
  switch (WithoutSuit(handType)) {
    case RoyalFlush:
    case StraightFlush:
    case Straight:
      return HighCardFlushHandRanker::FindHighestStraight(hand, true);
    case FourOfKind:
    case FullHouse: {
      CardIds matched;
      // Every rank held at least twice counts in full: 9 9 9 K K 4 gives the nines and the kings
      // and leaves out the 4. Four of a kind uses the same rule, so there too a second pair is lit
      // beside the first.
      for (const auto& [rank, cards] : CardUtils::FindListRank(hand)) {
        if (cards.size() > 1) matched.insert(matched.end(), cards.begin(), cards.end());
      }
      return matched;
    }
    case Flush: {
      const HighCardFlushCardHand ranked = HighCardFlushHandRanker::CalculateHandRank(
          HighCardFlushCardHand(CardUtils::GetListCardFromId(hand)));
      return CardUtils::GetListCardIdFromCard(ranked.HighestFlush());
    }
    // With nothing counting, the constructor dims the whole hand.
    default:
      return {};
  }
}

Sequence HigherHandRankDetailItem::OnClickPossibleCard() {
  Find("possibleCards").Set("centred", _possibleCards.size() < CARDS_FROM_LEFT);
  _strip.SetActive(true);
  // The strip is put at the start of its way in first, so that the fade and the slide below have
  // somewhere to come from.
  _strip.SetAlpha(0);
  _strip.SetOffset(STRIP_AWAY);
  Fade(_strip, 1, TIME_SHOW_STRIP);
  Shift(_strip, {}, TIME_SHOW_STRIP);
  // The count moves on before the wait, so a run started while another waits takes the next card
  // and none is made twice. If 5 of 12 cards exist, a new run begins at index 5.
  while (_shownCount < _possibleCards.size()) {
    AddCard(Find("possibleCards"), _possibleCards[_shownCount++]);
    co_await Wait(0.05);
  }
}

void HigherHandRankDetailItem::OnClickClosePossibleCard() {
  Shift(_strip, STRIP_AWAY, TIME_SHOW_STRIP / 2);
  // Switched off only after the fade, as doing it at once would cut the closing animation short.
  Fade(_strip, 0, TIME_SHOW_STRIP / 2).Then([this] { _strip.SetActive(false); });
}

}  // namespace quenby
