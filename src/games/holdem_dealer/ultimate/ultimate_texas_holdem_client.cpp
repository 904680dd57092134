#include "games/holdem_dealer/ultimate/ultimate_texas_holdem_client.h"

#include "app/catalogue/game_catalogue.h"
#include "app/sound/sound_manager.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum UltimateTexasHoldemBettingPhase;
using enum UltimateTexasHoldemPhase;
using enum UltimateTexasHoldemVariant;

}  // namespace

UltimateTexasHoldemClient::UltimateTexasHoldemClient(Node node) : BaseGameSceneUltimatePoker(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  // A bet taken back leaves as one pile.
  _chipController.SetPileMoves(
      {.clears = {Ante, Trip, BadBeat, SixCard, HoleCardBonus, Bonus88, Blind, Raise}});
  // A raise of so many antes is laid a stack of one ante at a time.
  _chipController[Raise].SetPace({.stackGap = 0.2});
  // The bet panel keeps every stake until the table is cleared, but those that the results take
  // off it: a won side bet or blind as it is paid, the hole card and the 88 bonus after their
  // reveals, and an ante that pushes.
  HoldOnPanel({Ante, Trip, BadBeat, SixCard, HoleCardBonus, Bonus88, Blind, Raise});
  // A told bet's pile sets off for home and the next beat keeps its own time, however long a large
  // pile takes on its way; only the six card bonus waits for its pile to be home.
  _revealAwaitsLargePiles = false;
  Pace({&_cardController, &_djWildCardController, &_notQualifiedText, &_payoutPanel});
  // Its opening lets three frames pass before its first pause, and the trail marks the first bet
  // as the chip bar comes. The settings are read again as those frames end, which lays the pay
  // list out afresh (it blinks); the table shows its stored variant from the first frame.
  _opening.framesFirst = 3;
  _opening.variantAfterFirstFrames = true;
  _opening.trail = Opening::Trail::WithChips;
  // The ante's push notice takes a little longer to leave than it took to come.
  _miscController.SetFadeOuts({.push = 0.7});
  StatController::DjWild().CheckResetOldValue();
  _trailStaysAtDeal = true;
  Find("hintControl").On("clicked", *this, [this] {
    SoundManager::PlayButtonTapSound();
    // Marks the advice of the decision at hand again, or takes the marks away with hints off.
    ShowHint();
  });
}

void UltimateTexasHoldemClient::MarkOpeningSpot() {
  MoveTrailTo(_settingPanel.IsSideBetOnly() ? Trip : Ante);
}

BettingPlan UltimateTexasHoldemClient::GetBettingPlan() const {
  const bool playsHand = !_settingPanel.IsSideBetOnly();
  // The side bets before the hole card's read Finish once laid, whether or not one follows.
  static const std::string FINISH = "Finish";
  // With side bets only, Rebet stands beside the trips or 88 Bonus question alone.
  const auto finishing = [](UltimateTexasHoldemBettingPhase spot, std::string name, int slot,
                            bool enabled) {
    return BetPhase{.spot = spot,
                    .name = std::move(name),
                    .lastBetSlot = slot,
                    .enabled = enabled,
                    .offersRebetWithoutAnte = spot == Trip,
                    .doneCaption = FINISH};
  };
  return {
      .phases = {{Ante, "Ante", 0, playsHand, {Blind}},
                 {.spot = Bonus88,
                  .name = "88 Bonus",
                  .lastBetSlot = 5,
                  .enabled = Variant() == Holdem88,
                  .swapsWithNext = true,
                  // Skipped once entered, it goes on as its Finish does, and is heard then.
                  .skipHeardAsItPassesOn = true,
                  .doneCaption = FINISH},
                 finishing(Trip, Texts().trips.Asked(), 1, _settingPanel.EnableTrip()),
                 finishing(BadBeat, "Bad Beat", 2, playsHand && _settingPanel.EnableBadBeat()),
                 finishing(SixCard, "Six Card", 3, _settingPanel.EnableSixCardBet()),
                 {.spot = HoleCardBonus,
                  .name = "Hole Card",
                  .lastBetSlot = 4,
                  .enabled = _settingPanel.EnableHoleCardBet(),
                  .offersRebetWithoutAnte = false,
                  .skipHeardAsItPassesOn = true}},
      .rebetDelay = 1,
      .speedAtRebet = true,
      .skipPause = 0.1,
      .dealReadsLastListed = true,
      // Skipping a side bet once it is entered takes its chips back without a tap.
      .quietTaps = {.skipEntered = true},
      .autoRebetHeard = true,
      .sideBetsAloneOpenWithATap = true,
      .rebetSpot = Raise,
  };
}

void UltimateTexasHoldemClient::ExecuteChangeVariant() {
  _playingPanel.SetNewGameName(Texts().playingName);
  const std::string& lettering = Texts().lettering;
  GetNode().Set("lettering", lettering.empty() ? Utility::GetGameName() : lettering);
  GetNode().Set("motto", Texts().motto);
  _chipController.HandleChangeVariant(Variant());
  _payoutPanel.ScrollToTop();
}

void UltimateTexasHoldemClient::ShowVariantLook() {
  ExecuteChangeVariant();
  ApplyOptions();
}

void UltimateTexasHoldemClient::ApplyOptions() {
  const UltimatePays pays = UltimatePayOptions::Chosen(Variant());
  _server.SetPays(pays);
  _payoutTable.UpdatePayoutTable(pays, Variant());
  ShowHint();
}

