#include "games/pai_gow/pai_gow_scene_controller.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/store/my_player_data_saver.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_utils.h"
#include "cards/joker.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "games/pai_gow/house_way_names.h"
#include "games/pai_gow/pai_gow_texts.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/anal_manager.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum PaiGowSpot;
using enum RevealStep;

const Spots MAIN_BETS{Ante};
const ButtonSlots SETTING_SLOTS{"houseWay", "finish"};

// Hi-Lo's hand bets, told one after the other once the hands are compared.
// A bet that is won or pushed sets off back to the player, and the balance shows it at once.
RevealScript HandBetReveal(double last) {
  return {
      .won = {{ShowText, 0.43}, {PayBeside, 0.83}, {Sweep}, {ShowBalance, 0.53}, {HideText, last}},
      .lost = {{ShowText, 0.43}, {Sweep, 0.53}, {HideText, last}},
      .pushed = {{ShowText, 0.43 + 0.83}, {Sweep}, {ShowBalance, 0.53}, {HideText, last}}};
}

SideBetReveal HandBetTexts(PaiGowSpot spot, const std::string& name) {
  return {.spot = spot,
          .wonText = name + "Win",
          .lostText = name + "Lose",
          .pushedText = name + "Push"};
}

// A bet's caption names its result whichever way it went, in that result's look.
SideBetReveal Caption(PaiGowSpot spot, const std::string& text) {
  return {.spot = spot, .wonText = text, .lostText = text, .pushedText = text};
}

// The floating amount of a side bet's win.
constexpr char WIN_SIGN[] = "+";

// How long the House Way button takes to come up beside Finish.
constexpr double HOUSE_WAY_FADE = 0.35;

// How long the showdown's mask takes to darken the table, and to lift.
constexpr double SHOWDOWN_MASK_TIME = 0.4;
// How far each hand of a pair slides towards the other to be compared, and how long it takes.
constexpr double SHOWDOWN_STEP = 40;
constexpr double SHOWDOWN_SLIDE_TIME = 0.5;
// From the start of a pair's slide to its results.
constexpr double SHOWDOWN_MEET = 1.5;
// How far right the dealer's extra card moves before it heads for the tie-break.
constexpr double EXTRA_CARD_ASIDE = 64;

// The result of a hand from the other side.
CardHandCompareResult Opposite(CardHandCompareResult result) {
  using enum CardHandCompareResult;
  return result == Win ? Lose : result == Lose ? Win : Draw;
}

// How long a hand's result takes to come up beside its name.
constexpr double TAG_FADE = 0.5;

// Lights the bet's pay row, and tells whether it won.
template <class Key>
bool Light(PayoutSection<Key>& rows, const PaiGowSideBet<Key>& bet) {
  rows.ShowHightLight(bet.winType);
  return bet.result.payOut > 0;
}

// The dealer's two and five as dealt.
CardIds DealtFront(const PaiGowDeal& deal) {
  return CardIds(deal.listDealerCard.begin(), deal.listDealerCard.begin() + 2);
}
CardIds DealtBack(const PaiGowDeal& deal) {
  return CardIds(deal.listDealerCard.begin() + 2, deal.listDealerCard.end());
}

// The rarest hands that Fortune names are counted in the table's figures.
void CountRareFortune(PaigowFortuneWinType winType, int variant) {
  StatReportPaiGowPoker& stats = StatController::PaiGowPoker();
  using enum PaigowFortuneWinType;
  switch (winType) {
    case NaturalSF:
      return stats.ReportNaturalSF(variant);
    case RoyalRM:
      return stats.ReportRoyalFlushRM(variant);
    case WildSF:
      return stats.ReportWildSF(variant);
    case FiveAce:
      return stats.ReportFiveAces(variant);
    case RoyalFlush:
      return stats.ReportRoyalFlush(variant);
    default:
      return;
  }
}

}  // namespace

PaiGowSceneController::PaiGowSceneController(Node node) : SpotTableScene(node) {
  SetController(_server, _settingPanel, &_chipController, nullptr, &_cardController);
  Pace({&_cardController, &_sideBetPanel, &_houseWayPanel, &_userFrontHand, &_userBackHand,
        &_dealerFrontHand, &_dealerBackHand, &_trainVerdict});
  ShowOfferedPays();
  // A tapped chip's spot writes its new total a moment after the chip.
  _tapAmountLag = 0.25;
  // A side bet's result fades out over half a second, won or not.
  _miscController.SetFadeOuts({.win = BaseMiscController::TIME_FADE});
  // So does a bet's amount as it is cleared.
  for (const PaiGowSpot spot : {Ante, Fortune, PushAceHigh, HighHand, LowHand, EmperorChallenge,
                                Insurance, Lucky8s, Jokolo}) {
    Chips()[spot].FadeClearedAmount([this] { return 0.5 * _speed; });
  }
  // With Show hand rank off no hand is named, the dealer's as well as the player's.
  for (HandRankItem* name :
       {&_userFrontHand, &_userBackHand, &_dealerFrontHand, &_dealerBackHand}) {
    name->NamesWhile([this] { return _settingPanel.EnableShowHandRank(); });
  }
  _cardsArea.SetActive(false);
  _cardsArea.OnPress(*this, [this](Vec2 finger) { OnCardPress(finger); });
  _cardsArea.OnDrag(*this, [this](Vec2 finger) { OnCardDrag(finger); });
  _cardsArea.OnRelease(*this, [this](Vec2) { OnCardRelease(); });
  OnClick("trainVerdict/trainStats", [this] { PaiGowPokerStatPanel::Open(_trainStats); });
  _settingPanel.onHouseWayChosen = [this] { OnChangeHouseWay(); };
  _settingPanel.onHouseWayStepped = [this] { OnStepHouseWay(); };
  PaiGowHouseWayNames::Load(*this);
  // Last Bet and Rebet come with the variant a frame in, the ante is lit a frame later, and the
  // chips and the money come together a moment after that.
  _opening = {.framesFirst = 1,
              .framesAfterOpening = 1,
              .beforeChips = 0.2,
              .beforeMoney = 0,
              .opensFirst = true,
              .trail = Opening::Trail::AtStart};
}

