// The ways in which a Spanish 21 round ends. Each finishes in the one clean-up.
#include <algorithm>

#include "app/sound/sound_manager.h"
#include "engine/core/random.h"
#include "games/blackjack/shared/blackjack_hand_stats.h"
#include "games/blackjack/spanish21/spanish21_scene_controller.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum Spanish21BetingPhase;
using enum CardHandCompareResult;

// The engine settles a surrendered hand as a push of what is left of it, after half the stake came
// back; the hand itself is lost.
BlackjackResult ResultOf(const BlackjackPotResult& pot) {
  return pot.isSurrender ? BlackjackResult::LOSE : pot.compareResult;
}

// What is announced over the table when a hand wins one of the 21 bonuses.
const std::map<Spanish21BonusType, const char*> BONUS_BANNERS{
    {Spanish21BonusType::FiveCard21, "5 cards 21\npay 3 to 2"},
    {Spanish21BonusType::SixCard21, "6 cards 21\npay 2 to 1"},
    {Spanish21BonusType::SevenCard21, "7 cards 21\npay 3 to 1"},
    {Spanish21BonusType::MixedSuit678, "6,7,8 mixed suit\npay 3 to 2"},
    {Spanish21BonusType::SameSuit678, "6,7,8 same suit\npay 2 to 1"},
    {Spanish21BonusType::Spades678, "6,7,8 of spades\npay 3 to 1"},
    {Spanish21BonusType::MixedSuit777, "7,7,7 mixed suit\npay 3 to 2"},
    {Spanish21BonusType::SameSuit777, "777 same suit\npay 2 to 1"},
    {Spanish21BonusType::Spades777, "7,7,7 of spades\npay 3 to 1"},
    {Spanish21BonusType::Suited777Dealer7, "7,7,7 suited and dealer's up card 7\npay 200 to 1"},
};

constexpr double PUSH_SHOWN = 1.5;
// The dealer's push comes and goes slowly, on the no-win banner.
constexpr double PUSH_FADE = 2;
constexpr double BONUS_SHOWN = 1.18;
// A bonus's banner fades out as it goes.
constexpr double BONUS_FADE = 0.5;
// A suited natural's words stand this long, and the hand is paid this long after they come.
constexpr double SUITED_SHOWN = 2;
constexpr double SUITED_PAUSE = 1;
// The Super Bonus is laid in this many equal piles, one after another.
constexpr int SUPER_BONUS_PILES = 10;
constexpr double SUPER_BONUS_PILE_GAP = 0.1;
// A doubled hand's piles come one after another.
constexpr double TIME_BETWEEN_PILES = 0.2;

}  // namespace

