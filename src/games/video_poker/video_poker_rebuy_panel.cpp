#include "games/video_poker/video_poker_rebuy_panel.h"

#include <algorithm>
#include <utility>

#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "app/util/panel_anim.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/chip_item.h"

namespace quenby {
namespace {

// What the not-enough-money flow is told a purchase needs.
constexpr Decimal LEAST_PURCHASE = 9999;
// However fast the slider moves, its count clicks at most this often.
constexpr double TYPING_GAP = 0.1;

// A price on its button, such as 50K or 1T.
std::string PriceText(Decimal price) {
  static constexpr const char* SUFFIXES[] = {"", "K", "M", "B", "T", "Qa", "Qi", "Sx"};
  int power = 0;
  while (power + 1 < static_cast<int>(std::size(SUFFIXES)) && price >= 1000 &&
         (price / 1000).Truncate() * 1000 == price) {
    price /= 1000;
    ++power;
  }
  return price.ToString() + SUFFIXES[power];
}

Decimal Bankroll() {
  return UserController::GetInstance().BankRoll();
}

}  // namespace

VideoPokerRebuyOffer OfferVideoPokerRebuy(Decimal bankroll) {
  const auto reached = std::ranges::count_if(
      LIST_CHIP_BET_AMOUNT, [bankroll](Decimal price) { return price <= bankroll; });
  // The dearest price reached would buy a single credit, so it is left out.
  const int enabled = std::max(0, static_cast<int>(reached) - 1);
  return {.enabledCount = enabled, .currentIndex = enabled / 2};
}

Decimal VideoPokerCreditsWithin(Decimal bankroll, Decimal price) {
  return std::max(Decimal(), (bankroll / price).Truncate());
}

VideoPokerRebuyPanel::VideoPokerRebuyPanel(Node node, Buy onBuy)
    : View(node), _onBuy(std::move(onBuy)), _slider(Find("rebuySlider").Attach<CustomSlider>()) {
  std::vector<std::string> texts;
  for (const Decimal price : LIST_CHIP_BET_AMOUNT) texts.push_back(PriceText(price));
  _dropDownPanel.SetItems(texts);
  _dropDownPanel.SetCallBack([this](bool isEnable) {
    SoundManager::PlayButtonTapSound();
    OnDropDownItemClicked(isEnable);
  });
  _slider.LimitTypingSound(TYPING_GAP);
  _slider.OnChange([this](Decimal) { ShowChipsLeft(); });
  OnClick("okRebuy", [this] { OnClickFinishRebuy(); });
  OnClick("moreChip", [this] { OnClickMoreChip(); });
  OnClick("close", [this] {
    SoundManager::PlayButtonTapSound();
    Hide();
  });
  Listen(MessengerDefine::WatchAdsReceiveMoney, [this] { _isAdvertWatched = _isShown; });
  // A free refill's chips arrive the same way, but its own dialog has told them: the panel only
  // offers again on the new bankroll.
  Listen(MessengerDefine::RequestGetMoneyAfterWatchAds, [this] {
    if (!_isShown) return;
    if (!std::exchange(_isAdvertWatched, false)) return Show(_heldShown);
    const std::string gift = (2 * GameSetting::DEFAULT_ADS_MONEY).ToString();
    DialogManager::Show("You have received " + gift + " chip", 0, [this] { Show(_heldShown); });
  });
  SetActive(false);
}

void VideoPokerRebuyPanel::Show(Decimal creditsHeld) {
  _isShown = true;
  _heldShown = creditsHeld;
  _creditsHeld.SetText(Utility::ConvertMoneyNormal(creditsHeld));
  Utility::AnimShow(*this);
  _offer = OfferVideoPokerRebuy(Bankroll());
  _dropDownPanel.SetCurrentIndex(0);
  _dropDownPanel.SetActiveIndex(_offer.enabledCount);
  _chipsLeft.RestAt(Bankroll());
  if (_offer.enabledCount == 0) {
    _isSettingSlider = true;
    _slider.InitThenShow(0, 0, 0);
    _isSettingSlider = false;
    return DialogManager::ShowNotEnoughMoney(LEAST_PURCHASE);
  }
  SetSliderFor(_offer.currentIndex);
}

void VideoPokerRebuyPanel::Hide() {
  _isShown = false;
  Utility::AnimHide(*this);
}

// A price chosen counts the chips left to what its credits leave, and the count clicks once as it
// is set, even where it stands as it was; the slider moved shows them at once.
void VideoPokerRebuyPanel::SetSliderFor(int index) {
  _dropDownPanel.SetCurrentIndex(index);
  const Decimal most = VideoPokerCreditsWithin(Bankroll(), LIST_CHIP_BET_AMOUNT.at(index));
  _isSettingSlider = true;
  _slider.LimitTypingSound(std::nullopt);
  _slider.InitThenShow(1, most, ((most + 1) / 2).Truncate());
  _slider.LimitTypingSound(TYPING_GAP);
  SoundManager::GetInstance().PlaySoundEffect(AudioName::KEYBOARD_TYPING2);
  _isSettingSlider = false;
  _chipsLeft.UpdateMoneyValue(ChipsLeft());
}

Decimal VideoPokerRebuyPanel::ChipsLeft() const {
  if (_offer.enabledCount == 0) return Bankroll();
  const int index = _dropDownPanel.GetCurrentIndex();
  return Bankroll() - _slider.GetCurrentValue() * LIST_CHIP_BET_AMOUNT.at(index);
}

void VideoPokerRebuyPanel::ShowChipsLeft() {
  if (!_isSettingSlider) _chipsLeft.RestAt(ChipsLeft());
}

void VideoPokerRebuyPanel::OnDropDownItemClicked(bool isEnable) {
  if (!isEnable) return DialogManager::ShowNotEnoughMoney(LEAST_PURCHASE);
  SetSliderFor(_dropDownPanel.GetCurrentIndex());
}

void VideoPokerRebuyPanel::OnClickFinishRebuy() {
  SoundManager::PlayButtonTapSound();
  if (_offer.enabledCount == 0) return DialogManager::ShowNotEnoughMoney(LEAST_PURCHASE);
  const Decimal price = LIST_CHIP_BET_AMOUNT.at(_dropDownPanel.GetCurrentIndex());
  const Decimal count = _slider.GetCurrentValue();
  // The bankroll may have changed since the panel opened.
  if (count < 1 || count * price > Bankroll()) return Show(_heldShown);
  Hide();
  _onBuy(price, count);
}

void VideoPokerRebuyPanel::OnClickMoreChip() {
  SoundManager::PlayButtonTapSound();
  DialogManager::Show(
      "Watch an 5 second ad for some chip?", 0,
      [] { Messenger::Broadcast(MessengerDefine::WatchAdsReceiveMoney); }, true);
}

}  // namespace quenby
