#include "games/dice/sicbo/sicbo_game_controller.h"

#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/anal_manager.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum SicboBetSlotType;

// Below this the table offers chips as it opens: enough for the usual last bet.
constexpr int LEAST_BANKROLL = 14;
// The slots wait this long for the chips of a bet taken back, however fast the table.
constexpr double TIME_TAKE_BACK = 0.25;
// After the roll a slot's colours fade away over this long, however fast the table.
constexpr double LOOK_FADE = 0.5;

LastBetKeys SicboLastBet() {
  LastBetKeys keys{.prefix = PlayerPrefKey::SicboLastBet, .keepsOlderSlots = true};
  for (int slot = static_cast<int>(BIG); slot <= static_cast<int>(DOUBLE_3); ++slot) {
    keys.defaults.Set(SpotId(slot), 3);
  }
  return keys;
}

}  // namespace

SicboGameController::SicboGameController(Node node)
    : BaseGameScene(node),
      _board(Find("board"), Find("chipBar"), _chips, SicboBoardSlots(), SicboLastBet(),
             // Bets lie on the board undebited until the roll, so what a tap would add is what
             // the balance that the player sees lacks room for, and that is what a refusal names.
             {.canAfford = [this](Decimal total,
                                  Decimal added) { return CanAffordNaming(total, added); },
              .onChange = [this] { OnBoardChanged(); },
              // Many slots are laid over half a second in all.
              .laysInTurn = LayPace{.spread = 0.5},
              .speed = [this] { return _speed; }}),
      _buttons(Find("actionBar"), [this](Decimal cost) { return CanAfford(cost); }) {
  SetController(_server, _settings, &_chips);
  // An empty table shows no bet at all, and the panel goes as the dice are thrown.
  HideBetWhenNone();
  // The board takes taps a fifth of a second before the money shows, and the round's clock starts
  // a second after it.
  _opening = {.beforeChips = 0, .beforeMoney = 0.41, .beforeOpen = 1, .opensFirst = true};
  OnClick("removeBets", [this] {
    if (IsBlocked()) return;
    SoundManager::PlayButtonTapSound();
    // With one bet or none, the button clears the board at once, and the bar and chips dim
    // while the chips fly back.
    const bool clears = !_board.IsDeleting() && _board.BetCount() <= 1;
    _board.ToggleDelete();
    if (clears) {
      // An empty board is cleared too, and the table waits as if chips were on their way.
      BlockTaps(TIME_TAKE_BACK);
      DimBetting(true);
      After(TIME_TAKE_BACK, [this] { DimBetting(false); });
    }
  });
  OnClick("doubleBet", [this] {
    if (IsBlocked()) return;
    SoundManager::PlayButtonTapSound();
    // On an empty board it lays the last bet and leaves the mode; with one bet it doubles it.
    const bool wasEmpty = _board.IsEmpty();
    _board.ToggleDouble();
    ShowLaying(wasEmpty);
  });
  // The bar comes up at once; the board takes taps once the money shows.
  ShowAnimStartGame();
}

void SicboGameController::OnOpened() {
  constexpr double BOARD_OPENS = 0.21;
  constexpr double CHIPS_OFFERED = 1.41;
  After(BOARD_OPENS, [this] { _board.Open(); });
  After(CHIPS_OFFERED, [this] {
    if (UserController::GetInstance().BankRoll() < LEAST_BANKROLL) CanAfford(LEAST_BANKROLL);
  });
}

void SicboGameController::OnBoardChanged() {
  const Decimal laid = _board.Laid();
  // Chips on their way back keep the board from taps a moment.
  if (_board.IsOpen() && laid < _laid) BlockTaps(TIME_TAKE_BACK);
  // The board opens a moment before the money shows; only a bet laid meanwhile shows it sooner.
  if (IsMoneyShown() || laid != _laid) UpdateBettingUI();
  _laid = laid;
  if (_board.IsOpen()) ShowControls(true);
  if (!_board.IsLaying()) DimBetting(false);
}

