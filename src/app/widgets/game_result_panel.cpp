/*
 * Brings up one result banner at a time: each way of showing one passes through FadeIn, which
 * first clears whatever is still up. A win then adds its amount as a second step, once the banner
 * has faded in. Reports go to StatsPort on each call, so showing the same result twice counts it
 * twice. Every duration is multiplied by `_speed`, so a larger value makes the animations longer.
 */
#include "app/widgets/game_result_panel.h"

#include "app/ports/stats_port.h"
#include "app/text/money_text.h"

namespace quenby {
namespace {

constexpr Vec2 WIN_TEXT_START{-10.25, -58.25};
constexpr Vec2 LOSE_START{0, 60};

// What the QML calls each tier, and how long its burst flies.
struct TierLook {
  const char* name;
  double burstSeconds;
};
// Indexed by the numeric value of WinTier, so the rows must keep the order of that enum.
constexpr TierLook LOOKS[] = {{"ordinary", 1.5}, {"big", 2}, {"jackpot", 2.6}};

}  // namespace

void GameResultPanel::ShowWin(GameType gameType, Decimal winMoney, double timeDelayFade,
                              WinTier tier) {
  AnimWinBanner(winMoney, timeDelayFade, tier);
  StatsPort::Get().ReportOutcome(gameType, HandOutcome::Win);
}

void GameResultPanel::ShowJackpot(Decimal winMoney) {
  AnimWinBanner(winMoney, 1, WinTier::Jackpot);
}

void GameResultPanel::ShowLose(GameType gameType, std::string_view text) {
  // Has to come before the shift, because FadeIn stops the panel's running animations.
  FadeIn(_lose);
  _lose.SetOffset(LOSE_START);
  Shift(_lose, {}, _speed);
  // Nothing restores the caption, so a text given once also stands for later calls that pass none.
  if (!text.empty()) _lose.SetText(text);
  StatsPort::Get().ReportOutcome(gameType, HandOutcome::Lose);
}

void GameResultPanel::ShowDraw(GameType gameType) {
  FadeIn(_draw);
  StatsPort::Get().ReportOutcome(gameType, HandOutcome::Draw);
}

void GameResultPanel::ShowBaccaratTie(GameType gameType, Decimal winMoney, bool isTieWin) {
  if (isTieWin) {
    AnimWinBanner(winMoney, 2, WinTier::Ordinary);
    // Must follow AnimWinBanner, which switches the particles off for any tier but the jackpot.
    _winParticle.SetActive(true);
  } else {
    FadeIn(_draw);
  }
  if (gameType == GameType::BACCARAT) {
    StatsPort::Get().ReportOutcome(gameType, HandOutcome::Draw);
  }
}

// Banners start fading at once, while the amounts wait 0.69 and are gone after 1.19, both times
// `_speed`.
void GameResultPanel::HideAll() {
  for (const Node& banner : {Node(_win), Node(_lose), _draw}) HideItem(banner, 0);
  HideItem(_winText, 0.69);
  HideItem(_lostText, 0.69);
  _winParticle.SetActive(false);
}

void GameResultPanel::HideAllImmediately() {
  // Stopping comes first, so that a step still pending from the last banner cannot act on the next
  // one.
  StopAll();
  for (const Node& item :
       {Node(_win), Node(_lose), _draw, Node(_winText), Node(_lostText), _winParticle}) {
    item.SetActive(false);
  }
  _winSparkle.Set("progress", 0);
}

Tween GameResultPanel::FadeIn(Node banner) {
  HideAllImmediately();
  banner.SetActive(true);
  banner.SetAlpha(0);
  return FadeAtOnce(banner, 1, _speed);
}

void GameResultPanel::AnimWinBanner(Decimal money, double timeDelayFade, WinTier tier) {
  const TierLook look = LOOKS[static_cast<int>(tier)];
  GetNode().Set("tier", look.name);
  // The amount waits for the end of the banner's fade, so clearing the panel earlier must stop
  // that tween too.
  FadeIn(_win).Then([this, money, timeDelayFade] { AnimWinText(money, timeDelayFade); });
  _win.SetText("You win " + Utility::ConvertMoneyExact(money));
  _win.SetScale(0.25);
  Scale(_win, 1, _speed).SetEase(Ease::OutElastic);
  _winParticle.SetActive(tier == WinTier::Jackpot);
  Animate(0, 1, look.burstSeconds * _speed,
          [this](double progress) { _winSparkle.Set("progress", progress); })
      .SetEase(Ease::Linear)
      .Idle();
}

void GameResultPanel::AnimWinText(Decimal money, double timeDelayFade) {
  const Text label = _winText;
  label.SetText("+" + Utility::ConvertMoneyExact(money));
  label.SetActive(true);
  label.SetAlpha(0);
  label.SetStretch({1, 1});
  label.SetOffset(WIN_TEXT_START);
  Fade(label, 1, 0.5 * _speed);
  Shift(label, {WIN_TEXT_START.x, 0}, _speed).SetEase(Ease::OutBounce);
  Stretch(label, {1.24, 1.15}, _speed).SetEase(Ease::OutElastic);
  // With no extra delay the amount starts to fade after 0.75 * `_speed`; the 2 passed for a
  // baccarat tie makes that 2.75 * `_speed`.
  After(_speed * (0.75 + timeDelayFade),
        [this, label] { Fade(label, 0, 0.85 * _speed).Then([label] { label.SetActive(false); }); });
}

void GameResultPanel::HideItem(Node item, double delay) {
  if (!item.IsActive()) return;
  Fade(item, 0, 0.5 * _speed).Delay(delay * _speed).Then([item] { item.SetActive(false); });
}

}  // namespace quenby
