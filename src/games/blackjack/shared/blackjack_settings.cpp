/*
 * Turns the stored options and the variant into the plain rules of a table. Load reads the options
 * once, then lets the variant override them: it may fix a number, force a rule on or switch a bet
 * off. The result is a copy, so a later change of an option needs another Load.
 */
#include "games/blackjack/shared/blackjack_settings.h"

#include <algorithm>

namespace quenby {
namespace {

using enum BlackjackVariant;

constexpr int FIXED_SHOE_DECKS = 6;
constexpr int SPANISH_DECK_SIZE = 48;
// Given to Double Madness in place of the stored choice, which ends at 3.
constexpr int ENDLESS_REDOUBLES = 99;

// The player's choice counts only where the variant does not fix the shoe: with 8 chosen, Burn 20
// still gets 6 and Three Card gets 1.
int DeckCountOf(BlackjackVariant variant, int chosen) {
  if (variant == ThreeCardBlackjack) return 1;
  return IsOneOf(variant, {FreeBetBlackjack, Burn20, DoubleUp}) ? FIXED_SHOE_DECKS : chosen;
}

}  // namespace

BlackjackSettings BlackjackSettings::Load(BlackjackKeySet keySet, BlackjackVariant variant) {
  const BlackjackOptions options(keySet);
  const bool isMadness = variant == DoubleMadness;
  // Three Card loses the two match bets here but keeps 21+3, Any Pair and Hot 3, which Double
  // Madness loses as well.
  const bool hasMatchDealer = !IsOneOf(variant, {DoubleMadness, ThreeCardBlackjack});
  // The initialisers must stay in the order in which the struct declares its fields. Surrender has
  // no stored option and follows the variant alone. The free split of tens also checks the key
  // set, because its switch has one key for both sets.
  return {
      .gameVariant = variant,
      .deckCount = DeckCountOf(variant, options.deckCount.Value()),
      .shuffleMode = options.shuffleMode.Value(),
      .redoubleCount = isMadness ? ENDLESS_REDOUBLES : options.redoubleCount.Value(),
      .enableHit17 = options.hit17.IsOn() ||
                     IsOneOf(variant, {FreeBetBlackjack, Burn20, DoubleUp, SecondChanceBlackjack}),
      .enableSurrender = IsOneOf(variant, {Standard, Caribbean21}),
      .enableSplitAny10 = options.splitAny10.IsOn(),
      .enableFreeSplit10s = keySet == BlackjackKeySet::Spanish21 && options.freeSplit10s.IsOn(),
      .enableDoubleAfterSplit = options.doubleAfterSplit.IsOn(),
      .enableDoubleRescue =
          options.doubleRescue.IsOn() && IsOneOf(variant, {Standard, ThreeCardBlackjack, BanLuck}),
      .enableAlwayShowDealerCard = options.alwaysShowDealerCards.IsOn(),
      .enablePauseBetweenHands = options.pauseBetweenHands.IsOn(),
      .enableMatchDealerUp = options.matchDealerUp.IsOn() && hasMatchDealer,
      .enableMatchDealerDown = options.matchDealerDown.IsOn() && hasMatchDealer,
      .enable213 = options.sideBet213.IsOn() && !isMadness,
      .enableAnyPair = options.anyPair.IsOn() && !isMadness,
      .enableHot3 = options.hot3.IsOn() && !isMadness,
      .enableAcePlus = options.acePlus.IsOn(),
      .enableBonus16 = options.bonus16.IsOn() && !isMadness,
      .enableBetTheBust = options.betTheBust.IsOn() && HaveBetTheBustSideBet(variant),
      .enablePush22 = options.push22.IsOn(),
      .payTables = {.matchDealerTable = options.matchDealerPays.AsChoice().Index(),
                    .anyPairTable = options.anyPairPays.AsChoice().Index(),
                    .bonus16Table = options.bonus16Pays.AsChoice().Index(),
                    .bjPayOutOption = options.blackjackPays.Index()},
  };
}

int BlackjackSettings::GetTotalCardCount() const {
  // Six decks at the Standard variant make 6 * 48 = 288 cards.
  return deckCount * (gameVariant == Standard ? SPANISH_DECK_SIZE : Card::DECK_SIZE);
}

bool IsOneOf(BlackjackVariant variant, std::initializer_list<BlackjackVariant> variants) {
  return std::ranges::find(variants, variant) != variants.end();
}

// Load uses this to ignore the Bet the Bust switch in other variants.
bool HaveBetTheBustSideBet(BlackjackVariant variant) {
  return IsOneOf(variant, {Standard, FreeBetBlackjack, SecondChanceBlackjack, BlackjackSwitch});
}

}  // namespace quenby
