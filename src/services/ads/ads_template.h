// One advert provider, as the orchestrator sees it. An adapter keeps its own retry timers.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/owner.h"
#include "services/ads/ad_network.h"

namespace quenby {

class AdsTemplate : public Owner {
 public:
  static constexpr int MAX_RETRY_RELOAD_ADS = 3;

  explicit AdsTemplate(std::unique_ptr<AdNetwork> network) : _network(std::move(network)) {}

  void StopReloadAds() { _countReloadInterstitialAds = MAX_RETRY_RELOAD_ADS; }

  // The adapter's name, for the log.
  virtual const char* Name() const = 0;
  virtual void SetAdsVolume(double volume) = 0;
  virtual bool IsInterstitialAdsAvailable() = 0;
  virtual void ShowInterstitialAds() = 0;
  virtual void LoadInterstitialAds() = 0;

  // For either rewarded format. A provider need offer neither.
  virtual bool IsRewardedAdsAvailable(AdFormat) const { return false; }
  virtual void ShowRewardedAds(AdFormat) {}
  virtual void LoadRewardedAds(AdFormat) {}
  // No provider offers rewarded videos.
  virtual bool IsRewardedVideoAvailable() const { return false; }
  virtual void ShowRewardedVideo(std::function<void(bool)>) {}

 protected:
  std::unique_ptr<AdNetwork> _network;
  int _countReloadInterstitialAds = 0;
};

}  // namespace quenby
