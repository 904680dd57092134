// The app's usage events. "The game" is always the one of the current scene.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/decimal.h"
#include "services/analytics/analytics_client.h"
#include "services/jackpot/jackpot_types.h"

namespace quenby {

enum class GameType;

class AnalManager {
 public:
  static AnalManager& GetInstance();

  // Without a client, events are dropped.
  void SetClient(std::unique_ptr<AnalyticsClient> client) { _client = std::move(client); }

  void LogOpenGame();
  void LogOpenIsolateGame();
  void LogChatRequest();

  // A session is one stay at a table.
  void LogSessionStart();
  void LogSessionEnd();
  void LogStartGame(std::string_view note = {});
  // A round's time runs from the end of the last one, or from LogRoundStart for the first.
  void LogRoundStart();
  void LogRoundEnd();
  // When the round's time began, on the app's clock.
  double RoundStartTime() const { return _currentRoundStartTime; }
  void LogJackPotWin(PokerJackpotType type);
  void LogJackPotWin(BlackjackJackPot type);

  void LogOpenSlotMachine();
  void LogSpinSlotMachine(Decimal winMoney);
  void LogWatchAdsReceiveSpinSlotMachine();

  void LogOpenStatPanel();
  void LogOpenStatPanelOverAll();
  // A game's page of statistics, under its display name or under its analytics name.
  void LogOpenStatPanel(GameType game);
  void LogOpenStatPanelByName(GameType game);

  void LogShowRatePanel();
  void LogClickRatePanel();
  void LogClickRefuseRatePanel();

 private:
  void Send(std::string_view event, std::string_view parameter, std::string_view value = {});

  std::unique_ptr<AnalyticsClient> _client;
  double _startTimePlay = 0;
  double _currentRoundStartTime = 0;
};

}  // namespace quenby
