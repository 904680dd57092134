#include "stats/panels/stats_panel_v2.h"

#include <utility>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/util/panel_anim.h"
#include "engine/core/log.h"
#include "engine/ui/scenes.h"
#include "stats/pages/stat_pages.h"
#include "stats/panels/stat_panel_controller.h"

namespace quenby {

StatsPanelV2& StatsPanelV2::GetInstance() {
  return Scenes::Popup<StatsPanelV2>("StatsPanelV2");
}

StatsPanelV2::StatsPanelV2(Node node) : View(node) {
  SetActive(false);
  _detailInfoPanel.EmptyWhileHidden();
  // A tab taps, also the one already chosen; a period changes without a sound.
  _variantTabs.On("tapped", *this, SoundManager::PlayButtonTapSound);
  for (const Dropdown& choice : {_variantTabs, _timeRanges}) {
    choice.OnChanged(*this, [this](int) { ShowPage(); });
  }
  OnClick("close", [this] { Utility::AnimHide(*this); });
  OnClick("reset", [this] { OnClickReset(); });
  OnClick("allGames", [this] {
    Utility::AnimHide(*this);
    StatPanelController::GetInstance().OnClickShow(GameType::QUENBY);
  }).SetActive(Utility::IsQuenbyApp());
  // Opened while a hand is being paid, the page takes in that hand when it ends.
  Listen(MessengerDefine::OnRoundCounted, [this] {
    if (IsActive()) ShowPage();
  });
}

void StatsPanelV2::InitListVariant(GameType gameType, std::vector<std::string> variantNames) {
  Log::Error("InitListVariant");
  _currentGameType = gameType;
  if (variantNames.size() > 1) {
    variantNames.insert(variantNames.begin(), "All variants");
  } else {
    variantNames = {"Standard rule"};
  }
  GetNode().Set("title", Utility::GetGameNameFromGameType(gameType) + " statistics");
  _variantTabs.Set("model", variantNames);
}

void StatsPanelV2::OnClickOpenPanel() {
  GetNode().BringToFront();
  Utility::AnimShow(*this);
  // The page is filled once the window has begun to open. The first opening chooses the first
  // tab, which taps as a tab does.
  After(0.1, [this] {
    if (!std::exchange(_isTabChosen, true)) SoundManager::PlayButtonTapSound();
    ShowPage();
  });
}

// The first tab is all the variants.
int StatsPanelV2::Variant() const {
  return _variantTabs.Index() - 1;
}

void StatsPanelV2::ShowPage() {
  using enum StatReporterTimeRange;
  const auto range = _timeRanges.Index() == 0 ? AllTime : CurrentSession;
  Log::Error("Showing stats: " + Utility::GetGameNameFromGameType(_currentGameType) +
             " variant: " + std::to_string(_variantTabs.Index()) +
             " timeRange: " + (range == AllTime ? "AllTime" : "CurrentSession"));
  // What is left of the page before goes a moment after the first rows.
  constexpr double CLEAR_AFTER = 0.2;
  _detailInfoPanel.ShowInFrames(StatPages::Detail(_currentGameType, Variant(), range), CLEAR_AFTER);
}

void StatsPanelV2::OnClickReset() {
  const auto reset = [this] {
    StatPages::ResetDetail(_currentGameType, Variant());
    ShowPage();
  };
  DialogManager::Show("Are you sure to delete all recorded statistic of this game?", 10, reset,
                      true);
}

}  // namespace quenby
