/*
 * Shows the panel where the player splits the money between the tables and a reserve, and decides
 * at the start whether to open it. A tap or typed amount is stored at once through
 * UpdateOptionItem and OnEndInputBankroll, but the chips move only in OnHidden, after the panel
 * has faded out. InitData fills the controls from the store and the wallet, both on opening and
 * after an advert. CheckAndShow applies the stored choice before it considers showing the panel.
 */
#include "app/wallet/bankroll_setting_panel.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/messenger_define.h"
#include "app/constants/resource_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/text/money_text.h"
#include "app/text/parse.h"
#include "app/util/panel_anim.h"
#include "app/wallet/advert_reward.h"
#include "app/wallet/bankroll_option.h"
#include "app/widgets/money_run_animation.h"
#include "engine/ui/scenes.h"

namespace quenby::BankrollSettingPanel {
namespace {

constexpr double AUTO_HIDE = GameSetting::DEFAULT_TIME_AUTO_HIDE_DIALOG;

UserController& Wallet() {
  return UserController::GetInstance();
}

// Keeps the choice in `_currentOption` and the fixed amount in the input field itself, which is
// parsed anew whenever it is needed.
class Panel : public View {
 public:
  explicit Panel(Node node);

  void Show(bool showCurrentBankroll, bool isShowFirstTime);

 private:
  void OnTap(std::string_view name, std::function<void()> handler);
  void InitData();
  void CountTo(const std::string& label, Decimal amount);
  void UpdateOptionItem(BankrollOption option);
  void OnInputBankrollValueChange();
  void OnEndInputBankroll();
  void ShowFixedAmount(Decimal amount);
  // An empty or unreadable field counts as 0, which the bankroll rules take as no new amount.
  Decimal TypedAmount() const { return Utility::ParseDecimal(_inputFixedNumber.GetText()); }
  void OnClickGetMoreChip();
  void OnClickOK();
  void Close();
  void OnHidden();

