// What the adapters need of an advert network.
#pragma once

#include <functional>
#include <string>

namespace quenby {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial };

// A place for adverts, as the operator's account with the network names it.
struct AdUnit {
  AdFormat format;
  std::string id;
};

// Callbacks come on the main thread in a later frame, and not after the network is gone.
class AdNetwork {
 public:
  // Watched means to the end, which earns the reward where there is one.
  enum class Outcome { Failed, Skipped, Watched };
  // The network's answer to a load, in its own words: where the advert came from, or why none
  // came.
  struct Reply {
    bool loaded;
    std::string detail;
  };

  virtual ~AdNetwork() = default;

  virtual void Initialize(const std::string& accountId, std::function<void(bool)> done) = 0;
  virtual void SetVolume(double volume) = 0;
  virtual void Load(const AdUnit& unit, std::function<void(const Reply&)> done) = 0;
  // Whether an advert of this format is loaded and not yet shown.
  virtual bool CanShow(AdFormat format) const = 0;
  // `opened` comes once the advert covers the screen, and only then; `closed` comes always.
  virtual void Show(const AdUnit& unit, std::function<void()> opened,
                    std::function<void(Outcome)> closed) = 0;
};

}  // namespace quenby
