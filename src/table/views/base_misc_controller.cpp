#include "table/views/base_misc_controller.h"

#include <algorithm>
#include <utility>

#include "app/text/hand_text.h"
#include "app/text/money_count.h"
#include "app/text/money_text.h"
#include "engine/core/clock.h"

namespace quenby {
namespace {

constexpr double TIME_FADE = BaseMiscController::TIME_FADE;
constexpr double TIME_COUNT = 0.35;
// How long an auto-dismissed push caption stays once it has faded in.
constexpr double PUSH_STAY = 1.95;
constexpr double FLOATING_LIFE = TIME_FADE + 1.75;
constexpr Vec2 FLOATING_START{0, -70};
constexpr double TIME_SLIDE = 0.5;

}  // namespace

BaseMiscController::BaseMiscController(Node scene) : BaseUiController(scene.Find("sideBetTexts")) {
  Reset();
}

void BaseMiscController::Reset(bool winPanelFinishes) {
  _isHandShown = false;
  SetAboveBanner(false);
  const bool isLeaving = winPanelFinishes && _isWinPanelLeaving && _winPanel.text.IsActive();
  const double alpha = _winPanel.text.Alpha();
  ResetResult();
  if (!isLeaving) return;
  // Its fade goes on from where it was for the time it had left.
  _winPanel.text.SetActive(true);
  _winPanel.text.SetAlpha(alpha);
  FadeOutWinPanel(std::max(0.0, _winPanelGoneAt - Clock::Time()));
}

void BaseMiscController::ResetResult() {
  StopAll();
  _isWinPanelLeaving = false;
  // A fade of the hand's name that was stopped ends where it was going.
  _handText.text.SetActive(_isHandShown);
  if (_isHandShown) _handText.text.SetAlpha(1);
  for (const Caption* caption : {&_winText, &_loseText, &_pushText, &_winPanel, &_moneyWinTmp}) {
    caption->text.SetActive(false);
  }
  // A slide that was stopped leaves no caption out of its place.
  for (const Caption* caption : {&_winText, &_loseText}) caption->text.SetOffset({});
}

void BaseMiscController::ShowTextWin(std::string_view text, double timeAutoDismiss, double fade) {
  Show(_winText, text, timeAutoDismiss, fade, true);
}

void BaseMiscController::CountTextWin(std::string_view prefix, Decimal money, bool slides) {
  // A count starts afresh, though in the row's place of the moment, above a banner too.
  _isHandShown = false;
  ResetResult();
  slides ? Slide(_winText, prefix) : ShowTextWin(prefix);
  // The count ends on the amount paid, a half chip included, where it is short enough to read.
  const auto write = [text = _winText.text, prefix = std::string(prefix)](
                         const std::string& amount) { text.SetText(prefix + amount); };
  Utility::RunAnimMoney(
      *this, 0, money, TIME_COUNT, [=](Decimal amount) { write(Utility::ConvertToKM(amount)); },
      [=] { write(Utility::ConvertToKMExact(money)); });
}

void BaseMiscController::HideTextWin(std::optional<double> fade) {
  const double time = fade.value_or(_fadeOuts.win);
  time > 0 ? Hide(_winText, time) : Vanish(_winText);
}

void BaseMiscController::ShowPushObject(std::string_view text, bool autoDismiss, double fade) {
  Show(_pushText, text, autoDismiss ? fade + PUSH_STAY : 0, fade);
}

void BaseMiscController::EndCaptionsAfter(double seconds) {
  for (Caption* caption : {&_winText, &_loseText}) {
    if (!caption->text.IsActive()) continue;
    caption->dismissal.Stop();
    caption->dismissal = After(seconds * _speed, [this, caption] { Vanish(*caption); });
  }
}

void BaseMiscController::ClearCaptions() {
  for (Caption* caption : {&_winText, &_loseText, &_pushText}) Vanish(*caption);
}

void BaseMiscController::ShowPokerHand(const CardHand& hand, bool isWin, bool isFiveCard,
                                       std::string_view prefix) {
  const std::string name = hand.HandRank() == CardHandRank::SUPER_ROYAL_FLUSH_RANK
                               ? "Super Royal Flush"
                               : Utility::GetRankStringFromInt(hand.HandRank(), isFiveCard);
  _isHandShown = true;
  _handText.text.Set("won", isWin);
  Show(_handText, prefix.empty() ? name : std::string(prefix) + "\n" + name);
}

void BaseMiscController::HideHandName() {
  _isHandShown = false;
  Hide(_handText);
}

void BaseMiscController::ShowWinPanel(Decimal money) {
  if (!_winPanel.text.IsActive()) {
    _moneyWinText.UpdateMoneyNoAnim(0);
    _winPanel.text.SetAlpha(0);
  }
  // Only a clear panel fades in, or one on its way out; one already showing keeps its alpha, and a
  // fade in under way goes on as it was.
  const bool wasLeaving = std::exchange(_isWinPanelLeaving, false);
  if (_winPanel.text.Alpha() == 0 || wasLeaving) {
    FadeIn(_winPanel, 0);
  } else {
    _winPanel.text.SetActive(true);
  }
  _moneyWinText.UpdateMoneyValue(money);
}

void BaseMiscController::HideWinPanel(std::optional<double> fade) {
  const double time = fade.value_or(_fadeOuts.winPanel);
  if (time <= 0 || !_winPanel.text.IsActive()) return Vanish(_winPanel);
  FadeOutWinPanel(time * _speed);
}

void BaseMiscController::AnimReset() {
  if (!_winPanel.text.IsActive()) return Vanish(_winPanel);
  FadeOutWinPanel(TIME_FADE * _speed);
  _moneyWinText.UpdateMoneyValue(0);
}

void BaseMiscController::FadeOutWinPanel(double seconds) {
  _isWinPanelLeaving = true;
  _winPanelGoneAt = Clock::Time() + seconds;
  Fade(_winPanel.text, 0, seconds).Then([this] {
    if (std::exchange(_isWinPanelLeaving, false)) _winPanel.text.SetActive(false);
  });
}

void BaseMiscController::ShowTempWinObject(Decimal money, std::string_view sign) {
  _moneyWinTmp.text.SetText(std::string(sign) + money.ToString());
  // It shows at once, and rises into place.
  FadeIn(_moneyWinTmp, FLOATING_LIFE, true, 0);
  _moneyWinTmp.text.SetOffset(FLOATING_START);
  Shift(_moneyWinTmp.text, {}, TIME_FADE * _speed).SetEase(Ease::OutBack);
}

// A caption fades in afresh, also over one that is showing.
void BaseMiscController::Show(Caption& caption, std::string_view text, double lifeTime, double fade,
                              bool vanishes) {
  caption.text.SetAlpha(0);
  caption.text.SetText(text);
  FadeIn(caption, lifeTime, vanishes, fade);
}

void BaseMiscController::Slide(Caption& caption, std::string_view text) {
  ResetResult();
  caption.text.SetText(text);
  FadeIn(caption, 0, true, 0);
  caption.text.SetOffset(FLOATING_START);
  Shift(caption.text, {}, TIME_SLIDE * _speed).SetEase(Ease::OutBack);
}

void BaseMiscController::FadeIn(Caption& caption, double lifeTime, bool vanishes, double fade) {
  if (!caption.text.IsActive()) caption.text.SetAlpha(0);
  caption.text.SetActive(true);
  Fade(caption.text, 1, fade * _speed);
  caption.dismissal.Stop();
  if (lifeTime > 0) {
    caption.dismissal =
        After(lifeTime * _speed, [&, vanishes] { vanishes ? Vanish(caption) : Hide(caption); });
  }
}

void BaseMiscController::Hide(Caption& caption, double fade) {
  Fade(caption.text, 0, fade * _speed).Then([&caption] { caption.text.SetActive(false); });
}

void BaseMiscController::Vanish(Caption& caption) {
  caption.dismissal.Stop();
  caption.text.SetAlpha(0);
  caption.text.SetActive(false);
}

}  // namespace quenby
