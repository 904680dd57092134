#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/card_text.h"
#include "services/analytics/anal_manager.h"
#include "services/analytics/analytics_client.h"
#include "support/app_test.h"

namespace quenby {
namespace {

struct Heard : AnalyticsClient {
  void LogEvent(std::string_view, std::string_view parameter, std::string_view) override {
    *starts += parameter == "StartGame";
  }
  std::shared_ptr<int> starts = std::make_shared<int>(0);
};

// Which deals are told to the analytics as a game started: at Criss Cross only one dealt from the
// bets asked for, not one that Rebet lays again; at the Crazy Four, Four Card and Red Dog tables
// none.
TEST(TablesStartLog, TellOnlyTheirOwnDealsAsAGameStarted) {
  const struct {
    const char* table;
    std::vector<std::string> deal, end;
    int started;
  } cases[] = {
      {"CrissCrossPoker", {"chip2", "ok", "noBet"}, {"fold"}, 1},
      {"CrazyFourPoker", {"chip3", "ok", "noBet", "noBet"}, {"fold"}, 0},
      {"FourCardPoker", {"chip3", "ok", "noBet", "noBet"}, {"fold"}, 0},
      // A 4 and a 9 leave a spread.
      {"RedDog", {"chip2", "deal"}, {"noRaise"}, 0},
  };
  for (const auto& [table, deal, end, started] : cases) {
    RunApp({.table = table}, [&](lab::Driver& app) {
      auto heard = std::make_unique<Heard>();
      const std::shared_ptr<int> starts = heard->starts;
      AnalManager::GetInstance().SetClient(std::move(heard));
      app.SetBankroll(1000);
      app.Cards(Ids("4s 9d 2c 4d 9s 2h 5c 7d 8h Jc Kd Qs"));
      for (const std::string& name : deal) app.Play({name});
      for (const std::string& name : end) app.Play({name});
      EXPECT_EQ(*starts, started) << table;
      if (app.CanTap("rebet")) {
        app.Play({"rebet"});
        for (const std::string& name : end) app.Play({name});
      }
      EXPECT_EQ(*starts, started) << table << " after a rebet";
    });
  }
}

}  // namespace
}  // namespace quenby