void PaiGowSceneController::ShowOfferedPays() {
  _payoutTable.fortune.SetPays(PaiGowFortunePays().Chosen());
  _payoutTable.fortune.SetActive(_settingPanel.Takes(Fortune));
  _payoutTable.pushAceHigh.SetActive(_settingPanel.Takes(PushAceHigh));
  _payoutTable.emperor.SetActive(_settingPanel.Takes(EmperorChallenge));
  _payoutTable.insurance.SetActive(_settingPanel.Takes(Insurance));
  _payoutTable.lucky8s.SetActive(_settingPanel.Takes(Lucky8s));
  _payoutTable.jokolo.SetActive(_settingPanel.Takes(Jokolo));
  // The felt shows the spots of the variant's bets, turned on or not, in this order from the left.
  const std::pair<PaiGowSpot, const char*> row[] = {
      {EmperorChallenge, "emperor"}, {Lucky8s, "lucky8s"}, {Jokolo, "jokolo"},
      {Insurance, "insurance"},      {Ante, "ante"},       {Fortune, "fortune"},
      {PushAceHigh, "aceHigh"},      {HighHand, "high"},   {LowHand, "low"}};
  std::vector<std::string> shown;
  for (const auto& [spot, name] : row) {
    if (PaiGowOffers(_settingPanel.Variant(), spot)) shown.emplace_back(name);
  }
  // No Push's extra cards take room at the right of both sides.
  GetNode().Set("extraCards", _settingPanel.Variant() == PaiGowPokerVariant::NoPush);
  if (shown == _shownRow) return;
  _shownRow = shown;
  GetNode().Set("spotRow", shown);
}

// The row is spread before betting is revised, so that the light which asks for a bet finds its
// spot where it now stands.
void PaiGowSceneController::ApplyOptions() {
  ShowOfferedPays();
}

// The bets that differ from variant to variant go back to the player, who is asked for them anew.
void PaiGowSceneController::ExecuteChangeVariant() {
  ShowOfferedPays();
  TakeBackBets({Fortune, PushAceHigh, HighHand, LowHand});
}

// The 12345 rule is told to wait for the next hand whenever it changes, train mode only when it
// changes during a hand. The notice stands, yet the rule settles the hand under way.
void PaiGowSceneController::OnOptionsChanged() {
  const bool trainMode = PaiGowSettings::TrainMode().IsOn();
  const bool wheel = PaiGowSettings::Wheel12345().IsOn();
  const bool isTrainModeChanged = std::exchange(_trainModeSeen, trainMode) != trainMode;
  const bool isWheelChanged = std::exchange(_wheelSeen, wheel) != wheel;
  if (isWheelChanged || (isTrainModeChanged && IsGamePlaying())) {
    DialogManager::ShowChangeTakeEffectNextHand();
  }
  if (isWheelChanged) _server.Set12345SecondHighest(wheel);
  SpotTableScene::OnOptionsChanged();
}

void PaiGowSceneController::ShowPhase(SpotId spot, bool takesChips) {
  const bool fromFortune = _shownPhase == SpotId(Fortune);
  _shownPhase = spot;
  if (fromFortune && spot == SpotId(PushAceHigh)) SoundManager::PlayButtonTapSound();
  SpotTableScene::ShowPhase(spot, takesChips);
}

BettingPlan PaiGowSceneController::GetBettingPlan() const {
  // Last Bet lays what each bet last had, whatever the hands since did without it. Hi-Lo's hands
  // share the wallet's slots of Fortune and Push Ace High, which they never stand beside.
  const auto phase = [this](PaiGowSpot spot, const char* name, int slot) {
    return BetPhase{
        .spot = spot, .name = name, .lastBetSlot = slot, .enabled = _settingPanel.Takes(spot)};
  };
  // The pause after an answer: the ante's, Fortune's and the High Hand's before whatever follows,
  // with the light still on them until the next question comes; the later bets' before they are
  // asked, with the light on them.
  const auto leaving = [](BetPhase bet, double seconds) {
    bet.leaveDelay = seconds;
    bet.trailWaitsForNextQuestion = true;
    return bet;
  };
  const auto asked = [](BetPhase bet, double seconds) {
    bet.askDelay = seconds;
    return bet;
  };
  // Emperor's Challenge, Insurance and Lucky 8s hand their turn on without a tap; one that deals
  // is heard.
  const auto quiet = [](BetPhase bet) {
    bet.passesOnQuietly = true;
    return bet;
  };
  // Fortune and Push Ace High, once switched on, are asked of the bankroll by Rebet in every
  // variant, also where they are not laid.
  BetPhase fortune = leaving(phase(Fortune, "Fortune", 1), 0.2);
  fortune.rebetNeedsWhenOff = PaiGowSettings::Fortune().IsOn();
  BetPhase pushAceHigh = phase(PushAceHigh, "Push Ace High", 2);
  pushAceHigh.rebetNeedsWhenOff = PaiGowSettings::PushAceHigh().IsOn();
  // The High Hand's No closes the hand bets at once, as Push Ace High's answers do; its OK waits.
  BetPhase highHand = asked(leaving(phase(HighHand, "High Hand", 2), 0.2), 0.2);
  highHand.skipLeaveDelay = 0;
  // Hi-Lo asks for the Low Hand before the High Hand.
  return {.phases = {leaving(phase(Ante, "Ante", 0), 0.1), fortune, pushAceHigh,
                     phase(LowHand, "Low Hand", 1), highHand,
                     quiet(phase(EmperorChallenge, "Emperor's Challenge", 4)),
                     quiet(asked(phase(Insurance, "Insurance", 5), 0.2)),
                     quiet(asked(phase(Lucky8s, "Lucky 8s", 6), 0.2)),
                     asked(phase(Jokolo, "Jokolo", 7), 0.2)},
          .askDelay = 0,
          .dealDelay = 0,
          .rebetDelay = 0.1,
          // The end of a hand has waited already, and swept its cards.
          .autoRebetDelay = 0,
          // A chip tapped between Rebet and its deal joins the ante.
          .chipsUntilRebetDeals = true,
          .fixedPhaseWaits = true,
          // A change of variant that takes back the bet being asked, and leaves none to ask,
          // waits for Fortune's No before it deals.
          .takenBackAwaitsNo = true,
          .dealReadsLastListed = true,
          // The analytics hear of a hand here only by its time.
          .startLog = BettingPlan::StartLog::Never};
}

