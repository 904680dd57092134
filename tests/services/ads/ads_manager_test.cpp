#include "services/ads/ads_manager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/messenger_define.h"
#include "app/store/my_player_data_saver.h"
#include "app/wallet/user_controller.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "services/ads/halvex_ads_manager.h"
#include "services/ads/vantor_ads_manager.h"
#include "support/app_test.h"
#include "support/test_cloud.h"

namespace quenby {
namespace {

using testing::ElementsAre;

struct FakeNetwork : AdNetwork {
  void Initialize(const std::string&, std::function<void(bool)> done) override {
    Scheduler::Post([done] { done(true); });
  }
  void SetVolume(double value) override { volume = value; }
  void Load(const AdUnit& unit, std::function<void(const Reply&)> done) override {
    loadTimes.push_back(std::lround(Clock::Time()));
    lastUnit = unit.id;
    if (hasAdverts) loaded.insert(unit.format);
    Scheduler::Post([done, success = hasAdverts] {
      done({success, success ? "fake" : "no fill"});
    });
  }
  bool CanShow(AdFormat format) const override { return !busy && loaded.contains(format); }
  void Show(const AdUnit& unit, std::function<void()> opened,
            std::function<void(Outcome)> closed) override {
    const bool opens = loaded.erase(unit.format) > 0;
    shown += opens;
    Scheduler::Post([opens, opened, closed, outcome = outcome] {
      if (opens) opened();
      closed(opens ? outcome : Outcome::Failed);
    });
  }

  bool hasAdverts = true;
  // How a shown advert ends.
  Outcome outcome = Outcome::Watched;
  // Holds its adverts back, as while another advert is on screen.
  bool busy = false;
  std::set<AdFormat> loaded;
  std::vector<long> loadTimes;
  std::string lastUnit;
  int shown = 0;
  double volume = 1;
};

// A player at Texas Hold'em Bonus, out of free refills, one second after launch.
struct Adverts {
  Adverts() {
    Utility::SetCurrentGameType(GameType::MORVANE);
    UserController::GetInstance().SetTimeRefillMoney(1);
    ads.Start([this](AdProvider provider) {
      auto network = std::make_unique<FakeNetwork>();
      (provider == AdProvider::HALVEX ? halvex : vantor) = network.get();
      return network;
    });
    At(1);
  }

  static void At(double seconds) { Scheduler::Advance(seconds - Clock::Time()); }
  // Halvex loads when first asked, and Vantor when it is muted.
  void LoadBoth() {
    At(std::max(6.0, Clock::Time()));
    ads.CanShowInterstitial();
    ads.SetAdsVolume(0, 0);
    Scheduler::Step();
  }

