// The pages of the second layout: hands, chips, and then what the player was dealt.
#include "cards/blackjack/blackjack_variant.h"
#include "stats/pages/stat_pages.h"
#include "stats/pages/stat_sheet.h"
#include "stats/stat_controller.h"

namespace quenby::StatPages {
namespace {

using enum GameType;
using enum PokerHandType;
namespace S = Stats;

// Variants whose pages differ from their neighbours'.
constexpr int FLUSH_RUSH_VARIANT = 1, BIG_RAISE_STUD = 2;
// Variant numbers are only meaningful within one game: 1 is Flush Rush at one table and nine cards
// at another, and 2 is used twice as well. Compare them only where the game is already known, as
// the switch in HandSection does.
constexpr int NO_FLOP_PINEAPPLE = 2;
constexpr int NINE_CARDS = 1;
constexpr int DJ_WILD = 6;
// The blackjack numbers are taken from the enumeration, so these comparisons keep up if its values
// change.
constexpr int FREE_BET = int(BlackjackVariant::FreeBetBlackjack);
constexpr int THREE_CARDS = int(BlackjackVariant::ThreeCardBlackjack);
constexpr int DOUBLE_UP = int(BlackjackVariant::DoubleUp);
constexpr int BAN_LUCK_VARIANT = int(BlackjackVariant::BanLuck);
constexpr int DOUBLE_MADNESS = int(BlackjackVariant::DoubleMadness);

// A straight stands above a flush here, as it is the rarer of the two with only three cards.
constexpr PokerHandType THREE_CARD_HANDS[] = {RoyalFlush, StraightFlush, ThreeOfKind, Straight,
                                              Flush,      OnePair,       Highcard};
constexpr PokerHandType FOUR_CARD_HANDS[] = {FourOfKind, StraightFlush, ThreeOfKind, Flush,
                                             Straight,   TwoPair,       OnePair,     Highcard};
// The same eight categories as FOUR_CARD_HANDS, with the straight above the flush and three of a
// kind below both.
constexpr PokerHandType PINEAPPLE_HANDS[] = {FourOfKind,  StraightFlush, Straight, Flush,
                                             ThreeOfKind, TwoPair,       OnePair,  Highcard};

// The variants that count as the same game as `variant`. Three at the Spanish 21 table are games
// of their own.
Variants FamilyOf(GameType game, int variant) {
  if (game != SPANISH21) return Variants::All();
  // Such a variant is its whole family, so Detail shows its hands as a share of themselves.
  if (variant == BAN_LUCK_VARIANT || variant == DOUBLE_MADNESS) return variant;
  const Variants family = Variants::All().Except(BAN_LUCK_VARIANT).Except(DOUBLE_MADNESS);
  // Three Card's own page measures it against the rest of the table, so its hands have to be in
  // that total. The page of any other variant leaves them out.
  return variant == THREE_CARDS ? family : family.Except(THREE_CARDS);
}

// Picks the reporters whose figures a page joins. `variant` decides which reporters take part,
// while `variants` limits what is read from the game's usual one. The two are separate so that a
// caller can choose the reporters of one tab and still cover a wider set, as ResetDetail does.
std::vector<StatSource> SourcesOf(GameType game, int variant, Variants variants) {
  using namespace StatController;
  const bool all = variant == ALL_VARIANTS;
  // Flush Rush is counted in a reporter apart from the game's other variants, so the joined page
  // needs both. `variants` plays no part on this line or the next: these sources cover all that
  // their reporters hold.
  if (game == MIS_STUD && all) return {{&MisStud()}, {&FlushRush()}};
  if (game == MIS_STUD && variant == FLUSH_RUSH_VARIANT) return {{&FlushRush()}};
  std::vector<StatSource> sources{{&GetStatReporterFromGameType(game), variants}};
  // The test is on the set and not on `variant`, so a request for every variant brings in the DJ
  // Wild reporter too.
  if (game == ULTIMATE_TEXAS_HOLDEM && variants.Has(DJ_WILD))
    sources.push_back({&StatController::DjWild()});
  return sources;
}

StatSheet SheetOf(GameType game, int variant, StatReporterTimeRange range) {
  // For all variants the family is read and not simply everything, which keeps the games of their
  // own out of the joined Spanish 21 page.
  const Variants variants = variant == ALL_VARIANTS ? FamilyOf(game, variant) : variant;
  return {game, SourcesOf(game, variant, variants), range};
}

// The labels must stay in the order of the FLUSH_RUSH_HANDS indexes, because `type` moves on by
// one with each: "7 cards straight flush" reads index 0 and "Lose hand" reads index 8.
void FlushRushHands(StatSheet& s) {
  int type = 0;
  for (const char* label : {"7 cards straight flush", "6 cards straight flush",
                            "5 cards straight flush", "4 cards straight flush", "7 cards flush",
                            "6 cards flush", "5 cards flush", "4 cards flush", "Lose hand"}) {
    s.Ratio(label, s[S::FLUSH_RUSH_HANDS.At(type++)], s.UnfoldedHands());
  }
}

void UltimateHands(StatSheet& s, int variant) {
  Decimal shown = s.UnfoldedHands();
  if (variant == DJ_WILD) {
    s.Ratios({{"Natural Hand", S::NATURAL_HAND}, {"Wild Hand", S::WILD_HAND}}, shown);
    s.Separator();
    s.Ratios({{"Five Wilds", S::FIVE_WILDS}, {"Five Of Kind", S::FIVE_OF_KIND}}, shown);
  } else {
    // Away from the DJ Wild tab these two hands have no row, so they leave the total as well. With
    // 200 unfolded hands, 1 of five wilds and 3 of five of a kind, the categories are shares of
    // 196.
    shown -= s[S::FIVE_WILDS] + s[S::FIVE_OF_KIND];
  }
  s.Categories(FIVE_CARD_HANDS, shown);
}

void FlushLengths(StatSheet& s, int variant) {
  // Runs parallel to Stats::HIGH_HANDS: entry `kind` names series `kind`. The flushes must stay
  // first, since the total for all the blocks is summed from series 0.
  constexpr const char* NAMES[] = {" cards flush", " cards straight", " cards straight flush"};
  constexpr int SHORTEST = StatReportHighCardFlush::SHORTEST;
  const int longest = variant == NINE_CARDS ? 9 : 7;
  // A hand is measured once its seven cards are seen, which a fold may be too, and each hand has
  // one length of each kind: the lengths of flushes add up to the hands measured.
  Decimal measured;
  const Stat& flushes = S::HIGH_HANDS[0];
  for (int length = SHORTEST; length <= flushes.last; ++length) measured += s[flushes.At(length)];
  for (size_t kind = 0; kind < S::HIGH_HANDS.size(); ++kind) {
    const Stat& series = S::HIGH_HANDS[kind];
    if (kind > 0) {
      // Each block, and the gap before it, comes a frame after the one before.
      s.NextFrame();
      s.Separator();
      s.NextFrame();
    }
    for (int length = longest; length >= SHORTEST; --length) {
      Decimal count = s[series.At(length)];
      std::string label = std::to_string(length);
      // With variants of different hand sizes on one page, the top row gathers the longer lengths
      // too. In a series that runs to 9, the counts for 7, 8 and 9 are added up under "7+ cards
      // flush".
      if (length == longest && variant == ALL_VARIANTS) {
        for (int longer = length + 1; longer <= series.last; ++longer)
          count += s[series.At(longer)];
        label += '+';
      }
      s.Ratio(length == SHORTEST ? "3 or less" : label + NAMES[kind], count, measured);
    }
  }
}

void BlackjackDoubles(StatSheet& s, int variant) {
  // Doubling again adds to DOUBLE too, so redoubles are taken off to leave the hands doubled at
  // least once: 50 doubles with 5 redoubles are 45 hands. The outcomes are shares of those 45,
  // Double is a share of all hands, and Redouble is a share of the 50.
  const Decimal doubledHands = s[S::DOUBLE] - s[S::REDOUBLE];
  s.Ratios({{"Surrender", S::SURRENDER}, {"Double", S::DOUBLE}}, s.Hands());
  if (variant == FREE_BET) s.Ratios({{"Free double", S::FREE_DOUBLE}}, doubledHands);
  if (variant == DOUBLE_UP) s.Ratios({{"Double up", S::DOUBLE_UP}}, doubledHands);
  s.Ratios({{"Redouble", S::REDOUBLE}}, s[S::DOUBLE]);
  s.Ratios({{"Double rescue", S::DOUBLE_RESCUE},
            {"Win after double", S::WIN_AFTER_DOUBLE},
            {"Lose after double", S::LOSE_AFTER_DOUBLE},
            {"Push after double", S::PUSH_AFTER_DOUBLE},
            {"Busted after double", S::DOUBLE_BUSTED}},
           doubledHands);
}

void BlackjackHands(StatSheet& s, int variant) {
  s.NextFrame();
  if (variant == THREE_CARDS) {
    s.Ratios({{"Folded", S::FOLD}}, s.Hands());
  } else {
    // Hands that came from a split are left out of the total for blackjacks. With 110 hands, 10 of
    // them after a split, the shares are of 100.
    s.Ratios({{"Dealer's Blackjack", S::DEALER_BLACKJACK}, {"Player's Blackjack", S::BLACKJACK}},
             s.Hands() - s[S::HANDS_AFTER_SPLIT]);
    s.Ratios({{"Busted", S::BUSTED}}, s.Hands());
  }
  for (int point = S::HAND_POINTS.last; point >= S::HAND_POINTS.first; --point) {
    const char* unit = point == S::HAND_POINTS.first ? " or less points" : " points";
    s.Ratio(std::to_string(point) + unit, s[S::HAND_POINTS.At(point)], s.Hands());
  }
  // The Three Card page ends with its points and has no block for doubles.
  if (variant == THREE_CARDS) return;
  s.NextFrame();
  s.Separator();
  s.NextFrame();
  BlackjackDoubles(s, variant);
}

// Chooses the closing block of the page by game, then by variant. The poker categories are shares
// of the hands not folded.
void HandSection(StatSheet& s, GameType game, int variant) {
  const auto categories = [&](std::span<const PokerHandType> hands) {
    s.Categories(hands, s.UnfoldedHands());
  };
  switch (game) {
    case SPANISH21:
      return BlackjackHands(s, variant);
    case ULTIMATE_TEXAS_HOLDEM:
      return UltimateHands(s, variant);
    case HIGH_CARD_FLUSH:
    case NINE_CARD_FORTUNE_FLUSH:
      return FlushLengths(s, variant);
    case THREE_CARD_POKER:
      return categories(THREE_CARD_HANDS);
    case CRAZY_FOUR:
    case FOUR_CARD_POKER:
      return categories(variant == NO_FLOP_PINEAPPLE ? PINEAPPLE_HANDS : FOUR_CARD_HANDS);
    case MIS_STUD:
      if (variant == ALL_VARIANTS) return;  // its variants rank hands in three different ways
      if (variant == FLUSH_RUSH_VARIANT) return FlushRushHands(s);
      if (variant == BIG_RAISE_STUD) return categories(THREE_CARD_HANDS);
      // The remaining variants of this game use the five-card order below.
      [[fallthrough]];
    default:
      return categories(FIVE_CARD_HANDS);
  }
}

}  // namespace

StatRows Detail(GameType game, int variant, StatReporterTimeRange range) {
  StatSheet s = SheetOf(game, variant, range);
  // This sheet is asked only for its hands, the total that the variant's own are a share of. It is
  // built with ALL_VARIANTS so that variants kept in separate reporters all count: a Flush Rush
  // tab is measured against both reporters, not just its own.
  const StatSheet family(game, SourcesOf(game, ALL_VARIANTS, FamilyOf(game, variant)), range);
  // The page is filled a part at a time, from the next frame on.
  const bool joinsTwoGames = game == MIS_STUD && variant == ALL_VARIANTS;
  // StatList starts showing rows at frame 1, so a row pushed before this step would stay at frame
  // 0 and never appear.
  s.NextFrame();
  s.Number("Hand played: ", family.Hands());
  if (variant != ALL_VARIANTS) {
    s.Ratio("Hands played of this variant:", s.Hands(), family.Hands());
    s.NextFrame();
    s.Separator();
  }
  // On a single variant's tab the hands played come at frame 1, a separator at 2, the outcomes at
  // 3, a separator at 4, the chips at 6, a separator at 7, and the hand section from 9 on. Without
  // this step the outcomes share a frame with the row before them.
  if (variant != ALL_VARIANTS || joinsTwoGames) s.NextFrame();
  s.Ratios({{"Wins: ", S::WIN}, {"Losses: ", S::LOSE}, {"Push: ", S::DRAW}}, s.Hands());
  // The pages of Spanish 21, Flush Rush and DJ Wild keep no count of folds.
  if (game != SPANISH21 && game != FLUSH_RUSH && game != GameType::DjWild) {
    s.Ratios({{"Folded: ", S::FOLD}}, s.Hands());
  }
  s.NextFrame();
  s.Separator();
  s.NextFrame(joinsTwoGames ? 1 : 2);
  s.Figures({{"Biggest Win: ", S::BIGGEST_WIN},
             {"Biggest Lose: ", S::BIGGEST_LOSE},
             {"Total Chip Won: ", S::CHIP_WIN},
             {"Total Chip Loss: ", S::CHIP_LOSE},
             {"Chips From Ads: ", S::CHIP_FROM_ADS}});
  if (!joinsTwoGames) s.NextFrame();
  s.Separator();
  s.NextFrame(2);
  // The hand section goes last because some of its blocks move the frame on themselves, by an
  // amount that depends on the game.
  HandSection(s, game, variant);
  return s.Rows();
}

void ResetDetail(GameType game, int variant) {
  // DJ Wild's tab resets that game alone.
  const bool djWild = game == ULTIMATE_TEXAS_HOLDEM && variant == DJ_WILD;
  // `variant` only picks the reporters here, and each is then cleared whole. Resetting the Flush
  // Rush tab leaves the game's other reporter alone, while resetting any other Ultimate tab clears
  // DJ Wild too, as the full set includes it.
  std::vector<StatSource> sources = SourcesOf(game, variant, djWild ? variant : Variants::All());
  if (game == FOUR_CARD_POKER) sources.push_back({&StatController::CrazyFour()});
  // Ban Luck's hands go with the other variants, and its special hands are shares of them.
  if (game == SPANISH21) sources.push_back({&StatController::BanLuck()});
  StatSheet(game, std::move(sources)).Reset();
}

}  // namespace quenby::StatPages
