#include "games/four_card/four_card_poker/four_card_poker_client.h"

#include "app/sound/sound_manager.h"
#include "cards/card_utils.h"
#include "games/four_card/four_card_pay_tables.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum RevealStep;
using enum FourCardBettingPhase;

const Spots MAIN_BETS{Ante, Raise};
// The side bets told before the raise is asked for.
const Spots DEALT_SIDE_BETS{AceUp, AceBaby, Prime, PocketPair};

// In the order of the variants.
constexpr struct {
  const char* title;
  const char* motto;
} VARIANT_TEXTS[] = {
    {"Four Card Poker", "Best four of five · ties go to you"},
    {"Four Card Prime", "Three of a kind pays, win or lose"},
    {"No Flop PineApple", "Keep two, then raise two antes or fold"},
};

// The raise's chips stand this long before the dealer's cards turn.
constexpr double RAISE_PAUSE = 1.55;
// No Flop Pineapple's dealer weighs its three ways of keeping two cards one a frame, and chooses
// on the frame after: its hand is shown that many frames after the raise or fold.
constexpr int DEALER_DISCARD_FRAMES = 3;

// A bet's words drop into place over half a second with a little overshoot, with their whole
// amount, and leave by themselves, at once, a while after they arrive; a won bet's win panel
// comes before its chips.
constexpr double TEXT_LIFE = 0.5 + 2.35;
const RevealBeat WON_TEXT{CountText, 1, {}, TEXT_LIFE, {}, true};
// clang-format off
const std::vector<RevealBeat> SIDE_BET_WON{
    WON_TEXT, {ShowWinPanel, 1}, {PayBeside}, {Pause, 1.55}, {Sweep}, {ShowBalance, 1},
    {HideWinPanel, 0.55}};
const RevealScript BONUS_REVEAL{
    .won = {WON_TEXT, {ShowWinPanel, 1}, {PayBeside}, {Pause, 1.55}, {Sweep, 3}, {ShowBalance, 1},
            {HideWinPanel, 1.35}},
    .lost = {}};
const RevealScript ANTE_BONUS_REVEAL{
    .won = {WON_TEXT, {ShowWinPanel, 1}, {PayBeside}, {Pause, 1.55}, {Sweep}, {ShowBalance, 1},
            {HideWinPanel, 0.35}},
    .lost = {}};
const RevealScript SIX_CARD_REVEAL{
    .won = SIDE_BET_WON, .lost = {{ShowText, 1.5, {}, TEXT_LIFE, {}, true}, {Sweep, 0.85}}};
// clang-format on

// Each side bet's loss has its own pace.
RevealScript SideBetScript(SpotId spot) {
  const double shown = spot == Prime ? 0.75 : 1;
  const double gone = spot == AceBaby || spot == Prime ? 0.55 : 0.45;
  return {.won = SIDE_BET_WON, .lost = {{ShowText, shown, {}, TEXT_LIFE, {}, true}, {Sweep, gone}}};
}

// A bonus paid on the ante, which has no stake of its own, stands as stacks of the ante.
SideBetReveal InStacksOfTheAnte(SideBetReveal reveal) {
  reveal = InStacksOfStake(std::move(reveal));
  reveal.stakeOf = Ante;
  return reveal;
}

}  // namespace

FourCardPokerClient::FourCardPokerClient(Node node) : BestFourScene(node) {
  SetController(_server, _settingPanel, &_chipController, &_jackPotPanel, &_cardController);
  // The side bets leave as one pile, and so does any bet taken back.
  const Spots sideBets{AceUp, AceBaby, Prime, SixCard};
  _chipController.SetPileMoves(
      {.toDealer = sideBets,
       .toPlayer = sideBets,
       .clears = {Ante, AceUp, AceBaby, Prime, SixCard, PocketPair, AnteBonus, BadBeat}});
  Pace({&_cardController});
  // The ante and the raise stay on the bet panel until the hand's bonus has been told.
  HoldOnPanel(MAIN_BETS);
  // The variant is applied and the entry buttons come a frame in, a frame before the chips' pause;
  // the ante is lit with the chips.
  _opening.framesFirst = 1;
  _opening.framesAfterOpening = 1;
  _opening.opensFirst = true;
  _opening.variantAfterFirstFrames = true;
  _opening.trail = Opening::Trail::WithChips;
  _discardPanel.SetActive(false);
  _discardPanel.OnClick("discardConfirm", [this] { OnFinishDiscard(); });
}

