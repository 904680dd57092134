// The panel on which the player chooses how much of the money the tables may use.
#pragma once

namespace quenby::BankrollSettingPanel {

// What a table does shortly after its start, in either edition: applies the stored choice and may
// open the panel, or, where no choice applies, gives the tables all the money.
void CheckAndShow();
// `showCurrentBankroll` adds the wallet's details. The first-time layout has only an OK button.
void Show(bool showCurrentBankroll, bool isShowFirstTime);

}  // namespace quenby::BankrollSettingPanel