// Busted hands go first, then the dealer and the bets that wait on the dealer's cards; then each
// hand in turn says how it came out, its winnings adding up on the win panel.
Sequence Spanish21SceneController::AnimEndGame() {
  const Spanish21Result& result = _server.GetResult();
  _buttons.HideAll();
  _trail.Dissmiss();
  for (BlackjackBetInfoPanel& label : _potRank) label.ShowActivePot();
  for (const int pot : _server.GetListPlayingPot()) {
    co_await AnimAcesJackpot(pot, _server.GetListUserCard(pot));
  }
  // Unless a second chance keeps them in.
  for (const BlackjackPotResult& pot : result.pots) {
    if (!pot.isBust || pot.isSurrender || result.secondChance.contains(pot.pot)) continue;
    SweepChips({Spanish21Spot::BetOf(pot.pot), Spanish21Spot::DoubleOf(pot.pot)});
    co_await Beat(0.5);
    FadeHandSpot(pot.pot, 0);
    co_await Beat(0.5);
  }
  ReportHands(result);
  co_await AnimDealerTurn();
  co_await AnimOwnSideBet(Caribbean21Insurance, 0, result.caribbean21Insurance.winMoney > 0);
  if (result.isDealerPush22) co_await AnimDealerPush("Dealer pushes on 22");
  co_await AnimSideBet(_payoutTable, Bonus16, result.bonus16.dealerCardCount);
  if (result.isDealerPush16) co_await AnimDealerPush("Dealer pushes on 16");
  co_await AnimWaitingJackpots();
  co_await Beat(0.5);

  Decimal shownTotal;
  for (const BlackjackPotResult& pot : result.pots) {
    const bool isOut = (pot.isBust || pot.isSurrender) && !result.secondChance.contains(pot.pot);
    if (isOut) continue;
    const Spots spots{Spanish21Spot::BetOf(pot.pot), Spanish21Spot::DoubleOf(pot.pot)};
    const Decimal won = WinOf(pot);
    _potRank[pot.pot].ShowWinLose(pot.compareResult);
    if (won > 0) co_await AnimBonusOf(pot);
    if (won > 0 && !pot.isSurrender) {
      shownTotal += won + pot.potBetMoney;
      if (!IsAnnouncedSuited(pot)) _miscController.ShowTempWinObject(won + pot.potBetMoney);
      // The winnings follow a frame later, on the hand's chips of that moment.
      co_await NextFrame();
      // The house takes back the tokens it stood for the hand before it pays.
      if (_chipController.MoveFreeTokensToDealer(
              {_chipController[spots[0]].Place(), _chipController[spots[1]].Place()})) {
        co_await Beat(0.5);
      }
      if (pot.superBonusMoney > 0) {
        co_await PaySuperBonus(pot.superBonusMoney, spots[0]);
      } else if (_chipController[spots[1]].StackMoney().size() > 1) {
        co_await PayMainHandDoubles();
      } else if (GetRound().StakeOn(spots[1]) > 0) {
        co_await PayWins(spots);
      } else {
        // A hand that was not doubled has its win panel as its winnings set off.
        _chipController.AddChipWin(spots[0], GetRound()[spots[0]].Net());
      }
      _miscController.ShowWinPanel(shownTotal);
      co_await Beat(0.85);
    }
    co_await Beat(0.5);
    if (pot.compareResult != BlackjackResult::WIN) SweepChips(spots);
    co_await Beat(1.05);
    HideBonusBanner();
  }
  if (result.isDealerPush22 || result.isDealerPush16) _miscController.HideNoWinObject(PUSH_FADE);
  if (result.isDealerPush16) co_await Beat(PUSH_SHOWN);
  co_await Beat(1);
  SweepChips(HandSpots());
  co_await CleanUp();
}

// The dealer plays on screen against a hand still in play, or where a second chance waits on the
// dealer's total. Otherwise the hole card is turned for the bets that need it, or if the player
// always wants to see it.
Sequence Spanish21SceneController::AnimDealerTurn() {
  const Spanish21Result& result = _server.GetResult();
  const bool isDoubleExposure = _server.GetVariant() == BlackjackVariant::DoubleExposure;
  const bool isAnyHandLive = std::ranges::any_of(result.pots, [](const BlackjackPotResult& pot) {
    return !pot.isSurrender && !pot.isBust && !pot.isBlackjack;
  });
  const bool isLone21 = result.pots.size() == 1 && result.pots.front().is21;
  const CardIds& cards = result.listDealerCard;
  const CardIds firstTwo(cards.begin(), cards.begin() + 2);
  const int matchDown = static_cast<int>(result.matchDealerDown.winType);

  if ((isAnyHandLive && !result.dealerHand.isBlackjack && !isLone21) ||
      !result.secondChance.empty()) {
    if (!isDoubleExposure) co_await AnimShowHoleCard();
    co_await AnimSideBet(_payoutTable, MatchDealerDown, matchDown);
    if (!isDoubleExposure) {
      ShowDealerRank(_server.CalculateRank(firstTwo, false, 0));
      co_await Beat(1);
    }
    co_await AnimDealerDraws(cards, !result.secondChance.empty());
    co_await AnimBustAndPush22();
    co_return;
  }
  bool isHoleCardWanted = _server.GetSettings().enableAlwayShowDealerCard;
  for (const Spanish21BetingPhase bet : {MatchDealerDown, Bonus16, BetTheBust, Push22}) {
    isHoleCardWanted |= GetRound().StakeOn(bet) > 0;
  }
  if (!isHoleCardWanted) {
    co_await AnimOwnSideBet(Push22, 0, result.push22.winMoney > 0);
    co_return;
  }
  if (!isDoubleExposure) {
    co_await AnimShowHoleCard();
    if (!result.dealerHand.isBlackjack) {
      ShowDealerRank(_server.CalculateRank(firstTwo, false, 0));
      co_await Beat(0.9);
    }
    // A Push 22 bet draws on for the dealer who had no need to.
    if (GetRound().StakeOn(Push22) > 0)
      co_await AnimDealerDraws(result.push22.listDealerCard, true);
  }
  co_await AnimSideBet(_payoutTable, MatchDealerDown, matchDown);
  co_await AnimBustAndPush22();
}

