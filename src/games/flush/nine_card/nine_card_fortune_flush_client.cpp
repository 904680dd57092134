#include "games/flush/nine_card/nine_card_fortune_flush_client.h"

#include <map>
#include <utility>

#include "app/ports/stats_port.h"
#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum NineCardFortuneFlushBettingPhase;
using enum RevealStep;
using Result = CardHandCompareResult;
using HandType = StatReportHighCardFlush::HandType;

const Spots MAIN_BETS{Ante, Raise};

// A win's words fly in and leave by themselves, at once, a while after they arrive.
constexpr double WON_TEXT_LIFE = 0.5 + 1.95;
// A chip's flight at normal pace.
constexpr double CHIP_FLIGHT = 0.3;

// The winnings are laid beside the bet before its words fly in; a loss's words fade before its
// chips go.
RevealScript SideBetScript(double wonRead, double lostRead) {
  return {.won = {{PayBeside, 0.35},
                  {CountText, wonRead, {}, WON_TEXT_LIFE, {}, true},
                  {Sweep, 0.75},
                  {ShowBalance}},
          .lost = {{ShowText, lostRead}, {HideText}, {Sweep, 0.75}}};
}

// After a hand the colours come back as the cards reach the pot, and the rest of the table follows
// this much later: the chips beside them, or a rebet of its own a further moment on.
constexpr double CLOSE_PAUSE = 0.2;

const char* ColourName(bool isRed) {
  return isRed ? "red" : "black";
}

}  // namespace

NineCardFortuneFlushClient::NineCardFortuneFlushClient(Node node) : SpotTableScene(node) {
  SetController(_server, _settingPanel, &_chipController, nullptr, &_cardController);
  // A refused chip names only what the bankroll lacks; a refused Last Bet, the stake it lays.
  _chipRefusalNamesShortfall = true;
  _lastBetRefusalNamesOwnStake = true;
  // A bet taken back leaves as one pile.
  _chipController.SetPileMoves({.clears = {Ante, Player6, First3, NineCardBonus}});
  // A large win's chips are still on their way home as the hand goes on.
  _revealAwaitsLargePiles = false;
  _trailStaysAtDeal = true;
  // The ante and the raise stay counted in the bet until their chips leave the table, though
  // their win is in the money a moment before.
  HoldOnPanel(MAIN_BETS);
  Pace({&_cardController, &_userHandRankItem});
  // The money comes a moment in, and the colours a moment after. The chips are laid out as the
  // first colour of a visit brings them.
  _opening = {.framesFirst = 2,
              .beforeChips = 0.2,
              .beforeMoney = 0,
              .beforeOpen = 0.25,
              .buildsChips = false};
  for (const bool isRed : {true, false}) {
    OnClick(ColourName(isRed), [this, isRed] {
      if (!_isAskingColour) return;
      SoundManager::PlayButtonTapSound();
      SetColour(isRed);
      OpenBets();
      FillChipsOnce();
    });
  }
}

BettingPlan NineCardFortuneFlushClient::GetBettingPlan() const {
  // Without different bets a side bet is a question, and yes lays the ante's amount, or nothing
  // when the bankroll is short of it. Rebet wants the remembered side bets in the bankroll even
  // where they are switched off, and lays them only where they are on.
  const std::optional<Decimal> share =
      _settingPanel.EnableDifferentBet() ? std::nullopt : std::optional<Decimal>(1);
  const auto side = [&](NineCardFortuneFlushBettingPhase spot, const char* name, int slot,
                        bool enabled) {
    return BetPhase{.spot = spot,
                    .name = name,
                    .lastBetSlot = slot,
                    .enabled = enabled,
                    .rebetNeedsWhenOff = true,
                    .shareOfAnte = share,
                    .shareStoresLastBet = true,
                    .refusedShareSkips = true,
                    .skipCaption = "No Bet",
                    .enterCaption = "Enter"};
  };
  // The ante's OK waits a moment before whatever follows it, and the Player's 6 is offered a
  // moment after its spot is marked; the 9 Card Bonus follows at once. The light goes to First 3
  // and to the 9 Card Bonus with their questions, and to the Player's 6 ahead of its own.
  constexpr double MOMENT = 0.25;
  const bool first3 = _settingPanel.EnableFirst3Bet();
  const bool player6 = _settingPanel.EnablePlayer6Bet();
  // The ante's OK keeps it as its last bet, in the wallet too, before the hand is dealt.
  BetPhase ante{.spot = Ante, .name = "Ante", .lastBetSlot = 0, .lastBetFollowsConfirmed = true};
  ante.leaveDelay = first3 ? 0 : MOMENT;
  ante.trailWaitsForNextQuestion = first3 || !player6;
  ante.dealDelay = first3 ? MOMENT : 0;
  BetPhase first3Phase = side(First3, "First 3", 1, first3);
  first3Phase.trailWaitsForNextQuestion = !player6;
  BetPhase player6Phase = side(Player6, "Player's 6", 2, player6);
  player6Phase.askDelay = MOMENT;
  player6Phase.trailWaitsForNextQuestion = true;
  BetPhase bonusPhase = side(NineCardBonus, "9 Card Bonus", 3, _settingPanel.EnableBonus9Bet());
  bonusPhase.askDelay = 0;
  return {.phases = {std::move(ante), std::move(first3Phase), std::move(player6Phase),
                     std::move(bonusPhase)},
          .askDelay = MOMENT,
          .dealDelay = 0,
          .rebetDelay = 0,
          .autoRebetDelay = CLOSE_PAUSE + 0.5,
          .clearPause = 0.75,
          .lastBetPause = 0.5,
          .dealReadsLastListed = true,
          .autoRebetHeard = true};
}

