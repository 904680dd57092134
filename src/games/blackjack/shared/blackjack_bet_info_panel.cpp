#include "games/blackjack/shared/blackjack_bet_info_panel.h"

#include <string>

namespace quenby {
namespace {

constexpr int BEST_TOTAL = 21;

}  // namespace

void BlackjackBetInfoPanel::Show(const BlackjackHandRank& rank, GameType gameType, bool isCounted) {
  GetNode().SetAlpha(1);
  _point.SetCurrent(_shownPoint);
  // Two ten-valued cards and an ace of Caribbean 21 are named, as a natural is.
  if (rank.isCaribbean21) return HandRankItem::ShowCustom("Caribbean 21");
  ShowBlackjackRank(rank, isCounted, gameType);
  if (rank.isBlackjack || rank.point > BEST_TOTAL) return;
  _point.SetText(std::to_string(_shownPoint));
  _point.UpdateMoneyValue(rank.point);
  _shownPoint = rank.point;
}

// A mark takes the point's place, and a count on its way stops.
void BlackjackBetInfoPanel::ShowCustom(std::string_view customRank, double lifeTime) {
  _point.SetCurrent(_shownPoint);
  HandRankItem::ShowCustom(customRank, lifeTime);
}

void BlackjackBetInfoPanel::Hide() {
  _shownPoint = 0;
  _point.SetCurrent(0);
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
