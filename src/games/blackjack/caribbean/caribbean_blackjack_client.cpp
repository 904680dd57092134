#include "games/blackjack/caribbean/caribbean_blackjack_client.h"

#include <algorithm>
#include <map>

#include "app/catalogue/game_type.h"
#include "app/text/hand_text.h"
#include "cards/card_hand_ranker.h"
#include "engine/core/random.h"
#include "games/blackjack/shared/blackjack_hand_stats.h"
#include "stats/stat_controller.h"
#include "table/chips/chip_mover.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum CaribbeanSpot;
using enum CardHandCompareResult;
using enum RevealStep;

constexpr GameType GAME = GameType::CARIBBEAN_BLACKJACK;

const BaseChipController::SpotNames SPOTS{{Hand1, "hand1Spot"},   {Hand2, "hand2Spot"},
                                          {Split3, "split3Spot"}, {Split4, "split4Spot"},
                                          {Split5, "split5Spot"}, {Split6, "split6Spot"},
                                          {Poker, "pokerSpot"},   {Insurrance, "insuranceSpot"}};

std::string PokerHandName(CaribbeanPokerHand hand) {
  constexpr const char* NAMES[] = {"Royal Flush",      "Straight Flush", "Four of a Kind",
                                   "Full House",       "Flush",          "Straight",
                                   "Three of a Kind",  "Two Pair",       "Pair of 10s to Aces",
                                   "Pair of 2s to 9s", "High Card"};
  return NAMES[static_cast<int>(hand)];
}

// clang-format off
// The hand's name shows first, then, after the pay row lights, what it came to.
const RevealScript POKER_REVEAL{
    .won = {{ShowText, 1.8}, {ShowWinPanel}, {PayBeside, 1}, {Sweep, 0.95}, {HideText},
            {HideWinPanel}},
    .lost = {{ShowText, 1.05}, {Sweep, 0.85}, {HideText}},
    .pushed = {{ShowText, 1}, {Sweep, 0.85}, {HideText}}};
// A bet that does not win shows the hand's name alone for this long before it says what came of it.
constexpr double NAME_ALONE = 1.95;
constexpr int LARGEST_PILED_PAY = 18;
// clang-format on

}  // namespace

CaribbeanBlackjackClient::CaribbeanBlackjackClient(Node node)
    : SpotTableScene(node),
      _jackPotController(Find("jackpotPanel"), GAME),
      _chipController(node, SPOTS),
      _cardController(node, {"hand1Cards", "hand2Cards", "split3Cards", "split4Cards",
                             "split5Cards", "split6Cards"}),
      _pokerPays(_payoutPanel, "Poker Bet", CARIBBEAN_POKER_PAYS, PokerHandName, "High Card") {
  _settingPanel.Add(SharedOptions::Jackpot());
  _pokerPays.Item(CaribbeanPokerHand::LowPair).SetPayText("Push");
  SetController(_server, _settingPanel, &_chipController, &_jackPotController, &_cardController);
  // The insurance, and the hands' stakes taken back, leave as one pile. A settled hand's chips
  // leave as a count runs over a second, the poker bet's over two on their way to the player.
  std::map<SpotId, BaseChipController::PileMoves::Count> counted{{Poker, {.toPlayer = 2}}};
  for (const SpotId hand : {Hand1, Hand2, Split3, Split4, Split5, Split6}) counted[hand] = {};
  _chipController.SetPileMoves({.toDealer = {Insurrance},
                                .toPlayer = {Insurrance},
                                .clears = {Hand1, Hand2},
                                .counted = std::move(counted)});
  // The first hand of a split takes the bet over as one stack, unheard, over a chip's flight.
  for (const SpotId hand : {Split3, Split5}) _chipController[hand].SetPace(BetPace::AllTogether(1));
  _cardController.SetClosesUpAtCardPace(true);
  _cardController.SetDealerCardLandsInPlace(true);
  _cardController.SetBustedTintAtTablePace(true);
  Pace({&_cardController, &_dealerHandRank, &_dealerTextAnim});
  // Its opening lets a frame pass before its first pause, and its hands' markings come up from
  // there.
  _opening.framesFirst = 1;
  _opening.trail = Opening::Trail::AtStart;
  // The wager reads in full up to 99,999, and a quick slide clicks at most every tenth.
  _pokerSlider.ShowNormalAmount();
  _pokerSlider.LimitTypingSound(0.1);
}

