#include "games/blackjack/ban_luck/ban_luck_scene_controller.h"

#include <algorithm>
#include <utility>

#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "engine/core/random.h"
#include "services/analytics/anal_manager.h"
#include "services/dev/developer_tools.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum BLHandRank;
using enum BanLuckHandCompareResult;

constexpr int VARIANT = static_cast<int>(BlackjackVariant::BanLuck);
constexpr double TIME_BETWEEN_SEAT_CARDS = 0.5;
// A chip's flight, which a seat's winnings wait for before the balance counts them off.
constexpr double TIME_CHIP_MOVE = 0.3;
// The most cards a seat can hold.
constexpr int SEAT_CARDS = 5;
// Escape, offered on a free hand of 15, and Reveal All, offered from 16, never stand together:
// either one stands beside Hit.
const ButtonSlots DECISION_SLOTS{"escape revealAll", "hit"};

// What a seat's hand wins from the banker, as the pay panel lists it.
const PayTable<std::string> SPECIAL_PAYS{{"Ban Ban", 3},
                                         {"Ban Luck", 2},
                                         {"Five Dragon of 21", 3},
                                         {"Five Dragon", 2},
                                         {"Any other win", 1}};

std::string SeatName(int seat) {
  return std::string(GameSetting::LIST_PLAYER_NAME[seat]);
}

bool IsBanLuckBanBan(const BanLuckHandInfo& hand) {
  return hand.handRank == BanLuck || hand.handRank == BanBan;
}

// The banker's side of a seat's money.
BanLuckHandCompareResult BankerResult(Decimal moneyChanged) {
  if (moneyChanged == 0) return DRAW;
  return moneyChanged < 0 ? WIN : LOSE;
}

}  // namespace

BanLuckSceneController::BanLuckSceneController(Node node)
    : BaseGameScene(node),
      // A refused button offers chips, and the bankroll shows them only once the offer is taken.
      _buttons(Find("actionBar"),
               [](Decimal cost) {
                 if (cost <= UserController::GetInstance().BankRoll()) return true;
                 DialogManager::ShowNotEnoughMoney(cost);
                 return false;
               }),
      _pays(
          _payoutPanel, "A seat's win", SPECIAL_PAYS, [](std::string name) { return name; }, "") {
  // The seats keep their own pace, whatever the table's speed.
  for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
    _seats.emplace_back(Find("seat" + std::to_string(seat)), seat, [this](int comID) {
      SoundManager::PlayButtonTapSound();
      Decide([this, comID] { _server.RequestReveal(comID); });
    });
  }
  SetController(_server, _settingPanel, &_chipController);
  // No chip bar: the money shows at once, and the wager opens 0.6 s in.
  _opening = {.beforeChips = 0, .beforeMoney = 0, .beforeOpen = 0.6, .buildsChips = false};
  Pace({&_cardController, &_chipController, &_userHandRank, &_indicator, &_computerTextTurnAnim});
  _computerTextTurnAnim.Dismiss();
  // The seats' own pace sets the waiting text's dots until the table's speed takes over as it
  // opens.
  _computerPlaySpeed = MyPlayerDataSaver::GetInt(PlayerPrefKey::BanLuckComputerSpeed, 2);
  if (_computerPlaySpeed > 0) _computerTextTurnAnim.SetSpeed(_computerPlaySpeed);
  // Only the player's own moves of the slider are remembered, as a share of its range.
  _wagerSlider.LimitTypingSound(0.1);
  _wagerSlider.ShowNormalAmount();
  _wagerSlider.OnChange([this](Decimal wager) {
    if (!_isSettingWager) _lastWagerShare = wager / _mostWager;
  });
  Listen(MessengerDefine::OnChangeBankroll, [this] {
    // Waiting between hands, the table opens nothing, but says when too little is left to play.
    const bool isShort = UserController::GetInstance().BankRoll() < BanLuckServer::MIN_BANKROLL;
    if (_isWaitingStartHand && isShort)
      DialogManager::ShowNotEnoughMoney(BanLuckServer::MIN_BANKROLL);
    OpenWagerWhenIdle();
  });
  // Chips given by a refill or an advert stand on the bankroll at once, without a count.
  Listen(MessengerDefine::RequestGetMoneyAfterWatchAds, [this] {
    _userMoneyPanel.RestAt(UserController::GetInstance().BankRoll());
    OpenWagerWhenIdle(true);
  });
  OnClick("testDeal", [this] {
    if (_isIdle) _testDeal = TestDeal();
  });
}

