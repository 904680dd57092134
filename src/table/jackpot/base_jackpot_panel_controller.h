// The jackpot in a table's top bar (QML: JackpotPanel). It follows the shared counter once the
// cloud has given a value, and until then keeps one of its own on the device.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/decimal.h"
#include "engine/ui/view.h"
#include "services/jackpot/jackpot_types.h"

namespace quenby {

class BaseJackpotPanelController : public View {
 public:
  explicit BaseJackpotPanelController(Node node);

  // Starts following the jackpot. It may be called again, as when a variant changes the game.
  virtual void Init();

  // Adds one bet to the jackpot. The caller looks at the option, debits it and flies the chip.
  void BetJackpot();
  // Takes a paid win out of the jackpot.
  void DoReward(Decimal money);

  // What a hand wins at this moment, and what to tell the player.
  Decimal GetPokerJackpotWinMoney(PokerJackpotType type) const;
  std::string GetDescriptionPoker(PokerJackpotType type) const;
  Decimal GetBlackjackJackpotWinMoney(BlackjackJackPot type) const;
  std::string GetDescriptionBlackjack(BlackjackJackPot type) const;

 protected:
  enum class Prizes { Poker, Aces };

  // `key` is the ServerDataKey of the game's own counter, or "" for none.
  void SetJackpotKey(std::string key) { _jackPotKey = std::move(key); }
  // What the info panel lists, and its line on the cards that count.
  void SetRules(Prizes prizes, std::string ruleText);

 private:
  Sequence GoLive();
  void ReduceBy(int64_t amount);
  void OnValueChanged(int64_t value);
  void Restart();
  int64_t GetMaxValue() const;
  Decimal Amount() const;
  void Redraw();
  void OnClickInfo();

  Text _valueText = Find<Text>("jackpotValue");
  std::string _jackPotKey;
  Prizes _prizes = Prizes::Poker;
  std::string _ruleText;
  int64_t _currentValue = 0;
  int64_t _maxValue = 999'999;
  bool _started = false;
  bool _isLiveJackpot = false;
  // Hiding the panel, as the jackpot option does, must not end the link to the cloud.
  Owner _link;
};

}  // namespace quenby