BettingPlan CaribbeanBlackjackClient::GetBettingPlan() const {
  return {.phases = {{Hand1, "Ante", 0, true, {Hand2}},
                     {.spot = Poker,
                      .name = "Poker",
                      .lastBetSlot = 1,
                      // The wallet keeps the bet on a hand alone; the poker bet's last stake
                      // lasts the visit.
                      .storesLastBet = false,
                      .firstRebetFollowsAnte = true,
                      .onSlider = true}},
          .askDelay = 0.15,
          .dealDelay = 0.5,
          // Rebet deals at once.
          .rebetDelay = 0,
          .speedAtRebet = true};
}

// The two hands' markings start to come up as the table starts, and with the chip bar take a
// second of their own to come up fully, whatever the speed.
void CaribbeanBlackjackClient::MarkOpeningSpot() {
  for (const SpotId hand : {Hand1, Hand2}) {
    const Node place = Chips()[hand].Place();
    place.SetAlpha(0);
    Fade(place, 1, GetGameSpeed());
  }
  After(_opening.beforeChips, [this] {
    for (const SpotId hand : {Hand1, Hand2}) Fade(Chips()[hand].Place(), 1, 1);
  });
}

void CaribbeanBlackjackClient::ShowSlider(std::optional<Decimal> most,
                                          std::optional<Decimal> value) {
  _pokerPanel.SetActive(most.has_value());
  if (most) _pokerSlider.InitThenShow(0, *most, value.value_or(Decimal()));
}

Sequence CaribbeanBlackjackClient::AnimStartGame(CaribbeanDeal deal) {
  _doubledPots.clear();
  _cardController.AnimDeal({{0, deal.listCardHand1}, {1, deal.listCardHand2}}, deal.listDealerCard,
                           1);
  co_await Beat(1.856);
  co_await AnimWinJackpot();
  co_await AnimPokerBet(deal.poker);

  const BlackjackHandRank hand1 = CaribbeanBlackjackServer::CalculateRank(deal.listCardHand1);
  const BlackjackHandRank hand2 = CaribbeanBlackjackServer::CalculateRank(deal.listCardHand2);
  ShowRank(1, hand1);
  ShowRank(2, hand2);
  ShowPot(1);
  co_await Beat(0.75);
  if (hand1.isBlackjack) {
    co_await Beat(0.65);
    ShowPot(2);
    // Two blackjacks are settled at once, without a look under the dealer's card.
    if (hand2.isBlackjack) {
      Proceed();
      co_return;
    }
  }
  if (deal.isDealerHaveAce && _server.GetStage() == Stage::Insurrance) {
    co_await AskInsurrance();
  } else if (deal.isDealerHaveTen) {
    co_await AnimDealerCheck(deal.isDealerHaveBlackjack);
  } else {
    co_await Beat(0.5);
  }
  Proceed();
}

// One pile for each time the hand pays the bet; past the small pays, for each bet on a hand won.
int CaribbeanBlackjackClient::PokerWinPiles(const CaribbeanPokerResult& poker) const {
  Decimal factor = CARIBBEAN_POKER_PAYS.Pay(poker.kind);
  const Decimal perHand = GetRound().StakeOn(Hand1);
  if (factor > LARGEST_PILED_PAY && perHand > 0) factor = (poker.winMoney / perHand).Ceiling();
  return static_cast<int>(std::max<int64_t>(factor.ToInt64(), 1));
}

Sequence CaribbeanBlackjackClient::AnimPokerBet(CaribbeanPokerResult poker) {
  if (poker.betMoney == 0) co_return;
  const bool isWin = poker.winMoney > 0;
  if (isWin) StatController::CaribbeanBlackjack().ReportBiggestWin(poker.winMoney, 0);
  // The hand's five cards: the first hand's, the second's, and the dealer's up card.
  CardIds cards = _server.GetListUserCard(1);
  for (const int id : _server.GetListUserCard(2)) cards.push_back(id);
  cards.push_back(_server.GetListDealerCard().front());
  co_await _cardController.AnimShowHandOnTable(
      cards, CardHandRanker::GetHighestCards(poker.hand.GetListCardID(), poker.hand), isWin);
  // Only a paying hand lights its row.
  if (isWin) After(0.95 * _speed, [this, kind = poker.kind] { _pokerPays.ShowHightLight(kind); });
  const std::string name = Utility::GetRankStringFromInt(poker.hand.HandRank());
  if (!isWin) {
    poker.isPush ? _miscController.ShowPushObject(name) : _miscController.ShowNoWinObject(name);
    co_await Beat(NAME_ALONE);
  }
  const SideBetReveal reveal{.spot = Poker,
                             .wonText = name,
                             .lostText = name + ": no poker win",
                             .amount = poker.winMoney,
                             .pushedText = name + ": push",
                             .piles = PokerWinPiles(poker),
                             .payTime = 0.2,
                             .pileGap = 0.2};
  co_await RevealSideBet(reveal, POKER_REVEAL);
  _cardController.AnimDismissHandOnTable(cards);
  _payoutPanel.ResetHightLight();
  co_await Beat(2.2);
}

