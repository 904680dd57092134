#include "games/dice/poker_bo/poker_bo_client.h"

#include <optional>

#include "app/sound/sound_manager.h"
#include "app/store/player_pref_key.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum PokerBoBetSlot;

LastBetKeys PokerBoLastBet() {
  return {.prefix = PlayerPrefKey::PokerBoLasBet,
          .defaults = {{Clubs, 39}, {Pair, 12}, {Heart, 14}, {StraightUp, 19}}};
}

std::string SlotName(PokerBoBetSlot slot) {
  constexpr const char* NAMES[] = {"Spades",   "Clubs",           "Diamonds",
                                   "Hearts",   "High Card",       "Pair",
                                   "Two Pair", "Three of a Kind", "Straight or Better"};
  return NAMES[static_cast<int>(slot)];
}

// The pause once the winnings lie on the table, which a straight or better makes longer.
double SettleTime(const PokerBoResult& result) {
  const auto count = static_cast<double>(result.winMoney.size());
  return (count <= 2 ? count : 2.185) + (result.winMoney.contains(StraightUp) ? 1.5 : 0);
}

// A slot writes its win larger the more it pays; a payout between these steps leaves the size
// as it was.
std::optional<double> WinScale(Decimal payOut) {
  if (payOut == 1) return 1.0;
  if (payOut == 2) return 1.1;
  if (payOut == 5) return 1.2;
  if (payOut > 5 && payOut < 21) return 1.3;
  if (payOut > 21) return 1.5;
  return std::nullopt;
}

}  // namespace

PokerBoClient::PokerBoClient(Node node)
    : BaseGameScene(node),
      _suitPays(_payoutPanel, "Each suit", POKER_BO_SUIT_PAYS,
                [](int count) { return std::to_string(count) + " cards of it"; }),
      _handPays(_payoutPanel, "Hands", POKER_BO_HAND_PAYS, SlotName),
      _topPays(_payoutPanel, "Straight or better", POKER_BO_TOP_PAYS, PokerBoTopHandName, ""),
      _board(Find("board"), Find("chipBar"), _chipController, PokerBoBoardSlots(), PokerBoLastBet(),
             {.canAfford = [this](Decimal total,
                                  Decimal) { return CanAfford(total + JackpotBetToCome()); },
              .onChange = [this] { OnBoardChanged(); },
              // Each slot's chips fly in and its amount follows them.
              .laysInTurn = LayPace{.beforeAmount = 0.1, .afterAmount = 0.1},
              .speed = [this] { return _speed; },
              .tagFadeIn = 0.5,
              .tagFadeOut = 0.5,
              .countsTags = true,
              .slotTapsHeard = true}),
      _buttons(Find("actionBar"), [this](Decimal cost) { return CanAfford(cost); }) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  Pace({&_cardController, &_userHandRankItem});
  // The chip picker and the money come together, a frame and a moment after the felt.
  _opening = {.framesFirst = 1, .beforeChips = 0.2, .beforeMoney = 0};
  OnClick("removeBets", [this] {
    SoundManager::PlayButtonTapSound();
    _isClearing = true;
    _board.ToggleDelete();
    _isClearing = false;
  });
  ShowControls(false);
}

void PokerBoClient::OnOpened() {
  _board.Open();
  ShowControls(true);
}

// Here a chip that the bankroll cannot add to the table, with the jackpot bet, is refused as it is
// picked.
void PokerBoClient::OnChipBetClick(Decimal amount) {
  if (!_board.IsOpen() || !CanAfford(_board.Laid() + amount + JackpotBetToCome())) return;
  _board.SelectChip(amount);
  _board.LeaveModes();
}

void PokerBoClient::OnBoardChanged() {
  const Decimal laid = _board.Laid();
  if (_board.IsOpen() && !_isClearing) {
    // A chip laid keeps the slots from the next tap until it lands; the last bet taken back in
    // delete mode, a little less long.
    if (laid > _laid) {
      _board.PauseTaps(0.5 * _speed);
    } else if (laid <= 0 && _laid > 0) {
      _board.PauseTaps(0.3 * _speed);
    }
  }
  _laid = laid;
  UpdateBettingUI();
  if (_board.IsOpen()) ShowControls(true);
}

void PokerBoClient::OnClickRebet() {
  if (!IsBetting()) _board.PlaceLastBet();
  // What the board holds once it is all down, which no pause follows.
  if (_board.IsLaying()) _laid = _board.StoredLastBet().Total();
  ShowControls(!_board.IsLaying());
}

