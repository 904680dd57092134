// A hand's label at a table that plays several hands at once: its value, then how it came out.
// The hand in play stands out and the others are dimmed.
#pragma once

#include <span>

#include "app/widgets/hand_rank_item.h"
#include "cards/blackjack/blackjack_hand_ranker.h"

namespace quenby {

class BlackjackBetInfoPanel : public HandRankItem {
 public:
  // Its value and each mark fade in, and it fades out as it goes.
  explicit BlackjackBetInfoPanel(Node node) : HandRankItem(node) { _fadeInTime = FADE_TIME; }

  // Counts a bust in the table's statistics.
  void Show(const BlackjackHandRank& rank, GameType gameType);
  void ShowWinLose(BlackjackResult result);
  void ShowInactive() { Fade(GetNode(), 0.35, 0.52 * _speed); }
  void ShowActivePot() { Fade(GetNode(), 1, 0.52 * _speed); }
  void Hide();

 private:
  static constexpr double FADE_TIME = 0.5;
};

// The label of the hand in play stands out, and those of the other hands are dimmed.
void HighlightHand(std::span<BlackjackBetInfoPanel> labels, size_t inPlay);

}  // namespace quenby
