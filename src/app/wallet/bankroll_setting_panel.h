// The panel on which the player chooses how much of the money the tables may use.
#pragma once

namespace quenby::BankrollSettingPanel {

// Only the single-game editions hold chips back, and not at Baccarat or the trainer.
bool IsOffered();
// What a table does shortly after its start, in either edition: applies the stored choice and may
// open the panel, or, where none is offered, gives the tables all the money.
void CheckAndShow();
// `showCurrentBankroll` adds the wallet's details. The first-time layout has only an OK button.
void Show(bool showCurrentBankroll, bool isShowFirstTime);

}  // namespace quenby::BankrollSettingPanel
