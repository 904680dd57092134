// A blackjack table's chips, with the two markers that stand beside its hands.
#pragma once

#include "table/chips/base_chip_controller.h"

namespace quenby {

class BaseChipControllerBlackjack : public BaseChipController {
 public:
  using BaseChipController::BaseChipController;

  // The token for a bet that the house pays. It flies in from off the table and counts as the
  // spot's, so that it leaves with the spot's chips; its spot is shown while it lies there, as for
  // a stake.
  Node AddFreeToken(Node place);
  // The tokens on `from` go to `to`, as a split hand's stake goes to the first of its hands.
  void MoveFreeTokens(Node from, Node to);
  // Sends the tokens on these places to the dealer, as for a hand that has won. Returns whether
  // there were any.
  bool MoveFreeTokensToDealer(const std::vector<Node>& places);
  // Fades in the marker of a hand that was doubled up. It fades out as the chips of `place` leave.
  Node ShowDoubleUPItem(int pot, Node place);
  // A surrendered hand's chips leave one by one from the bottom, a tenth of a second apart: the
  // lower half of them to the dealer, the rest back to the player.
  void MoveChipSurrender(const Spots& spots);
  void Reset() override;

 protected:
  ChipList Take(const Spots& spots) override;

 private:
  struct DoubleUpMarker {
    ChipItem* token = nullptr;
    Node marker;
    Node place;
  };
  void HideDoubleUPItem(DoubleUpMarker& marker);

  ChipItem& MakeToken(std::string_view picture);

  struct FreeToken {
    ChipItem* token;
    Node place;
  };
  BetSpot* SpotAt(const Node& place);
  double ScaleAt(const Node& place);
  void MarkPlace(const Node& place) const;

  std::vector<FreeToken> _listFreeToken;
  std::map<int, DoubleUpMarker> _listDoubleUpToken;
};

}  // namespace quenby