  BankrollOption _currentOption = BankrollOption::All;
  // Counts the choices of no bankroll in this opening; the one that finds 1 warns.
  int _countClickNoBankroll = 0;
  TextInput _inputFixedNumber = Find<TextInput>("fixedAmount");
  Text _fixedBankrollText = Find<Text>("bankrollAmount0");
  // Kept by label name, so that each label goes on using the same animation when its amount
  // changes.
  std::map<std::string, MoneyRunAnimation> _moneyLabels;
  Node _helpPanel = Find("helpPanel");
};

Panel::Panel(Node node) : View(node) {
  // The number in each control's name is the enum value, so the names must follow the order of
  // BankrollOption.
  for (int index = 0; index < BANKROLL_OPTION_COUNT; ++index) {
    OnTap("bankrollOption" + std::to_string(index),
          [this, index] { UpdateOptionItem(static_cast<BankrollOption>(index)); });
  }
  _inputFixedNumber.On("textEdited", *this, [this] { OnInputBankrollValueChange(); });
  _inputFixedNumber.On("editingFinished", *this, [this] { OnEndInputBankroll(); });

  const auto askAtStart = Find<Toggle>("askAtStart");
  OnTap("askAtStart", [askAtStart] {
    MyPlayerDataSaver::SetBool(PlayerPrefKey::AskBankrollGameStartOption, askAtStart.IsOn());
  });
  OnTap("bankrollHelp", [this] { Utility::AnimShow(*this, _helpPanel); });
  OnTap("closeHelp", [this] { Utility::AnimHide(*this, _helpPanel); });
  OnTap("moreChips", [this] { OnClickGetMoreChip(); });
  // Both buttons do the same: closing the panel keeps the choice, and there is no way to cancel.
  for (const char* button : {"bankrollOk", "close"}) OnTap(button, [this] { OnClickOK(); });
}

void Panel::OnTap(std::string_view name, std::function<void()> handler) {
  OnClick(name, [handler = std::move(handler)] {
    SoundManager::GetInstance().PlaySoundTap();
    handler();
  });
}

void Panel::Show(bool showCurrentBankroll, bool isShowFirstTime) {
  GetNode().Set("showDetails", showCurrentBankroll);
  GetNode().Set("firstTime", isShowFirstTime);
  GetNode().BringToFront();
  Utility::AnimShow(*this);
  // The fill below applies the stored choice, which counts when it is no bankroll: either way the
  // player's first tap on no bankroll warns, and so does a refill that finds it chosen.
  _countClickNoBankroll = StoredBankrollOption() != BankrollOption::All ? 1 : 0;
  _helpPanel.SetActive(false);
  Find<Toggle>("askAtStart").SetOn(AskBankrollAtStart());
  InitData();
}

void Panel::InitData() {
  // Must come before the amount is filled in, because OnEndInputBankroll does nothing unless
  // `_currentOption` is already Fixed.
  UpdateOptionItem(StoredBankrollOption());
  // The stored amount as it was typed; a fixed choice brings it within the money.
  const Decimal fixedAmount = StoredFixedBankroll();
  if (fixedAmount > 0) {
    _inputFixedNumber.SetText(fixedAmount.ToString());
    OnEndInputBankroll();
  } else {
    _fixedBankrollText.SetText("");
  }

  const Decimal money = Wallet().Money();
  CountTo("currentChips", money);
  // Runs from one quarter to four, the last being all the money. Label 0 belongs to the fixed
  // amount, which ShowFixedAmount writes.
  for (int quarters = 1; quarters < BANKROLL_OPTION_COUNT; ++quarters) {
    CountTo("bankrollAmount" + std::to_string(quarters), money * quarters / 4);
  }
  CountTo("startBankroll", Wallet().StartBankroll());
  CountTo("currentBankroll", Wallet().BankRoll());
  CountTo("freeChips", Wallet().ChipFromFreeBankroll());
}

void Panel::CountTo(const std::string& label, Decimal amount) {
  // Creates the animation on the first call for a label and finds the existing one afterwards.
  _moneyLabels.try_emplace(label, Find(label)).first->second.UpdateMoneyValue(amount);
}

// Every change of option passes through here, so the highlighted item, the field and the store
// stay in step. The wallet's mode switches too, but its bankroll amount waits for OnHidden.
void Panel::UpdateOptionItem(BankrollOption option) {
  GetNode().Set("option", static_cast<int>(option));
  // The count moves only when All is chosen. Opening with All stored takes it from 0 to 1
  // silently; the next choice of All finds 1 and warns, and later ones find 2 or more.
  if (option == BankrollOption::All && _countClickNoBankroll++ == 1) {
    DialogManager::Show(
        "Playing without bankroll is not recommended\n We hope you know what you're doing!",
        AUTO_HIDE);
  }
  _currentOption = option;
  SetBankrollOption(option);
}

void Panel::OnInputBankrollValueChange() {
  // Typing an amount selects the fixed option, whichever was chosen before.
  UpdateOptionItem(BankrollOption::Fixed);
  ShowFixedAmount(TypedAmount());
}

// Another choice leaves the stored amount as it was.
void Panel::OnEndInputBankroll() {
  if (_currentOption != BankrollOption::Fixed) return;
  // Caps the field first, so that the amount read again for storing is within the money.
  ShowFixedAmount(TypedAmount());
  // For a typed amount below 1 this stores the current bankroll instead.
  MyPlayerDataSaver::SetDecimal(PlayerPrefKey::BankrollUserFixedAmount,
                                GetUserChoosedBankroll(_currentOption, TypedAmount()));
}

void Panel::ShowFixedAmount(Decimal amount) {
  // With 3,000 in the wallet, a typed 5,000 turns into 3,000 in the field as well as in the label.
  // At 0 the field is left alone, so the player can clear it and type again.
  amount = std::min(amount, Wallet().Money());
  _fixedBankrollText.SetText(amount > 0 ? Utility::ConvertToKM(amount) : "");
  // Writing what is already there would move the cursor.
  if (amount > 0 && amount.ToString() != _inputFixedNumber.GetText()) {
    _inputFixedNumber.SetText(amount.ToString());
  }
}

void Panel::OnClickGetMoreChip() {
  const auto watch = [this] {
    // Stores the typed amount before InitData refills the field from the store, which would
    // otherwise bring back the old one.
    OnEndInputBankroll();
    Messenger::Broadcast(MessengerDefine::WatchAdsReceiveMoney);
    InitData();
  };
  DialogManager::Show(
      "Watch a 5 seconds ads to receive " + Utility::ConvertToKM(OfferedAdvertMoney()) + " chip ?",
      AUTO_HIDE, watch, true);
}

void Panel::OnClickOK() {
  // This is still the bankroll from before the choice made here. At 0 a notice comes first, and
  // the panel closes from its callback.
  if (Wallet().BankRoll() != 0) return Close();
  DialogManager::Show("You can change your option every time at setting panel", 0,
                      [this] { Close(); });
}

void Panel::Close() {
  OnEndInputBankroll();
  // Passing a callback replaces AnimHide's own deactivation, so it is done here. If the panel is
  // shown again during the fade, the callback is called off and OnHidden does not run.
  Utility::AnimHide(*this, GetNode(), [this] {
    SetActive(false);
    OnHidden();
  });
}

// The choice takes effect once the panel is gone. The store is flushed with the new bankroll in
// it, so that a run ended at once keeps it.
void Panel::OnHidden() {
  MyPlayerDataSaver::SetInt(PlayerPrefKey::BankrollUserOption, static_cast<int>(_currentOption));
  // A fixed amount below 1 leaves the bankroll as it is, while the other options are reckoned from
  // the money at this moment.
  ApplyBankrollOption(_currentOption, TypedAmount());
  MyPlayerDataSaver::Save();
}

}  // namespace

bool IsOffered() {
  return !Utility::IsQuenbyApp() && !Utility::IsBaccaratIsolate() &&
         Utility::GetCurrentGameType() != GameType::BLACKJACK_TRAINER;
}

void CheckAndShow() {
  if (Utility::IsQuenbyApp()) {
    // Stored before the test below, so that the wallet's bankroll mode is already off when the
    // reserve is considered.
    SetBankrollOption(BankrollOption::All);
    MyPlayerDataSaver::SetBool(PlayerPrefKey::AskBankrollGameStartOption, false);
  }
  if (!IsOffered()) {
    // Where the panel is not offered, the player could not free a reserve by hand. It is released
    // only with bankroll mode off, and the table is told only if the release reports a change.
    if (!Wallet().EnableBankroll() && Wallet().ReleaseReserve()) {
      Messenger::Broadcast(MessengerDefine::OnChangeBankroll);
    }
    return;
  }

  const BankrollOption option = StoredBankrollOption();
  // Brings the wallet's mode in line with the stored option before the chips are shared out.
  SetBankrollOption(option);
  // A fixed bankroll carries on from where it stands.
  ApplyBankrollOption(option, 0);

  // A player whose money is exactly the default amount is not asked.
  const bool asks = Wallet().Money() != GameSetting::DEFAULT_MONEY && AskBankrollAtStart();
  // Shows the panel even when asking is turned off: a stored 5,000 cannot be met from 3,000.
  const bool outOfReach =
      option == BankrollOption::Fixed && StoredFixedBankroll() > Wallet().Money();
  if (asks || outOfReach) Show(false, true);
}

void Show(bool showCurrentBankroll, bool isShowFirstTime) {
  Scenes::Popup<Panel>(ResourceDefine::BANKROLL_PANEL_PATH)
      .Show(showCurrentBankroll, isShowFirstTime);
}

}  // namespace quenby::BankrollSettingPanel
