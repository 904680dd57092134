#include "app/wallet/user_controller.h"

#include <algorithm>
#include <utility>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/date_time.h"
#include "engine/core/store.h"

namespace quenby {
namespace {

using namespace GameSetting;
namespace Key = PlayerPrefKey;
namespace Saver = MyPlayerDataSaver;

constexpr Decimal MONEY_FLOOR = -3456;
constexpr Decimal BANKROLL_FLOOR = -34567;

constexpr std::array<std::string_view, UserController::LAST_BET_SLOTS> LAST_BET_KEYS{
    Key::UserLastBet,  Key::UserLastBet1, Key::UserLastBet2, Key::UserLastBet3, Key::UserLastBet4,
    Key::UserLastBet5, Key::UserLastBet6, Key::UserLastBet7, Key::UserLastBet8, Key::UserLastBet9};

struct Damping {
  Decimal moneyAbove;
  Decimal gainAbove;
  int percentKept;
};

constexpr Damping DAMPINGS[] = {{OneQuintillion, OneTrillion, 88},
                                {OneQuadrillion, OneBillion, 90},
                                {OneTrillion, OneMillion, 93},
                                {OneBillion, OneMillion, 95}};

// Holds back part of a gain that is large in itself but small beside what the player has. What is
// held back is a whole number of chips; an undamped amount stays exact, half chips and all.
Decimal Damped(Decimal before, Decimal after) {
  if (after <= OneBillion) return after;
  const Damping& tier =
      *std::ranges::find_if(DAMPINGS, [&](const Damping& d) { return after > d.moneyAbove; });
  const Decimal gain = after - before;
  if (gain <= tier.gainAbove || gain >= before / 30) return after;
  return before + (gain * tier.percentKept / 100).Round();
}

// A bet is laid from the bankroll, which runs ahead of the money only while a gain of a rich
// player is damped, and then by less than a thirtieth; so no table can have staked more than this.
// A last bet above it was never laid, and would make a refill out of nothing.
Decimal MostEverStaked(Decimal mostHeld) {
  if (mostHeld < OneBillion / 2) return mostHeld;
  return (mostHeld + mostHeld / 30).Floor();
}

// Old versions stored these amounts as ints.
void MigrateFromInt(std::string_view key, Decimal defaultValue) {
  Store& store = Store::GetInstance();
  const Decimal old = store.GetInt(key, static_cast<int>(defaultValue.ToInt64()));
  if (old != defaultValue) store.SetString(key, old.ToString());
}

void StoreHand(const std::string& rankKey, int handRank, const std::string& cardKey,
               const CardIds& cards) {
  Saver::SetInt(rankKey, handRank);
  for (size_t i = 0; i < cards.size(); ++i) Saver::SetInt(cardKey + std::to_string(i), cards[i]);
}

}  // namespace

UserController& UserController::GetInstance() {
  static UserController instance;
  return instance;
}

void UserController::Reload() {
  GetInstance() = UserController();
}

UserController::UserController() {
  MigrateFromInt(Key::UserMoney, DEFAULT_MONEY);
  // The store is read as no more than a wallet can hold, whatever was written in it.
  _money = std::min(Saver::GetDecimal(Key::UserMoney, DEFAULT_MONEY), CAP);
  _bankRoll = std::min(Saver::GetDecimal(Key::UserBankRoll, DEFAULT_MONEY), CAP);
  _highestMoney = std::min(Saver::GetDecimal(Key::HighestUserMoney, DEFAULT_MONEY), CAP);
  if (_money < 1) _money = DEFAULT_MONEY;
  if (_bankRoll < 1) _bankRoll = _money;
  // Older versions stored the money rounded, so half a chip between the two is no reserve.
  if (_money > _bankRoll.Round()) _reserve = _money - _bankRoll;

  MigrateFromInt(Key::UserLastBet, DEFAULT_BET_MONEY);
  const Decimal mostStaked = MostEverStaked(std::max({_money, _bankRoll, _highestMoney}));
  for (int slot = 0; slot < LAST_BET_SLOTS; ++slot) {
    _lastBets[slot] =
        std::min(Saver::GetDecimal(LAST_BET_KEYS[slot], DEFAULT_BET_MONEY), mostStaked);
  }
  _timeRefillMoneyFree = Saver::GetInt(Key::UserRefillMoneyCount);
  _customCardBackName = Saver::GetString(Key::CustomCardBackName, DEFAULT_CARD_BACK_NAME);
  _userID = Saver::GetString(Key::UserID);
}

void UserController::SetBankRoll(Decimal value) {
  _bankRoll = std::min(value, CAP);
  Saver::SetDecimal(Key::UserBankRoll, _bankRoll);
  SetMoney(_reserve + _bankRoll);
}

void UserController::SetMoney(Decimal value) {
  _money = Damped(_money, value < MONEY_FLOOR ? 0 : std::min(value, CAP));
  Saver::SetDecimal(Key::UserMoney, _money);
  if (_money > _highestMoney) {
    _highestMoney = _money;
    Saver::SetDecimal(Key::HighestUserMoney, _highestMoney);
  }
}

void UserController::UpdateMoney() {
  if (_bankRoll < BANKROLL_FLOOR) SetBankRoll(DEFAULT_MONEY);
}

void UserController::ChooseBankRoll(Decimal value) {
  _reserve = _money - value;
  SetBankRoll(value);
  _startBankroll = value;
}

bool UserController::ReleaseReserve() {
  if (_reserve == 0) return false;
  Credit(std::exchange(_reserve, 0));
  return true;
}

void UserController::SetChipFromFreeBankroll(Decimal value) {
  const Decimal increase = value - std::exchange(_chipFromFreeBankroll, value);
  if (increase > 0) Messenger::Broadcast(MessengerDefine::OnReceiveFreeChips, increase);
}

Decimal UserController::LastBet(int slot) {
  Decimal& bet = _lastBets.at(slot);
  if (bet <= 0) {
    bet = DEFAULT_BET_MONEY;
    if (slot == 0) SetLastBet(slot, bet);
  }
  return bet;
}

void UserController::SetLastBet(int slot, Decimal value) {
  _lastBets.at(slot) = value < 0 ? 1 : value;
  Saver::SetDecimal(LAST_BET_KEYS[slot], _lastBets[slot]);
}

void UserController::SetTimeRefillMoney(int count) {
  _timeRefillMoneyFree = count;
  Saver::SetInt(Key::UserRefillMoneyCount, count);
}

void UserController::RechargeRefillMoney() {
  SetTimeRefillMoney(DEFAULT_REFILL_TIME);
}

void UserController::SetUserID(std::string id) {
  _userID = std::move(id);
  Saver::SetString(Key::UserID, _userID);
}

void UserController::SetCustomCardBackName(std::string name) {
  _customCardBackName = std::move(name);
  Saver::SetString(Key::CustomCardBackName, _customCardBackName);
}

void UserController::LogHighestHand(const CardIds& listCard, int handRank, GameType gameType) {
  const std::string game = Utility::GetGameNameFromGameType(gameType);
  const std::string rankKey = game + Key::PokerHighestHandRank;
  if (handRank <= Saver::GetInt(rankKey)) return;
  StoreHand(rankKey, handRank, game + Key::PokerHighestHandCard, listCard);
}

void UserController::LogLowestHand(const CardIds& listCard, int handRank, GameType gameType) {
  const std::string game = Utility::GetGameNameFromGameType(gameType);
  const std::string rankKey = game + Key::PokerLowestHandRank;
  if (handRank >= Saver::GetInt(rankKey, 99'999)) return;
  StoreHand(rankKey, handRank, game + Key::PokerLowestHandCard, listCard);
}

bool UserController::DidPlayOtherGame() const {
  return Saver::GetBool(Key::DidPlayOtherGame);
}

void UserController::SetDidPlayOtherGame() {
  Saver::SetInt(Key::DidPlayOtherGame, 1);
}

bool UserController::CanShowMoreGameGuide() const {
  const DateTime lastShown{Saver::GetLong(Key::LastTimeShowMoreGame)};
  return Utility::VietnamNow().SecondsSince(lastShown) > 2 * DateTime::MINUTE;
}

}  // namespace quenby