Sequence Spanish21SceneController::AnimBustAndPush22() {
  const Spanish21Result& result = _server.GetResult();
  // A loss lights the row of the up card that the dealer stood on.
  const int upCard = BlackjackHandRanker::GetPointOfCard(_server.GetListDealerCard()[0]) - 1;
  co_await AnimOwnSideBet(BetTheBust, upCard, result.betTheBust.winMoney > 0);
  co_await AnimOwnSideBet(Push22, 0, result.push22.winMoney > 0);
}

Sequence Spanish21SceneController::AnimShowHoleCard() {
  if (!_cardController.HasHoleCard()) {
    co_await _cardController.LayHoleCard(_server.GetListDealerCard().at(1));
  } else {
    _cardController.ShowDealer2ndCard();
  }
  co_await Beat(0.9);
}

// The dealer's cards past the first two, each followed by the total so far and a pause of its own.
Sequence Spanish21SceneController::AnimDealerDraws(CardIds dealerCards, bool isForceShowPoint) {
  for (size_t i = 2; i < dealerCards.size(); ++i) {
    _cardController.DealDealerCard(dealerCards[i]);
    ShowShoe();
    co_await Beat(0.8);
    const CardIds dealt(dealerCards.begin(), dealerCards.begin() + i + 1);
    _dealerHandRank.ShowBlackjackRank(_server.CalculateRank(dealt, false, 0), false, _gameType,
                                      isForceShowPoint);
    co_await Beat(0.7 + Random::Range(0.3, 0.6));
  }
}

// What each hand came to, each a round of its own. The decisions were counted as they were taken.
void Spanish21SceneController::ReportHands(const Spanish21Result& result) const {
  using Report = void (StatReportBlackjack::*)(int);
  static const std::map<BlackjackResult, Report> AFTER_DOUBLE{
      {BlackjackResult::WIN, &StatReportBlackjack::ReportWinAfterDouble},
      {BlackjackResult::LOSE, &StatReportBlackjack::ReportLoseAfterDouble},
      {BlackjackResult::DRAW, &StatReportBlackjack::ReportPushAfterDouble}};
  StatReportBlackjack& stats = StatController::Spanish21();
  const int variant = static_cast<int>(_server.GetVariant());
  // Blackjack Switch deals its two hands, and only what they split into came from a split.
  const int firstSplitPot = _server.GetVariant() == BlackjackVariant::BlackjackSwitch ? 3 : 1;
  for (const BlackjackPotResult& pot : result.pots) {
    if (pot.isSurrender) stats.ReportSurrender(variant);
    ReportHandResult(stats, variant, ResultOf(pot));
    if (pot.pot >= firstSplitPot) stats.ReportHandsAfterSplit(variant);
    const bool isDoubled = _server.IsThisPotDoubled(pot.pot);
    if (pot.isBust) {
      stats.ReportBusted(variant);
      if (isDoubled) stats.ReportDoubleBusted(variant);
    } else if (pot.isBlackjack) {
      stats.ReportBlackjack(variant);
    } else {
      stats.ReportHandPoint(variant, pot.handPoint);
    }
    // A hand given up has no result after its double.
    if (isDoubled && !pot.isSurrender) (stats.*AFTER_DOUBLE.at(pot.compareResult))(variant);
  }
  if (result.dealerHand.isBlackjack) stats.ReportDealerBlackjack(variant);
}

Sequence Spanish21SceneController::AnimDealerPush(std::string text) {
  SoundManager::PlayDrawSound();
  _miscController.ShowNoWinObject(text, PUSH_FADE);
  co_await Beat(PUSH_SHOWN);
}

// A bonus that won is announced by its banner, and a hand paid two to one or more by its winnings,
// whatever else it won; either with the sound of its size.
Sequence Spanish21SceneController::AnimBonusOf(BlackjackPotResult pot) {
  const Decimal won = WinOf(pot);
  const auto banner = BONUS_BANNERS.find(pot.bonus21Type);
  const bool hasBanner = banner != BONUS_BANNERS.end();
  const bool isAnnounced = IsAnnouncedSuited(pot);
  if (pot.isSurrender || won <= 0 || (!hasBanner && !isAnnounced)) co_return;
  SoundManager::PlayWinSoundEffect(GetWinTier(won + pot.potBetMoney));
  // A bonus's banner stands until the hand has been paid; the words of the winnings go by
  // themselves.
  if (hasBanner) {
    ShowBonusBanner(banner->second);
    co_await Beat(BONUS_SHOWN);
  }
  if (isAnnounced) {
    _miscController.ShowTextWin("Suited Blackjack \n" + won.ToString(), SUITED_SHOWN);
    co_await Beat(SUITED_PAUSE);
  }
}