Sequence CaribbeanBlackjackClient::AskInsurrance() {
  _dealerTextAnim.ShowCustomTextAnim1("Dealer have ace!", 2);
  co_await Beat(1);
  _insurrance.reset();
  // Taken only where the bankroll covers a whole bet on a hand.
  _buttonController.ShowInsurrance(
      _server.GetInsurranceMoney(), [this](bool isBet) { _server.RequestInsurranceBet(isBet); },
      GetRound().StakeOn(Hand1));
  WaitUntil answered([this] { return _insurrance.has_value(); });
  co_await answered;

  const CaribbeanInsurrance answer = *_insurrance;
  const Spots insurance{Insurrance};
  if (answer.isBetInsurrance) {
    ShowRaise(Insurrance);
    co_await Beat(0.5);
  }
  co_await AnimDealerCheck(answer.isDealerHaveBlackjack, true);
  if (!answer.isBetInsurrance) co_return;
  // Its winnings join it, and 0.75 s later it all goes home.
  if (answer.isDealerHaveBlackjack) {
    Chips().AddChipWin(Insurrance, GetRound()[Insurrance].Net());
    co_await Beat(0.75);
  }
  Collect(insurance);
  co_await Beat(answer.isDealerHaveBlackjack ? 0.6 : 0.5);
}

Sequence CaribbeanBlackjackClient::AnimInsurrance(CaribbeanInsurrance answer) {
  _insurrance = answer;
  co_return;
}

Sequence CaribbeanBlackjackClient::AnimDealerCheck(bool isBlackjack, bool isAfterInsurrance) {
  // After the insurance the look is typed at the table's pace over again.
  _dealerTextAnim.ShowCustomTextAnim1("Checking for blackjack", isAfterInsurrance ? 2 / _speed : 2);
  co_await Beat(0.5);
  _cardController.AnimateCheckBjDealer(isBlackjack);
  co_await Beat(1.85);
  if (isBlackjack && !isAfterInsurrance) {
    // Found under a ten, the blackjack is told by the dealer's own label.
    co_await Beat(0.35);
    _dealerTextAnim.Dissmiss();
    _dealerHandRank.ShowBlackjackRank(_server.GetResult().dealerHandRank, false, GAME);
    co_return;
  }
  if (isBlackjack) {
    co_await Beat(0.35);
    _dealerTextAnim.ShowCustomTextAnim1("Blacjack", 2);
    co_await Beat(0.5);
    co_return;
  }
  _dealerTextAnim.ShowCustomTextAnim1("No Blacjack", 2);
  co_await Beat(isAfterInsurrance ? 0.5 : 0.85);
  _dealerTextAnim.Dissmiss();
  if (!isAfterInsurrance) co_await Beat(0.5);
}

void CaribbeanBlackjackClient::Proceed() {
  if (_server.GetStage() == Stage::Over) {
    AnimGameResult();
    return;
  }
  ShowPot(_server.GetCurrentPot());
  _buttonController.ShowFlopButton(_server.GetListAvailableAction(),
                                   _server.GetCost(BlackjackAction::Double));
}

void CaribbeanBlackjackClient::ShowPot(int pot) {
  MoveTrailTo(SpotId(pot));
  HighlightHand(_betInfo, pot - CARIBBEAN_FIRST_POT);
}

Sequence CaribbeanBlackjackClient::AnimHit(CaribbeanCard card) {
  _cardController.DealUserCard(card.pot - 1, card.cardID);
  co_await Beat(1.35);
  ShowRank(card.pot, card.rank);
  co_await Beat(0.65);
  co_await ProceedFrom(card.pot, 0.25);
}

