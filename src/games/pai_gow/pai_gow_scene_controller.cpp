#include "games/pai_gow/pai_gow_scene_controller.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/dialog_manager.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_utils.h"
#include "cards/joker.h"
#include "engine/core/random.h"
#include "games/pai_gow/house_way_names.h"
#include "games/pai_gow/pai_gow_texts.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum PaiGowSpot;
using enum RevealStep;

const Spots MAIN_BETS{Ante};
const ButtonSlots SETTING_SLOTS{"houseWay", "finish"};

// clang-format off
const RevealScript SIDE_BET_REVEAL{
    .won = {{ShowText, 1.15}, {PayBeside}, {HideText}, {ShowWinPanel, 2}, {Sweep},
            {HideWinPanel, 0.5}},
    .lost = {{ShowText, 1.2}, {Sweep}, {HideText, 0.5}}};
// clang-format on

// Hi-Lo's hand bets, told one after the other once the hands are compared.
RevealScript HandBetReveal(double last) {
  return {.won = {{ShowText, 0.43}, {PayBeside, 0.83}, {Sweep, 0.53}, {HideText, last}},
          .lost = {{ShowText, 0.43}, {Sweep, 0.53}, {HideText, last}},
          .pushed = {{ShowText, 0.43}, {Sweep, 0.53}, {HideText, last}}};
}

SideBetReveal HandBetTexts(PaiGowSpot spot, const std::string& name) {
  return {.spot = spot,
          .wonText = name + "Win",
          .lostText = name + "Lose",
          .pushedText = name + "Push"};
}

// How long the showdown's mask takes to darken the table, and to lift.
constexpr double SHOWDOWN_MASK_TIME = 0.4;
// How far each hand of a pair slides towards the other to be compared, and how long it takes.
constexpr double SHOWDOWN_STEP = 40;
constexpr double SHOWDOWN_SLIDE_TIME = 0.45;

// The result of a hand from the other side.
CardHandCompareResult Opposite(CardHandCompareResult result) {
  using enum CardHandCompareResult;
  return result == Win ? Lose : result == Lose ? Win : Draw;
}

void ShowTag(const Node& tag, CardHandCompareResult result) {
  tag.Set("result", static_cast<int>(result));
  tag.SetActive(true);
}

CardHandCompareResult MainResult(Decimal winMoney) {
  if (winMoney > 0) return CardHandCompareResult::Win;
  return winMoney < 0 ? CardHandCompareResult::Lose : CardHandCompareResult::Draw;
}

// Lights the bet's pay row, and tells whether it won.
template <class Key>
bool Light(PayoutSection<Key>& rows, const PaiGowSideBet<Key>& bet) {
  rows.ShowHightLight(bet.winType);
  return bet.result.payOut > 0;
}

// A hand's rank by its name; with the 12345 rule the five-high straight is "The Wheel". The
// player's valid hands show in gold, the dealer's and a foul in red.
void ShowHandRank(HandRankItem& item, const CardHand& hand, bool isWheelSecond, bool isGold) {
  item.GetNode().Set("textColor", isGold ? "#FFD36B" : "#FF8A8A");
  const bool isWheel = isWheelSecond && CardHandComparer::Is1234SecondHighestStraight(hand);
  isWheel ? item.ShowCustom("The Wheel") : item.ShowPokerHandRank(hand);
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
        &_dealerFrontHand, &_dealerBackHand, &_foulText});
  ShowOfferedPays();
  _cardsArea.SetActive(false);
  _cardsArea.OnPress(*this, [this](Vec2 finger) { OnCardPress(finger); });
  _cardsArea.OnDrag(*this, [this](Vec2 finger) { OnCardDrag(finger); });
  _cardsArea.OnRelease(*this, [this](Vec2) { OnCardRelease(); });
  OnClick("trainVerdict/trainStats", [this] { PaiGowPokerStatPanel::Open(_trainStats); });
  _settingPanel.onHouseWayChosen = [this] { OnChangeHouseWay(); };
  _settingPanel.onHouseWayStepped = [this] { OnStepHouseWay(); };
  PaiGowHouseWayNames::Load(*this);
  KeepSpeedInReach();
}