// The marker stands through the deal where the bets left it: on the raise once the last side bet
// is answered, on the 9 Card Bonus when its chips are dealt, and after a rebet on the last of the
// Player's 6 and the 9 Card Bonus that it laid, or where it stood before.
void NineCardFortuneFlushClient::RequestStartGame(const Stakes& stakes) {
  SetColour(_isRed);
  if (_dealtByRebet) {
    if (stakes[NineCardBonus] > 0) {
      MoveTrailTo(NineCardBonus);
    } else if (stakes[Player6] > 0) {
      MoveTrailTo(Player6);
    }
  } else if (!_settingPanel.EnableDifferentBet() || stakes[NineCardBonus] == 0) {
    MoveTrailTo(Raise);
  }
  _isMarkerAwayAtRebet = false;
  // The speed comes with a Rebet, the 9 Card Bonus's Deal, or a Player's 6 passed by where no
  // bonus follows; a hand dealt as the last side bet is answered plays on without it.
  const bool bonusDealt = _settingPanel.EnableDifferentBet() && stakes[NineCardBonus] > 0;
  const bool player6Passed = !_settingPanel.EnableBonus9Bet() && LastSkippedBet() == Player6;
  const bool showsSpeed = _dealtByRebet || bonusDealt || player6Passed;
  _server.RequestStartGame(stakes, _isRed);
  if (!showsSpeed) _speedPanel.Dissmiss();
}

void NineCardFortuneFlushClient::OpenBetting() {
  _trail.Dissmiss();
  _isAskingColour = true;
  GetNode().Set("colourChosen", false);
  GetNode().Set("askingColour", true);
  // The colours wait on the felt. Once a hand has been played the chips join them a moment later,
  // and a chip tapped then plays the last colour; before that, a colour brings the chips.
  _chipBetPanel.Dissmiss();
  if (_hasDealt) {
    _chipsBesideColours.Stop();
    _chipsBesideColours = After(CLOSE_PAUSE * _speed, [this] {
      if (_isAskingColour) _chipBetPanel.Show();
    });
  }
  OfferRebetBesideColours();
}

// Refused, Rebet leaves the colours standing beside it.
void NineCardFortuneFlushClient::OfferRebetBesideColours() {
  _buttons.Show({{"rebet", "Rebet", [this] {
                    if (!CoversRebet()) return OfferRebetBesideColours();
                    SetColour(_isRed);
                    _isMarkerAwayAtRebet = true;
                    RebetNow();
                    // Out of sight, so that the chips are there beside the colours after the hand.
                    FillChipsOnce();
                  }}});
}

void NineCardFortuneFlushClient::FillChipsOnce() {
  if (std::exchange(_hasChips, true)) return;
  _chipBetPanel.InitListChipBet();
}

void NineCardFortuneFlushClient::OnChipBetClick(Decimal chip) {
  if (_isAskingColour) {
    // A chip the bankroll cannot cover leaves the colours standing; one it covers plays the last
    // colour.
    if (!CanAfford(chip, _chipRefusalNamesShortfall)) return;
    SetColour(_isRed);
    OpenBets();
  }
  SpotTableScene::OnChipBetClick(chip);
}

