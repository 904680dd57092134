#include "games/dice/sicbo/sicbo_game_controller.h"

#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "services/ads/ads_manager.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum SicboBetSlotType;

// Below this the table offers chips as it opens: enough for the usual last bet.
constexpr int LEAST_BANKROLL = 14;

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
             {.canAfford = [this](Decimal total) { return CanAfford(total); },
              .onChange = [this] { OnBoardChanged(); },
              .laysInTurn = true}),
      _buttons(Find("actionBar"), [this](Decimal cost) { return CanAfford(cost); }) {
  SetController(_server, _settings, &_chips);
  OnClick("removeBets", [this] {
    SoundManager::PlayButtonTapSound();
    _board.ToggleDelete();
  });
  OnClick("doubleBet", [this] {
    SoundManager::PlayButtonTapSound();
    _board.ToggleDouble();
  });
  ShowControls(false);
}

void SicboGameController::OnOpened() {
  _board.Open();
  ShowControls(true);
  if (UserController::GetInstance().BankRoll() < LEAST_BANKROLL) CanAfford(LEAST_BANKROLL);
}

void SicboGameController::OnBoardChanged() {
  UpdateBettingUI();
  if (_board.IsOpen()) ShowControls(true);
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
  std::vector<Choice> choices{
      {.name = "doubleAll", .caption = "Double All", .action = [this] { _board.DoubleAll(); }}};
  if (_board.IsEmpty()) {
    choices.push_back(
        {.name = "lastBet", .caption = "Last Bet", .action = [this] { _board.PlaceLastBet(); }});
  } else {
    choices.push_back(Choice::Main("start", "Start", [this] { OnClickStart(); }));
  }
  _buttons.Show(choices);
}

void SicboGameController::OnClickStart() {
  if (_board.IsLaying()) return ShowControls(true);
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
    _board.SetLook(slot.spot, SlotLook::Empty);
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
      MarkShown(spot);
      sum += GetRound()[spot].returned;
      co_await Beat(0.15);
    }
    co_await Beat(0.3);
    co_await ShowWinBanner(sum);
    for (const SpotId spot : won) {
      _board.SetLook(spot, SlotLook::Empty);
      co_await Beat(0.15);
    }
    co_await NextFrame();
  }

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
  ShowControls(true);
  co_await Beat(1);
  _shaker.ShowNow(false);
}

Sequence SicboGameController::ShowWinBanner(Decimal sum) {
  if (sum <= 0) co_return;
  StatController::Sicbo().ReportBiggestWin(sum.Floor(), 0);
  SoundManager::PlayWinSoundEffect(GetWinTier(sum));
  _winBanner.Show(sum, SicboBannerSize(sum), _speed);
  co_await Beat(0.2 + 0.75);
}

}  // namespace quenby