void PaiGowSceneController::RequestStartGame(const Stakes& stakes) {
  _trainVerdict.Dismiss(false);
  ShowOfferedPays();
  _server.RequestStartGame(stakes, PaiGowSettings::Current(_settingPanel.Variant()));
}

Sequence PaiGowSceneController::AnimStartGame(PaiGowDeal deal) {
  const bool isFaceUp = _server.Options().variant == PaiGowPokerVariant::FaceUp;
  // The deal comes a frame after it was asked for, once the house has set the dealer's seven and
  // then the player's, each over its own frames; a hand with side bets takes a frame more to value
  // the seven, and another for each bet that the deal settles.
  const int settled = int{deal.emperor.has_value()} + int{deal.insurance.has_value()} +
                      int{deal.lucky8s.has_value()} + int{deal.jokolo.has_value()};
  const bool valuesSeven = settled > 0 || GetRound()[Fortune].stake > 0;
  const int setting = deal.dealerSetting.frames + deal.userHouseWay.frames;
  for (int frame = 0; frame < 1 + setting + int{valuesSeven} + settled; ++frame) {
    co_await NextFrame();
  }
  co_await Beat(0.5);
  co_await _cardController.AnimateStartGame(deal, isFaceUp);
  if (deal.userNoPushCard >= 0) {
    for (const Node& mark : _extraMarks) mark.SetActive(true);
  }
  co_await Beat(0.5);
  co_await AnimDealBets(deal);
  ToggleShowSideBet(false);
  ShowUserHandsWhileSetting();
  if (_server.MustTakeHouseWay()) {
    InsistOnHouseWay();
  } else {
    OfferHouseWayTip();
    OfferSetting(OffersHouseWay());
  }
  if (isFaceUp) _dealerInTheOpen = SetDealerInTheOpen();
}

Sequence PaiGowSceneController::HouseSets(int frames) {
  for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
}

Sequence PaiGowSceneController::SetDealerInTheOpen() {
  const PaiGowDeal& deal = _server.Deal();
  co_await Wait(1);
  co_await _cardController.ShowDealer(deal.dealerSetting, DealtFront(deal), DealtBack(deal), true);
  const bool isWheelSecond = _server.Options().WheelRanksSecond();
  _dealerFrontHand.ShowRank(Joker::Rank(deal.dealerSetting.front), isWheelSecond, false);
  _dealerBackHand.ShowRank(Joker::Rank(deal.dealerSetting.back), isWheelSecond, false);
}

void PaiGowSceneController::InsistOnHouseWay() {
  ShowHouseWayTip();
  // Finish and House Way stand behind the notice, even in train mode.
  OfferSetting(true);
  const auto setAndFinish = [this] { SetByHouseWayAndFinish(); };
  DialogManager::Show(
      "You must set your hand by the house way because you bet unequal amounts on the High Hand "
      "and Low Hand wagers.\nTrain mode will be disable in this hand.",
      0, setAndFinish, false, setAndFinish);
}

bool PaiGowSceneController::OffersHouseWay() const {
  return _settingPanel.IsOn(PaiGowSettings::HouseWayTips()) && !_server.Options().trainMode;
}

void PaiGowSceneController::OfferHouseWayTip() {
  // Train mode gives the answer away only after the hand, unless Hi-Lo's unequal bets call for it.
  const bool isUnequal = GetRound().StakeOn(HighHand) != GetRound().StakeOn(LowHand);
  if (!OffersHouseWay() && !isUnequal) return;
  // The tip frames the two cards that the house way puts in front, and explains the setting; a
  // foul's cards stay grey.
  if (PaiGowPokerServer::IsQualified(_server.UserFront(), _server.UserBack())) {
    _cardController.ResetLooks();
    _cardController.MarkHands(_server.Deal().userHouseWay.front, true);
  }
  ShowHouseWayTip();
}

void PaiGowSceneController::OnChangeHouseWay() {
  _houseWayChange = ChangeHouseWayNextFrame(_cardsArea.IsActive());
}

// The new way takes the hand a frame after it was chosen. While the deal is still being shown, the
// tip comes at its end, by the new way; a step's redeal, begun meanwhile, keeps its buttons hidden.
Sequence PaiGowSceneController::ChangeHouseWayNextFrame(bool isSetting) {
  co_await NextFrame();
  _houseWayFront.clear();
  const auto way = static_cast<PaiGowAiType>(PaiGowSettings::HouseWay().Index());
  if (!_server.OnHouseWayChange(way)) co_return;
  _houseWayPanel.ClearData();
  // The house takes a tenth of a second to turn to the new way, and then its own frames.
  co_await Wait(0.1);
  co_await HouseSets(_server.Deal().userHouseWay.frames);
  if (!_server.IsSetting()) co_return;
  if (!isSetting || !OffersHouseWay()) co_return;
  OfferHouseWayTip();
  if (_cardsArea.IsActive()) OfferSetting(true);
}