// The speed control comes with the first wager and stays, between hands too.
void BanLuckSceneController::OnOpened() {
  _chipBetPanel.Dissmiss();
  KeepSpeedInReach();
  OpenWager();
}

void BanLuckSceneController::OpenWagerWhenIdle(bool isAfterAdvert) {
  if (_isIdle) OpenWager(isAfterAdvert);
}

// The slider opens where it was left, as a share of the most that may be wagered now, but never
// below the middle.
void BanLuckSceneController::OpenWager(bool isAfterAdvert) {
  _isIdle = true;
  _chipBetPanel.Dissmiss();
  for (BanLuckComputerSeat& seat : _seats) seat.SetActive(false);
  _testDealButton.SetActive(DeveloperToolsInstalled());
  const Decimal bankroll = UserController::GetInstance().BankRoll();
  if (bankroll < BanLuckServer::MIN_BANKROLL) {
    _wagerPanel.SetActive(false);
    _buttons.HideAll();
    DialogManager::ShowNotEnoughMoney(BanLuckServer::MIN_BANKROLL);
    return;
  }
  // The middle and the share are of the whole range; the slider, in whole chips, stops at the last
  // whole chip within it.
  _mostWager = BanLuckServer::GetMaxWager(bankroll);
  const Decimal top = _mostWager.Floor();
  const Decimal middle = ((1 + _mostWager) / 2).Round();
  Decimal start = _lastBetMoney > 0 ? _lastBetMoney : middle;
  if (_lastWagerShare) start = std::max(middle, (*_lastWagerShare * _mostWager).Round());
  if (isAfterAdvert) start = middle;
  _wagerPanel.SetActive(true);
  _isSettingWager = true;
  _wagerSlider.InitThenShow(1, top, std::clamp(start, Decimal(1), top));
  _isSettingWager = false;
  _openingWager = AnimOpenWager(isAfterAdvert);
}

// After an advert's chips everything comes at once; otherwise Deal follows the slider, and the
// prompt is typed last.
Sequence BanLuckSceneController::AnimOpenWager(bool isAfterAdvert) {
  _buttons.HideAll();
  _wagerPrompt.Dissmiss();
  const Choice deal =
      Choice::Main("ok", "Deal", [this] { StartRound(_wagerSlider.GetCurrentValue()); });
  if (isAfterAdvert) {
    _buttons.Show({deal});
    co_await _wagerPrompt.ShowCustomTextAnim1("Select min wager", 1.3);
    co_return;
  }
  co_await Wait(0.1);
  _buttons.Show({deal});
  co_await Wait(0.1);
  co_await _wagerPrompt.ShowCustomTextAnim1("select min wager", 1);
}

// A rebet is held to the same limits as a new wager.
void BanLuckSceneController::StartRound(Decimal wager) {
  if (!BanLuckServer::CanStart(wager)) {
    DialogManager::ShowNotEnoughMoney(
        std::max<Decimal>(BanLuckServer::MIN_BANKROLL, wager * BanLuckServer::WAGER_SHARE));
    return OpenWager();
  }
  _isIdle = false;
  _openingWager.Stop();
  _wagerPanel.SetActive(false);
  _buttons.HideAll();
  _testDealButton.SetActive(false);
  if (std::exchange(_hasTestCards, false)) {
    _testDeal.Stop();
    _cardController.Reset();
  }
  _lastBetMoney = wager;
  _server.RequestStartGame(wager);
  AnalManager::GetInstance().LogStartGame();
}

// Deals over the empty table, or over a test deal before it.
Sequence BanLuckSceneController::TestDeal() {
  _cardController.Reset();
  _hasTestCards = true;
  for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
    for (int id = 0; id < SEAT_CARDS; ++id) {
      _cardController.DealCardToComputer(seat, id);
      co_await Wait(0.1);
    }
  }
}

// The seats go, those of a rebet's last round too, and come back one by one at their own pace.
Sequence BanLuckSceneController::AnimSeatsIn() {
  for (BanLuckComputerSeat& seat : _seats) {
    seat.Reset();
    seat.SetActive(false);
  }
  co_await NextFrame();
  for (BanLuckComputerSeat& seat : _seats) {
    seat.SetActive(true);
    co_await Wait(0.1);
  }
}

