#include "app/menus/change_game_panel_isolate.h"

#include <utility>

#include "app/catalogue/game_catalogue.h"
#include "app/dialogs/dialog_manager.h"
#include "app/info/notice.h"
#include "app/info/rule_panels.h"
#include "app/menus/link_button.h"
#include "app/ports/cloud_port.h"
#include "app/ports/ports.h"
#include "app/ports/stats_port.h"
#include "app/sound/sound_manager.h"
#include "app/text/parse.h"
#include "app/util/links.h"
#include "app/util/panel_anim.h"
#include "engine/core/log.h"
#include "engine/core/rich_text.h"
#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

// A shorter list is taken for a broken one.
constexpr size_t FEWEST_GAMES = 3;
// Between one tile of the list and the next.
constexpr double TILE_GAP = 0.2;
// In real time, from the menu's opening to its statistics counting up.
constexpr double STATS_COUNT_AFTER = 0.1;
constexpr double FIRST_GLIDE = 0.25;

}  // namespace

ChangeGamePanelIsolate& ChangeGamePanelIsolate::GetInstance() {
  return Scenes::Popup<ChangeGamePanelIsolate>("ChangeGamePanelIsolate");
}

ChangeGamePanelIsolate::ChangeGamePanelIsolate(Node node) : View(node) {
  _menu.Set("title", Utility::GetGameName());
  OnClick("close", [this] { OnClickHide(); });
  OnClick("contact", [this] {
    OnClickContact();
  }).SetActive(!UrlDefine::MESSAGE_REQUEST.empty() || !Utility::GetMailLink().empty());
  BindLink(*this, "privacy", UrlDefine::PRIVACY_POLICY);
  BindLink(*this, "moreGames", UrlDefine::APP_PAGE);
  OnClick("rate", Utility::RequestRate).SetActive(false);
  node.On("chosen", *this,
          [this](const Value::List& arguments) { OnClickIsolate(_games[arguments[0].AsInt()]); });
}

void ChangeGamePanelIsolate::OnClickShow() {
  SoundManager::PlayButtonTapSound();
  // The trainer has the about page where the other games have their statistics, and so has a
  // game whose statistics have a window of their own, so that the menu is never a bare title.
  const bool isTrainer = Utility::GetCurrentGameType() == GameType::BLACKJACK_TRAINER;
  // The rows are laid at once, so that the menu opens at its height, and count up a moment later.
  const bool showsStatistics =
      !isTrainer && StatsPort::Get().ShowSingleGame(Find("statPage"), STATS_COUNT_AFTER);
  GetNode().Set("aboutBlocks", ToValue(showsStatistics ? TextPage{} : AboutPanel::Pages().front()));
  GetNode().BringToFront();
  Utility::AnimShow(*this, _menu, [this] {
    // The first time, the list of other games glides back to its top once the menu is open.
    if (!std::exchange(_isFirstStart, false)) return;
    ScrollView(Find("otherGames")).ScrollTo(*this, 0, FIRST_GLIDE);
  });
}

void ChangeGamePanelIsolate::OnClickHide() {
  SoundManager::PlayButtonTapSound();
  Utility::AnimHide(*this, _menu);
}

void ChangeGamePanelIsolate::OnClickContact() {
  Notice& panel = Notice::Open("ContactUsPanel");
  BindLink(panel, "messenger", UrlDefine::MESSAGE_REQUEST);
  BindLink(panel, "mail", Utility::GetMailLink());
  panel.CloseOn("closeContact");
}

void ChangeGamePanelIsolate::OnClickIsolate(const OtherGames::Game& game) {
  AnalyticsPort::Get().LogOpenIsolateGame();
  const std::string question =
      "Check our game: <b><color=#FF9A00>" + RichText::Escape(game.name) + "</color></b> ?";
  DialogManager::Show(
      question, 0, [url = game.storeUrl] { Utility::OpenStorePage(url); }, true);
}

Sequence ChangeGamePanelIsolate::InitListGameInfo() {
  OtherGames::Refresh refresh;
  co_await OtherGames::CheckNewGame(*this);
  co_await OtherGames::RefreshList(*this, refresh);
  co_await ShowGames(refresh);
  // Whatever became of the list.
  TriggerRateButton();
}

Sequence ChangeGamePanelIsolate::ShowGames(OtherGames::Refresh refresh) {
  using OtherGames::Refresh;
  if (refresh == Refresh::Broken) co_return;

  std::vector<OtherGames::Game> games;
  for (int item = OtherGames::NewestItem(); item >= 0; --item) {
    const auto game = OtherGames::Load(item);
    if (!game) co_return OtherGames::Forget();
    games.push_back(*game);
    co_await NextFrame();  // each icon is decoded, so they are spread over frames
  }

  if (games.size() < FEWEST_GAMES) {
    Log::Error("The list of other games holds only " + std::to_string(games.size()));
    co_return OtherGames::Forget();
  }
  // The tiles come in one at a time, newest first.
  const int count = static_cast<int>(games.size());
  SetGames(std::move(games));
  for (int shown = 1; shown <= count; ++shown) {
    if (shown > 1) co_await WaitIdle(TILE_GAP);
    GetNode().Set("shownGames", shown);
  }
  if (refresh == Refresh::Done) OtherGames::MarkRefreshed();
}

Sequence ChangeGamePanelIsolate::TriggerRateButton() {
  _rateButton.SetActive(false);
  const std::string game = OtherGames::GetGameNameInServer(Utility::GetCurrentGameType());
  const std::vector<std::string> path{"Config", "TriggerRate", game};
  CloudAnswer answer;
  co_await ReadCloud(*this, path, 0.1, answer);
  const int trigger = Utility::ParseInt(answer.text);
  GetNode().Set("advertBadges", trigger == 0);
  if (trigger != 1) co_return;
  co_await WaitIdle(0.5);
  _rateButton.SetActive(!Utility::GetRateLink().empty());
}

void ChangeGamePanelIsolate::SetGames(std::vector<OtherGames::Game> games) {
  _games = std::move(games);
  Value::List tiles;
  for (int i = 0; i < std::ssize(_games); ++i) {
    tiles.push_back(Value::Map{{"key", i},
                               {"name", "otherGame" + std::to_string(i)},
                               {"title", _games[i].name},
                               {"picture", _games[i].iconFile},
                               {"playing", false},
                               {"isNew", i == 0}});
  }
  GetNode().Set("shownGames", 0);
  GetNode().Set("games", tiles);
}

}  // namespace quenby
