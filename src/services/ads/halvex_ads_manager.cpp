/*
 * Keeps one interstitial in hand and replaces it after each show or failed load. Being asked for
 * availability starts the first load, the reply sets _holdsInterstitial, and a show clears it and
 * schedules the next load. Failures go through RetryLoad, which slows down after repeated tries
 * but does not give up. Rewarded formats keep no state here and rely on the network's own answer.
 * Unit ids are shared by all instances and are looked up at each load and show.
 */
#include "services/ads/halvex_ads_manager.h"

#include <algorithm>
#include <map>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/messenger_define.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace quenby {
namespace {

using enum GameType;

// The editions with a unit of their own. The others share one.
constexpr GameType OWN_UNIT[] = {QUENBY,           MORVANE,
                                 CARIBEAN_POKER,   BLACKJACK,
                                 BAN_LUCK,         TEXAS_HOLDEM,
                                 BACCARAT,         PAI_GOW_POKER,
                                 THREE_CARD_POKER, HIGH_LOW,
                                 LET_IT_RIDE,      MIS_STUD,
                                 SPANISH21,        CARIBBEAN_BLACKJACK,
                                 OMAHA_POKER,      RED_DOG,
                                 VIDEO_POKER,      ULTIMATE_TEXAS_HOLDEM,
                                 HIGH_CARD_FLUSH,  BLACKJACK_TRAINER,
                                 CRAZY_FOUR};

// In seconds of game time.
constexpr double QUIET_AFTER_LAUNCH = 20;

std::map<AdFormat, std::string> unitIds;

AdUnit Unit(AdFormat format) {
  return {format, unitIds[format]};
}

std::string NumberOf(GameType game) {
  return std::to_string(static_cast<int>(game));
}

}  // namespace

void HalvexAdsManager::SetAdsId(GameType game) {
  const bool own = std::ranges::count(OWN_UNIT, game) > 0;
  // An edition in OWN_UNIT gets its enum number as the suffix, and the rest get the word shared.
  unitIds[AdFormat::Interstitial] = "interstitial-" + (own ? NumberOf(game) : "shared");
  Log::Error("SetAdsId: " + Utility::GetGameNameFromGameType(game));
}

// Two editions have a unit for this format. For the others the entry stays as it was.
void HalvexAdsManager::SetRewardedInterstitialAdsId(GameType game) {
  if (game == SPANISH21 || game == HIGH_CARD_FLUSH) {
    unitIds[AdFormat::RewardedInterstitial] = "rewarded-interstitial-" + NumberOf(game);
  }
  Log::Error("SetRewardedInterstitialAdsId: " + Utility::GetGameNameFromGameType(game));
}

HalvexAdsManager::HalvexAdsManager(std::unique_ptr<AdNetwork> network)
    : AdsTemplate(std::move(network)) {
  // Nothing waits for this answer, because availability is read from CanShow each time.
  _network->Initialize({}, [](bool) { Log::Info("halvex initCompleteAction"); });
}

// With nothing in hand the answer is no, even though a load has just begun. With an advert in
// hand, the network decides and no load starts.
bool HalvexAdsManager::IsInterstitialAdsAvailable() {
  if (_holdsInterstitial) return _network->CanShow(AdFormat::Interstitial);
  LoadInterstitialAds();
  return false;
}

void HalvexAdsManager::ShowInterstitialAds() {
  if (!_holdsInterstitial || !_network->CanShow(AdFormat::Interstitial)) {
    // Only the first miss after a show asks for another advert.
    if (++_countShowFail == 1) LoadInterstitialAds();
    return;
  }
  // Leaves before the flag is cleared, so an advert refused this early stays in hand for later.
  if (Clock::Time() < QUIET_AFTER_LAUNCH) return;
  // Cleared before the show, so the same advert is not offered twice.
  _holdsInterstitial = false;
  _network->Show(
      Unit(AdFormat::Interstitial),
      [] { Log::Info("Interstitial ad full screen content opened."); },
      [](AdNetwork::Outcome outcome) {
        if (outcome == AdNetwork::Outcome::Failed) {
          Log::Error("The interstitial ad failed to open.");
        } else {
          Log::Info("Interstitial ad full screen content closed.");
        }
      });
  // Back to zero, so that the next miss may again ask for a load.
  _countShowFail = 0;
  _countReloadInterstitialAds = 0;
  AfterIdle(5, [this] { LoadInterstitialAds(); });
}

void HalvexAdsManager::LoadInterstitialAds() {
  if (_holdsInterstitial) {
    if (_network->CanShow(AdFormat::Interstitial)) return;
    // One that can no longer show is dropped for a fresh one.
    _holdsInterstitial = false;
  }
  // Counts requests rather than failures, so asking for availability with nothing in hand uses up
  // tries too.
  ++_countReloadInterstitialAds;
  Log::Info("Loading the interstitial ad.");
  // The callback can hold this because the adapter owns the network, and no callback comes once
  // the network is gone.
  _network->Load(Unit(AdFormat::Interstitial), [this](const AdNetwork::Reply& reply) {
    _holdsInterstitial = reply.loaded;
    if (reply.loaded) Log::Info("Interstitial ad loaded with response : " + reply.detail);
    // One chain of retries, however often the player asks meanwhile.
    _retry.Stop();
    // Replies come in a later frame, so a RetryLoad that made this request has already finished
    // when a new one takes its place.
    if (!reply.loaded) _retry = RetryLoad();
  });
}

// If nothing else asks, the second and third tries follow failures by 7 seconds each. The third
// failure waits 7 and then 69, 76 in all, and the count starts again from zero.
Sequence HalvexAdsManager::RetryLoad() {
  co_await WaitIdle(7);
  if (_countReloadInterstitialAds >= MAX_RETRY_RELOAD_ADS) {
    co_await WaitIdle(69);
    _countReloadInterstitialAds = 0;
  }
  LoadInterstitialAds();
}

void HalvexAdsManager::ShowRewardedAds(AdFormat format) {
  _network->Show(
      Unit(format), [] {},
      [](AdNetwork::Outcome outcome) {
        if (outcome == AdNetwork::Outcome::Watched) {
          Messenger::Broadcast(MessengerDefine::OnFinishWatchRewarded);
        }
      });
}

// A failure is only logged, with no retry. The next rewarded request that finds nothing ready
// loads again.
void HalvexAdsManager::LoadRewardedAds(AdFormat format) {
  _network->Load(Unit(format), [](const AdNetwork::Reply& reply) {
    if (!reply.loaded) Log::Info("Rewarded ad failed to load an ad with error : " + reply.detail);
  });
}

}  // namespace quenby
