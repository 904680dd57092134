// The jackpot in a table's top bar (QML: JackpotPanel).
#pragma once

#include <span>
#include <string>

#include "engine/core/decimal.h"
#include "engine/ui/view.h"
#include "table/jackpot/jackpot_pool.h"
#include "table/jackpot/jackpot_prizes.h"

namespace quenby {

class BaseJackpotPanelController : public View {
 public:
  explicit BaseJackpotPanelController(Node node);

  // Sets the game's key and rules. It may be called again, as when a variant changes the game.
  virtual void Init() = 0;

  // Adds one bet to the jackpot. The caller looks at the option, debits it and flies the chip.
  void BetJackpot();
  // Counts a bet that is yet to be added, or stops counting it. Added, it is counted until the
  // jackpot's own amount has taken it, so the shown amount never drops back meanwhile.
  void ShowBetAhead(bool shown);
  // Takes a paid win out of the jackpot.
  void DoReward(Decimal money);

  // What a hand wins at this moment, and what to tell the player.
  Decimal GetPokerJackpotWinMoney(PokerJackpotType type) const;
  std::string GetDescriptionPoker(PokerJackpotType type) const;
  Decimal GetBlackjackJackpotWinMoney(BlackjackJackPot type) const;
  std::string GetDescriptionBlackjack(BlackjackJackPot type) const;

 protected:
  // `key` is the ServerDataKey of the game's own counter, or "" for none.
  void SetJackpotKey(std::string key) { _pool.SetKey(std::move(key)); }
  // What the info panel lists, and its line on the cards that count.
  void SetRules(std::span<const JackpotPrize> prizes, std::string ruleText);

 private:
  Decimal WinOf(const JackpotPrize& prize) const;
  std::string Describe(const JackpotPrize& prize) const;
  void Redraw();
  void OnPoolChanged();
  void OnClickInfo();

  Text _valueText = Find<Text>("jackpotValue");
  std::span<const JackpotPrize> _prizes = POKER_JACKPOT_PRIZES;
  std::string _ruleText;
  Ref<View> _infoPanel;
  // A bet shown ahead of the pool, and whether it has been added and waits for the pool to tell.
  int64_t _betAhead = 0;
  bool _betAheadAdded = false;
  JackpotPool _pool{[this] { OnPoolChanged(); }};
};

}  // namespace quenby
