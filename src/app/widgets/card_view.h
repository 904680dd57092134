// A playing card on the screen, on the felt or in a panel: its face or back, a tint, and a frame
// for the player's cards or the opponent's. Its node is a CardView.qml.
#pragma once

#include <functional>

#include "app/widgets/base_ui_controller.h"
#include "cards/card.h"

namespace quenby {

class CardView : public BaseUiController {
 public:
  using Callback = std::function<void()>;

  static constexpr double TIME_CARD_FLIP = 0.5;

  explicit CardView(Node node) : BaseUiController(node) {}
  // A new card, which lives as long as its node.
  static CardView& Create(Node parent);

  int ID() const { return _card.ID(); }
  // Turns the card face down, and ends any turn that was under way.
  void SetID(int id);
  Card GetCard() const { return _card; }
  bool IsCardBack() const { return _isCardBack; }
  // Face up and lying flat, with no turn under way.
  bool IsFaceShown() const;
  bool IsTurning() const;

  // These deal the card, with the sound, to the place, scale and rotation of a node.
  Tween MoveToPos(Node destination, double timeMove, Callback callback = {});
  // The same move, without the deal's sound.
  Tween SlideToPos(Node destination, double timeMove, Callback callback = {});
  // The same to a position in the card's parent, taking only scale and rotation from `transScale`.
  Tween MoveToPos(Vec2 destinationPos, double timeMove, Node transScale, Callback callback = {});
  Tween MoveToPosAndFlip(Node destination, double timeMove, Callback callback = {});

  // Shows the side that is up. With `willAdjustColor`, a back is shaded and a face is not.
  void ApplyImage(bool willAdjustColor = true);
  void SetCardBack();
  void ShowNoAnim();
  // Face down, unshaded and without a frame.
  void ResetCard();

  // Turns the card face up at the table's speed. It ends as the face appears.
  Sequence AnimFlipCard(double delay = 0);
  // These two take the card's own flip time, whatever the table's speed.
  Sequence ShowCard(bool doAnimateFlip, bool willPlaySound = true);
  Sequence FoldCard(Callback callBack = {});
  // 0 keeps the flip time.
  void SetTimeFlipCard(double time);

  // Dims a card that does not count, and takes its frame away. A flat card dims as below.
  void DoBlackoutEffect(bool doAnim);
  // Dims it further and faster, for the small cards of seats and panels.
  virtual void DoBlackoutEffect(bool isAnim, bool willDisableHightlightItem);
  virtual void DoNormalEffect(bool doAnim = false);
  void DoNormalEffectNoAnimHightLight();
  // Frames the card and lights it up again: a card on the felt fades its frame in, a flat card
  // shows it at once.
  virtual void DoHightLightEffect(bool isMyUser);
  // A flat card is one drawn in a panel rather than lying on the felt.
  void SetFlat(bool isFlat) { _isFlat = isFlat; }
  // Colours the face over `seconds`, and keeps it so through turns and effects until the card is
  // dealt again: the mark of a hand that is out of play.
  void SetRestingTint(Color tint, double seconds);
  // A word over the card's head, or its foot, such as the half of a pot it plays in; any effect
  // takes both away. Where the card over this one leaves only `room` canvas units of its left
  // edge in sight, the word stands inside that edge.
  void ShowBadge(std::string text, bool atFoot = false, double room = 0);
  void HideBadge() {
    _badge.SetActive(false);
    _footBadge.SetActive(false);
  }

  void FadeAppear();
  void AlphaZero();

 private:
  // Narrows the card to its edge and widens it again with the other side up.
  Sequence TurnOver(bool toBack, double seconds, bool willPlaySound);
  void HideFrames();
  double FadeTime() const;

  Image _face = Find<Image>("cardFace");
  Node _userFrame = Find("userFrame");
  Node _enemyFrame = Find("enemyFrame");
  Node _badge = Find("cardBadge");
  Text _badgeText = Find<Text>("cardBadgeText");
  Node _footBadge = Find("cardFootBadge");
  Text _footBadgeText = Find<Text>("cardFootBadgeText");
  Card _card{-1};
  Color _restingTint = Color::White();
  bool _isCardBack = true;
  bool _isFlat = false;
  double _flipTime = 0.455;
};

}  // namespace quenby
