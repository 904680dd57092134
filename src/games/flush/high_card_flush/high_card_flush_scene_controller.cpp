#include "games/flush/high_card_flush/high_card_flush_scene_controller.h"

#include "app/ports/stats_port.h"
#include "app/sound/sound_manager.h"
#include "cards/card_lists.h"
#include "cards/card_runs.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum RevealStep;
using enum HighCardFlushBettingPhase;
using enum HighCardflushVariant;
using Result = CardHandCompareResult;

const Spots PLAIN_BETS{Ante, Raise};
const Spots FLUSH_RUSH_BETS{Ante, FlushRushRaise1, FlushRushRaise2};
const Spots CHASE_BETS{Ante, XTra, Raise};
const Spots ANTE{Ante};

// clang-format off
// A win of more than ten times the bet stands a while longer once its chips have gone.
const RevealBeat LARGE_WIN_PAUSE{Pause, 3, 10};
// Each side bet's result, at its own pace: a won bet's chips are laid out before its caption
// counts, and they leave before the next result begins.
// A won bet's words fly in and leave by themselves, at once, a while after they arrive.
constexpr double FLYING_TEXT_LIFE = 0.5 + 1.95;
RevealScript Reveal(double wonRead, double lostRead, double sweep, double lostSweep,
                    bool isLargeWinAwaited = true, bool wonTextFlies = true) {
  const std::optional<double> life =
      wonTextFlies ? std::optional(FLYING_TEXT_LIFE) : std::nullopt;
  RevealScript script{.won = {{PayBeside, 0.35},
                              {CountText, wonRead, {}, life, {}, wonTextFlies},
                              {Sweep, sweep}},
                      .lost = {{ShowText, lostRead}, {Sweep, lostSweep}}};
  if (isLargeWinAwaited) script.won.push_back(LARGE_WIN_PAUSE);
  script.won.push_back({ShowBalance});
  return script;
}
const RevealScript STRAIGHT_FLUSH_REVEAL = Reveal(2.15, 0.95, 0.75, 0.75);
const RevealScript FLUSH_REVEAL = Reveal(1.75, 0.95, 0.75, 0.5);
// These two clear their words at once once the chips have gone; the others let a loss fade.
RevealScript Cleared(RevealScript script) {
  script.lost.push_back({ClearText});
  return script;
}
const RevealScript SECOND_CHANCE_REVEAL = Cleared(Reveal(2.15, 0.95, 1.75, 1.75, false, false));
const RevealScript SAME_SUIT_REVEAL = Cleared(Reveal(2.15, 0.95, 0.75, 0.75));
const RevealScript XTRA_REVEAL{
    .won = {{PayBeside, 0.35}, {CountText, 2.15, {}, FLYING_TEXT_LIFE, {}, true}, {Sweep, 0.75},
            LARGE_WIN_PAUSE, {ShowBalance}},
    .lost = {{ShowText, 0.95}, {Sweep, 0.5}},
    .pushed = {{ShowText, 0.95}, {Sweep}, {ShowBalance}}};
// A win's words stand with the win box until both go together once the balance has the win.
const RevealScript ALL_OR_NOTHING_REVEAL{
    .won = {{ShowText, 2.02}, {PayBeside, 0.7}, {ShowWinPanel, 1.15}, {Sweep, 0.75},
            LARGE_WIN_PAUSE, {ShowBalance}, {ClearText}, {HideWinPanel}},
    .lost = {{ShowText, 2.87}, {Sweep, 0.5}}};
// clang-format on

const Spots& MainBets(HighCardflushVariant variant) {
  return variant == FLUSH_RUSH        ? FLUSH_RUSH_BETS
         : variant == CHASE_THE_FLUSH ? CHASE_BETS
                                      : PLAIN_BETS;
}

CardIds IdsOf(const std::vector<Card>& cards) {
  CardIds ids;
  for (const Card card : cards) ids.push_back(card.ID());
  return ids;
}

std::string Cards(size_t count, std::string_view what) {
  return std::to_string(count) + " cards " + std::string(what);
}

}  // namespace