void PaiGowSceneController::OnStepHouseWay() {
  OnChangeHouseWay();
  if (!_isOfferedSetting || !_server.IsSetting()) return;
  _houseWayStep.Stop();
  _houseWayStep = RedealAndSetByHouseWay();
}

Sequence PaiGowSceneController::RedealAndSetByHouseWay() {
  _cardsArea.SetActive(false);
  _dragged = nullptr;
  _buttons.HideAll();
  // The hands' names stand until the shuffled seven are named in their place.
  CardIds seven = _server.UserFront();
  seven.insert(seven.end(), _server.UserBack().begin(), _server.UserBack().end());
  Random::Shuffle(seven);
  const CardIds front(seven.begin(), seven.begin() + 2);
  const CardIds back(seven.begin() + 2, seven.end());
  _server.RequestArrange(front, back);
  // The shuffle starts a moment after the step, and the house way sets the cards a second after
  // that, however long the shuffled deal takes.
  const double stepped = Clock::Time();
  co_await Wait(0.15);
  co_await _cardController.RedealUser(front, back);
  ShowUserHandsWhileSetting();
  // Train mode leaves the setting to the player.
  const auto moved = std::make_shared<bool>(false);
  if (!_server.Options().trainMode) {
    co_await Wait(std::max(0.0, 1.15 - (Clock::Time() - stepped)));
    co_await TakeHouseWayOrSaySo(moved);
  }
  if (_server.IsSetting()) OfferSetting(!*moved && OffersHouseWay());
}

Sequence PaiGowSceneController::AnimDealBets(PaiGowDeal deal) {
  PaiGowPayoutTable& rows = _payoutTable;
  const int placed = int{deal.emperor.has_value()} + int{deal.insurance.has_value()} +
                     int{deal.lucky8s.has_value()} + int{deal.jokolo.has_value()};
  // An overlay still standing from the hand before leaves when its time is up.
  if (placed == 0) co_return;
  _sideBetPanelDismissal.Stop();
  co_await Beat(0.5);
  _sideBetPanel.Show(deal);
  if (deal.emperor) co_await RevealBet(EmperorChallenge, rows.emperor, *deal.emperor);
  if (deal.insurance) co_await RevealBet(Insurance, rows.insurance, *deal.insurance);
  if (deal.lucky8s) co_await RevealBet(Lucky8s, rows.lucky8s, *deal.lucky8s);
  if (deal.jokolo) co_await RevealBet(Jokolo, rows.jokolo, *deal.jokolo);
  co_await Beat(0.5);
  // The overlay stays a little longer the more bets it lists.
  _sideBetPanelDismissal = After((5 + placed) * _speed, [this] { _sideBetPanel.Dismiss(false); });
  _cardController.ResetLooks();
  co_await Beat(0.5);
}

template <class Key>
Sequence PaiGowSceneController::RevealBet(PaiGowSpot spot, PayoutSection<Key>& rows,
                                          PaiGowSideBet<Key> bet) {
  if (GetRound()[spot].stake < 1) co_return;
  Light(rows, bet);
  co_await _cardController.AnimSideBetResult(PaiGowHighlights::Of(_server.Deal(), bet.winType));
  co_await Beat(0.15);
  ShowRevealText(Caption(spot, PaiGowTexts::Result(bet.winType)));
  co_await AnimMoneySideBet(spot);
}

Sequence PaiGowSceneController::AnimMoneySideBet(PaiGowSpot spot) {
  const Round::Bet bet = GetRound()[spot];
  // Named before the co_awaits, where GCC 12 mishandles a braced list.
  const Spots spots{spot};
  co_await Beat(1);
  if (bet.Net() > 0) {
    co_await Beat(0.5);
    co_await LayStacksOfStake(spot);
    _miscController.ShowTempWinObject(bet.returned, WIN_SIGN);
    _sideBetPanel.ShowResult(spot, bet.Net());
    co_await Beat(1.5 + 0.5);
    // A second after the chips set off for the player, longer for a large pile, they are home.
    co_await Beat(SweepChips(spots));
    co_await Beat(1);
  } else {
    _sideBetPanel.ShowResult(spot, 0);
    co_await Beat(0.75);
    SweepChips(spots);
  }
  MarkShown(spot);
  HideTexts();
  _cardController.ResetLooks();
  _payoutPanel.ResetHightLight();
  co_await Beat(1.15);
}

template <class Key>
Sequence PaiGowSceneController::RevealHandSideBet(PaiGowSpot spot, PayoutSection<Key>& rows,
                                                  PaiGowSideBet<Key> bet) {
  const Round::Bet stake = GetRound()[spot];
  if (stake.stake < 1) co_return;
  const Spots spots{spot};
  const bool isFortune = spot == Fortune;
  if (!isFortune) co_await Beat(0.65);
  FadeOutUserHands();
  Light(rows, bet);
  co_await _cardController.AnimSideBetResult(PaiGowHighlights::Of(_server.Deal(), bet.winType));
  co_await Beat(0.15);
  ShowRevealText(Caption(spot, PaiGowTexts::Result(bet.winType)));
  co_await Beat(1);
  if (stake.Net() > 0) {
    co_await Beat(1);
    co_await LayStacksOfStake(spot);
    co_await Beat(1.5);
    // The result goes while the chips are still on their way home; only a large pile holds it.
    const double d = SweepChips(spots);
    MarkShown(spot);
    // Fortune's winnings float up once its chips have flown, Push Ace High's as they go.
    if (!isFortune) _miscController.ShowTempWinObject(stake.returned, WIN_SIGN);
    co_await Beat(isFortune ? d + 0.15 : d);
    if (isFortune) _miscController.ShowTempWinObject(stake.returned, WIN_SIGN);
  } else {
    SweepChips(spots);
    MarkShown(spot);
  }
  HideTexts();
  _cardController.ResetLooks();
  co_await Beat(1.15);
  FadeBackUserHands();
}