// Ace Up and Ace Baby share a last bet, as each variant offers only one of them. The six-card
// bonus is entered without a tap's sound. No deal is told to the analytics as a game started.
// Rebet's chips are on the bet panel at once, and leave the balance as they are dealt.
BettingPlan FourCardPokerClient::GetBettingPlan() const {
  return {
      .phases = {{.spot = Ante, .name = "Ante", .lastBetSlot = 0, .pauses = {.clear = 0.25}},
                 {AceUp, "Ace Up", 1, _settingPanel.EnableAceUp()},
                 {AceBaby, "Ace Baby", 1, _settingPanel.EnableAceBaby()},
                 {Prime, "Prime", 2, _settingPanel.EnablePrime()},
                 {.spot = SixCard,
                  .name = "Six Card",
                  .lastBetSlot = 3,
                  .enabled = _settingPanel.EnableSixCardBet(),
                  .entersQuietly = true,
                  .doneCaption = "Deal",
                  .pauses = {.lastBet = 0.5}},
                 {.spot = PocketPair,
                  .name = "Pocket Pair",
                  .lastBetSlot = 4,
                  .enabled = _settingPanel.EnablePocketPair(),
                  .pauses = {.lastBet = 0.5}}},
      .dealDelay = 0,
      .autoRebetDelay = 0.75,
      .balanceAtRebetDeal = true,
      .lastBetPause = 0.25,
      .deadSideBetPassesOn = true,
      .dealReadsLastListed = true,
      .autoRebetHeard = true,
      .startLog = BettingPlan::StartLog::Never,
  };
}

// The side bets laid go back to the player, as each variant offers its own; the ante stays.
void FourCardPokerClient::ExecuteChangeVariant() {
  TakeBackBets({AceUp, AceBaby, Prime, SixCard, PocketPair});
  ShowVariant();
  _payoutPanel.ScrollToTop();
}

void FourCardPokerClient::ShowVariantLook() {
  ShowVariant();
  ShowPays();
}

void FourCardPokerClient::ShowVariant() {
  const auto& texts = VARIANT_TEXTS[static_cast<int>(Variant())];
  _playingPanel.SetNewGameName(texts.title);
  GetNode().Set("motto", texts.motto);
  GetNode().Set("variant", static_cast<int>(Variant()));
  _payoutTable.ChangeVariant(Variant());
}

// No Flop Pineapple plays for no jackpot, whatever the option says.
bool FourCardPokerClient::OffersJackpot() const {
  return BestFourScene::OffersJackpot() && !_settingPanel.IsNoFlopPineapple();
}

void FourCardPokerClient::ApplyOptions() {
  const auto aceUpPays = FourCardOptions::AceUpPays().Chosen();
  const auto aceBabyPays = FourCardOptions::AceBabyPays().Chosen();
  const PayTable<int> sixCardPays = SharedOptions::SixCardPays().Chosen();
  _server.SetAceUpPays(aceUpPays);
  _server.SetAceBabyPays(aceBabyPays);
  _server.SetSixCardPays(sixCardPays);
  ShowPays();
}

void FourCardPokerClient::ShowPays() {
  _payoutTable.aceUp.SetPays(FourCardOptions::AceUpPays().Chosen());
  _payoutTable.aceBaby.SetPays(FourCardOptions::AceBabyPays().Chosen());
  _payoutTable.sixCard.SetPays(SharedOptions::SixCardPays().Chosen());
}

void FourCardPokerClient::RequestStartGame(const Stakes& stakes) {
  _server.RequestStartGame(stakes, Variant());
}

// A side bet lights its hand's row, and a lost one no row at all.
Sequence FourCardPokerClient::HandleStartGame(FourCardDeal deal) {
  co_await _cardController.AnimateStartGame(deal);
  co_await Beat(1.95);
  if (IsStaked(AceUp)) {
    _payoutTable.ShowAceUp(deal.aceUpType);
    co_await AnimSideBet(AceUp, "Ace Up");
  }
  if (IsStaked(AceBaby)) {
    _payoutTable.ShowAceBaby(deal.aceBabyType);
    co_await AnimSideBet(AceBaby, "Ace Baby");
  }
  if (IsStaked(Prime)) {
    const auto type =
        HasWon(Prime) ? FourCardPokerPrimeWinType::FIVE_CARD : FourCardPokerPrimeWinType::NONE;
    _payoutTable.ShowPrime(type);
    co_await AnimSideBet(Prime, "Prime");
  }
  // The side bets are shown on the dealt cards; the hand's name follows the jackpot.
  co_await AnimWinJackpot();
  _cardController.ShowBestFour(deal.userHand, true);
  co_await Beat(1);
  if (_settingPanel.EnableShowHandRank()) _userHandRankItem.ShowCrazyFourPokerRank(deal.userHand);
  co_await Beat(1.25);
  MoveTrailTo(Raise);
  OfferRaise();
}

