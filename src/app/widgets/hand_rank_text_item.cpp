/*
 * Shows a hand's name as tinted text over a tinted background. Present stores the colours in
 * `_style` before tinting; DoBlackOut darkens without changing that record, so Show can bring the
 * lit colours back.
 */
#include "app/widgets/hand_rank_text_item.h"

#include "app/text/hand_text.h"

namespace quenby {
namespace {

constexpr Color YELLOW{1, 1, 0.5};
constexpr Color RED{1, 0, 0};
constexpr double DARK = 111.0 / 255;

}  // namespace

void HandRankTextItem::SetSpeed(double speed) {
  BaseUiController::SetSpeed(speed);
  // The fitter runs animations of its own, which must keep pace with the label's.
  _contentSizeFitter.SetSpeed(speed);
}

void HandRankTextItem::Show(bool anim, bool willApplyCurrentColor) {
  SetActive(true);
  if (anim) Fade(GetNode(), 1, 0.5 * _speed);
  if (!willApplyCurrentColor) return;
  if (anim) return TintTo(_style, 0.25 * _speed);
  _text.SetColor(_style.text);
  _backgroundImage.SetColor(_style.background);
}

void HandRankTextItem::Dismiss(bool anim) {
  if (anim) {
    Fade(GetNode(), 0, 0.5 * _speed).Then([this] { SetActive(false); });
    _contentSizeFitter.AnimDismiss();
  } else {
    SetActive(false);
    // Leaves the label clear, as the animated way does, so that the next animated Show fades in
    // from nothing.
    GetNode().SetAlpha(0);
  }
}

void HandRankTextItem::DoBlackOut() {
  GetNode().BringToFront();
  // Taken from the stored style, not the colour on screen, so repeated calls do not darken
  // further: a red of 1 stays at 111/255.
  const Color lit = _style.background;
  TintTo({Color::Grey(DARK), {lit.r * DARK, lit.g * DARK, lit.b * DARK}}, 0.25 * _speed);
  SetActive(true);
}

void HandRankTextItem::ShowYellowHandRank(const CardHand& hand) {
  Present(Utility::GetRankStringFromInt(hand.HandRank()), {YELLOW, Color::White()});
  SetActive(true);
}

void HandRankTextItem::ShowRedHandRank(const CardHand& hand) {
  Present(Utility::GetRankStringFromInt(hand.HandRank()), {Color::Grey(200.0 / 255), RED});
  SetActive(true);
}

// Does not activate the label, unlike the two methods above.
void HandRankTextItem::ShowCustom(std::string_view text, bool isWin, bool isDraw) {
  _backgroundImage.SetActive(!isDraw);
  _pushBackgroundImage.SetActive(isDraw);
  if (isDraw) {
    // The tinted background is hidden in a draw, so its colour is simply carried over.
    Present(text, {Color::White(), _style.background});
  } else {
    Present(text, isWin ? Style{YELLOW, Color::White()} : Style{Color::Grey(0.9), RED});
  }
}

void HandRankTextItem::Present(std::string_view text, Style style) {
  GetNode().BringToFront();
  Fade(GetNode(), 1, 0.25 * _speed);
  _style = style;
  TintTo(style, 0.5 * _speed);
  _text.SetText(text);
}

void HandRankTextItem::TintTo(Style style, double seconds) {
  Tint(_text, style.text, seconds);
  Tint(_backgroundImage, style.background, seconds);
}

}  // namespace quenby