HighCardFlushSceneController::HighCardFlushSceneController(Node node) : DealerPokerScene(node) {
  SetController(_server, _settingPanel, &_chipController, nullptr, &_cardController);
  // A refused chip names only what the bankroll lacks; a refused Last Bet, the stake it lays.
  _chipRefusalNamesShortfall = true;
  _lastBetRefusalNamesOwnStake = true;
  // The light stays on the last bet asked for until the hand's decision takes it.
  _trailStaysAtDeal = true;
  Pace({&_cardController, &_qualifiedText});
  // The bet panel keeps the main bets, folded, lost or won, until the table is cleared.
  HoldOnPanel({Ante, Raise, FlushRushRaise1, FlushRushRaise2, XTra});
  // A side bet's pile sets off for home and the result goes on at its own pace, however long a
  // large pile takes on its way.
  _revealAwaitsLargePiles = false;
  // The chip bar and the money come together, a moment after the felt, and the ante is marked
  // with them.
  _opening = {
      .framesFirst = 2, .beforeChips = 0.2, .beforeMoney = 0, .trail = Opening::Trail::WithChips};
}

// The side bets are asked in this order; Chase The Flush lays the X-Tra stake with the ante.
BettingPlan HighCardFlushSceneController::GetBettingPlan() const {
  const bool isChase = _settingPanel.Variant() == CHASE_THE_FLUSH;
  // Each side bet reads the same once laid, whichever follow it.
  const auto done = [](HighCardFlushBettingPhase spot, const char* name, int slot, bool enabled,
                       const char* caption) {
    return BetPhase{.spot = spot,
                    .name = name,
                    .lastBetSlot = slot,
                    .enabled = enabled,
                    .doneCaption = caption};
  };
  BettingPlan plan{
      .phases =
          {{Ante, "Ante", 0, true, isChase ? std::vector<SpotId>{XTra} : std::vector<SpotId>{}},
           done(AllOrNothing, "All Or Nothing", 3, _settingPanel.EnableAllOrNothingBet(), "Finish"),
           done(SecondChance, "Second Chance", 4, _settingPanel.EnableSecondChanceBet(), "Finish"),
           done(FlushBet, "Flush", 1, _settingPanel.EnableFlushBet(), "Finish"),
           done(StraightFlushBet, "Straight Flush", 2, _settingPanel.EnableStraightFlushBet(),
                "Deal"),
           done(SameSuit, "Same Suit", 5, _settingPanel.EnableSameSuitBet(), "Deal")},
      .askDelay = 0,
      .dealDelay = 0,
      .rebetDelay = 0,
      .autoRebetDelay = 0.5,
      .speedAtRebet = true,
      .clearPause = 1,
      .lastBetPause = 0.5,
      .dealReadsLastListed = true,
  };
  // The first offer comes a moment after the ante, as Flush does after All Or Nothing and Straight
  // Flush after Second Chance; any other offer follows the one before at once. The light goes to
  // each bet with its offer, so it rests on the bet just answered through that moment.
  SpotId before = Ante;
  for (BetPhase& phase : plan.phases) {
    phase.trailWaitsForNextQuestion = true;
    if (!phase.enabled || phase.spot == SpotId(Ante)) continue;
    const bool isPaced = before == SpotId(Ante) ||
                         (before == SpotId(AllOrNothing) && phase.spot == SpotId(FlushBet)) ||
                         (before == SpotId(SecondChance) && phase.spot == SpotId(StraightFlushBet));
    phase.askDelay = isPaced ? 0.25 : 0;
    before = phase.spot;
  }
  return plan;
}

// The light follows the side bets that a rebet lays, and rests on the last of them while the
// rebet is dealt.
void HighCardFlushSceneController::OnRebetLaid() {
  DealerPokerScene::OnRebetLaid();
  _rebetMark.reset();
  for (const SpotId spot : {FlushBet, StraightFlushBet, AllOrNothing, SecondChance, SameSuit}) {
    if (Chips()[spot].Money() > 0) _rebetMark = spot;
  }
  if (_rebetMark) MoveTrailTo(*_rebetMark);
}

// Betting that takes chips again, as after a refused rebet, has the light on its own spot.
void HighCardFlushSceneController::ShowPhase(SpotId spot, bool takesChips) {
  if (takesChips) _rebetMark.reset();
  DealerPokerScene::ShowPhase(spot, takesChips);
  if (_rebetMark) MoveTrailTo(*_rebetMark);
}

void HighCardFlushSceneController::ExecuteChangeVariant() {
  const HighCardflushVariant variant = _settingPanel.Variant();
  GetNode().Set("variant", static_cast<int>(variant));
  _payoutTable.SetVariant(variant);
  _playingPanel.SetNewGameName(_settingPanel.VariantNames().at(static_cast<size_t>(variant)));
}

