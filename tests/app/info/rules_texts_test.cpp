/*
 * Holds the written rules against the engine: the pays in the pages' tables must equal the rates
 * of the pay tables in code, and the rules panel must open on the game being played. For the pays,
 * Paying turns an engine table into a list of winning rates, RatesInRules finds the page's table
 * and turns its cells into the same kind of list through RateOf, and the two are compared in
 * order. The panel test opens scenes in a running app and reads the panel's tabs and text.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "app/catalogue/game_catalogue.h"
#include "app/info/rule_panels.h"
#include "app/info/text_page.h"
#include "cards/blackjack/three_card_blackjack_ranker.h"
#include "engine/ui/scenes.h"
#include "games/blackjack/caribbean/caribbean_blackjack_records.h"
#include "games/blackjack/lucky_lady/lucky_lady_blackjack_server.h"
#include "games/dice/poker_bo/poker_bo_records.h"
#include "games/flush/nine_card/nine_card_records.h"
#include "games/four_card/crazy_four_pay_tables.h"
#include "games/four_card/criss_cross_pay_tables.h"
#include "games/four_card/four_card_pay_tables.h"
#include "games/holdem_dealer/ultimate/ultimate_pay_tables.h"
#include "games/race/horse_race/horse_race_server.h"
#include "games/simple/baccarat/baccarat_server.h"
#include "games/simple/red_dog/red_dog_server.h"
#include "games/simple/war/poker_war_server.h"
#include "games/stud_dealer/caribbean_stud/poker_stud_pay_tables.h"
#include "games/stud_dealer/let_it_ride/let_it_ride_records.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_records.h"
#include "games/three_card/bonus_six/bonus_six_records.h"
#include "games/three_card/boston5/boston5_records.h"
#include "games/three_card/three_card_poker/three_card_poker_records.h"
#include "games/three_card/three_card_rummy/three_card_rummy_records.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using Rates = std::vector<Decimal>;

// The rates that win, to one, as the engine pays them, in the order of its rows.
template <class Key>
Rates Paying(const PayTable<Key>& pays) {
  Rates rates;
  for (const auto& row : pays) {
    // Rows that pay nothing are left out here, as RateOf leaves out cells like "Push", so both
    // lists keep in step.
    if (row.pay > 0) rates.push_back(row.pay);
  }
  return rates;
}

// For pages that list a table from the other end. The copy leaves the caller's order alone.
Rates Reversed(Rates rates) {
  std::ranges::reverse(rates);
  return rates;
}

// "3 to 2", "1.5 to 1", "25 antes", "1000": what a cell of a rules table says a win pays, to one;
// nothing for a cell that pays no win ("Returned", "Lost", "Push").
std::optional<Decimal> RateOf(std::string cell) {
  // Tags and thousands commas go first, as the patterns below take digits and dots only in a
  // number: a bold "1,000" becomes "1000".
  cell = std::regex_replace(cell, std::regex("<[^>]*>|,"), "");
  std::smatch match;
  // Both patterns must match the whole cell. "3 to 2" gives 3 / 2 = 1.5, and "25 antes" falls
  // through to the next one and gives 25.
  if (std::regex_match(cell, match, std::regex(R"(([\d.]+) to ([\d.]+))"))) {
    return *Decimal::Parse(match[1].str()) / *Decimal::Parse(match[2].str());
  }
  if (std::regex_match(cell, match, std::regex(R"(([\d.]+)( antes?)?)"))) {
    return Decimal::Parse(match[1].str());
  }
  return std::nullopt;
}

// The winning rates of the first table under a heading of a page (the page's own start when the
// heading is empty), read from one column.
Rates RatesInRules(GameType game, const std::string& file, const std::string& page,
                   const std::string& heading, int column) {
  const std::vector<TextPage> pages = LoadGamePages(game, file);
  const auto found = std::ranges::find(pages, page, &TextPage::title);
  // A page that isn't found gives an empty list, which fails the comparison, since the engine's
  // list is checked not to be empty.
  if (found == pages.end()) return {};
  // With no heading given, reading starts at once and is switched off by the page's first heading,
  // so such a table has to stand above it.
  bool under = heading.empty();
  bool inTable = false;
  Rates rates;
  for (const TextBlock& block : found->blocks) {
    if (block.kind == TextBlock::Kind::Heading) {
      // A heading ends a table that has begun; before that it only switches reading on or off.
      if (inTable) break;
      under = block.cells.at(0) == heading;
      continue;
    }
    if (!under) continue;
    if (block.kind == TextBlock::Kind::TableHead) {
      if (inTable) break;
      inTable = true;
      continue;
    }
    if (block.kind != TextBlock::Kind::TableRow) {
      if (inTable) break;
      continue;
    }
    if (column >= std::ssize(block.cells)) continue;
    if (const std::optional<Decimal> rate = RateOf(block.cells[column])) rates.push_back(*rate);
  }
  return rates;
}

// One column of one written table and the engine rates it must equal, in the same order. The
// default column, 1, is the second cell of a row; a table with several pay columns has a case for
// each one checked.
struct PayCase {
  GameType game;
  std::string page;
  std::string heading;
  Rates engine;
  int column = 1;
  std::string file = "rules.md";
};

// Every pay that a rules or variant page writes out in a table is the pay its engine makes, row for
// row.
TEST(GameRules, PayTablesInTheRulesAreThoseTheTablesPay) {
  using enum GameType;
  Rates horseRates;
  // These go in unfiltered, so the page has to show a rate for each count from 0 to 4.
  for (int count = 0; count <= 4; ++count) {
    horseRates.push_back(HorseRaceServer::GetPayoutOfCount(count));
  }
  Rates crissCrossLines;
  Rates crissCrossFive;
  // These rows keep their pay in `rate`, which Paying can't read, so the same filter is written
  // out here.
  for (const CrissCrossPayRow& row : CRISS_CROSS_LINE_PAYS) {
    if (row.rate > 0) crissCrossLines.push_back(row.rate);
  }
  for (const CrissCrossPayRow& row : CRISS_CROSS_FIVE_CARD_PAYS) {
    if (row.rate > 0) crissCrossFive.push_back(row.rate);
  }
  // By the kept pair's rank, for a pair, three and four of it.
  std::vector<Rates> pocketPairs(3);
  {
    using enum NoFlopPineapplePocketPairWinType;
    for (const auto& ofRank : {std::array{PAIR_OF_ACE, THREE_OF_ACE, FOUR_OF_ACE},
                               std::array{PAIR_OF_KING, THREE_OF_KING, FOUR_OF_KING},
                               std::array{PAIR_OF_QUEEN, THREE_OF_QUEEN, FOUR_OF_QUEEN},
                               std::array{PAIR_OF_JACK, THREE_OF_JACK, FOUR_OF_JACK},
                               std::array{PAIR_OF_2S10S, THREE_OF_2S10S, FOUR_OF_2S10S}}) {
      // `held` picks the pair, three or four, and each list grows by one rank per pass. List 1
      // ends up as the pays for three of a kind, from aces down to the ranks 2 to 10, and is
      // compared with column 2 of the page.
      for (int held = 0; held < 3; ++held) {
        pocketPairs[held].push_back(POCKET_PAIR_PAYS.Pay(ofRank[held]));
      }
    }
  }
  // Reversed marks the tables that the page writes in the opposite order to the engine. Four Card
  // Prime is held to the same engine list in columns 1 and 2, so both must show the same pays.
  const std::vector<PayCase> cases{
      {THREE_CARD_POKER, "Bonuses", "Ante Bonus", Paying(THREE_CARD_ANTE_BONUS_PAYS)},
      {THREE_CARD_POKER, "Bonuses", "Blind", Paying(THREE_CARD_BLIND_PAYS)},
      {THREE_CARD_POKER, "Side bets", "Pair Suited", Paying(THREE_CARD_HOLDEM_PAIR_PAYS)},
      {THREE_CARD_POKER, "Side bets", "Straight Up", Paying(STRAIGHT_UP_PAYS)},
      {THREE_CARD_HOLDEM, "Pair bet", "", Paying(THREE_CARD_HOLDEM_PAIR_PAYS)},
      {BONUS_SIX, "How to play", "Pays", Paying(BONUS_SIX_PAYS.Rows())},
      {BOSTON_5, "Ante Bonus", "", Paying(BOSTON5_ANTE_BONUS_PAYS)},
      {THREE_CARD_RUMMY, "How to play", "The showdown", Paying(RUMMY_RAISE_PAYS), 2},
      {THREE_CARD_RUMMY, "Side bets", "Pair Plus", Paying(RUMMY_PAIR_PLUS_PAYS)},
      {THREE_CARD_RUMMY, "Side bets", "Bonus", Paying(RUMMY_BONUS_PAYS)},
      {FOUR_CARD_POKER, "Ante Bonus", "", Paying(FOUR_CARD_BONUS_PAYS)},
      {FOUR_CARD_POKER, "Four Card Prime", "", Paying(FOUR_CARD_BONUS_PAYS)},
      {FOUR_CARD_POKER, "Four Card Prime", "", Paying(FOUR_CARD_BONUS_PAYS), 2},
      {FOUR_CARD_POKER, "No Flop Pineapple", "", Paying(NO_FLOP_PINEAPPLE_ANTE_BONUS_PAYS)},
      {FOUR_CARD_POKER, "No Flop Pineapple", "Pocket Pair", pocketPairs[0]},
      {FOUR_CARD_POKER, "No Flop Pineapple", "Pocket Pair", pocketPairs[1], 2},
      {FOUR_CARD_POKER, "No Flop Pineapple", "Pocket Pair", pocketPairs[2], 3},
      {CRAZY_FOUR, "Super Bonus", "", Paying(CRAZY_FOUR_SUPER_BONUS_PAYS)},
      {CRISS_CROSS_POKER, "Pays", "", crissCrossLines},
      {CRISS_CROSS_POKER, "Five Card Bonus", "", crissCrossFive},
      {MIS_STUD, "How to play", "Standard", Paying(MIS_STUD_PAYS.Rows())},
      {MIS_STUD, "Side bets", "3 Card Bonus", Paying(MIS_STUD_THREE_CARD_PAYS)},
      {MIS_STUD, "Big Raise Stud", "", Paying(BIG_RAISE_PAYS.Rows()), 1, "variants.md"},
      {LET_IT_RIDE, "How to play", "Pays", Paying(LET_IT_RIDE_PAYS.Rows())},
      {LET_IT_RIDE, "Bonuses", "Five Card", Paying(FIVE_CARD_BONUS_PAYS)},
      {CARIBEAN_POKER, "The raise", "", Paying(POKER_STUD_RAISE_PAYS)},
      {CARIBBEAN_BLACKJACK, "The poker bet", "", Paying(CARIBBEAN_POKER_PAYS)},
      {LUCKY_LADY_BLACKJACK, "Lucky Lady", "", Paying(LUCKY_LADY_PAYS)},
      {THREE_CARD_BLACKJACK, "Ace Plus", "", Paying(ACE_PLUS_PAYS)},
      {ULTIMATE_TEXAS_HOLDEM, "How to play", "The blind", Paying(BLIND_PAYS)},
      {ULTIMATE_TEXAS_HOLDEM, "DJ Wild", "", Paying(DJ_WILD_BLIND_PAYS)},
      {ULTIMATE_TEXAS_HOLDEM, "Florida variant", "", Paying(FLORIDA_TRIPS_PAYS), 1, "variants.md"},
      {ULTIMATE_TEXAS_HOLDEM, "Heads Up Hold 'Em", "", Paying(LOSING_ODDS_PAYS), 1, "variants.md"},
      {ULTIMATE_TEXAS_HOLDEM, "Hold'em 88", "", Paying(BONUS_88_PAYS), 1, "variants.md"},
      {NINE_CARD_FORTUNE_FLUSH, "Side bets", "First 3", Paying(NINE_CARD_FIRST3_PAYS.Rows())},
      {NINE_CARD_FORTUNE_FLUSH, "Side bets", "Player's 6", Paying(NINE_CARD_PLAYER6_PAYS.Rows())},
      {NINE_CARD_FORTUNE_FLUSH, "Side bets", "9 Card Bonus", Paying(NINE_CARD_BONUS9_PAYS.Rows())},
      {POKER_WAR, "Perfect Match", "", Paying(POKER_WAR_PERFECT_MATCH_PAYS)},
      {POKER_Bo, "Slots", "Suits", Reversed(Paying(POKER_BO_SUIT_PAYS))},
      {POKER_Bo, "Slots", "Hands", Reversed(Paying(POKER_BO_HAND_PAYS)), 2},
      {POKER_Bo, "Slots", "Straight or better", Paying(POKER_BO_TOP_PAYS)},
      {RED_DOG, "How to play", "The third card", Reversed(Paying(RED_DOG_SPREAD_PAYS))},
      {HORSE_RACE, "How to play", "The start", horseRates},
      {BACCARAT, "Pays", "", Paying(BACCARAT_PLAYER_PAYS)},
      {BACCARAT, "Pays", "", Paying(BACCARAT_TIE_PAYS), 2},
  };
  for (const PayCase& c : cases) {
    SCOPED_TRACE(Utility::GetGameNameFromGameType(c.game) + ": " + c.page + " / " + c.heading);
    // Two empty lists would be equal, so an engine table without a win must not get as far as the
    // comparison.
    ASSERT_THAT(c.engine, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(RatesInRules(c.game, c.file, c.page, c.heading, c.column), c.engine);
  }
}

// A missing control gives an empty caption, which then fails against the expected name.
std::string CaptionOf(const lab::Driver& app, const std::string& name) {
  for (const lab::Control& control : app.Controls()) {
    if (control.name == name) return control.caption;
  }
  return {};
}

// `keyTab` counts from 0 and is used only where there are tabs; `keyLine` is a text that must be
// shown on that topic, or on the single page.
struct RulesCase {
  std::string scene;
  std::vector<std::string> tabs;  // none where the rules are one page
  int keyTab;
  std::string keyLine;
};

// The rules panel of the table being played opens on that table's rules at its first topic, and
// each topic reads as the table plays.
TEST(GameRules, ThePanelOpensOnTheTableBeingPlayedAtItsFirstTopic) {
  const std::vector<RulesCase> cases{
      {"ThreeCardPoker",
       {"How to play", "Hands", "Bonuses", "Side bets", "Jackpot"},
       2,
       "Standard only, paid on your three cards whether you play or fold."},
      {"CaribbeanBlackjack",
       {"How to play", "The poker bet", "Jackpot"},
       0,
       "The dealer then draws to 15, and stands on every 16 or more, soft or hard."},
      {"BlackJack",
       {"How to play", "Side bets", "Jackpot"},
       0,
       "Play your hand. The dealer then draws to 16 and stands on 17."},
      {"BanLuck", {}, 0, "Each player bets between one and two times the wager you choose"},
      {"FourCardPoker",
       {"How to play", "Four-card hands", "Ante Bonus", "Side bets", "Four Card Prime",
        "No Flop Pineapple", "Jackpot"},
       4,
       "A Bad Beat also returns your ante; the raise is lost."},
      {"VideoPoker", {}, 0, "Video Poker is draw poker against a pay table, not against a dealer."},
  };
  // One app goes through the tables in turn, so the panel has to return to its first topic after a
  // case that left it on another.
  RunApp({}, [&](lab::Driver& app) {
    for (const RulesCase& c : cases) {
      SCOPED_TRACE(c.scene);
      app.Open(c.scene);
      app.Settle();
      // Video Poker opens on its credits.
      if (app.CanTap("okRebuy")) app.Play({"close"});
      app.Play({"rules"});
      const Node panel = Scenes::Popup<GameRulePanel>("TabbedTextPanel").GetNode();
      const std::string name =
          Utility::GetGameNameFromGameType(*Utility::GetGameTypeFromSceneName(c.scene));
      const int group = panel.Get("groupIndex").AsInt();
      // The open group and the marked one have to agree, and the caption then ties that index to
      // the game's name.
      EXPECT_EQ(panel.Get("markedGroup").AsInt(), group);
      EXPECT_EQ(CaptionOf(app, "group" + std::to_string(group)), name);
      EXPECT_EQ(panel.Get("tabIndex").AsInt(), 0);
      std::vector<std::string> tabs;
      // Tabs are numbered without gaps, so the first number that can't be tapped ends the list; an
      // extra tab would make it longer than expected.
      for (int tab = 0; app.CanTap("tab" + std::to_string(tab)); ++tab) {
        tabs.push_back(CaptionOf(app, "tab" + std::to_string(tab)));
      }
      EXPECT_EQ(tabs, c.tabs);
      if (!c.tabs.empty()) app.Play({"tab" + std::to_string(c.keyTab)});
      EXPECT_TRUE(app.Shows(c.keyLine));
      app.Play({"close"});
      EXPECT_FALSE(app.CanTap("tab0"));
    }
  });
}

// The variant pages of the settings say what each variant takes and when.
TEST(GameRules, TheFaceUpFeeIsTakenAtTheDeal) {
  const std::vector<TextPage> pages = LoadGamePages(GameType::THREE_CARD_POKER, "variants.md");
  const auto faceUp = std::ranges::find(pages, "Face up three card", &TextPage::title);
  // Stops the test here, since the next check reads through the iterator.
  ASSERT_NE(faceUp, pages.end());
  // The fee must be stated at the very start of the page, in its first block.
  EXPECT_THAT(faceUp->blocks.at(0).cells.at(0),
              testing::HasSubstr("The deal takes a fee of 1% of the ante, rounded to a whole "
                                 "chip, which is never returned, even if you fold."));
}

}  // namespace
}  // namespace quenby