void PaiGowSceneController::ToggleShowSideBet(bool isShow) {
  for (const Node& spot : _laterSpots) Fade(spot, isShow ? 1 : 0, 0.5 * _speed);
}

void PaiGowSceneController::OfferSetting(bool withHouseWay, bool fadesIn) {
  _isOfferedSetting = true;
  _isOfferedHouseWay = withHouseWay;
  _cardsArea.SetActive(true);
  std::vector<Choice> choices{Choice::Main("finish", "Finish", [this] { Finish(); })};
  if (withHouseWay) {
    choices.push_back(Choice::Main("houseWay", "House Way", [this] { TakeHouseWay(); }));
  }
  _buttons.Show(SETTING_SLOTS, std::move(choices));
  if (withHouseWay && fadesIn) _buttons.FadeIn("houseWay", HOUSE_WAY_FADE * _speed);
}

void PaiGowSceneController::OnCardPress(Vec2 finger) {
  _cardController.ClearUserMarks();
  _dragged = _server.IsSetting() ? _cardController.UserCardAt(finger) : nullptr;
  if (!_dragged) return;
  // A card caught on its way home stays under the finger.
  _dragged->GetNode().SetWorldPosition(_dragged->GetNode().WorldPosition());
  _grab = _dragged->GetNode().WorldPosition() - finger;
  // The card in hand passes over the others.
  _dragged->GetNode().BringToFront();
}

void PaiGowSceneController::OnCardDrag(Vec2 finger) {
  if (!_dragged) return;
  _dragged->GetNode().SetWorldPosition(finger + _grab);
  _cardController.MarkDropTarget(_cardController.UserCardUnder(*_dragged));
}

void PaiGowSceneController::OnCardRelease() {
  CardView* dragged = std::exchange(_dragged, nullptr);
  _cardController.MarkDropTarget(nullptr);
  if (!dragged || !_server.IsSetting()) return;
  bool isSwapped = false;
  bool isNewFront = false;
  if (const CardView* target = _cardController.UserCardUnder(*dragged)) {
    // A new front hand, told by the sum of its ids, brings the House Way button back.
    const auto sum = [this] {
      const CardIds& front = _server.UserFront();
      return std::accumulate(front.begin(), front.end(), 0);
    };
    const int before = sum();
    isSwapped = _server.RequestSwap(dragged->ID(), target->ID());
    isNewFront = sum() != before;
  }
  const double glide = _cardController.ArrangeUser(_server.UserFront(), _server.UserBack());
  if (!isSwapped) return;
  // The hands are named again once the dropped card has landed, with the sound of its slide.
  After(glide, [this, isNewFront] {
    SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE);
    if (!_server.IsSetting()) return;
    ShowUserHandsWhileSetting();
    if (isNewFront && !_isOfferedHouseWay && OffersHouseWay()) OfferSetting(true);
  });
}

Sequence PaiGowSceneController::SetByHouseWay(std::shared_ptr<bool> moved) {
  const CardIds front = _server.UserFront();
  const CardIds back = _server.UserBack();
  // The cards stand still from the tap, and the house way is worked out a frame later.
  _cardsArea.SetActive(false);
  _dragged = nullptr;
  _buttons.HideAll();
  co_await NextFrame();
  const std::optional<HouseWaySetting> setting = _server.RequestHouseWay();
  if (setting) co_await HouseSets(setting->frames);
  if (setting) _houseWayFront = setting->front;
  if (!setting || setting->moves.empty()) co_return;
  *moved = true;
  _cardController.ResetLooks();
  HideUserHands();
  co_await Beat(0.25);
  co_await _cardController.AnimUserHouseWay(setting->moves, front, back);
  co_await Beat(0.25);
  ShowUserHandsWhileSetting();
}

Sequence PaiGowSceneController::SetByHouseWayAndFinish() {
  co_await SetByHouseWay(std::make_shared<bool>(false));
  Finish();
}

// Once the house way has set the hand, Finish alone is offered until the player changes his front
// hand.
Sequence PaiGowSceneController::TakeHouseWay() {
  // A front that the house way gave, and that the player has put back, is told so at once.
  const CardIds& front = _server.UserFront();
  const auto inFront = [&front](int id) { return std::ranges::find(front, id) != front.end(); };
  if (!_houseWayFront.empty() && std::ranges::all_of(_houseWayFront, inFront)) {
    // The buttons stand as they were.
    OfferSetting(true, false);
    DialogManager::Show("Already using house way!", 5);
    co_return;
  }
  const auto moved = std::make_shared<bool>(false);
  co_await TakeHouseWayOrSaySo(moved);
  OfferSetting(!*moved && !_server.Options().trainMode);
}

// A hand that the house way would leave as it lies is told so, however it came to lie so.
Sequence PaiGowSceneController::TakeHouseWayOrSaySo(std::shared_ptr<bool> moved) {
  if (_server.IsSetting()) co_await SetByHouseWay(moved);
  if (_server.IsSetting() && !*moved) DialogManager::Show("Already using house way!", 5);
}