// The side bets are settled: a lost one's stake, kept on the bet panel since its chips went, goes
// as the raise is asked for.
void FourCardPokerClient::OfferRaise() {
  for (const SpotId spot : DEALT_SIDE_BETS) {
    if (IsStaked(spot)) TakeOffPanel(spot);
  }
  ShowRaiseButtons();
}

void FourCardPokerClient::ShowRaiseButtons() {
  const Decimal ante = GetRound().StakeOn(Ante);
  if (IsPineapple()) {
    static const ButtonSlots SLOTS{"fold", "raise2"};
    _buttons.Show(
        SLOTS,
        {Choice::Fold([this] { _server.RequestFold(); }),
         HeardOnlyIfTaken(Choice::Bet("raise2", "Raise 2×", ante * NO_FLOP_PINEAPPLE_RAISE,
                                      [this] { _server.RequestRaise(NO_FLOP_PINEAPPLE_RAISE); }))});
    return;
  }
  static const ButtonSlots SLOTS{"fold", "raise1", "raise2", "raise3"};
  std::vector<Choice> choices{Choice::Fold([this] { _server.RequestFold(); })};
  for (int count = 1; count <= FOUR_CARD_MAX_RAISE; ++count) {
    choices.push_back(HeardOnlyIfTaken(
        Choice::Bet("raise" + std::to_string(count), "Raise " + std::to_string(count) + "×",
                    ante * count, [this, count] { _server.RequestRaise(count); })));
    if (count < FOUR_CARD_MAX_RAISE) choices.back().look = Choice::Look::Plain;
  }
  _buttons.Show(SLOTS, std::move(choices));
}

Sequence FourCardPokerClient::HandleStartGameNoFlopPineApple(FourCardDeal deal) {
  co_await _cardController.AnimateStartGame(deal);
  co_await Beat(0.45);
  _discardPanel.Show(deal.listUserCard);
}

// The confirm is heard. The discard is settled before it is shown, so that a player who leaves
// keeps the ante bonus.
Sequence FourCardPokerClient::OnFinishDiscard() {
  if (!_discardPanel.IsActive()) co_return;
  SoundManager::PlayButtonTapSound();
  const int discardID = _discardPanel.GetDiscardID();
  _discardPanel.Dismiss();
  const std::optional<NoFlopPineappleDiscard> discard = _server.RequestUserDiscard(discardID);
  if (!discard) co_return;
  co_await Beat(0.5);
  co_await _cardController.Discard(discardID, true);
  co_await Beat(0.5);
  co_await _cardController.ShowCommunity();
  co_await Beat(1);
  co_await _cardController.ShowBestFourOnBoard(discard->userHand);
  co_await Beat(0.5);
  if (_settingPanel.EnableShowHandRank()) {
    _userHandRankItem.ShowNoFlopPineappleRank(discard->userHand);
  }
  co_await Beat(1.25);
  if (HasWon(AnteBonus)) {
    _payoutTable.pineappleBonus.ShowHightLight(discard->anteBonusType, false);
    const SideBetReveal reveal = InStacksOfTheAnte({AnteBonus, "Ante Bonus Win +", ""});
    co_await RevealSideBet(reveal, ANTE_BONUS_REVEAL);
  }
  if (IsStaked(PocketPair)) {
    _payoutTable.ShowPocketPair(discard->pocketPairType);
    co_await AnimSideBet(PocketPair, "Pocket Pair");
  }
  MoveTrailTo(Raise);
  OfferRaise();
}

Sequence FourCardPokerClient::HandleEndGame(FourCardShowdown showdown) {
  co_await AnimRaiseOrFold(showdown.isFold, Raise, RaiseCount(), MAIN_BETS, RAISE_PAUSE);
  if (!showdown.isFold || _settingPanel.EnableShowCardAfterFold()) {
    co_await _cardController.ShowDealerCard();
    co_await Beat(1);
    co_await AnimDealerHand(showdown.dealerHand);
  }
  if (!showdown.isFold) {
    if (showdown.userHand.HandRank() == showdown.dealerHand.HandRank()) co_await Beat(KICKER_TIME);
    co_await AnimMainBets(MAIN_BETS);
    _gameResultPanel.HideAll();
    // A tie goes to the player, and is counted as a draw too.
    if (showdown.result == CardHandCompareResult::Draw) {
      StatController::ReportTieWon(_gameType, GetGameVariant());
    }
    co_await AnimBonus(showdown.bonusType);
    ReportHandFourCard(showdown.userHand);
  }
  for (const SpotId spot : MAIN_BETS) TakeOffPanel(spot);
  // A lost six-card stake stays on the bet panel until the cards are gone.
  if (IsStaked(SixCard) && GetRound()[SixCard].Net() < 0) KeepOnPanel(SixCard);
  if (IsStaked(SixCard)) co_await Beat(2.5);
  co_await AnimSixCard(SixCard, showdown.sixCard, _cardController, _payoutTable.sixCard,
                       "Six Card Win +", "No Six Card Win", SIX_CARD_REVEAL);
  co_await ClearTable(_cardController);
}

