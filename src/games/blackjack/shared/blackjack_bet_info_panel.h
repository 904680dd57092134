// A hand's label at a table that plays several hands at once: its value, then how it came out.
// The hand in play stands out and the others are dimmed.
#pragma once

#include <span>
#include <string_view>

#include "app/widgets/hand_rank_item.h"
#include "app/widgets/money_run_animation.h"
#include "cards/blackjack/blackjack_hand_ranker.h"

namespace quenby {

class BlackjackBetInfoPanel : public HandRankItem {
 public:
  // Its value and each mark fade in, and it fades out as it goes.
  explicit BlackjackBetInfoPanel(Node node) : HandRankItem(node) { _fadeInTime = FADE_TIME; }

  // A point counts on from the point shown before, from 0 once the label has gone. Counts a
  // blackjack or a bust in the table's statistics when `isCounted`.
  void Show(const BlackjackHandRank& rank, GameType gameType, bool isCounted = true);
  void ShowCustom(std::string_view customRank, double lifeTime = 0);
  void ShowWinLose(BlackjackResult result);
  void ShowInactive() { Fade(GetNode(), 0.35, 0.52 * _speed); }
  void ShowActivePot() { Fade(GetNode(), 1, 0.52 * _speed); }
  void Hide();

 private:
  static constexpr double FADE_TIME = 0.5;

  MoneyRunAnimation _point{GetNode()};
  int _shownPoint = 0;
};

// The label of the hand in play stands out, and those of the other hands are dimmed.
void HighlightHand(std::span<BlackjackBetInfoPanel> labels, size_t inPlay);

}  // namespace quenby