// A foul refused keeps its grey cards.
void PaiGowSceneController::Finish() {
  _dragged = nullptr;
  const bool mayFinish = _server.Options().trainMode ||
                         PaiGowPokerServer::IsQualified(_server.UserFront(), _server.UserBack());
  if (mayFinish) _cardController.ResetLooks();
  if (_server.RequestEndGame()) {
    _isOfferedSetting = false;
    _houseWayStep.Stop();
    return _cardsArea.SetActive(false);
  }
  DialogManager::Show("Your 5 cards hand must outrank your 2 cards hand!", 5);
  OfferSetting(_isOfferedHouseWay, false);
}

void PaiGowSceneController::ShowUserHands() {
  const bool isWheelSecond = _server.Options().WheelRanksSecond();
  const bool isQualified = PaiGowPokerServer::IsQualified(_server.UserFront(), _server.UserBack());
  _userFrontHand.ShowRank(Joker::Rank(_server.UserFront()), isWheelSecond, isQualified);
  _userBackHand.ShowRank(Joker::Rank(_server.UserBack()), isWheelSecond, isQualified);
}

void PaiGowSceneController::ShowUserHandsWhileSetting() {
  // Train mode asks the player to find the setting himself: no names, and so no sign of a foul.
  if (_server.Options().trainMode) return;
  ShowUserHands();
  _cardController.ShowFoul(
      !PaiGowPokerServer::IsQualified(_server.UserFront(), _server.UserBack()));
}

void PaiGowSceneController::HideUserHands() {
  _userFrontHand.Dissmiss();
  _userBackHand.Dissmiss();
}

void PaiGowSceneController::FadeOutUserHands() {
  _userFrontHand.FadeOut();
  _userBackHand.FadeOut();
}

void PaiGowSceneController::FadeBackUserHands() {
  _userFrontHand.FadeBackIn();
  _userBackHand.FadeBackIn();
}

void PaiGowSceneController::HideHands() {
  for (HandRankItem* item :
       {&_userFrontHand, &_userBackHand, &_dealerFrontHand, &_dealerBackHand}) {
    item->FadeOut();
  }
  _houseWayPanel.Dismiss(false);
  for (const Node& mark : _extraMarks) mark.SetActive(false);
  HideShowdown();
}

Sequence PaiGowSceneController::AnimShowdown(PaiGowResult result) {
  const PaiGowDeal& deal = _server.Deal();
  _showdownMask.SetAlpha(0);
  _showdownMask.SetActive(true);
  Fade(_showdownMask, 1, SHOWDOWN_MASK_TIME * _speed);
  // Every hand darkens with its name, until its pair is compared.
  _cardController.DimAll();
  for (HandRankItem* name :
       {&_userFrontHand, &_userBackHand, &_dealerFrontHand, &_dealerBackHand}) {
    name->DoBlackOut();
  }
  co_await Beat(SHOWDOWN_MASK_TIME / 2);

  const ShowdownPair fronts{
      .user = {_server.UserFront(), &_userFrontHand, _frontTags.user},
      .dealer = {deal.dealerSetting.front, &_dealerFrontHand, _frontTags.dealer}};
  co_await CompareHands(fronts, result.resultLowHand);
  co_await Beat(0.5);
  const ShowdownPair backs{.user = {_server.UserBack(), &_userBackHand, _backTags.user},
                           .dealer = {deal.dealerSetting.back, &_dealerBackHand, _backTags.dealer}};
  co_await CompareHands(backs, result.resultHighHand);
  co_await Beat(1.05);

  if (result.useTieBreak) {
    co_await ShowTieBreak();
    // Both extra cards come up and meet in the middle of the table; a moment later each shows its
    // result, the winner's is framed and the loser's darkens again, and they part.
    // The dealer's sets off to the right first, clear of his front hand's result just under it.
    const double time = SHOWDOWN_SLIDE_TIME * _speed;
    const Vec2 clearOfTheFrontsResult{EXTRA_CARD_ASIDE, 0};
    _cardController.Brighten({deal.userNoPushCard, deal.dealerNoPushCard});
    _cardController.SlideOnto(deal.userNoPushCard, _extraMeets.user, time);
    _cardController.SlideOnto(deal.dealerNoPushCard, _extraMeets.dealer, time,
                              clearOfTheFrontsResult);
    co_await Beat(0.7);
    using enum CardHandCompareResult;
    const CardHandCompareResult extra = result.winMoney > 0 ? Win : Lose;
    ShowTag(_extraTags.user, extra);
    ShowTag(_extraTags.dealer, Opposite(extra));
    _cardController.MarkExtraCards(result.winMoney > 0);
    co_await Beat(0.85);
    _extraTags.user.SetActive(false);
    _extraTags.dealer.SetActive(false);
    _cardController.SlideBack(deal.userNoPushCard, time);
    _cardController.SlideBack(deal.dealerNoPushCard, time, clearOfTheFrontsResult);
  }

  Fade(_showdownMask, 0, SHOWDOWN_MASK_TIME * _speed);
  co_await Beat(1);
  _showdownMask.SetActive(false);
}

// The Low Hand's bet first, then the High Hand's, each by its own half of the hand.
Sequence PaiGowSceneController::RevealHandBets() {
  const Round& round = GetRound();
  if (round[LowHand].stake == 0 && round[HighHand].stake == 0) co_return;
  // The names come back as they were, a beaten hand's grey.
  FadeOutUserHands();
  co_await RevealSideBet(InStacksOfStake(HandBetTexts(LowHand, "Low Hand ")), HandBetReveal(0.51));
  co_await RevealSideBet(InStacksOfStake(HandBetTexts(HighHand, "High Hand ")), HandBetReveal(0.3));
  FadeBackUserHands();
}

