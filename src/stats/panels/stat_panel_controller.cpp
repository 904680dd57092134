/*
 * Runs a popup that lists games in a column and shows the charts, the figures or the rules of the
 * chosen one. The constructor makes one toggle for each row of ENTRIES, in the same order, so a
 * single index addresses both the row and its toggle, and _chosen and _filled hold such indices.
 * Opening the window, tapping a toggle and changing the page tab lead to Refresh, which decides
 * what is visible and then calls ShowRule or ShowStat. Only ShowStat moves _filled, so it can lag
 * behind _chosen while rules are read; Shown picks the right one of the two for the play button.
 */
#include "stats/panels/stat_panel_controller.h"

#include <algorithm>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/info/rate_panel.h"
#include "app/info/text_page.h"
#include "app/sound/sound_manager.h"
#include "app/start/my_scene_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/links.h"
#include "app/util/panel_anim.h"
#include "engine/ui/platform.h"
#include "engine/ui/scenes.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/anal_manager.h"
#include "services/cloud/remote_config.h"
#include "stats/pages/stat_pages.h"

namespace quenby {
namespace {

using enum GameType;

// Which of the game's names its page is logged under.
enum class Logged { No, AnalyticsName, DisplayName };

// One row of the column. Its position in ENTRIES is the index that the toggles and the members
// use.
struct Entry {
  GameType game;
  Logged logged;
  std::string_view ruleTitle = {};  // the game's name, unless given
};

// The order here is the order of the toggles. "All Game" has to stay first: _chosen and _filled
// start at 0, and a first opening without a chosen game shows whatever stands there.
constexpr Entry ENTRIES[] = {
    {QUENBY, Logged::No, "All Game"},
    {MORVANE, Logged::AnalyticsName, "Morvane"},
    {BLACKJACK, Logged::AnalyticsName},
    {SPANISH21, Logged::AnalyticsName},
    {BAN_LUCK, Logged::AnalyticsName, "Ban-Luck"},
    {CARIBEAN_POKER, Logged::AnalyticsName, "Carribean Stud"},
    {STUD5, Logged::AnalyticsName, "Five Card Stud (HongKong Poker)"},
    {TEXAS_HOLDEM, Logged::AnalyticsName, "Texas Holdem"},
    {SICBO, Logged::AnalyticsName, "Sicbo - The Three Dice Game"},
    {BACCARAT, Logged::AnalyticsName},
    {PAI_GOW_POKER, Logged::No},
    {HIGH_LOW, Logged::AnalyticsName, "High Low"},
    {VIDEO_POKER, Logged::No},
    {ULTIMATE_TEXAS_HOLDEM, Logged::No, "Ultimate Texas Holdem"},
    {LET_IT_RIDE, Logged::AnalyticsName},
    {MIS_STUD, Logged::No},
    {THREE_CARD_POKER, Logged::AnalyticsName},
    {HORSE_RACE, Logged::AnalyticsName},
    {HIGH_CARD_FLUSH, Logged::AnalyticsName},
    {CARIBBEAN_BLACKJACK, Logged::DisplayName},
    {RED_DOG, Logged::DisplayName},
    {THREE_CARD_HOLDEM, Logged::DisplayName},
    {LUCKY_LADY_BLACKJACK, Logged::DisplayName},
    {WAR, Logged::No},
    {BONUS_SIX, Logged::No},
    {THREE_CARD_BLACKJACK, Logged::DisplayName},
    {CRAZY_FOUR, Logged::DisplayName},
    {POKER_WAR, Logged::No},
    {NINE_CARD_FORTUNE_FLUSH, Logged::No},
    // Their figures are shown on no other page of this edition.
    {OMAHA_POKER, Logged::No},
    {CRISS_CROSS_POKER, Logged::No},
    {THREE_CARD_RUMMY, Logged::No},
    {BOSTON_5, Logged::No},
};

constexpr double MESSAGE_TIME = 5;
constexpr int CHEAT_TAPS = 8;

std::string NameOf(GameType game) {
  return game == QUENBY ? "All Game" : Utility::GetGameNameFromGameType(game);
}

bool IsBuilt(GameType game) {
  // A game counts as built when a scene of its name is present. Refresh offers rules and
  // ShowFooter offers the play button on this test.
  return game != QUENBY && Scenes::Has(Utility::GetGameSceneNameFromGameType(game));
}

// Sic Bo's first roll sets the flag.
bool IsNew(GameType game) {
  return game == SICBO && IsBuilt(game) &&
         !MyPlayerDataSaver::GetBool(PlayerPrefKey::DidPlayNewGame);
}

// A game's pages of rules, one below the other.
TextPage RulesOf(GameType game) {
  if (game == QUENBY) return LoadPages("stats/panels/all_games.md").at(0);
  TextPage rules;
  // Each page's title turns into a heading block ahead of its own blocks, so two pages of 3 and 4
  // blocks give one text of 9.
  for (const TextPage& page : LoadGamePages(game)) {
    rules.blocks.push_back({TextBlock::Kind::Heading, {page.title}});
    rules.blocks.insert(rules.blocks.end(), page.blocks.begin(), page.blocks.end());
  }
  return rules;
}

}  // namespace

StatPanelController& StatPanelController::GetInstance() {
  return Scenes::Popup<StatPanelController>("StatPanel");
}

StatPanelController::StatPanelController(Node node) : View(node) {
  SetActive(false);
  const auto sample = Find<Template>("gameToggle");
  for (const Entry& entry : ENTRIES) {
    const Button toggle(sample.Create(_gameList.Find("content"), {{"text", NameOf(entry.game)}}));
    toggle.SetName("statsOf" + (entry.game == QUENBY
                                    ? "All"
                                    : Utility::GetGameSceneNameFromGameType(entry.game)));
    // The index is captured before the push below, so the first toggle gets 0, the second 1, in
    // step with ENTRIES.
    toggle.OnClick(*this, [this, index = _toggles.size()] { OnClickToggle(index); });
    _toggles.push_back(toggle);
  }
  // A tab change in a hidden window refreshes nothing. OnClickShow moves the tab in that state and
  // decides for itself afterwards whether to fill the page.
  _pageTabs.OnChanged(*this, [this](int) {
    if (IsActive()) Refresh();
  });
  OnClick("close", [this] { Utility::AnimHide(*this); });
  OnClick("playNow", [this] { OnClickPlayNow(); });
  OnClick("cheat", [this] { OnClickCheat(); });
  OnClick("contact", Utility::MessageRequest);
  OnClick("rate", Utility::RequestRate);
  OnClick("learnToPlay", [] { Platform::OpenUrl(UrlDefine::LEARN_TO_PLAY); });
  // A game's figures, open while a hand ends, take the hand in where they stand.
  Listen(MessengerDefine::OnRoundCounted, [this] {
    if (IsActive() && _statRows.IsActive()) {
      // The rows belong to _filled, not to _chosen: after a tap on Pai Gow Poker the lit toggle is
      // already another game's.
      _statRows.Show(StatPages::MultiGame(ENTRIES[_filled].game));
    }
  });
}

void StatPanelController::OnClickShow(GameType game, std::optional<Page> page) {
  AnalManager::GetInstance().LogOpenStatPanel();
  // Hidden before the tab is moved, so that the tab's handler fails its IsActive test and does not
  // refresh for the game chosen earlier.
  SetActive(false);
  if (page) _pageTabs.SetIndex(static_cast<int>(*page));
  // Assumed until the loop finds the game. If it does not, _chosen keeps its old index, and this
  // flag alone tells that no toggle should be lit.
  _noneChosen = true;
  for (size_t i = 0; i < _toggles.size(); ++i) {
    const GameType listed = ENTRIES[i].game;
    // The cloud's switch alone offers Ultimate Texas Hold'em, also at its own table.
    _toggles[i].SetActive(listed != ULTIMATE_TEXAS_HOLDEM || RemoteConfig::ShowUltimateQuenby());
    _toggles[i].Set("marked", IsNew(listed));
    // Opened from Pai Gow Poker, the window is treated as if the column lacked the game, although
    // it has a toggle for it.
    if (listed == game && game != PAI_GOW_POKER) {
      _chosen = i;
      _noneChosen = false;
    }
  }
  GetNode().BringToFront();
  Utility::AnimShow(*this);
  // With no game chosen the page stays as it was; a window never filled shows the charts.
  const bool noneChosen = _noneChosen;
  if (!noneChosen || !_filledOnce) Refresh();
  // Refresh clears _noneChosen and lights a toggle, so a first opening without a game has both
  // undone here, from the copy taken before the call. With the flag set again, a tap on the toggle
  // at _chosen still fills the page.
  if (noneChosen) {
    _noneChosen = true;
    for (const Button& toggle : _toggles) toggle.Set("current", false);
  }
  // The flag and the index are read when the delay ends, so a toggle tapped in the meantime is the
  // one scrolled to.
  AfterRealtime(0.13, [this] {
    _gameList.SetFraction(_noneChosen ? 1 : _gameList.FractionOf(_toggles[_chosen]));
    if (!_noneChosen) ShowWholeTopToggle();
  });
}

// The column then starts on a whole toggle, the one cut at its top edge, so that its first line
// is never half a name. The chosen game, near the middle, stays in sight.
void StatPanelController::ShowWholeTopToggle() {
  const double top = _gameList.Get("contentY").AsDouble();
  double whole = 0;
  // Finds the lowest toggle that starts at or above the top edge. With toggles at 0, 60 and 120
  // and the edge at 100, the result is 60 and the column moves back to it; with the edge at
  // exactly 120 nothing moves. Hidden toggles are passed over, since they show no line to align
  // with.
  for (const Button& toggle : _toggles) {
    if (!toggle.IsShown()) continue;
    const double y = toggle.Get("y").AsDouble();
    if (y <= top) whole = std::max(whole, y);
  }
  if (whole < top) _gameList.Set("contentY", whole);
}

void StatPanelController::OnClickToggle(size_t index) {
  SoundManager::PlayButtonTapSound();
  // Tapping the lit toggle again makes the sound but does not restart the count-up or log the page
  // a second time.
  if (index != _chosen || _noneChosen) {
    _chosen = index;
    Refresh();
  }
}

// Brings the toggles, the page and the footer in line with _chosen and the tab. Each call ends the
// state in which no game is chosen, so OnClickShow has to restore that state when it needs it.
void StatPanelController::Refresh() {
  _noneChosen = false;
  _filledOnce = true;
  for (size_t i = 0; i < _toggles.size(); ++i) _toggles[i].Set("current", i == _chosen);
  const GameType game = ENTRIES[_chosen].game;
  // Without rules the tabs are hidden and the statistics are shown, but the tab's index is not
  // changed: the next game with rules opens on the tab picked before.
  const bool hasRules = game == QUENBY || IsBuilt(game);
  const bool rules = hasRules && _pageTabs.Index() == static_cast<int>(Page::Rules);
  _pageTabs.SetActive(hasRules);
  size_t shown = _chosen;
  // Pai Gow Poker has rules but no figures here: the statistics shown stay as they were.
  if (game == PAI_GOW_POKER && !rules) {
    DialogManager::Show("This game is under development.", MESSAGE_TIME);
    // With statistics or charts on screen, nothing below needs to change. If the rules were open
    // they must give way, so the game filled last comes back, with its own footer, while Pai Gow
    // Poker's toggle stays lit.
    if (!_rulePage.IsActive()) return;
    shown = _filled;
  }
  _rulePage.SetActive(rules);
  _statRows.SetActive(!rules && ENTRIES[shown].game != QUENBY);
  // The charts are dismissed on every refresh; ShowStat brings them back when "All Game" is the
  // one shown.
  _visualController.Dismiss();
  ShowFooter(shown);
  rules ? ShowRule() : ShowStat(shown);
}

void StatPanelController::ShowStat(size_t index) {
  // Recorded here and not in Refresh, so that reading a game's rules leaves the index of the
  // figures alone.
  _filled = index;
  const Entry& entry = ENTRIES[index];
  AnalManager& analytics = AnalManager::GetInstance();
  // Sic Bo carries its long rule title on the statistics page too; the other games use their plain
  // name here.
  GetNode().Set("title", entry.game == SICBO ? std::string(entry.ruleTitle) : NameOf(entry.game));
  if (entry.game == QUENBY) {
    _visualController.Show();
    analytics.LogOpenStatPanelOverAll();
    return;
  }
  _statRows.CountUp(StatPages::MultiGame(entry.game));
  if (entry.logged == Logged::AnalyticsName) analytics.LogOpenStatPanelByName(entry.game);
  if (entry.logged == Logged::DisplayName) analytics.LogOpenStatPanel(entry.game);
}

void StatPanelController::ShowRule() {
  const Entry& entry = ENTRIES[_chosen];
  GetNode().Set("title",
                entry.ruleTitle.empty() ? NameOf(entry.game) : std::string(entry.ruleTitle));
  Find("ruleText").Set("blocks", ToValue(RulesOf(entry.game)));
  // Starts the new text at its beginning instead of at the position where the last one was left.
  _rulePage.SetFraction(0);
}

// Takes the index of the page shown, which differs from _chosen when Pai Gow Poker falls back to
// earlier figures. Contact and rate belong to "All Game", the lesson link to single games, and a
// button whose link is empty is hidden. "All Game" gets no play button because IsBuilt is false
// for it.
void StatPanelController::ShowFooter(size_t index) {
  const GameType game = ENTRIES[index].game;
  Find("contact").SetActive(game == QUENBY && !UrlDefine::MESSAGE_REQUEST.empty());
  Find("rate").SetActive(game == QUENBY && !Utility::GetRateLink().empty());
  Find("learnToPlay").SetActive(game != QUENBY && !UrlDefine::LEARN_TO_PLAY.empty());
  Find("playNow").SetActive(IsBuilt(game));
  GetNode().Set("newGame", IsNew(game));
}

// The game of the page shown: the rules read, or the figures.
size_t StatPanelController::Shown() const {
  return _rulePage.IsActive() ? _chosen : _filled;
}

void StatPanelController::OnClickPlayNow() {
  const GameType game = ENTRIES[Shown()].game;
  // Returns before the window is hidden, so the player keeps the page and the running table is not
  // loaded again.
  if (game == Utility::GetCurrentGameType()) {
    DialogManager::Show("You are currently playing this game", MESSAGE_TIME);
    return;
  }
  Utility::AnimHide(*this);
  MySceneManager::LoadSceneFromGameType(game);
}

void StatPanelController::OnClickCheat() {
  // Seven taps only count; the eighth clears the count and acts. Closing the window does not clear
  // it, so the taps may be spread over several openings.
  if (++_cheatCount < CHEAT_TAPS) return;
  _cheatCount = 0;
  AdsManager::GetInstance().ForceShowAds();
  DialogManager::Show("force show ads", MESSAGE_TIME);
  RatePanel::ForceShow();
}

}  // namespace quenby
