// One player's place at a poker table against computer players: portrait, name and money left,
// the slots his cards are dealt into, a badge with his last action and what he has put in this
// round, a ring that runs while he is to act, an all-in mark, the name of his hand, the pictures
// he shows, a mask once he has folded, and the flourish of a win. Its node is a PokerSeat. It
// shows what it is told and reads no rules.
#pragma once

#include <string>

#include "engine/core/decimal.h"
#include "engine/core/ease.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"
#include "games/poker_players/shared/emoticons.h"
#include "games/poker_players/shared/poker_players_model.h"

namespace quenby {

// The badge beside a seat: the action's disc and the round's amount.
class Stud5AcitonItem : public View {
 public:
  static constexpr double MIN_WIDTH = 56;

  explicit Stud5AcitonItem(Node node);

  void SetSpeed(double timeIn, double timeOut, Ease eIn, Ease eOut, double timeMovePot,
                Node potMoneyTrans);
  void SetPotMoneyTrans(Node place) { _potMoneyTrans = place; }
  // A fresh badge opens out; one that shows an action already closes and opens again, its disc
  // fading into the new one.
  void Show(Stud5Action action, Decimal money);
  // The dealer's disc, with no amount, until the seat's first action takes its place.
  void ShowDealer();
  // With `isChangeMoney` the amount grows by `changeMoney`, else it becomes it.
  void UpdateMoneyItem(Decimal changeMoney, bool isChangeMoney);
  // Narrows, flies to the pot and waits at home, hidden.
  void MoveToPot();
  void Dismiss() { SetActive(false); }
  // Forgets the action, so the next Show opens out.
  void Reset();

  Stud5Action LastAction() const { return _lastAction; }
  Decimal Amount() const { return _money; }

  // The badge's width for an amount: its written characters make room.
  static double WidthFor(Decimal money);
  static std::string PictureOf(Stud5Action action);

 private:
  void WriteAmount(Decimal money);

  Node _rect = Find("badgeRect");
  Image _image = Find<Image>("badgeImage");
  // The disc of the action before, while it gives way.
  Image _oldImage = Find<Image>("badgeOldImage");
  Text _moneyText = Find<Text>("moneyText");
  Node _potMoneyTrans;
  double _fadeInTime = 1;
  double _fadeOutTime = 1;
  double _timeMoveToPot = 1;
  Ease _easeIn = Ease::OutCirc;
  Ease _easeOut = Ease::OutCirc;
  Stud5Action _lastAction = Stud5Action::NONE;
  Decimal _money;
  Task _write;
};

// The ring that runs while a seat is to act: it fills as the turn is used, green to red.
class Stud5TimelineController : public View {
 public:
  explicit Stud5TimelineController(Node node) : View(node) { SetActive(false); }

  // `curTime` left of a turn of `timeLimit`. A resumed one goes on without the turn's glint.
  void StartCountDown(double curTime, double timeLimit, bool resumed = false);
  // Stands where it is, until it is started again.
  void Freeze() {
    _run.Stop();
    _spin.Stop();
  }
  void Dismiss();

  // The ring's colour when `left` of the turn remains, 1 to 0.
  static Color ColourFor(double left);

 private:
  Image _ring = Find<Image>("timerRing");
  Node _trail = Find("timerTrail");
  Node _glare = Find("glare");
  Tween _run;
  Tween _spin;
  Tween _glint;
};

class Stud5Seat : public View {
 public:
  // How far the avatar swells as the winner takes his chips.
  static constexpr double WIN_SCALE = 2.05;

  explicit Stud5Seat(Node node);
  virtual ~Stud5Seat() = default;

  void SetSpeed(double speed) { _emoticonPlayer.SetSpeed(speed); }
  // Empties the seat.
  void ResetFirstStart();
  // Binds a player and shows his name, portrait and money.
  void SetData(const Stud5Player& info);
  // A computer player's portrait, 1 to 11: always the same for one name.
  static int PortraitOf(const std::string& name);
  int GetSeatUserID() const { return _seatUserID; }

