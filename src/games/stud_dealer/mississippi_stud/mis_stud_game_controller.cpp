#include "games/stud_dealer/mississippi_stud/mis_stud_game_controller.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "cards/card_hand_ranker.h"
#include "stats/stat_controller.h"
#include "table/rules/poker_bonuses.h"

namespace quenby {
namespace {

using enum MisStudBettingPhase;
using enum MisStudGameVariant;
using enum RevealStep;
using Result = CardHandCompareResult;

const Spots MAIN_BETS{Ante, TwoCard, ThreeCard, FourCard, FlushRushRaise1, FlushRushRaise2};
const Spots RAISES{TwoCard, ThreeCard, FourCard, FlushRushRaise1, FlushRushRaise2};
// A pile of winnings takes this long to fly in; the piles of a win are laid at shares of it.
constexpr double CHIP_MOVE_TIME = 0.3;

// In the order of the variants.
constexpr struct {
  const char* name;  // For the "You're playing" label.
  const char* motto;
} VARIANT_TEXTS[] = {
    {"Standard rule", "Pays from jacks or better · sixes to tens push"},
    {"Flush variant", "Four of a suit pays · the longest run pays most"},
    {"Big raise stud", "Pays from tens or better · sixes to nines push"},
};

// clang-format off
// The hand's name has been read already when the three-card bonus is paid.
const RevealScript THREE_CARD_REVEAL{
    .won = {{PayBeside, 0.7}, {ShowWinPanel, 1.15}, {Sweep, 0.75}, {ShowBalance}, {HideWinPanel}},
    .lost = {{ShowText, 1}, {Sweep, 0.85}}};
// The six-card bonus's win panel tells the amount before its chips are laid out; a win leaves the
// bet panel as its chips go, and a loss stays on it until the table is cleared.
const RevealScript SIX_CARD_REVEAL{
    .won = {{ShowWinPanel, 0.75}, {PayBeside, 2.95}, {LeavePanel}, {Sweep, 0.75},
            {ShowBalance, 0.5}, {HideWinPanel, 1.05}},
    .lost = {{ShowText, 1.15}, {Sweep, 0.85}}};
// Its words are those of the result, and its win panel shows the winnings alone.
const RevealScript ALL_OR_NOTHING_REVEAL{
    .won = {{ShowText, 1.65}, {PayBeside, 0.7}, {ShowWinPanel, 1.15}, {Sweep, 0.75},
            {ShowBalance}, {HideWinPanel}},
    .lost = {{ShowText, 2.4}, {Sweep, 0.85}}};
// clang-format on

CardIds FirstCards(const CardIds& cards, int count) {
  return {cards.begin(), cards.begin() + std::min<int>(count, std::ssize(cards))};
}

}  // namespace

MisStudGameController::MisStudGameController(Node node) : SpotTableScene(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  Pace({&_cardController, &_userHandRankItem});
  // The trail stays on the last bet asked until the cards come.
  _trailStaysAtDeal = true;
  // The bet panel keeps the hand's bets until the table is cleared.
  HoldOnPanel({Ante, TwoCard, ThreeCard, FourCard, FlushRushRaise1, FlushRushRaise2, SixCardBonus});
  // The trail marks the ante with the chips, and the bets are taken as the money shows, a moment
  // after them; the round's clock starts a while later.
  _opening = {.framesFirst = 1,
              .beforeChips = 0.25,
              .beforeMoney = 0.2,
              .beforeOpen = 0,
              .beforeClock = 1.25,
              .trail = Opening::Trail::WithChips};
  // Flush Rush keeps its figures apart, and wipes what earlier versions stored once, as the
  // table's own figures are. Its hands counted before it took part in that stay.
  StatController::FlushRush().CheckResetOldValue(true);
  Find("hintControl").On("clicked", *this, [this] {
    SoundManager::PlayButtonTapSound();
    OnTriggerHint();
  });
}

BettingPlan MisStudGameController::GetBettingPlan() const {
  // Rebet lays only what is offered now, however the wallet's shared slots stand.
  // An ante confirmed is the one Last Bet offers, even if a change of variant takes it back.
  return {
      .phases = {{.spot = Ante, .name = "Ante", .lastBetSlot = 0, .lastBetFollowsConfirmed = true},
                 {AllOrNothing, "All Or Nothing", 3, _settingPanel.EnableAllOrNothingBet()},
                 {ThreeCardBonus, "3 Card Bonus", 1, _settingPanel.EnableThreeCardBet()},
                 {SixCardBonus, "6 Card Bonus", 2, _settingPanel.EnableSixCardBet()}},
      .askDelay = 0,
      .dealDelay = 0,
      .rebetDelay = 0,
      .autoRebetDelay = 0.05,
      .speedAtRebet = true,
      .clearPause = 0.5,
      .clearHidesChips = true,
      // The ante's and each side bet's button reads OK, also where it deals; only the six-card
      // bonus's reads Deal.
      .dealReadsLastListed = true,
      .autoRebetHeard = true,
      // A hand that Rebet lays again is not told to the analytics as a game started.
      .startLog = BettingPlan::StartLog::AskedDealsOnly};
}

// A new variant is played from a fresh ante: whatever was laid for the old one goes back.
void MisStudGameController::ExecuteChangeVariant() {
  TakeBackBets({Ante, AllOrNothing, ThreeCardBonus, SixCardBonus});
  const int variant = static_cast<int>(Variant());
  GetNode().Set("variant", variant);
  _playingPanel.SetNewGameName(VARIANT_TEXTS[variant].name);
  GetNode().Set("motto", VARIANT_TEXTS[variant].motto);
  _payoutTable.ExecuteChangeVariant(Variant());
}

void MisStudGameController::ApplyOptions() {
  const PayTable<int> sixCardPays = SharedOptions::SixCardPays().Chosen();
  _server.SetSixCardPays(sixCardPays);
  _payoutTable.sixCard.SetPays(sixCardPays);
}

void MisStudGameController::RequestStartGame(const Stakes& stakes) {
  // Rebet marks the first raise's spot as it lays the bets; Big Raise Stud has only its one.
  if (_dealtByRebet) {
    MoveTrailTo(Variant() == Standard    ? TwoCard
                : Variant() == FlushRush ? FlushRushRaise1
                                         : ThreeCard);
  }
  _server.RequestStartGame(Variant(), stakes);
}

Sequence MisStudGameController::HandleStartGame(MisStudDeal deal) {
  co_await NextFrame();
  MoveTrailTo(DecisionPhase());
  co_await _cardController.AnimStartGame(deal.cards, deal.shown);
  if (deal.variant == FlushRush) {
    if (deal.allOrNothing) co_await AnimAllOrNothingResult(*deal.allOrNothing);
    co_await ShowFlushRushHand(deal.shown, false, 0.3);
  }
  OfferDecision();
}

Sequence MisStudGameController::AnimAllOrNothingResult(MisStudFlushRushAllOrNothingResult result) {
  MoveTrailTo(AllOrNothing);
  co_await Beat(1.25);
  const bool isWin = result.winType != MisStudAllOrNothingWinType::Lose;
  CardIds firstFour;
  if (isWin) firstFour = FirstCards(_server.GetCards(), 4);
  co_await _cardController.AnimMarkHand(std::move(firstFour), isWin);
  // The pay row lights once the words have been read, in the look of a win even where it lost.
  After(0.45 * _speed,
        [this, type = result.winType] { _payoutTable.allOrNothing.ShowHightLightAs(type, true); });
  const std::string text = GetAllOrNothingText(result.winType);
  const SideBetReveal reveal{AllOrNothing, text, text, GetRound()[AllOrNothing].Net()};
  // Its cards and its row stay lit until the hand's own rating takes over.
  co_await RevealSideBet(InStacksOfStake(reveal), ALL_OR_NOTHING_REVEAL);
  // Its words go at once as the hand goes on.
  _miscController.Reset();
  MoveTrailTo(DecisionPhase());
}

Sequence MisStudGameController::ShowFlushRushHand(int cardCount, bool isLoss, double beforeName) {
  const MisStudFlushRushResult rated =
      MisStudServer::CalculateFlushRushHand(_server.GetCards(), cardCount);
  const bool lights = !isLoss && rated.winType != MisStudFlushRushWinType::Lose;
  co_await _cardController.AnimMarkHand(rated.listHighestCardId, lights);
  co_await Beat(beforeName);
  _userHandRankItem.ShowFlushRushRank(rated.winType,
                                      static_cast<int>(rated.listHighestCardId.size()));
}

MisStudBettingPhase MisStudGameController::DecisionPhase() const {
  const int shown = _server.GetCurrentRound();
  switch (_server.GetVariant()) {
    case Standard:
      return shown <= 2 ? TwoCard : shown == 3 ? ThreeCard : FourCard;
    case FlushRush:
      return shown <= 4 ? FlushRushRaise1 : FlushRushRaise2;
    case BigRaiseStud:
      break;
  }
  return ThreeCard;
}

MisStudBettingPhase MisStudGameController::RaiseSpot(const MisStudStreet& street) const {
  switch (_server.GetVariant()) {
    case Standard:
      return street.firstCard <= 2 ? TwoCard : street.firstCard == 3 ? ThreeCard : FourCard;
    case FlushRush:
      return street.firstCard <= 4 ? FlushRushRaise1 : FlushRushRaise2;
    case BigRaiseStud:
      break;
  }
  return ThreeCard;
}

void MisStudGameController::OfferDecision() {
  const Decimal ante = _server.GetAnte();
  const auto raise = [this, ante](int count) {
    const std::string name = "raise" + std::to_string(count);
    Choice choice =
        Choice::Bet(name, "Raise " + std::to_string(count) + "×", ante * count, [this, count] {
          Variant() == BigRaiseStud ? _server.RequestBetStreetBigRaise(count)
                                    : _server.RequestBetStreet(count);
        });
    // The raises make no tap sound: their chips answer them.
    choice.silent = true;
    return choice;
  };
  const auto fold = Choice::Fold([this] { _server.RequestEndGameFold(); });
  switch (_server.GetVariant()) {
    case Standard: {
      static const ButtonSlots SLOTS{"fold", "raise1", "raise2", "raise3"};
      std::vector<Choice> choices{fold, raise(1), raise(2), raise(3)};
      for (size_t i = 1; i + 1 < choices.size(); ++i) choices[i].look = Choice::Look::Plain;
      _buttons.Show(SLOTS, std::move(choices));
      break;
    }
    case BigRaiseStud: {
      static const ButtonSlots SLOTS{"fold", "raise1", "raise2", "raise3", "raise4"};
      std::vector<Choice> choices{fold, raise(1), raise(2), raise(3), raise(4)};
      for (size_t i = 1; i + 1 < choices.size(); ++i) choices[i].look = Choice::Look::Plain;
      _buttons.Show(SLOTS, std::move(choices));
      break;
    }
    case FlushRush: {
      static const ButtonSlots SLOTS{"fold", "raise"};
      Choice raise =
          Choice::Bet("raise", "Raise", ante, [this] { _server.RequestRaiseFlushRush(); });
      raise.silent = true;
      _buttons.Show(SLOTS, {fold, std::move(raise)});
      break;
    }
  }
  ShowHint();
}

void MisStudGameController::ShowHint() {
  const MisStudBettingPhase phase = DecisionPhase();
  MarkHint(_settingPanel.EnableTrainMode() ? _server.GetHintAction(phase) : std::nullopt, phase);
}

void MisStudGameController::MarkHint(std::optional<MisStudAction> hint, MisStudBettingPhase phase) {
  if (!hint) return _buttons.ShowHint("");
  switch (*hint) {
    // The full raise is advised with the 2x beside it, which is never worse than 1x.
    case MisStudAction::Raise3X:
    case MisStudAction::Raise2X:
      return _buttons.ShowHint("raise2 raise3");
    // Flush Rush's one raise has a mark of its own, over its own button.
    case MisStudAction::Raise:
      return _buttons.ShowHint(_server.GetVariant() == FlushRush ? "raise" : "raise1");
    // Before the deal, folding is leaving the bet alone.
    case MisStudAction::Fold:
      return _buttons.ShowHint(phase == AllOrNothing ? "noBet" : "fold");
  }
}

void MisStudGameController::ShowPhase(SpotId spot, bool takesChips) {
  _bettingPhase = static_cast<MisStudBettingPhase>(spot.index);
  SpotTableScene::ShowPhase(spot, takesChips);
}

void MisStudGameController::OnTriggerHint() {
  if (!_settingPanel.EnableTrainMode()) return _buttons.ShowHint("");
  // Big Raise Stud's decision stands in the phase that betting left, and has no advice.
  const bool decides = IsGamePlaying() && Variant() != BigRaiseStud;
  if (decides) return ShowHint();
  // Of the bets, only All Or Nothing is advised on: left alone.
  if (_bettingPhase == AllOrNothing) MarkHint(MisStudAction::Fold, AllOrNothing);
}

Sequence MisStudGameController::AnimBetStreet(MisStudStreet street) {
  _isTurning = true;
  // What is lit and named stays so until the street's own rating takes over.
  _buttons.HideAll();
  ShowRaise(RaiseSpot(street), street.betCount);
  if (_server.GetVariant() == FlushRush) {
    // The street's cards turn a moment apart, and their rating is named as it lights.
    co_await Beat(0.73);
    for (int card = street.firstCard; card < street.shown; ++card) {
      if (card > street.firstCard) co_await Beat(0.3);
      _cardController.ShowCards(card, card + 1);
    }
    co_await Beat(0.23);
    // The last street's rating is named before the hand's result.
    co_await ShowFlushRushHand(street.shown, false, 0);
    co_await Beat(0.3);
  } else {
    co_await Beat(1.03);
    if (_server.GetVariant() == BigRaiseStud) {
      co_await _cardController.ShowComCardBigRaiseStud();
      co_await Beat(0.5);
    } else {
      co_await _cardController.ShowCards(street.firstCard, street.shown);
    }
  }
  _isTurning = false;
  // The last raise has ended the hand, whose result follows; the trail stays on the street raised
  // until then.
  if (!GetRound().IsOpen()) {
    _trail.Dissmiss();
    co_return;
  }
  MoveTrailTo(DecisionPhase());
  OfferDecision();
}

Sequence MisStudGameController::AnimEndGame(MisStudEnd end) {
  _buttons.HideAll();
  co_await WaitUntil([this] { return !_isTurning; });
  if (end.isFold) {
    co_await AnimFold(end);
  } else {
    co_await AnimMainResult(end);
  }
  co_await AnimThreeCardResult(end.threeCard);
  co_await AnimSixCardResult(end.sixCard);
  // A fold closes as any other hand: its advert, and the automatic rebet.
  co_await CleanUp();
}

Sequence MisStudGameController::AnimMainResult(MisStudEnd end) {
  co_await Beat(2);
  co_await AnimWinJackpot();
  const Result outcome = end.payOut > 0   ? Result::Win
                         : end.payOut < 0 ? Result::Lose
                                          : Result::Draw;
  if (end.flushRush) {
    // Its cards and name are up since the last street.
    _payoutTable.flushRush.ShowHightLight(end.flushRush->winType);
    StatController::FlushRush().ReportHand(end.flushRush->winType);
    co_await Beat(1.05);
  } else {
    _cardController.AnimShowHighestCArd(end.hand, outcome != Result::Lose);
    co_await Beat(0.5);
    _userHandRankItem.ShowPokerHandRank(end.hand);
    co_await Beat(1.05);
    (_server.GetVariant() == BigRaiseStud ? _payoutTable.bigRaise : _payoutTable.standard)
        .HightLight(end.hand.HandRank());
    ReportHandPoker(end.hand);
    co_await Beat(1.05);
  }
  const Decimal returned = Returned(MAIN_BETS);
  if (outcome == Result::Win) {
    // A bigger win stands longer before its chips come home.
    _userHandRankItem.Dissmiss();
    const Decimal ante = _server.GetAnte();
    const double standing = ante > 0 ? std::min(4.0, 0.15 * (returned / ante).ToDouble()) : 0;
    co_await LayMainWinnings(end);
    co_await StandWin(MAIN_BETS, returned, standing, true);
  } else if (outcome == Result::Draw) {
    co_await ShowBanner(outcome, returned);
    co_await Beat(0.95);
    co_await CollectThenShow(MAIN_BETS, 0.5);
  } else {
    co_await ShowBanner(outcome, returned);
    co_await Beat(0.5);
    Collect(MAIN_BETS);
  }
  // The banner and the hand's name stay up until the cards are taken, unless a bonus follows; the
  // hand's row stays lit until a bonus's row takes over.
  if (!IsStaked(ThreeCardBonus) && !IsStaked(SixCardBonus)) co_return;
  co_await Beat(1.5);
  _gameResultPanel.HideAll();
  _userHandRankItem.Dissmiss();
}

// Even money first, a pile of one ante by the ante and by each ante raised; then what the hand pays
// beyond that, in piles of the same size, across the open felt, as many as it holds.
Sequence MisStudGameController::LayMainWinnings(MisStudEnd end) {
  const Decimal ante = _server.GetAnte();
  if (ante <= 0) co_return;
  Decimal laid = ante;
  Chips().AddChipWinStack(Ante, ante);
  co_await Beat(0.5 * CHIP_MOVE_TIME);
  for (const SpotId raise : RAISES) {
    const int64_t antes = (GetRound().StakeOn(raise) / ante).ToInt64();
    for (int64_t i = 0; i < antes; ++i) {
      Chips().AddChipWinStack(raise, ante);
      laid += ante;
      co_await Beat(CHIP_MOVE_TIME / 2.5);
    }
  }
  const int64_t rate = end.payOut.ToInt64();
  if (rate < 2) co_return;
  // Every pile is the same, so the chips come to the winnings while they all fit.
  const Decimal pile = (end.winMoney - laid) / (rate - 1);
  BetSpot& spot = Chips()[Ante];
  // The ante's even money already stands beside it; the rest go in the open felt.
  const int piles =
      static_cast<int>(std::min<int64_t>(rate - 1, spot.WinStacks() - spot.WinStacksBeside()));
  spot.KeepStackPlaces(piles);
  for (int i = 0; i < piles; ++i) {
    Chips().AddChipWinStack(Ante, pile);
    co_await Wait(0.5 * CHIP_MOVE_TIME);
  }
}

// The trail stays on the street folded until a bonus's result takes it, or betting opens.
Sequence MisStudGameController::AnimFold(MisStudEnd end) {
  ReportFold();
  _userHandRankItem.Dissmiss();
  co_await Beat(0.2);
  Collect(MAIN_BETS);
  const bool hasSideBets = IsStaked(ThreeCardBonus) || IsStaked(SixCardBonus);
  if (hasSideBets) co_await Beat(1);
  // A jackpot is shown on its cards, so they turn for it too.
  if (hasSideBets || HasJackpotToShow() || _settingPanel.EnableShowCardAfterFold()) {
    co_await Beat(0.25);
    const int cardCount = static_cast<int>(_server.GetCards().size());
    co_await _cardController.ShowCards(end.firstUnturned, cardCount);
    // What the hand would have been; Flush Rush names its first six cards, where its last street
    // would have begun.
    if (_server.GetVariant() == FlushRush) {
      co_await Beat(0.2);
      co_await ShowFlushRushHand(6, true, 0.2);
    } else {
      const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(_server.GetCards());
      _cardController.AnimShowHighestCArd(hand, false);
      co_await Beat(0.5);
      _userHandRankItem.ShowPokerHandRank(hand);
    }
    co_await Beat(1.75);
    _userHandRankItem.Dissmiss();
  }
  co_await AnimWinJackpot();
}

Sequence MisStudGameController::AnimThreeCardResult(ThreeCardBetResult threeCard) {
  if (!IsStaked(ThreeCardBonus)) co_return;
  const bool isWin = GetRound()[ThreeCardBonus].Net() > 0;
  // The bonus's three are the last three of Standard, the shared three of Flush Rush and the own
  // three of Big Raise Stud.
  const int first = _server.GetVariant() == Standard    ? 2
                    : _server.GetVariant() == FlushRush ? 4
                                                        : 0;
  _cardController.AnimShowHighestThreeCard(threeCard.hand, isWin, first);
  co_await Beat(0.5);
  _miscController.ShowPokerHand(threeCard.hand, isWin, false, "3 Card Bonus");
  co_await Beat(1);
  _payoutTable.threeCard.HightLight(threeCard.hand);
  co_await Beat(0.7);
  const SideBetReveal reveal{ThreeCardBonus, {}, "No three card bonus win"};
  // Its cards and its row stay lit until the six-card bonus lights its own, or the cards are taken.
  co_await RevealSideBet(InStacksOfStake(reveal), THREE_CARD_REVEAL);
  // Its result told, the texts are cleared at once and the trail with them.
  _miscController.Reset();
  _trail.Dissmiss();
}

Sequence MisStudGameController::AnimSixCardResult(SixCardBonusResult sixCard) {
  if (!IsStaked(SixCardBonus)) co_return;
  MoveTrailTo(SixCardBonus);
  co_await Beat(0.85);
  _gameResultPanel.HideAll();
  _userHandRankItem.Dissmiss();
  // Flush Rush rates the first six cards dealt and draws none.
  const bool drawsCard = _server.GetVariant() != FlushRush && sixCard.sixCardId;
  if (drawsCard) {
    co_await _cardController.DealSixthCard(*sixCard.sixCardId);
    co_await Beat(0.65);
  }
  const bool isWin = GetRound()[SixCardBonus].Net() > 0;
  co_await _cardController.AnimShowSixCardHand(sixCard.hand, isWin);
  co_await Beat(0.75);
  _miscController.ShowPokerHand(sixCard.hand, isWin, true, "6 Card Bonus");
  _payoutTable.sixCard.HightLight(sixCard.hand);
  co_await Beat(1);
  const SideBetReveal reveal{SixCardBonus, {}, "No six card bonus win"};
  co_await RevealSideBet(InStacksOfStake(reveal), SIX_CARD_REVEAL);
  // The trail leaves the bonus with its texts, at once, until betting opens at the ante.
  _miscController.Reset();
  _trail.Dissmiss();
  if (drawsCard) co_await _cardController.MoveSixthCardToPot();
}

Sequence MisStudGameController::CleanUp() {
  Collect(MAIN_BETS);
  co_await Beat(0.55);
  _gameResultPanel.HideAll();
  co_await _cardController.AnimMoveAllCardToPot();
  _payoutPanel.ResetHightLight();
  _userHandRankItem.Dissmiss();
  CloseRound({.bannerFades = true});
}

}  // namespace quenby