// The round's time is counted from here, not from the wager's choice.
Sequence BanLuckSceneController::AnimStartGame(BanLuckStart start) {
  AnalManager::GetInstance().LogRoundStart();
  AnimSeatsIn();
  co_await Beat(0.5);
  _indicator.ShowCustomTextAnim1("Betting round", 1 / _speed);
  co_await Beat(0.5);
  co_await AnimBettingStartGame();
  co_await Beat(1.54);
  _indicator.AnimDismiss1(1.05 / _speed);
  co_await Beat(0.25);

  std::vector<CardIds> seatCards;
  for (const BLComHandInfo& seat : start.listComHandInfo) seatCards.push_back(seat.handInfo.cards);
  co_await _cardController.AnimateStartGame(seatCards, start.userHandInfo.cards, [&](int seat) {
    _seats[seat].ShowCards(start.listComHandInfo.at(seat).handInfo, 2, false);
  });
  co_await Beat(0.5);
  _cardController.ShowUserCard();
  co_await Beat(0.5);

  if (IsBanLuckBanBan(start.userHandInfo)) {
    // The hand label is not shown for these, so they are counted here.
    const bool isBanBan = start.userHandInfo.handRank == BanBan;
    StatController::ReportNamedHand(_gameType, VARIANT,
                                    isBanBan ? NamedHand::BanBan : NamedHand::BanLuck);
    BlackoutAllSeat();
    co_await Beat(0.5);
    co_await AnimPlayerSpecialHand(start.listComResult);
    co_await AnimShowResultOfAllCom(start.listComResult, false);
    co_await Beat(1.2);
    co_await CleanUpAndShowUIAfterGame();
    co_return;
  }
  co_await AnimComTurnStartGame();
  co_await Beat(1.5);
  _indicator.AnimDismiss1(1.05 / _speed);
  co_await Beat(1);
  _userHandRank.ShowBanLuckRank(start.userHandInfo);
  co_await Beat(1.5);
  co_await AnimUserDontHaveBlackjackStartGame(start.listComResult);
}

// The seats bet in a random order, each after a pause of its own.
Sequence BanLuckSceneController::AnimBettingStartGame() {
  BlackoutAllSeat();
  std::vector<int> order{0, 1, 2, 3, 4};
  Random::Shuffle(order);
  for (const int seat : order) {
    co_await Beat(Random::Range(0.2, 0.6));
    const Decimal bet = _server.GetBetMoneyOfCom(seat);
    _seats[seat].ShowBet(bet);
    _seats[seat].DoHightLight();
    _chipController.AddChipBetComputer(seat, bet);
  }
  _indicator.ShowCustomTextAnim1("Players finish Betting", 1.55 / _speed);
  co_await NextFrame();
}

Sequence BanLuckSceneController::AnimComTurnStartGame() {
  BlackoutAllSeat();
  co_await NextFrame();
  _computerTextTurnAnim.AnimWaiting();
  for (const BLComHandInfo& seat : _server.GetListComHandInfo()) {
    BanLuckComputerSeat& view = _seats[seat.comID];
    view.DoHightLight();
    _indicator.Retext(SeatName(seat.comID) + "'s turn");
    co_await Beat(0.2);
    const CardIds& cards = seat.handInfo.cards;
    // The seat tells the cards that have come to it as the next is dealt, and the last ones once
    // it stops.
    for (size_t card = 2; card < cards.size(); ++card) {
      _cardController.DealCardToComputer(seat.comID, cards[card]);
      view.ShowCards(seat.handInfo, card, false);
      co_await Beat(TIME_BETWEEN_SEAT_CARDS);
    }
    view.ShowCards(seat.handInfo, cards.size(), false);
    co_await Beat(TIME_BETWEEN_SEAT_CARDS);
  }
  _computerTextTurnAnim.Dismiss();
  _indicator.ShowCustomTextAnim1("All player finished their turn", 2.05 / _speed);
}

Sequence BanLuckSceneController::AnimUserDontHaveBlackjackStartGame(BanLuckResults results) {
  BlackoutAllSeat();
  for (const BanLuckComResult& result : results)
    co_await AnimResultOfSeat(result, SeatReveal::Alone);
  LightOpenSeats();
  if (!_server.IsBankerTurn()) {
    co_await Beat(0.5);
    co_await CleanUpAndShowUIAfterGame();
    co_return;
  }
  co_await Beat(0.5);
  _indicator.ShowCustomTextAnim1("Your turn", 1 / _speed);
  co_await Beat(1);
  _indicator.Dissmiss();
  OfferDecision();
}

