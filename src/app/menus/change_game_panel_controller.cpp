/*
 * Offers the game tables as tiles under tabs by kind, and loads the one that is tapped. Show()
 * rebuilds the tabs from the scene list, fills the tiles and fades the menu in; a change of tab
 * fills them again. The tab index lasts beyond the panel, while the choice to show Ultimate is
 * kept in the panel, because Pages() is worked out afresh for both titles and tiles.
 */
#include "app/menus/change_game_panel_controller.h"

#include "app/catalogue/game_catalogue.h"
#include "app/info/change_log.h"
#include "app/info/rule_panels.h"
#include "app/menus/link_button.h"
#include "app/ports/stats_port.h"
#include "app/sound/sound_manager.h"
#include "app/start/my_scene_manager.h"
#include "app/util/links.h"
#include "app/util/panel_anim.h"
#include "engine/core/lasting.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

enum class Tab { All, Poker, Blackjack, Other };

// A tenth of a second for the list to be laid out, and for the menu to stand before the newest
// game glows.
constexpr double SETTLE_TIME = 0.1;

constexpr std::pair<Tab, const char*> TAB_TITLES[] = {{Tab::All, "All games"},
                                                      {Tab::Poker, "Poker"},
                                                      {Tab::Blackjack, "Blackjack"},
                                                      {Tab::Other, "Other"}};

// Outlasts the menu, which goes with its table.
struct MenuMemory {
  int currentTab = 0;
};

Tab TabOf(GameType game) {
  using enum GameType;
  switch (game) {
    case BLACKJACK:
    case BAN_LUCK:
    case SPANISH21:
    case CARIBBEAN_BLACKJACK:
    case LUCKY_LADY_BLACKJACK:
    case BLACKJACK_TRAINER:
    case THREE_CARD_BLACKJACK:
      return Tab::Blackjack;
    case SICBO:
    case BACCARAT:
    case HIGH_LOW:
    case HORSE_RACE:
    case WAR:
    case RED_DOG:
    case THREE_CARD_RUMMY:
      return Tab::Other;
    // A game not named above falls under Poker, so a new game of another kind needs a case of its
    // own.
    default:
      return Tab::Poker;
  }
}

struct Page {
  std::string title;
  Value::List tiles;
};

Value Tile(GameType game, const std::string& scene) {
  // The key is the enum's number, the form that the "chosen" handler casts back to a GameType.
  return Value::Map{{"key", static_cast<int>(game)},
                    {"name", "tile" + scene},
                    {"title", Utility::GetGameNameFromGameType(game)},
                    {"picture", "Tile/" + scene},
                    {"playing", scene == Scenes::CurrentName()},
                    {"isNew", game == ChangeLogManager::NEWEST_GAME}};
}

// One for each tab that has a table.
std::vector<Page> Pages(bool showUltimate) {
  std::vector<Page> pages;
  for (const auto& [tab, title] : TAB_TITLES) {
    Page page{title};
    for (const std::string& scene : Scenes::Names()) {
      const auto game = Utility::GetGameTypeFromSceneName(scene);
      if (!game || (game == GameType::ULTIMATE_TEXAS_HOLDEM && !showUltimate)) continue;
      // A listed game appears twice, under All and under the one tab that TabOf gives it.
      if (tab == Tab::All || tab == TabOf(*game)) page.tiles.push_back(Tile(*game, scene));
    }
    // Empty tabs are dropped, so a tab index counts the pages kept here and is not a Tab value:
    // with no poker table, index 1 is Blackjack.
    if (!page.tiles.empty()) pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace

ChangeGamePanelController& ChangeGamePanelController::GetInstance() {
  return Scenes::Popup<ChangeGamePanelController>("ChangeGamePanel");
}

ChangeGamePanelController::ChangeGamePanelController(Node node) : View(node) {
  // Restored before the handler is bound, so this cannot run OnClickTabItems while the panel is
  // still being built.
  _tabs.SetIndex(Lasting<MenuMemory>().currentTab);
  _tabs.OnChanged(*this, [this](int index) { OnClickTabItems(index); });
  node.On("chosen", *this, [this](const Value::List& arguments) {
    OnClickGame(static_cast<GameType>(arguments[0].AsInt()));
  });
  OnClick("close", [this] { Hide(); });
  OnClick("allStats", [] { StatsPort::Get().OpenAllGames(); });
  OnClick("about", AboutPanel::Open);
  OnClick("changeLog", ChangeLogManager::ForceShow);
  BindLink(*this, "rate", UrlDefine::ANDROID_APP_LINK);
  BindLink(*this, "contact", UrlDefine::MESSAGE_REQUEST);
}

void ChangeGamePanelController::Show(bool showUltimate) {
  SoundManager::PlayButtonTapSound();
  // Kept for later tab changes, which call Pages() again. They need the same setting that produced
  // the titles, or an index could mean another tab.
  _showUltimate = showUltimate;
  std::vector<std::string> titles;
  for (const Page& page : Pages(showUltimate)) titles.push_back(page.title);
  _tabs.SetOptions(titles);
  // Fills the tiles directly, since the selected tab may be the same as before while the list
  // behind it has changed.
  OnClickTabItems(_tabs.Index());
  // Once more when the tiles have been laid out.
  AfterRealtime(SETTLE_TIME, [this] { _scrollBar.SetFraction(0); });
  SetGlowing(false);
  // The wait starts in the callback, so the glow comes a tenth of a second after the fade has
  // ended, not after the tap.
  Utility::AnimShow(*this, GetNode(),
                    [this] { AfterRealtime(SETTLE_TIME, [this] { SetGlowing(true); }); });
}

void ChangeGamePanelController::Hide() {
  SoundManager::PlayButtonTapSound();
  SetGlowing(false);
  Utility::AnimHide(*this);
}

void ChangeGamePanelController::SetGlowing(bool glowing) {
  GetNode().Set("glowing", glowing);
}

void ChangeGamePanelController::OnClickTabItems(int index) {
  // Stored on each change, because the next menu's constructor reads it after this panel has gone.
  Lasting<MenuMemory>().currentTab = index;
  GetNode().Set("games", Pages(_showUltimate).at(index).tiles);
  _scrollBar.SetFraction(0);
}

void ChangeGamePanelController::OnClickGame(GameType game) {
  // A tap on the game being played does nothing and leaves the menu open.
  if (game == Utility::GetCurrentGameType()) return;
  SetGlowing(false);
  // Spanish 21 goes back to its Ban Luck variant when that was the one last played, unless the
  // Ban Luck table is the one open: there the tile leaves for Spanish 21 itself.
  const bool reopensThisTable =
      !MySceneManager::IsDifferentSceneWithCurrentScene(MySceneManager::SceneOfGame(game));
  // The choice is made before the fade and captured by value. The callback holds no `this`, so
  // loading does not depend on the panel.
  Utility::AnimHide(*this, GetNode(), [game, reopensThisTable] {
    reopensThisTable ? MySceneManager::LoadSceneFromGameType(game) : MySceneManager::LoadGame(game);
  });
}

}  // namespace quenby
