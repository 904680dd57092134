// The options of Texas Hold'em against computer players: the table (players, blinds, time, raises
// and the computers' strength) and how it plays between hands. Other games on hold'em's table keep
// the same page under their own keys, with switches of their own.
#pragma once

#include "app/catalogue/game_catalogue.h"
#include "app/store/player_pref_key.h"
#include "app/text/money_text.h"
#include "games/poker_players/shared/table_stake.h"
#include "games/poker_players/texas_holdem/texas_holdem_server.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class TexasHoldemSettingPanel : public BaseSettingPanel {
 public:
  // At the longest turn time there is no limit at all.
  static constexpr int NO_LIMIT_TIME = 45;

  TexasHoldemSettingPanel()
      : TexasHoldemSettingPanel(
            {PlayerPrefKey::TexasHoldemPlayerCount, PlayerPrefKey::TexasHoldemStake,
             PlayerPrefKey::TexasHoldemTimeDuration, PlayerPrefKey::TexasHoldemMaxRaise},
            {}, true) {}

  int GetPlayerCount() const { return ValueOf(_players); }
  Decimal GetStake() const { return ValueOf(_stake); }
  double GetTurnDuration() const {
    const int seconds = ValueOf(_time);
    return seconds >= NO_LIMIT_TIME ? TexasHoldemServer::NO_TURN_LIMIT : seconds;
  }
  int GetMaxRaise() const { return ValueOf(_raises); }
  // Fits the stake to the bankroll, and the top of its slider with it. `afresh` reads the store
  // again first, so that what the player slid or pressed since the page last closed goes. The
  // slider opens to its whole range first: a stake read at the top of an older bankroll's would be
  // held there. False when the bankroll cannot bring even the least stake.
  bool FitStake(Decimal bankroll, bool afresh) {
    _stakeTop = _stake.to;
    if (afresh) ReadStoredAgain();
    return TableStake::Fit(*this, _stake, _stakeTop, bankroll);
  }
  int GetStoredLevel() const { return LEVEL.Value(); }
  bool ShowSticker() const { return IsOn(STICKERS); }
  bool PauseBetweenHands() const { return IsOn(PAUSE); }
  bool AutoStart() const { return IsOn(AUTO_START); }
  // What the table reads as it deals: a change to any of these waits for the next hand.
  std::vector<int> HandChoices() const {
    std::vector<int> choices{GetPlayerCount(), ValueOf(_stake), ValueOf(_time), GetMaxRaise(),
                             _levelPlays ? LEVEL.Value() : 0};
    for (const SwitchOption& option : _tableSwitches) choices.push_back(IsOn(option));
    return choices;
  }

 protected:
  // Where another game on this table keeps its own choices.
  struct Keys {
    const char* players;
    const char* stake;
    const char* time;
    const char* raises;
  };

  // `tableSwitches` follow the table's ranges. Every such page shows the computers' strength,
  // which is shared, but only a table whose players read it (`levelPlays`) waits for a change.
  TexasHoldemSettingPanel(Keys keys, std::vector<SwitchOption> tableSwitches, bool levelPlays)
      : _players{keys.players, "Players", 2, MaxPlayers(), MaxPlayers()},
        _stake{keys.stake,
               "Small blind",
               1,
               700,
               14,
               1,
               [](int stake) { return Utility::ConvertMoneyNormal(stake); },
               0,
               [this] { return _stakeTop; }},
        _time{keys.time,
              "Time per turn",
              10,
              NO_LIMIT_TIME,
              15,
              1,
              [](int seconds) {
                return seconds >= NO_LIMIT_TIME ? std::string("Disable") : std::to_string(seconds);
              },
              static_cast<int>(TexasHoldemServer::NO_TURN_LIMIT)},
        _raises{keys.raises, "Raises per round", 1, 7, 3},
        _tableSwitches(std::move(tableSwitches)),
        _levelPlays(levelPlays) {
    // The table's four values are stored as the page closes, by a deal, OK or Close, all four of
    // them, the longest turn as no limit; until then the store keeps them as they were. A value
    // kept outside a slider's range stands at its nearer end.
    for (RangeOption* option : {&_players, &_stake, &_time, &_raises}) {
      option->soundsChips = true;
      option->stepButtons = true;
      option->storedOnClose = true;
      option->clampsStored = true;
    }
    // However little the bankroll lets the slider offer, the most a table stakes stands beside it.
    _stake.topText = Utility::ConvertMoneyNormal(_stake.to);
    // The stake is kept as a long; one stored earlier as a plain number still reads.
    _stake.storedAsLong = true;
    // It stands between every two hands, so it comes up without springing open, at the top of
    // its page; its start or OK follow a moment after.
    OpenWithAFade();
    OpensAtTheTop();
    OffersStartAfter(OFFERS_START_AFTER);
    Add(_players);
    Add(_stake);
    Add(_time);
    Add(_raises);
    for (const SwitchOption& option : _tableSwitches) Add(option);
    Add(LEVEL);
    Add(AUTO_START);
    Add(PAUSE);
    Add(STICKERS);
  }

 private:
  static constexpr double OFFERS_START_AFTER = 0.1;
  // The multi-game edition seats five at most.
  static int MaxPlayers() { return Utility::IsQuenbyApp() ? 5 : TexasHoldemServer::MAX_PLAYER; }

  // Its row stands for a slider of the six strengths, so a strength kept outside them stands at
  // the nearer end.
  static inline const ChoiceOption LEVEL{
      .key = PlayerPrefKey::TexasHoldemAiLevel,
      .name = "Computer players",
      .choices = {"Random", "Very easy", "Easy", "Normal", "Hard", "Extreme"},
      .clampsStored = true};
  static inline const SwitchOption AUTO_START{SharedOptions::AutoRebet().key, "Auto-start",
                                              "Deals the next hand by itself", false};
  static inline const SwitchOption PAUSE{PlayerPrefKey::TexasHoldemPauseBetweenHands,
                                         "Pause between hands", "Waits for you after each payout",
                                         false};
  static inline const SwitchOption STICKERS{PlayerPrefKey::TexasHoldemShowSticker,
                                            "Stickers and emoticons",
                                            "The computer players show how they feel", true};

  double _stakeTop = 700;
  RangeOption _players;
  RangeOption _stake;
  RangeOption _time;
  RangeOption _raises;
  std::vector<SwitchOption> _tableSwitches;
  bool _levelPlays;
};

}  // namespace quenby
