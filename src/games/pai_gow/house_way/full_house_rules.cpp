// Full houses and four of a kind: which pair goes in front, and when the hand stays whole behind.
// The ways that differ only in their sentences and thresholds are rows of one table each.
#include <algorithm>
#include <array>
#include <span>

#include "cards/card_lists.h"
#include "games/pai_gow/house_way/setter.h"

namespace quenby::house_way {
namespace {

using enum PaiGowAiType;
// The ace ranks above the king here, which the ranges of the four of a kind rows rely on: 2 to
// KING leaves the aces out, and 2 to ACE takes in every rank.
constexpr int ACE = CardRankNumber::Ace;
constexpr int KING = CardRankNumber::King;

// --- Full houses -------------------------------------------------------------------------------

enum class Exception {
  None,
  OwnTwosAceAndKing,    // the full house's pair is 2s, and the others are an ace and a king
  OwnTwosKingOrAce,     // the full house's pair is 2s, and the others hold a king or an ace
  TwosInFiveKingOrAce,  // exactly two 2s among the five, and the others hold a king or an ace
  MgmGrand,             // 2s, an ace and a king: the ace and the king in front
};

// With two pairs only twoPairs and higherPairInFront matter. With one pair the exception decides
// whether the pair goes in front or the full house stays whole, and which sentence is told.
struct FullHouseRule {
  const char* twoPairs;
  const char* onePair;
  bool higherPairInFront;  // with two pairs beside the three of a kind
  Exception exception;
  // Where this is null, onePair is told whether or not the exception holds.
  const char* split = nullptr;  // a second sentence for the one-pair case without the exception
};

// Indexed by the value of the way, so the rows must follow the order of PaiGowAiType. A surplus
// row fails to compile, but a missing one would not: it would become a row of null sentences.
constexpr std::array<FullHouseRule, HOUSE_WAY_COUNT> FULL_HOUSES{{
    {"Full House with another pair - play the highest pair in the Low Hand, and the Full House in "
     "the High Hand.",
     "Play the pair in the Low Hand and the three of a kind in the High Hand", true,
     Exception::None},
    {"Put highest permissible pair in front.", "Put highest permissible pair in front.", true,
     Exception::None},
    {"Full House and a Pair, play the highest Pair in the low hand.",
     "where the pair is 2 and the odd cards are an Ace and a King, then play the Ace, King in the "
     "low hand & maintaining the Full House in the high hand",
     true, Exception::OwnTwosAceAndKing, "Split the Full House."},
    {"Full House and a Pair, play the highest Pair in front.",
     "Always split unless includes a pair of two\u2019s and there is an Ace and a King to play in "
     "front",
     true, Exception::OwnTwosAceAndKing},
    {"Play the pair in the low hand, and the three of a kind in the high hand.",
     "Play the pair in the low hand, and the three of a kind in the high hand.", false,
     Exception::None},
    {"With two pairs: Play the highest pair in front",
     "Always split unless includes a pair of two\u2019s and there is an Ace and a King to play in "
     "front",
     true, Exception::OwnTwosAceAndKing},
    {"Split except with pair of 2's and an ace/king can be played in low hand.",
     "Split except with pair of 2's and an ace/king can be played in low hand.", false,
     Exception::TwosInFiveKingOrAce},
    {"Full House with another pair - play the highest pair in the Low Hand, and the Full House in "
     "the High Hand.",
     "Split except with pair of 2's and an Ace/King can be played in Low Hand.", true,
     Exception::TwosInFiveKingOrAce},
    {"Three-of-a-Kind and two pair: Play highest of the pairs in front hand.",
     "Three-of-a-Kind and pair: Always split and play pair in front hand.\nException: When the "
     "hand contains a pair of 2's, an Ace, King and Three-Of-A-Kind, you will play A, K as low "
     "hand and the full house in the high hand",
     true, Exception::MgmGrand},
    {"Full House and a Pair, play the highest Pair in front.",
     "Always split unless includes a pair of two\u2019s and an ace/king can be played in front",
     true, Exception::OwnTwosKingOrAce},
}};

// Tells whether the full house stays together. Here others are the two cards beside the five, and
// pair is the only pair found. With 777 22 K 4, OwnTwosKingOrAce holds but OwnTwosAceAndKing does
// not, as the ace is lacking.
bool ExceptionHolds(const Setter& setter, Exception exception, const Tokens& five,
                    const Tokens& others, const Pair& pair, View view) {
  const bool twos = pair.rank == 2;
  const bool ace = setter.HasRank(others, ACE, view);
  const bool king = setter.HasRank(others, KING, view);
  switch (exception) {
    case Exception::None:
      return false;
    case Exception::OwnTwosAceAndKing:
    case Exception::MgmGrand:
      return twos && ace && king;
    case Exception::OwnTwosKingOrAce:
      return twos && (ace || king);
    case Exception::TwosInFiveKingOrAce:
      // Three 2s do not count: 222 99 K 4 has three among its five, so the nines go in front.
      return setter.CountRank(five, 2, view) == 2 && (ace || king);
  }
  return false;
}

// Needs at least one pair, since pairs[0] is read without a test; SetFullHouse handles the hand
// without one before calling. Each path places one side explicitly and lets a fill call give the
// other side the rest.
void FullHouseRuleOf(Setter& setter, const Tokens& five, const std::vector<Pair>& pairs,
                     View view) {
  const FullHouseRule& rule = FULL_HOUSES[static_cast<size_t>(setter.Way())];
  const Tokens others = Setter::Without(setter.Work(), five);
  if (pairs.size() >= 2) {
    setter.Sentence(rule.twoPairs);
    // Pairs come lowest first, so the second is the higher. With 777 22 99 a true flag puts the
    // nines in front and a false one the twos.
    setter.ToFront(rule.higherPairInFront ? pairs[1].cards : pairs[0].cards);
    return setter.FillBack();
  }
  const bool exception = ExceptionHolds(setter, rule.exception, five, others, pairs[0], view);
  // The one-pair sentence mostly states the rule and its exception together. Where a row has a
  // split sentence, onePair describes the exception only and must not be told for a split hand.
  setter.Sentence(exception || !rule.split ? rule.onePair : rule.split);
  if (!exception) {
    setter.ToFront(pairs[0].cards);
    return setter.FillBack();
  }
  if (rule.exception == Exception::MgmGrand) {
    // The result of the search is dereferenced without a test for the end. It relies on the
    // exception having just found both an ace and a king among the same cards in the same view.
    const auto first = [&](int rank) {
      return *std::ranges::find_if(others,
                                   [&](int token) { return setter.RankOf(token, view) == rank; });
    };
    setter.ToFront({first(ACE), first(KING)});
    return setter.FillBack();
  }
  // The five must be placed first, so that the two cards left over are what fills the front.
  setter.ToBack(five);
  setter.FillFront();
}

// --- Four of a kind ----------------------------------------------------------------------------

enum class Need { Any, Trips, Pair, PairOrTrips };
// Conditions on the three cards beside the four of a kind. When one holds, the four stay together
// behind and the best two of the three go in front; Never leaves only the split, unless pairFirst
// has already applied.
enum class Lift { Never, Always, Ace, KingOrAce, AceAndFace, ThreeKings, TwoKings };

// SetFourOfKind takes the first row whose range and need both fit, then tries pairFirst, then
// lift, and splits the four if neither applies. Both ends of the range are included.
struct QuadRow {
  int lowest;
  int highest;
  Need need;
  const char* sentence;
  bool pairFirst = false;  // a pair among the others of at least `minPair` goes in front
  int minPair = 0;
  Lift lift = Lift::Never;  // else the best two of the others go in front when this holds
  const char* heading = "Four Of A Kind";
};

constexpr const char* WITH_TRIPS = "FOUR of a kind (with three of a kind): ";
constexpr const char* WITH_PAIR = "FOUR of a kind (with pair): ";

// Rows that need three of a kind or a pair come before those that take anything, or they would
// never be reached. With AAAA KKK the first row puts two kings in front; with AAAA QQQ the same
// row splits the aces.
constexpr QuadRow BRITISH_COLUMBIA[]{
    {ACE, ACE, Need::Trips, "Split four Aces unless the three of a kind is Kings.", false, 0,
     Lift::ThreeKings, WITH_TRIPS},
    {2, KING, Need::Trips,
     "Play four of a kind in high hand and a pair (from three of a kind) in low hand", false, 0,
     Lift::Always, WITH_TRIPS},
    {2, ACE, Need::Pair, "Play four of a kind in high hand and the pair in low hand.", false, 0,
     Lift::Always, WITH_PAIR},
    {11, ACE, Need::Any, "J, Q, K, A always split."},
    {2, 6, Need::Any, "2, 3, 4, 5, 6 never split, keep in high hand", false, 0, Lift::Always},
    {7, 10, Need::Any, "7, 8, 9, 10 split, unless there is an Ace to play in low hand;", false, 0,
     Lift::Ace},
};

// Only the middle row looks for a pair first. 9999 55 3 sends the fives to the front, 9999 K 4 3
// sends the king and the four, and 9999 Q 4 3 is split.
constexpr QuadRow FOXWOODS[]{
    {2, 6, Need::Any, "6s and below: never split.", false, 0, Lift::Always},
    {7, 10, Need::Any,
     "10s, 9s, 8s, 7s: Play four of a kind in back if you can put at least a King up front; "
     "otherwise split.",
     true, 0, Lift::KingOrAce},
    {11, ACE, Need::Any, "Aces, Kings, Queens, Jacks: Always split."},
};

// The first row takes every hand with a pair or three of a kind beside the four, so the rest see
// only three unmatched cards. KKKK A 7 3 then plays the ace and the seven in front.
constexpr QuadRow GREAT_BRITAIN[]{
    {2, ACE, Need::PairOrTrips, "With a pair or three of kind: Play Pair in front", false, 0,
     Lift::Always},
    {ACE, ACE, Need::Any, "When four Aces: Always split"},
    {11, KING, Need::Any, "When J, Q, K: split unless an Ace can be played in front.", false, 0,
     Lift::Ace},
    {2, 6, Need::Any, "When 2, 3, 4, 5, 6: Keep together and play Four of a Kind in back", false, 0,
     Lift::Always},
    {7, 10, Need::Any, "When 7, 8, 9 or 10: Split unless a King or better can be played in front",
     false, 0, Lift::KingOrAce},
};

// Sets hands exactly as GREAT_BRITAIN does, row for row; only the sentences differ.
constexpr QuadRow TRUMP_PLAZA[]{
    {2, ACE, Need::PairOrTrips, "With a pair or three of kind: Play Pair in front", false, 0,
     Lift::Always},
    {ACE, ACE, Need::Any, "Aces: Always split."},
    {11, KING, Need::Any, "Jack through King: split unless an Ace can be played in front.", false,
     0, Lift::Ace},
    {2, 6, Need::Any, "2 through 6: Always keep together.", false, 0, Lift::Always},
    {7, 10, Need::Any, "7 through 10: Split unless a king or better can be played in front.", false,
     0, Lift::KingOrAce},
};

// Aces are matched apart from the other ranks because they stay together only beside kings: AAAA
// KK 5 plays the kings in front, and AAAA QQ 5 is split. The rows for any hand must stay below
// these two.
constexpr QuadRow MGM_GRAND[]{
    {ACE, ACE, Need::PairOrTrips,
     "With a pair or three of kind: Play Pair in front\nFour Aces: split four Aces except if you "
     "have a pair of King",
     false, 0, Lift::TwoKings},
    {2, KING, Need::PairOrTrips, "With a pair or three of kind: Play Pair in front", false, 0,
     Lift::Always},
    {11, ACE, Need::Any, "Face Cards and Aces: Always split."},
    {2, 6, Need::Any, "2's thru 6's: Never split, play in high hand.", false, 0, Lift::Always},
    {7, 10, Need::Any, "7 through 10: Split unless an Ace can be played in front.", false, 0,
     Lift::Ace},
};

// With aces the pair must be sevens or better: AAAA 99 K plays the nines in front, and AAAA 55 K
// is split. For 7 to 10 any pair will do, and failing that an ace with a face card.
constexpr QuadRow FOUR_QUEENS[]{
    {ACE, ACE, Need::Any, "Aces: Split unless a pair of 7's or higher can be played in low hand.",
     true, 7},
    {2, 6, Need::Any, "2 through 6: Always keep together.", false, 0, Lift::Always},
    {7, 10, Need::Any,
     "7 through 10: Split unless a pair or ace and picture can be played in the low hand.", true, 0,
     Lift::AceAndFace},
    {11, KING, Need::Any,
     "Jack through king: Split unless hand also contains a pair of 10's or higher.", true, 10},
};

constexpr const char* GOLDEN_NUGGET_HEADING = "Four of a Kind";
// Each row ends in the heading because it differs from the default. The initializers go by
// position, so every field before it must be written out, even where it has its default value.
constexpr QuadRow GOLDEN_NUGGET[]{
    {2, 6, Need::Any, "2 through 6: Always keep together.", false, 0, Lift::Always,
     GOLDEN_NUGGET_HEADING},
    {7, 10, Need::Any, "7 through 10: Split unless an Ace or better can be played in front.", true,
     0, Lift::Ace, GOLDEN_NUGGET_HEADING},
    {11, KING, Need::Any,
     "Jack through king: Split unless hand also contains a pair of 10's or higher.", true, 10,
     Lift::Never, GOLDEN_NUGGET_HEADING},
    {ACE, ACE, Need::Any, "Aces: Split unless a pair of 7's or higher can be played in low hand.",
     true, 7, Lift::Never, GOLDEN_NUGGET_HEADING},
};

constexpr QuadRow FLAMINGO_HILTON[]{
    {ACE, ACE, Need::Any, "Aces: Split unless a pair of 7's or higher can be played in front.",
     true, 7},
    {11, KING, Need::Any,
     "Jack through king: Split unless hand also contains a pair of 10's or higher.", true, 11},
    {2, 6, Need::Any, "2 through 6: Always keep together.", false, 0, Lift::Always},
    {7, 10, Need::Any,
     "7 through 10: Split unless an ace and a face card or better can be played in front.", false,
     0, Lift::AceAndFace},
};

// Canterbury and SantaAna never get here, as SetFourOfKind sends them to functions of their own.
// Any other way without a case takes the last table. A new table must have a matching row for each
// rank from 2 to ace, whatever the other cards are.
std::span<const QuadRow> QuadRows(PaiGowAiType way) {
  switch (way) {
    case BritishColumbia:
      return BRITISH_COLUMBIA;
    case Foxwoods:
      return FOXWOODS;
    case GreatBritain:
      return GREAT_BRITAIN;
    case TrumpPlaza:
      return TRUMP_PLAZA;
    case MgmGrand:
      return MGM_GRAND;
    case FourQueens:
      return FOUR_QUEENS;
    case GoldenNugget:
      return GOLDEN_NUGGET;
    default:
      return FLAMINGO_HILTON;
  }
}

// What the three cards beside four of a kind hold.
struct Others {
  Tokens cards;
  bool trips;
  std::optional<Pair> pair;  // an exact pair, or two of three of a kind where the way counts them
};

// Expects exactly three cards. Pairs gives no entry for three of a kind, so there the pair stays
// empty except in the ways that name it below.
Others ReadOthers(const Setter& setter, const Tokens& others) {
  Others read{others,
              setter.RankOf(others[0]) == setter.RankOf(others[1]) &&
                  setter.RankOf(others[1]) == setter.RankOf(others[2]),
              std::nullopt};
  const std::vector<Pair> pairs = setter.Pairs(others, View::Work);
  const PaiGowAiType way = setter.Way();
  if (!pairs.empty()) {
    read.pair = pairs[0];
  } else if (read.trips && (way == Foxwoods || way == FourQueens || way == GoldenNugget)) {
    // The first two stand for the pair, and the third goes behind with the four. In FOUR_QUEENS
    // this lets JJJJ 10 10 10 play two tens in front instead of splitting the jacks.
    read.pair = Pair{{others[0], others[1]}, setter.RankOf(others[0])};
  }
  return read;
}

// A face card is a jack, queen or king, so AceAndFace holds for A J 3 but not for A 10 3.
bool Lifts(const Setter& setter, Lift lift, const Tokens& others) {
  const bool ace = setter.HasRank(others, ACE, View::Work);
  const bool king = setter.HasRank(others, KING, View::Work);
  const bool face = king || setter.HasRank(others, CardRankNumber::Queen, View::Work) ||
                    setter.HasRank(others, CardRankNumber::Jack, View::Work);
  switch (lift) {
    case Lift::Never:
      return false;
    case Lift::Always:
      return true;
    case Lift::Ace:
      return ace;
    case Lift::KingOrAce:
      return ace || king;
    case Lift::AceAndFace:
      return ace && face;
    case Lift::ThreeKings:
      return setter.CountRank(others, KING, View::Work) == 3;
    // Three kings count as well as two, unlike the test above, which needs all three cards to be
    // kings.
    case Lift::TwoKings:
      return setter.CountRank(others, KING, View::Work) >= 2;
  }
  return false;
}

bool Needs(Need need, const Others& others) {
  // ReadOthers may have made the pair out of three of a kind, so the trips must be ruled out for
  // the pair to count as exact.
  const bool exactPair = others.pair && !others.trips;
  switch (need) {
    case Need::Any:
      return true;
    case Need::Trips:
      return others.trips;
    case Need::Pair:
      return exactPair;
    case Need::PairOrTrips:
      return exactPair || others.trips;
  }
  return false;
}

// KKKK 9 5 3 becomes two kings in front and K K 9 5 3 behind.
void SplitQuads(Setter& setter, const Tokens& quads) {
  setter.ToFront({quads[0], quads[1]});
  setter.FillBack();
}

// Follows no table. The four count as two pairs of their own rank, so the highest pair may come
// from them or from the other three cards.
void CanterburyQuads(Setter& setter, const Tokens& quads, const Tokens& othersCards) {
  setter.Heading("Four Of A Kind");
  const Others others = ReadOthers(setter, othersCards);
  if (others.trips || others.pair) {
    setter.Sentence(
        "If one pair or three-of-a-kind are with the four-of-a-kind, always play the highest pair "
        "in the Low Hand.");
    // Canterbury is not among the ways for which ReadOthers makes a pair of three of a kind, so
    // two of the three are taken here. Their ranks are equal, and any two would do.
    const Tokens candidate =
        others.trips ? Tokens{othersCards[1], othersCards[2]} : others.pair->cards;
    // KKKK 55 3 is split, as the kings are the higher pair. 5555 KK 3 plays the kings in front and
    // keeps the fives together.
    if (setter.RankOf(quads[0]) > setter.RankOf(candidate[0])) return SplitQuads(setter, quads);
    setter.ToFront(candidate);
    return setter.FillBack();
  }
  setter.Sentence("Apply the Two Pair rule.");
  const int rank = setter.RankOf(quads[0]);
  // With three unmatched cards left, the four are passed on as two pairs of the same rank, and
  // TwoPairRule does the placing.
  TwoPairRule(setter, {{quads[0], quads[1]}, rank}, {{quads[2], quads[3]}, rank}, othersCards,
              View::Work);
}

// Goes to the two pair rule whatever the other three cards hold, even a pair. The halves of the
// four are passed in the opposite order to CanterburyQuads, which changes only which cards make up
// the first pair, not the ranks.
void SantaAnaQuads(Setter& setter, const Tokens& quads, const Tokens& others) {
  setter.Heading("Four Of A Kind");
  setter.Sentence("Apply the two pair rule.");
  const int rank = setter.RankOf(quads[0]);
  TwoPairRule(setter, {{quads[2], quads[3]}, rank}, {{quads[0], quads[1]}, rank}, others,
              View::Work);
}

}  // namespace

// For a caller that has already picked the full house and the view. The hand must hold a pair in
// that view. The row of the table is still chosen by the setter's way, not fixed by this
// function's name.
void MgmGrandFullHouse(Setter& setter, const Tokens& fullHouse, View view) {
  setter.Heading("Full House");
  // The pairs must be read from the hand that belongs to the view, or their ranks would not agree
  // with the later tests.
  FullHouseRuleOf(setter, fullHouse,
                  setter.Pairs(view == View::Work ? setter.Work() : setter.JokerAce(), view), view);
}

// MGM Grand finds its pairs in the hand that JokerAce() gives, the other ways in the working hand.
// The same view is handed on, so that the exception reads the ranks the pairs were found by.
void SetFullHouse(Setter& setter) {
  const bool mgm = setter.Way() == MgmGrand;
  const View view = mgm ? View::JokerAce : View::Work;
  const Tokens five = setter.CategoryCards();
  const std::vector<Pair> pairs = setter.Pairs(mgm ? setter.JokerAce() : setter.Work(), view);
  // Set before the test for pairs, so with two threes of a kind MGM Grand makes both Heading
  // calls, while the other ways make only the one inside the branch.
  if (mgm) setter.Heading("Full House");
  if (pairs.empty()) {
    setter.Heading("Two Three-of-a-kinds");
    setter.Sentence(
        "Play the lowest 3 of a kind as the high hand and split the higher 3 of a kind");
    // No pair means the hand is two threes of a kind and a single card. KKK 555 9 puts two kings
    // in front and leaves K 555 9 behind.
    setter.ToFront(setter.BestTwo(five));
    return setter.FillBack();
  }
  if (!mgm) setter.Heading("Full House");
  FullHouseRuleOf(setter, five, pairs, view);
}

// Places four of a kind and the three cards beside it. The two ways that lean on the two pair rule
// leave first, and the others are settled by the first fitting row of their table.
void SetFourOfKind(Setter& setter) {
  const Tokens quads = setter.CategoryCards();
  const Tokens othersCards = setter.Others();
  if (setter.Way() == Canterbury) return CanterburyQuads(setter, quads, othersCards);
  if (setter.Way() == SantaAna) return SantaAnaQuads(setter, quads, othersCards);

  const Others others = ReadOthers(setter, othersCards);
  const int rank = setter.RankOf(quads[0]);
  const std::span<const QuadRow> rows = QuadRows(setter.Way());
  // The result is dereferenced without a test for the end, so every table has to fit every hand.
  // The first fit wins, which makes the order of the rows part of the rule.
  const QuadRow& row = *std::ranges::find_if(rows, [&](const QuadRow& r) {
    return rank >= r.lowest && rank <= r.highest && Needs(r.need, others);
  });
  setter.Heading(row.heading);
  setter.Sentence(row.sentence);
  // Comes before lift, so a good enough pair goes in front even where the best two cards would
  // also be allowed there. A pair below the minimum falls through to the next test.
  if (row.pairFirst && others.pair && others.pair->rank >= row.minPair) {
    setter.ToFront(others.pair->cards);
    return setter.FillBack();
  }
  if (Lifts(setter, row.lift, othersCards)) {
    // The best two are chosen from the three other cards only, which keeps the four whole behind.
    setter.ToFront(setter.BestTwo(othersCards));
    return setter.FillBack();
  }
  SplitQuads(setter, quads);
}

}  // namespace quenby::house_way