void PaiGowSceneController::ShowOfferedPays() {
  _payoutTable.fortune.SetPays(PaiGowFortunePays().Chosen());
  _payoutTable.fortune.SetActive(_settingPanel.Takes(Fortune));
  _payoutTable.pushAceHigh.SetActive(_settingPanel.Takes(PushAceHigh));
  _payoutTable.emperor.SetActive(_settingPanel.Takes(EmperorChallenge));
  _payoutTable.insurance.SetActive(_settingPanel.Takes(Insurance));
  _payoutTable.lucky8s.SetActive(_settingPanel.Takes(Lucky8s));
  _payoutTable.jokolo.SetActive(_settingPanel.Takes(Jokolo));
  // The felt shows the spots of the bets on offer alone, in this order from the left.
  const std::pair<PaiGowSpot, const char*> row[] = {
      {EmperorChallenge, "emperor"}, {Lucky8s, "lucky8s"}, {Jokolo, "jokolo"},
      {Insurance, "insurance"},      {Ante, "ante"},       {Fortune, "fortune"},
      {PushAceHigh, "aceHigh"},      {HighHand, "high"},   {LowHand, "low"}};
  std::vector<std::string> shown;
  for (const auto& [spot, name] : row) {
    if (_settingPanel.Takes(spot)) shown.emplace_back(name);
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

// The 12345 rule is told to wait for the next hand whenever it changes, train mode only when it
// changes during a hand.
void PaiGowSceneController::OnOptionsChanged() {
  const bool trainMode = PaiGowSettings::TrainMode().IsOn();
  const bool wheel = PaiGowSettings::Wheel12345().IsOn();
  const bool isTrainModeChanged = std::exchange(_trainModeSeen, trainMode) != trainMode;
  const bool isWheelChanged = std::exchange(_wheelSeen, wheel) != wheel;
  if (isWheelChanged || (isTrainModeChanged && IsGamePlaying())) {
    DialogManager::ShowChangeTakeEffectNextHand();
  }
  SpotTableScene::OnOptionsChanged();
}

BettingPlan PaiGowSceneController::GetBettingPlan() const {
  // Last Bet lays what each bet last had, whatever the hands since did without it.
  const auto phase = [this](PaiGowSpot spot, const char* name, int slot) {
    return BetPhase{
        .spot = spot, .name = name, .lastBetSlot = slot, .enabled = _settingPanel.Takes(spot)};
  };
  // Hi-Lo asks for the Low Hand before the High Hand.
  return {
      .phases = {phase(Ante, "Ante", 0), phase(Fortune, "Fortune", 1),
                 phase(PushAceHigh, "Push Ace High", 2), phase(LowHand, "Low Hand", 4),
                 phase(HighHand, "High Hand", 3), phase(EmperorChallenge, "Emperor's Challenge", 5),
                 phase(Insurance, "Insurance", 6), phase(Lucky8s, "Lucky 8s", 7),
                 phase(Jokolo, "Jokolo", 8)},
      .dealReadsLastListed = true};
}

void PaiGowSceneController::RequestStartGame(const Stakes& stakes) {
  _trainVerdict.Dismiss(false);
  ShowOfferedPays();
  _server.RequestStartGame(stakes, PaiGowSettings::Current(_settingPanel.Variant()));
}

Sequence PaiGowSceneController::AnimStartGame(PaiGowDeal deal) {
  co_await _cardController.AnimateStartGame(deal);
  if (deal.userNoPushCard >= 0) {
    for (const Node& mark : _extraMarks) mark.SetActive(true);
  }
  if (_server.Options().variant == PaiGowPokerVariant::FaceUp) {
    const HouseWaySetting& dealer = deal.dealerSetting;
    co_await Wait(1);
    co_await _cardController.ShowDealer(dealer, DealtFront(deal), DealtBack(deal), true);
    const bool isWheelSecond = _server.Options().WheelRanksSecond();
    ShowHandRank(_dealerFrontHand, Joker::Rank(dealer.front), isWheelSecond, false);
    ShowHandRank(_dealerBackHand, Joker::Rank(dealer.back), isWheelSecond, false);
  }
  co_await Beat(0.4);
  co_await AnimDealBets(deal);
  ToggleShowSideBet(false);
  ShowUserHandsWhileSetting();
  if (_server.MustTakeHouseWay()) {
    InsistOnHouseWay();
    co_return;
  }
  OfferHouseWayTip();
  OfferSetting();
}

void PaiGowSceneController::InsistOnHouseWay() {
  ShowHouseWayTip();
  const auto setAndFinish = [this] { SetByHouseWayAndFinish(); };
  DialogManager::Show(
      "You must set your hand by the house way because you bet unequal amounts on the High Hand "
      "and Low Hand wagers.\nTrain mode will be disable in this hand.",
      0, setAndFinish, false, setAndFinish);
}

void PaiGowSceneController::OfferHouseWayTip() {
  // Train mode gives the answer away only after the hand.
  if (!_settingPanel.IsOn(PaiGowSettings::HouseWayTips()) || _server.Options().trainMode) return;
  // The tip frames the two cards that the house way puts in front, and explains the setting; a
  // foul's cards stay grey.
  if (PaiGowPokerServer::IsQualified(_server.UserFront(), _server.UserBack())) {
    _cardController.ResetLooks();
    _cardController.MarkHands(_server.Deal().userHouseWay.front, true);
  }
  ShowHouseWayTip();
}

void PaiGowSceneController::OnChangeHouseWay() {
  const auto way = static_cast<PaiGowAiType>(PaiGowSettings::HouseWay().Index());
  if (!_server.OnHouseWayChange(way)) return;
  _houseWayPanel.ClearData();
  // While the deal is still being shown, the tip comes at its end, by the new way.
  if (_cardsArea.IsActive()) OfferHouseWayTip();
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
  HideUserHands();
  CardIds seven = _server.UserFront();
  seven.insert(seven.end(), _server.UserBack().begin(), _server.UserBack().end());
  Random::Shuffle(seven);
  const CardIds front(seven.begin(), seven.begin() + 2);
  const CardIds back(seven.begin() + 2, seven.end());
  _server.RequestArrange(front, back);
  co_await Wait(0.15);
  co_await _cardController.RedealUser(front, back);
  ShowUserHandsWhileSetting();
  // Train mode leaves the setting to the player.
  if (!_server.Options().trainMode) {
    co_await Wait(1);
    co_await SetByHouseWay(std::make_shared<bool>(false));
  }
  if (_server.IsSetting()) OfferSetting();
}

Sequence PaiGowSceneController::AnimDealBets(PaiGowDeal deal) {
  PaiGowPayoutTable& rows = _payoutTable;
  _sideBetPanelDismissal.Stop();
  _sideBetPanel.Show(deal);
  const int placed = _sideBetPanel.Count();
  if (placed == 0) co_return;
  co_await Beat(0.5);
  if (deal.emperor) co_await RevealBet(EmperorChallenge, rows.emperor, *deal.emperor);
  if (deal.insurance) co_await RevealBet(Insurance, rows.insurance, *deal.insurance);
  if (deal.lucky8s) co_await RevealBet(Lucky8s, rows.lucky8s, *deal.lucky8s);
  if (deal.jokolo) co_await RevealBet(Jokolo, rows.jokolo, *deal.jokolo);
  co_await Beat(0.5);
  // The overlay stays a little longer the more bets it lists.
  _sideBetPanelDismissal = After((5 + placed) * _speed, [this] { _sideBetPanel.Dismiss(false); });
  co_await Beat(0.5);
}

template <class Key>
Sequence PaiGowSceneController::RevealBet(PaiGowSpot spot, PayoutSection<Key>& rows,
                                          PaiGowSideBet<Key> bet) {
  const bool won = Light(rows, bet);
  co_await _cardController.AnimSideBetResult(PaiGowHighlights::Of(_server.Deal(), bet.winType));
  co_await Beat(0.15);
  _sideBetPanel.ShowResult(spot, bet.result.winMoney);
  const std::string text = PaiGowTexts::Result(bet.winType);
  const SideBetReveal texts{spot, won ? text : "", text};
  co_await SpotTableScene::RevealSideBet(texts, SIDE_BET_REVEAL);
  _cardController.ResetLooks();
}

void PaiGowSceneController::ToggleShowSideBet(bool isShow) {
  for (const Node& spot : _laterSpots) Fade(spot, isShow ? 1 : 0, 0.5 * _speed);
}

void PaiGowSceneController::OfferSetting() {
  _isOfferedSetting = true;
  _cardsArea.SetActive(true);
  std::vector<Choice> choices{Choice::Main("finish", "Finish", [this] { Finish(); })};
  // In train mode the player sets his hand himself.
  if (!_server.Options().trainMode) {
    choices.push_back(Choice::Main("houseWay", "House Way", [this] { TakeHouseWay(); }));
  }
  _buttons.Show(SETTING_SLOTS, std::move(choices));
}

void PaiGowSceneController::OnCardPress(Vec2 finger) {
  _cardController.ClearUserMarks();
  _dragged = _server.IsSetting() ? _cardController.UserCardAt(finger) : nullptr;
  if (_dragged) _grab = _dragged->GetNode().WorldPosition() - finger;
}

void PaiGowSceneController::OnCardDrag(Vec2 finger) {
  if (_dragged) _dragged->GetNode().SetWorldPosition(finger + _grab);
}

void PaiGowSceneController::OnCardRelease() {
  CardView* dragged = std::exchange(_dragged, nullptr);
  if (!dragged || !_server.IsSetting()) return;
  if (const CardView* target = _cardController.UserCardUnder(*dragged)) {
    if (_server.RequestSwap(dragged->ID(), target->ID())) ShowUserHandsWhileSetting();
  }
  _cardController.ArrangeUser(_server.UserFront(), _server.UserBack());
}

Sequence PaiGowSceneController::SetByHouseWay(std::shared_ptr<bool> moved) {
  const CardIds front = _server.UserFront();
  const CardIds back = _server.UserBack();
  const std::optional<HouseWaySetting> setting = _server.RequestHouseWay();
  if (!setting || setting->moves.empty()) co_return;
  *moved = true;
  // The cards stand still while they move.
  _cardsArea.SetActive(false);
  _dragged = nullptr;
  _buttons.HideAll();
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

Sequence PaiGowSceneController::TakeHouseWay() {
  const auto moved = std::make_shared<bool>(false);
  if (_server.IsSetting()) co_await SetByHouseWay(moved);
  if (_server.IsSetting() && !*moved) DialogManager::Show("Already using house way!", 5);
  OfferSetting();
}

void PaiGowSceneController::Finish() {
  _cardController.ResetLooks();
  _dragged = nullptr;
  if (_server.RequestEndGame()) {
    _isOfferedSetting = false;
    _houseWayStep.Stop();
    return _cardsArea.SetActive(false);
  }
  DialogManager::Show("Your 5 cards hand must outrank your 2 cards hand!", 5);
  OfferSetting();
}

void PaiGowSceneController::ShowUserHands() {
  const bool isWheelSecond = _server.Options().WheelRanksSecond();
  const bool isQualified = PaiGowPokerServer::IsQualified(_server.UserFront(), _server.UserBack());
  ShowHandRank(_userFrontHand, Joker::Rank(_server.UserFront()), isWheelSecond, isQualified);
  ShowHandRank(_userBackHand, Joker::Rank(_server.UserBack()), isWheelSecond, isQualified);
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

void PaiGowSceneController::HideHands() {
  for (HandRankItem* item :
       {&_userFrontHand, &_userBackHand, &_dealerFrontHand, &_dealerBackHand}) {
    item->Dissmiss();
  }
  _foulText.Dissmiss();
  _houseWayPanel.Dismiss(false);
  for (const Node& mark : _extraMarks) mark.SetActive(false);
  HideShowdown();
}

Sequence PaiGowSceneController::AnimShowdown(PaiGowResult result) {
  const PaiGowDeal& deal = _server.Deal();
  _showdownMask.SetAlpha(0);
  _showdownMask.SetActive(true);
  Fade(_showdownMask, 1, SHOWDOWN_MASK_TIME * _speed);
  _cardController.DimAll();
  co_await Beat(SHOWDOWN_MASK_TIME / 2);

  const ShowdownPair fronts{
      .user = {_server.UserFront(), _userFrontHand.GetNode(), _frontTags.user},
      .dealer = {deal.dealerSetting.front, _dealerFrontHand.GetNode(), _frontTags.dealer}};
  co_await CompareHands(fronts, result.resultLowHand);
  co_await Beat(0.5);
  const ShowdownPair backs{
      .user = {_server.UserBack(), _userBackHand.GetNode(), _backTags.user},
      .dealer = {deal.dealerSetting.back, _dealerBackHand.GetNode(), _backTags.dealer}};
  co_await CompareHands(backs, result.resultHighHand);
  co_await Beat(1.05);

  if (result.useTieBreak) {
    _houseWayPanel.Dismiss(false);
    co_await ShowTieBreak();
    // The winner's extra card framed, the loser's left dark.
    const bool won = result.winMoney > 0;
    const CardIds winner(1, won ? deal.userNoPushCard : deal.dealerNoPushCard);
    _cardController.Brighten(winner);
    _cardController.MarkExtraCards(won);
    co_await Beat(1.55);
  }

  Fade(_showdownMask, 0, SHOWDOWN_MASK_TIME * _speed);
  co_await Beat(1);
  _showdownMask.SetActive(false);
}

// The Low Hand's bet first, then the High Hand's, each by its own half of the hand.
Sequence PaiGowSceneController::RevealHandBets() {
  const Round& round = GetRound();
  if (round[LowHand].stake == 0 && round[HighHand].stake == 0) co_return;
  HideUserHands();
  co_await RevealSideBet(HandBetTexts(LowHand, "Low Hand "), HandBetReveal(0.51));
  co_await RevealSideBet(HandBetTexts(HighHand, "High Hand "), HandBetReveal(0.3));
  ShowUserHands();
}

Sequence PaiGowSceneController::CompareHands(ShowdownPair pair, CardHandCompareResult result) {
  const double time = SHOWDOWN_SLIDE_TIME * _speed;
  // The dealer's hand comes down with its name and its result, and the player's goes up with its
  // name. The player's result keeps to the height of his names at rest: raised beside his front
  // hand's name, it would lie on the first card of his back hand, or on his extra card, which stay
  // where they are.
  const auto slide = [&](const ShowdownHand& hand, Vec2 offset, bool tagRides) {
    _cardController.Slide(hand.cards, offset, time);
    Shift(hand.label, offset, time);
    if (tagRides) Shift(hand.tag, offset, time);
  };
  // A node's position counts upwards.
  const Vec2 up{0, SHOWDOWN_STEP};
  _cardController.Brighten(pair.user.cards);
  _cardController.Brighten(pair.dealer.cards);
  slide(pair.user, up, false);
  slide(pair.dealer, up * -1, true);
  co_await Beat(SHOWDOWN_SLIDE_TIME + 1.05);
  ShowTag(pair.user.tag, result);
  ShowTag(pair.dealer.tag, Opposite(result));
  // The beaten hand, or both after a copy, darkens.
  using enum CardHandCompareResult;
  if (result != Win) _cardController.Darken(pair.user.cards);
  if (result != Lose) _cardController.Darken(pair.dealer.cards);
  co_await Beat(1.05);
  // They part again within the wait that follows.
  slide(pair.user, {}, false);
  slide(pair.dealer, {}, true);
}

Sequence PaiGowSceneController::ShowTieBreak() {
  _tieBreakSign.SetAlpha(0);
  _tieBreakSign.SetActive(true);
  co_await Fade(_tieBreakSign, 1, 0.35 * _speed);
  co_await Beat(1.18);
  co_await Fade(_tieBreakSign, 0, 0.7 * _speed);
  _tieBreakSign.SetActive(false);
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
  for (const ShowdownTags* tags : {&_frontTags, &_backTags}) {
    tags->user.SetActive(false);
    tags->dealer.SetActive(false);
  }
}

Sequence PaiGowSceneController::ShowHouseWayTip() {
  while (_sideBetPanel.IsActive()) co_await Wait(0.1);
  if (!_server.IsSetting()) co_return;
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
  _trainStats.SaveCurrentStat();
}

Sequence PaiGowSceneController::AnimEndGame(PaiGowResult result) {
  _foulText.Dissmiss();
  _sideBetPanelDismissal.Stop();
  _sideBetPanel.Dismiss(false);
  // The tip makes way; the dealer's rule takes its place once his cards are shown.
  _houseWayPanel.Dismiss(false);
  // In train mode the player's hands are named only now that they are set.
  if (_server.Options().trainMode) ShowUserHands();
  // Fortune is the player's seven alone, so it goes before the dealer shows his.
  // Their names make way for the bet's result, and come back once it is paid.
  if (result.fortune) {
    HideUserHands();
    CountRareFortune(result.fortune->winType, GetGameVariant());
    co_await RevealBet(Fortune, _payoutTable.fortune, *result.fortune);
    ShowUserHands();
  }
  // A foul is told before the dealer shows his cards, and no showdown follows.
  const bool isFoul = !result.isUserQualified && !result.isVariantPush;
  if (isFoul) _foulText.ShowCustom("Foul hand");
  const PaiGowDeal& deal = _server.Deal();
  const HouseWaySetting& dealer = deal.dealerSetting;
  // The dealer's cards are turned where they were dealt, and his rule explained while they lie so;
  // only after Push Ace High does he set them by it.
  co_await _cardController.TurnDealer(DealtFront(deal), DealtBack(deal));
  _houseWayPanel.UpdateInfo(dealer, deal.listDealerCard,
                            PaiGowHouseWayNames::Get(static_cast<int>(_server.Options().houseWay)),
                            true);
  if (result.train) JudgeTraining(*result.train);
  co_await Beat(2.15);
  if (result.pushAceHigh) {
    co_await Beat(0.65);
    HideUserHands();
    co_await RevealBet(PushAceHigh, _payoutTable.pushAceHigh, *result.pushAceHigh);
    ShowUserHands();
  }
  co_await _cardController.ShowDealer(dealer, DealtFront(deal), DealtBack(deal), false);
  const bool isWheelSecond = _server.Options().WheelRanksSecond();
  ShowHandRank(_dealerFrontHand, result.dealerFront, isWheelSecond, false);
  co_await Beat(0.5);
  ShowHandRank(_dealerBackHand, result.dealerBack, isWheelSecond, false);
  // No Push's extra cards: the player's was dealt open, the dealer's is turned now.
  if (_server.Options().variant == PaiGowPokerVariant::NoPush) {
    co_await _cardController.ShowDealerExtraCard();
  }
  co_await Beat(2);
  // The results take the places of the extra cards' marks.
  for (const Node& mark : _extraMarks) mark.SetActive(false);
  if (!isFoul && !result.isVariantPush) {
    co_await AnimShowdown(result);
  } else if (result.isVariantPush) {
    co_await AnnounceDealerPaiGow();
  }
  co_await RevealHandBets();
  co_await ShowOutcome(MainResult(result.winMoney), MAIN_BETS);
  co_await Beat(1.5);
  Collect(MAIN_BETS);
  HideHands();
  co_await _cardController.AnimMoveAllCardToPot();
  // Over the cleared felt until the next deal.
  if (result.train) {
    _trainVerdict.Show(*result.train, _server.Options().trainRule, _server.Deal().listUserCard,
                       _server.UserFront(), _server.UserBack());
  }
  ToggleShowSideBet(true);
  // Train mode leaves the verdict on the felt until the player bets again.
  CloseRound({.autoRebet = !_server.Options().trainMode});
}

}  // namespace quenby