  AdsManager ads;
  FakeNetwork* halvex;
  FakeNetwork* vantor;
};

// One provider on a network of its own, and what it logs.
template <class Adapter>
struct Alone {
  std::unique_ptr<FakeNetwork> owned = std::make_unique<FakeNetwork>();
  FakeNetwork& network = *owned;
  Adapter adapter{std::move(owned)};
  LogLines log;
};

TEST(AdsManager, TheRoundEndGateIsClosedUntilForcedAndThenKeepsItsInterval) {
  InOwnProcess([] {
    Adverts t;
    for (const double time : {100, 500}) {
      t.At(time);
      EXPECT_FALSE(t.ads.CheckAndShowInterstitialAds(false));
    }
    t.ads.ForceShowAds();
    // The first call counts as an advert 79 s before, and this table's interval is 155 s.
    const std::pair<double, bool> cases[] = {{500, false}, {575, false}, {577, true}, {731, false}};
    for (const auto& [time, asked] : cases) {
      t.At(time);
      EXPECT_EQ(t.ads.CheckAndShowInterstitialAds(false), asked) << time;
    }
    t.ads.SetInterstitialAdsInterval(1);
    Random::Seed(1);
    int asked = 0;
    for (int hand = 0; hand < 2000; ++hand, Scheduler::Advance(1.1)) {
      asked += t.ads.CheckAndShowInterstitialAds(true);
    }
    EXPECT_NEAR(asked, 0.67 * 2000, 70);
  });
}

TEST(AdsManager, OffersShowAtMostEveryTenSecondsAndOnlyWithoutRefills) {
  InOwnProcess([] {
    Adverts t;
    t.LoadBoth();
    const std::pair<double, int> cases[] = {{7, 0}, {26, 0}, {31.5, 1}, {37, 1}, {42, 2}};
    for (const auto& [time, shown] : cases) {
      t.At(time);
      t.ads.CheckAndShowInterstitialAdsNotEnoughMoney();
      EXPECT_EQ(t.halvex->shown, shown) << time;
    }
    t.At(100);
    UserController::GetInstance().SetTimeRefillMoney(2);
    t.ads.ForceShowInterstitialAds();
    EXPECT_EQ(t.halvex->shown + t.vantor->shown, 2);
  });
}

TEST(AdsManager, TheStoredModeOrdersTheProviders) {
  // Who shows each of two adverts in a row; a provider needs a moment to load its next.
  const std::pair<int, std::string> cases[] = {{1, "HV"}, {7, "HV"}, {2, "V"}, {3, "H"}, {4, "V"}};
  for (const auto& [mode, expected] : cases) {
    InOwnProcess([&] {
      MyPlayerDataSaver::SetInt("AdsPriorityProviderID", mode);
      Adverts t;
      t.LoadBoth();
      t.At(30);
      t.ads.ForceShowInterstitialAds();
      t.ads.ForceShowInterstitialAds();
      EXPECT_EQ(std::string(t.halvex->shown, 'H') + std::string(t.vantor->shown, 'V'), expected)
          << mode;
    });
  }
}

TEST(AdsManager, LogsTheOrderOnlyWhenItChanges) {
  InOwnProcess([] {
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, const std::string& line) {
      if (line.find("rovider") != std::string::npos) lines.push_back(line);
    });
    MyPlayerDataSaver::SetInt("AdsPriorityProviderID", 2);
    Adverts t;
    LogLines log;
    t.ads.SetOnlyOneAdsProvider(AdProvider::HALVEX);
    t.ads.SetAdsPriority(AdProvider::VANTOR);
    t.ads.SetOnlyOneAdsProvider(AdProvider::VANTOR);
    EXPECT_THAT(lines, ElementsAre("available provider:VANTOR:::VantorAdsManager",
                                   "available provider:HALVEX:::HalvexAdsManager",
                                   "SetOnlyOneAdsProvider HALVEX", "SetOnlyOneAdsProvider VANTOR"));
    // Asked for by name, the dropped provider says it has none.
    t.ads.ForceShowInterstitialAds(AdProvider::VANTOR);
    EXPECT_THAT(log.Starting("interstitial"),
                ElementsAre("interstitial ads not available: VANTOR"));
  });
}

TEST(AdsManager, TakesItsConfigurationFromTheCloudAndKeepsItThroughAFailure) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    Adverts t;
    t.LoadBoth();
    cloud.Put({"Config", "AdConfig", "0"}, 4);
    cloud.Put({"Config", "AdsInterval", "1"}, 30);
    for (const auto network : {TestCloud::Network::Up, TestCloud::Network::Down}) {
      cloud.network = network;
      t.ads.CheckConfig();
      Scheduler::Advance(10);
      EXPECT_EQ(MyPlayerDataSaver::GetInt("AdsPriorityProviderID"), 4);
      EXPECT_EQ(MyPlayerDataSaver::GetInt("Texas Hold'em BonusAdsInterval"), 30);
      EXPECT_EQ(MyPlayerDataSaver::GetInt("Texas Hold'em BonusRateShowAdsOnLose"), 70);
    }
    t.ads.SetAdsPriority(AdProvider::HALVEX);
    t.ads.ForceShowInterstitialAds();
    EXPECT_EQ(t.vantor->shown, 1);
  });
}