void NineCardFortuneFlushClient::SetColour(bool isRed) {
  _isAskingColour = false;
  _isRed = isRed;
  GetNode().Set("askingColour", false);
  GetNode().Set("red", isRed);
  GetNode().Set("colourChosen", true);
}

Sequence NineCardFortuneFlushClient::AnimStartGame(NineCardStartModel model) {
  _hasDealt = true;
  const CardIds first(model.listUserCard.begin(),
                      model.listUserCard.begin() + NINE_CARD_FIRST3_COUNT);
  // The three are looked at 2 s after the first leaves, whatever they still do.
  _cardController.DealFirstCards(first);
  co_await Beat(2);
  if (model.first3.betMoney > 0) {
    co_await ShowGroup(First3, model.first3.hand);
    co_await RevealSideBet(First3, model.first3);
  }
  MoveTrailTo(Raise);
  OfferDecision();
}

void NineCardFortuneFlushClient::OfferDecision() {
  static const ButtonSlots SLOTS{"fold", "raise"};
  Choice raise = Choice::Bet("raise", "Raise", _server.GetAnte(), [this] {
    _trail.Dissmiss();
    _server.RequestEndGame(true);
  });
  // The raise is always the ante's amount, and its button says no more than that it is one.
  raise.caption = "Raise";
  // What is left must cover the stakes still on the table besides the raise, and the refusal
  // names them all.
  for (const SpotId spot : GetRound().Spots()) {
    if (!GetRound()[spot].settled) raise.cost += GetRound().StakeOn(spot);
  }
  _buttons.Show(SLOTS, {Choice::Fold([this] {
                          _trail.Dissmiss();
                          _server.RequestEndGame(false);
                        }),
                        std::move(raise)});
}

Sequence NineCardFortuneFlushClient::AnimEndGame(NineCardEndModel model) {
  if (model.isRaise) {
    ShowRaise(Raise);
  } else {
    // A fold is counted as a lost hand too; its ante has gone a moment before the hand ends, and
    // stays counted in the bet until the hand does.
    ReportFold();
    StatController::HighCardFlush().ReportLose(_settingPanel.GameVariant());
    Collect(MAIN_BETS);
    co_await Beat(0.5);
  }
  co_await Beat(1);
  const bool showsAll = model.isRaise || model.player6.betMoney > 0 || model.bonus9.betMoney > 0;
  if (showsAll) {
    co_await _cardController.DealLastCards(model.listComCard);
  }
  if (model.player6.betMoney > 0) {
    co_await ShowGroup(Player6, model.player6.hand);
    co_await RevealSideBet(Player6, model.player6);
  }
  if (model.isRaise) co_await AnimMainBets(model.anteHand);
  if (model.bonus9.betMoney > 0) {
    // After a raise its nine cards are lit and named already.
    if (model.isRaise) {
      const int length = ColourFlushLength(model.bonus9.hand);
      if (GetRound()[NineCardBonus].Net() > 0) _payoutTable.ShowHightLight(NineCardBonus, length);
    } else {
      co_await ShowGroup(NineCardBonus, model.bonus9.hand);
    }
    co_await RevealSideBet(NineCardBonus, model.bonus9);
  }
  _userHandRankItem.Dissmiss();
  co_await Beat(0.5);
  co_await _cardController.SweepCards();
  FinishHand();
}

Sequence NineCardFortuneFlushClient::AnimMainBets(HighCardFlushCardHand anteHand) {
  co_await ShowGroup(Ante, std::move(anteHand));
  const Decimal net = GetRound()[Ante].Net() + GetRound()[Raise].Net();
  if (net == 0) {
    // A push has its own caption rather than the banner, and the two antes simply come back.
    StatsPort::Get().ReportOutcome(_gameType, HandOutcome::Draw);
    _miscController.ShowPushObject("9 Cards Push");
    co_await Beat(1.35);
    _miscController.HidePushObject();
    for (const SpotId spot : MAIN_BETS) MarkShown(spot);
    co_await Beat(0.55);
  } else if (net > 0) {
    // The nine cards' result is told in words over the felt, as the side bets' are, with no
    // sound of its own: the chips are heard as they come home.
    const Decimal returned = Returned(MAIN_BETS);
    StatsPort::Get().ReportOutcome(_gameType, HandOutcome::Win);
    // The ante and the raise are paid together, and the words wait for a chip's flight whatever
    // the pace.
    for (const SpotId spot : MAIN_BETS) {
      if (GetRound()[spot].Net() > 0) Chips().AddChipWin(spot, GetRound()[spot].Net());
    }
    co_await Wait(CHIP_FLIGHT);
    co_await Beat(0.35);
    _miscController.SlideTextWin("9 Cards Win +" + Utility::ConvertMoneyExact(returned));
    _miscController.EndCaptionsAfter(WON_TEXT_LIFE);
    co_await Beat(1.15);
    for (const SpotId spot : MAIN_BETS) MarkShown(spot);
    co_await Beat(0.55);
  } else {
    StatsPort::Get().ReportOutcome(_gameType, HandOutcome::Lose);
    _miscController.ShowNoWinObject("No 9 Cards Win");
    co_await Beat(0.95);
    _miscController.HideNoWinObject();
  }
  // The nine cards are counted once their chips are on their way.
  CollectMainBets();
  ReportHand();
  co_await Beat(0.95);
}

