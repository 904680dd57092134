#include "services/ads/vantor_ads_manager.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace quenby {
namespace {

// The same for every edition.
constexpr char NETWORK_ID[] = "quenby";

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
  if (std::exchange(_muted, muted) != muted) LoadInterstitialAds();
}

void VantorAdsManager::ShowInterstitialAds() {
  _countReloadInterstitialAds = 0;
  _network->Show(Placement(), [this](AdNetwork::Outcome) { LoadInterstitialAds(); });
}

void VantorAdsManager::LoadInterstitialAds() {
  ++_countReloadInterstitialAds;
  _network->Load(Placement(), [this, placement = Placement().id](bool loaded) {
    _isInterstitialAvailable = loaded;
    Log::Info((loaded ? "vantor ads loaded: " : "vantor ads failed to load: ") + placement);
    if (loaded) return;
    AfterIdle(3, [this] {
      if (_countReloadInterstitialAds < MAX_RETRY_RELOAD_ADS) LoadInterstitialAds();
    });
  });
}

void VantorAdsManager::ShowRewardedVideo(std::function<void(bool)>) {
  Log::Error("Not implemented");
}

}  // namespace quenby
