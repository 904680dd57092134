// What the shell needs of the open table, analytics and adverts.
#pragma once

#include <optional>

#include "app/catalogue/game_type.h"
#include "app/ports/port.h"
#include "engine/core/decimal.h"

namespace quenby {

class TablePort : public Port<TablePort> {
 public:
  // The factor on the open table's waits.
  virtual double GetGameSpeed() { return 1; }
  virtual int GetGameVariant() { return 0; }
  // What an advert watched for chips credits at the open table; none without one.
  virtual std::optional<Decimal> GetAdvertReward() { return std::nullopt; }
};

class AnalyticsPort : public Port<AnalyticsPort> {
 public:
  virtual void LogOpenGame() {}
  virtual void LogOpenIsolateGame() {}
  virtual void LogOpenStatPanel() {}
  virtual void LogChatRequest() {}
  virtual void LogShowRatePanel() {}
  virtual void LogClickRatePanel() {}
  virtual void LogClickRefuseRatePanel() {}
};

class AdsPort : public Port<AdsPort> {
 public:
  virtual void SetAdsId(GameType) {}
  // The volumes of the effects and of the music, each 0 to 1.
  virtual void SetAdsVolume(double, double) {}
};

}  // namespace quenby
