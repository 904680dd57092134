/*
 * Decides when the player is asked for a rating and records the answer. Rounds raise a counter in
 * a shared lasting state, and RequestShow tests that state before it opens the notice. The state
 * is written to the player's data when RequestShow asks and when the rate button is tapped.
 */
#include "app/info/rate_panel.h"

#include <optional>

#include "app/constants/resource_define.h"
#include "app/info/notice.h"
#include "app/ports/ports.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/date_time.h"
#include "app/util/links.h"
#include "engine/core/lasting.h"

namespace quenby::RatePanel {
namespace {

constexpr int ROUNDS_BEFORE_ASKING = 51;
constexpr int64_t SECONDS_BETWEEN_REQUESTS = 2 * DateTime::DAY;

struct State {
  int64_t countRequest = MyPlayerDataSaver::GetInt(PlayerPrefKey::CountRequestShowRatePanel);
  DateTime lastTimeRequest{MyPlayerDataSaver::GetLong(PlayerPrefKey::LastTimeShowRatePanel, 50)};
  bool didRate = MyPlayerDataSaver::GetInt(PlayerPrefKey::DidRate) == 1;

  void SaveData() const {
    MyPlayerDataSaver::SetInt(PlayerPrefKey::CountRequestShowRatePanel, countRequest);
    MyPlayerDataSaver::SetLong(PlayerPrefKey::LastTimeShowRatePanel, lastTimeRequest.ticks);
    MyPlayerDataSaver::SetInt(PlayerPrefKey::DidRate, didRate);
  }
};

State& GetState() {
  return Lasting<State>();
}

void OnClickRate() {
  GetState().didRate = true;
  GetState().SaveData();
  Utility::RequestRate();
  AnalyticsPort::Get().LogClickRatePanel();
}

}  // namespace

void IncreaseCounter() {
  // The count grows in memory only; RequestShow stores it as 0, so unsaved rounds are not carried
  // over.
  if (!GetState().didRate) ++GetState().countRequest;
}

void RequestShow() {
  State& state = GetState();
  const DateTime now = Utility::VietnamNow();
  if (state.didRate || state.countRequest < ROUNDS_BEFORE_ASKING) return;
  if (now.SecondsSince(state.lastTimeRequest) <= SECONDS_BETWEEN_REQUESTS) return;
  // Tested before the state is reset, so a build without a link keeps its count and time.
  if (Utility::GetRateLink().empty()) return;
  state.countRequest = 0;
  state.lastTimeRequest = now;
  state.SaveData();
  ForceShow();
}

void ForceShow() {
  Notice& panel = Notice::Open(ResourceDefine::RATE_PANEL_PREFAB_PATH);
  // ForceShow can be called without RequestShow's test, so the button has to check the link
  // itself.
  panel.CloseOn("rate", OnClickRate).SetActive(!Utility::GetRateLink().empty());
  panel.CloseOn("later", [] { AnalyticsPort::Get().LogClickRefuseRatePanel(); });
  AnalyticsPort::Get().LogShowRatePanel();
}

}  // namespace quenby::RatePanel
