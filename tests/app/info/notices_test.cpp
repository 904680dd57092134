/*
 * Checks when the app's notices come up, what they say and how they close: the playing panel, the
 * request for a rating, the news and the guide to more games. The tests set counters, dates or the
 * game type, let time pass and then look at the texts shown and the buttons that can be tapped.
 */
#include <gmock/gmock.h>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/url_define.h"
#include "app/info/change_log.h"
#include "app/info/loading_spinner.h"
#include "app/info/more_game_guide_panel.h"
#include "app/info/rate_panel.h"
#include "app/sound/audio_name.h"
#include "app/wallet/user_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"

namespace quenby {
namespace {

using testing::ElementsAre;

// Rounds add up over calls, so 50 and then 1 make 51, and 0 asks again with those counted so far.
// The "later" button tells whether the box came up.
bool AsksForRatingAfter(lab::Driver& app, int rounds) {
  for (int i = 0; i < rounds; ++i) RatePanel::IncreaseCounter();
  RatePanel::RequestShow();
  app.Settle();
  return app.CanTap("later");
}

TEST(PlayingPanel, NamesTheGameOrTheVariantAlone) {
  RunApp({}, [](lab::Driver& app) {
    for (const auto& [scene, label] : {std::pair{"BlackJack", "You're playing: \nBlackjack"},
                                       std::pair{"MisStud", "You're playing: \nStandard rule"}}) {
      app.Open(scene);
      app.Settle();
      EXPECT_TRUE(app.Shows(label)) << scene;
    }
  });
}

TEST(RatePanel, AsksAfter51RoundsAndTwoDaysUntilRated) {
  // Shared by both runs, so the second starts from what the first one saved.
  const lab::TempFolder data;
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    UrlDefine::APP_PAGE = "https://store.test/maker";
    EXPECT_FALSE(AsksForRatingAfter(app, 50));
    ASSERT_TRUE(AsksForRatingAfter(app, 1));
    app.Play({"later"});
    // Dates move in hours: 47 fall short of the two days, and 2 more pass them with the rounds
    // already counted.
    app.AdvanceDate(47);
    EXPECT_FALSE(AsksForRatingAfter(app, 51));
    app.AdvanceDate(2);
    ASSERT_TRUE(AsksForRatingAfter(app, 0));
    app.Play({"rate"});
    EXPECT_THAT(app.OpenedUrls(), ElementsAre("https://store.test/maker"));
  });
  RunApp({.dataFolder = data.Path()}, [](lab::Driver& app) {
    UrlDefine::APP_PAGE = "https://store.test/maker";
    // Rounds and time are enough here, so only the earlier tap on "rate" keeps the box away.
    app.AdvanceDate(500);
    EXPECT_FALSE(AsksForRatingAfter(app, 51));
  });
}

TEST(RatePanel, NeverAsksWithoutAStorePage) {
  RunApp({}, [](lab::Driver& app) {
    UrlDefine::APP_PAGE.clear();
    EXPECT_FALSE(AsksForRatingAfter(app, 51));
  });
}

TEST(ChangeLog, NineCardFortuneFlushSharesTheNewsOfHighCardFlush) {
  RunAppWithNews({}, [](lab::Driver& app) {
    using ChangeLogPanelIsolate::Novelty;
    Utility::SetCurrentGameType(GameType::NINE_CARD_FORTUNE_FLUSH);
    Owner table;
    std::vector<Novelty> opened;
    ChangeLogPanelIsolate::CheckAndShow(
        table, [] { return true; }, [&](Novelty where) { opened.push_back(where); });
    app.Wait(8);
    app.Play({"Show me"});
    EXPECT_THAT(opened, ElementsAre(Novelty::Settings));
    // The version is stored under High Card Flush's name though the table is the other game.
    EXPECT_EQ(Store::GetInstance().GetInt("High Card FlushAppVersionCode"), 14);
  });
}

TEST(ChangeLog, ASingleGameEditionsNewsWaitsUntilAHandIsOverAndTheFeltBare) {
  RunAppWithNews({.game = "Morvane"}, [](lab::Driver& app) {
    app.Wait(8);
    EXPECT_FALSE(app.CanTap("Show me")) << "before the first hand";
    app.Play({"chip3"});
    app.Wait(6);
    EXPECT_FALSE(app.CanTap("Show me")) << "over chips that wait for the deal";
    app.Play({"ok", "noBet", "noBet", "noBet"});
    app.Wait(4);
    EXPECT_FALSE(app.CanTap("Show me")) << "over a decision";
    // The fold ends the hand, yet the news holds back at first and is up three seconds later.
    app.Play({"fold"});
    EXPECT_FALSE(app.CanTap("Show me")) << "as betting opens again";
    app.Wait(3);
    EXPECT_TRUE(app.CanTap("Show me"));
  });
}

// A tap is heard where nothing else is: leaving for the newest game, the store or a game's settings
// (which sound as they open) is silent, and so is closing the multi-game log.
TEST(ChangeLog, ItsTapsAreHeardOnlyWhereNothingElseIs) {
  RunAppWithNews({}, [](lab::Driver& app) {
    app.Wait(10);
    const auto tapsHeard = [&](const std::function<void()>& open, const std::string& button) {
      open();
      app.Settle();
      // Counting starts once the notice is open, so sounds made while it opened are left out.
      const EffectsHeard effects;
      app.Play({button});
      app.Settle();
      return effects.Count(AudioName::BUTTON_TAP);
    };
    EXPECT_EQ(tapsHeard(ChangeLogManager::ForceShow, "ok"), 0);
    const auto storeNotice = [] { IsolateChangeLog::Show("Pharos Poker", "store:none"); };
    EXPECT_EQ(tapsHeard(storeNotice, "ok"), 0);
    EXPECT_EQ(tapsHeard(storeNotice, "cancel"), 1);

    Utility::SetCurrentGameType(GameType::HIGH_CARD_FLUSH);
    Owner table;
    int opened = 0;
    const auto news = [&] {
      ChangeLogPanelIsolate::CheckAndShow(
          table, [] { return true; }, [&](ChangeLogPanelIsolate::Novelty) { ++opened; });
      app.Wait(8);
    };
    EXPECT_EQ(tapsHeard(news, "Show me"), 0);
    // Shows that the tap did reach the button, so the silence is not that of a miss.
    EXPECT_EQ(opened, 1);
  });
}

TEST(Notices, TheGuideLeavesAndTheSpinnerHoldsTaps) {
  RunApp({}, [](lab::Driver& app) {
    LoadingSpinner::Show();
    Utility::ShowMoreGameGuide();
    app.Settle();
    // The guide counts as seen once it opens, even while the spinner keeps its button from being
    // tapped.
    EXPECT_FALSE(UserController::GetInstance().CanShowMoreGameGuide());
    EXPECT_FALSE(app.CanTap("ok"));
    LoadingSpinner::Hide();
    app.Play({"ok"});
    EXPECT_FALSE(app.Shows("More tables await"));
  });
}

}  // namespace
}  // namespace quenby
