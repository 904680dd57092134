/*
 * Gates full-screen adverts by time and chance, then hands each request to the first suitable
 * adapter. Start fills _listAds after a short wait, and the order of that list is the priority
 * that the loops below follow. Round ends and accepted chip offers each keep their own clock in
 * _clocks, and both finish in ForceShowInterstitialAds. Saved settings are applied in Init, and
 * CheckConfig later replaces them with cloud values. Adapters dropped from the list move to
 * _retired and live until Stop.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/store/my_player_data_saver.h"
#include "app/wallet/user_controller.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "services/ads/halvex_ads_manager.h"
#include "services/ads/vantor_ads_manager.h"
#include "services/cloud/server_data_manager.h"

namespace quenby {
namespace {

// Seconds of game time between adverts for accepted chip offers.
constexpr double OFFER_INTERVAL = 10;
// A player with more free refills than this sees no adverts.
constexpr int MAX_REFILLS_FOR_ADS = 1;

// Indexed by the enum's number, so the names must keep the order of AdProvider.
std::string NameOf(AdProvider provider) {
  constexpr const char* NAMES[] = {"NONE", "VANTOR", "TESSIK", "AUTO", "HALVEX"};
  return NAMES[static_cast<int>(provider)];
}

// The game's enum number is part of the path, so renumbering GameType would point the reads at
// other settings.
CloudPath ConfigPath(const char* setting, GameType game) {
  return {ServerDataKey::Config, setting, std::to_string(static_cast<int>(game))};
}

}  // namespace

AdsManager& AdsManager::GetInstance() {
  return Lasting<AdsManager>();
}

// Both calls are static and need no adapter, so an edition can be chosen before Start has built
// any.
void AdsManager::SetAdsId(GameType game) {
  HalvexAdsManager::SetAdsId(game);
  HalvexAdsManager::SetRewardedInterstitialAdsId(game);
}

// Constructor and destructor are defined here because the header only declares AdsTemplate, and
// destroying a unique_ptr to it needs the full type.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Start(NetworkMaker makeNetwork) {
  Stop();
  AfterIdle(0.95, [this, makeNetwork = std::move(makeNetwork)] {
    using enum AdProvider;
    _listAds.push_back({VANTOR, std::make_unique<VantorAdsManager>(makeNetwork(VANTOR))});
    _listAds.push_back({HALVEX, std::make_unique<HalvexAdsManager>(makeNetwork(HALVEX))});
    // A round may have ended during the wait and set this clock. Zero makes the next round end
    // count as the first.
    _clocks.lastRoundEndAd = 0;
    // Must follow the two push_backs, since the provider mode reorders the filled list.
    Init();
  });
}

// Clearing the clocks also closes the round-end gate, so ForceShowAds is needed again after a
// restart.
void AdsManager::Stop() {
  StopAll();
  _listAds.clear();
  _retired.clear();
  _clocks = {};
  _reward = {};
}

void AdsManager::Init() {
  using MyPlayerDataSaver::GetInt;
  // A saved mode outside 1 to 4 falls back to 1, which keeps both providers with HALVEX first.
  if (!ApplyProviderMode(GetInt(PlayerPrefKey::AdsPriorityProviderID, 1))) ApplyProviderMode(1);
  AfterIdle(20, [this] {
    // Below 1 covers both never and the negative value that an offer in the first 69 seconds
    // leaves behind. From here an offer must wait out OFFER_INTERVAL.
    if (_clocks.lastOfferAd < 1) _clocks.lastOfferAd = Clock::Time();
  });
  _clocks.interval = GameSetting::GetShowAdsInterval();
  _clocks.rateShowAdsOnLose = GetInt(Utility::GetGameName() + PlayerPrefKey::RateShowAdsOnLose, 66);
  ConfigAdReward(GetInt(PlayerPrefKey::RewardAdsWatchType),
                 GetInt(PlayerPrefKey::WinAdRewardInterval, 3));
}

// True means the gate opened, even if no provider then had an advert.
bool AdsManager::CheckAndShowInterstitialAds(bool isLose) {
  if (!_clocks.forceShowAds) return false;
  // Only losses are rolled for: at a rate of 70, a roll of 71 or more skips the advert. The clock
  // is untouched, so the next round end may still show one.
  if (isLose && Random::Range(0, 100) > _clocks.rateShowAdsOnLose) return false;
  const double now = Clock::Time();
  if (_clocks.lastRoundEndAd == 0) {
    // The first round end shows nothing but counts as 79 seconds waited. With an interval of 120,
    // the gate can open 41 seconds later.
    _clocks.lastRoundEndAd = now - 79;
    return false;
  }
  if (now - _clocks.lastRoundEndAd < _clocks.interval) return false;
  _clocks.lastRoundEndAd = now;
  ForceShowInterstitialAds();
  return true;
}

void AdsManager::InitAdsStartTime() {
  // Gives 60 seconds of credit, and does nothing once the clock is running.
  if (_clocks.lastRoundEndAd == 0) _clocks.lastRoundEndAd = Clock::Time() - 60;
}

void AdsManager::CheckAndShowInterstitialAdsNotEnoughMoney() {
  const double now = Clock::Time();
  if (_clocks.lastOfferAd == 0) {
    // The first offer is free of adverts. Backdating by 69 seconds exceeds OFFER_INTERVAL, so the
    // very next offer can show one.
    _clocks.lastOfferAd = now - 69;
  } else if (now - _clocks.lastOfferAd >= OFFER_INTERVAL) {
    _clocks.lastOfferAd = now;
    ForceShowInterstitialAds();
  }
}

// AUTO tries the adapters in priority order, while a named provider is the only one tried. Asking
// has a side effect: a HALVEX adapter with nothing in hand starts a load, so a miss now prepares a
// later request.
void AdsManager::ForceShowInterstitialAds(AdProvider provider) {
  if (UserController::GetInstance().TimeRefillMoney() > MAX_REFILLS_FOR_ADS) return;
  for (const auto& [id, adapter] : _listAds) {
    if (provider != AdProvider::AUTO && provider != id) continue;
    if (adapter->IsInterstitialAdsAvailable()) return adapter->ShowInterstitialAds();
    Log::Info("interstitial ads not available: " + NameOf(id));
  }
  // A provider that was never set up, or has been dropped, says so as well.
  if (provider != AdProvider::AUTO && std::ranges::count(_listAds, provider, &Provider::id) == 0) {
    Log::Info("interstitial ads not available: " + NameOf(provider));
  }
}

// Not const, because asking an adapter may start a load. The search stops at the first yes, so
// later adapters are not asked.
bool AdsManager::CanShowInterstitial() {
  return std::ranges::any_of(_listAds, [](const Provider& provider) {
    return provider.adapter->IsInterstitialAdsAvailable();
  });
}

void AdsManager::ShowRewarded(AdFormat format) {
  const std::string kind = format == AdFormat::Rewarded ? "rewarded" : "rewardedInterstitial";
  for (const auto& [id, adapter] : _listAds) {
    if (adapter->IsRewardedAdsAvailable(format)) return adapter->ShowRewardedAds(format);
    Log::Info(kind + " ads not available: " + NameOf(id));
  }
  // With nothing ready, every adapter is told to load for the next request and an interstitial is
  // tried under the offer interval. The message then goes out at once, without waiting for that
  // interstitial to close.
  for (const Provider& provider : _listAds) provider.adapter->LoadRewardedAds(format);
  CheckAndShowInterstitialAdsNotEnoughMoney();
  Messenger::Broadcast(MessengerDefine::OnFinishWatchRewarded);
}

bool AdsManager::IsVideoAdsAvailable(AdProvider provider) const {
  return std::ranges::any_of(_listAds, [provider](const Provider& each) {
    return (provider == AdProvider::AUTO || provider == each.id) &&
           each.adapter->IsRewardedVideoAvailable();
  });
}

void AdsManager::ShowRewardedVideo(std::function<void(bool)> done, AdProvider provider) {
  for (const auto& [id, adapter] : _listAds) {
    const bool named = provider == id;
    if (named || (provider == AdProvider::AUTO && adapter->IsRewardedVideoAvailable())) {
      return adapter->ShowRewardedVideo(std::move(done));
    }
  }
}

void AdsManager::SetAdsVolume(double sfxVolume, double bgMusicVolume) {
  if (Clock::RealTime() < 5) {
    AfterIdle(10, [=, this] { SetAdsVolume(sfxVolume, bgMusicVolume); });
    return;
  }
  // The quieter setting wins unless it is off: 0.3 and 0.8 give 0.3, while 0 and 0.8 give 0.8.
  // Only two zeros mute the adverts.
  const auto [quieter, louder] = std::minmax(sfxVolume, bgMusicVolume);
  for (const Provider& provider : _listAds) {
    provider.adapter->SetAdsVolume(quieter > 0 ? quieter : louder);
  }
}

// The partition is stable, so the other providers keep their relative order. An absent provider
// leaves the list as it was.
bool AdsManager::PutFirst(AdProvider provider) {
  if (std::ranges::count(_listAds, provider, &Provider::id) == 0) return false;
  std::ranges::stable_partition(_listAds, [&](const Provider& p) { return p.id == provider; });
  return true;
}

void AdsManager::SetAdsPriority(AdProvider provider) {
  if (!PutFirst(provider)) return;
  for (const Provider& each : _listAds) {
    Log::Info("available provider:" + NameOf(each.id) + ":::" + each.adapter->Name());
  }
}

void AdsManager::SetOnlyOneAdsProvider(AdProvider provider) {
  Log::Info("SetOnlyOneAdsProvider " + NameOf(provider));
  // Leaving early when the provider is absent keeps the loop below from dropping the adapters that
  // remain.
  if (!PutFirst(provider)) return;
  for (; _listAds.size() > 1; _listAds.pop_back()) {
    _listAds.back().adapter->StopReloadAds();
    // Kept alive, since its advert may be on the screen.
    _retired.push_back(std::move(_listAds.back()));
  }
}

// Mode 1 puts HALVEX first, 2 puts VANTOR first, 3 keeps only HALVEX and 4 only VANTOR. True says
// that the mode is in range, not that the order changed: after mode 3, mode 2 finds no VANTOR to
// move.
bool AdsManager::ApplyProviderMode(int mode) {
  if (mode < 1 || mode > 4) return false;
  const AdProvider provider = mode % 2 == 1 ? AdProvider::HALVEX : AdProvider::VANTOR;
  mode <= 2 ? SetAdsPriority(provider) : SetOnlyOneAdsProvider(provider);
  return true;
}

void AdsManager::SetInterstitialAdsInterval(double seconds) {
  // A zero or negative setting is ignored, so it cannot remove the pause between adverts.
  if (seconds >= 1) _clocks.interval = seconds;
}

// Type 11 turns on surveys and videos, 10 surveys alone and 1 videos alone. Any other non-zero
// type enables rewards but leaves those two flags as they were.
void AdsManager::ConfigAdReward(int adRewardType, int interval) {
  _reward.winAdRewardInterval = interval;
  _reward.enableRewardAds = adRewardType != 0;
  // The tens digit asks for surveys, and the units digit for videos.
  if (adRewardType == 0 || adRewardType == 1 || adRewardType == 10 || adRewardType == 11) {
    _reward.enableSurveyAds = adRewardType / 10 == 1;
    _reward.enableVantorVideoReward = adRewardType % 10 == 1;
  }
}

void AdsManager::CheckConfig() {
  // The three reads go side by side.
  ReadProviderMode();
  ReadInterval();
  ReadRateOnLose();
}

Sequence AdsManager::ReadProviderMode() {
  // The Quenby app reads one mode for all its tables, and any other edition reads that of its
  // current game.
  const GameType edition =
      Utility::IsQuenbyApp() ? GameType::QUENBY : Utility::GetCurrentGameType();
  const CloudPath path = ConfigPath(ServerDataKey::AdConfig, edition);
  CloudResult mode;
  co_await ServerDataManager::RequestGet(*this, mode, path);
  if (!mode) co_return;
  // Stored as it came, even when out of range, since Init has its own fallback. Applying such a
  // mode now leaves the current order alone.
  MyPlayerDataSaver::SetInt(PlayerPrefKey::AdsPriorityProviderID, mode->ToInt());
  MyPlayerDataSaver::Save();
  ApplyProviderMode(mode->ToInt());
}

Sequence AdsManager::ReadInterval() {
  // Taken now, since the player may be at another table when the answer comes.
  const std::string name = Utility::GetGameName();
  const CloudPath path = ConfigPath(ServerDataKey::AdsInterval, Utility::GetCurrentGameType());
  CloudResult interval;
  co_await ServerDataManager::RequestGet(*this, interval, path);
  if (!interval) co_return;
  GameSetting::showAdsIntervalConfig = interval->ToInt();
  MyPlayerDataSaver::SetInt(name + PlayerPrefKey::AdsInterval, interval->ToInt());
  SetInterstitialAdsInterval(interval->ToInt());
}

Sequence AdsManager::ReadRateOnLose() {
  const std::string name = Utility::GetGameName();
  const CloudPath path =
      ConfigPath(ServerDataKey::RateShowAdsOnLose, Utility::GetCurrentGameType());
  CloudResult rate;
  co_await ServerDataManager::RequestGet(*this, rate, path);
  if (!rate) co_return;
  // A rate below 1 becomes 70, and the corrected number is what gets saved: 0 is stored as 70, 45
  // as 45.
  _clocks.rateShowAdsOnLose = rate->ToInt() < 1 ? 70 : rate->ToInt();
  MyPlayerDataSaver::SetInt(name + PlayerPrefKey::RateShowAdsOnLose, _clocks.rateShowAdsOnLose);
}

}  // namespace quenby