void Spanish21SceneController::ShowBonusBanner(std::string_view text) {
  _bonusBanner.SetAlpha(0);
  _bonusBanner.SetText(text);
  _bonusBanner.SetActive(true);
  Fade(_bonusBanner, 1, BONUS_FADE * _speed);
}

void Spanish21SceneController::HideBonusBanner() {
  if (!_bonusBanner.IsActive()) return;
  Fade(_bonusBanner, 0, BONUS_FADE * _speed).Then([banner = _bonusBanner] {
    banner.SetActive(false);
  });
}

Decimal Spanish21SceneController::WinOf(const BlackjackPotResult& pot) {
  return pot.superBonusMoney != 0 ? pot.superBonusMoney : pot.potWinMoney;
}

// The bonus stands in ten piles of a tenth each beside the bet, after whatever the hand won
// besides it; they go home with the bet.
Sequence Spanish21SceneController::PaySuperBonus(Decimal bonus, SpotId spot) {
  const Decimal handWin = GetRound()[spot].Net() - bonus;
  if (handWin > 0) _chipController.AddChipWin(spot, handWin);
  for (int pile = 0; pile < SUPER_BONUS_PILES; ++pile) {
    _chipController.AddChipWinStack(spot, bonus / SUPER_BONUS_PILES);
    co_await Beat(SUPER_BONUS_PILE_GAP);
  }
}

Sequence Spanish21SceneController::PayMainHandDoubles() {
  const SpotId bet = Spanish21Spot::BetOf(0);
  const SpotId doubles = Spanish21Spot::DoubleOf(0);
  if (const Decimal won = GetRound()[bet].Net(); won > 0) {
    _chipController.AddChipWin(bet, won);
    co_await Beat(TIME_BETWEEN_PILES);
  }
  const Decimal won = GetRound()[doubles].Net();
  const std::vector<Decimal> stacks = _chipController[doubles].StackMoney();
  const Decimal staked = _chipController[doubles].Money();
  if (won <= 0 || staked <= 0) co_return;
  Decimal laid;
  for (size_t stack = 0; stack < stacks.size(); ++stack) {
    const Decimal share = stack + 1 == stacks.size() ? won - laid : won * stacks[stack] / staked;
    laid += share;
    _chipController.AddChipWinStack(doubles, share);
    co_await Beat(TIME_BETWEEN_PILES);
  }
}

// A hand paid two to one or more is announced as the suited natural is, with its winnings.
bool Spanish21SceneController::IsAnnouncedSuited(const BlackjackPotResult& pot) const {
  return pot.potBetMoney > 0 && WinOf(pot) >= pot.potBetMoney * 2;
}

Sequence Spanish21SceneController::AnimOwnSideBet(Spanish21BetingPhase bet, int row, bool won) {
  const int caption = bet == AcePlus ? row : static_cast<int>(won);
  auto lightRow = [this, bet, row, won] { _payRows.ShowHightLightSideBet(bet, row, won); };
  if (bet == Caribbean21Insurance) return AnimCaribbean21Insurance(won);
  // Push 22 has no pay row to light, and goes on once its caption has come.
  if (bet == Push22) {
    SideBetPace pace = _sideBetPace;
    pace.shown = pace.rowLit;
    return AnimSideBet([] {}, bet, caption, pace);
  }
  return AnimSideBet(lightRow, bet, caption);
}

Sequence Spanish21SceneController::AnimCaribbean21Insurance(bool won) {
  const bool isInsured = _server.GetVariant() == BlackjackVariant::Caribbean21 &&
                         GetRound().StakeOn(Caribbean21Insurance) >= 1;
  if (!isInsured) {
    _showsCaribbean21Insurance = false;
    ShowSideSpots();
    co_return;
  }
  // The insurance has no pay row, and is read longer before its chips move; a loss a little
  // longer still.
  SideBetPace pace = _sideBetPace;
  pace.before = 0.97;
  pace.shown = won ? 0.95 : 0.95 + 0.25;
  pace.after = 0;
  const auto lightRow = [this, won] {
    _payRows.ShowHightLightSideBet(Caribbean21Insurance, 0, won);
  };
  co_await AnimSideBet(lightRow, Caribbean21Insurance, static_cast<int>(won), pace);
  _showsCaribbean21Insurance = false;
  ShowSideSpots();
  co_await Beat(_sideBetPace.after);
}