void PokerBoClient::OnClickRebetX2() {
  const Decimal laid = _board.Laid();
  if (!IsBetting() && !_board.IsEmpty()) {
    _board.LeaveModes();
    _board.DoubleAll();
  }
  if (_board.IsLaying()) _laid = 2 * laid;
  ShowControls(!_board.IsLaying());
}

void PokerBoClient::ShowControls(bool isBetting) {
  _modes.SetActive(isBetting && !_board.IsEmpty());
  if (!isBetting) {
    _buttons.HideAll();
    return;
  }
  _modes.Set("removing", _board.IsDeleting());
  _modes.Set("hasBet", !_board.IsEmpty());
  if (_board.IsEmpty()) {
    _buttons.Show(
        {{.name = "lastBet", .caption = "Last Bet", .action = [this] { OnClickRebet(); }}});
    return;
  }
  _buttons.Show({{.name = "rebet", .caption = "Double", .action = [this] { OnClickRebetX2(); }},
                 Choice::Main("deal", "Deal", [this] { OnClicDeal(); })});
}

void PokerBoClient::OnClicDeal() {
  if (_board.IsEmpty() || !CanAfford(_board.Laid() + JackpotBetToCome())) {
    ShowControls(true);
    return;
  }
  ShowControls(false);
  _chipBetPanel.Dissmiss();
  _server.RequestStartGame(_board.TakeBets());
}

Sequence PokerBoClient::PlayHand(PokerBoResult result) {
  // The hand is shown 2 s after its first card leaves, whatever the cards still do.
  _cardController.AnimStartGame(result.cards);
  co_await Beat(2);
  co_await _cardController.ShowHighestCardPlayer(result.hand);
  co_await Beat(0.5);
  const std::optional<PokerBoTopHand> top = PokerBoTopHandOf(result.cards, result.hand);
  if (top == PokerBoTopHand::FiveOfKind) {
    _userHandRankItem.ShowCustom(PokerBoTopHandName(*top));
  } else {
    _userHandRankItem.ShowPokerHandRank(result.hand);
  }
  co_await Beat(1);
  co_await AnimWinJackpot();

  // Every slot is a round of its own in the statistics.
  Spots won, lost;
  for (const SpotId spot : GetRound().Spots()) {
    const bool wins = result.winMoney.contains(static_cast<PokerBoBetSlot>(spot.index));
    (wins ? won : lost).push_back(spot);
  }
  for (size_t count = 0; count < won.size(); ++count) {
    StatController::PokerBo().ReportWin(0);
    StatController::PokerBo().ReportRound(0);
    co_await Beat(0.2);
  }
  co_await Beat(0.65);
  for (const SpotId spot : won) {
    _board.BlinkWon(spot, _speed);
    co_await Beat(0.2);
  }
  co_await Beat(1.25);
  for (const SpotId spot : lost) {
    StatController::PokerBo().ReportLose(0);
    StatController::PokerBo().ReportRound(0);
    _chipController.MoveChipToDealer({spot});
    // Its chips go and its tag with them; the slot stands as it did before the bet.
    _board.SetLook(spot, SlotLook::Empty);
    co_await Beat(0.2);
  }
  if (!lost.empty()) co_await Beat(0.75);

  Decimal totalWin;
  for (const SpotId spot : won) {
    const auto slot = static_cast<PokerBoBetSlot>(spot.index);
    totalWin += result.winMoney[slot];
    co_await _chipController.AnimAddChipWin(spot, result.winMoney[slot], GetRound()[spot].stake);
    _board.ShowWin(spot, result.winMoney[slot]);
    if (const auto scale = WinScale(result.payOut[slot])) _board.SetWinScale(spot, *scale);
    co_await Beat(0.2);
  }
  const double settle = SettleTime(result);
  co_await Beat(settle);

  // A won slot's bet and win stay written until the table is cleared.
  for (const SpotId spot : won) _board.KeepTag(spot);
  _chipController.MoveChipToUser(won, true);
  // The panel shows the winnings, in silence; the stakes come back with them.
  if (totalWin > 0) _winBanner.Show(totalWin, {1.3, 1.3}, _speed);
  co_await Beat(settle);

  StatController::PokerBo().ReportBiggestWin(totalWin, 0);
  co_await _cardController.AnimMoveAllCardToPot();
  // The panels keep the round's bets and the money as it was dealt until the table is cleared.
  EndRound();
  _userHandRankItem.Dissmiss();
  _board.Open();
  _chipBetPanel.Show();
  UpdateBettingUI(true);
  ShowControls(true);
  // The table rests a moment, in plain seconds, with its betting open.
  co_await Wait(0.5);
}

}  // namespace quenby
