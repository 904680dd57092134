/*
 * Builds the options of the blackjack tables in one constructor, as store keys with labels, limits
 * and defaults. The key set picks between two families of rule keys and sets some defaults, while
 * the current game's name goes into the keys of the pay tables and of several side bets. Building
 * the options can write to the store, because a switch found under its old key is moved on the
 * way. BlackjackSettings::Load builds them and reads their values.
 */
#include "games/blackjack/shared/blackjack_options.h"

#include "app/catalogue/game_catalogue.h"
#include "app/store/player_pref_key.h"
#include "cards/blackjack/blackjack_pay_tables.h"
#include "engine/core/store.h"
#include "games/blackjack/shared/blackjack_side_bet_texts.h"

namespace quenby {
namespace {

namespace Key = PlayerPrefKey;

// The game's name is read at the call, so the right game must be current before the options are
// built.
std::string PerGame(const char* key) {
  return key + Utility::GetGameName();
}

// The side bets' switches and the pause are named after the game first. Earlier versions put the
// game's name last; a switch stored that way is carried over once.
std::string GameFirst(const char* key) {
  // For a key K and a game G the switch is stored as GK, and the old form is KG.
  std::string named = Utility::GetGameName() + key;
  Store& store = Store::GetInstance();
  const std::string old = PerGame(key);
  // A value already stored under the new key wins and the old one is dropped. The copy has to come
  // before the delete, or the player's choice would be lost. With the old key gone, later calls
  // skip this block.
  if (store.HasKey(old)) {
    if (!store.HasKey(named)) store.SetInt(named, store.GetInt(old, 1));
    store.DeleteKey(old);
  }
  return named;
}

// Turns 0 into "After each hand" and 25 into "After 25% cards".
std::string DescribeShuffle(int percent) {
  return percent == 0 ? "After each hand" : "After " + std::to_string(percent) + "% cards";
}

// Gives "No" for 0, "1 time" for 1 and "3 times" for 3.
std::string DescribeRedoubles(int count) {
  if (count == 0) return "No";
  return count == 1 ? "1 time" : std::to_string(count) + " times";
}

// Turns a set of pay tables into one option with a line per outcome. The first table decides which
// outcomes are listed and in what order, so an outcome found only in a later table would get no
// line.
template <class Outcome, size_t COUNT>
PayTableOption<Outcome> ChoiceOf(const char* key, std::string name,
                                 const std::array<PayTable<Outcome>, COUNT>& tables,
                                 std::string (*nameOf)(Outcome)) {
  PayTableOption<Outcome> option{PerGame(key), std::move(name), {}};
  for (const auto& row : tables.front()) {
    option.lines.push_back({row.key, nameOf(row.key), {}});
    // Pays are added in table order, so the pay at position i of a line belongs to table i. With
    // three tables a line holds three pays.
    for (const auto& table : tables) option.lines.back().pays.push_back(table.Pay(row.key));
  }
  return option;
}

}  // namespace

// Options built with a single key, such as splitAny10, share their stored value between both key
// sets.
BlackjackOptions::BlackjackOptions(BlackjackKeySet keySet) {
  const bool isSpanish = keySet == BlackjackKeySet::Spanish21;
  const auto either = [=](const char* classic, const char* spanish) {
    return isSpanish ? spanish : classic;
  };

  deckCount = {either(Key::BlackjackDeckCount, Key::Spanish21DeckCount), "Decks", 2, 8, 6};
  // The value is a percentage of the shoe in steps of 5, with 0 for a shuffle after each hand. At
  // the default of 25, a shoe of 312 cards is replaced once 78 are dealt.
  shuffleMode = {.key = either(Key::BlackjackShuffleMode, Key::Spanish21ShuffleMode),
                 .name = "Shuffle",
                 .from = 0,
                 .to = 85,
                 .defaultValue = 25,
                 .step = 5,
                 .describe = DescribeShuffle,
                 .cutsDown = true,
                 .silent = true};
  // Load ignores this choice in Double Madness, which gets its own count.
  redoubleCount = {.key = either(Key::BlackjackRedoubleCount, Key::Spanish21RedoubleCount),
                   .name = "Redouble",
                   .from = 0,
                   .to = 3,
                   .defaultValue = isSpanish ? 2 : 0,
                   .describe = DescribeRedoubles};

  // Load turns this rule on for some variants whatever is stored here.
  hit17 = {either(Key::BlackjackHit17, Key::Spanish21Hit17), "Dealer hits soft 17",
           "Otherwise the dealer stands on every 17", false};
  splitAny10 = {Key::Spanish21SplitAny10, "Split any tens", "A king and a queen count as a pair",
                false};
  freeSplit10s = {Key::Spanish21FreeSplit10s, "Free split of tens",
                  "The house pays for splitting tens too", false};
  doubleAfterSplit = {Key::BlackjackDoubleAfterSplit, "Double after split",
                      "Either split hand may double", isSpanish};
  doubleRescue = {Key::Spanish21DoubleRescue, "Double Rescue", "A doubled hand may be given up",
                  isSpanish};
  alwaysShowDealerCards = {
      either(Key::BlackjackAlwayShowDealerCard, Key::Spanish21AlwayShowDealerCard),
      "Always show dealer cards", "Turns the hole card even when the dealer need not play", false};
  // No default is given here, so SwitchOption's own applies, as it does for the side bets below
  // that name none.
  pauseBetweenHands = {GameFirst(Key::PauseBetweenHands), "Pause between hands",
                       "Waits for you before the next deal"};

  matchDealerUp = {either(Key::BlackjackEnableMatchDealer, Key::Spanish21EnableMatchDealer),
                   "Match Up bet", "Pays when your cards match the dealer's up card"};
  matchDealerDown = {
      either(Key::BlackjackEnableMatchDealerDown, Key::Spanish21EnableMatchDealerDown),
      "Match Down bet", "Pays when your cards match the dealer's hole card"};
  sideBet213 = {GameFirst(Key::SideBet213), "21+3 bet",
                "Pays on a poker hand of your two cards and the up card"};
  anyPair = {GameFirst(Key::SideBetAnyPair), "Any Pair bet", "Pays when you are dealt a pair"};
  hot3 = {GameFirst(Key::SideBetHot3), "Hot 3 bet",
          "Pays when your two cards and the up card total 19 to 21"};
  acePlus = {Key::Spanish21AcePlus, "Ace Plus bet", "Pays on an ace among your three cards",
             isSpanish};
  bonus16 = {Key::Spanish21Bonus16, "Bonus 16 bet", "Pays when the dealer ends on 16", isSpanish};
  betTheBust = {Key::Spanish21BetThebust, "Bet the Bust", "Pays when the dealer busts"};
  push22 = {GameFirst(Key::SideBetPush22), "Push 22 bet", "Pays when the dealer ends on 22"};

  // The position of the chosen table is what Load hands on in payTables, so the order of the
  // tables matters as much as their contents.
  matchDealerPays = ChoiceOf(Key::MatchTheDealerSideBetTable, "Match the Dealer pays",
                             BlackjackPayTables::MATCH_DEALER, MatchDealerRowName);
  anyPairPays = ChoiceOf(Key::AnyPairSideBetTable, "Any Pair pays", BlackjackPayTables::ANY_PAIR,
                         AnyPairRowName);
  bonus16Pays = ChoiceOf(Key::Bonus16SideBetTable, "Bonus 16 pays", BlackjackPayTables::BONUS_16,
                         Bonus16RowName);
  // Load passes on the position of the choice and not its text, so reordering these texts would
  // part the label from the rule it stands for.
  blackjackPays = {PerGame(Key::BlackjackPayOutOption),
                   "Blackjack pays",
                   {"3 to 2", "6 to 5", "1 to 1", "2 to 1"}};
}

}  // namespace quenby
