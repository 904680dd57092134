// Offers one more card after a hand, and shows which better hands that card could make.
#pragma once

#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/poker_hand_type.h"
#include "engine/core/decimal.h"
#include "engine/ui/view.h"

namespace quenby {

class HigherHandRankPanel : public View {
 public:
  // Each better hand, with the cards that would make it.
  using BetterHands = std::vector<std::pair<PokerHandType, CardIds>>;

  static HigherHandRankPanel& GetInstance();

  explicit HigherHandRankPanel(Node node);

  // Makes one detail item a frame.
  Sequence SetInfo(BetterHands listType, Decimal winMoney, Decimal loseMoney, CardIds listCard,
                   CardIds listCardLeft);
  // Yes broadcasts HigherHandRankPanelWatchResult.
  void Show();

 private:
  void OnClickDetail();

  Node _box = Find("box");
  Node _detailPanel = Find("detailPanel");
  Node _detailButton = OnClick("higherDetail", [this] { OnClickDetail(); });
  std::vector<Node> _listDetailItem;
};

}  // namespace quenby
