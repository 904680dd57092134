// The settings of every blackjack table: which rows each table and each variant shows.
#pragma once

#include <initializer_list>

#include "games/blackjack/shared/blackjack_settings.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

// With the classic key set the table always plays Standard, whatever variant is stored. With the
// other it offers the eleven variants, described by the pages of Spanish 21's variants.md.
class Spanish21SettingPanel : public BaseSettingPanel {
 public:
  explicit Spanish21SettingPanel(BlackjackKeySet keySet);

  BlackjackVariant GetVariant() const { return static_cast<BlackjackVariant>(GameVariant()); }
  // The rules as they stand now.
  BlackjackSettings Load() const { return BlackjackSettings::Load(_keySet, GetVariant()); }

  // These two serve a table that shows its shoe, and say whether to shuffle it now. Ask the first
  // as the panel closes: during a hand it tells the player that the change has to wait. Ask the
  // second as a hand ends.
  bool CheckChangeShoe(bool isGamePlaying);
  bool DidChangeShuffleMode();
  // Whether the shuffle or the number of decks differs from the shoe in play.
  bool IsShoeChanged() const {
    return _options.shuffleMode.Value() != _startingShuffleMode ||
           _options.deckCount.Value() != _startingDeckCount;
  }

 private:
  void AddClassicRows();
  void AddSpanish21Rows();
  Condition In(std::initializer_list<BlackjackVariant> variants) const;
  // Never in Ban Luck either, which has no use for the other variants' options.
  Condition NotIn(std::initializer_list<BlackjackVariant> variants) const;

  const BlackjackKeySet _keySet;
  const BlackjackOptions _options{_keySet};
  int _startingShuffleMode = _options.shuffleMode.Value();
  int _startingDeckCount = _options.deckCount.Value();
};

}  // namespace quenby
