/*
 * Reads and stores the player's bankroll choice, works out the chips it stands for and passes them
 * to the wallet. Storing a choice and applying it are separate steps: SetBankrollOption switches
 * the mode but moves no chips, and ApplyBankrollOption moves them but stores no option.
 */
#include "app/wallet/bankroll_option.h"

#include <algorithm>

#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/store/my_player_data_saver.h"
#include "app/wallet/user_controller.h"

namespace quenby {

BankrollOption StoredBankrollOption() {
  return static_cast<BankrollOption>(
      MyPlayerDataSaver::GetIndex(PlayerPrefKey::BankrollUserOption, BANKROLL_OPTION_COUNT,
                                  GameSetting::DEFAULT_BANKROLL_OPTION));
}

Decimal StoredFixedBankroll() {
  return MyPlayerDataSaver::GetDecimal(PlayerPrefKey::BankrollUserFixedAmount,
                                       GameSetting::DEFAULT_MONEY);
}

bool AskBankrollAtStart() {
  return MyPlayerDataSaver::GetBool(PlayerPrefKey::AskBankrollGameStartOption, true);
}

void SetBankrollOption(BankrollOption option) {
  UserController::GetInstance().SetEnableBankroll(option != BankrollOption::All);
  MyPlayerDataSaver::SetInt(PlayerPrefKey::BankrollUserOption, static_cast<int>(option));
}

Decimal GetUserChoosedBankroll(BankrollOption option, Decimal fixedAmount) {
  const UserController& wallet = UserController::GetInstance();
  // All of it is all of it: a half chip stays on the tables rather than in a reserve.
  if (option == BankrollOption::All) return wallet.Money();
  if (option != BankrollOption::Fixed) {
    // The enum numbers of Quarter, Half and ThreeQuarters double as the count of quarters: three
    // quarters of 1,001 is 750.75, rounded to 751.
    const int quarters = static_cast<int>(option);
    return (wallet.Money() * quarters / 4).Round();
  }
  // Callers pass 0 to leave a fixed bankroll where it stands; an empty input field has the same
  // effect.
  if (fixedAmount < 1) return wallet.BankRoll();
  return std::min(fixedAmount.Round(), wallet.Money());
}

void ApplyBankrollOption(BankrollOption option, Decimal fixedAmount) {
  UserController::GetInstance().ChooseBankRoll(GetUserChoosedBankroll(option, fixedAmount));
  // Sent after the wallet has changed, so that listeners read the new bankroll.
  Messenger::Broadcast(MessengerDefine::OnChangeBankroll);
}

}  // namespace quenby