void NineCardFortuneFlushClient::CollectMainBets() {
  for (const SpotId spot : MAIN_BETS) TakeOffPanel(spot);
  Collect(MAIN_BETS);
}

// The group's cards light one by one, then its flush is named; a side bet's row lights only when
// it has won, the nine cards' row always.
Sequence NineCardFortuneFlushClient::ShowGroup(NineCardFortuneFlushBettingPhase bet,
                                               HighCardFlushCardHand hand) {
  const int length = ColourFlushLength(hand);
  const bool isWin = GetRound()[bet].Net() > 0;
  co_await _cardController.ShowGroup(hand, isWin);
  _userHandRankItem.ShowHighCardFlushRank(length);
  co_await Beat(1.45);
  if (bet == Ante || isWin) _payoutTable.ShowHightLight(bet, length);
}

Sequence NineCardFortuneFlushClient::RevealSideBet(NineCardFortuneFlushBettingPhase bet,
                                                   NineCardSideBetResult result) {
  static const std::map<NineCardFortuneFlushBettingPhase, std::pair<const char*, const char*>>
      WORDS{{First3, {"First 3 Win +", "No First 3 Win"}},
            {Player6, {"Player's 6 Win +", "No Player's 6 Win"}},
            {NineCardBonus, {"9 Cards Bonus Win +", "No 9 Cards Bonus Win"}}};
  const auto& [won, lost] = WORDS.at(bet);
  // A won bet stands as a stake beside its own for a chip's flight, whatever the pace, then as one
  // more stake in the row beside the spot for each further time it pays, as many as the row holds;
  // the larger pays come quicker.
  SideBetReveal reveal = InStacksOfStake({bet, won, lost, result.winMoney + result.betMoney});
  reveal.besideHold = CHIP_FLIGHT;
  reveal.stakeEachInShortRow = true;
  reveal.pileGap = result.payOut > 10 ? 0.08 : 0.12;
  co_await SpotTableScene::RevealSideBet(
      reveal, SideBetScript(bet == First3 ? 2.15 : 1.25, bet == NineCardBonus ? 1.05 : 0.95));
  // Its pay row stays lit until the hand is swept.
  _userHandRankItem.Dissmiss();
  _cardController.ResetHightLight();
  co_await Beat(0.5);
}

void NineCardFortuneFlushClient::ReportHand() {
  int flush = 0, straight = 0, straightFlush = 0;
  _server.GetPlayerHighestHand(flush, straight, straightFlush);
  const int variant = _settingPanel.GameVariant();
  StatReportHighCardFlush& stats = StatController::HighCardFlush();
  stats.ReportHighHand(flush, variant, HandType::Flush);
  stats.ReportHighHand(straight, variant, HandType::Straight);
  stats.ReportHighHand(straightFlush, variant, HandType::StraightFlush);
}

void NineCardFortuneFlushClient::FinishHand() {
  _payoutPanel.ResetHightLight();
  CloseRound();
  // A rebet of its own comes a moment on. The colours and Rebet stand until then, but a tap on
  // them would deal the hand a second time, so they take none.
  if (!_isAskingColour && !IsGamePlaying() && Settings().AutoRebet()) {
    _isMarkerAwayAtRebet = true;
    _trail.Dissmiss();
    GetNode().Set("colourChosen", false);
    GetNode().Set("askingColour", true);
    _buttons.ShowDimmed({"rebet"}, {{"rebet", "Rebet", [] {}}}, "rebet");
  }
}

}  // namespace quenby
