#include "games/blackjack/shared/blackjack_bet_info_panel.h"

#include <string>

namespace quenby {

void BlackjackBetInfoPanel::Show(const BlackjackHandRank& rank, GameType gameType) {
  GetNode().SetAlpha(1);
  ShowBlackjackRank(rank, true, gameType);
}

void BlackjackBetInfoPanel::Hide() {
  FadeOut();
}

void BlackjackBetInfoPanel::ShowWinLose(BlackjackResult result) {
  constexpr const char* WORDS[] = {"Push", "Win", "Lose"};
  GetNode().SetAlpha(1);
  ShowCustom(WORDS[static_cast<int>(result)]);
}

void HighlightHand(std::span<BlackjackBetInfoPanel> labels, size_t inPlay) {
  for (size_t hand = 0; hand < labels.size(); ++hand) {
    hand == inPlay ? labels[hand].ShowActivePot() : labels[hand].ShowInactive();
  }
}

}  // namespace quenby
