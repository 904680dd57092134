// The main advert provider. It loads when first asked, and never stops trying.
#pragma once

#include "app/catalogue/game_type.h"
#include "services/ads/ads_template.h"

namespace quenby {

class HalvexAdsManager : public AdsTemplate {
 public:
  // Each chooses the unit that adverts of its format are asked for.
  static void SetAdsId(GameType game);
  static void SetRewardedInterstitialAdsId(GameType game);

  explicit HalvexAdsManager(std::unique_ptr<AdNetwork> network);

  const char* Name() const override { return "HalvexAdsManager"; }
  void SetAdsVolume(double volume) override { _network->SetVolume(volume); }
  bool IsInterstitialAdsAvailable() override;
  void ShowInterstitialAds() override;
  void LoadInterstitialAds() override;
  bool IsRewardedAdsAvailable(AdFormat format) const override { return _network->CanShow(format); }
  void ShowRewardedAds(AdFormat format) override;
  void LoadRewardedAds(AdFormat format) override;

 private:
  Sequence RetryLoad();

  Sequence _retry;
  // An advert has loaded and not been shown; the network may still refuse to show it.
  bool _holdsInterstitial = false;
  int _countShowFail = 0;
};

}  // namespace quenby