Sequence PaiGowSceneController::CompareHands(ShowdownPair pair, CardHandCompareResult result) {
  const double time = SHOWDOWN_SLIDE_TIME * _speed;
  // The dealer's hand comes down with its name and its result, and the player's goes up with its
  // name. The player's result keeps to the height of his names at rest: raised beside his front
  // hand's name, it would lie on the first card of his back hand, or on his extra card, which stay
  // where they are.
  const auto slide = [&](const ShowdownHand& hand, Vec2 offset, bool tagRides) {
    _cardController.Slide(hand.cards, offset, time);
    Shift(hand.label->GetNode(), offset, time);
    if (tagRides) Shift(hand.tag, offset, time);
  };
  // A node's position counts upwards.
  const Vec2 up{0, SHOWDOWN_STEP};
  _cardController.Brighten(pair.user.cards);
  _cardController.Brighten(pair.dealer.cards);
  pair.user.label->DoNormal();
  pair.dealer.label->DoNormal();
  slide(pair.user, up, false);
  slide(pair.dealer, up * -1, true);
  co_await Beat(SHOWDOWN_MEET);
  ShowTag(pair.user.tag, result);
  ShowTag(pair.dealer.tag, Opposite(result));
  // The beaten hand, or both after a copy, darkens.
  using enum CardHandCompareResult;
  const auto darken = [this](const ShowdownHand& hand) {
    _cardController.Darken(hand.cards);
    hand.label->DoBlackOut();
  };
  if (result != Win) darken(pair.user);
  if (result != Lose) darken(pair.dealer);
  co_await Beat(1.05);
  // They part again within the wait that follows.
  slide(pair.user, {}, false);
  slide(pair.dealer, {}, true);
}

void PaiGowSceneController::ShowTag(const Node& tag, CardHandCompareResult shown) {
  tag.Set("result", static_cast<int>(shown));
  tag.SetAlpha(0);
  tag.SetActive(true);
  Fade(tag, 1, TAG_FADE * _speed);
}

Sequence PaiGowSceneController::ShowTieBreak() {
  _tieBreakSign.SetAlpha(0);
  _tieBreakSign.SetActive(true);
  // The pauses run from the start of each fade, not from its end.
  Fade(_tieBreakSign, 1, 0.35 * _speed);
  co_await Beat(1.18);
  Fade(_tieBreakSign, 0, 0.7 * _speed).Then([sign = _tieBreakSign] { sign.SetActive(false); });
  co_await Beat(0.5);
}

Sequence PaiGowSceneController::AnnounceDealerPaiGow() {
  const bool isFaceUp = _server.Options().variant == PaiGowPokerVariant::FaceUp;
  const auto closed = std::make_shared<bool>(false);
  const auto close = [closed] { *closed = true; };
  DialogManager::Show(std::string("Dealer has ") + (isFaceUp ? "Ace-high" : "Nine-high") +
                          " pai gow!\nThe game push",
                      0, close, false, close);
  while (!*closed) co_await WaitIdle(0.5);
}

void PaiGowSceneController::HideShowdown() {
  _showdownMask.SetActive(false);
  _tieBreakSign.SetActive(false);
  // The results fade out as they came.
  for (const ShowdownTags* tags : {&_frontTags, &_backTags, &_extraTags}) {
    for (const Node& tag : {tags->user, tags->dealer}) {
      if (!tag.IsActive()) continue;
      Fade(tag, 0, TAG_FADE * _speed).Then([tag] { tag.SetActive(false); });
    }
  }
}

void PaiGowSceneController::ShowHouseWayTip() {
  if (!_server.IsSetting()) return;
  const PaiGowDeal& deal = _server.Deal();
  _houseWayPanel.UpdateInfo(deal.userHouseWay, deal.listUserCard,
                            PaiGowHouseWayNames::Get(static_cast<int>(_server.UserWay())), false);
}

void PaiGowSceneController::JudgeTraining(const PaiGowTrainVerdict& verdict) {
  const PaiGowPokerHandType hand = verdict.category;
  if (verdict.isFoul) {
    _trainStats.ReportWrong(hand);
    _trainStats.ReportFoulHand();
  } else {
    verdict.isCorrect ? _trainStats.ReportCorrect(hand) : _trainStats.ReportWrong(hand);
  }
  if (verdict.chipsLost > 0) _trainStats.ReportChipLostWrongPlay(verdict.chipsLost);
}

