/*
 * Shows a card that a tap switches between keep and switch: _willKeep holds the choice, and
 * UpdateStatus redraws the marks and the shade from it.
 */
#include "table/cards/poker_stud_switch_card_item.h"

#include "engine/ui/controls.h"

namespace quenby {

PokerStudSwitchCardItem::PokerStudSwitchCardItem(Node node)
    : View(node), _cardImage(CardView::Create(Find("cardPlace"))) {
  Button(GetNode()).OnClick(*this, [this] {
    // Toggled first, so the callback finds the new choice; Init sets the choice without calling
    // it.
    OnToggle();
    if (_onToggled) _onToggled();
  });
}

void PokerStudSwitchCardItem::Init(int cardID) {
  _cardImage.SetID(cardID);
  _cardImage.ShowNoAnim();
  _willKeep = true;
  UpdateStatus();
}

void PokerStudSwitchCardItem::UpdateStatus() {
  _cardImage.ApplyImage(true);
  _keepItem.SetActive(_willKeep);
  _outerGlow.SetActive(_willKeep);
  _switchItem.SetActive(!_willKeep);
  if (_willKeep) {
    _cardImage.DoNormalEffectNoAnimHightLight();
  } else {
    _cardImage.DoBlackoutEffect(false, false);
  }
}

void PokerStudSwitchCardItem::OnToggle() {
  _willKeep = !_willKeep;
  UpdateStatus();
}

}  // namespace quenby
