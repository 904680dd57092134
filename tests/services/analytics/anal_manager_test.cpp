#include "services/analytics/anal_manager.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/catalogue/game_catalogue.h"
#include "app/wallet/user_controller.h"
#include "engine/core/scheduler.h"
#include "services/analytics/analytics_file.h"
#include "support/app_test.h"

namespace quenby {
namespace {

std::vector<std::string> EventsIn(const std::string& path) {
  std::vector<std::string> events;
  QFile file(QString::fromStdString(path));
  file.open(QIODevice::ReadOnly);
  while (!file.atEnd()) {
    const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
    QStringList fields;
    for (const char* key : {"event", "parameter", "value"}) fields << line[key].toString();
    events.push_back(fields.join('|').toStdString());
  }
  return events;
}

TEST(AnalManager, NamesTheGameAndTimesRoundsAndSessions) {
  InOwnProcess([] {
    const lab::TempFolder folder;
    AnalManager analytics;
    analytics.SetClient(std::make_unique<AnalyticsFile>(folder.Path() + "/events"));
    analytics.LogOpenGame();
    Utility::SetCurrentGameType(GameType::THREE_CARD_POKER);
    UserController::GetInstance().SetBankRoll(15500);
    analytics.LogSessionStart();
    Scheduler::Advance(2);
    analytics.LogRoundStart();
    analytics.LogStartGame();
    for (const double seconds : {125.7, 3.5}) {
      Scheduler::Advance(seconds);
      analytics.LogRoundEnd();
    }
    analytics.LogJackPotWin(PokerJackpotType::RoyalFlush);
    analytics.LogSessionEnd();
    Utility::SetIsolateGame(GameType::THREE_CARD_POKER);
    analytics.LogJackPotWin(BlackjackJackPot::TWO_SUITED_A);

    EXPECT_THAT(
        EventsIn(folder.Path() + "/events"),
        testing::ElementsAre("Misc|OpenGame|CaribbeanStud", "ThreeCardPoker|StartGame|StartGame",
                             "ThreeCardPoker|RoundTime|125", "ThreeCardPoker|RoundTime|3",
                             "PokerJackPot|QUENBY-Three Card Poker|RoyalFlush",
                             "ThreeCardPoker|Session|131-15.5K",
                             "BlackjackJackPot|Isolate-Three Card Poker|TWO_SUITED_A"));
  });
}

TEST(AnalyticsFile, KeepsTheLatestEventsWithinItsBound) {
  const lab::TempFolder folder;
  const std::string path = folder.Path() + "/events";
  AnalyticsFile file(path, 1000);
  for (int i = 0; i < 100; ++i) file.LogEvent("line\nbreak", "\"", std::to_string(i));
  for (const std::string& part : {path, path + ".1"}) {
    EXPECT_THAT(QFile(part.c_str()).size(), testing::AllOf(testing::Gt(0), testing::Le(1000)));
  }
  EXPECT_EQ(EventsIn(path).back(), "line\nbreak|\"|99");
}

}  // namespace
}  // namespace quenby