void HighCardFlushSceneController::ApplyOptions() {
  const PayTable<int> flushPays = HighCardFlushOptions::FlushPays().Chosen();
  _server.SetFlushPays(flushPays);
  _payoutTable.SetFlushPays(flushPays);
}

Sequence HighCardFlushSceneController::HandleStartGame(HighCardFlushDeal deal) {
  const HighCardflushVariant variant = deal.variant;
  const int shown = variant == FLUSH_RUSH        ? 4
                    : variant == CHASE_THE_FLUSH ? 3
                                                 : static_cast<int>(deal.listUserCard.size());
  const bool isChase = variant == CHASE_THE_FLUSH;
  if ((variant == HIGH_CARD_FLUSH || variant == KEEP_IT_STRAIGHT) && deal.sideBets.straightFlush) {
    co_await Beat(0.5);
  }
  // Flush Rush plays the player's cards alone.
  CardIds dealer = variant == FLUSH_RUSH ? CardIds{} : deal.listDealerCard;
  if (variant == HIGH_CARD_FLUSH) {
    // The table waits out the deal on its own clock.
    _cardController.DealRound(deal.listUserCard, std::move(dealer), {}, shown, false);
    co_await Beat(4);
  } else {
    co_await _cardController.DealRound(deal.listUserCard, std::move(dealer), deal.listComCard,
                                       shown, isChase);
    co_await Beat(variant == FLUSH_RUSH ? 0.5 : 1);
  }
  switch (variant) {
    case FLUSH_RUSH:
      co_await AnimAllOrNothingBet(deal.allOrNothing);
      co_await _cardController.AnimMarkUser(deal.rating.listHighestCardId,
                                            deal.rating.payOutRate >= 0);
      co_await Beat(0.3);
      ShowRating(deal.rating);
      co_await Beat(0.85);
      break;
    case CHASE_THE_FLUSH:
      // The player's flush is named once the first community cards are up.
      break;
    case KEEP_IT_STRAIGHT:
      co_await AnimStraightFlushBet(deal.sideBets.straightFlush);
      co_await _cardController.AnimMarkUser(deal.userStraight, true);
      co_await Beat(0.75);
      _userHandRankItem.ShowCustom(Cards(deal.userStraight.size(), "straight"));
      co_await Beat(0.85);
      break;
    default:
      co_await AnimStraightFlushBet(deal.sideBets.straightFlush);
      co_await _cardController.AnimMarkUser(IdsOf(deal.userHand.HighestFlush()), true);
      co_await Beat(0.75);
      ShowUserFlush(deal.userHand);
      co_await Beat(0.85);
      co_await AnimFlushBet(deal.sideBets.flush, IdsOf(deal.userHand.HighestFlush()));
      ShowUserFlush(deal.userHand);
      break;
  }
  OfferDecision();
}

// The places of a variant's decisions, the main one at the right.
void HighCardFlushSceneController::OfferDecision() {
  static const ButtonSlots PLAIN_SLOTS{"fold", "raise3", "raise2", "raise1"};
  static const ButtonSlots STRAIGHT_SLOTS{"fold", "raise4", "raise3", "raise2", "raise1"};
  static const ButtonSlots RUSH_SLOTS{"fold", "raise"};
  static const ButtonSlots CHASE_SLOTS{"fold check", "raise3 raise2 raise1"};
  const HighCardflushVariant variant = _server.Variant();
  const ButtonSlots& slots = variant == KEEP_IT_STRAIGHT  ? STRAIGHT_SLOTS
                             : variant == FLUSH_RUSH      ? RUSH_SLOTS
                             : variant == CHASE_THE_FLUSH ? CHASE_SLOTS
                                                          : PLAIN_SLOTS;
  const Decimal ante = GetRound().StakeOn(Ante);
  const HighCardFlushBettingPhase phase = _server.GetCurrentRound();
  const auto raise = [&](int count) {
    Choice choice = Choice::Bet("raise" + std::to_string(count), std::to_string(count) + "× Raise",
                                ante * count, [this, count] { _server.RequestRaise(count); });
    if (count != 1) choice.look = Choice::Look::Plain;
    return choice;
  };
  std::vector<Choice> choices;
  const Choice fold = Choice::Fold([this] { _server.RequestFold(); });
  switch (phase) {
    case Raise:
      MoveTrailTo(Raise);
      choices.push_back(fold);
      for (int count = _server.Deal().highestRaise; count >= 1; --count) {
        choices.push_back(raise(count));
      }
      break;
    case FlushRushRaise1:
    case FlushRushRaise2:
      MoveTrailTo(phase);
      choices = {fold,
                 Choice::Bet("raise", "Raise", ante, [this] { _server.RequestRaiseFlushRush(); })};
      break;
    case ChaseFlushRaise3xAnte:
    case ChaseFlushRaise2xAnte:
    case ChaseFlushRaise1xAnte: {
      MoveTrailTo(Raise);
      const int count = phase == ChaseFlushRaise3xAnte ? 3 : phase == ChaseFlushRaise2xAnte ? 2 : 1;
      choices.push_back(phase == ChaseFlushRaise1xAnte ? fold : Choice::Check([this] {
        _server.RequestCheck();
      }));
      choices.push_back(raise(count));
      choices.back().look = Choice::Look::Main;
      break;
    }
    default:
      return;
  }
  _buttons.Show(slots, std::move(choices));
}

