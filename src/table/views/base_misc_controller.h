// What a table says about a side bet (QML: SideBetTexts): the win, lose and push captions, the win
// panel with its counting amount, and a floating amount. Times are at normal speed.
#pragma once

#include <optional>
#include <string_view>

#include "app/widgets/base_ui_controller.h"
#include "app/widgets/money_run_animation.h"
#include "cards/card_hand.h"

namespace quenby {

class BaseMiscController : public BaseUiController {
 public:
  // How long a caption takes to fade in, and the lose and push captions to fade out.
  static constexpr double TIME_FADE = 0.5;

  explicit BaseMiscController(Node scene);

  // Hides everything at once, but for a win panel already fading out where it may finish.
  void Reset(bool winPanelFinishes = false);
  // The captions' row stands above its usual place, clear of the result banner, or back in it.
  void SetAboveBanner(bool above) { GetNode().Set("aboveBanner", above); }
  // The same but for the hand's name, which the words of its result join.
  void ResetResult();

  // With `timeAutoDismiss` above 0 the caption goes by itself, at once, that long after it shows.
  // A caption given a `fade` fades in (or out) over that many seconds.
  void ShowTextWin(std::string_view text, double timeAutoDismiss = 0, double fade = TIME_FADE);
  // Takes the place of every caption, with `money` counting up after `prefix`. A caption that
  // `slides` drops into place as it counts, in place of fading in.
  void CountTextWin(std::string_view prefix, Decimal money, bool slides = false);
  // These show at once above their place and drop into it with a little overshoot, in place of
  // fading in; they stay until hidden or ended.
  void SlideTextWin(std::string_view text) { Slide(_winText, text); }
  void SlideNoWinObject(std::string_view text) { Slide(_loseText, text); }
  // How long the captions take to fade out as they are hidden, where a table's differ; a win
  // caption or a win panel with none goes at once. A fade given to one call takes their place.
  struct FadeOuts {
    double win = 0;
    double push = TIME_FADE;
    double winPanel = 0;
  };
  void SetFadeOuts(FadeOuts fadeOuts) { _fadeOuts = fadeOuts; }

  void HideTextWin(std::optional<double> fade = {});
  void ShowNoWinObject(std::string_view text, double fade = TIME_FADE) {
    Show(_loseText, text, 0, fade);
  }
  void HideNoWinObject(double fade = TIME_FADE) { Hide(_loseText, fade); }
  void ShowPushObject(std::string_view text, bool autoDismiss = false, double fade = TIME_FADE);
  void HidePushObject(std::optional<double> fade = {}) {
    Hide(_pushText, fade.value_or(_fadeOuts.push));
  }
  // The win or lose caption now shown goes at once `seconds` from now.
  void EndCaptionsAfter(double seconds);
  // They go at once now.
  void ClearCaptions();
  // The hand's name in the look of a win or a loss, under `prefix` if there is one.
  void ShowPokerHand(const CardHand& hand, bool isWin, bool isFiveCard,
                     std::string_view prefix = {});
  void HideHandName();

  // Counts from 0, or from the amount that the panel still shows.
  void ShowWinPanel(Decimal money);
  // Fades out over `fade` where given, else as the table's fade-outs say.
  void HideWinPanel(std::optional<double> fade = {});
  // Fades out as its amount counts down to 0, as a table is cleared.
  void AnimReset();
  // Shows at once and rises into place, stays a while, and goes at once; `sign` goes before the
  // amount.
  void ShowTempWinObject(Decimal money, std::string_view sign = {});

 private:
  struct Caption {
    Text text;
    Task dismissal = {};
  };

  void Show(Caption& caption, std::string_view text, double lifeTime = 0, double fade = TIME_FADE,
            bool vanishes = false);
  void FadeIn(Caption& caption, double lifeTime, bool vanishes = false, double fade = TIME_FADE);
  void Slide(Caption& caption, std::string_view text);
  void Hide(Caption& caption, double fade = TIME_FADE);
  void Vanish(Caption& caption);
  void FadeOutWinPanel(double seconds);

  Caption _handText{Find<Text>("handCaption")};
  bool _isHandShown = false;
  Caption _winText{Find<Text>("winCaption")};
  Caption _loseText{Find<Text>("loseCaption")};
  Caption _pushText{Find<Text>("pushCaption")};
  Caption _winPanel{Find<Text>("winPanel")};
  Caption _moneyWinTmp{Find<Text>("floatingWin")};
  MoneyRunAnimation _moneyWinText{Find("winAmount")};
  FadeOuts _fadeOuts;
  // The win panel is fading out, and shown again fades back in.
  bool _isWinPanelLeaving = false;
  // When that fade ends, on the clock.
  double _winPanelGoneAt = 0;
};

}  // namespace quenby