Sequence PaiGowSceneController::AnimEndGame(PaiGowResult result) {
  _isGameWaitingNewHand = true;
  // The tip keeps its heading alone; the dealer's rule takes its place once his cards are shown.
  _houseWayPanel.ClearData();
  // Face Up: a Finish taken while the dealer still sets his open cards waits for him.
  while (_dealerInTheOpen.IsRunning()) co_await Wait(0.05);
  // The hands are valued over a frame before they are settled, and the table lets another pass.
  co_await NextFrame();
  co_await NextFrame();
  // In train mode the player's hands are named only now that they are set.
  if (_server.Options().trainMode) ShowUserHands();
  // Fortune is the player's seven alone, so it goes before the dealer shows his.
  if (result.fortune) {
    CountRareFortune(result.fortune->winType, GetGameVariant());
    co_await RevealHandSideBet(Fortune, _payoutTable.fortune, *result.fortune);
  }
  // A foul is told before the dealer shows his cards, and no showdown follows. When the dealer's
  // pai gow pushes the hand, the foul costs nothing and the push is told instead.
  const bool isFoul = !result.isUserQualified && !result.isVariantPush;
  if (isFoul) _gameResultPanel.ShowLose(_gameType, "Foul hand");
  const PaiGowDeal& deal = _server.Deal();
  const HouseWaySetting& dealer = deal.dealerSetting;
  // The dealer's cards are turned where they were dealt, and his rule explained while they lie so;
  // only after Push Ace High does he set them by it.
  co_await _cardController.TurnDealer(DealtFront(deal), DealtBack(deal));
  _houseWayPanel.UpdateInfo(dealer, deal.listDealerCard,
                            PaiGowHouseWayNames::Get(static_cast<int>(_server.Options().houseWay)),
                            true);
  co_await Beat(2.15);
  if (result.pushAceHigh) {
    co_await RevealHandSideBet(PushAceHigh, _payoutTable.pushAceHigh, *result.pushAceHigh);
  }
  co_await _cardController.ShowDealer(dealer, DealtFront(deal), DealtBack(deal), false);
  const bool isWheelSecond = _server.Options().WheelRanksSecond();
  // Both of his hands are named as soon as his cards are set; Face Up's names, given while the
  // player set his hand, stay as they are.
  for (const auto& [item, hand] : {std::pair{&_dealerFrontHand, &result.dealerFront},
                                   std::pair{&_dealerBackHand, &result.dealerBack}}) {
    if (!item->IsActive()) item->ShowRank(*hand, isWheelSecond, false);
  }
  co_await Beat(0.5);
  // No Push's extra cards: the player's was dealt open, the dealer's is turned now.
  if (_server.Options().variant == PaiGowPokerVariant::NoPush) {
    co_await _cardController.ShowDealerExtraCard();
  }
  co_await Beat(2);
  // The results take the places of the extra cards' marks.
  for (const Node& mark : _extraMarks) mark.SetActive(false);
  if (result.isVariantPush) {
    co_await AnnounceDealerPaiGow();
  } else if (!isFoul) {
    co_await AnimShowdown(result);
  }
  co_await RevealHandBets();
  co_await ShowMainResult(result.winMoney, isFoul);
  co_await Beat(1);
  if (result.train) {
    // The train-mode rule sets the player's seven a frame on, over its own frames, before it is
    // judged.
    co_await NextFrame();
    co_await HouseSets(result.train->rule.frames);
    JudgeTraining(*result.train);
    _trainVerdict.Show(*result.train, _server.Options().trainRule, _server.Deal().listUserCard,
                       _server.UserFront(), _server.UserBack());
  }
  co_await Beat(1);
  MyPlayerDataSaver::Save();
  // A table that bets again by itself shows what the hand brought back only with the next bets.
  const bool rebetsItself = Settings().AutoRebet() && !_server.Options().trainMode;
  rebetsItself ? SweepChips(MAIN_BETS) : Collect(MAIN_BETS);
  _houseWayFront.clear();
  // Train mode's all-time figures are written at the end of every hand, trained or not.
  _trainStats.SaveCurrentStat();

  if (rebetsItself) {
    _isGameWaitingNewHand = false;
    co_await Beat(1.234);
    _gameResultPanel.HideAll();
    HideHands();
    // A variant or options chosen during the hand take the felt before its cards are swept.
    ApplyWaitingChanges();
    co_await _cardController.SweepToHolder();
    ToggleShowSideBet(true);
    // The next hand is bet as if Rebet were tapped, and sounds so. Its bets are laid as the
    // hand ends, so that the balance goes straight to what they leave.
    SoundManager::PlayButtonTapSound();
    CloseRound({.autoRebet = false, .bannerFades = true});
    if (!IsGamePlaying()) RebetNow();
    co_return;
  }
  // The cards and their names stay until the player bets again, and the advert waits a moment
  // after Last Bet and Rebet have come.
  Chips().Reset();
  _miscController.Reset();
  _payoutPanel.ResetHightLight();
  const Decimal net = GetRound().Net();
  // A variant or options chosen during the hand wait until its cards are cleared away. The hand's
  // time is told with the advert, a while after Last Bet and Rebet have come.
  if (!EndRound(false, false, false)) co_return;
  OpenBetting();
  co_await Beat(1.9);
  AdsManager::GetInstance().CheckAndShowInterstitialAds(net < 0);
  RequestShowRatePanel(net >= 0);
  AnalManager::GetInstance().LogRoundEnd();
}

Sequence PaiGowSceneController::ShowMainResult(Decimal winMoney, bool isFoul) {
  using enum CardHandCompareResult;
  if (winMoney > 0) {
    PayWins(MAIN_BETS);
    co_await ShowBanner(Win, Returned(MAIN_BETS));
  } else if (winMoney < 0) {
    SoundManager::PlayLostSound();
    if (!isFoul) _gameResultPanel.ShowLose(_gameType, "LOSE");
  } else {
    co_await ShowBanner(Draw, 0);
  }
}

void PaiGowSceneController::OnOpened() {
  OpenBetting();
  _speedComing = KeepSpeedInReachNextFrame();
}

Sequence PaiGowSceneController::KeepSpeedInReachNextFrame() {
  co_await NextFrame();
  KeepSpeedInReach();
}

void PaiGowSceneController::OpenBetting() {
  if (!_isGameWaitingNewHand) return OpenBets();
  _trail.Dissmiss();
  _chipBetPanel.Dissmiss();
  _buttons.Show({{"lastBet", "Last Bet", [this] { CleanUpAndShowUIAfterGame(false); }},
                 Choice::Main("rebet", "Rebet", [this] { CleanUpAndShowUIAfterGame(true); })});
}

Sequence PaiGowSceneController::CleanUpAndShowUIAfterGame(bool isRebet) {
  _buttons.HideAll();
  _trainVerdict.Dismiss(false);
  ApplyWaitingChanges();
  _isGameWaitingNewHand = false;
  _gameResultPanel.HideAll();
  HideHands();
  co_await _cardController.SweepToHolder();
  ToggleShowSideBet(true);
  isRebet ? RebetNow() : LastBetNow();
}

}  // namespace quenby