// The only pay table of DJ Wild that can be changed has paid at the deal.
bool UltimateTexasHoldemClient::HoldsOptions() const {
  return Variant() == DjWild || BaseGameSceneUltimatePoker::HoldsOptions();
}

bool UltimateTexasHoldemClient::OffersJackpot() const {
  return _settingPanel.EnableJackPot() && !_settingPanel.IsSideBetOnly();
}

void UltimateTexasHoldemClient::RequestStartGame(const Stakes& stakes) {
  _isDealing = true;
  _didShowRiverCard = false;
  _server.RequestStartGame(stakes, Variant());
  // With nothing to decide the side bets are settled now, so leaving during the deal loses no win.
  if (IsSideBetOnlyHand()) _server.RequestFold();
}

Sequence UltimateTexasHoldemClient::HandleStartGame(PokerVMStartGameModel model) {
  co_await _cardController.AnimateStartGame(model);
  co_await Beat(0.8);
  if (Variant() == JackPotHoldem) {
    _cardController.ShowBoard(1);
    co_await Beat(0.3);
  }
  OfferDecision();
}

Sequence UltimateTexasHoldemClient::HandleStartGameDjWild(WildCardHandRankInfos userHand,
                                                          CardIds listDealerCard) {
  co_await _djWildCardController.AnimStartGame(userHand.listCardOrigin, listDealerCard);
  co_await Beat(0.8);
  if (_settingPanel.EnableShowHandRank()) {
    _djWildCardController.ShowHighestCardDjWild(userHand, true);
    co_await Beat(0.5);
    _userHandRankItem.ShowCustom(GetDjWildHandName(userHand));
    co_await Beat(1.5);
  }
  if (IsStaked(Trip)) {
    auto& rows =
        userHand.listWildCardID.empty() ? _payoutTable.naturalTrips : _payoutTable.wildTrips;
    rows.ShowHightLight(userHand.rankType);
    co_await AnimTrips();
  }
  OfferDecision();
}

Sequence UltimateTexasHoldemClient::HandleNextRound(CardHand userHand, int boardCount) {
  _didShowRiverCard = _server.GetCurrentRound() == River;
  co_await _cardController.ShowBoard(boardCount, 0.2);
  co_await Beat(0.7);
  if (_settingPanel.EnableShowHandRank()) {
    _cardController.ShowHighestCard(userHand, true);
    co_await Beat(0.5);
    _userHandRankItem.ShowPokerHandRank(userHand);
  }
  OfferDecision();
}

void UltimateTexasHoldemClient::OfferDecision() {
  // The main bet of each street stands at the right, and Check and Fold keep one place all hand.
  static const ButtonSlots SLOTS{"fold", "check", "bet4 bet3 bet2 bet1 play"};
  // Where 3x is the smaller bet before the flop, it stands where Fold will.
  static const ButtonSlots SLOTS_WITH_SMALLER{"bet3 fold", "check", "bet4 bet2 bet1"};
  _isDealing = false;
  if (IsSideBetOnlyHand()) return;
  const Choice check = Choice::Check([this] { _server.RequestCheck(); });
  const Choice fold = Choice::Fold([this] { _server.RequestFold(); });
  const bool offersSmaller =
      Variant() != DjWild && Variant() != HeadUp && Variant() != JackPotHoldem;
  const ButtonSlots& slots = offersSmaller ? SLOTS_WITH_SMALLER : SLOTS;
  if (Variant() == DjWild) {
    _buttons.Show(slots, {fold, BetChoice("play", "Play", DJ_WILD_PLAY_ANTES)});
  } else if (_server.GetCurrentRound() == River) {
    _buttons.Show(slots, {fold, BetChoice("bet1", "Call", 1)});
  } else if (_server.GetCurrentRound() == Turn) {
    _buttons.Show(slots, {check, BetChoice("bet2", "2× Bet", 2)});
  } else if (!offersSmaller) {
    _buttons.Show(slots, {check, BetChoice("bet3", "3× Bet", 3)});
  } else {
    Choice smaller = BetChoice("bet3", "3× Bet", 3);
    smaller.look = Choice::Look::Plain;
    _buttons.Show(slots, {smaller, check, BetChoice("bet4", "4× Bet", 4)});
  }
  // At every speed alike.
  _buttons.FadeIn(0.5);
  MoveTrailTo(Raise);
  After(0.4 * _speed, [this] { ShowHint(); });
}

Choice UltimateTexasHoldemClient::BetChoice(std::string name, const std::string& caption,
                                            int betCount) {
  Choice bet =
      Choice::Bet(std::move(name), caption, GetRound().StakeOn(Ante) * betCount, [=, this] {
        _server.RequestBet(betCount);
        ShowRaise(Raise, betCount);
      });
  // A bet the bankroll cannot cover is refused before its tap is heard.
  bet.heardWhenTaken = true;
  return bet;
}

void UltimateTexasHoldemClient::ShowHint() {
  // In the order of UltimateTexasHoldemAction.
  static constexpr const char* BUTTONS[] = {"bet4 bet3 bet2", "bet1", "check", "fold"};
  const auto hint = _settingPanel.EnableTrainMode() ? _server.GetHint() : std::nullopt;
  _buttons.ShowHint(hint ? BUTTONS[static_cast<int>(*hint)] : "");
}

}  // namespace quenby