Sequence HighCardFlushSceneController::HandleStreet(HighCardFlushStreet street) {
  if (_server.Variant() == FLUSH_RUSH) {
    ShowRaise(FlushRushRaise1);
    co_await Beat(0.73);
    _cardController.ClearMarks();
    co_await _cardController.ShowUserCards(street.shown, 0.3);
    co_await Beat(0.23);
    co_await _cardController.AnimMarkUser(street.rating.listHighestCardId,
                                          street.rating.payOutRate >= 0);
    ShowRating(street.rating);
    co_await Beat(0.3);
  } else {
    _cardController.ClearMarks();
    co_await _cardController.ShowBoard(street.shown);
    co_await Beat(0.75);
    co_await _cardController.AnimMarkUser(IdsOf(street.userHand.HighestFlush()), true);
    co_await Beat(0.35);
    ShowUserFlush(street.userHand);
    if (street.phase == ChaseFlushRaise1xAnte) {
      if (street.sideBets.sameSuit || street.sideBets.flush) co_await Beat(1);
      co_await AnimChaseSideBets(street.sideBets, IdsOf(street.userHand.HighestFlush()));
      ShowUserFlush(street.userHand);
    }
  }
  OfferDecision();
}

Sequence HighCardFlushSceneController::HandleEndGame(HighCardFlushShowdown showdown) {
  _trail.Dissmiss();
  if (showdown.variant == FLUSH_RUSH) {
    co_await AnimFlushRushEnd(std::move(showdown));
  } else if (showdown.isFold) {
    co_await AnimFold(std::move(showdown));
  } else {
    co_await AnimShowdown(std::move(showdown));
  }
}

Sequence HighCardFlushSceneController::AnimShowdown(HighCardFlushShowdown showdown) {
  const HighCardflushVariant variant = showdown.variant;
  const bool isChase = variant == CHASE_THE_FLUSH;
  ShowRaise(Raise, showdown.raiseCount);
  // A raise before the last community cards turns them, and settles the side bets on the way.
  if (isChase && showdown.raiseCount > 1) {
    _cardController.ClearMarks();
    co_await _cardController.ShowBoard(4);
    co_await Beat(0.75);
    co_await AnimSameSuitBet(showdown.sideBets.sameSuit);
    co_await Beat(0.55);
    co_await _cardController.AnimMarkUser(IdsOf(showdown.userHand.HighestFlush()), true);
    co_await Beat(0.35);
    _userHandRankItem.ShowHighCardFlushRank(showdown.userHand);
    co_await Beat(0.55);
    co_await AnimFlushBet(showdown.sideBets.flush, IdsOf(showdown.userHand.HighestFlush()));
  } else if (!isChase) {
    co_await Beat(1);
  }
  // The cards turn while the table waits.
  _cardController.ShowDealerCards();
  co_await Beat(isChase ? 0.75 : 1.5);
  co_await AnimDealerHand(showdown);
  // A won hand's X-Tra stake is paid by its flush on its own, once the hand's banner is gone; it
  // is lost or pushed with the hand otherwise.
  const bool isXtraApart = isChase && showdown.result == Result::Win;
  const Spots& spots = isXtraApart ? PLAIN_BETS : MainBets(variant);
  if (showdown.isDealerQualified) {
    co_await AnimMainBets(spots);
  } else if (isChase) {
    // The ante comes back first; the rest is told by the banner.
    _qualifiedText.ShowCustom("Dealer not qualified");
    co_await Beat(1);
    // The money takes the ante once it is on its way home.
    Sequence showingAnte = CollectThenShow(ANTE, 0.55);
    co_await showingAnte;
    co_await Beat(0.55);
    Spots rest = spots;
    std::erase(rest, Ante);
    co_await AnimMainBets(rest);
    co_await Beat(1.4);
    _qualifiedText.Dissmiss();
    co_await Beat(0.4);
  } else {
    // A dealer who does not qualify pays the ante whatever the hands: the win box tells it, and
    // the hand counts as won without a banner.
    _qualifiedText.ShowCustom("Dealer not qualified");
    co_await Beat(1);
    StatsPort::Get().ReportOutcome(_gameType, HandOutcome::Win);
    Sequence paying = PayMainBets(spots);
    _miscController.ShowWinPanel(Returned(spots));
    co_await Beat(1.4);
    co_await paying;
    _qualifiedText.Dissmiss();
    _miscController.HideWinPanel();
    Collect(spots);
    co_await Beat(0.4);
  }
  // The hand is counted once the main bets are settled: at Chase The Flush before the X-Tra is
  // told, in the Straight variant after its second chance.
  if (variant != KEEP_IT_STRAIGHT) ReportHands();
  if (isXtraApart) {
    _gameResultPanel.HideAll();
    co_await AnimXtraBet(static_cast<int>(showdown.userHand.HighestFlush().size()));
  }
  if (variant == KEEP_IT_STRAIGHT) {
    co_await AnimSecondChanceBet(showdown.sideBets.secondChance, true);
    ReportHands();
  }
  co_await FinishHand(MainBets(variant));
}