  void SetSpeedAction(double timeFadeIn, double timeFadeOut, Ease eIn, Ease eOut,
                      double timeMoveActionItemToPot, Node potMoneyTrans) {
    _actionItem.SetSpeed(timeFadeIn, timeFadeOut, eIn, eOut, timeMoveActionItemToPot,
                         potMoneyTrans);
  }
  void SetPotMoneyTrans(Node place) { _actionItem.SetPotMoneyTrans(place); }
  void UpdatePlayedStack(Decimal money) { _actionItem.Show(Stud5Action::NONE, money); }
  // A check or fold always shows; another action only with an amount.
  void ShowAction(Stud5Action action, Decimal money);
  void UpdatePlayerActionMoneyItem(Decimal changeMoney, bool isChangeMoney) {
    _actionItem.UpdateMoneyItem(changeMoney, isChangeMoney);
  }
  void MoveActionItemToPot() { _actionItem.MoveToPot(); }
  void ResetActionItem() { _actionItem.Reset(); }
  Decimal ActionAmount() const { return _actionItem.Amount(); }
  // Whether the badge stands beside the seat, with an action of this round or the dealer's disc.
  bool ShowsActionItem() const { return _actionItem.IsActive(); }

  Node GetCardInCardGroupTrans(int cardIndex) const;
  // How far apart the cards stand where they are dealt, and where they are shown down; a negative
  // pitch runs leftward.
  double CardPitch() const { return GetNode().Get("cardPitch").AsDouble(); }
  double ShowdownPitch() const { return GetNode().Get("showdownPitch").AsDouble(); }
  // Whether the seat's places close up round the cards it holds, which then move as more arrive.
  bool Respaces() const { return GetNode().Get("respaces").AsBool(); }
  // Lays out the places for this many cards.
  void SetDealtCards(int count) { GetNode().Set("dealt", count); }
  int CardSlotCount() const;
  Node GetAvatarTrans() const { return _avatar; }
  // Where the cards that this seat deals start from.
  Node DealFrom() const { return _dealFrom; }

  void ShowTimeline(double duration, double totalDuration, bool resumed = false) {
    _timelineController.StartCountDown(duration, totalDuration, resumed);
  }
  void FreezeTimeline() { _timelineController.Freeze(); }
  void DismissTimeline() { _timelineController.Dismiss(); }
  void ShowHandRank(int rank);
  // Any words in the hand's place, such as the number of a low.
  void ShowHandText(std::string text);
  // Words that pop in where the hand's name stands, growing from nothing with an overshoot.
  void PopInHandText(std::string text);
  void DismissHandRank() { _handRank.SetActive(false); }
  void ShowAllin() { _allInEffect.SetActive(true); }
  void ShowDealer() { _actionItem.ShowDealer(); }
  // Hides the badge, the all-in mark, the hand's name, the ring and the picture.
  virtual void DismissAllEffect();
  void ShowFoldEffect() { ShowBlackMask(); }
  void ShowBlackMask();
  void HideBlackMask();
  bool IsMasked() const { return _masked; }
  void UpdateStackLeft(Decimal stack);
  // On a folded seat the mask lifts while the picture shows.
  void ShowEmoticon(EmoticonType type);
  // The portrait swells and settles; the human's win rings with cash.
  void AnimEatMoneyWin();
  // Lifts the seat over the table's dimmer, or puts it back among the others.
  void DoHightLightWin(bool lifted);
  // Where the seat's card `cardIndex` lies once the hand is shown down, beside the portrait.
  Node GetShowdownPlace(int cardIndex) const;

 private:
  Text _goldText = Find<Text>("goldText");
  Text _nameText = Find<Text>("nameText");
  Node _avatar = Find("avatar");
  Image _avatarImage = Find<Image>("avatarImage");
  int _seatUserID = -1;
  Stud5AcitonItem _actionItem{Find("actionItem")};
  Node _cardGroup = Find("cardGroup");
  Node _dealFrom = Find("dealFrom");
  Node _showdownGroup = Find("showdownGroup");
  Stud5TimelineController _timelineController{Find("timeline")};
  Node _allInEffect = Find("allInEffect");
  Node _handRank = Find("handRank");
  Text _handRankText = Find<Text>("handRankText");
  Task _handRankPop;
  EmoticonPlayer _emoticonPlayer{Find("emoticon")};
  Node _blackMask = Find("blackMask");
  bool _masked = false;
  Task _unmask;
};

}  // namespace quenby