Sequence Spanish21SceneController::AnimThreeCardEnd() {
  const ThreeCardBlackjackShowdown& showdown = _server.GetThreeCardShowdown();
  // The play spot stays lit until the table is cleared.
  _buttons.HideAll();
  StatReportBlackjack& stats = StatController::Spanish21();
  const int variant = static_cast<int>(BlackjackVariant::ThreeCardBlackjack);
  const Spots bets{SpotId(Ante), Spanish21Spot::DoubleOf(0)};
  ReportHandResult(stats, variant, showdown.result);
  // A fold leaves the ante with the dealer and clears the table, the dealer's cards unturned.
  if (!showdown.isRaise) {
    stats.ReportFold(variant);
    co_await CleanUp();
    co_return;
  }
  co_await Beat(1);
  _cardController.ShowDealerCard();
  co_await Beat(1.95);
  // The dealer's value is that of the two or three cards that stand out.
  Sequence marking =
      _cardController.ShowHighestDealerCards(showdown.dealerHandRank.listHighestCard);
  co_await Beat(0.95);
  if (showdown.isDealerQualified) {
    ShowDealerRank(showdown.dealerHandRank);
    co_await Beat(showdown.isDraw ? 2.65 : 1.3);
  } else {
    _dealerMessageLine.ShowCustom("Dealer not qualified");
    co_await Beat(1.3);
  }
  co_await marking;
  // Counted by its point alone, as a hand of three cards.
  stats.ReportHandPoint(variant, showdown.userHandRank.point);
  co_await ShowBanner(showdown.result == BlackjackResult::WIN    ? Win
                      : showdown.result == BlackjackResult::DRAW ? Draw
                                                                 : Lose,
                      Returned(bets));
  // The raise is paid a moment after the ante.
  if (const Decimal anteWin = GetRound()[bets[0]].Net(); anteWin > 0) {
    _chipController.AddChipWin(bets[0], anteWin);
  }
  if (const Decimal raiseWin = GetRound()[bets[1]].Net(); raiseWin > 0) {
    After(0.3 * _speed,
          [this, raise = bets[1], raiseWin] { _chipController.AddChipWin(raise, raiseWin); });
  }
  // The winnings take their second to be laid, and stand a second more.
  co_await Beat(0.3 + 0.7);
  co_await Beat(1);
  if (showdown.result != BlackjackResult::LOSE) co_await Beat(0.5);
  SweepChips(bets);
  co_await CleanUp();
}

// A hand's spot fades in as the hand is made, and out once it is over or has been split.
void Spanish21SceneController::FadeHandSpot(int pot, double alpha) {
  Fade(_chipController[Spanish21Spot::BetOf(pot)].Place(), alpha, _speed);
}

// The hands' bets stay on the bet panel, and their result off the balance, until the cards have
// gone; the side bets and the insurance left them as they were settled.
Sequence Spanish21SceneController::CleanUp() {
  co_await _cardController.AnimMoveAllCardToPot();
  // The hand's words and the bets stay a frame after the last card has gone.
  co_await NextFrame();
  // The split hands' spots fade out at the table's pace, and the first hand's comes back at its
  // own, whatever the speed.
  for (int pot = 1; pot < SPANISH21_POT_COUNT; ++pot) FadeHandSpot(pot, 0);
  Fade(_chipController[Spanish21Spot::BetOf(0)].Place(), 1, 1);
  for (BlackjackBetInfoPanel& label : _potRank) label.Hide();
  _dealerHandRank.Dissmiss();
  _dealerMessageLine.Dissmiss();
  _gameResultPanel.HideAll();
  // The win panel fades out, its total counting down.
  _miscController.AnimReset();
  _server.ShuffleIfDue();
  ShowShoe();
  // The bets open at once, and their buttons come a moment later, as the banner and the win panel
  // fade out.
  CloseRound({.entryPause = ENTRY_PAUSE, .bannerFades = true, .winPanelFades = true});
  // Before an automatic rebet the chips stand without their buttons, deaf to taps, until the bets
  // come by themselves.
  if (!IsGamePlaying() && Settings().AutoRebet()) _chipBetPanel.Show();
  _showsCaribbean21Insurance = false;
  ShowSideSpots();
}

}  // namespace quenby
