// Decides when a full-screen advert is shown, and by which provider. Callers pay their rewards
// whether or not one was. There are no banners, and nothing to preload: adapters load on demand.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/owner.h"
#include "services/ads/ad_network.h"

namespace quenby {

enum class GameType;
class AdsTemplate;

// AUTO is the first provider in priority order that has an advert ready.
enum class AdProvider { NONE, VANTOR, TESSIK, AUTO, HALVEX };

class AdsManager : public Owner {
 public:
  using NetworkMaker = std::function<std::unique_ptr<AdNetwork>(AdProvider)>;

  // The kinds of reward that the higher-hand offer may ask the player to earn.
  struct RewardConfig {
    bool enableRewardAds = false;
    bool enableSurveyAds = false;
    bool enableVantorVideoReward = false;
    int winAdRewardInterval = 3;
  };

  static AdsManager& GetInstance();
  // Chooses the advert units of an edition.
  static void SetAdsId(GameType game);

  AdsManager();
  ~AdsManager() override;

  // Begins afresh, and sets the providers up a moment later. Until then nothing is shown.
  void Start(NetworkMaker makeNetwork);
  void Stop();

  // The gate at the end of a round, closed until ForceShowAds. True when an advert was asked for.
  bool CheckAndShowInterstitialAds(bool isLose);
  void ForceShowAds() { _clocks.forceShowAds = true; }
  void InitAdsStartTime();
  // The player accepted chips for an advert.
  void CheckAndShowInterstitialAdsNotEnoughMoney();
  void ForceShowInterstitialAds(AdProvider provider = AdProvider::AUTO);
  bool CanShowInterstitial();
  // Both end in OnFinishWatchRewarded.
  void ShowRewardedAds() { ShowRewarded(AdFormat::Rewarded); }
  void ShowRewardedInterstitialAds() { ShowRewarded(AdFormat::RewardedInterstitial); }
  // A named provider is asked even when it has no video; AUTO asks the first that has one.
  bool IsVideoAdsAvailable(AdProvider provider = AdProvider::AUTO) const;
  void ShowRewardedVideo(std::function<void(bool)> done, AdProvider provider = AdProvider::AUTO);

  // Both from 0 to 1.
  void SetAdsVolume(double sfxVolume, double bgMusicVolume);
  void SetAdsPriority(AdProvider provider);
  // The others are gone for the rest of the run.
  void SetOnlyOneAdsProvider(AdProvider provider);
  void SetInterstitialAdsInterval(double seconds);
  void ConfigAdReward(int adRewardType, int interval);
  const RewardConfig& Reward() const { return _reward; }
  // Takes the provider order, interval and lose rate from the cloud, and stores them.
  void CheckConfig();

 private:
  struct Provider {
    AdProvider id;
    std::unique_ptr<AdsTemplate> adapter;
  };
  // Times are game time, with 0 for never.
  struct Clocks {
    bool forceShowAds = false;
    double interval = 120;
    int rateShowAdsOnLose = 70;
    double lastRoundEndAd = 0;
    double lastOfferAd = 0;
  };

  void Init();
  // False when the provider has no adapter left.
  bool PutFirst(AdProvider provider);
  bool ApplyProviderMode(int mode);
  void ShowRewarded(AdFormat format);
  Sequence ReadProviderMode();
  Sequence ReadInterval();
  Sequence ReadRateOnLose();

  std::vector<Provider> _listAds;
  std::vector<Provider> _retired;
  Clocks _clocks;
  RewardConfig _reward;
};

}  // namespace quenby