void SicboGameController::ShowLastBetAhead(bool isLastBet) {
  _lastBetShown = isLastBet && _board.IsLaying() ? _board.StoredLastBet().Total() : Decimal();
  if (_lastBetShown > 0) _currentBetMoneyPanel.UpdateMoneyValue(_lastBetShown);
}

void SicboGameController::BlockTaps(double seconds) {
  _board.PauseTaps(seconds);
  _blocker.Stop();
  _blocker = Unblock(seconds);
}

Sequence SicboGameController::Unblock(double seconds) {
  co_await Wait(seconds);
  _blocker = {};
  if (_board.IsOpen()) ShowControls(true);
}

// Slots being laid in turn leave Start on offer from the first, and the bar, the modes and the
// chips dimmed and deaf until the last.
void SicboGameController::ShowLaying(bool isLastBet) {
  ShowLastBetAhead(isLastBet);
  ShowControls(true);
  if (_board.IsLaying()) DimBetting(true);
}

// The chip bar and the buttons stand dimmed while chips are on their way.
void SicboGameController::DimBetting(bool isDim) {
  const double alpha = isDim ? 0.5 : 1;
  _chipBetPanel.GetNode().SetAlpha(alpha);
  // Laying slots, the bar is dimmed as it is shown.
  if (!_board.IsLaying()) _buttons.GetNode().SetAlpha(alpha);
  _modes.SetAlpha(alpha);
}

// The bar comes up a button at a time: Last Bet, Remove, Double, then Double All.
void SicboGameController::ShowAnimStartGame() {
  constexpr double TIME_SHOW = 0.5;
  constexpr double GAP = 0.5 * TIME_SHOW;
  ShowControls(true);
  _buttons.FadeIn("lastBet", TIME_SHOW);
  for (const auto& [level, delay] : {std::pair("removeLevel", GAP), {"doubleLevel", 2 * GAP}}) {
    _modes.Set(level, 0.0);
    Animate(0, 1, TIME_SHOW, [this, level](double shown) { _modes.Set(level, shown); })
        .SetEase(Ease::Linear)
        .Delay(delay);
  }
  _buttons.FadeIn("doubleAll", TIME_SHOW, 3 * GAP);
}

void SicboGameController::ShowControls(bool isBetting) {
  _modes.SetActive(isBetting);
  if (!isBetting) {
    _buttons.HideAll();
    return;
  }
  _modes.Set("removing", _board.IsDeleting());
  _modes.Set("doubling", _board.IsDoubling());
  _modes.Set("hasBet", !_board.IsEmpty());
  // A tap takes the bar away; it comes back at once, dimmed and deaf while the slots are laid.
  const auto lay = [this](void (SlotBoard::*layBets)()) {
    return [this, layBets] {
      (_board.*layBets)();
      ShowLaying(layBets == &SlotBoard::PlaceLastBet);
    };
  };
  std::vector<Choice> choices{
      {.name = "doubleAll", .caption = "Double All", .action = lay(&SlotBoard::DoubleAll)}};
  if (_board.IsEmpty()) {
    choices.push_back(
        {.name = "lastBet", .caption = "Last Bet", .action = lay(&SlotBoard::PlaceLastBet)});
  } else {
    choices.push_back(Choice::Main("start", "Start", [this] { OnClickStart(); }));
  }
  const ButtonSlots places{"doubleAll", "lastBet start"};
  // Laying slots, the bar stands at half strength; otherwise a table that takes no taps looks as
  // it did.
  constexpr double HALF = 0.5;
  if (IsBlocked()) {
    _buttons.ShowDimmed(places, std::move(choices), "", _board.IsLaying() ? HALF : 1);
  } else {
    _buttons.Show(places, std::move(choices));
  }
}

