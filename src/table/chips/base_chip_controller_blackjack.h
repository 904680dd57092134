// A blackjack table's chips, with the two markers that stand beside its hands.
#pragma once

#include "table/chips/base_chip_controller.h"

namespace quenby {

class BaseChipControllerBlackjack : public BaseChipController {
 public:
  using BaseChipController::BaseChipController;

  // The token for a bet that the house pays. It stays until it is hidden or the table is reset.
  Node AddFreeToken(Node place);
  // Fades in the marker of a hand that was doubled up.
  Node ShowDoubleUPItem(int pot, Node place);
  void Reset() override;

 private:
  Node MakeToken(std::string_view picture);

  std::vector<Node> _listFreeToken;
  std::map<int, Node> _listDoubleUpToken;
};

}  // namespace quenby
