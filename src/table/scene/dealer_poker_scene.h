// A poker table where the player's hand meets the dealer's, and which has a jackpot. Its scene has
// the HandRankLabels `userHand` and `dealerHand`, and the JackpotPanel `jackpotPanel`.
#pragma once

#include "app/widgets/hand_rank_item.h"
#include "table/jackpot/morvane_jackpot_controller.h"
#include "table/scene/spot_table_scene.h"

namespace quenby {

class DealerPokerScene : public SpotTableScene {
 protected:
  // Time to compare the kickers of two hands that have the same name.
  static constexpr double KICKER_TIME = 2.35;
  // A hand's row of decisions: the bet at the right, Check beside it and Fold clear of both.
  static inline const ButtonSlots BET_SLOTS{"fold", "check", "bet"};

  explicit DealerPokerScene(Node node) : SpotTableScene(node) {
    Pace({&_userHandRankItem, &_dealerHandRankItem});
  }

  void HideHandRanks() {
    _userHandRankItem.Dissmiss();
    _dealerHandRankItem.Dissmiss();
  }
  // Once the cards are gone (`sweep` sends them to the pot), hides the names and the banner,
  // collects `spots`, and returns to betting a fifth of a second later.
  Sequence CloseHand(Spots spots, Sequence sweep, RoundEnd how = {});

  HandRankItem _userHandRankItem{Find("userHand")};
  HandRankItem _dealerHandRankItem{Find("dealerHand")};
  MorvaneJackpotController _jackPotPanel{Find("jackpotPanel"), _gameType};
};

// What the ante-and-play tables derive from.
using BaseGameSceneUltimatePoker = DealerPokerScene;

}  // namespace quenby
