/*
 * Puts the app's messages into DialogItem boxes and decides what a player short of chips is
 * offered. In bankroll mode the answer is the bankroll panel or a box that leads to it. Otherwise
 * TakeRefill tries to pay from the free refills, and its false result leads to an advert offer. A
 * refill is credited here at once and then announced, so the table can refresh its balance; an
 * accepted advert is only broadcast, and no chips move here.
 */
#include "app/dialogs/dialog_manager.h"

#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_item.h"
#include "app/text/money_text.h"
#include "app/wallet/advert_reward.h"
#include "app/wallet/bankroll_setting_panel.h"

namespace quenby::DialogManager {
namespace {

constexpr double AUTO_HIDE = GameSetting::DEFAULT_TIME_AUTO_HIDE_DIALOG;
constexpr char GIFT[] = "Icon/gift";
constexpr char ADVERT[] = "Icon/video";

UserController& Wallet() {
  return UserController::GetInstance();
}

void OpenBankrollPanel() {
  BankrollSettingPanel::Show(false, false);
}

void AcceptAdvert() {
  Messenger::Broadcast(MessengerDefine::WatchAdsReceiveMoney);
}

void AnnounceRefill() {
  Messenger::Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

// Spends a free refill on `gold` chips, if one is left. The table shows them once told.
bool TakeRefill(Decimal gold) {
  // The count drops only along with a credit. With 1 left, the chips are paid and 0 remains, and
  // the next call returns false and leaves the wallet as it was.
  if (Wallet().TimeRefillMoney() < 1) return false;
  Wallet().Credit(gold);
  Wallet().SetTimeRefillMoney(Wallet().TimeRefillMoney() - 1);
  return true;
}

std::string RefillsLeft() {
  return std::to_string(Wallet().TimeRefillMoney()) + "/" +
         std::to_string(GameSetting::DEFAULT_REFILL_TIME);
}

// Call this after TakeRefill, as the count is read afresh: the first refill out of 20 shows
// "19/20".
std::string ReceivedText(Decimal gold) {
  return "Refill times: " + RefillsLeft() + " \nYou received " + gold.ToString() + " chips.";
}

void OfferAdvert(Decimal gold, const std::string& ending) {
  DialogItem::Open({.message = "Refill times: " + RefillsLeft() +
                               " \nDo you want to watch an ads to receive " +
                               Utility::ConvertToKM(gold) + ending,
                    .picture = ADVERT,
                    .timeHide = AUTO_HIDE,
                    .isTwoButton = true,
                    .onOk = AcceptAdvert});
}

void OfferBankrollPanel(Decimal neededMoney) {
  // Kept between calls so that repeated refusals replace the box instead of piling up. The old one
  // is destroyed without going through Answer, so none of its actions run.
  static Ref<DialogItem> previous;
  if (previous) previous->GetNode().Destroy();
  previous = &DialogItem::Open({.message = "Not enough chip in your bankroll!\nYou need " +
                                           Utility::ConvertToKM(neededMoney) +
                                           " chips.\nOpen bankroll management?",
                                .picture = "Icon/wallet",
                                .timeHide = AUTO_HIDE,
                                .isTwoButton = true,
                                .onOk = OpenBankrollPanel,
                                .extraText = "Free chips",
                                .onExtra = AcceptAdvert});
}

}  // namespace

void Show(std::string_view message, double timeHide, Action callback, bool isTwoButton,
          Action cancelCallback, int fontSize) {
  // The text is copied into a string because the box outlives this call, and the caller's view may
  // not.
  DialogItem::Open({.message = std::string(message),
                    .timeHide = timeHide,
                    .isTwoButton = isTwoButton,
                    .onOk = std::move(callback),
                    .onCancel = std::move(cancelCallback),
                    .fontSize = fontSize != 0 ? fontSize : GameSetting::DefaultDialogItemFontSize});
}

void ShowChangeTakeEffectNextHand(std::string_view settingName) {
  // "Side bet" gives "Your change on Side bet will take effect on next hand!"; an empty name drops
  // the " on " as well.
  const std::string subject = settingName.empty() ? "" : " on " + std::string(settingName);
  Show("Your change" + subject + " will take effect on next hand!", AUTO_HIDE);
}

void ShowNotEnoughMoney(Decimal neededMoney) {
  if (Wallet().EnableBankroll()) return OfferBankrollPanel(neededMoney);
  const Decimal gold = GetWatchAdsMoney();
  // The hint is added to both the refill message and the advert offer when the stake is above the
  // most that an advert can give.
  const std::string hint =
      neededMoney > GetMaxWatchAdsMoney() ? "\n\nPlease consider lower your bet" : "";
  if (!TakeRefill(gold)) return OfferAdvert(OfferedAdvertMoney(), " chip ?" + hint);
  // No timer is set, since OK is what announces the refill. The chips are already in the wallet by
  // then.
  DialogItem::Open({.message = ReceivedText(gold) + hint, .picture = GIFT, .onOk = AnnounceRefill});
}

void ShowNotEnoughMoneyIsolateVideoPoker() {
  if (Wallet().EnableBankroll()) {
    return Show("Not enough chip in your bankroll, open bankroll management?", AUTO_HIDE,
                OpenBankrollPanel, true);
  }
  // The last bet comes on top of three advert units: after a bet of 100 this is 3 * 3109 + 100 =
  // 9427.
  const Decimal credit = 3 * GameSetting::DEFAULT_ADS_MONEY + Wallet().LastBet();
  if (TakeRefill(credit)) {
    DialogItem::Open({.message = RefillsLeft() + " \nYou received a free refill of " +
                                 credit.ToString() + " credits",
                      .picture = GIFT,
                      .onOk = AnnounceRefill});
  } else {
    DialogItem::Open({.message = RefillsLeft() +
                                 " \nYou have run out of credit refill time.\nDo you want to watch "
                                 "an ads to receive " +
                                 OfferedAdvertMoney().ToString() + " credits?",
                      .picture = ADVERT,
                      .onOk = AcceptAdvert});
  }
}

void ShowDialogClickUserMoneyPanel() {
  if (Wallet().EnableBankroll()) return BankrollSettingPanel::Show(true, false);
  // A fixed 3 * 3109 = 9327 chips, with no stake to weigh, so there is no hint about lowering the
  // bet. The advert offer has its own amount.
  const Decimal gold = 3 * GameSetting::DEFAULT_ADS_MONEY;
  if (!TakeRefill(gold)) return OfferAdvert(OfferedAdvertMoney(), " chips?");
  // This box may close by itself, so the table can't wait for its OK.
  AnnounceRefill();
  DialogItem::Open({.message = ReceivedText(gold), .picture = GIFT, .timeHide = AUTO_HIDE});
}

}  // namespace quenby::DialogManager
