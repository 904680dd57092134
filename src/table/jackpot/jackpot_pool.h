// The jackpot's amount as one table knows it: the shared counter once the cloud has given a value,
// and until then a counter that is kept on the device, under the same rules.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/owner.h"
#include "services/jackpot/jackpot_controller.h"

namespace quenby {

class JackpotPool : public Owner {
 public:
  explicit JackpotPool(std::function<void()> onChanged);

  // The ServerDataKey of the game's own counter, or "" for none.
  void SetKey(std::string key) { _jackPotKey = std::move(key); }

  // Never below 0, though the counter is for a moment when wins come together.
  int64_t Amount() const;
  // A negative amount raises the jackpot.
  void ReduceBy(int64_t amount);

 private:
  Sequence GoLive();
  void OnValueChanged(int64_t value);
  void SetLocalValue(int64_t value);
  void Show(int64_t value);
  void Restart();

  std::function<void()> _onChanged;
  std::string _jackPotKey;
  int64_t _currentValue;
  // Until the cloud gives its maximum, the one it gives when it has none; a stored amount is held
  // to it.
  int64_t _maxValue = JackpotController::DEFAULT_MAX;
  bool _isLiveJackpot = false;
};

}  // namespace quenby