// The provider order, the interval and the lose rate are read side by side, each polled once a
// second.
TEST(AdsManager, ReadsItsThreeValuesSideBySide) {
  InOwnProcess([] {
    TestCloud& cloud = TestCloud::Install();
    Adverts t;
    cloud.Put({"Config", "AdConfig", "0"}, 4);
    cloud.Put({"Config", "AdsInterval", "1"}, 30);
    cloud.Put({"Config", "RateShowAdsOnLose", "1"}, 40);
    t.ads.CheckConfig();
    Scheduler::Advance(1.5);
    EXPECT_EQ(MyPlayerDataSaver::GetInt("AdsPriorityProviderID"), 4);
    EXPECT_EQ(MyPlayerDataSaver::GetInt("Texas Hold'em BonusAdsInterval"), 30);
    EXPECT_EQ(MyPlayerDataSaver::GetInt("Texas Hold'em BonusRateShowAdsOnLose"), 40);
  });
}

TEST(AdProviders, RetryFailedLoadsEachInTheirOwnWay) {
  InOwnProcess([] {
    Adverts t;
    t.halvex->hasAdverts = t.vantor->hasAdverts = false;
    t.LoadBoth();
    t.At(105);
    EXPECT_THAT(t.halvex->loadTimes, ElementsAre(6, 13, 20, 96, 103));
    EXPECT_THAT(t.vantor->loadTimes, ElementsAre(6, 9, 12));
    EXPECT_EQ(t.vantor->lastUnit, "video-muted");
  });
}

TEST(AdProviders, HalvexIsQuietAfterLaunchAndPlaysAtTheQuieterVolume) {
  InOwnProcess([] {
    Adverts t;
    t.LoadBoth();
    for (const double time : {19, 25}) {
      t.At(time);
      t.ads.ForceShowInterstitialAds();
    }
    t.At(40);
    EXPECT_THAT(t.halvex->loadTimes, ElementsAre(6, 30));
    for (const auto [effects, music, volume] : {std::array{0.8, 0.0, 0.8}, {0.3, 0.6, 0.3}}) {
      t.ads.SetAdsVolume(effects, music);
      EXPECT_EQ(t.halvex->volume, volume);
    }
  });
}

TEST(AdProviders, HalvexAsksForAnotherAdvertOnTheFirstMissAfterAShowAlone) {
  InOwnProcess([] {
    Alone<HalvexAdsManager> alone;
    auto& [_, network, halvex, log] = alone;
    network.hasAdverts = false;
    for (int miss = 0; miss < 3; ++miss) halvex.ShowInterstitialAds();
    network.hasAdverts = true;
    Adverts::At(8);
    // The advert that came with the retry is held while it cannot show.
    network.busy = true;
    EXPECT_FALSE(halvex.IsInterstitialAdsAvailable());
    halvex.ShowInterstitialAds();
    Adverts::At(25);
    network.busy = false;
    halvex.ShowInterstitialAds();
    Adverts::At(26);
    for (int miss = 0; miss < 2; ++miss) halvex.ShowInterstitialAds();
    // The next advert has come by the time of the usual load after a show.
    Adverts::At(40);
    EXPECT_EQ(network.shown, 1);
    EXPECT_THAT(network.loadTimes, ElementsAre(0, 7, 26));
  });
}

TEST(AdProviders, TheVideoNetworkLogsEachLoadAndShowWithItsPlacement) {
  InOwnProcess([] {
    Alone<VantorAdsManager> alone;
    auto& [_, network, vantor, log] = alone;
    network.hasAdverts = false;
    vantor.LoadInterstitialAds();
    Scheduler::Step();
    network.hasAdverts = true;
    Scheduler::Advance(3.5);
    EXPECT_TRUE(vantor.IsInterstitialAdsAvailable());
    network.outcome = AdNetwork::Outcome::Skipped;
    vantor.ShowInterstitialAds();
    Scheduler::Advance(0.5);
    vantor.SetAdsVolume(0);
    Scheduler::Advance(0.5);
    // Gone before it could show: the next load comes back empty too.
    network.loaded.clear();
    network.hasAdverts = false;
    vantor.ShowInterstitialAds();
    Scheduler::Advance(0.5);
    EXPECT_THAT(log.Starting("vantor"),
                ElementsAre("vantor ads failed to load: video, no fill", "vantor ads loaded: video",
                            "vantor ads available: true", "vantor ads show started: video",
                            "vantor ads show completed: video skipped", "vantor ads loaded: video",
                            "vantor ads loaded: video-muted", "vantor ads show failed: video-muted",
                            "vantor ads failed to load: video-muted, no fill"));
  });
}

