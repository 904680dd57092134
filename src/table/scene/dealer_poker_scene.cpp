/*
 * Plays out a hand's end in a fixed order, clearing the felt before the round closes.
 */
#include "table/scene/dealer_poker_scene.h"

namespace quenby {

Sequence DealerPokerScene::CloseHand(Spots spots, Sequence sweep, RoundEnd how) {
  co_await sweep;
  HideHandRanks();
  _gameResultPanel.HideAll();
  Collect(spots);
  co_await Beat(0.2);
  _payoutPanel.ResetHightLight();
  CloseRound(how);
}

}  // namespace quenby
