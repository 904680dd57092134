/*
 * Draws one card and animates its deals, turns and effects. The side that is up, the id and the
 * resting tint decide what the face image shows; ApplyImage puts side and id into a picture. Turns
 * go through TurnOver, which swaps the side while the card is on its edge. SetID starts a card
 * afresh, so it comes before the moves and turns of a new deal.
 */
#include "app/widgets/card_view.h"

#include "app/sound/sound_manager.h"
#include "app/widgets/card_sprites.h"

namespace quenby {
namespace {

constexpr Color SHADED = Color::Grey(0.7);
constexpr Color BLACKED_OUT = Color::Grey(0.5);
// Seen edge on, and a little nearer.
constexpr Vec2 ON_EDGE{0, 1.1};
constexpr Vec2 FLAT{1, 1};

void Play(const char* audioName) {
  SoundManager::GetInstance().PlaySoundEffect(audioName);
}

}  // namespace

CardView& CardView::Create(Node parent) {
  return Template::Load("CardView").Create(parent).Attach<CardView>();
}

void CardView::SetID(int id) {
  StopSequences();
  // A turn that was stopped halfway leaves the card narrowed, and IsTurning would then stay true.
  GetNode().SetStretch(FLAT);
  _card = Card(id);
  _restingTint = Color::White();
  SetCardBack();
}

Tween CardView::MoveToPos(Node destination, double timeMove, Callback callback) {
  Play(AudioName::CARD_DEAL);
  return SlideToPos(destination, timeMove, std::move(callback));
}

Tween CardView::SlideToPos(Node destination, double timeMove, Callback callback) {
  return MoveTo(GetNode(), destination, timeMove).Then(std::move(callback));
}

Tween CardView::MoveToPos(Vec2 destinationPos, double timeMove, Node transScale,
                          Callback callback) {
  Play(AudioName::CARD_DEAL);
  Scale(GetNode(), transScale.Scale(), timeMove);
  Rotate(GetNode(), transScale.Rotation(), timeMove);
  return Move(GetNode(), destinationPos, timeMove).Then(std::move(callback));
}

Tween CardView::MoveToPosAndFlip(Node destination, double timeMove, Callback callback) {
  // The callback runs on arrival, just after the flip has started, not when the face appears.
  return MoveToPos(destination, timeMove, [this, callback = std::move(callback)] {
    ShowCard(true);
    if (callback) callback();
  });
}

void CardView::ApplyImage(bool willAdjustColor) {
  _face.SetPicture(CardsSpriteHolder::GetCardSprite(ID(), _isCardBack));
  // A card without an id is shaded even when face up.
  if (willAdjustColor) _face.SetColor(_isCardBack || ID() == -1 ? SHADED : _restingTint);
}

bool CardView::IsFaceShown() const {
  return !_isCardBack && !IsTurning();
}

bool CardView::IsTurning() const {
  // The node's stretch is the only record of a turn, so whatever ends a turn early must set it
  // back to FLAT.
  return GetNode().Stretch() != FLAT;
}

void CardView::SetCardBack() {
  _isCardBack = true;
  ApplyImage();
}

void CardView::ShowNoAnim() {
  _isCardBack = false;
  ApplyImage();
}

void CardView::ResetCard() {
  SetID(ID());
  // This has to follow SetID, which shades the back; here the shade gives way to the white resting
  // tint that SetID has just set.
  DoNormalEffect();
}

Sequence CardView::AnimFlipCard(double delay) {
  if (delay > 0) co_await Wait(delay);
  // At a speed of 2 the turn takes 1 second, and the face appears after 0.5.
  co_await TurnOver(false, _speed * TIME_CARD_FLIP, true);
}

Sequence CardView::ShowCard(bool doAnimateFlip, bool willPlaySound) {
  // An animated card first goes back to its back, even if its face was up, so that the turn has a
  // face to reveal. Without animation the face shows at once and the returned sequence is empty.
  _isCardBack = doAnimateFlip;
  ApplyImage(!doAnimateFlip);
  return doAnimateFlip ? TurnOver(false, _flipTime, willPlaySound) : Sequence();
}

Sequence CardView::FoldCard(Callback callBack) {
  _isCardBack = false;
  ApplyImage(false);
  co_await TurnOver(true, _flipTime, true);
  // TurnOver ends at the halfway point, so the second half is waited for here: with a flip time of
  // 0.455 the callback comes after 0.455 seconds, when the card lies flat again.
  co_await Wait(_flipTime / 2);
  if (callBack) callBack();
}

void CardView::SetTimeFlipCard(double time) {
  if (time != 0) _flipTime = time;
}

Sequence CardView::TurnOver(bool toBack, double seconds, bool willPlaySound) {
  if (willPlaySound) Play(AudioName::CARD_FLIP);
  // Tweens alone do the turning, so that a card hidden halfway is not left on its edge. The sine
  // curves give the width of a card that turns at an even rate.
  Stretch(GetNode(), ON_EDGE, seconds / 2).SetEase(Ease::InSine).Then([this, toBack, seconds] {
    // The side changes only here, so until halfway IsCardBack still tells the old one.
    _isCardBack = toBack;
    ApplyImage(false);
    _face.SetColor(toBack ? Color::White() : _restingTint);
    Stretch(GetNode(), FLAT, seconds / 2).SetEase(Ease::OutSine);
  });
  // The wait covers the first half only; the widening runs on after the sequence has ended.
  co_await Wait(seconds / 2);
}

void CardView::DoBlackoutEffect(bool doAnim) {
  // The call goes to the virtual overload, so an override of that one also serves flat cards.
  if (_isFlat) return DoBlackoutEffect(doAnim, true);
  HideFrames();
  if (doAnim) {
    Tint(_face, SHADED, FadeTime());
  } else {
    _face.SetColor(SHADED);
  }
}

void CardView::DoBlackoutEffect(bool isAnim, bool willDisableHightlightItem) {
  if (willDisableHightlightItem) HideFrames();
  // The fade starts from white, whatever tint the face had before.
  _face.SetColor(isAnim ? Color::White() : BLACKED_OUT);
  if (isAnim) Tint(_face, BLACKED_OUT, 0.3 * _speed);
}

void CardView::DoNormalEffect(bool doAnim) {
  if (!doAnim) {
    HideFrames();
    DoNormalEffectNoAnimHightLight();
    return;
  }
  // A frame is switched off only once its fade is over, or it would vanish at once.
  for (const Node& frame : {_userFrame, _enemyFrame}) {
    Fade(frame, 0, FadeTime()).Then([frame] { frame.SetActive(false); });
  }
  Tint(_face, _restingTint, FadeTime());
}

void CardView::DoNormalEffectNoAnimHightLight() {
  _face.SetColor(_restingTint);
}

void CardView::SetRestingTint(Color tint, double seconds) {
  _restingTint = tint;
  Tint(_face, tint, seconds);
}

void CardView::DoHightLightEffect(bool isMyUser) {
  HideFrames();
  const Node& frame = isMyUser ? _userFrame : _enemyFrame;
  frame.SetActive(true);
  if (_isFlat) {
    // An earlier fade may have left the frame at alpha 0, where it would be active but unseen.
    frame.SetAlpha(1);
    _face.SetColor(Color::White());
    return;
  }
  frame.SetAlpha(0);
  Fade(frame, 1, FadeTime());
  Tint(_face, Color::White(), FadeTime());
}

void CardView::FadeAppear() {
  // The fade needs this start from alpha 0; on a card already visible it would show nothing.
  AlphaZero();
  Fade(GetNode(), 1, _flipTime * _speed);
}

void CardView::AlphaZero() {
  _face.SetColor(Color::White());
  GetNode().SetAlpha(0);
}

void CardView::ShowBadge(std::string text, bool atFoot, double room) {
  GetNode().Set("badgeRoom", room);
  (atFoot ? _footBadgeText : _badgeText).SetText(std::move(text));
  (atFoot ? _footBadge : _badge).SetActive(true);
}

void CardView::HideFrames() {
  _userFrame.SetActive(false);
  _enemyFrame.SetActive(false);
  HideBadge();
}

double CardView::FadeTime() const {
  return 0.5 * _speed;
}

}  // namespace quenby
