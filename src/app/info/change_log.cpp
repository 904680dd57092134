#include "app/info/change_log.h"

#include <algorithm>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/game_setting.h"
#include "app/constants/resource_define.h"
#include "app/info/notice.h"
#include "app/info/text_page.h"
#include "app/start/my_scene_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/links.h"
#include "engine/core/rich_text.h"
#include "engine/core/scheduler.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

using enum GameType;
using ChangeLogPanelIsolate::Novelty;

// A single-game edition's news waits this long after the table opens, then for the table to rest
// this long, looking this often.
constexpr double NEWS_DELAY = 5;
constexpr double REST_SECONDS = 2;
constexpr double REST_LOOK = 0.25;

struct GameNews {
  GameType game;
  int version;
  Novelty novelty;
};

// Raise a game's version to show its notice again.
constexpr GameNews NEWS[] = {
    {MORVANE, 4, Novelty::Settings},
    {CARIBEAN_POKER, 5, Novelty::Settings},
    {BLACKJACK, 7, Novelty::Settings},
    {TEXAS_HOLDEM, 2, Novelty::Settings},
    {PAI_GOW_POKER, 26, Novelty::Settings},
    {THREE_CARD_POKER, 11, Novelty::Settings},
    {LET_IT_RIDE, 6, Novelty::Settings},
    {MIS_STUD, 11, Novelty::ThirdVariant},
    {SPANISH21, 37, Novelty::PayTables},
    {OMAHA_POKER, 3, Novelty::None},
    {ULTIMATE_TEXAS_HOLDEM, 34, Novelty::Settings},
    {HIGH_CARD_FLUSH, 14, Novelty::Settings},
    {BLACKJACK_TRAINER, 2, Novelty::None},
    {CRAZY_FOUR, 3, Novelty::Settings},
    {POKER_Bo, 2, Novelty::Settings},
    {CRISS_CROSS_POKER, 9, Novelty::Settings},
    {FOUR_CARD_POKER, 5, Novelty::ThirdVariant},
    {THREE_CARD_RUMMY, 2, Novelty::Settings},
};

// Stores `version` under `key` and says so, if it is newer than what is there.
bool TakeNewVersion(std::string_view key, int version) {
  if (MyPlayerDataSaver::GetInt(key) >= version) return false;
  MyPlayerDataSaver::SetInt(key, version);
  MyPlayerDataSaver::Save();
  return true;
}

// An empty `checkText` leaves out the button that leads to the novelty. The multi-game log closes
// silently; a game's own news is heard as it closes.
Notice& OpenChangeLogPanel(const TextPage& page, const std::string& checkText, bool closeIsHeard) {
  Notice& panel = Notice::Open(ResourceDefine::CHANGE_LOG_PREFAB_PATH,
                               {{"blocks", ToValue(page)}, {"checkText", checkText}});
  for (const std::string_view button : {"ok", "close"}) {
    if (closeIsHeard) {
      panel.CloseOn(button);
    } else {
      panel.OnClick(button, [&panel] { panel.Close(); });
    }
  }
  return panel;
}

void ShowGameNews(Novelty novelty, const std::function<void(Novelty)>& open) {
  const std::string_view title = novelty == Novelty::None           ? "General"
                                 : novelty == Novelty::ThirdVariant ? "Variants"
                                                                    : "Settings";
  const std::vector<TextPage> pages = LoadPages("app/info/whats_new.md");
  const TextPage& page = *std::ranges::find(pages, title, &TextPage::title);
  Notice& panel = OpenChangeLogPanel(page, novelty == Novelty::None ? "" : "Show me", true);
  // What it opens is heard as it opens, so the tap itself is silent.
  panel.OnClick("check", [&panel, novelty, open] {
    panel.Close();
    open(novelty);
  });
}

}  // namespace

bool ChangeLogManager::TakeFirstStart() {
  if (MyPlayerDataSaver::GetInt(PlayerPrefKey::FirstTimeUpdateGame, 1) != 1) return false;
  MyPlayerDataSaver::SetInt(PlayerPrefKey::FirstTimeUpdateGame, 0);
  return true;
}

void ChangeLogManager::CheckAndShow() {
  if (!Utility::IsQuenbyApp() || TakeFirstStart()) return;
  if (TakeNewVersion(PlayerPrefKey::AppVersionCode, GameSetting::currentAppVersionCode)) {
    ForceShow();
  }
}

void ChangeLogManager::ForceShow() {
  TextPage log;
  for (const TextPage& version : LoadPages("app/info/change_log.md")) {
    log.blocks.push_back({TextBlock::Kind::Heading, {version.title}});
    log.blocks.insert(log.blocks.end(), version.blocks.begin(), version.blocks.end());
  }
  const bool hasNewestGame = Scenes::Has(Utility::GetGameSceneNameFromGameType(NEWEST_GAME));
  Notice& panel = OpenChangeLogPanel(log, hasNewestGame ? "Play the new game" : "", false);
  panel.OnClick("check", [&panel] {
    panel.Close([] { MySceneManager::LoadSceneFromGameType(NEWEST_GAME); });
  });
}

void ChangeLogPanelIsolate::CheckAndShow(Owner& table, std::function<bool()> atRest,
                                         std::function<void(Novelty)> open) {
  table.AfterIdle(NEWS_DELAY, [&table, atRest = std::move(atRest), open = std::move(open)] {
    GameType game = Utility::GetCurrentGameType();
    if (game == NINE_CARD_FORTUNE_FLUSH) game = HIGH_CARD_FLUSH;
    const GameNews* news = std::ranges::find(NEWS, game, &GameNews::game);
    if (news == std::end(NEWS)) return;
    const std::string key = Utility::GetGameNameFromGameType(game) + PlayerPrefKey::AppVersionCode;
    if (MyPlayerDataSaver::GetInt(key) >= news->version) return;
    // Betting that stands still, with nothing on the felt, is when a notice is welcome.
    // The watch ends with the table; it holds no handle to itself, which would keep it alive.
    auto quiet = std::make_shared<double>(0);
    auto shown = std::make_shared<bool>(false);
    table.Every(REST_LOOK, [=] {
      if (*shown) return;
      *quiet = atRest() && !Scheduler::IsBusy() ? *quiet + REST_LOOK : 0;
      if (*quiet < REST_SECONDS) return;
      *shown = true;
      if (TakeNewVersion(key, news->version)) ShowGameNews(news->novelty, open);
    });
  });
}

void IsolateChangeLog::Show(std::string_view gameName, std::string storeUrl) {
  const std::string text = "We've just release a new casino game:<b><size=55><color=#ffa500ff>\n" +
                           RichText::Escape(gameName) +
                           "\n</color></size></b>Please be sure to check it out";
  Notice& notice = Notice::Open(ResourceDefine::ISOLATE_CHANGE_LOG_PREFAB_PATH, {{"text", text}});
  notice.CloseOn("cancel");
  // Leaving for the store is not heard.
  notice
      .OnClick("ok",
               [&notice, storeUrl] {
                 Utility::OpenStorePage(storeUrl);
                 notice.Close();
               })
      .SetActive(!storeUrl.empty());
}

}  // namespace quenby
