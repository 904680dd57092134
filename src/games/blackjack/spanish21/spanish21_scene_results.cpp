// The ways in which a Spanish 21 round ends. Each finishes in the one clean-up.
#include <algorithm>

#include "app/sound/sound_manager.h"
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

// By hands won and lost, not by money.
CardHandCompareResult OutcomeOf(const std::vector<BlackjackPotResult>& pots) {
  int score = 0;
  for (const BlackjackPotResult& pot : pots) {
    score += (ResultOf(pot) == BlackjackResult::WIN) - (ResultOf(pot) == BlackjackResult::LOSE);
  }
  if (score == 0) return Draw;
  return score > 0 ? Win : Lose;
}

const std::map<Spanish21BonusType, const char*> BONUS_NAMES{
    {Spanish21BonusType::FiveCard21, "Five Card 21"},
    {Spanish21BonusType::SixCard21, "Six Card 21"},
    {Spanish21BonusType::SevenCard21, "Seven Card 21"},
    {Spanish21BonusType::MixedSuit678, "6-7-8"},
    {Spanish21BonusType::SameSuit678, "Suited 6-7-8"},
    {Spanish21BonusType::Spades678, "Spades 6-7-8"},
    {Spanish21BonusType::MixedSuit777, "7-7-7"},
    {Spanish21BonusType::SameSuit777, "Suited 7-7-7"},
    {Spanish21BonusType::Spades777, "Spades 7-7-7"},
    {Spanish21BonusType::Suited777Dealer7, "Super Bonus"},
};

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

constexpr const char* SUITED_NATURAL = "Suited Blackjack";

constexpr double PUSH_SHOWN = 1.5;
constexpr double BONUS_SHOWN = 1.18;
constexpr double CAPTION_FADE = 0.5;

}  // namespace

Sequence Spanish21SceneController::AnimEndGame() {
  const Spanish21Result& result = _server.GetResult();
  _buttons.HideAll();
  _trail.Dissmiss();
  for (const int pot : _server.GetListPlayingPot()) {
    co_await AnimAcesJackpot(pot, _server.GetListUserCard(pot));
  }
  // Busted hands lose first, before the dealer plays, unless a second chance keeps them in.
  for (const BlackjackPotResult& pot : result.pots) {
    if (!pot.isBust || pot.isSurrender || result.secondChance.contains(pot.pot)) continue;
    Collect({Spanish21Spot::BetOf(pot.pot), Spanish21Spot::DoubleOf(pot.pot)});
    co_await Beat(1);
  }
  // A Push 22 bet draws on for the dealer who had no need to: those cards are dealt out too.
  const bool isPush22Drawn = GetRound().StakeOn(Push22) > 0 && result.listDealerCard.size() == 2;
  if (!KeepsHoleCardDown(result)) {
    co_await AnimDealerPlay(isPush22Drawn ? result.push22.listDealerCard : result.listDealerCard,
                            2);
  }
  co_await AnimLateSideBets();
  if (result.isDealerPush22) co_await AnimDealerPush("Dealer pushes on 22");
  if (result.isDealerPush16) co_await AnimDealerPush("Dealer pushes on 16");
  for (const BlackjackPotResult& pot : result.pots) co_await AnimBonusOf(pot);

  ReportHands(result);
  ShowResultMarks(result);
  const CardHandCompareResult outcome = OutcomeOf(result.pots);
  const Spots hands = HandSpots();
  co_await ShowBanner(outcome, Returned(hands));
  PayWins(hands);
  co_await Beat(2);
  _miscController.HidePushObject();
  Collect(hands);
  co_await CleanUp();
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
    ReportHandResult(stats, variant, ResultOf(pot));
    if (pot.pot >= firstSplitPot) stats.ReportHandsAfterSplit(variant);
    if (pot.isSurrender) continue;
    const bool isDoubled = _server.IsThisPotDoubled(pot.pot);
    if (pot.isBust) {
      stats.ReportBusted(variant);
      if (isDoubled) stats.ReportDoubleBusted(variant);
    } else if (pot.isBlackjack) {
      stats.ReportBlackjack(variant);
    } else {
      stats.ReportHandPoint(variant, pot.handPoint);
    }
    if (isDoubled) (stats.*AFTER_DOUBLE.at(pot.compareResult))(variant);
  }
  if (result.dealerHand.isBlackjack) stats.ReportDealerBlackjack(variant);
}