// The banker's Ban Luck, Ban Ban or Five Dragon multiplies every seat's bet as it is announced.
Sequence BanLuckSceneController::AnimPlayerSpecialHand(BanLuckResults results) {
  const BanLuckHandInfo& banker = _server.GetUserHandInfo();
  const int factor = BanLuckServer::GetMultiplier(banker);
  std::string name = banker.handRank == FiveDragon ? "Five Dragons" : "";
  if (banker.handRank == FiveDragon && banker.point == 21) name += " with 21 points";
  if (banker.handRank == BanLuck) name = "Ban-Luck";
  if (banker.handRank == BanBan) name = "Ban-Ban";
  if (name.empty()) {
    _indicator.Dissmiss();
    co_return;
  }
  _indicator.ShowCustomTextAnim1(
      "Dealer have " + name + ". All player x" + std::to_string(factor) + " their bet", 3 / _speed);
  co_await Beat(1);
  _userHandRank.Dissmiss();
  co_await Beat(2.72);
  for (const BanLuckComResult& result : results) {
    const Decimal bet = _server.GetBetMoneyOfCom(result.comID);
    _seats[result.comID].ShowBet(bet * factor);
    _seats[result.comID].DoHightLight();
    _chipController.AddChipBetAdditionalComputer(result.comID, bet, factor);
  }
  co_await Beat(1);
  _indicator.Dissmiss();
}

// A seat settled alone shows its banner whatever it won, and is dimmed again once it is paid. In a
// row, a seat that loses shows none, and each seat stays lit.
Sequence BanLuckSceneController::AnimResultOfSeat(BanLuckComResult result, SeatReveal reveal) {
  BanLuckComputerSeat& seat = _seats[result.comID];
  const SpotId spot = static_cast<BanLuckSpot>(result.comID);
  const Decimal money = result.moneyChanged;
  const bool isAlone = reveal == SeatReveal::Alone;
  const double pause = reveal == SeatReveal::InARowWithPauses ? 1 : 0;
  seat.ToggleRevealButton(false);
  seat.DoHightLight();
  _cardController.AnimShowComputerCard(result.comID);
  co_await Beat(0.5);
  seat.ShowCards(result.handInfo, result.handInfo.cards.size(), true);
  if (isAlone || money >= 0) co_await seat.ShowSpecialHandItem(result.handInfo);
  co_await Beat(isAlone ? 1 : 1.5 * pause);

  const BanLuckHandCompareResult outcome = BankerResult(money);
  const double settle = isAlone ? 0.5 : 0.45;
  ReportSeatResult(outcome);
  seat.ShowResult(outcome);
  if (outcome == LOSE) {
    _chipController.AddChipWinComputer(result.comID, money);
    SoundManager::PlayLostSound();
    co_await Beat(settle);
    _chipController.MoveChipOfSeatToOwner(result.comID);
    co_await Wait(TIME_CHIP_MOVE * (isAlone ? 1 : _speed));
  } else if (outcome == DRAW) {
    SoundManager::PlayDrawSound();
    co_await Beat(settle);
    _chipController.MoveChipOfSeatToOwner(result.comID);
  } else {
    SoundManager::PlayWinSoundEffect();
    co_await Beat(settle);
    _chipController.MoveChipOfSeatToUser(result.comID);
  }
  MarkShown(spot);
  if (!isAlone) {
    co_await Beat(1.75 * pause);
    co_return;
  }
  co_await Beat(0.2);
  seat.DoBlackout();
  co_await Beat(0.3);
}

Sequence BanLuckSceneController::AnimShowResultOfAllCom(BanLuckResults results, bool hasPauses) {
  ShowRevealButtons(false);
  const SeatReveal reveal = hasPauses ? SeatReveal::InARowWithPauses : SeatReveal::InARow;
  for (const BanLuckComResult& result : results) co_await AnimResultOfSeat(result, reveal);
  co_await Beat(1);
}

Sequence BanLuckSceneController::AnimHandleHit(BanLuckHit hit) {
  _cardController.DealUserCard(hit.newCardID);
  co_await Beat(0.5);
  _userHandRank.ShowBanLuckRank(hit.userHandInfo);
  co_await Beat(0.5);
  if (!hit.listComResult) {
    OfferDecision();
    co_return;
  }
  co_await AnimPlayerSpecialHand(*hit.listComResult);
  co_await AnimShowResultOfAllCom(*hit.listComResult, true);
  co_await Beat(0.5);
  co_await CleanUpAndShowUIAfterGame();
}

Sequence BanLuckSceneController::AnimCheckResponse(BanLuckComResult result, bool isFinish) {
  BlackoutAllSeat();
  co_await AnimResultOfSeat(result, SeatReveal::Alone);
  co_await Beat(0.5);
  if (isFinish) {
    co_await CleanUpAndShowUIAfterGame();
  } else {
    OfferDecision();
  }
}