Sequence CaribbeanBlackjackClient::AnimDouble(CaribbeanCard card) {
  _doubledPots.insert(card.pot);
  // The double stands in a stack of its own beside the hand's bet.
  const SpotId spot(card.pot);
  Chips().AddChipStacks(spot, GetRound().StakeOn(spot) - Chips()[spot].Money(), 1);
  UpdateBettingUI();
  co_await Beat(0.75);
  _cardController.DealUserCard(card.pot - 1, card.cardID);
  co_await Beat(1.35);
  ShowRank(card.pot, card.rank);
  co_await Beat(0.65);
  co_await ProceedFrom(card.pot, 0.5);
}

Sequence CaribbeanBlackjackClient::ProceedFrom(int pot, double pause) {
  if (_server.GetStage() == Stage::Playing && _server.GetCurrentPot() != pot) {
    MoveTrailTo(SpotId(_server.GetCurrentPot()));
    co_await Beat(pause);
  }
  Proceed();
}

Sequence CaribbeanBlackjackClient::AnimSplit(CaribbeanSplit split) {
  Label(split.pot).Hide();
  Fade(Chips()[SpotId(split.pot)].Place(), 0, _speed);
  for (const int pot : {split.firstPot, split.secondPot})
    Fade(Chips()[SpotId(pot)].Place(), 1, _speed);
  Chips().MoveBet(SpotId(split.pot), SpotId(split.firstPot));
  MarkShown(SpotId(split.pot));
  ShowRaise(SpotId(split.secondPot));
  if (split.isAceSplit && split.pot == 2) {
    _trail.Dissmiss();
  } else {
    MoveTrailTo(SpotId(split.isAceSplit ? 2 : split.firstPot));
  }
  AnimSplitCards(split);
  co_await Beat(3);
  if (_server.GetStage() == Stage::Over && split.isAceSplit) co_await Beat(1.5);
  if (_server.GetStage() == Stage::Playing) {
    // Two split hands of 21 stand at once, and play goes on to the second hand as after a stand.
    const int pot = _server.GetCurrentPot();
    const bool isPastSplit = pot != split.firstPot && pot != split.secondPot;
    ShowPot(pot);
    co_await Beat(isPastSplit && !split.isAceSplit ? 0.3 : 0.25);
  }
  Proceed();
}

Sequence CaribbeanBlackjackClient::AnimSplitCards(CaribbeanSplit split) {
  _cardController.AnimSplitCard(split.pot - 1, split.firstPot - 1, split.secondPot - 1, 0.2, true);
  co_await Wait(0.2);
  co_await Beat(0.5);
  _cardController.DealUserCard(split.firstPot - 1, split.listCardFirst[1]);
  co_await Beat(1);
  ShowRank(split.firstPot, CaribbeanBlackjackServer::CalculateRank(split.listCardFirst, true));
  _cardController.DealUserCard(split.secondPot - 1, split.listCardSecond[1]);
  co_await Beat(1);
  ShowRank(split.secondPot, CaribbeanBlackjackServer::CalculateRank(split.listCardSecond, true));
}

// The pause keeps a second tap on Stand from falling on the next hand.
Sequence CaribbeanBlackjackClient::AnimStand(int) {
  if (_server.GetStage() == Stage::Playing) {
    MoveTrailTo(SpotId(_server.GetCurrentPot()));
    co_await Beat(0.3);
  }
  Proceed();
}