// The dealer's flush, or his straight, is lit and then named.
Sequence HighCardFlushSceneController::AnimNameDealerHand(HighCardFlushShowdown showdown) {
  const bool isStraight = showdown.variant == KEEP_IT_STRAIGHT;
  const CardIds dealer =
      isStraight ? showdown.dealerStraight : IdsOf(showdown.dealerHand.HighestFlush());
  if (showdown.variant == HIGH_CARD_FLUSH) {
    _cardController.AnimMarkDealer(dealer);
    co_await Beat(1.75);
  } else {
    co_await _cardController.AnimMarkDealer(dealer);
    co_await Beat(isStraight ? 0.75 : 0.35);
  }
  _dealerHandRankItem.ShowCustom(Cards(dealer.size(), isStraight ? "straight" : "flush"));
}

// The dealer's hand is lit and named; equal lengths take a while longer to compare.
Sequence HighCardFlushSceneController::AnimDealerHand(HighCardFlushShowdown showdown) {
  const bool isStraight = showdown.variant == KEEP_IT_STRAIGHT;
  const CardIds dealer =
      isStraight ? showdown.dealerStraight : IdsOf(showdown.dealerHand.HighestFlush());
  const CardIds user = isStraight ? showdown.userStraight : IdsOf(showdown.userHand.HighestFlush());
  co_await AnimNameDealerHand(showdown);
  co_await Beat(2.05);
  if (dealer.size() == user.size()) co_await Beat(2);
  if (!showdown.isDealerQualified) _dealerHandRankItem.Dissmiss();
  if (showdown.result == Result::Win) _cardController.MarkUser(user, true);
}

// The banner follows the money of the main bets: a dealer who does not qualify pays a losing
// hand's ante.
Sequence HighCardFlushSceneController::AnimMainBets(Spots spots) {
  Decimal net;
  for (const SpotId spot : spots) net += GetRound()[spot].Net();
  const Result result = net > 0 ? Result::Win : net < 0 ? Result::Lose : Result::Draw;
  co_await ShowBanner(result, Returned(spots));
  if (result == Result::Win) {
    co_await Beat(0.4);
    Sequence paying = PayMainBets(spots);
    co_await Beat(1.62);
    co_await paying;
    Collect(spots);
    co_await Beat(0.75);
  } else {
    co_await Beat(result == Result::Lose ? 0.62 : 2.22);
    Collect(spots);
    co_await Beat(0.5);
  }
}

Sequence HighCardFlushSceneController::PayMainBets(Spots spots) {
  // Half the flight of a pile.
  constexpr double BETWEEN_PILES = 0.5 * 0.3;
  for (const SpotId spot : spots) {
    const Decimal winMoney = GetRound()[spot].Net();
    if (winMoney <= 0) continue;
    const int stacks = Chips()[spot].StackCount();
    if (stacks < 2) {
      Chips().AddChipWin(spot, winMoney);
    } else {
      for (int stack = 0; stack < stacks; ++stack) Chips().AddChipWinStack(spot, winMoney / stacks);
    }
    co_await Beat(BETWEEN_PILES);
  }
}

