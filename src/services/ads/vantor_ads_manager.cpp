/*
 * Runs interstitials through one of two placements, chosen by whether the sound is off. A load's
 * reply sets the availability flag, a failed load is tried again after three seconds, and the
 * close of a show asks for the next advert. The inherited reload count links these steps: a show
 * resets it, each load raises it, and StopReloadAds lifts it to the limit.
 */
#include "services/ads/vantor_ads_manager.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace quenby {
namespace {

// The same for every edition.
constexpr char NETWORK_ID[] = "quenby";

std::string Said(bool yes) {
  return yes ? "true" : "false";
}

}  // namespace

VantorAdsManager::VantorAdsManager(std::unique_ptr<AdNetwork> network)
    : AdsTemplate(std::move(network)) {
  _network->Initialize(NETWORK_ID, [this](bool ready) {
    _finishInit = ready;
    if (!ready) Clock::SetTimeScale(1);
  });
}

AdUnit VantorAdsManager::Placement() const {
  return {AdFormat::Interstitial, _muted ? "video-muted" : "video"};
}

void VantorAdsManager::SetAdsVolume(double volume) {
  const bool muted = volume <= 0;
  // Only a change between silence and sound reloads: 0.8 to 0.3 does nothing, 0.3 to 0 does. The
  // exchange stores the new state first, so Placement already names the right advert.
  if (std::exchange(_muted, muted) != muted) LoadInterstitialAds();
}

bool VantorAdsManager::IsInterstitialAdsAvailable() {
  const bool available = _finishInit && _isInterstitialAvailable;
  Log::Info("vantor ads available: " + Said(available));
  return available;
}

void VantorAdsManager::ShowInterstitialAds() {
  _countReloadInterstitialAds = 0;
  // Copied now, since the muting may change while the advert runs and the log should name the one
  // shown.
  const std::string placement = Placement().id;
  _network->Show(
      Placement(), [placement] { Log::Info("vantor ads show started: " + placement); },
      [this, placement](AdNetwork::Outcome outcome) {
        using enum AdNetwork::Outcome;
        Log::Info(outcome == Failed ? "vantor ads show failed: " + placement
                                    : "vantor ads show completed: " + placement +
                                          (outcome == Watched ? " watched" : " skipped"));
        LoadInterstitialAds();
      });
}

void VantorAdsManager::LoadInterstitialAds() {
  ++_countReloadInterstitialAds;
  _network->Load(Placement(), [this, placement = Placement().id](const AdNetwork::Reply& reply) {
    _isInterstitialAvailable = reply.loaded;
    if (reply.loaded) {
      Log::Info("vantor ads loaded: " + placement);
      return;
    }
    Log::Info("vantor ads failed to load: " + placement + ", " + reply.detail);
    AfterIdle(3, [this] {
      // After a show, loads bring the count to 1, 2 and 3, and the third failure ends the chain.
      // The check comes after the wait, so StopReloadAds also ends a retry that is already
      // pending.
      if (_countReloadInterstitialAds < MAX_RETRY_RELOAD_ADS) LoadInterstitialAds();
    });
  });
}

void VantorAdsManager::ShowRewardedVideo(std::function<void(bool)>) {
  Log::Error("Not implemented");
}

}  // namespace quenby
