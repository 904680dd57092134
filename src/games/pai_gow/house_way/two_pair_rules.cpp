// Each way's two-pair rule as a table: the first row whose classes fit gives the sentence and
// whether the pairs stay together behind two singletons or split with the lower pair in front.
#include <algorithm>
#include <array>
#include <span>

#include "cards/card_pickers.h"

#include "games/pai_gow/house_way/setter.h"

namespace quenby::house_way {
namespace {

// The rows test these classes for equality alone, so nothing depends on the order of the
// enumerators.
enum class PairClass { Low, Medium, High, Ace };
using enum PairClass;

// What the rows may ask about a hand, gathered once by TwoPairRule. The aces and the three faces
// are read from the singletons in the view that came with them, while `kingOutsidePairs` is read
// from the working seven, so the two king flags can differ.
struct Facts {
  PairClass high;
  PairClass low;
  int highRank;
  int lowRank;
  int aces;  // among the singletons
  bool king;
  bool queen;
  bool jack;
  bool kingOutsidePairs;  // a king in the working seven that belongs to neither pair

  bool Ace() const { return aces > 0; }
  // Neither a ten nor an ace is a face, so A-10-4 fails a test for an ace with a face and A-J-4
  // passes it.
  bool Face() const { return king || queen || jack; }
};

// Split alone goes on past the switch in TwoPairRule; the other two finish the hand inside it.
enum class Place { Split, Together, AceInFront };

// `place` is asked after `applies` has accepted the hand, so it may rely on what that test proved.
// Both are plain function pointers, so a lambda in a table must capture nothing.
struct Row {
  bool (*applies)(const Facts&);
  const char* sentence;  // none: the rule splits without a word of its own
  Place (*place)(const Facts&);
};

struct Way {
  PairClass (*classOf)(int rank);
  const char* heading;
  std::span<const Row> rows;
};

// The bounds are inclusive, and the same pair can change class between ways: tens are High under
// Classes<5, 9> but Medium under Classes<6, 10>.
template <int LowTop, int MediumTop>
PairClass Classes(int rank) {
  // Aces leave before the bounds are compared, since their number would otherwise put them in Low
  // or High and hide them from the rows for aces.
  if (rank == CardRankNumber::Ace || rank < 2) return Ace;
  if (rank <= LowTop) return Low;
  return rank <= MediumTop ? Medium : High;
}

constexpr auto CANTERBURY_CLASSES = Classes<5, 9>;
constexpr auto FOXWOODS_CLASSES = Classes<6, 10>;
constexpr auto FOUR_QUEENS_CLASSES = Classes<5, 10>;

Place Split(const Facts&) {
  return Place::Split;
}
Place Together(const Facts&) {
  return Place::Together;
}
Place TogetherIf(bool keep) {
  return keep ? Place::Together : Place::Split;
}
Place TogetherWithAce(const Facts& f) {
  return TogetherIf(f.Ace());
}
Place TogetherWithKingOrAce(const Facts& f) {
  return TogetherIf(f.Ace() || f.king);
}
Place TogetherWithAceAndFace(const Facts& f) {
  return TogetherIf(f.Ace() && f.Face());
}

// Meant for a last row: it takes whatever the rows above let through.
bool AnyPairs(const Facts&) {
  return true;
}
bool AcesHigh(const Facts& f) {
  return f.high == Ace;
}
bool LowOrMediumOverLow(const Facts& f) {
  return (f.high == Low || f.high == Medium) && f.low == Low;
}
bool MediumMediumOrHighLow(const Facts& f) {
  return (f.high == Medium && f.low == Medium) || (f.high == High && f.low == Low);
}
bool HighOverMediumOrHigh(const Facts& f) {
  return f.high == High && (f.low == Medium || f.low == High);
}

// No catch-all is needed as long as the higher pair comes first, because the four rows then cover
// every mix of classes. Nines and fives with K-8-3 reach the second row and stay together for the
// king; tens and fives with the same singletons are High over Low and split for want of an ace.
constexpr Row CANTERBURY[]{
    {AcesHigh, "Always split aces with any other pair. No exceptions.", Split},
    {LowOrMediumOverLow,
     "Low-Low or Low-Medium split. Exception: If an Ace or King can play in the Low hand.",
     [](const Facts& f) { return TogetherIf(f.Ace() || f.kingOutsidePairs); }},
    {MediumMediumOrHighLow,
     "Medium-Medium or Low-High split. Exception: If an Ace with a Face can play in the Low hand.",
     TogetherWithAceAndFace},
    {HighOverMediumOrHigh, "Medium-High or High-High always split. No exceptions.", Split},
};

// The higher pair alone picks the row, which leaves sixes or less for the last. With a king and no
// ace, sixes and threes stay together while sevens and threes split.
constexpr Row FOXWOODS[]{
    {[](const Facts& f) { return f.high == High || f.high == Ace; },
     "Big Pair is Aces, Kings, Queens, Jacks: Place small pair in front.", Split},
    {[](const Facts& f) { return f.high == Medium; },
     "Big Pair is 10s, 9s, 8s, 7s: Place both pair in back if you can put an Ace in front, "
     "otherwise split.",
     TogetherWithAce},
    {AnyPairs,
     "Big Pair is 6s, 5s, 4s, 3s: Place both pair in back if you can place a King or higher in "
     "front, otherwise split.",
     TogetherWithKingOrAce},
};

constexpr Row BRITISH_COLUMBIA[]{
    {LowOrMediumOverLow,
     "Low with Low/Medium: Split unless holding a King/Queen or King/Jack or better, then play two "
     "pairs in high hand.",
     [](const Facts& f) {
       // A king needs a queen or jack beside it and an ace needs a face: K-10-4 and A-10-4 split,
       // K-J-4 and A-K-4 keep the pairs together.
       return TogetherIf((f.king && (f.queen || f.jack)) || (f.Ace() && f.Face()));
     }},
    {[](const Facts& f) { return f.high == High && f.low == Low; },
     " Low with High: Split unless holding an Ace, then play two pairs in high hand.",
     TogetherWithAce},
    {[](const Facts& f) { return f.high == Medium && f.low == Medium; },
     "Medium with Medium: Split unless holding an Ace, then play two pairs in high hand.",
     TogetherWithAce},
    {HighOverMediumOrHigh, "High with Medium/High: Always split.", Split},
    {AnyPairs, "Aces with any Pair: Always split.", Split},
};

constexpr Row GREAT_BRITAIN[]{
    {LowOrMediumOverLow,
     "Low Pair + Low Pair or Low Pair + Medium Pair: Split unless holding a King or better, in "
     "which case both pairs at the back and next highest two cards at the front",
     TogetherWithKingOrAce},
    {MediumMediumOrHighLow,
     "Low Pair + High Pair or Medium Pair + Medium Pair: Split unless holding an Ace in which case "
     "both pairs at the back and next highest two cards at the front",
     TogetherWithAce},
    {AnyPairs,
     "Medium Pair + High Pair or High Pair + High Pair or Pair of Aces + Any other pair: Always "
     "split",
     Split},
};

// Tens are High for this way, so tens and fours need an ace with a face to stay together, where
// nines and fours need just an ace or a king.
constexpr Row SANTA_ANA[]{
    {LowOrMediumOverLow, "Low/Low or Low/Medium - Split unless there is an Ace or King.",
     TogetherWithKingOrAce},
    {MediumMediumOrHighLow,
     "Medium/Medium or Low/High - Split unless there is an Ace and a Face (a ten is not a face).",
     TogetherWithAceAndFace},
    {HighOverMediumOrHigh, "Medium/High or High/High: Always split", Split},
    {AnyPairs, "Aces - Always split aces with any other pair.", Split},
};

constexpr Row TRUMP_PLAZA[]{
    {LowOrMediumOverLow,
     "Low/Low or Low/Medium: Split unless holding a king or better, then play two pair in the "
     "back.",
     [](const Facts& f) { return TogetherIf(f.king); }},
    {MediumMediumOrHighLow,
     "Low/High or Medium/Medium: Split unless holding an Ace, then play two pair in the back.",
     TogetherWithAce},
    {AnyPairs, "Medium/High or High/High or Aces: Always split", Split},
};

// The first row asks nothing of the singletons, so sixes and twos stay together with any three.
// The last takes High over Medium or High, and aces, and leaves the wording to the end of
// TwoPairRule.
constexpr Row MGM_GRAND[]{
    {[](const Facts& f) { return f.high == Low && f.low == Low; },
     "Low/Low: never split any two low pairs.", Together},
    {[](const Facts& f) { return (f.high == Medium || f.high == High) && f.low == Low; },
     "Low/Medium or Low/High: Split unless holding an Ace, then play two pair in high hand.",
     TogetherWithAce},
    {[](const Facts& f) { return f.high == Medium && f.low == Medium; },
     "Medium/Medium: Split unless holding an Ace, then play two pair in high hand.",
     TogetherWithAce},
    {AnyPairs, nullptr, Split},
};

// The third row tests the ace in `applies`, so without one the hand moves on to the silent last
// row. It reads the lower pair's rank because a six is still Low by class: with an ace, kings and
// fives stay together but kings and sixes split.
constexpr Row FLAMINGO_HILTON[]{
    {[](const Facts& f) { return f.high == Low && f.low == Low; },
     "Split the two pair except both pairs are 6's or less.", Together},
    {[](const Facts& f) { return f.high == Medium && f.low == Medium; },
     "Split the two pair except both pairs are 10's or less plus ace singleton.", TogetherWithAce},
    {[](const Facts& f) { return f.high == High && f.lowRank <= 5 && f.Ace(); },
     "Split the two pair except one pair of face cards,one pair of 5's or less, and an ace "
     "singleton.",
     Together},
    {AnyPairs, nullptr, Split},
};

// The third row would also match kings over eights had the second not taken them. Sixes are Medium
// for this way, so the line below sevens is drawn by rank: sixes and fours reach the last row and
// stay together, while sevens and fours depend on the ace.
constexpr Row FOUR_QUEENS[]{
    {AcesHigh, "Always split aces with any other pair. No exceptions.", Split},
    {HighOverMediumOrHigh, "Face card pair and pair 6's or higher - always split", Split},
    {[](const Facts& f) { return f.highRank >= 7; },
     "With any other 2 pair, split unless the hand contains an ace - then play the ace in the low "
     "hand",
     [](const Facts& f) { return f.Ace() ? Place::AceInFront : Place::Split; }},
    {AnyPairs, "Any two pair 6's or under - never split", Together},
};

// These rows read ranks, not classes, and the second must stand before the third, which accepts
// any ace singleton. Kings and eights with one ace split at the second; kings and fives with an
// ace stay together at the third, and without one split at the last.
constexpr Row GOLDEN_NUGGET[]{
    {[](const Facts& f) { return f.highRank == CardRankNumber::Ace; },
     "Split if: Pair of Aces and any other pair.", Split},
    {[](const Facts& f) {
       return f.highRank >= CardRankNumber::Jack && f.lowRank >= 6 && f.aces == 1;
     },
     "Split if: Pair of Jacks or better and 6's or better and an Ace singleton.", Split},
    {[](const Facts& f) { return f.Ace() || f.highRank <= 6; }, "Play two pair in back", Together},
    {AnyPairs, "Split if: One pair is 7's or greater and no Ace singleton.", Split},
};

// The enum's value is the index, so the entries must keep the order of PaiGowAiType. The range is
// not checked: `way` has to be below HOUSE_WAY_COUNT.
const Way& WayOf(PaiGowAiType way) {
  static const std::array<Way, HOUSE_WAY_COUNT> WAYS{{
      {CANTERBURY_CLASSES, "Two Pair", CANTERBURY},
      {FOXWOODS_CLASSES, "Two Pair:", FOXWOODS},
      {FOXWOODS_CLASSES, "Two Pair:", BRITISH_COLUMBIA},
      {FOXWOODS_CLASSES, "Two Pair:", GREAT_BRITAIN},
      {CANTERBURY_CLASSES, "Two Pair:", SANTA_ANA},
      {FOXWOODS_CLASSES, "Two Pair:", TRUMP_PLAZA},
      {FOUR_QUEENS_CLASSES, "Two Pair", FOUR_QUEENS},
      {FOXWOODS_CLASSES, "Two Pair", GOLDEN_NUGGET},
      {FOXWOODS_CLASSES, "Two Pair:", MGM_GRAND},
      {FOXWOODS_CLASSES, "Two Pair:", FLAMINGO_HILTON},
  }};
  return WAYS[static_cast<size_t>(way)];
}

}  // namespace

// The view is returned with the tokens because ranks are asked for per view; later reads of these
// singletons must use the same one.
std::pair<Tokens, View> Singletons(const Setter& setter, const Pair& higher, const Pair& lower) {
  Tokens pairs = higher.cards;
  pairs.insert(pairs.end(), lower.cards.begin(), lower.cards.end());
  if (setter.Way() == PaiGowAiType::TrumpPlaza) {
    return {Setter::Without(setter.Work(), pairs), View::Work};
  }
  return {Setter::Without(setter.JokerAce(), pairs), View::JokerAce};
}

void TwoPairRule(Setter& setter, const Pair& higher, const Pair& lower, const Tokens& singletons,
                 View view, bool withMadeHand) {
  const Way& way = WayOf(setter.Way());
  // Four Queens and Golden Nugget think a frame over two pair.
  if (setter.Way() == PaiGowAiType::FourQueens || setter.Way() == PaiGowAiType::GoldenNugget) {
    setter.WaitFrames();
  }
  Tokens pairs = higher.cards;
  pairs.insert(pairs.end(), lower.cards.begin(), lower.cards.end());
  const Facts facts{
      .high = way.classOf(higher.rank),
      .low = way.classOf(lower.rank),
      .highRank = higher.rank,
      .lowRank = lower.rank,
      .aces = setter.CountRank(singletons, CardRankNumber::Ace, view),
      .king = setter.HasRank(singletons, CardRankNumber::King, view),
      .queen = setter.HasRank(singletons, CardRankNumber::Queen, view),
      .jack = setter.HasRank(singletons, CardRankNumber::Jack, view),
      .kingOutsidePairs =
          setter.HasRank(Setter::Without(setter.Work(), pairs), CardRankNumber::King, View::Work),
  };
  setter.Heading(way.heading);
  // The result is dereferenced without a test for the end, so each table must have a row for every
  // hand that can come, through AnyPairs or by covering the classes.
  const Row& row = *std::ranges::find_if(way.rows, [&](const Row& r) { return r.applies(facts); });
  if (row.sentence) setter.Sentence(row.sentence);
  switch (row.place(facts)) {
    case Place::Together:
      setter.KeepPairs(singletons, view);
      return;
    case Place::AceInFront: {
      // An ace is sure to be found, as this place is chosen when the same singletons in the same
      // view counted at least one. It goes to the front before the erase, which invalidates the
      // iterator, and must be out of `rest` before the next highest is picked: A-9-4 sends the
      // ace, then the nine.
      Tokens rest = singletons;
      const auto ace = std::ranges::find_if(
          rest, [&](int token) { return setter.RankOf(token, view) == CardRankNumber::Ace; });
      setter.ToFront({*ace});
      rest.erase(ace);
      setter.ToFront(setter.Pick(CardUtils::FindFirstNCardHighestByRank(setter.Ids(rest, view), 1),
                                 rest, view));
      setter.FillBack();
      return;
    }
    case Place::Split:
      break;
  }
  setter.SplitPairs(higher, lower);
  if (row.sentence) return;
  const PaiGowAiType id = setter.Way();
  // One earlier sentence is allowed for when the hand was also a made hand, none otherwise; any
  // other count leaves this one out.
  if (id == PaiGowAiType::MgmGrand && setter.SentenceCount() == (withMadeHand ? 1u : 0u)) {
    setter.Sentence("Split two pair ");
  }
  if (id == PaiGowAiType::FlamingoHilton && setter.SentenceCount() < setter.HeadingCount()) {
    setter.Sentence("Split the two pair ");
  }
}

// Expects the lower pair in the first two tokens and the higher in the next two. The tables lean
// on that order: with fives passed as the higher pair and kings as the lower, no row of CANTERBURY
// would fit.
void SetTwoPair(Setter& setter) {
  const Tokens cards = setter.CategoryCards();
  const Pair lower{{cards[0], cards[1]}, setter.RankOf(cards[0])};
  const Pair higher{{cards[2], cards[3]}, setter.RankOf(cards[2])};
  const auto [singletons, view] = Singletons(setter, higher, lower);
  TwoPairRule(setter, higher, lower, singletons, view);
}

}  // namespace quenby::house_way
