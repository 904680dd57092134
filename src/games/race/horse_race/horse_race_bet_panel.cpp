/*
 * Lets the player bet on one horse or spread money over several, each horse standing for a suit.
 * UpdatePanel prepares the sliders and rates from the round's bankroll and payouts, and GetListBet
 * reads the stakes back from whichever tab is open. On the multi tab the sliders share one
 * bankroll, so moving one changes how far the others may go.
 */
#include "games/race/horse_race/horse_race_bet_panel.h"

#include "app/sound/sound_manager.h"
#include "app/util/panel_anim.h"

namespace quenby {
namespace {

// The position is the suit's number, as UpdatePanel gets it by casting CardSuit, and the name
// completes node names such as "pickSpades", so order and spelling both matter.
constexpr std::array<const char*, HORSE_COUNT> SUIT_NAMES{"Spades", "Clubs", "Diamonds", "Hearts"};
// Minus and plus step by this share of the maximum.
constexpr int SINGLE_STEPS = 39;
constexpr int MULTI_STEPS = 10;

std::string RateText(int rate) {
  return std::to_string(rate) + ":1";
}

}  // namespace

HorseRaceChooseHorsePanel::HorseRaceChooseHorsePanel(Node node) : View(node) {
  _betMoneySlider.StepByExactShare();
  // Only the one horse's amount clicks as it moves, and not more often than this.
  _betMoneySlider.LimitTypingSound(0.1);
  for (int suit = 0; suit < HORSE_COUNT; ++suit) {
    const std::string name = SUIT_NAMES[suit];
    _suitButtons[suit] = Find("pick" + name);
    _singlePayouts[suit] = Find<Text>("singlePayout" + name);
    _multiPayouts[suit] = Find<Text>("multiPayout" + name);
    _multiSliders[suit] = &Find("multiSlider" + name).Attach<CustomSlider>();
    _multiSliders[suit]->StepByExactShare();
    _multiSliders[suit]->ShowWholeAmount();
    _multiSliders[suit]->LimitTypingSound(std::nullopt);
    // The suit is captured by value because the loop variable is gone when the slider moves. The
    // new amount is ignored, as the handler reads all the sliders again.
    _multiSliders[suit]->OnChange([this, suit](Decimal) { OnMultiSliderChange(suit); });
    OnClick("pick" + name, [this, suit] {
      SoundManager::PlayButtonTapSound();
      ChooseSuit(suit);
    });
  }
  OnClick("singleTab", [this] {
    SoundManager::PlayButtonTapSound();
    ChooseTab(true);
  });
  OnClick("multiTab", [this] {
    SoundManager::PlayButtonTapSound();
    ChooseTab(false);
  });
}

void HorseRaceChooseHorsePanel::Init() {
  ChooseTab(true);
  ChooseSuit(static_cast<int>(CardSuit::Spades));
  SetActive(false);
}

// _isSingle also decides which amounts GetListBet reads; those on the hidden tab are kept but not
// bet.
void HorseRaceChooseHorsePanel::ChooseTab(bool isSingle) {
  _isSingle = isSingle;
  _buttonSingleBet.Set("checked", isSingle);
  _buttonMultiBet.Set("checked", !isSingle);
  _singleBetPanel.SetActive(isSingle);
  _multiBetPanel.SetActive(!isSingle);
}

void HorseRaceChooseHorsePanel::ChooseSuit(int suit) {
  _chosenSuit = suit;
  for (int i = 0; i < HORSE_COUNT; ++i) _suitButtons[i].Set("checked", i == suit);
}

// The single slider starts at half the bankroll, rounded down: 101 gives 50. The payouts need an
// entry for each suit in HORSE_SUITS, since at() is used to read them.
void HorseRaceChooseHorsePanel::UpdatePanel(const HorsePayouts& payout, Decimal bankroll) {
  _bankroll = bankroll;
  // The range always follows this round's bankroll; what it cannot cover is refused at OK.
  _betMoneySlider.InitThenShow(1, bankroll, (bankroll / 2).Truncate(), SINGLE_STEPS);
  for (CustomSlider* slider : _multiSliders) slider->InitAtMinimum(0, bankroll, MULTI_STEPS);
  for (const CardSuit suit : HORSE_SUITS) {
    const int index = static_cast<int>(suit);
    _singlePayouts[index].SetText(RateText(payout.at(suit)));
    _multiPayouts[index].SetText(RateText(payout.at(suit)));
  }
  ChooseSuit(static_cast<int>(CardSuit::Spades));
}

// Caps each other slider at the bankroll less what the rest hold. With 100 and sliders at 30, 20,
// 0 and 0, moving the first caps the second at 100 - (50 - 20) = 70 and the last two at 50. The
// moved slider is skipped because its cap depends only on the others, whose amounts have not
// changed.
void HorseRaceChooseHorsePanel::OnMultiSliderChange(int moved) {
  Decimal total;
  for (const CustomSlider* slider : _multiSliders) total += slider->GetCurrentValue();
  for (int suit = 0; suit < HORSE_COUNT; ++suit) {
    if (suit == moved) continue;
    CustomSlider& slider = *_multiSliders[suit];
    slider.SetMaxValue(_bankroll - (total - slider.GetCurrentValue()));
  }
}

void HorseRaceChooseHorsePanel::Show() {
  Utility::AnimShow(*this);
  ChooseTab(true);
}

void HorseRaceChooseHorsePanel::Hide() {
  Utility::AnimHide(*this);
}

// A single bet of zero gives an empty list, while the multi tab sets an amount for each suit,
// zeros included.
Stakes HorseRaceChooseHorsePanel::GetListBet() const {
  Stakes bets;
  if (_isSingle) {
    if (_betMoneySlider.GetCurrentValue() > 0) {
      bets.Set(SpotId(_chosenSuit), _betMoneySlider.GetCurrentValue());
    }
    return bets;
  }
  for (int suit = 0; suit < HORSE_COUNT; ++suit) {
    bets.Set(SpotId(suit), _multiSliders[suit]->GetCurrentValue());
  }
  return bets;
}

}  // namespace quenby
