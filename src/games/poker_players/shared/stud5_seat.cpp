/*
 * Turns calls from a table scene into what a seat shows, through a badge, a ring and the seat that
 * owns both and forwards to them. What one call leaves behind shapes the next: the badge's last
 * action picks between opening out and turning over, and the mask flag decides whether a picture
 * must lift the mask first. Delayed steps are held in tasks and tweens so that later calls can
 * stop them. SetData must bind a player before a win can tell the human, id 0, from the others.
 */
#include "games/poker_players/shared/stud5_seat.h"

#include <algorithm>
#include <array>
#include <functional>

#include "app/constants/game_setting.h"
#include "app/sound/sound_manager.h"
#include "app/text/hand_text.h"
#include "app/text/money_text.h"
#include "table/cards/base_card_controller.h"

namespace quenby {
namespace {

using enum Stud5Action;

constexpr int AVATAR_COUNT = 12;
// The face of each computer player, by his name's place in the list. Those who sit down together
// (the list's second to seventh) all differ, men and women by turns; portrait 0 is the human's.
constexpr std::array<int, GameSetting::LIST_PLAYER_NAME.size()> PORTRAIT_OF_NAME{
    1, 6, 10, 7, 2, 5, 3, 11, 8, 9, 4, 1, 11, 7};
constexpr double BADGE_HEIGHT = 56;
constexpr double GLARE_TIME = 0.9;
constexpr char DEALER_PICTURE[] = "Badge/dealer";

std::string AmountText(Decimal money) {
  return money == 0 ? std::string() : Utility::ConvertMoneyNormal(Utility::RoundDecial(money, 0));
}

}  // namespace

// The badge.

Stud5AcitonItem::Stud5AcitonItem(Node node) : View(node) {
  SetActive(false);
  Reset();
}

std::string Stud5AcitonItem::PictureOf(Stud5Action action) {
  switch (action) {
    case CHECK:
      return "Badge/check";
    case CALL:
      return "Badge/call";
    case RAISE:
      return "Badge/raise";
    case ALL_IN:
      return "Badge/allIn";
    case FOLD:
      return "Badge/fold";
    case BET:
      return "Badge/bet";
    case SMALL_BLIND:
      return "Badge/smallBlind";
    case BIG_BLIND:
      return "Badge/bigBlind";
    default:
      return {};
  }
}

double Stud5AcitonItem::WidthFor(Decimal money) {
  // An empty amount gives 56 + 16 = 72, and one of four characters 56 + 60 + 16 = 132. Even
  // without an amount the badge thus opens beyond MIN_WIDTH, the width it closes to.
  return MIN_WIDTH + 15 * static_cast<double>(AmountText(money).size()) + 16;
}

void Stud5AcitonItem::SetSpeed(double timeIn, double timeOut, Ease eIn, Ease eOut,
                               double timeMovePot, Node potMoneyTrans) {
  _fadeInTime = timeIn;
  _fadeOutTime = timeOut;
  _easeIn = eIn;
  _easeOut = eOut;
  _timeMoveToPot = timeMovePot;
  _potMoneyTrans = std::move(potMoneyTrans);
}

void Stud5AcitonItem::WriteAmount(Decimal money) {
  _moneyText.SetText(AmountText(money));
}

// The branch is chosen by the action before, not by the new one. A call with NONE has no picture
// and leaves NONE behind, so the Show after it opens out afresh.
void Stud5AcitonItem::Show(Stud5Action action, Decimal money) {
  SetActive(true);
  GetNode().SetOffset({});
  _write.Stop();
  _money = money;
  const std::string picture = PictureOf(action);
  const double width = WidthFor(money);
  // The new disc is the front picture; the one it takes over from fades out behind it.
  _image.SetActive(!picture.empty());
  if (!picture.empty()) _image.SetPicture(picture);
  _image.SetAlpha(0);
  if (_lastAction == NONE) {
    _oldImage.SetActive(false);
    Fade(_image, 1, _fadeInTime);
    _rect.SetSize({MIN_WIDTH, BADGE_HEIGHT});
    Resize(_rect, {width, BADGE_HEIGHT}, _fadeInTime).SetEase(_easeIn);
    // The amount is written once the badge has opened wide enough for it.
    _write = After(_fadeInTime, [this, money] { WriteAmount(money); });
  } else {
    // The old disc fades out while the new one fades in from halfway through, and the badge
    // closes and opens again. The old amount goes at once, so that it never spills out of the
    // closing badge.
    WriteAmount(0);
    _rect.SetSize({width, BADGE_HEIGHT});
    const std::string old = PictureOf(_lastAction);
    _oldImage.SetActive(!old.empty());
    if (!old.empty()) _oldImage.SetPicture(old);
    _oldImage.SetAlpha(1);
    Fade(_oldImage, 0, _fadeInTime).Then([this] { _oldImage.SetActive(false); });
    Fade(_image, 1, _fadeInTime).Delay(_fadeInTime * 0.5);
    Resize(_rect, {MIN_WIDTH, BADGE_HEIGHT}, _fadeOutTime).SetEase(_easeOut).Then([this, width] {
      Resize(_rect, {width, BADGE_HEIGHT}, _fadeInTime).SetEase(_easeIn);
    });
    _write = After(_fadeOutTime + _fadeInTime, [this, money] { WriteAmount(money); });
  }
  _lastAction = action;
}

// _lastAction is left alone, so after a Reset the first action still finds NONE and opens out
// instead of turning over the dealer's disc.
void Stud5AcitonItem::ShowDealer() {
  SetActive(true);
  GetNode().SetOffset({});
  _write.Stop();
  _money = 0;
  WriteAmount(0);
  _oldImage.SetActive(false);
  _image.SetActive(true);
  _image.SetPicture(DEALER_PICTURE);
  _image.SetAlpha(0);
  Fade(_image, 1, _fadeInTime);
  _rect.SetSize({MIN_WIDTH, BADGE_HEIGHT});
  Resize(_rect, {WidthFor(0), BADGE_HEIGHT}, _fadeInTime).SetEase(_easeIn);
}

void Stud5AcitonItem::UpdateMoneyItem(Decimal changeMoney, bool isChangeMoney) {
  _write.Stop();
  _money = isChangeMoney ? _money + changeMoney : changeMoney;
  const double width = WidthFor(_money);
  // A longer amount waits for the badge to widen; a shorter one is written at once.
  if (width > _rect.Size().x) {
    _write = After(_fadeInTime, [this, money = _money] { WriteAmount(money); });
  } else {
    WriteAmount(_money);
  }
  Resize(_rect, {width, BADGE_HEIGHT}, _fadeInTime).SetEase(_easeIn);
}

// The amount stays as it is: the badge clips it as it closes.
void Stud5AcitonItem::MoveToPot() {
  SetActive(true);
  Resize(_rect, {MIN_WIDTH, BADGE_HEIGHT}, _fadeOutTime).SetEase(_easeOut).Then([this] {
    // The target is worked out once the badge has closed. Adding the badge's present offset turns
    // the distance to the pot into the offset that Shift runs to. The pot's place must have been
    // set before, by SetSpeed or SetPotMoneyTrans.
    const Vec2 target =
        GetNode().Offset() + GetNode().PositionOf(_potMoneyTrans) - GetNode().Position();
    Shift(GetNode(), target, _timeMoveToPot).Then([this] {
      SetActive(false);
      GetNode().SetOffset({});
    });
  });
}

void Stud5AcitonItem::Reset() {
  _write.Stop();
  _image.SetActive(false);
  _oldImage.SetActive(false);
  _moneyText.SetText("");
  _money = 0;
  _lastAction = NONE;
}

// The ring.

Color Stud5TimelineController::ColourFor(double left) {
  left = std::clamp(left, 0.0, 1.0);
  // Red rises to full by the halfway mark and green falls after it: 0.75 left gives red 0.5 and
  // green 1, 0.5 gives both at 1, and 0.25 gives red 1 and green 0.5.
  return left > 0.5 ? Color{2 * (1 - left), 1, 0, 1} : Color{1, 2 * left, 0, 1};
}

void Stud5TimelineController::StartCountDown(double curTime, double timeLimit, bool resumed) {
  Dismiss();
  // With 5 left of 20 the ring starts 0.75 full. A limit of zero or less skips the division and
  // starts it empty.
  const double used = timeLimit > 0 ? std::clamp(1 - curTime / timeLimit, 0.0, 1.0) : 0;
  const auto paint = [this](double fill) {
    _ring.SetFill(fill);
    _ring.SetColor(ColourFor(1 - fill));
  };
  paint(used);
  SetActive(true);
  if (!resumed) {
    _glare.SetActive(true);
    _glint = Animate(0, 1, GLARE_TIME, [this](double progress) {
               _glare.Set("progress", progress);
             }).Then([this] { _glare.SetActive(false); });
    _trail.SetRotation(0);
  }
  // The fill covers the rest of the ring in the time left, while the trail's pace comes from the
  // whole limit: 18 degrees a second for a turn of 20 seconds. With no time left the ring stays as
  // painted.
  if (curTime > 0) _run = Animate(used, 1, curTime, paint).Idle();
  if (timeLimit > 0) _spin = Spin(_trail, -360, timeLimit).Idle();
}

void Stud5TimelineController::Dismiss() {
  _run.Stop();
  _spin.Stop();
  _glint.Stop();
  _glare.SetActive(false);
  SetActive(false);
}

// The seat.

Stud5Seat::Stud5Seat(Node node) : View(node) {
  // During construction a virtual call reaches this class's own DismissAllEffect, so a subclass's
  // override does not run here.
  ResetFirstStart();
}

// The badge is only hidden: it keeps its last action, so a seat's next action turns it over.
void Stud5Seat::ResetFirstStart() {
  _goldText.SetActive(false);
  _actionItem.Dismiss();
  DismissAllEffect();
  HideBlackMask();
  DoHightLightWin(false);
  SetDealtCards(0);
}

int Stud5Seat::PortraitOf(const std::string& name) {
  const auto& names = GameSetting::LIST_PLAYER_NAME;
  const auto known = std::ranges::find(names, name);
  if (known != names.end()) return PORTRAIT_OF_NAME[known - names.begin()];
  // The remainder runs from 0 to 10 and the 1 lifts it to 1 to 11, so a name outside the list
  // cannot get the human's portrait 0. A hash of 25 gives 4.
  return 1 + static_cast<int>(std::hash<std::string>{}(name) % (AVATAR_COUNT - 1));
}

void Stud5Seat::SetData(const Stud5Player& info) {
  _seatUserID = info.id;
  _goldText.SetActive(true);
  _nameText.SetText(info.name);
  _avatarImage.SetPicture("Avatar/" + std::to_string(info.id == 0 ? 0 : PortraitOf(info.name)));
  UpdateStackLeft(info.moneyLeft);
}

void Stud5Seat::ShowAction(Stud5Action action, Decimal money) {
  // These two are taken before the test for zero, which would hide a badge that comes with no
  // amount.
  if (action == CHECK || action == FOLD) return _actionItem.Show(action, money);
  if (action == NONE || money == 0) return _actionItem.Dismiss();
  _actionItem.Show(action, money);
}

Node Stud5Seat::GetCardInCardGroupTrans(int cardIndex) const {
  const std::vector<Node> places = PlacesOf(_cardGroup);
  return cardIndex >= 0 && cardIndex < std::ssize(places) ? places[cardIndex] : _cardGroup;
}

Node Stud5Seat::GetShowdownPlace(int cardIndex) const {
  const std::vector<Node> places = PlacesOf(_showdownGroup);
  return cardIndex >= 0 && cardIndex < std::ssize(places) ? places[cardIndex] : _showdownGroup;
}

void Stud5Seat::DoHightLightWin(bool lifted) {
  GetNode().SetLayer(lifted ? 2 : 0);
}

int Stud5Seat::CardSlotCount() const {
  return static_cast<int>(PlacesOf(_cardGroup).size());
}

void Stud5Seat::ShowHandRank(int rank) {
  ShowHandText(Utility::GetRankStringFromInt(rank, true));
}

void Stud5Seat::ShowHandText(std::string text) {
  // A pop cut short would leave the text at a partial size, so the scale goes back to 1 once it is
  // stopped.
  _handRankPop.Stop();
  _handRank.SetScale(1);
  _handRank.SetActive(false);
  _handRankText.SetText(std::move(text));
  _handRank.SetActive(true);
}

void Stud5Seat::PopInHandText(std::string text) {
  constexpr double POP_TIME = 0.75;
  ShowHandText(std::move(text));
  // ShowHandText sets the scale to 1, so the shrinking has to follow it.
  _handRank.SetScale(0);
  _handRankPop = Scale(_handRank, 1, POP_TIME).SetEase(Ease::OutBack);
}

// The mask and its pending return are left alone: a folded seat stays dimmed until HideBlackMask.
void Stud5Seat::DismissAllEffect() {
  _actionItem.Dismiss();
  _allInEffect.SetActive(false);
  _handRank.SetActive(false);
  _timelineController.Dismiss();
  _emoticonPlayer.Dismiss();
}

void Stud5Seat::ShowBlackMask() {
  _unmask.Stop();
  _masked = true;
  GetNode().SetAlpha(0.5);
  _blackMask.SetActive(true);
}

void Stud5Seat::HideBlackMask() {
  // Drops a mask that waits to come back after a picture, which would otherwise dim the seat again
  // later.
  _unmask.Stop();
  _masked = false;
  GetNode().SetAlpha(1);
  _blackMask.SetActive(false);
}

void Stud5Seat::UpdateStackLeft(Decimal stack) {
  _goldText.SetText(Utility::ConvertMoneyExact(stack));
}

void Stud5Seat::ShowEmoticon(EmoticonType type) {
  if (type == EmoticonType::NONE || !_masked) return _emoticonPlayer.Show(type);
  // A folded player's face comes out from under the mask while it speaks.
  HideBlackMask();
  _emoticonPlayer.Show(type);
  // HideBlackMask stops this task, so it is set after that call. Until it runs, IsMasked is false
  // although the player has folded.
  _unmask = AfterIdle(_emoticonPlayer.GetLifeTime(), [this] { ShowBlackMask(); });
}

void Stud5Seat::AnimEatMoneyWin() {
  Scale(_avatar, WIN_SCALE, 0.5).SetEase(Ease::OutQuart).Then([this] { Scale(_avatar, 1, 0.25); });
  if (_seatUserID != 0) return;
  for (int i = 0; i < 10; ++i) After(0.1 * i, [] { SoundManager::PlayCashSound(); });
}

}  // namespace quenby
