// The video advert provider: interstitials only, with one placement for sound and one for silence.
#pragma once

#include "services/ads/ads_template.h"

namespace quenby {

// It loads after a show and when the muting changes, and gives up after three failures.
class VantorAdsManager : public AdsTemplate {
 public:
  explicit VantorAdsManager(std::unique_ptr<AdNetwork> network);

  const char* Name() const override { return "VantorAdsManager"; }
  void SetAdsVolume(double volume) override;
  bool IsInterstitialAdsAvailable() override;
  void ShowInterstitialAds() override;
  void LoadInterstitialAds() override;
  void ShowRewardedVideo(std::function<void(bool)>) override;

 private:
  AdUnit Placement() const;

  bool _muted = false;
  bool _finishInit = false;
  bool _isInterstitialAvailable = false;
};

}  // namespace quenby