// Busts go first, then the dealer plays; the hands that lost or drew are settled before those that
// won, whose amounts add up on the win panel. The money panels keep every hand's stake and result
// until the table is cleared.
Sequence CaribbeanBlackjackClient::AnimGameResult() {
  const CaribbeanResult round = _server.GetResult();
  StatReportBlackjack& stats = StatController::CaribbeanBlackjack();
  _trail.Dissmiss();
  for (BlackjackBetInfoPanel& label : _betInfo) label.ShowActivePot();
  for (const BlackjackPotResult& hand : round.listPotResult) {
    if (!hand.isBust) continue;
    ReportHandResult(stats, 0, BlackjackResult::LOSE);
    SweepChips({SpotId(hand.pot)});
    co_await Beat(0.5);
    // The busted hand's spot fades from the felt, at its own pace.
    Fade(Chips()[SpotId(hand.pot)].Place(), 0, 1);
    co_await Beat(0.5);
  }
  const bool isAnyHandLive =
      std::ranges::any_of(round.listPotResult, [](const auto& hand) { return !hand.isBust; });
  if (isAnyHandLive && !round.dealerHandRank.isBlackjack) {
    co_await AnimDealerPlay();
  } else if (!_cardController.IsDealerCardShown() && round.dealerHandRank.isBlackjack) {
    // A blackjack that no look has turned is shown before the hands that it beats or ties.
    _cardController.ShowDealer2ndCard();
    _dealerHandRank.ShowBlackjackRank(round.dealerHandRank, false, GAME);
    co_await Beat(1);
  }
  co_await Beat(0.5);

  Decimal shownTotal;
  for (const bool isWinPass : {false, true}) {
    for (const BlackjackPotResult& hand : round.listPotResult) {
      if (hand.isBust || (hand.potWinMoney > 0) != isWinPass) continue;
      const SpotId spot(hand.pot);
      stats.ReportRound(0);
      co_await PayHand(hand);
      Label(hand.pot).ShowWinLose(hand.compareResult);
      if (hand.potWinMoney > 0) {
        shownTotal += hand.potWinMoney + hand.potBetMoney;
        _miscController.ShowTempWinObject(hand.potWinMoney + hand.potBetMoney);
        co_await Beat(0.35);
        _miscController.ShowWinPanel(shownTotal);
        co_await Beat(0.85);
      }
      co_await Beat(0.5);
      if (hand.compareResult == BlackjackResult::WIN) stats.ReportWin(0);
      if (hand.compareResult == BlackjackResult::LOSE) stats.ReportLose(0);
      if (hand.compareResult == BlackjackResult::DRAW) stats.ReportDraw(0);
      SweepChips({spot});
      co_await Beat(1.15);
    }
  }
  co_await Beat(1);
  co_await _cardController.AnimMoveAllCardToPot();
  for (BlackjackBetInfoPanel& label : _betInfo) label.Hide();
  _dealerHandRank.Dissmiss();
  // The win panel fades out as the table is cleared, its total counting down.
  _miscController.AnimReset();
  co_await Beat(0.85);
  _dealerTextAnim.Dissmiss();
  // The two hands' markings come back for the next round, over a second, and the split hands' go.
  for (int pot = CARIBBEAN_FIRST_POT; pot <= CARIBBEAN_LAST_POT; ++pot) {
    Fade(Chips()[SpotId(pot)].Place(), IsCaribbeanSplitPot(pot) ? 0 : 1, _speed);
  }
  CloseRound();
}

// A hand's win waits a frame before its piles leave the tray.
Sequence CaribbeanBlackjackClient::PayHand(BlackjackPotResult hand) {
  co_await NextFrame();
  const SpotId spot(hand.pot);
  const int piles = _doubledPots.contains(hand.pot) ? 3 : 1;
  for (int pile = 0; pile < piles; ++pile) {
    if (hand.potWinMoney > 0) Chips().AddChipWin(spot, hand.potWinMoney / piles);
    if (piles > 1) co_await Beat(0.2);
  }
  co_await Beat(0.55);
}

Sequence CaribbeanBlackjackClient::AnimDealerPlay() {
  const CardIds& cards = _server.GetResult().listDealerCard;
  _cardController.ShowDealer2ndCard();
  co_await Beat(0.6);
  _dealerHandRank.ShowBlackjackRank(CaribbeanBlackjackServer::CalculateRank({cards[0], cards[1]}),
                                    false, GAME);
  co_await Beat(1);
  for (size_t i = 2; i < cards.size(); ++i) {
    _cardController.DealDealerCard(cards[i]);
    co_await Beat(0.6);
    const CardIds dealt(cards.begin(), cards.begin() + i + 1);
    _dealerHandRank.ShowBlackjackRank(CaribbeanBlackjackServer::CalculateRank(dealt), false, GAME);
    co_await Beat(0.7 + Random::Range(0.3, 0.6));
  }
}

// A bust is counted by its label, and its cards are coloured as out of play.
void CaribbeanBlackjackClient::ShowRank(int pot, const BlackjackHandRank& rank) {
  Label(pot).Show(rank, GAME);
  _cardController.ShowIfBusted(pot - 1, rank);
}

}  // namespace quenby
