// The working state of one house-way setting and the moves that every way's rules are made of.
// Cards are named by their dealt id, the joker by 52 wherever it stands; two views read a card's
// face: the working view plays the joker as its card, the joker-as-ace view as an ace.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/card_hand.h"
#include "games/pai_gow/house_way/house_way.h"

namespace quenby::house_way {

using Tokens = CardIds;

enum class View { Work, JokerAce };

struct Pair {
  Tokens cards;
  int rank;  // with the ace high
};

class Setter {
 public:
  Setter(PaiGowAiType way, const CardIds& front, const CardIds& back);

  HouseWaySetting Run();
  SevenRank Rank() const { return {_best, _reportedJoker}; }

  PaiGowAiType Way() const { return _way; }
  const Tokens& Work() const { return _work; }
  const Tokens& JokerAce() const { return _jokerAce; }
  PokerHandType Category() const;

  int Id(int token, View view = View::Work) const;
  CardIds Ids(const Tokens& tokens, View view = View::Work) const;
  int RankOf(int token, View view = View::Work) const;
  // The tokens of `from` that show these ids in the view, each taken once.
  Tokens Pick(const CardIds& ids, const Tokens& from, View view = View::Work) const;
  static Tokens Without(const Tokens& list, const Tokens& leaving);
  static bool Holds(const Tokens& list, int token);

  // The cards that make the best five, without kickers, ascending; and the rest of the seven.
  Tokens CategoryCards() const;
  Tokens Others() const { return Without(_work, CategoryCards()); }
  // Ranks held exactly twice, ascending.
  std::vector<Pair> Pairs(const Tokens& list, View view) const;
  bool HasRank(const Tokens& list, int rank, View view) const;
  int CountRank(const Tokens& list, int rank, View view) const;
  // The best two by category (a pair before single cards), ascending.
  Tokens BestTwo(const Tokens& list, View view = View::Work) const;
  Tokens HighestTwo(const Tokens& list, View view = View::Work) const;
  CardHand Value(const Tokens& tokens, View view = View::Work) const;

  void Heading(std::string text) { _headings.push_back(std::move(text)); }
  void Sentence(std::string text) { _sentences.push_back(std::move(text)); }
  void ClearSentences() { _sentences.clear(); }
  // The setting pauses for a frame at this step; the frames add up over the whole setting.
  void WaitFrames(int count = 1) { _frames += count; }
  size_t HeadingCount() const { return _headings.size(); }
  size_t SentenceCount() const { return _sentences.size(); }

  const Tokens& Front() const { return _front; }
  void ToFront(const Tokens& tokens);
  void ToBack(const Tokens& tokens);
  // Every card of the seven not yet placed, in working order.
  void FillBack();
  void FillFront();

  // The pairs apart, the lower in front; or together, the two highest singletons in front.
  void SplitPairs(const Pair& higher, const Pair& lower);
  void KeepPairs(const Tokens& singletons, View view);
  void ThreePair(const std::vector<Pair>& pairs);
  // The best front that leaves a straight or better behind.
  void CompleteBackSearch();
  // Every five of the seven that makes a straight or better, other than `straightFlush`.
  // Valued in batches, with a frame between them.
  std::vector<Tokens> Alternatives(const Tokens& straightFlush);
  // A straight or flush in place of the straight flush when that lifts the front to `minRank`
  // (or an ace and `minRank`). Places nothing when no alternative qualifies.
  bool SplitStraightFlush(const Tokens& straightFlush, int minRank, bool aceRequire);

 private:
  struct Search {
    Tokens front;
    Tokens back;
    int backJoker;  // -1 when the joker is not behind
  };
  // The fronts of the dealt seven that beat the made hand's own front and leave a straight.
  // Spread over frames: one after every second starting card and one for each better front.
  std::optional<Search> FrontSearch(int frontJoker);
  void Prepare();
  void Common(PokerHandType type);
  void Routine(PokerHandType type);
  std::vector<PaiGowMove> Moves() const;

  PaiGowAiType _way;
  Tokens _dealtFront;
  Tokens _dealtBack;
  Tokens _dealt;
  Tokens _work;
  Tokens _jokerAce;
  int _workJoker = -1;
  int _aceJoker = 0;
  int _reportedJoker = -1;
  CardHand _best;
  Tokens _front;
  Tokens _back;
  std::vector<std::string> _headings;
  std::vector<std::string> _sentences;
  int _frames = 0;
};

// Each way's rules for the categories that the ways set differently.
void SetTwoPair(Setter& setter);
void SetMadeHand(Setter& setter, PokerHandType type);
void SetFullHouse(Setter& setter);
void SetFourOfKind(Setter& setter);

// The way's two-pair rule. `singletons` are read in `view`; `withMadeHand` tells the rule that a
// straight or flush stands behind the pairs.
void TwoPairRule(Setter& setter, const Pair& higher, const Pair& lower, const Tokens& singletons,
                 View view, bool withMadeHand = false);
// The two biggest of two or three pairs, the higher first.
std::pair<Pair, Pair> TwoBiggest(const std::vector<Pair>& pairs);
// The singletons of two pairs, as the way reads them.
std::pair<Tokens, View> Singletons(const Setter& setter, const Pair& higher, const Pair& lower);

}  // namespace quenby::house_way
