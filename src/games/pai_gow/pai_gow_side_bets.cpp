/*
 * Decides which win, if any, a hand earns on each side bet. FindSevenStraightFlush runs first, and
 * its answer goes with the ranked seven into Emperor, Lucky8s and Fortune; Jokolo works from the
 * card ids alone, and Insurance and PushAceHigh from ranks. The functions keep no state, and
 * stakes and pays are left to the caller. Where one hand fits several wins, the order of the tests
 * picks the one that counts.
 */
#include "games/pai_gow/pai_gow_side_bets.h"

#include <algorithm>
#include <optional>

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_pickers.h"
#include "cards/card_utils.h"
#include "cards/high_card_flush_hand_ranker.h"
#include "cards/joker.h"

namespace quenby::PaiGowSideBets {
namespace {

using namespace CardHandRank;
using CardUtils::GetBareRank;

// A hand's value is the base of its category plus a rank, so four eights can be matched exactly.
// High-card hands have no base, which is why a bare rank such as Nine stands for nine high.
constexpr int EIGHTS = FOUR_OF_KIND_RANK + CardRankNumber::Eight;
constexpr int NINE_HIGH = CardRankNumber::Nine;
constexpr int ACE_HIGH = CardRankNumber::Ace;

int ValueOf(const SevenRank& seven) {
  return seven.highest.HandRank();
}

// The made hands that Emperor's Challenge and Fortune name alike.
template <class WinType>
std::optional<WinType> MadeHand(int value) {
  // The rank is stripped first, so four of a kind matches whatever its rank. Pairs, two pairs and
  // high cards give nullopt, and the caller decides what they mean.
  switch (GetBareRank(value)) {
    case ROYAL_FLUSH_RANK:
      return WinType::RoyalFlush;
    case STRAIGHT_FLUSH_RANK:
      return WinType::StraightFlush;
    case FOUR_OF_KIND_RANK:
      return WinType::FourKind;
    case FULL_HOUSE_RANK:
      return WinType::FullHouse;
    case FLUSH_RANK:
      return WinType::Flush;
    case THREE_OF_KIND_RANK:
      return WinType::ThreeKind;
    case STRAIGHT_RANK:
      return WinType::Straight;
    default:
      return std::nullopt;
  }
}

}  // namespace

SevenStraightFlush FindSevenStraightFlush(const CardIds& seven) {
  // The run is looked for with the joker transformed, while wild or natural is judged on the cards
  // as passed in.
  if (!Joker::IsSevenCardStraightFlush(Joker::Transform(seven))) return SevenStraightFlush::None;
  return CardUtils::HasJokerRank(seven) ? SevenStraightFlush::Wild : SevenStraightFlush::Natural;
}

// Seven-card runs are tested before the five-card hands, since seven suited cards in sequence also
// hold a five-card straight flush and would otherwise take that lesser name.
PaigowEmperorChallengeWinType Emperor(const SevenRank& seven, SevenStraightFlush run) {
  using enum PaigowEmperorChallengeWinType;
  const int value = ValueOf(seven);
  if (value == FIVE_ACES_RANK) return FiveAce;
  if (run == SevenStraightFlush::Wild) return Wild7SF;
  if (run == SevenStraightFlush::Natural) return Natural7StraightFlush;
  if (const auto made = MadeHand<PaigowEmperorChallengeWinType>(value)) return *made;
  if (value == NINE_HIGH) return NineHigh;
  if (value == CardRankNumber::Ten) return TenHigh;
  if (value == CardRankNumber::Jack) return JackHigh;
  return None;
}

// A straight has no case here and ends as None, unlike in Emperor and Fortune. The joker flag
// matters only for four eights.
PaigowLucky8sWinType Lucky8s(const SevenRank& seven, SevenStraightFlush run, bool hasJoker) {
  using enum PaigowLucky8sWinType;
  const int value = ValueOf(seven);
  if (value == FIVE_ACES_RANK) return FiveAce;
  if (run == SevenStraightFlush::Wild) return Wild7SF;
  if (run == SevenStraightFlush::Natural) return Natural7StraightFlush;
  if (value >= ROYAL_FLUSH_RANK) return RoyalFlush;
  switch (GetBareRank(value)) {
    case STRAIGHT_FLUSH_RANK:
      return StraightFlush;
    case FOUR_OF_KIND_RANK:
      if (value == EIGHTS) return hasJoker ? Four8Joker : Four8;
      return FourKind;
    case FULL_HOUSE_RANK:
      return FullHouse;
    case FLUSH_RANK:
      return Flush;
    case THREE_OF_KIND_RANK:
      return ThreeKind;
    default:
      return None;
  }
}

PaigowInsurranceWinType Insurance(const SevenRank& seven) {
  const int value = ValueOf(seven);
  // Only high-card hands from nine to ace pass, so a pair or better gives None. The offset from
  // nine becomes the enum value: nine high is 0, ten high 1. The enum must therefore list these
  // wins in rank order from 0.
  if (value < NINE_HIGH || value > ACE_HIGH) return PaigowInsurranceWinType::None;
  return static_cast<PaigowInsurranceWinType>(value - NINE_HIGH);
}

std::pair<PaigowJokoloWinType, CardIds> Jokolo(const CardIds& seven) {
  using enum PaigowJokoloWinType;
  const bool hasJoker = CardUtils::HasJokerRank(seven);
  CardIds cards = seven;
  // The joker belongs to neither colour and is left out of the count and of the cards returned.
  std::erase(cards, Card::JOKER_CARD_ID);
  const auto suit = [&](CardSuit s) {
    return HighCardFlushHandRanker::GetListOfSameSuit(s, cards);
  };
  CardIds black = suit(CardSuit::Clubs);
  for (const int id : suit(CardSuit::Spades)) black.push_back(id);
  CardIds red = suit(CardSuit::Hearts);
  for (const int id : suit(CardSuit::Diamonds)) red.push_back(id);
  // Three of each colour, possible beside a joker, goes to red.
  CardIds colour = black.size() > red.size() ? black : red;
  const size_t count = colour.size();
  if (count == 7) return {SevenCards, colour};
  // Joker with six black cards is SixCardPlusJoker; joker with five black and one red is
  // AnyWithJoker. The larger colour is returned even when the bet loses.
  if (hasJoker) return {count == 6 ? SixCardPlusJoker : AnyWithJoker, colour};
  return {None, colour};
}

PaigowFortuneWinType Fortune(const CardIds& seven, const SevenRank& rank, SevenStraightFlush run) {
  using enum PaigowFortuneWinType;
  const int value = ValueOf(rank);
  if (value == FIVE_ACES_RANK) return FiveAce;
  if (run == SevenStraightFlush::Wild) return WildSF;
  if (run == SevenStraightFlush::Natural) return NaturalSF;
  if (value == ROYAL_FLUSH_RANK) {
    const CardIds rest = CardUtils::GetListCardNotInListHighest(rank.highest.GetListCardID(),
                                                                Joker::Transform(seven));
    // The size is checked before either leftover card is indexed. A royal flush with a king and
    // queen of one suit left over is RoyalRM; any other royal goes on to MadeHand.
    if (rest.size() == 2 && CardUtils::GetCardSuit(rest[0]) == CardUtils::GetCardSuit(rest[1]) &&
        CardUtils::HasCardRank(CardRankNumber::King, rest) &&
        CardUtils::HasCardRank(CardRankNumber::Queen, rest)) {
      return RoyalRM;
    }
  }
  if (value >= SUPER_ROYAL_FLUSH_RANK) return None;
  return MadeHand<PaigowFortuneWinType>(value).value_or(None);
}

PaigowPushAceHighWinType PushAceHigh(const SevenRank& dealer, const SevenRank& user,
                                     bool dealerHasJoker) {
  using enum PaigowPushAceHighWinType;
  // The value alone is not enough: the dealer's highest hand must also list a card of ace rank, or
  // the bet loses whatever the player holds.
  if (ValueOf(dealer) != ACE_HIGH ||
      !CardUtils::ContainsCardRank(ACE_HIGH, dealer.highest.ListCard())) {
    return Loss;
  }
  // Asked before the joker, so two ace-high hands give BothAceHigh whether or not the dealer has
  // it.
  if (ValueOf(user) == ACE_HIGH) return BothAceHigh;
  return dealerHasJoker ? DealerAceHighJoker : DealerAceHighNoJoker;
}

}  // namespace quenby::PaiGowSideBets