Sequence HighCardFlushSceneController::AnimFlushRushEnd(HighCardFlushShowdown showdown) {
  const bool showsAll = !showdown.isFold || showdown.sideBets.flush ||
                        showdown.sideBets.straightFlush || _settingPanel.EnableShowCardAfterFold();
  const MisStudFlushRushResult& rating = showdown.rating;
  if (showdown.isFold) {
    // The fold alone is counted here; the lost banner below counts the hand and its loss.
    StatController::HighCardFlush().ReportFold(static_cast<int>(showdown.variant));
    co_await Beat(1.5);
    if (showsAll) {
      _cardController.ClearMarks();
      co_await _cardController.ShowUserCards(7, 0.5);
    }
  } else {
    // The last street: the seventh card, and the rating of seven unless the side bets end it.
    ShowRaise(FlushRushRaise2);
    co_await Beat(0.73);
    _cardController.ClearMarks();
    co_await _cardController.ShowUserCards(7, 0);
    co_await Beat(0.23);
    if (!showdown.sideBets.straightFlush) {
      co_await _cardController.AnimMarkUser(rating.listHighestCardId, rating.payOutRate >= 0);
      ShowRating(rating);
      co_await Beat(0.3);
    }
    co_await Beat(1);
    _cardController.ClearMarks();
    co_await _cardController.AnimMarkUser(rating.listHighestCardId, rating.payOutRate >= 0);
    ShowRating(rating);
    co_await Beat(1.3);
    _payoutTable.flushRush.ShowHightLight(rating.winType);
    ReportHands();
    co_await Beat(1.05);
  }
  const Decimal returned = Returned(FLUSH_RUSH_BETS);
  if (!showdown.isFold && rating.payOutRate >= 0) {
    // The bigger the rush, the longer its win stands. The balance counts it once the chips have
    // been half a second on their way home.
    co_await PayRush(rating.payOutRate);
    co_await StandWin(FLUSH_RUSH_BETS, returned, std::min(rating.payOutRate * 0.15, 2.5), true);
  } else {
    co_await ShowBanner(Result::Lose, returned);
    co_await Beat(1.25);
    Collect(FLUSH_RUSH_BETS);
    co_await Beat(0.95);
  }
  // The rush's row, and the name of its cards, stay until a side bet's takes their place or the
  // cards are swept.
  _gameResultPanel.HideAll();
  co_await Beat(0.35);
  co_await AnimStraightFlushBet(showdown.sideBets.straightFlush);
  if (showdown.sideBets.flush) {
    // The flush is shown, then named, before its bet is told.
    _cardController.MarkUser(IdsOf(showdown.userHand.HighestFlush()), true);
    co_await Beat(0.85);
    _userHandRankItem.ShowHighCardFlushRank(showdown.userHand);
    co_await Beat(0.85);
  }
  co_await AnimFlushBet(showdown.sideBets.flush, IdsOf(showdown.userHand.HighestFlush()));
  // A hand that was raised ends on the name of its seven cards.
  if (GetRound().StakeOn(FlushRushRaise1) > 0) {
    co_await Beat(0.25);
    ShowRating(showdown.rating);
  }
  co_await FinishHand(FLUSH_RUSH_BETS);
}

Sequence HighCardFlushSceneController::PayRush(int payOutRate) {
  // The seconds that a pile takes to fly, by which the piles are spaced.
  constexpr double FLIGHT = 0.3;
  const Decimal ante = GetRound().StakeOn(Ante);
  Chips().AddChipWin(Ante, ante);
  co_await Beat(0.5 * FLIGHT);
  for (const SpotId raise : {FlushRushRaise1, FlushRushRaise2}) {
    Chips().AddChipWin(raise, ante);
    co_await Beat(FLIGHT / 2.5);
  }
  // Piles past the places for winnings are left out: the chips are a picture of the win.
  for (int pile = 0; pile < std::min(payOutRate - 1, BaseChipController::WIN_PLACES); ++pile) {
    Chips().AddChipWin(Ante, ante);
    co_await Beat(0.5 * FLIGHT);
  }
}

