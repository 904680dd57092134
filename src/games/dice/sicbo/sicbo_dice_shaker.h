// The roll of the dice (QML: DiceShaker): the cup lands on the plate, is shaken and lifts under a
// flash, and a panel shows the faces and their total. Its waits are plain seconds, 7.8 in all, at
// every table speed, since the dice are decided before it starts.
#pragma once

#include "engine/core/sequence.h"
#include "engine/ui/view.h"
#include "games/dice/sicbo/sicbo_records.h"

namespace quenby {

class SicboDiceShaker : public View {
 public:
  static constexpr double SHAKE_TIME = 7.8;

  explicit SicboDiceShaker(Node node);

  // The dice of a roll lie until the shaker is hidden.
  void ShowNow(bool isShow);
  Sequence DoShakeEffect(SicboDice dice);
  // Fades the result panel out.
  void HideResultPanel();

 private:
  Sequence Shake();
  Sequence Lightning();
  Sequence FadeLightning();
  void ShowPanel(const SicboDice& dice);

  Node _blackOut = Find("blackOut");
  Node _group = Find("shakerGroup");
  Node _plate = Find("plate");
  Node _glass = Find("glass");
  Node _cup = Find("cup");
  Node _diceRow = Find("diceRow");
  Node _dice[SICBO_DICE_COUNT] = {Find("die0"), Find("die1"), Find("die2")};
  Node _light = Find("light");
  Node _sparks = Find("sparks");
  Node _resultPanel = Find("resultPanel");
  Node _resultDice[SICBO_DICE_COUNT] = {Find("result0"), Find("result1"), Find("result2")};
  Text _resultTotal = Find<Text>("resultTotal");
  Task _shake;
  Task _flashing;
};

}  // namespace quenby
