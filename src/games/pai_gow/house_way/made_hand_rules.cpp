// Straights, flushes, straight flushes and royal flushes: when a way's pair rules take over, when
// the whole hand stays behind, and when a straight flush gives way so that the front improves.
#include <algorithm>

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_pickers.h"
#include "games/pai_gow/house_way/setter.h"

namespace quenby::house_way {

// Declared here because setter.h does not list it. MgmGrandRules hands over with the five full
// house cards and the view in which they were picked, since the joker counts as an ace there.
void MgmGrandFullHouse(Setter& setter, const Tokens& fullHouse, View view);

namespace {

using enum PokerHandType;
using enum PaiGowAiType;
constexpr int ACE = CardRankNumber::Ace;
constexpr int KING = CardRankNumber::King;

// The default stands for the straight, so a type outside the four made hands would be headed as
// one.
const char* CategoryName(PokerHandType type) {
  switch (type) {
    case RoyalFlush:
      return "Royal Flush";
    case StraightFlush:
      return "Straight Flush";
    case Flush:
      return "Flush";
    default:
      return "Straight";
  }
}

// The pairs of the joker-as-ace seven, which most of these rules read.
std::vector<Pair> AcePairs(const Setter& setter) {
  // This view can find pairs that the working view does not. With A K K Q Q J and the joker
  // playing the ten of a straight, the joker read as an ace gives three pairs: aces, kings and
  // queens.
  return setter.Pairs(setter.JokerAce(), View::JokerAce);
}

// Singletons returns the cards together with the view they must be read in. Both go on to
// TwoPairRule, because the joker has a different face in each view.
void ApplyTwoPair(Setter& setter, const Pair& higher, const Pair& lower,
                  bool withMadeHand = false) {
  const auto [singletons, view] = Singletons(setter, higher, lower);
  TwoPairRule(setter, higher, lower, singletons, view, withMadeHand);
}

// Needs at least two pairs. The list comes in ascending order, and TwoBiggest turns it round so
// that the higher pair goes first; a third, lowest pair is left among the other cards.
void ApplyTwoPair(Setter& setter, const std::vector<Pair>& pairs, bool withMadeHand = false) {
  const auto [higher, lower] = TwoBiggest(pairs);
  ApplyTwoPair(setter, higher, lower, withMadeHand);
}

// SplitStraightFlush places nothing when it returns false, so the search still starts from an
// unset hand. When it returns true the seven are already placed and a search would overwrite them.
void SplitOrSearch(Setter& setter, int minRank, bool aceRequire) {
  if (!setter.SplitStraightFlush(setter.CategoryCards(), minRank, aceRequire)) {
    setter.CompleteBackSearch();
  }
}

bool HoldsJoker(const Pair& pair) {
  return Setter::Holds(pair.cards, Card::JOKER_CARD_ID);
}

// Fewer than two pairs keep the complete hand behind. Three pairs take the two pair rule here with
// the two biggest, where the ways that use ThreeOrTwoPairs send them to ThreePair.
void CanterburyRules(Setter& setter, PokerHandType type) {
  const std::vector<Pair> pairs = AcePairs(setter);
  if (pairs.size() < 2) return setter.CompleteBackSearch();
  setter.Sentence(type == Flush ? "If two pair are with the flush, the two pair rule will apply."
                  : type == Straight
                      ? "If two pair are with the straight, apply two pair rule"
                      : "If two pair are with the straight/flush, apply two pair rule.");
  // A straight flush names the two pairs before their rule, which names them again.
  if (type == StraightFlush || type == RoyalFlush) setter.Heading("Two Pair");
  ApplyTwoPair(setter, pairs);
}

// The two ways share one path and differ in their wording and in the view they read when fewer
// than two pairs are found.
void FoxwoodsOrBritishColumbia(Setter& setter) {
  const bool british = setter.Way() == BritishColumbia;
  std::vector<Pair> pairs = AcePairs(setter);
  if (pairs.size() == 3) {
    setter.Sentence(british ? "With Three Pairs: Use Three Pairs rule."
                            : "With Three Pair: Play according to two-pair strategy.");
    return setter.ThreePair(pairs);
  }
  if (pairs.size() == 2) {
    setter.Sentence(british ? "With Two Pairs: Use Two Pairs rule."
                            : "With Two Pair: Play according to two-pair strategy.");
    return ApplyTwoPair(setter, pairs);
  }
  // From here the British way reads the joker as the card it plays, so it counts as an ace or as
  // half of a pair only when that card makes it so. The other way goes on reading it as an ace.
  if (british) pairs = setter.Pairs(setter.Work(), View::Work);
  const int aces = british ? setter.CountRank(setter.Work(), ACE, View::Work)
                           : setter.CountRank(setter.JokerAce(), ACE, View::JokerAce);
  const Tokens cards = setter.CategoryCards();
  const bool faces =
      pairs.size() == 1 && pairs[0].rank >= CardRankNumber::Jack && pairs[0].rank <= KING;
  // Alternatives stands first in the test, so its five frames are counted even when the pair or
  // the ace then fails. A split needs another hand to keep behind, a single pair of jacks to kings
  // and exactly one ace.
  if (setter.Alternatives(cards).empty() || !faces || aces != 1) return setter.CompleteBackSearch();
  // With the ace as the least rank, an alternative qualifies when it leaves a pair or an ace in
  // front. This call runs Alternatives again and adds its frames again.
  if (setter.SplitStraightFlush(cards, ACE, false)) {
    // SplitStraightFlush has already written a sentence of its own. It is dropped so that the
    // way's wording stands alone under the heading.
    setter.ClearSentences();
    setter.Sentence(
        "With an Ace and a pair of Kings, Queens, Jacks or 10s, play the Ace in front and pair in "
        "back if front hand can be improved.");
    return;
  }
  setter.CompleteBackSearch();
  // Swaps the search's general sentence for the way's own; the cards it placed stay as they are.
  setter.ClearSentences();
  setter.Sentence(british ? "Play pair in low hand if a Straight, Flush or Straight Flush can be "
                            "preserved in high hand. If not, play the same as No Pair."
                          : "With One Pair: Place highest possible two cards (pair or no pair) in "
                            "front that will leave any complete hand in back.");
}

// The three-pair and two-pair lines that several ways open with. True when one of them set the
// hand.
bool ThreeOrTwoPairs(Setter& setter, const std::vector<Pair>& pairs, const char* twoPairSentence) {
  if (pairs.size() == 3) {
    setter.Sentence("With Three Pairs: Use Three Pairs rule.");
    setter.ThreePair(pairs);
    return true;
  }
  if (pairs.size() != 2) return false;
  setter.Sentence(twoPairSentence);
  ApplyTwoPair(setter, pairs);
  return true;
}

void GreatBritainRules(Setter& setter) {
  const std::vector<Pair> pairs = AcePairs(setter);
  if (ThreeOrTwoPairs(setter, pairs, "With Two Pairs: Use Two Pairs rule.")) return;
  const Tokens others = setter.Others();
  // Pairs lists ranks held exactly twice, so it misses a triple. With a straight flush from five
  // to nine and two more nines it finds no pair, yet the two cards left over are both nines and
  // make a pair for the front.
  const bool pairedOthers =
      others.size() == 2 && setter.RankOf(others[0]) == setter.RankOf(others[1]);
  if (!setter.Alternatives(setter.CategoryCards()).empty() && (pairs.size() == 1 || pairedOthers)) {
    // The joker's id, 52, is above every card rank, so no single high card can reach the limit.
    // Only alternatives that leave a pair in front qualify.
    return SplitOrSearch(setter, Card::JOKER_CARD_ID, false);
  }
  setter.CompleteBackSearch();
}

void SantaAnaRules(Setter& setter, PokerHandType type) {
  // Kept in a local string because ThreeOrTwoPairs takes a plain pointer, and the text has to live
  // until Sentence has stored it.
  const std::string twoPairs = std::string("Always play the ") + CategoryName(type) +
                               ", unless there are two pair, if so apply the two pair rule";
  if (!ThreeOrTwoPairs(setter, AcePairs(setter), twoPairs.c_str())) setter.CompleteBackSearch();
}

// Two or three pairs are tried before the triple, so the triple rule sees only hands with fewer
// than two pairs.
void TrumpPlazaRules(Setter& setter) {
  if (ThreeOrTwoPairs(setter, AcePairs(setter), "With two pair: Use two pair rule.")) return;
  if (CardUtils::HasThreeOfKind(setter.Ids(setter.JokerAce(), View::JokerAce))) {
    setter.Sentence("With three of a kind: Play pair in front.");
    // A straight or flush of five different ranks uses one card of the triple, which leaves the
    // other two. With a straight from five to nine and three nines, two nines go to the front and
    // the straight goes behind.
    setter.ToFront(setter.Others());
    setter.FillBack();
    return;
  }
  setter.CompleteBackSearch();
}

void MgmGrandRules(Setter& setter) {
  // The joker read as an ace can show a full house under a higher hand. With A A K K Q J and the
  // joker as the ten of a royal flush, this view sees three aces and two kings.
  const CardIds aceIds = setter.Ids(setter.JokerAce(), View::JokerAce);
  if (CardUtils::HasThreeOfKind(aceIds) && CardUtils::HasPair(aceIds)) {
    setter.Sentence("WITH FULL HOUSE: Use full house rule");
    setter.WaitFrames();
    const CardHand fullHouse = CardHandRanker::CalculateHandRankFromListCardID(aceIds);
    // The ranker answers in ids, where the joker appears as an ace. Pick turns them back into
    // dealt cards, so the joker is handed on as 52 and not as an ace that was never dealt.
    const Tokens cards = setter.Pick(CardHandRanker::GetHighestCards(aceIds, fullHouse),
                                     setter.JokerAce(), View::JokerAce);
    return MgmGrandFullHouse(setter, cards, View::JokerAce);
  }
  const std::vector<Pair> acePairs = AcePairs(setter);
  if (acePairs.size() == 3) {
    setter.Sentence("With Three Pairs: Use Three Pairs rule.");
    return setter.ThreePair(acePairs);
  }
  if (acePairs.size() == 2) {
    const auto [higher, lower] = TwoBiggest(acePairs);
    // Both pairs must be sixes or lower to count as low: eights and threes go to the two pair
    // rule, sixes and fours go on to the ace test.
    if (higher.rank >= 7 || lower.rank >= 7) {
      setter.Sentence("With two pair: Use two pair rule.");
      return ApplyTwoPair(setter, higher, lower, true);
    }
    setter.Sentence(
        "With two low pair:  play straight or flush unless you can play two low pair in the high "
        "hand with at least an Ace in the low hand.");
    const auto [singletons, view] = Singletons(setter, higher, lower);
    // The ace is looked for in the view that Singletons chose. Without one the made hand stays
    // behind: 2 3 4 4 5 6 6 gives the straight in back and 6 4 in front.
    if (setter.HasRank(singletons, ACE, view)) return ApplyTwoPair(setter, higher, lower, true);
    setter.ToBack(setter.CategoryCards());
    return setter.FillFront();
  }
  // The pair is now read with the joker as the card it plays, so that a pair counted here does not
  // rest on the joker being an ace.
  const std::vector<Pair> pairs = setter.Pairs(setter.Work(), View::Work);
  // A pair made with the joker would leave the back without its straight or flush.
  if (pairs.size() != 1 || HoldsJoker(pairs[0])) return setter.CompleteBackSearch();
  const Pair& pair = pairs[0];
  if (pair.rank < 10 || pair.rank > KING ||
      !setter.HasRank(setter.JokerAce(), ACE, View::JokerAce)) {
    // The limit is above every card rank, so the straight flush gives way only for a pair in
    // front.
    return SplitOrSearch(setter, 114, false);
  }
  if (setter.SplitStraightFlush(setter.CategoryCards(), ACE, false)) return;
  setter.ClearSentences();
  setter.Sentence(
      "With Ace or Joker and pair of 10's, Jacks, Queens or Kings: play Ace or Joker in front hand "
      "and pair in high hand, unless a straight or flush can be maintained with an Ace in the low "
      "hand.");
  setter.ToBack(pair.cards);
  const Tokens& seven = setter.JokerAce();
  // The result is read without a check for the end of the list. That holds because the test above
  // has already found an ace in this same list and view.
  const int ace = *std::ranges::find_if(
      seven, [&](int token) { return setter.RankOf(token, View::JokerAce) == ACE; });
  setter.ToFront({ace});
  const Tokens rest = Setter::Without(Setter::Without(seven, pair.cards), {ace});
  // The highest card left after the pair and the ace joins the ace in front. The other three are
  // then added behind the pair.
  setter.ToFront(setter.Pick(CardUtils::FindFirstNCardHighest(setter.Ids(rest, View::JokerAce), 1),
                             rest, View::JokerAce));
  setter.FillBack();
}

void FourQueensRules(Setter& setter, PokerHandType type) {
  const std::vector<Pair> pairs = AcePairs(setter);
  if (type == Straight) {
    // Two pairs exactly: with three pairs in the joker-as-ace view the straight stays behind and
    // the search picks the front.
    if (pairs.size() != 2) return setter.CompleteBackSearch();
    setter.Sentence("Straight with 2 pair - play the 2 pair rule.");
    return ApplyTwoPair(setter, pairs);
  }
  if (type == Flush) {
    const Tokens cards = setter.CategoryCards();
    // The pair must lie wholly outside the flush cards, or sending it forward would break the
    // flush. With five hearts and two black nines, the nines go in front and FillBack leaves the
    // hearts behind.
    if (pairs.size() == 1 && !HoldsJoker(pairs[0]) &&
        std::ranges::none_of(pairs[0].cards, [&](int t) { return Setter::Holds(cards, t); })) {
      setter.Sentence("5 or 6 card flush with a pair - use the pair as the low hand.");
      setter.ToFront(pairs[0].cards);
      return setter.FillBack();
    }
    if (pairs.size() != 2) return setter.CompleteBackSearch();
    setter.Sentence("Flush with 2 pair - play the 2 pair rule.");
    return ApplyTwoPair(setter, pairs);
  }
  if (type == RoyalFlush) {
    if (pairs.size() < 2) return SplitOrSearch(setter, KING, false);
    setter.Sentence("Royal flush with 2 pair - play the 2 pair rule.");
    return ApplyTwoPair(setter, pairs[1], pairs[0]);
  }
  if (pairs.size() >= 2) {
    const auto [higher, lower] = TwoBiggest(pairs);
    // Tens and jacks are split with the tens in front; aces and fours are split with the fours in
    // front. In both cases the higher pair goes behind with the other cards.
    if (higher.rank == ACE || lower.rank >= 10) {
      setter.Sentence("Split 2 pair 10's and higher, or a pair of aces and any other pair.");
      setter.ToFront(lower.cards);
      return setter.FillBack();
    }
    Tokens singletons =
        Setter::Without(Setter::Without(setter.JokerAce(), higher.cards), lower.cards);
    // The joker counts as the ace in this view. The iterator points into the local list, so the
    // ace is placed before it is erased.
    const auto ace = std::ranges::find_if(
        singletons, [&](int t) { return setter.RankOf(t, View::JokerAce) == ACE; });
    if (ace != singletons.end()) {
      setter.Sentence(
          "Any other two pair with ace - play the 2 pair as high and the ace in the low hand.");
      setter.ToFront({*ace});
      singletons.erase(ace);
      setter.ToFront({singletons.back()});
      setter.ToBack(higher.cards);
      setter.ToBack(lower.cards);
      return setter.FillBack();
    }
  }
  // Reached with fewer than two pairs, or with two that neither split nor have an ace beside them.
  // An alternative has to leave a jack or better, or a pair, in front.
  SplitOrSearch(setter, CardRankNumber::Jack, false);
}

// Writes the matching sentence as it decides, so a true answer must be followed by the two pair
// rule. A false answer leaves no sentence behind.
bool GoldenNuggetPlaysTwoPair(Setter& setter, const std::vector<Pair>& pairs) {
  if (pairs.size() < 2) return false;
  const int aces = setter.CountRank(setter.JokerAce(), ACE, View::JokerAce);
  const auto [higher, lower] = TwoBiggest(pairs);
  // One ace cannot be part of a pair, so it must stand alone. The joker counts as an ace in this
  // tally.
  if (aces == 1) {
    setter.Sentence("Play as two pair if: Any two pair and an Ace singleton");
  } else if (aces >= 2) {
    setter.Sentence("Play as two pair if: Pair of Aces and any other pair.");
  } else if (higher.rank >= CardRankNumber::Jack && lower.rank >= 6) {
    setter.Sentence("Play as two pair if: Pair of Jacks and pair of 6's or higher.");
  } else {
    return false;
  }
  return true;
}

void GoldenNuggetRules(Setter& setter, PokerHandType type) {
  const std::vector<Pair> pairs = AcePairs(setter);
  // The two pair test comes before the type is looked at, so even a straight flush gives way to
  // it.
  if (GoldenNuggetPlaysTwoPair(setter, pairs)) return ApplyTwoPair(setter, pairs);
  if (type == Straight || type == Flush) return setter.CompleteBackSearch();
  SplitOrSearch(setter, CardRankNumber::Jack, false);
}

// Like the test above, this writes its sentence only when it answers true. The last argument is
// false for a royal flush, which then cannot be broken up for two small pairs with an ace.
bool FlamingoHiltonPlaysTwoPair(Setter& setter, const std::vector<Pair>& pairs, bool tenOrLess) {
  if (pairs.size() < 2) return false;
  const auto [higher, lower] = TwoBiggest(pairs);
  if (setter.CountRank(setter.JokerAce(), ACE, View::JokerAce) >= 2) {
    setter.Sentence("Play as two pair if: Aces and any other pair.");
    return true;
  }
  if (higher.rank >= 10 && lower.rank >= 10) {
    setter.Sentence("Play as two pair if: both pairs 10's or over.");
    return true;
  }
  // One pair of tens or better with a smaller one keeps the made hand: queens and fours stop here,
  // while nines and fours go on to the ace test.
  if (higher.rank >= 10) return false;
  // The ace is read in the working view, so the joker serves as one only when it plays as an ace.
  if (!tenOrLess || !setter.HasRank(setter.Work(), ACE, View::Work)) return false;
  setter.Sentence("Play as two pair if: both pairs 10's or under with an ace singleton.");
  return true;
}

void FlamingoHiltonRules(Setter& setter, PokerHandType type) {
  const std::vector<Pair> pairs = AcePairs(setter);
  if (FlamingoHiltonPlaysTwoPair(setter, pairs, type != RoyalFlush)) {
    return ApplyTwoPair(setter, pairs);
  }
  if (type == Straight || type == Flush) return setter.CompleteBackSearch();
  // A straight flush gives way only for a pair or an ace with a jack or better in front. The royal
  // flush below asks for a pair or a king or better.
  if (type == StraightFlush) return SplitOrSearch(setter, CardRankNumber::Jack, true);
  SplitOrSearch(setter, KING, false);
}

}  // namespace

void SetMadeHand(Setter& setter, PokerHandType type) {
  // The heading goes in before any rule adds its own, which keeps the main rule first.
  // ClearSentences leaves headings alone, so it survives a change of wording.
  setter.Heading(CategoryName(type));
  switch (setter.Way()) {
    case Canterbury:
    case SimpleStrategy:  // never seen here: the setter reads it as the first way
      return CanterburyRules(setter, type);
    case Foxwoods:
    case BritishColumbia:
      return FoxwoodsOrBritishColumbia(setter);
    case GreatBritain:
      return GreatBritainRules(setter);
    case SantaAna:
      return SantaAnaRules(setter, type);
    case TrumpPlaza:
      return TrumpPlazaRules(setter);
    case MgmGrand:
      return MgmGrandRules(setter);
    case FourQueens:
      return FourQueensRules(setter, type);
    case GoldenNugget:
      return GoldenNuggetRules(setter, type);
    case FlamingoHilton:
      return FlamingoHiltonRules(setter, type);
  }
}

}  // namespace quenby::house_way