Sequence FourCardPokerClient::HandleEndGameNoFlopPineApple(FourCardShowdown showdown) {
  // A folded hand loses its ante once the dealer's hand is shown, when it is. The raise stands as
  // a stack for each of its two antes.
  if (!showdown.isFold) {
    co_await AnimRaiseOrFold(false, Raise, RaiseCount(), MAIN_BETS, RAISE_PAUSE);
  }
  for (int frame = 0; frame < DEALER_DISCARD_FRAMES; ++frame) co_await NextFrame();
  const bool showsDealer = !showdown.isFold || _settingPanel.EnableShowCardAfterFold();
  if (showdown.isFold && !showsDealer) {
    co_await AnimRaiseOrFold(true, Raise, 1, MAIN_BETS);
    for (const SpotId spot : MAIN_BETS) TakeOffPanel(spot);
  }
  if (showsDealer) {
    co_await _cardController.ShowDealerCard();
    co_await Beat(1.5);
    if (showdown.dealerDiscardId) {
      co_await _cardController.Discard(*showdown.dealerDiscardId, false);
      co_await Beat(0.75);
    }
    _cardController.ShowBestFourOnBoard(showdown.dealerHand);
    co_await Beat(1.2);
    if (_settingPanel.EnableShowHandRank()) {
      _dealerHandRankItem.ShowNoFlopPineappleRank(showdown.dealerHand);
    }
    co_await Beat(1.75);
    if (showdown.isFold) {
      co_await AnimRaiseOrFold(true, Raise, 1, MAIN_BETS);
      for (const SpotId spot : MAIN_BETS) TakeOffPanel(spot);
    }
  }
  if (!showdown.isFold) {
    if (showdown.userHand.HandRank() == showdown.dealerHand.HandRank()) co_await Beat(KICKER_TIME);
    co_await AnimMainBets(MAIN_BETS, true);
    for (const SpotId spot : MAIN_BETS) TakeOffPanel(spot);
    _gameResultPanel.HideAll();
    ReportHandFourCard(showdown.userHand, true);
  }
  co_await ClearTable(_cardController);
}

Sequence FourCardPokerClient::AnimDealerHand(CardHand dealerHand) {
  _cardController.ShowBestFour(dealerHand, false);
  co_await Beat(1);
  if (_settingPanel.EnableShowHandRank()) _dealerHandRankItem.ShowCrazyFourPokerRank(dealerHand);
  co_await Beat(1.5);
}

// At most one of the three is paid in a hand: the ante bonus at Standard, and at Four Card Prime
// the bad beat on a loss or the copy bonus on a win.
Sequence FourCardPokerClient::AnimBonus(FourCardPokerBonusWinType type) {
  for (const auto& [spot, wonText] : {std::pair<SpotId, const char*>{AnteBonus, "Bonus Win +"},
                                      {BadBeat, "Bad Beat Bonus +"},
                                      {Copy, "Copy bonus Win +"}}) {
    if (!HasWon(spot)) continue;
    co_await Beat(0.5);
    PayoutSection<FourCardPokerBonusWinType>& rows = spot == AnteBonus ? _payoutTable.anteBonus
                                                     : spot == BadBeat ? _payoutTable.badBeat
                                                                       : _payoutTable.copy;
    rows.ShowHightLight(type, false);
    const SideBetReveal reveal = InStacksOfTheAnte({spot, wonText, ""});
    co_await RevealSideBet(reveal, BONUS_REVEAL);
  }
}

Sequence FourCardPokerClient::AnimSideBet(SpotId spot, std::string name) {
  const bool lost = GetRound()[spot].Net() < 0;
  if (lost) KeepOnPanel(spot);
  SideBetReveal reveal{spot, name + " Win +", "No " + name + " Win"};
  // A lost Pocket Pair's words outlast it into the raise's offer: they stand above the buttons.
  reveal.aboveBanner = lost && spot == PocketPair;
  co_await RevealSideBet(InStacksOfStake(reveal), SideBetScript(spot));
}

int FourCardPokerClient::RaiseCount() const {
  const Decimal ante = GetRound().StakeOn(Ante);
  const Decimal raise = GetRound().StakeOn(Raise);
  for (int count = FOUR_CARD_MAX_RAISE; count > 1; --count) {
    if (raise == ante * count) return count;
  }
  return 1;
}

}  // namespace quenby
