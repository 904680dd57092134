// The built-in advert network: it advertises our own games, and nothing leaves the device.
#pragma once

#include <set>

#include "engine/core/owner.h"
#include "services/ads/ad_network.h"

namespace quenby {

class HouseAdNetwork : public AdNetwork, public Owner {
 public:
  void Initialize(const std::string& accountId, std::function<void(bool)> done) override;
  // House adverts are silent.
  void SetVolume(double) override {}
  void Load(const AdUnit& unit, std::function<void(const Reply&)> done) override;
  // Not while an advert of ours is on screen: one never opens over another.
  bool CanShow(AdFormat format) const override;
  void Show(const AdUnit& unit, std::function<void()> opened,
            std::function<void(Outcome)> closed) override;

 private:
  std::set<AdFormat> _loaded;
  int _shown = 0;
};

}  // namespace quenby
