// One card of a panel where the player marks cards to keep or to give up: the switch of Oasis
// Poker, the discard of the four-card games. A tap turns the mark over; the panel reads WillKeep.
#pragma once

#include <functional>

#include "app/widgets/card_view.h"
#include "engine/ui/view.h"

namespace quenby {

// Its node is a PokerStudSwitchCardItem.qml.
class PokerStudSwitchCardItem : public View {
 public:
  explicit PokerStudSwitchCardItem(Node node);

  // Shows the card face up and marked to keep, whatever it was before.
  void Init(int cardID);
  // Shows the mark. Writing WillKeep does not, so a caller that writes it calls this.
  void UpdateStatus();
  void OnToggle();

  bool WillKeep() const { return _willKeep; }
  void SetWillKeep(bool willKeep) { _willKeep = willKeep; }
  int CardID() const { return _cardImage.ID(); }
  // What the panel does after each tap has turned the mark over.
  void SetOnToggled(std::function<void()> onToggled) { _onToggled = std::move(onToggled); }

 private:
  CardView& _cardImage;
  Node _keepItem = Find("keepItem");
  Node _switchItem = Find("switchItem");
  Node _outerGlow = Find("outerGlow");
  bool _willKeep = true;
  std::function<void()> _onToggled;
};

}  // namespace quenby
