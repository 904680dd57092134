#include "games/three_card/three_card_poker/three_card_poker_client.h"

#include "app/catalogue/game_type.h"
#include "app/text/money_text.h"
#include "cards/card_utils.h"
#include "cards/three_card_poker_hand_ranker.h"

namespace quenby {
namespace {

using enum RevealStep;
using enum ThreeCardPokerBettingPhase;
using enum ThreeCardPokerVariant;
using Result = CardHandCompareResult;

// Ante, Play and the hold'em raises. The Blind is shown by itself when it pays.
const Spots EVEN_MONEY_BETS{Ante, FirstRaise, SecondRaise};
// The ante's chips leave this long before the Play's.
constexpr double ANTE_BEFORE_PLAY = 0.25;

// In the order of the variants.
constexpr struct {
  const char* title;
  const char* motto;
} VARIANT_TEXTS[] = {
    {"Standard Three Card", "Dealer qualifies with queen high"},
    {"Face Up Three Card", "Dealer qualifies with queen high"},
    {"Ultimate Three Card", "Dealer qualifies with queen high"},
    {"Three Card Hold'em", "Dealer qualifies with a pair of fours"},
};

// A lost bet's words fade in slowly; they go at once as the table goes on, but for the
// Blind's, which fade as they came.
constexpr double LOSS_FADE = 0.75;
// clang-format off
// A side bet's stake stays on the bet panel until its result has been told in full, a while after
// the balance has taken a win.
const RevealScript SIDE_BET_REVEAL{
    .won = {{ShowText, 0.85}, {PayBeside, 1}, {HideText}, {FloatAmount, 1}, {ShowWinPanel, 1},
            {Sweep, 1.5}, {ShowBalance, 1}, {HideWinPanel}, {LeavePanel}},
    .lost = {{.step = ShowText, .wait = 0.75, .textFade = LOSS_FADE}, {Sweep, 1}, {ClearText},
             {LeavePanel}}};
const RevealScript ANTE_BONUS_REVEAL{
    .won = {{ShowText, 0.85}, {PayBeside}, {HideText, 1}, {FloatAmount, 1}, {ShowWinPanel, 1},
            {Sweep, 2}, {ShowBalance}, {HideWinPanel}},
    .lost = {}};
const RevealScript BLIND_REVEAL{
    .won = {{ShowText, 1.05}, {PayBeside, 1.25}, {HideText}, {Sweep, 0.85}, {ShowBalance}},
    // A lost Blind's chips take half a second to reach the dealer before the hand goes on.
    .lost = {{.step = ShowText, .wait = 1.15, .textFade = LOSS_FADE}, {Sweep, 0.65},
             {.step = HideText, .wait = 0.85 + 0.5, .textFade = LOSS_FADE}},
    .pushed = {{ShowText, 1.15}, {Sweep, 0.65}, {HideText, 0.85}}};
// clang-format on

}  // namespace

ThreeCardPokerClient::ThreeCardPokerClient(Node node) : BaseGameSceneUltimatePoker(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  // A raise of two or three antes is laid a stack of one ante at a time.
  _chipController[FirstRaise].SetPace({.stackGap = 0.1});
  Pace({&_cardController, &_qualifiedText, &_payoutPanel});
  _wonAmountTime = 2;
  HoldOnPanel({Ante, Blind, FirstRaise, SecondRaise, PairPlus, SixCard, PairSuited, StraightUp});
  // The marker stays on the last bet through the deal, until the hand moves it.
  _trailStaysAtDeal = true;
  // The trail marks the ante a frame in; the chips and the money come together a frame later
  // and a fifth of a second on.
  _opening = {.framesFirst = 1,
              .framesAfterOpening = 1,
              .beforeChips = 0.2,
              .beforeMoney = 0,
              .trail = Opening::Trail::AtStart};
}

BettingPlan ThreeCardPokerClient::GetBettingPlan() const {
  const bool playsHand = !_settingPanel.IsSideBetOnly();
  const std::vector<SpotId> blind = Variant() == Ultimate ? std::vector<SpotId>{Blind} : Spots{};
  // The side bets before the six-card bonus read Finish once laid, whether or not one follows.
  const auto finishing = [](ThreeCardPokerBettingPhase spot, const char* name, int slot,
                            bool enabled) {
    return BetPhase{.spot = spot,
                    .name = name,
                    .lastBetSlot = slot,
                    .enabled = enabled,
                    .offersRebetWithoutAnte = false,
                    .doneCaption = "Finish"};
  };
  return {
      .phases = {{Ante, "Ante", 0, playsHand, blind},
                 finishing(PairPlus, "Pair Plus", 1, _settingPanel.EnablePairPlus()),
                 finishing(PairSuited, "Pair Suited", 3, _settingPanel.EnablePairSuited()),
                 finishing(StraightUp, "Straight Up", 4, _settingPanel.EnableStraightUp()),
                 {.spot = SixCard,
                  .name = "Six Card",
                  .lastBetSlot = 2,
                  .enabled = _settingPanel.EnableSixCardBet(),
                  .offersRebetWithoutAnte = false}},
      .askDelay = 0.5,
      .dealDelay = 0,
      .rebetDelay = 0.05,
      .speedAtRebet = true,
      .clearPause = 0.5,
      .lastBetPause = 0.5,
      .dealReadsLastListed = true,
      .passesOnQuietly = true,
      .rebetSpot = FirstRaise,
      .startLog = BettingPlan::StartLog::AskedDealsOnly,
  };
}

void ThreeCardPokerClient::ExecuteChangeVariant() {
  const auto& texts = VARIANT_TEXTS[static_cast<int>(Variant())];
  _playingPanel.SetNewGameName(texts.title);
  GetNode().Set("motto", texts.motto);
  GetNode().Set("holdem", Variant() == Holdem3Card);
  GetNode().Set("ultimate", Variant() == Ultimate);
  // The pay table opens laid out for the table's variant, so that no other variant's rows show
  // as it opens; a later change follows a fifth of a second on, whatever the speed.
  if (!_payTableLaidOut) _payoutTable.ChangeVariant(Variant());
  _payTableLaidOut = true;
  _payTableChange = After(0.2, [this] {
    _payoutTable.ChangeVariant(Variant());
    _payoutPanel.ScrollToTop();
  });
  // Both hold'em tables play for one pool.
  _jackPotPanel.SetGameType(Variant() == Holdem3Card ? GameType::THREE_CARD_HOLDEM
                                                     : GameType::THREE_CARD_POKER);
  _jackPotPanel.Init();
}

void ThreeCardPokerClient::ApplyOptions() {
  const PayTable<int> pairPlusPays = SharedOptions::ThreeCardPays().Chosen();
  const PayTable<int> sixCardPays = SharedOptions::SixCardPays().Chosen();
  _server.SetThreeCardPays(pairPlusPays);
  _server.SetSixCardPays(sixCardPays);
  _payoutTable.pairPlus.SetPays(pairPlusPays);
  _payoutTable.sixCard.SetPays(sixCardPays);
}

// Outside hold'em the jackpot pays only on a hand that is played, so a hand of side bets alone
// does not take part.
bool ThreeCardPokerClient::OffersJackpot() const {
  return _settingPanel.EnableJackPot() &&
         (Variant() == Holdem3Card || !_settingPanel.IsSideBetOnly());
}

void ThreeCardPokerClient::RequestStartGame(const Stakes& stakes) {
  _isDealing = true;
  _server.RequestStartGame(stakes, Variant());
  // With nothing to decide the hand is folded now, so leaving during the deal loses no win.
  if (!IsSideBetOnlyHand()) return;
  Variant() == Holdem3Card ? _server.RequestFold() : _server.RequestPlay(0);
}

// Face Up's fee to play is debited at the deal, so it is tested with the stakes.
Decimal ThreeCardPokerClient::CostToDeal(const Stakes& stakes) const {
  const Decimal fee = Variant() == FaceUp ? ThreeCardPokerServer::FeeToPlay(stakes[Ante]) : 0;
  return stakes.Total() + fee;
}

Sequence ThreeCardPokerClient::AnimStartGame(ThreeCardPokerDeal deal) {
  if (IsStaked(PairPlus)) co_await Beat(0.5);
  PokerVMStartGameModel cards{deal.listUserCard, deal.listDealerCard, {}};
  Sequence dealing = _cardController.AnimateStartGame(std::move(cards), Variant() == FaceUp);
  co_await Beat(2);
  co_await dealing;
  _cardController.ShowHighestCard(deal.userHandRank, true);
  co_await Beat(0.75);
  ShowUserHandName(deal.userHandRank);
  LightDealtHand(deal.userHandRank, false);
  co_await Beat(0.5);
  if (IsStaked(PairPlus)) {
    LightDealtHand(deal.pairPlusResult.hand, true);
    co_await Beat(1);
    co_await AnimSideBet(PairPlus, GetPairPlusWinText(deal.pairPlusResult.winType), "Pair Plus");
    co_await Beat(0.5);
  }
  // The rows that the dealt hand has lit stay lit until the round ends.
  // The Ante Bonus stands as stacks of the ante, in the table's open felt for winnings.
  if (HasWon(AnteBonus)) {
    SideBetReveal reveal = InStacksOfStake({AnteBonus, "Ante Bonus Win", ""});
    reveal.stakeOf = Ante;
    co_await RevealSideBet(reveal, ANTE_BONUS_REVEAL);
  }
  _isDealing = false;
  if (IsSideBetOnlyHand()) co_return;
  MoveTrailTo(FirstRaise);
  OfferPlay(deal.raiseCountAllow);
}

Sequence ThreeCardPokerClient::AnimStartGame3CardHoldem(PokerVMStartGameModel model,
                                                        CardHand userHand,
                                                        PairSuitedWinType pairSuited) {
  MoveTrailTo(IsStaked(PairSuited) ? PairSuited : FirstRaise);
  co_await _cardController.AnimateStartGame(model, false);
  co_await _cardController.ShowBoard(1);
  co_await Beat(1);
  if (IsStaked(PairSuited)) {
    _payoutTable.pairSuited.ShowHightLight(pairSuited);
    co_await Beat(1);
    co_await AnimSideBet(PairSuited, GetPairSuitedWinText(pairSuited), "Pair/Suited");
  }
  _isDealing = false;
  if (IsSideBetOnlyHand()) co_return;
  // At hold'em the hand is told in full before the table goes on.
  co_await _cardController.ShowHighestCard(userHand, true);
  co_await Beat(0.75);
  MoveTrailTo(FirstRaise);
  ShowUserHandName(userHand);
  OfferRaise();
}

Sequence ThreeCardPokerClient::AnimFirstRaiseThreeCardHoldem(CardHand userHand) {
  ShowRaise(FirstRaise);
  co_await _cardController.TurnBoard(2);
  co_await Beat(0.5);
  co_await _cardController.ShowHighestCard(userHand, true);
  co_await Beat(0.5);
  ShowUserHandName(userHand);
  co_await Beat(1.05);
  OfferRaise();
}

void ThreeCardPokerClient::OfferPlay(int raiseCountAllow) {
  static const ButtonSlots SLOTS{"fold", "raise3", "play"};
  const Decimal ante = GetRound().StakeOn(Ante);
  std::vector<Choice> choices{Choice::Fold([this] { _server.RequestPlay(0); })};
  if (raiseCountAllow == 3) {
    choices.push_back(
        Choice::Bet("raise3", "3× Play", 3 * ante, [this] { _server.RequestPlay(3); }));
    choices.back().look = Choice::Look::Plain;
  }
  choices.push_back(Choice::Bet("play", "Play", ante, [this] { _server.RequestPlay(1); }));
  _buttons.Show(SLOTS, std::move(choices));
}

void ThreeCardPokerClient::OfferRaise() {
  static const ButtonSlots SLOTS{"fold check", "raise"};
  const bool isFirst = _server.GetCurrentRound() == MorvaneRound::Turn;
  _buttons.Show(SLOTS, {isFirst ? Choice::Fold([this] { _server.RequestFold(); })
                                : Choice::Check([this] { _server.RequestCheck(); }),
                        Choice::Bet("raise", "Raise", _server.GetBetMoney(),
                                    [this] { _server.RequestBet(); })});
}

Sequence ThreeCardPokerClient::AnimEndGame(ThreeCardPokerShowdown showdown) {
  _trail.Dissmiss();
  while (_isDealing) co_await NextFrame();
  const bool played = showdown.raiseCount > 0;
  if (played) {
    ShowRaise(FirstRaise, showdown.raiseCount);
    co_await Beat(1);
    co_await _cardController.TurnDealerCards();
    co_await Beat(1.35);
    co_await AnimWinJackpot();
    co_await AnimDealerHand(showdown);
    ReportHand3Card(showdown.userHandRank);
    co_await AnimMainBets(showdown.userHandRank, showdown.handRankResult, showdown.raiseCount);
  } else {
    if (!IsSideBetOnlyHand()) ReportFold();
    _cardController.FadeOutUserCard(true);
    Collect({Ante, Blind});
    co_await Beat(0.6);
    if (IsStaked(SixCard)) {
      co_await _cardController.TurnDealerCards();
      co_await Beat(0.65);
    }
    // The banner's rest, then the ante's and the Play's.
    co_await Beat(0.25 + ANTE_BEFORE_PLAY);
    if (!IsStaked(SixCard) && _settingPanel.EnableShowCardAfterFold()) {
      co_await _cardController.TurnDealerCards();
      co_await Beat(2.05);
    }
  }
  co_await AnimSixCard(showdown.sixCardResult, played, 0.75);
  co_await AnimCleanUp();
}

Sequence ThreeCardPokerClient::AnimEndGame3CardHoldem(ThreeCardHoldemShowdown end) {
  _trail.Dissmiss();
  while (_isDealing) co_await NextFrame();
  const ThreeCardHoldemGameResultModel& game = end.showdown;
  if (end.isDoubleRaise) {
    ShowRaise(SecondRaise);
    co_await Beat(0.75);
  }
  if (end.isFold) {
    if (!IsSideBetOnlyHand()) ReportFold();
    _cardController.ResetHightLight();
    SweepChips({Ante});
    DropFromPanel(Ante);
    co_await Beat(0.6);
  }
  // A folded hand's jackpot is shown on its turned cards too.
  const bool turnsBoard = !end.isFold || IsStaked(SixCard) || IsStaked(StraightUp) ||
                          HasJackpotToShow() || _settingPanel.EnableShowCardAfterFold();
  if (turnsBoard) {
    co_await _cardController.TurnBoard(BaseGameServerThreeCardHoldem::BOARD_CARDS);
    co_await Beat(1.05);
  }
  if (!end.isFold) {
    co_await _cardController.ShowHighestCard(game.userHandRank, true);
    co_await Beat(0.5);
    ShowUserHandName(game.userHandRank);
    ReportHand3Card(game.userHandRank);
    co_await Beat(1.05);
  }
  // Here the jackpot takes part in a folded hand too.
  co_await AnimWinJackpot();
  const bool showsDealer =
      !end.isFold || IsStaked(SixCard) || _settingPanel.EnableShowCardAfterFold();
  if (showsDealer) {
    co_await _cardController.TurnDealerCards();
    co_await Beat(1.05);
    _cardController.ResetHightLight();
    co_await Beat(0.5);
    co_await _cardController.ShowHighestCard(game.dealerHandRank, false);
    co_await Beat(1.25);
    // Turned over, the dealer's hand is named, folded or not.
    _dealerHandRankItem.ShowPokerHandRank(game.dealerHandRank, true);
    co_await Beat(1.25);
  }
  if (!end.isFold) {
    const bool isTie = game.userHandRank.HandRank() == game.dealerHandRank.HandRank();
    co_await Beat(isTie ? 1.75 : 0.75);
    co_await AnimMainBets(game.userHandRank, game.compareResult);
  } else {
    co_await Beat(0.25 + ANTE_BEFORE_PLAY);
  }
  co_await AnimSixCard(end.sixCardResult, !end.isFold, 0.95);
  if (IsStaked(StraightUp)) {
    co_await Beat(0.25);
    _payoutTable.straightUp.ShowHightLight(end.straightUpWinType, false);
    co_await Beat(1.25);
    co_await AnimSideBet(StraightUp, GetStraightUpWinText(end.straightUpWinType), "Straight/Up");
  }
  co_await AnimCleanUp();
}

// A dealer who does not qualify says so, and that stays on the table; only at Face Up, where the
// first card was seen all along, the name of the hand follows.
Sequence ThreeCardPokerClient::AnimDealerHand(ThreeCardPokerShowdown showdown) {
  const CardHand& dealerHand = showdown.dealerHandRank;
  const bool isTie = showdown.userHandRank.HandRank() == dealerHand.HandRank();
  _cardController.ShowHighestCard(dealerHand, false);
  co_await Beat(0.75);
  if (showdown.isDealerQualified) {
    _dealerHandRankItem.ShowPokerHandRank(dealerHand, true);
    if (isTie) co_await Beat(KICKER_TIME);
  } else {
    // The words are typed while the table waits.
    _qualifiedText.ShowNotQualified(2);
    if (Variant() == FaceUp) {
      co_await Beat(2.3);
      _qualifiedText.Dissmiss();
      _dealerHandRankItem.ShowPokerHandRank(dealerHand, true);
      if (isTie) co_await Beat(2.05);
    }
  }
  co_await Beat(1.3);
}

// The banner and the count compare the hands, whatever the money: a tie at Ultimate loses the
// Blind, and a losing hand may be paid its ante by a dealer who does not qualify. The winnings lie
// beside their bets a second before the banner, or at hold'em follow it, and the chips go once the
// banner has.
Sequence ThreeCardPokerClient::AnimMainBets(CardHand userHand, Result result, int raiseCount) {
  // The Blind is shown by itself after the banner.
  const bool blindApart = IsStaked(Blind);
  const Spots onBanner = EVEN_MONEY_BETS;
  if (Variant() == Holdem3Card) {
    co_await ShowBanner(result, Returned(onBanner));
    if (result == Result::Win) {
      co_await Beat(0.75);
      co_await PayMainWins(raiseCount);
    }
  } else {
    co_await PayMainWins(raiseCount);
    co_await Beat(1);
    co_await ShowBanner(result, Returned(onBanner));
  }
  co_await Beat(1.5);
  _gameResultPanel.HideAll();
  co_await Beat(0.25);
  // The ante's chips go first, and the Play's a moment later; the balance takes both as the Play's
  // go.
  SweepChips({Ante});
  co_await Beat(ANTE_BEFORE_PLAY);
  SweepChips({FirstRaise, SecondRaise});
  for (const SpotId spot : EVEN_MONEY_BETS) MarkShown(spot);
  if (blindApart) co_await AnimBlind(userHand);
}

Sequence ThreeCardPokerClient::PayMainWins(int raiseCount) {
  // Half a chip's flight from one stack to the next.
  constexpr double BETWEEN_STACKS = 0.15;
  for (const SpotId spot : EVEN_MONEY_BETS) {
    if (GetRound()[spot].Net() <= 0) continue;
    const Decimal winMoney = GetRound()[spot].Net();
    if (spot != FirstRaise || raiseCount < 2) {
      Chips().AddChipWin(spot, winMoney);
      co_await Beat(BETWEEN_STACKS);
      continue;
    }
    for (int stack = 0; stack < raiseCount; ++stack) {
      Chips().AddChipWinStack(spot, winMoney / raiseCount);
      co_await Beat(BETWEEN_STACKS);
    }
  }
}

Sequence ThreeCardPokerClient::AnimBlind(CardHand userHand) {
  co_await Beat(1.25);
  if (HasWon(Blind)) _payoutTable.blind.HightLight(userHand, false);
  // The words give the Blind's winnings with its stake, in short.
  const std::string won = "Blind Win +" + Utility::ConvertToKMExact(GetRound()[Blind].returned);
  const SideBetReveal reveal{Blind, won, "No Blind Win", {}, "Blind push"};
  co_await RevealSideBet(InStacksOfStake(reveal), BLIND_REVEAL);
}

Sequence ThreeCardPokerClient::AnimSideBet(SpotId spot, std::string winText, std::string phase) {
  // Each side bet lays a stack of its stake for each time it pays.
  const SideBetReveal reveal{spot, winText + "\n" + phase + " win", phase + " lose"};
  co_await RevealSideBet(InStacksOfStake(reveal), SIDE_BET_REVEAL);
}

// After a played hand its names and banner make way first; outside hold'em the names stand a while
// before they go.
Sequence ThreeCardPokerClient::AnimSixCard(SixCardBonusResult sixCard, bool played,
                                           double nameTime) {
  if (!IsStaked(SixCard)) co_return;
  if (Variant() == Holdem3Card) {
    HideHandRanks();
    co_await Beat(1.5);
    _gameResultPanel.HideAll();
    co_await Beat(0.5);
  } else if (!played) {
    _userHandRankItem.Dissmiss();
  } else {
    co_await Beat(1.5);
    HideHandRanks();
    _qualifiedText.Dissmiss();
    _gameResultPanel.HideAll();
    co_await Beat(0.5);
    _cardController.ResetHightLight();
    co_await Beat(1.05);
  }
  co_await _cardController.ShowSixCardHand(sixCard.hand, HasWon(SixCard));
  co_await Beat(0.55);
  _payoutTable.sixCard.HightLight(sixCard.hand, false);
  _userHandRankItem.ShowPokerHandRank(sixCard.hand);
  co_await Beat(nameTime);
  co_await AnimSideBet(SixCard, GetSixCardWinText(sixCard.winType), "Six Card");
}

// The hands keep their names while their cards go; the table is cleared behind them, and the bet
// panel empties with it.
Sequence ThreeCardPokerClient::AnimCleanUp() {
  co_await _cardController.AnimMoveAllCardToPot();
  for (const SpotId spot : GetRound().Spots()) TakeOffPanel(spot);
  HideHandRanks();
  _qualifiedText.Dissmiss();
  _gameResultPanel.HideAllImmediately();
  MoveTrailTo(Ante);
  co_await Beat(0.2);
  CloseRound();
}

void ThreeCardPokerClient::ShowUserHandName(const CardHand& hand) {
  if (_settingPanel.EnableShowHandRank()) _userHandRankItem.ShowPokerHandRank(hand, true);
}

// What the dealt hand wins at once: at Standard the Ante Bonus row, and with `withPairPlus` the
// Pair Plus row too.
void ThreeCardPokerClient::LightDealtHand(const CardHand& hand, bool withPairPlus) {
  _payoutPanel.ResetHightLight();
  // By the hand alone: with side bets only there is no ante, and the row still tells what it
  // would have paid.
  const int anteBonusRow =
      std::min(CardUtils::GetBareRank(hand.HandRank()), ThreeCardHandRank::STRAIGHT_FLUSH_RANK);
  if (Variant() == Standard && THREE_CARD_ANTE_BONUS_PAYS.Pay(anteBonusRow) > 0) {
    _payoutTable.anteBonus.ShowHightLight(anteBonusRow, false);
  }
  if (withPairPlus) _payoutTable.pairPlus.HightLightIfListed(hand, false);
}

}  // namespace quenby