Sequence HighCardFlushSceneController::AnimFold(HighCardFlushShowdown showdown) {
  // A fold is counted as a lost hand too.
  ReportFold();
  StatController::HighCardFlush().ReportLose(static_cast<int>(showdown.variant));
  Collect(MainBets(showdown.variant));
  co_await Beat(0.5);
  if (_settingPanel.EnableShowCardAfterFold()) {
    if (showdown.variant == CHASE_THE_FLUSH) co_await _cardController.ShowBoard(4);
    _cardController.ShowDealerCards();
    co_await Beat(1.5);
    co_await AnimNameDealerHand(showdown);
    co_await Beat(3.05);
  }
  if (showdown.variant == KEEP_IT_STRAIGHT) {
    co_await AnimSecondChanceBet(showdown.sideBets.secondChance, false);
  }
  co_await FinishHand(MainBets(showdown.variant));
}

Sequence HighCardFlushSceneController::AnimFlushBet(
    std::optional<HighCardFlushFlushBetResult> result, CardIds flush) {
  if (!result) co_return;
  const bool isWin = result->flushBetWinMoney > 0;
  _cardController.MarkUser(flush, isWin);
  _userHandRankItem.ShowHighCardFlushRank(result->length);
  // A win's row lights a moment after its flush; a loss's with its words.
  if (isWin) co_await Beat(0.75);
  _payoutTable.flush.ShowHightLight(result->length);
  const SideBetReveal reveal{FlushBet, "Flush Win +", "Lost Flush", result->flushBetWinMoney};
  co_await RevealLit(InStacksOfStake(reveal), FLUSH_REVEAL, 0);
}

Sequence HighCardFlushSceneController::AnimStraightFlushBet(
    std::optional<HighCardflushStraightFlushBetResult> result) {
  if (!result) co_return;
  const int length = static_cast<int>(result->straightFlushHand.size());
  co_await _cardController.AnimMarkUser(result->straightFlushHand,
                                        result->straightFlushBetWinMoney > 0);
  co_await Beat(0.225);
  _userHandRankItem.ShowCustom(Cards(result->straightFlushHand.size(), "straight flush"));
  co_await Beat(1.45);
  _payoutTable.straightFlush.ShowHightLight(length);
  const SideBetReveal reveal{StraightFlushBet, "Straight Flush Win +", "Lost Straight Flush",
                             result->straightFlushBetWinMoney};
  co_await RevealLit(InStacksOfStake(reveal), STRAIGHT_FLUSH_REVEAL, 0);
  co_await Beat(0.5);
}

Sequence HighCardFlushSceneController::AnimAllOrNothingBet(
    std::optional<MisStudFlushRushAllOrNothingResult> result) {
  if (!result) co_return;
  MoveTrailTo(AllOrNothing);
  co_await Beat(0.65);
  co_await _cardController.AnimShowAllOrNothing(result->payOutRate > 0);
  // The pay row lights once its result has been read.
  After(0.75 * _speed,
        [this, type = result->winType] { _payoutTable.allOrNothing.ShowHightLight(type); });
  const std::string won =
      result->winType == MisStudAllOrNothingWinType::All ? "All same suit" : "Nothing same suit";
  // Its winnings stand as a stack of its stake for each time it pays, and one more.
  SideBetReveal reveal = InStacksOfStake({AllOrNothing, won, "Lost All or Nothing"});
  reveal.stakeStacksToo = true;
  co_await RevealLit(std::move(reveal), ALL_OR_NOTHING_REVEAL, 0);
}

// Rated on the player's seven cards with the three community cards, which it turns once the
// dealer's cards have made way.
Sequence HighCardFlushSceneController::AnimSecondChanceBet(
    std::optional<HighCardFlushSecondChanceBetResult> result, bool afterRaise) {
  if (!result) co_return;
  if (afterRaise) co_await Beat(1.5);
  _gameResultPanel.HideAll();
  _dealerHandRankItem.Dissmiss();
  co_await Beat(0.25);
  // The player's own hand stays lit and named until the second chance's run takes its place.
  co_await _cardController.ClearDealerCards();
  co_await Beat(0.25);
  co_await _cardController.ShowBoard(3);
  co_await Beat(0.85);
  const CardIds& run = result->listHighestStraightFlush;
  const int length = std::min(static_cast<int>(run.size()), 7);
  _cardController.ClearMarks();
  co_await _cardController.AnimMarkUser(run, result->winMoney > 0);
  co_await Beat(0.225);
  _userHandRankItem.ShowCustom(Cards(run.size(), "straight flush"));
  co_await Beat(1.45);
  _payoutTable.secondChance.ShowHightLight(length);
  const SideBetReveal reveal{SecondChance, Cards(run.size(), "straight flush +"),
                             "Lost Second Chance", result->winMoney};
  co_await RevealLit(InStacksOfStake(reveal), SECOND_CHANCE_REVEAL, 0);
  co_await Beat(0.5);
}

