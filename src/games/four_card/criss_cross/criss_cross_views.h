// The chips, cards and pay rows of Criss Cross Poker.
#pragma once

#include <array>

#include "app/widgets/card_view.h"
#include "app/widgets/payout_section.h"
#include "games/four_card/criss_cross_records.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"

namespace quenby {

class CrissCrossChipController : public BaseChipController {
 public:
  explicit CrissCrossChipController(Node scene);
};

// The cross of five face down and the player's two face up.
class CrissCrossCardController : public BaseCardController {
 public:
  explicit CrissCrossCardController(Node scene);

  Sequence AnimateStartGame(CardIds community, CardIds user);
  // Turns the cross's cards at these positions that are still down, a fifth of a second apart, and
  // stands a fifth of a second after the last.
  Sequence ShowCommunity(std::vector<int> positions);
  // Dims the cross's cards together and, a tenth of a second later, frames those that make the
  // hand, a tenth of a second apart; the player's cards stay as they are.
  Sequence ShowLine(CardHand hand, bool isWin);

 private:
  CardViews _community;
  Node _crossRow;
  Node _userRow;
};

struct CrissCrossPayoutTable {
  explicit CrissCrossPayoutTable(PayoutPanelController& panel);

  // Names on the row of each line the bets that it settled: Across and Down alike, and the Middle
  // with the better of them. The rows stay unlit and the list where it stands.
  void ShowIndicators(const CrissCrossShowdown& showdown, double speed);
  // Lights the bonus's row, named for the five cards, and takes the list to its bottom.
  void ShowFiveCard(const CardHand& hand, bool isWin, double speed);

  PayoutSection<int> lines;
  PayoutSection<int> fiveCard;

 private:
  PayoutTableItem LineRow(const CrissCrossLine& line) const;

  PayoutPanelController& _panel;
};

// What each bet of a hand came to, with the Across and Down hands and the bonus's five cards in
// small, faded in one after another. Its node is a CrissCrossResultPanel.
class CrissCrossResultPanel : public BaseUiController {
 public:
  // Each bet's net, without its stake.
  struct Figures {
    Decimal anteAcross, anteDown, across, down, middle, fiveCard;
  };

  explicit CrissCrossResultPanel(Node node);

  void SetSpeed(double speed) override;
  Sequence ShowResult(Figures figures, CrissCrossShowdown showdown);
  Sequence Dismiss();

  // How a figure reads: in the short form of money, 0 for a push.
  static std::string FigureText(Decimal net);

 private:
  using MiniCards = std::array<CardView*, 5>;

  void ShowFigure(std::string_view name, Decimal net);
  void ShowHand(MiniCards& row, const CardHand& hand);
  Sequence LightHand(MiniCards row, CardHand hand, Decimal net);
  Sequence FadeIn(std::string name, double waitShare);

  std::array<MiniCards, 3> _rows{};
  static constexpr double FADE_TIME = 0.3;
};

}  // namespace quenby
