/*
 * Sets one dealt seven by a way's rules, from reading the joker to listing the swaps. The
 * constructor sorts the cards and ranks the best hand; Run then settles the simple categories
 * itself and passes the others to the way's rules, first trying a better front for straights and
 * flushes. The rules build on the same working cards, joker face and best hand, so code that
 * rearranges one must refresh the others. Placed cards add up in the front and back lists, so an
 * object serves a single Run.
 */
#include "games/pai_gow/house_way/setter.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "cards/card_hand_comparer.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_pickers.h"
#include "cards/card_utils.h"
#include "cards/joker.h"
#include "engine/core/log.h"

namespace quenby::house_way {
namespace {

using namespace CardHandRank;
constexpr int JOKER = Card::JOKER_CARD_ID;
constexpr int ACE = CardRankNumber::Ace;
constexpr int ACE_OF_CLUBS = 1;

// These types get a search for a better front before their rules run; full houses and fours of a
// kind go straight to theirs.
bool IsMadeHand(PokerHandType type) {
  using enum PokerHandType;
  return type == RoyalFlush || type == StraightFlush || type == Flush || type == Straight;
}

// A draw does not count as beating, so in a search the first of several equal candidates is kept.
bool Beats(const CardHand& first, const CardHand& second) {
  return CardHandComparer::ComparePokerRank(first, second) == CardHandCompareResult::Win;
}

// The rules that set the hand, on the error log, the first as the primary rule when a second
// follows it.
void LogRules(const std::vector<std::string>& headings, const std::vector<std::string>& sentences) {
  // Both lists are indexed below, so an empty one ends the call.
  if (headings.empty() || sentences.empty()) return;
  if (headings.size() >= 2 && sentences.size() >= 2) {
    Log::Error("Primary rule: " + headings[0] + "\n" + sentences[0] + "\nSub rule: " + headings[1] +
               "\n" + sentences[1]);
  } else {
    Log::Error(headings[0] + "\n" + sentences[0] + "\n");
  }
}

void LogMoves(const std::vector<PaiGowMove>& moves) {
  std::string line = "List Move: ";
  for (const PaiGowMove& move : moves) {
    line += std::to_string(move.originCard) + ":" + std::to_string(move.destinationCard) + "\t";
  }
  Log::Info(line);
}

// Takes its lists by value, so the sorting leaves the callers' order untouched.
bool SameCards(Tokens first, Tokens second) {
  std::ranges::sort(first);
  std::ranges::sort(second);
  return first == second;
}

}  // namespace

// The simple strategy is replaced here once, so Way never returns it and the rules need no case of
// their own for it.
Setter::Setter(PaiGowAiType way, const CardIds& front, const CardIds& back)
    // The simple strategy plays the first way's rules.
    : _way(way == PaiGowAiType::SimpleStrategy ? PaiGowAiType::Canterbury : way),
      _dealtFront(front),
      _dealtBack(back) {
  // Front cards come first in the dealt list. FrontSearch walks this order, so it also decides
  // which of two equally good fronts is kept.
  _dealt = front;
  _dealt.insert(_dealt.end(), back.begin(), back.end());
  Prepare();
}

void Setter::Prepare() {
  // The exchange sort decides which of two equal cards a rule takes; the joker, sorted first,
  // moves to the end where the card it plays as would stand.
  _work = CardHandRanker::Sorted(_dealt, true);
  const bool hasJoker = Holds(_work, JOKER);
  std::erase(_work, JOKER);
  // Unlike the working list, this one keeps the dealt order, with the joker moved to the end.
  _jokerAce = Without(_dealt, {JOKER});
  if (hasJoker) {
    // Copied while the joker is out of the list, so that PlayAs judges the six natural cards
    // alone.
    const CardIds others = _work;
    const bool fourAces = CardUtils::CountRank(others, ACE) >= 4;
    _workJoker = Joker::PlayAs(others, fourAces);
    // Kept apart from the working face, which Run and CompleteBackSearch may change when the joker
    // moves to the front.
    _reportedJoker = _workJoker;
    // The joker's ace takes id 0, or id 1 when card 0 was dealt, so that it does not repeat that
    // card.
    _aceJoker = Holds(_dealt, 0) ? ACE_OF_CLUBS : 0;
    _work.push_back(JOKER);
    _jokerAce.push_back(JOKER);
  }
  _best = CardHandRanker::CalculateHandRankFromListCardID(Ids(_work));
}

PokerHandType Setter::Category() const {
  return CardHandRanker::FindHandTypeFromHand(_best);
}

// Only the joker depends on the view; any other card is its own id.
int Setter::Id(int token, View view) const {
  if (token != JOKER) return token;
  return view == View::Work ? _workJoker : _aceJoker;
}

CardIds Setter::Ids(const Tokens& tokens, View view) const {
  CardIds ids;
  for (const int token : tokens) ids.push_back(Id(token, view));
  return ids;
}

int Setter::RankOf(int token, View view) const {
  return CardUtils::GetCardRankNumber(Id(token, view));
}

// The result follows the order of the ids. An id that no card shows is skipped, so fewer cards may
// come back than were asked for. Each match is removed from the copy, so a repeated id must find a
// second card. If the joker plays as card 1, asking for id 1 returns 52.
Tokens Setter::Pick(const CardIds& ids, const Tokens& from, View view) const {
  Tokens left = from;
  Tokens picked;
  for (const int id : ids) {
    const auto found = std::ranges::find_if(left, [&](int token) { return Id(token, view) == id; });
    if (found == left.end()) continue;
    picked.push_back(*found);
    left.erase(found);
  }
  return picked;
}

Tokens Setter::Without(const Tokens& list, const Tokens& leaving) {
  Tokens kept;
  for (const int token : list) {
    if (!Holds(leaving, token)) kept.push_back(token);
  }
  return kept;
}

bool Setter::Holds(const Tokens& list, int token) {
  return std::ranges::find(list, token) != list.end();
}

// Reads the best hand against the working list, so the two must belong together. Whoever rebuilds
// the list has to set the best hand again before this is called.
Tokens Setter::CategoryCards() const {
  return Pick(CardHandRanker::GetHighestCards(Ids(_work), _best), _work);
}

std::vector<Pair> Setter::Pairs(const Tokens& list, View view) const {
  std::vector<Pair> pairs;
  for (const CardIds& ids : CardUtils::FindListPair(Ids(list, view), true)) {
    pairs.push_back({Pick(ids, list, view), CardUtils::GetCardRankNumber(ids.front())});
  }
  return pairs;
}

bool Setter::HasRank(const Tokens& list, int rank, View view) const {
  return CountRank(list, rank, view) > 0;
}

int Setter::CountRank(const Tokens& list, int rank, View view) const {
  return static_cast<int>(
      std::ranges::count_if(list, [&](int token) { return RankOf(token, view) == rank; }));
}

Tokens Setter::BestTwo(const Tokens& list, View view) const {
  return Pick(CardUtils::FindFirstNCardHighest(Ids(list, view), 2), list, view);
}

Tokens Setter::HighestTwo(const Tokens& list, View view) const {
  return Pick(CardUtils::FindFirstTwoCardHighestByRank(Ids(list, view)), list, view);
}

CardHand Setter::Value(const Tokens& tokens, View view) const {
  return CardHandRanker::CalculateHandRankFromListCardID(Ids(tokens, view));
}

void Setter::ToFront(const Tokens& tokens) {
  _front.insert(_front.end(), tokens.begin(), tokens.end());
}

void Setter::ToBack(const Tokens& tokens) {
  _back.insert(_back.end(), tokens.begin(), tokens.end());
}

// Call it once the front is complete, because whatever is still unplaced goes behind, including a
// card meant for the front.
void Setter::FillBack() {
  ToBack(Without(Without(_work, _front), _back));
}

void Setter::FillFront() {
  ToFront(Without(Without(_work, _front), _back));
}

void Setter::SplitPairs(const Pair& higher, const Pair& lower) {
  ToFront(lower.cards);
  ToBack(higher.cards);
  FillBack();
}

// The pairs are not placed by name: they end up behind because only singletons went to the front.
void Setter::KeepPairs(const Tokens& singletons, View view) {
  ToFront(HighestTwo(singletons, view));
  FillBack();
}

void Setter::ThreePair(const std::vector<Pair>& pairs) {
  Heading("Three pair");
  Sentence("Always play the highest pair in the Low Hand.");
  // The pairs are in ascending order, so the last is the highest. K K 9 9 7 4 4 puts the kings in
  // front and 9 9 4 4 7 behind. The list must not be empty.
  ToFront(pairs.back().cards);
  FillBack();
}

// Tries each two of the seven as the front and keeps the best that beats the present one with a
// complete hand still behind. With 2 5 6 7 8 9 10 the best straight leaves 5 2 in front; moving
// the ten forward leaves five to nine behind and gives 10 2. The argument is the id that the joker
// shows in front. Nothing is placed, and no result means the present front stands.
std::optional<Setter::Search> Setter::FrontSearch(int frontJoker) {
  const Tokens baseBack = CategoryCards();
  const CardHand baseFront = Value(Without(_dealt, baseBack));
  const bool basePair = baseFront.HandRank() >= ONE_PAIR_RANK;
  // Counted over the whole deal, so the answer is the same for each split, even one that moves an
  // ace to the front.
  const bool fourAces = CardUtils::CountRank(Ids(Without(_dealt, {JOKER})), ACE) >= 4;
  const auto frontIds = [&](const Tokens& front) {
    CardIds ids;
    for (const int token : front) ids.push_back(token == JOKER ? frontJoker : token);
    return ids;
  };
  std::optional<Search> best;
  CardHand bestFront;
  for (size_t i = 0; i < _dealt.size(); ++i) {
    for (size_t j = i + 1; j < _dealt.size(); ++j) {
      const Tokens front{_dealt[i], _dealt[j]};
      const CardHand value = CardHandRanker::CalculateHandRankFromListCardID(frontIds(front));
      if (basePair && value.HandRank() < ONE_PAIR_RANK) continue;
      if (!Beats(value, baseFront)) continue;
      const Tokens back = Without(_dealt, front);
      // The joker's card is chosen again for each back, because the four natural cards beside it
      // may need a different one than the full seven did.
      CardIds backIds = Without(back, {JOKER});
      int backJoker = -1;
      if (Holds(back, JOKER)) {
        backJoker = Joker::PlayAs(backIds, fourAces);
        backIds.push_back(backJoker);
      }
      // The limit is the lowest straight, so a higher hand, such as a full house, may also stand
      // behind.
      if (CardHandRanker::CalculateBestValue(backIds) < STRAIGHT_RANK) {
        continue;
      }
      if (!best || Beats(value, bestFront)) {
        // The first front found costs no frame; each later one that replaces it does. The total
        // therefore depends on the dealt order.
        if (best) WaitFrames();
        best = Search{front, back, backJoker};
        bestFront = value;
      }
    }
    // The first, third and fifth cards each end a frame's share of the search.
    if (i % 2 == 0 && i + 1 < _dealt.size()) WaitFrames();
  }
  return best;
}

// Assigns both hands outright, so any card placed before would be lost. Rules call it in place of
// their own placing, not after it.
void Setter::CompleteBackSearch() {
  if (const std::optional<Search> found = FrontSearch(JOKER)) {
    _front = found->front;
    _back = found->back;
    // The new back may need the joker as another card. The working face must change before the
    // back is valued below, or the hand would be ranked with the old card.
    if (found->backJoker >= 0) _reportedJoker = _workJoker = found->backJoker;
    if (Holds(_front, JOKER)) _workJoker = JOKER;
  } else {
    _back = CategoryCards();
    _front = Without(_dealt, _back);
  }
  // The working list now runs back first, and the best hand becomes the one kept behind, so the
  // two still agree for later reads.
  _work = _back;
  _work.insert(_work.end(), _front.begin(), _front.end());
  _best = Value(_back);
  Sentence(
      "Use the highest cards in the front hand while maintaining a complete hand in the back.");
}

// The five rising indexes give each set of cards once, with the joker read as the card it plays.
// The frames are counted even when nothing is found.
std::vector<Tokens> Setter::Alternatives(const Tokens& straightFlush) {
  std::vector<Tokens> found;
  const CardHand given = Value(straightFlush);
  const size_t n = _work.size();
  for (size_t a = 0; a < n; ++a) {
    for (size_t b = a + 1; b < n; ++b) {
      for (size_t c = b + 1; c < n; ++c) {
        for (size_t d = c + 1; d < n; ++d) {
          for (size_t e = d + 1; e < n; ++e) {
            const Tokens five{_work[a], _work[b], _work[c], _work[d], _work[e]};
            const int value = Value(five).HandRank();
            if (value <= STRAIGHT_RANK) continue;
            // Equal rank alone is not enough to drop a five: another set of cards with the same
            // rank still counts as an alternative.
            if (value == given.HandRank() && SameCards(five, straightFlush)) continue;
            found.push_back(five);
          }
        }
      }
    }
  }
  // The 21 fives go in six batches, a frame after each but the last.
  WaitFrames(5);
  return found;
}

bool Setter::SplitStraightFlush(const Tokens& straightFlush, int minRank, bool aceRequire) {
  std::vector<Tokens> candidates = Alternatives(straightFlush);
  // A true answer drops the five. A paired front always stays. With the jack as the limit, Q 4
  // stays when no ace is required and goes when one is; A J stays in both cases, and A 9 only when
  // no ace is required.
  std::erase_if(candidates, [&](const Tokens& five) {
    const Tokens front = Without(_work, five);
    const int low = std::min(RankOf(front[0]), RankOf(front[1]));
    const int high = std::max(RankOf(front[0]), RankOf(front[1]));
    if (low == high) return false;
    return aceRequire ? !(high == ACE && low >= minRank) : high < minRank;
  });
  if (candidates.empty()) return false;
  // The straight flush joins after the filter, so it competes without having to meet the limit. It
  // can still win when its own front is the best.
  candidates.push_back(straightFlush);

  // Taken after the last insertion, because growing the vector could move its contents and leave
  // the pointer stale.
  const Tokens* chosen = &candidates.front();
  for (const Tokens& five : candidates) {
    const CardHand front = Value(Without(_work, five));
    const CardHand chosenFront = Value(Without(_work, *chosen));
    // The front decides first; the hand behind counts only when two fronts draw.
    const auto fronts = CardHandComparer::ComparePokerRank(front, chosenFront);
    if (fronts == CardHandCompareResult::Win ||
        (fronts == CardHandCompareResult::Draw && Beats(Value(five), Value(*chosen)))) {
      chosen = &five;
    }
  }
  const Tokens back = *chosen;
  ToBack(back);
  FillFront();
  const std::string name = CardUtils::GetCardNameFromRank(minRank);
  // Keeping the straight flush also returns true, since the seven are placed and the caller must
  // not search again.
  if (SameCards(back, straightFlush)) {
    Sentence("Keep as the high hand");
  } else if (aceRequire) {
    Sentence("Play Straight or Flush over Straight Flush to improve front hand to an Ace and " +
             name + " or pair");
  } else {
    Sentence("Play Straight or Flush over Straight Flush to improve front hand to " + name +
             " or better");
  }
  return true;
}

void Setter::Common(PokerHandType type) {
  using enum PokerHandType;
  const Tokens& w = _work;
  switch (type) {
    case Highcard:
      Heading("High card");
      Sentence(
          "The second and the third high card will be placed in the Low Hand; the highest and all "
          "remaining cards will be played in the High Hand.");
      // The list is ascending, so index 6 is the highest card. From A Q J 9 7 4 2 the ace goes
      // behind with 2 4 7 9, and Q J goes in front.
      _back = {w[6], w[0], w[1], w[2], w[3]};
      _front = {w[5], w[4]};
      return;
    case OnePair: {
      Heading("One Pair");
      Sentence(
          "Use the highest two single cards in the Low Hand; place the pair and all remaining "
          "cards in the High Hand.");
      const Tokens pair = CategoryCards();
      const Tokens rest = Without(w, pair);
      _back = {pair[0], pair[1], rest[0], rest[1], rest[2]};
      // Five cards remain in ascending order, so the last two are the highest. 8 8 K J 6 4 3 puts
      // K J in front and leaves 8 8 with 3 4 6.
      _front = {rest[3], rest[4]};
      return;
    }
    case ThreeOfKind: {
      Heading("Three Of A Kind");
      Sentence(
          "Always play in high hand. Exception: Split three aces, leaving a pair of aces in the "
          "high hand.");
      const Tokens three = CategoryCards();
      // Three aces are split: A A A K 9 7 4 gives A K in front, and FillBack adds 4 7 9 to the two
      // aces behind.
      if (RankOf(three[0]) == ACE) {
        _back = {three[0], three[1]};
        _front = {three[2]};
        const Tokens others = Without(w, three);
        ToFront(Pick(CardUtils::FindFirstNCardHighestByRank(Ids(others), 1), others));
      } else {
        _back = three;
        // Walks down from the highest card and skips the triple. Four other cards exist, so two
        // are found before index 0 is needed, and stopping at 1 keeps the unsigned index from
        // wrapping.
        for (size_t i = w.size() - 1; i >= 1 && _front.size() < 2; --i) {
          if (!Holds(_back, w[i])) _front.push_back(w[i]);
        }
      }
      FillBack();
      return;
    }
    case TwoPair:
      // Run sends two pair here only when there are three of them; exactly two go to the way's own
      // rule.
      ThreePair(Pairs(w, View::Work));
      return;
    case FiveAce: {
      Heading("Five Aces");
      const bool keepAcesInFront =
          _way == PaiGowAiType::Canterbury || _way == PaiGowAiType::SantaAna;
      Sentence(keepAcesInFront ? "Always play a pair of Aces in the Low hand."
                               : "Split unless pair of Kings can be played in front.");
      // Five aces and two kings make up the seven, so once the aces are behind, FillFront has just
      // the kings to place.
      if (!keepAcesInFront && CountRank(w, CardRankNumber::King, View::Work) >= 2) {
        ToBack(CategoryCards());
        FillFront();
      } else {
        const CardIds aces = _best.GetListCardID();
        // The ids come from the ranked hand, where the joker shows the card it plays, so Pick is
        // needed to get the dealt card back. The other three aces go behind.
        ToFront(Pick({aces[0], aces[1]}, w));
        FillBack();
      }
      return;
    }
    default:
      return;
  }
}

void Setter::Routine(PokerHandType type) {
  using enum PokerHandType;
  // Every way but the first opens with a frame's pause.
  if (_way != PaiGowAiType::Canterbury) WaitFrames();
  if (type == TwoPair) return SetTwoPair(*this);
  if (type == FullHouse) return SetFullHouse(*this);
  if (type == FourOfKind) return SetFourOfKind(*this);
  // Straights and flushes arrive here after the search in Run, which may have changed their type;
  // a back that became a full house is caught above.
  SetMadeHand(*this, type);
}

// The nth card that leaves the front trades with the nth that leaves the back. A dealt front of 3
// and 8 set as 8 and 20 gives one swap, 3 for 20. Nothing is listed when the arrangement already
// agrees.
std::vector<PaiGowMove> Setter::Moves() const {
  const Tokens leavingFront = Without(_dealtFront, _front);
  const Tokens leavingBack = Without(_dealtBack, _back);
  std::vector<PaiGowMove> moves;
  for (size_t k = 0; k < std::min(leavingFront.size(), leavingBack.size()); ++k) {
    moves.push_back({leavingFront[k], leavingBack[k]});
  }
  return moves;
}

HouseWaySetting Setter::Run() {
  using enum PokerHandType;
  PokerHandType type = Category();
  // The best five of three pairs rank as two pair, so the third pair shows only by counting over
  // the seven.
  const bool threePair = type == TwoPair && Pairs(_work, View::Work).size() == 3;
  if (type == ThreeOfKind || type == OnePair || type == Highcard || type == FiveAce || threePair) {
    Common(type);
  } else {
    if (IsMadeHand(type)) {
      // The joker is tried as an ace in front. A hit rearranges the working state but places
      // nothing, so the rules still decide the setting.
      if (const std::optional<Search> found = FrontSearch(ACE_OF_CLUBS)) {
        if (found->backJoker >= 0) _reportedJoker = _workJoker = found->backJoker;
        if (Holds(found->front, JOKER)) _workJoker = ACE_OF_CLUBS;
        _work = found->back;
        _work.insert(_work.end(), found->front.begin(), found->front.end());
        // The best hand now covers only the new back, and the type is read again from it, because
        // moving cards forward can turn one kind of hand into another.
        _best = Value(found->back);
        type = Category();
      }
    }
    Routine(type);
  }
  // Each path above has to place two cards in front and five behind. The check is absent when
  // assertions are turned off.
  assert(_front.size() == 2 && _back.size() == 5);
  LogRules(_headings, _sentences);
  HouseWaySetting setting;
  setting.front = _front;
  setting.back = _back;
  setting.jokerPlayAsID = _reportedJoker;
  setting.highest = _best;
  setting.moves = Moves();
  LogMoves(setting.moves);
  setting.headings = _headings;
  setting.sentences = _sentences;
  setting.frames = _frames;
  return setting;
}

// Needs at least two pairs in ascending order. Fours, nines and kings give kings and nines; of two
// pairs, the second comes first.
std::pair<Pair, Pair> TwoBiggest(const std::vector<Pair>& pairs) {
  return {pairs[pairs.size() == 3 ? 2 : 1], pairs[pairs.size() == 3 ? 1 : 0]};
}

}  // namespace quenby::house_way