Sequence HighCardFlushSceneController::AnimSameSuitBet(
    std::optional<MisStudFlushRushResult> result) {
  if (!result) co_return;
  const bool isWin = result->payOutRate > 0;
  co_await _cardController.AnimMarkUser(result->listHighestCardId, isWin);
  co_await Beat(0.35);
  _userHandRankItem.ShowFlushRushRank(result->winType,
                                      static_cast<int>(result->listHighestCardId.size()));
  co_await Beat(0.75);
  _payoutTable.sameSuit.ShowHightLight(result->winType);
  const SideBetReveal reveal{SameSuit, "Same suit Win +", "Lost Same Suit"};
  co_await RevealLit(InStacksOfStake(reveal), SAME_SUIT_REVEAL, 0.75);
  co_await Beat(1.15);
}

Sequence HighCardFlushSceneController::AnimChaseSideBets(HighCardFlushSideBets sideBets,
                                                         CardIds flush) {
  co_await AnimSameSuitBet(sideBets.sameSuit);
  co_await AnimFlushBet(sideBets.flush, std::move(flush));
}

Sequence HighCardFlushSceneController::AnimXtraBet(int flushLength) {
  co_await Beat(1.3);
  _payoutTable.xtra.ShowHightLight(flushLength);
  const SideBetReveal reveal{XTra, "X-Tra Bonus Win +", "Lost X-tra", {}, "X-Tra Bonus Pushed"};
  co_await RevealSideBet(InStacksOfStake(reveal), XTRA_REVEAL);
  co_await Beat(1.3);
}

// A side bet whose cards, name and pay row are lit: the player reads them, then the result. The
// row stays lit until another row or the end of the hand takes its place.
Sequence HighCardFlushSceneController::RevealLit(SideBetReveal reveal, RevealScript script,
                                                 double readTime) {
  co_await Beat(readTime);
  co_await RevealSideBet(std::move(reveal), std::move(script));
  _cardController.ClearMarks();
  _userHandRankItem.Dissmiss();
}

void HighCardFlushSceneController::ShowUserFlush(const HighCardFlushCardHand& hand) {
  _cardController.MarkUser(IdsOf(hand.HighestFlush()), true);
  _userHandRankItem.ShowHighCardFlushRank(hand);
}

void HighCardFlushSceneController::ShowRating(const MisStudFlushRushResult& rating) {
  _cardController.MarkUser(rating.listHighestCardId, rating.payOutRate >= 0);
  _userHandRankItem.ShowFlushRushRank(rating.winType,
                                      static_cast<int>(rating.listHighestCardId.size()));
}

void HighCardFlushSceneController::ReportHands() {
  using Kind = StatReportHighCardFlush::HandType;
  const CardIds cards = _server.PlayerCards();
  const int variant = static_cast<int>(_server.Variant());
  auto& stats = StatController::HighCardFlush();
  stats.ReportHighHand(static_cast<int>(CardUtils::FindListHighestFlush(cards).size()), variant,
                       Kind::Flush);
  stats.ReportHighHand(static_cast<int>(CardUtils::FindListHighestStraight(cards, false).size()),
                       variant, Kind::Straight);
  stats.ReportHighHand(static_cast<int>(CardUtils::FindListHighestStraight(cards, true).size()),
                       variant, Kind::StraightFlush);
}

// A folded hand closes as any other: its advert, and the automatic rebet. The cards leave with
// their marks and names, which go once the felt is clear.
Sequence HighCardFlushSceneController::FinishHand(Spots spots) {
  Collect(spots);
  co_await _cardController.AnimMoveAllCardToPot();
  _cardController.ClearMarks();
  _qualifiedText.Dissmiss();
  HideHandRanks();
  _gameResultPanel.HideAll();
  MoveTrailTo(Ante);
  _payoutPanel.ResetHightLight();
  co_await Beat(0.2);
  CloseRound({.bannerFades = true});
}

}  // namespace quenby