// Reveal All turns the seats one by one, each as a reveal of its own.
Sequence BanLuckSceneController::AnimCheckAllResponse(BanLuckResults results) {
  ShowRevealButtons(false);
  for (const BanLuckComResult& result : results) {
    co_await AnimResultOfSeat(result, SeatReveal::Alone);
  }
  co_await Beat(0.5);
  co_await CleanUpAndShowUIAfterGame();
}

// The seats that are still open take their bets back, and nothing is settled.
Sequence BanLuckSceneController::AnimEscape() {
  for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
    _chipController.MoveChipOfSeatToOwner(seat);
    MarkShown(static_cast<BanLuckSpot>(seat));
  }
  co_await Beat(0.2);
  co_await CleanUpAndShowUIAfterGame();
}

void BanLuckSceneController::OfferDecision() {
  using enum BanLuckAction;
  std::vector<Choice> choices;
  if (_server.IsOffered(Escape)) {
    choices.push_back(
        {"escape", "Escape", [this] { Decide([this] { _server.RequestEscape(); }); }});
  }
  if (_server.IsOffered(RevealAll)) {
    choices.push_back(
        {"revealAll", "Reveal All", [this] { Decide([this] { _server.RevealAll(); }); }});
  }
  choices.push_back(
      Choice::Main("hit", "Hit", [this] { Decide([this] { _server.RequestHit(); }); }));
  _buttons.Show(DECISION_SLOTS, std::move(choices));
  LightOpenSeats();
  for (const BLComHandInfo& seat : _server.GetListComHandInfo()) {
    _seats[seat.comID].ToggleRevealButton(_server.CanReveal(seat.comID));
  }
}

void BanLuckSceneController::LightOpenSeats() {
  for (const BLComHandInfo& seat : _server.GetListComHandInfo()) {
    BanLuckComputerSeat& view = _seats[seat.comID];
    seat.canBeChecked ? view.DoHightLight() : view.DoBlackout();
  }
}

// Every decision takes all the buttons away before the engine answers.
void BanLuckSceneController::Decide(const std::function<void()>& request) {
  _buttons.HideAll();
  ShowRevealButtons(false);
  request();
}

void BanLuckSceneController::ShowRevealButtons(bool willShow) {
  for (BanLuckComputerSeat& seat : _seats) seat.ToggleRevealButton(willShow);
}

void BanLuckSceneController::BlackoutAllSeat() {
  for (BanLuckComputerSeat& seat : _seats) {
    seat.DoBlackout();
    seat.ToggleRevealButton(false);
  }
}

// The seats count in Spanish 21's statistics, under Ban Luck.
void BanLuckSceneController::ReportSeatResult(BanLuckHandCompareResult result) const {
  auto& reporter = StatController::Spanish21();
  if (result == WIN) reporter.ReportWin(VARIANT);
  if (result == LOSE) reporter.ReportLose(VARIANT);
  if (result == DRAW) reporter.ReportDraw(VARIANT);
  reporter.ReportRound(VARIANT);
}

Sequence BanLuckSceneController::CleanUpAndShowUIAfterGame() {
  EndRound();
  _isRebetting = false;
  if (_settingPanel.Load().enablePauseBetweenHands) {
    _isWaitingStartHand = true;
    // Below the least bankroll a rebet is refused and the pause stays.
    Choice rebet = Choice::Main("rebet", "Rebet", [this] {
      _isRebetting = true;
      _isWaitingStartHand = false;
    });
    rebet.cost = BanLuckServer::MIN_BANKROLL;
    rebet.silent = true;
    _buttons.Show({{"newBet", "New Bet", [this] { _isWaitingStartHand = false; }}, rebet});
    // The table looks for the player's choice every tenth of a second, whatever its speed.
    while (_isWaitingStartHand) co_await WaitIdle(0.1);
  }
  co_await _cardController.AnimMoveAllCardToPotBanLuck();
  // The hand's label and the seats' panels stay a moment after the felt's cards have gone.
  co_await Beat(0.3);
  _userHandRank.Dissmiss();
  _indicator.Dissmiss();
  _chipController.Reset();
  for (BanLuckComputerSeat& seat : _seats) seat.Reset();
  if (_isRebetting) {
    // The new round starts with a tap's sound, as Deal does.
    SoundManager::PlayButtonTapSound();
    StartRound(_lastBetMoney);
    co_return;
  }
  for (BanLuckComputerSeat& seat : _seats) seat.SetActive(false);
  co_await Wait(0.6);
  OpenWager();
}

}  // namespace quenby
