// The pages of the multi-game and single-game panels: a common opening, then each game's own rows.
#include <algorithm>

#include "stats/pages/stat_pages.h"
#include "stats/pages/stat_sheet.h"
#include "stats/stat_controller.h"

namespace quenby::StatPages {
namespace {

using enum GameType;
namespace S = Stats;

// Which rows follow the wins and losses.
enum Endings { None = 0, Push = 1, Tie = 2, Fold = 4 };

// What sets one game's page apart from the common opening: a mask of Endings, and a function for
// the rows beneath, or null for none. The defaults give a push row and nothing more.
struct Page {
  GameType game;
  int endings = Push;
  void (*ownRows)(StatSheet&) = nullptr;
};

// A game missing from the table gets the default page, so MultiGame can show any game. The result
// is a copy, since the fallback is a temporary.
Page PageOf(std::span<const Page> pages, GameType game) {
  const auto found = std::ranges::find(pages, game, &Page::game);
  return found == pages.end() ? Page{game} : *found;
}

// A roll of Sic Bo settles many bets, so it is neither won nor lost.
bool CountsOutcomes(GameType game) {
  return game != SICBO;
}

void Outcomes(StatSheet& s, int endings, std::string_view push, std::string_view fold) {
  s.Ratios({{"Wins: ", S::WIN}, {"Losses: ", S::LOSE}}, s.Hands());
  // Push and Tie read the same count and differ only in the label, with Tie winning if both are
  // set. For Push | Fold, which is 5, the test against 3 passes and the one against Tie fails, so
  // the row gets the caller's push label.
  if (endings & (Push | Tie)) s.Ratios({{endings & Tie ? "Tie: " : push, S::DRAW}}, s.Hands());
  if (endings & Fold) s.Ratios({{fold, S::FOLD}}, s.Hands());
}

// The separator is written only when rows follow it, so a page without its own rows doesn't end in
// a stray line.
void OwnRows(StatSheet& s, const Page& page) {
  if (!page.ownRows) return;
  s.Separator();
  page.ownRows(s);
}

// From the royal flush down to a pair.
constexpr auto MADE_HANDS = std::span(FIVE_CARD_HANDS).first<9>();

// The labelled figures here are shared by the tables below, which differ in which they list and in
// what order. Changing a label changes it wherever the name appears.
constexpr LabelledStat BAN_LUCKS{"Ban-Luck: ", S::BAN_LUCK};
constexpr LabelledStat BAN_BANS{"Ban-Ban: ", S::BAN_BAN};
constexpr LabelledStat FIVE_DRAGONS{"Five Dragon: ", S::FIVE_DRAGON};
constexpr LabelledStat BUSTS{"Busted: ", S::BUSTED};
// This and the next name one figure under two labels: the multi-game pages use the first and the
// single-game pages the second.
constexpr LabelledStat ROYAL_COUNT{"Royal Flush count: ", S::ROYAL_FLUSH};
constexpr LabelledStat ROYALS{"Royal Flush: ", S::ROYAL_FLUSH};
// SingleGame also borrows this label for the fold row of its common opening.
constexpr LabelledStat FOLDS{"Fold: ", S::FOLD};
constexpr LabelledStat BIGGEST_WIN{"Biggest Win: ", S::BIGGEST_WIN};

void HighestStreak(StatSheet& s) {
  s.Figures({{"Highest Streak: ", S::HIGHEST_STREAK}});
}
void FoldsAndBestHand(StatSheet& s) {
  s.Ratios({{"Folded: ", S::FOLD}}, s.Hands());
  s.BestHand();
}
// Folds against the hands played out, below the share of all hands.
void FoldsPerHandShownAndBestHand(StatSheet& s) {
  // This compares folds with the other hands, so it can pass 100%: 60 folds in 100 hands read
  // 60/40 and 150.0%, while StatRow::Share stops at 1.
  s.Ratios({{"Folded: ", S::FOLD}}, s.UnfoldedHands());
  s.BestHand();
}

// clang-format off
constexpr Page MULTI_GAME_PAGES[] = {
    {MORVANE, Push | Fold, FoldsPerHandShownAndBestHand},
    {CARIBEAN_POKER, Push | Fold, FoldsPerHandShownAndBestHand},
    {HIGH_CARD_FLUSH, Push | Fold},
    {NINE_CARD_FORTUNE_FLUSH, Push | Fold},
    {CRISS_CROSS_POKER, Push | Fold},
    {OMAHA_POKER, None},
    {STUD5, Push, FoldsAndBestHand},
    {TEXAS_HOLDEM, None, FoldsAndBestHand},
    {BACCARAT, Tie},
    {HIGH_LOW, None, HighestStreak},
    {HORSE_RACE, None},
    {LET_IT_RIDE, None},
    {CARIBBEAN_BLACKJACK, None},
    {BAN_LUCK, None, [](StatSheet& s) {
       s.Ratios({BAN_LUCKS, BAN_BANS, FIVE_DRAGONS, BUSTS}, s.Hands());
     }},
    {VIDEO_POKER, None, [](StatSheet& s) {
       // Reversed, so this page climbs from a pair to the royal flush, where the single-game page
       // goes down. Categories needs contiguous data, hence the vector. It lasts until the call
       // returns, and Categories keeps no hold on it.
       s.Categories(std::vector(MADE_HANDS.rbegin(), MADE_HANDS.rend()), s.Hands());
     }},
    {ULTIMATE_TEXAS_HOLDEM, Push | Fold, [](StatSheet& s) {
       s.Categories(FIVE_CARD_HANDS, s.UnfoldedHands());
       s.BestHand();
     }},
    {MIS_STUD, Push | Fold, [](StatSheet& s) {
       s.Ratios({{"Folded: ", S::FOLD}, ROYAL_COUNT}, s.UnfoldedHands());
       s.BestHand();
     }},
    {RED_DOG, Push, [](StatSheet& s) {
       s.Ratios({{"4+ spread win", S::SPREADS.At(4)}, {"3 spread win", S::SPREADS.At(3)},
                 {"2 spread win", S::SPREADS.At(2)}, {"1 spread win", S::SPREADS.At(1)},
                 {"3 cards match", S::THREE_CARD_MATCH}}, s.Hands());
     }},
    {WAR, None, [](StatSheet& s) {
       s.Ratios({{"Surrender: ", S::SURRENDER}, {"Tie: ", S::TIE}}, s.Hands());
     }},
    {BONUS_SIX, None, [](StatSheet& s) {
       s.Ratios({{"Insurrance: ", S::INSURANCE_COUNT}, ROYAL_COUNT}, s.UnfoldedHands());
       s.BestHand();
     }},
};

// Every game that has a page of its own in the single-game panel; the others show none.
constexpr Page SINGLE_GAME_PAGES[] = {
    {BLACKJACK},
    {THREE_CARD_RUMMY, Push | Fold},
    {HIGH_LOW, None, HighestStreak},
    {LET_IT_RIDE, None},
    {POKER_Bo, None},
    {BAN_LUCK, None, [](StatSheet& s) {
       s.Ratios({BUSTS, BAN_LUCKS, BAN_BANS, FIVE_DRAGONS}, s.Hands());
     }},
    {TEXAS_HOLDEM, None, [](StatSheet& s) {
       s.Ratios({FOLDS, ROYALS}, s.Hands());
       s.Figures({BIGGEST_WIN});
       s.BestHand();
     }},
    {OMAHA_POKER, None, [](StatSheet& s) {
       s.Ratios({FOLDS, ROYALS, {"Low Hand Count: ", S::LOW_HAND}}, s.Hands());
       s.Figures({BIGGEST_WIN});
       s.BestHand();
       s.LowestHand();
     }},
    {PAI_GOW_POKER, Push, [](StatSheet& s) {
       s.Ratios({{"Natural 7 cards SF", S::NATURAL_SF}, {"Royal Flush RM", S::ROYAL_FLUSH_RM},
                 {"Wild 7 cards SF", S::WILD_SF}, {"5 Aces", S::FIVE_ACES}, ROYALS}, s.Hands());
     }},
    {VIDEO_POKER, None, [](StatSheet& s) { s.Categories(MADE_HANDS, s.Hands()); }},
    {CRISS_CROSS_POKER, Push | Fold, [](StatSheet& s) {
       s.Heading("5 Card Bonus");
       s.Figures({{"Hands: ", S::ROUND_5_CARD}});
       // The bonus counts its own rounds, so its outcomes are shares of those and not of all
       // hands: 10 wins in 40 bonus rounds read 10/40 however many hands were played.
       s.Ratios({{"Wins: ", S::WIN_5_CARD}, {"Losses: ", S::LOSE_5_CARD}}, s[S::ROUND_5_CARD]);
       s.Figures({{"Biggest win: ", S::BIGGEST_WIN_5_CARD}});
     }},
};
// clang-format on

}  // namespace

StatRows MultiGame(GameType game) {
  // Variant 0 gives way to the game's own variant where StatController::OwnVariant names one.
  StatSheet s = StatSheet::OfGame(game, 0);
  const Page page = PageOf(MULTI_GAME_PAGES, game);
  if (CountsOutcomes(game)) {
    // The game's hands are set against the rounds StatController totals, so this row is the game's
    // share of play and not a plain count.
    s.Ratio("Hands: ", s.Hands(), StatController::GetTotal(S::ROUND));
    Outcomes(s, page.endings, "Push: ", "Folded: ");
  } else {
    // With no outcomes to show, the hands become a plain number and the biggest bet takes the
    // place of the win and loss rows.
    s.Figures({{"Hands: ", S::ROUND}, {"Biggest Bet: ", S::BIGGEST_BET}});
  }
  s.Figures({BIGGEST_WIN});
  OwnRows(s, page);
  return s.Rows();
}

// Being listed in the table is what gives a game its page, so an entry that only repeats the
// defaults, like BLACKJACK's, still matters: without it the panel would be empty.
bool HasSingleGamePage(GameType game) {
  return std::ranges::count(SINGLE_GAME_PAGES, game, &Page::game) > 0;
}

StatRows SingleGame(GameType game) {
  if (!HasSingleGamePage(game)) return {};
  StatSheet s = StatSheet::OfGame(game, Variants::All());
  const Page page = PageOf(SINGLE_GAME_PAGES, game);
  s.Number(game == POKER_Bo ? "Bets: " : "Hands: ", s.Hands());
  if (CountsOutcomes(game)) Outcomes(s, page.endings, "Pushes: ", FOLDS.label);
  s.Figures({{"Biggest win: ", S::BIGGEST_WIN}, {"Biggest lose: ", S::BIGGEST_LOSE}});
  OwnRows(s, page);
  return s.Rows();
}

// Uses the same sources as SingleGame, so it clears what that panel counts, Ban Luck's second
// reporter included. It does not ask for a page first: a game without one is reset just the same.
void ResetSingleGame(GameType game) {
  StatSheet::OfGame(game, Variants::All()).Reset();
}

}  // namespace quenby::StatPages