void SicboGameController::OnClickStart() {
  AnalManager::GetInstance().LogStartGame();
  if (_board.IsEmpty()) {
    DialogManager::Show("Please place your bet first!", 5);
    ShowControls(true);
    return;
  }
  const Decimal total = _board.Laid();
  if (!CanAfford(total)) {
    ShowControls(true);
    return;
  }
  ShowControls(false);
  _chipBetPanel.Dissmiss();
  MyPlayerDataSaver::SetBool(PlayerPrefKey::DidPlayNewGame, true);
  StatController::Sicbo().ReportRound(0, 1);
  StatController::Sicbo().ReportBiggestBet(total);
  _server.RequestStartGame(_board.TakeBets());
}

Sequence SicboGameController::PlayRoll(SicboRollResult result) {
  _shaker.ShowNow(true);
  co_await _shaker.DoShakeEffect(result.dice);

  const auto isWinningBet = [&result](SpotId spot) {
    return result.winMoney.contains(static_cast<SicboBetSlotType>(spot.index));
  };
  for (const BoardSlot& slot : _board.Slots()) {
    const bool wins =
        std::ranges::count(result.winningSlots, static_cast<SicboBetSlotType>(slot.spot.index));
    const bool hasBet = _board.StakeOn(slot.spot) > 0;
    if (wins && hasBet) {
      _board.SetLook(slot.spot, SlotLook::Won);
      SoundManager::PlayMyTurnSound();
      co_await Beat(0.45 + 0.345);
    } else if (wins) {
      _board.SetLook(slot.spot, SlotLook::WonUnbet);
      co_await Beat(0.345);
    } else {
      _board.SetLook(slot.spot, SlotLook::Lost);
      co_await Beat(0.125);
    }
  }
  co_await Beat(1.5);

  Spots won;
  for (const SpotId spot : GetRound().Spots()) {
    if (isWinningBet(spot)) won.push_back(spot);
  }
  // The board clears slot by slot, a frame each, the lost bets' chips going to the dealer.
  for (const BoardSlot& slot : _board.Slots()) {
    if (isWinningBet(slot.spot)) continue;
    _board.FadeToEmpty(slot.spot, LOOK_FADE);
    if (_board.StakeOn(slot.spot) > 0) {
      _chips.MoveChipToDealer({slot.spot});
      MarkShown(slot.spot);
    }
    co_await NextFrame();
  }
  co_await Beat(1);

  if (!won.empty()) {
    for (const SpotId spot : won) {
      const auto slot = static_cast<SicboBetSlotType>(spot.index);
      const Decimal win = result.winMoney[slot];
      _chips.AddChipWin(spot, win);
      _board.ShowPaid(spot, _board.StakeOn(spot) + win);
      co_await Beat(0.75);
    }
    co_await Beat(1.35);
    Decimal sum;
    for (const SpotId spot : won) {
      _chips.MoveChipToUser({spot}, true);
      sum += GetRound()[spot].returned;
      co_await Beat(0.15);
    }
    co_await Beat(0.3);
    co_await ShowWinBanner(sum);
    for (const SpotId spot : won) {
      _board.FadeToEmpty(spot, LOOK_FADE);
      co_await Beat(0.15);
    }
    co_await NextFrame();
  }

  // The balance takes the winnings only now, once the banner has told them and the board is bare.
  const Decimal net = GetRound().Net();
  EndRound(false);
  // Every roll wins some slot, so every roll may ask for a rating.
  AdsManager::GetInstance().CheckAndShowInterstitialAds(net < 0);
  RequestShowRatePanel(true);
  SoundManager::PlayStartGameSound();
  _shaker.HideResultPanel();
  _board.Open();
  _chipBetPanel.Show();
  UpdateBettingUI(true);
  ShowAnimStartGame();
  co_await Beat(1);
  _shaker.ShowNow(false);
}

Sequence SicboGameController::ShowWinBanner(Decimal sum) {
  if (sum <= 0) co_return;
  StatController::Sicbo().ReportBiggestWin(sum.Floor(), 0);
  // The slots chimed as they lit; the banner rises in silence.
  const double size = SicboBannerSize(sum);
  _winBanner.Show(sum, {1.24 * size, 1.15 * size}, _speed);
  co_await Beat(0.2 + 0.75);
}

}  // namespace quenby
