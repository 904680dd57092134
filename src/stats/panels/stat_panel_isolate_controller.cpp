/*
 * Shows one game's statistics inside a place given by the caller, and offers to reset them. ShowIn
 * turns away unsuitable games, makes the panel at most once while it lives, and has SetData fill
 * it on each call. A counted round refreshes the rows in place, and a confirmed reset runs SetData
 * again.
 */
#include "stats/panels/stat_panel_isolate_controller.h"

#include <algorithm>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/ports/ports.h"
#include "services/analytics/anal_manager.h"
#include "stats/pages/stat_pages.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum GameType;

// The pages that run the win-rate top-up before they read their figures.
constexpr GameType TOPPED_UP[] = {BLACKJACK, BAN_LUCK,          TEXAS_HOLDEM,    PAI_GOW_POKER,
                                  HIGH_LOW,  LET_IT_RIDE,       OMAHA_POKER,     VIDEO_POKER,
                                  POKER_Bo,  CRISS_CROSS_POKER, THREE_CARD_RUMMY};

}  // namespace

bool StatPanelIsolateController::ShowIn(Node place, double countAfter) {
  const GameType game = Utility::GetCurrentGameType();
  if (StatController::HasSecondLayout(game)) return false;
  // A game without a page of its own shows no figures, so it offers nothing to reset either.
  if (!StatPages::HasSingleGamePage(game)) return false;
  // Shared by all calls. The panel is made again only when this reference is empty, and `place`
  // becomes its parent only then.
  static Ref<StatPanelIsolateController> panel;
  if (!panel) {
    panel = &Template::Load("StatPanelIsolate").Create(place).Attach<StatPanelIsolateController>();
  }
  place.SetActive(true);
  panel->SetData(countAfter);
  return true;
}

StatPanelIsolateController::StatPanelIsolateController(Node node)
    : View(node), _myGameType(Utility::GetCurrentGameType()) {
  OnClick("resetStats", [this] { OnClickReset(); });
  Listen(MessengerDefine::OnRoundCounted, [this] {
    // A hidden panel skips the update, as ShowIn refills it anyway.
    if (GetNode().IsShown()) _rows.Show(StatPages::SingleGame(_myGameType));
  });
}

void StatPanelIsolateController::SetData(double countAfter) {
  if (!StatPages::HasSingleGamePage(_myGameType)) return;
  Find("statHeading").Set("text", Utility::GetGameNameFromGameType(_myGameType));
  // The top-up must come before the rows are read below, or they would show the figures from
  // before it.
  if (std::ranges::count(TOPPED_UP, _myGameType) > 0) {
    StatController::CheckStats(_myGameType, TablePort::Get().GetGameVariant());
  }
  _rows.CountUp(StatPages::SingleGame(_myGameType), countAfter);
  if (_myGameType == LET_IT_RIDE) AnalManager::GetInstance().LogOpenStatPanelByName(_myGameType);
}

void StatPanelIsolateController::OnClickReset() {
  // Refills with no delay, since the panel is already in view when the reset is confirmed.
  const auto reset = [this] {
    StatPages::ResetSingleGame(_myGameType);
    SetData(0);
  };
  DialogManager::Show("Are you sure to reset your hand statistic?", 5, reset, true);
}

}  // namespace quenby
