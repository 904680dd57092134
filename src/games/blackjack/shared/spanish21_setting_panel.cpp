/*
 * Builds the settings rows of a blackjack table and works out when a changed shoe setting calls
 * for a shuffle. The constructor picks the variant list and one of two row sets by the key set.
 * The Spanish 21 rows carry conditions that read the variant when they are called, so one set of
 * rows serves every variant. The shuffle mode and deck count of the shoe in play are kept apart
 * from the options, and the two shoe checks compare them.
 */
#include "games/blackjack/shared/spanish21_setting_panel.h"

#include <algorithm>
#include <utility>

#include "app/catalogue/game_catalogue.h"
#include "app/dialogs/dialog_manager.h"
#include "app/store/my_player_data_saver.h"

namespace quenby {
namespace {

using enum BlackjackVariant;

TableVariants Spanish21Variants() {
  // A name's position is its variant number, and the same position picks its page, so the order
  // here has to match BlackjackVariant.
  const std::vector<std::string> names{
      "Spanish 21",       "Free bet Blackjack", "Three Card variant", "Burn 20",
      "Double UP",        "Double Exposure",    "Caribbean 21",       "Second Chance Blackjack",
      "Blackjack Switch", "Ban Luck",           "Double Madness"};
  std::vector<TextPage> pages = LoadGamePages(GameType::SPANISH21, "variants.md");
  // Makes the page count equal the name count, so that `pages[number]` below stays in range; a
  // page that did not load leaves its variant with an empty description.
  pages.resize(names.size());
  VariantGroup group{names.front(), {}};
  for (int number = 0; number < std::ssize(names); ++number) {
    const GameType table =
        number == static_cast<int>(BanLuck) ? GameType::BAN_LUCK : GameType::SPANISH21;
    group.variants.push_back({table, number, number, {names[number], pages[number].blocks}});
  }
  return {PlayerPrefKey::GameVariantOption, names, {group}};
}

}  // namespace

Spanish21SettingPanel::Spanish21SettingPanel(BlackjackKeySet keySet)
    : BaseSettingPanel(keySet == BlackjackKeySet::Classic ? TableVariants::OfThisTable()
                                                          : Spanish21Variants()),
      _keySet(keySet) {
  keySet == BlackjackKeySet::Classic ? AddClassicRows() : AddSpanish21Rows();
  if (keySet == BlackjackKeySet::Spanish21) ChooserWaitsAtVariantInForce();
  if (GetVariant() == BanLuck) {
    // Stores the number in force under the same key that the variant chooser is built on.
    MyPlayerDataSaver::SetInt(PlayerPrefKey::GameVariantOption, GameVariant());
  }
}

bool Spanish21SettingPanel::CheckChangeShoe(bool isGamePlaying) {
  if (!IsShoeChanged()) return false;
  // When mode and decks have both changed, the message names only the shuffle mode.
  const bool isModeNew = _options.shuffleMode.Value() != _startingShuffleMode;
  if (!isGamePlaying) return DidChangeShuffleMode();
  DialogManager::ShowChangeTakeEffectNextHand(isModeNew ? "Shuffle Mode" : "Deck Count");
  // The starting values are left as they were, so DidChangeShuffleMode() still finds the change
  // when the hand ends.
  return false;
}

// Takes the current options as the new starting values while comparing them with the old, so a
// change is reported once. Going from 6 decks to 8 gives true, and a second call gives false,
// unless the shuffle mode is 0, which gives true on every call.
bool Spanish21SettingPanel::DidChangeShuffleMode() {
  const int formerMode = std::exchange(_startingShuffleMode, _options.shuffleMode.Value());
  const int formerDecks = std::exchange(_startingDeckCount, _options.deckCount.Value());
  return _startingShuffleMode == 0 || _startingShuffleMode != formerMode ||
         _startingDeckCount != formerDecks;
}

void Spanish21SettingPanel::AddClassicRows() {
  Add(_options.deckCount);
  Add(_options.shuffleMode);
  Add(_options.hit17);
  Add(_options.splitAny10);
  Add(SharedOptions::Jackpot());
  // This table has only the five rows above.
  if (Utility::GetCurrentGameType() == GameType::LUCKY_LADY_BLACKJACK) return;

  Add(_options.doubleAfterSplit);
  Add(_options.redoubleCount);
  for (const SwitchOption& option :
       {_options.matchDealerUp, _options.matchDealerDown, _options.sideBet213, _options.anyPair,
        _options.hot3, _options.alwaysShowDealerCards, SharedOptions::AutoRebet()}) {
    Add(option);
  }
  Add(_options.matchDealerPays);
  Add(_options.anyPairPays);
}

void Spanish21SettingPanel::AddSpanish21Rows() {
  const Condition hasOwnShoe = In({Standard, BlackjackSwitch, DoubleMadness, DoubleExposure});
  const Condition isFullGame = NotIn({ThreeCardBlackjack, DoubleMadness});
  const Condition hasSideBets = NotIn({DoubleMadness});

  Add(_options.deckCount, hasOwnShoe);
  Add(_options.shuffleMode, NotIn({ThreeCardBlackjack}));
  Add(_options.hit17, hasOwnShoe);
  // An empty NotIn leaves out Ban Luck alone, so the row shows in the ten other variants.
  Add(_options.blackjackPays, NotIn({}));
  Add(_options.redoubleCount, isFullGame);
  Add(_options.doubleRescue, In({Standard}));
  Add(_options.splitAny10, NotIn({ThreeCardBlackjack, DoubleMadness, Caribbean21}));
  Add(_options.freeSplit10s, In({FreeBetBlackjack}));
  Add(SharedOptions::Jackpot(), NotIn({}));

  Add(_options.matchDealerUp, isFullGame);
  Add(_options.matchDealerDown, isFullGame);
  Add(_options.acePlus, In({ThreeCardBlackjack}));
  Add(_options.bonus16, In({DoubleUp}));
  Add(_options.sideBet213, hasSideBets);
  Add(_options.anyPair, hasSideBets);
  Add(_options.hot3, hasSideBets);
  Add(_options.push22, NotIn({ThreeCardBlackjack}));
  Add(_options.betTheBust, [this] { return HaveBetTheBustSideBet(GetVariant()); });

  Add(_options.alwaysShowDealerCards, NotIn({}));
  Add(SharedOptions::AutoRebet(), NotIn({}));
  Add(_options.pauseBetweenHands, In({BanLuck}));

  Add(_options.matchDealerPays, isFullGame);
  Add(_options.anyPairPays, hasSideBets);
  Add(_options.bonus16Pays, In({DoubleUp}));
}

Spanish21SettingPanel::Condition Spanish21SettingPanel::In(
    std::initializer_list<BlackjackVariant> variants) const {
  // The variants are copied into a vector because the array behind an initializer_list does not
  // outlive the call. The condition also holds `this`, so it must not be called after the panel is
  // gone.
  return
      [this, list = std::vector(variants)] { return std::ranges::count(list, GetVariant()) > 0; };
}

Spanish21SettingPanel::Condition Spanish21SettingPanel::NotIn(
    std::initializer_list<BlackjackVariant> variants) const {
  return [this, isIn = In(variants)] { return GetVariant() != BanLuck && !isIn(); };
}

}  // namespace quenby
