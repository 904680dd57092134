// The wallet. Money is all the player's chips; the bankroll is the part that the tables may use,
// and the rest is a reserve. Games change only the bankroll, and the money follows. Every change is
// put in the store at once.
#pragma once

#include <array>
#include <string>

#include "app/catalogue/game_type.h"
#include "cards/card.h"
#include "engine/core/decimal.h"

namespace quenby {

class UserController {
 public:
  static constexpr int LAST_BET_SLOTS = 10;
  static constexpr Decimal CAP = 2'640'938'750'475'477'919'784'798'344.5_m;

  static UserController& GetInstance();
  // Starts afresh from the store, as a launch does.
  static void Reload();

  Decimal BankRoll() const { return _bankRoll; }
  void SetBankRoll(Decimal value);
  void Credit(Decimal amount) { SetBankRoll(_bankRoll + amount); }
  void Debit(Decimal amount) { SetBankRoll(_bankRoll - amount); }

  // Reserve plus bankroll, exactly, except that it lags behind while a rich player's gain is
  // damped.
  Decimal Money() const { return _money; }
  void SetMoney(Decimal value);
  Decimal HighestMoney() const { return _highestMoney; }
  // Rescues a bankroll that is deeply overdrawn. Every table's start calls it.
  void UpdateMoney();

  // Gives the tables `value` of the money and holds the rest back.
  void ChooseBankRoll(Decimal value);
  // Gives the tables whatever is held back. False when nothing was.
  bool ReleaseReserve();
  Decimal StartBankroll() const { return _startBankroll; }
  bool EnableBankroll() const { return _enableBankroll; }
  void SetEnableBankroll(bool enable) { _enableBankroll = enable; }

  // Chips received for adverts in this run. The setter tells the player of an increase.
  Decimal ChipFromFreeBankroll() const { return _chipFromFreeBankroll; }
  void SetChipFromFreeBankroll(Decimal value);
  // The same rise without the notice, for a caller that announces the chips itself.
  void IncChipFromFreeBankroll(Decimal value) { _chipFromFreeBankroll += value; }

  // Slot 0 is the main bet. A last bet is never 0: it then reads as the default bet.
  Decimal LastBet(int slot = 0);
  void SetLastBet(int slot, Decimal value);

  // The free refills that are left today.
  int TimeRefillMoney() const { return _timeRefillMoneyFree; }
  void SetTimeRefillMoney(int count);
  void RechargeRefillMoney();

  const std::string& UserID() const { return _userID; }
  void SetUserID(std::string id);
  bool IsLoggedIn() const { return !_userID.empty(); }
  const std::string& CustomCardBackName() const { return _customCardBackName; }
  void SetCustomCardBackName(std::string name);

  // Each keeps the hand if it beats the game's record.
  void LogHighestHand(const CardIds& listCard, int handRank, GameType gameType);
  void LogLowestHand(const CardIds& listCard, int handRank, GameType gameType);

  bool DidPlayOtherGame() const;
  void SetDidPlayOtherGame();
  bool CanShowMoreGameGuide() const;

 private:
  UserController();

  Decimal _money;
  Decimal _bankRoll;
  Decimal _reserve;
  Decimal _highestMoney;
  Decimal _startBankroll;
  Decimal _chipFromFreeBankroll;
  std::array<Decimal, LAST_BET_SLOTS> _lastBets;
  int _timeRefillMoneyFree = 0;
  bool _enableBankroll = false;
  std::string _userID;
  std::string _customCardBackName;
};

}  // namespace quenby