// A hand that went out, bust or given up, keeps its mark, unless a second chance kept it in.
void Spanish21SceneController::ShowResultMarks(const Spanish21Result& result) {
  for (const BlackjackPotResult& pot : result.pots) {
    const bool isOut = (pot.isBust || pot.isSurrender) && !result.secondChance.contains(pot.pot);
    if (!isOut) _potRank[pot.pot].ShowWinLose(pot.compareResult);
  }
}

// With no hand left to play against and no bet that needs it, the dealer's hand is not shown,
// unless the player has asked always to see it. A lone 21 that wins whatever the dealer holds has
// nothing to play against either.
bool Spanish21SceneController::KeepsHoleCardDown(const Spanish21Result& result) const {
  if (_server.GetSettings().enableAlwayShowDealerCard || !result.secondChance.empty()) return false;
  for (const Spanish21BetingPhase bet : {MatchDealerDown, Bonus16, BetTheBust, Push22}) {
    if (GetRound().StakeOn(bet) > 0) return false;
  }
  if (result.pots.size() == 1 && result.pots.front().is21) return true;
  return std::ranges::none_of(result.pots, [](const BlackjackPotResult& pot) {
    return !pot.isSurrender && !pot.isBust && !pot.isBlackjack;
  });
}

Sequence Spanish21SceneController::AnimDealerPush(std::string text) {
  SoundManager::PlayDrawSound();
  _miscController.ShowPushObject(text);
  co_await Beat(PUSH_SHOWN);
}

// The hand's label names what it made, and a bonus or a suited natural that won is announced with
// the sound of its size.
Sequence Spanish21SceneController::AnimBonusOf(BlackjackPotResult pot) {
  ShowBonusOf(pot);
  const auto banner = BONUS_BANNERS.find(pot.bonus21Type);
  const Decimal won = pot.superBonusMoney != 0 ? pot.superBonusMoney : pot.potWinMoney;
  // A natural that pays two to one or more is the suited one, announced with its winnings.
  const bool isPaidSuited = IsSuitedNatural(pot) && won >= pot.potBetMoney * 2;
  const std::string text = banner != BONUS_BANNERS.end() ? banner->second
                           : isPaidSuited                ? "Suited Blackjack \n" + won.ToString()
                                                         : "";
  if (pot.isSurrender || text.empty() || won <= 0) co_return;
  SoundManager::PlayWinSoundEffect(GetWinTier(won + pot.potBetMoney));
  _miscController.ShowTextWin(text);
  co_await Beat(BONUS_SHOWN);
  // It stands where the result banner comes, so it leaves first.
  _miscController.HideTextWin();
  co_await Beat(CAPTION_FADE);
}

// Turns the hole card, and deals the dealer's draws one by one.
Sequence Spanish21SceneController::AnimDealerPlay(CardIds dealerCards, size_t shownCards) {
  if (!_cardController.IsDealerCardShown()) {
    _cardController.ShowDealerCard();
    co_await Beat(0.9);
  }
  shownCards = std::min(shownCards, dealerCards.size());
  CardIds cards(dealerCards.begin(), dealerCards.begin() + shownCards);
  if (shownCards < 3) ShowDealerRank(_server.CalculateRank(cards, false, 0));
  for (size_t i = shownCards; i < dealerCards.size(); ++i) {
    co_await Beat(0.6);
    co_await _cardController.DealDealerCard(dealerCards[i]);
    cards.push_back(dealerCards[i]);
    ShowDealerRank(_server.CalculateRank(cards, false, 0));
    ShowShoe();
  }
  co_await Beat(0.9);
}