TEST(AdProviders, HalvexNamesItsUnitsAsErrorsAndLogsWhatItsNetworkSays) {
  InOwnProcess([] {
    Alone<HalvexAdsManager> alone;
    auto& [_, network, halvex, log] = alone;
    HalvexAdsManager::SetAdsId(GameType::SPANISH21);
    HalvexAdsManager::SetRewardedInterstitialAdsId(GameType::BLACKJACK);
    EXPECT_TRUE(log.Heard("SetAdsId: Spanish 21", Log::Level::Error));
    EXPECT_TRUE(log.Heard("SetRewardedInterstitialAdsId: Blackjack", Log::Level::Error));

    halvex.LoadInterstitialAds();
    network.hasAdverts = false;
    halvex.LoadRewardedAds(AdFormat::Rewarded);
    Adverts::At(21);
    halvex.ShowInterstitialAds();
    Scheduler::Step();
    EXPECT_THAT(log.Starting("Interstitial ad"),
                ElementsAre("Interstitial ad loaded with response : fake",
                            "Interstitial ad full screen content opened.",
                            "Interstitial ad full screen content closed."));
    EXPECT_THAT(log.Starting("Rewarded"),
                ElementsAre("Rewarded ad failed to load an ad with error : no fill"));
  });
}

TEST(AdsManager, RewardsOnceWithOrWithoutAnAdvert) {
  InOwnProcess([] {
    Adverts t;
    int rewards = 0;
    t.ads.Listen(MessengerDefine::OnFinishWatchRewarded, [&] { ++rewards; });
    for (const int shown : {0, 1}) {
      t.ads.ShowRewardedAds();
      Scheduler::Advance(1);
      EXPECT_EQ(t.halvex->shown, shown);
      EXPECT_EQ(rewards, shown + 1);
    }
  });
}

TEST(AdsManager, NoProviderHasARewardedVideoAndTheVideoNetworkSaysSo) {
  InOwnProcess([] {
    Adverts t;
    std::vector<std::string> errors;
    const Log::Listener listener([&](Log::Level level, const std::string& line) {
      if (level >= Log::Level::Error) errors.push_back(line);
    });
    bool called = false;
    for (const AdProvider provider : {AdProvider::AUTO, AdProvider::HALVEX, AdProvider::VANTOR}) {
      EXPECT_FALSE(t.ads.IsVideoAdsAvailable(provider));
      t.ads.ShowRewardedVideo([&](bool) { called = true; }, provider);
    }
    Scheduler::Advance(1);
    EXPECT_FALSE(called);
    EXPECT_THAT(errors, ElementsAre("Not implemented"));
  });
}

TEST(AdsManager, TheCasinoNamesItsAdvertsAtItsOpeningTableAlone) {
  RunApp({}, [](lab::Driver& app) {
    int named = 0;
    const Log::Listener listener(
        [&](Log::Level, const std::string& line) { named += line.starts_with("SetAdsId: "); });
    app.Open("Baccarat");
    EXPECT_EQ(named, 0);
    app.Open("Morvane");
    EXPECT_EQ(named, 1);
  });
}

TEST(HouseAdvert, CoversTheTableUntilItsCountdownEnds) {
  RunApp({}, [](lab::Driver& app) {
    UserController::GetInstance().SetTimeRefillMoney(0);
    for (int ask = 0; ask < 2; ++ask) {
      app.Wait(20);
      AdsManager::GetInstance().ForceShowInterstitialAds();
    }
    app.Wait(4);
    EXPECT_TRUE(app.Shows("Hit, stand or split?"));
    EXPECT_TRUE(app.Controls().empty());
    // The next advert has loaded by now, but none tries to open over another.
    std::vector<std::string> errors;
    const Log::Listener listener([&](Log::Level level, const std::string& line) {
      if (level >= Log::Level::Error) errors.push_back(line);
    });
    app.Wait(2);
    AdsManager::GetInstance().ForceShowInterstitialAds();
    app.Settle();
    EXPECT_THAT(errors, testing::IsEmpty());
    app.Play({"closeAdvert"});
    EXPECT_TRUE(app.CanTap("settings"));
  });
}

}  // namespace
}  // namespace quenby
