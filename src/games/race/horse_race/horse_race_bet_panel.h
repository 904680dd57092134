// The choose-horse panel: one horse with an amount on the single tab, or an amount on each horse
// on the multi tab, which together never pass the bankroll. Every amount is a whole number of
// chips, exact at any size.
#pragma once

#include <array>

#include "app/widgets/custom_slider.h"
#include "games/race/horse_race/horse_race_records.h"
#include "table/rules/stakes.h"

namespace quenby {

class HorseRaceChooseHorsePanel : public View {
 public:
  // The least bankroll with which each tab opens at all.
  static constexpr int SINGLE_LEAST = 3;
  static constexpr int MULTI_LEAST = 12;

  explicit HorseRaceChooseHorsePanel(Node node);

  void Init();
  // Sets both tabs up for a round: their ranges from `bankroll`, and the rates shown.
  void UpdatePanel(const HorsePayouts& payout, Decimal bankroll);
  void Show();
  void Hide();
  // The bets of the lit tab, each suit's spot holding its amount.
  Stakes GetListBet() const;

 private:
  void ChooseTab(bool isSingle);
  void ChooseSuit(int suit);
  void OnMultiSliderChange(int moved);

  Node _buttonSingleBet = Find("singleTab");
  Node _buttonMultiBet = Find("multiTab");
  Node _singleBetPanel = Find("singlePanel");
  Node _multiBetPanel = Find("multiPanel");
  std::array<Node, HORSE_COUNT> _suitButtons;
  std::array<Text, HORSE_COUNT> _singlePayouts;
  std::array<Text, HORSE_COUNT> _multiPayouts;
  CustomSlider _betMoneySlider{Find("singleSlider")};
  std::array<CustomSlider*, HORSE_COUNT> _multiSliders{};
  bool _isSingle = true;
  int _chosenSuit = 0;
  Decimal _bankroll;
};

}  // namespace quenby