Sequence Spanish21SceneController::AnimLateSideBets() {
  const Spanish21Result& result = _server.GetResult();
  co_await AnimSideBet(_payoutTable, MatchDealerDown,
                       static_cast<int>(result.matchDealerDown.winType));
  co_await AnimOwnSideBet(BetTheBust, result.betTheBust.winType, result.betTheBust.winMoney > 0);
  co_await AnimOwnSideBet(Push22, 0, result.push22.winMoney > 0);
  co_await AnimSideBet(_payoutTable, Bonus16, result.bonus16.dealerCardCount);
  co_await AnimOwnSideBet(Caribbean21Insurance, 0, result.caribbean21Insurance.winMoney > 0);
}

Sequence Spanish21SceneController::AnimOwnSideBet(Spanish21BetingPhase bet, int row, bool won) {
  const int caption = bet == AcePlus ? row : static_cast<int>(won);
  return AnimSideBet([this, bet, row, won] { _payRows.ShowHightLightSideBet(bet, row, won); }, bet,
                     caption);
}

bool Spanish21SceneController::IsSuitedNatural(const BlackjackPotResult& pot) const {
  const CardIds& cards = _server.GetListUserCard(pot.pot);
  return pot.isBlackjack && cards.size() == 2 && Card(cards[0]).Suit() == Card(cards[1]).Suit();
}

void Spanish21SceneController::ShowBonusOf(const BlackjackPotResult& pot) {
  HandRankItem& label = _potRank[pot.pot];
  if (pot.isSurrender) return;
  const auto bonus = BONUS_NAMES.find(pot.bonus21Type);
  if (bonus != BONUS_NAMES.end()) return label.ShowCustom(bonus->second);
  if (IsSuitedNatural(pot)) return label.ShowCustom(SUITED_NATURAL);
  if (pot.isCaribbean21) label.ShowCustom("Caribbean 21");
}

Sequence Spanish21SceneController::AnimThreeCardEnd() {
  const ThreeCardBlackjackShowdown& showdown = _server.GetThreeCardShowdown();
  _buttons.HideAll();
  _trail.Dissmiss();
  StatReportBlackjack& stats = StatController::Spanish21();
  const int variant = static_cast<int>(BlackjackVariant::ThreeCardBlackjack);
  const Spots bets{SpotId(Ante), Spanish21Spot::DoubleOf(0)};
  ReportHandResult(stats, variant, showdown.result);
  // A fold leaves the ante with the dealer and clears the table, the dealer's cards unturned.
  if (!showdown.isRaise) {
    stats.ReportFold(variant);
    for (const SpotId spot : bets) MarkShown(spot);
    co_await CleanUp();
    co_return;
  }
  _potRank[0].ShowBlackjackRank(showdown.userHandRank, true, GameType::SPANISH21);
  stats.ReportHandPoint(variant, showdown.userHandRank.point);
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
    _dealerHandRank.ShowCustom("Dealer not qualified");
    co_await Beat(1.3);
  }
  co_await marking;
  co_await ShowBanner(showdown.result == BlackjackResult::WIN    ? Win
                      : showdown.result == BlackjackResult::DRAW ? Draw
                                                                 : Lose,
                      Returned(bets));
  PayWins(bets);
  co_await Beat(1);
  if (showdown.result != BlackjackResult::LOSE) co_await Beat(0.5);
  Collect(bets);
  co_await CleanUp();
}

Sequence Spanish21SceneController::CleanUp() {
  for (HandRankItem& label : _potRank) label.Dissmiss();
  _dealerHandRank.Dissmiss();
  co_await _cardController.AnimMoveAllCardToPot();
  _server.ShuffleIfDue();
  ShowShoe();
  CloseRound();
  ShowSideSpots();
}

}  // namespace quenby
