#include "games/poker_players/stud5/stud5_scene_controller.h"

#include "app/wallet/user_controller.h"
#include "engine/core/clock.h"
#include "services/analytics/anal_manager.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum Stud5Action;

// The dimming of the human's face-down card waits for it to land, on the clock of the wall.
constexpr double HOLE_CARD_DIM_DELAY = 0.8;
constexpr double GAP_BETWEEN_REVEALS = 0.2;
constexpr double BETTING_AFTER_CHOICE = 1;

}  // namespace

Stud5GameController::Stud5GameController(Node node)
    : ComputerPokerScene(node, GameSetting::STUD5_MAX_PLAYER),
      Relay<Stud5Server::Client>(static_cast<ComputerPokerScene&>(*this)),
      _chooseCardController(Find("chooseCardPanel"),
                            [this](int cardID) { _server.RequestOpenCard(cardID); }) {
  SetEngine(_server, _settings);
  // The settings open with the table; a frame passes before its pauses, and the round clock
  // starts as the table is laid, before the money shows.
  _opening.framesAfterOpening = 1;
  _opening.clocksBeforeMoney = true;
  // Stud hands lie open on the felt: a folded one turns down where it lies.
  _cards.KeepFoldedCardsAtSeat();
  // They are swept into the tray beside the shoe.
  _cards.SweepIntoTray();
  // Every card turns over in the table's show time, as it lands, as it is shown and as it folds.
  _cards.FlipAtPace(0);
}

bool Stud5GameController::FitStake(bool afresh) {
  if (afresh) _settings.ReadStoredAgain();
  return _settings.FitStake(UserController::GetInstance().BankRoll());
}

BaseStatReporterPoker& Stud5GameController::Reporter() const {
  return StatController::Stud5();
}

bool Stud5GameController::RequestStart() {
  _variant = _settings.GetVariant();
  return _server.RequestStartGame(_settings.GetPlayerCount(), _settings.GetStake(),
                                  _settings.GetTurnDuration(), _variant);
}

bool Stud5GameController::IsHoleCard(int roundCount) const {
  return _variant != Stud5Variants::ONE_DOWN_FOUR_UP &&
         roundCount + 2 == GameSetting::STUD5_MAX_CARD;
}

void Stud5GameController::HandleStartGame(std::vector<Stud5Player> listPlayers, Decimal potMoney,
                                          Decimal stake) {
  // The stud table plays at one pace.
  _speedPanel.Dissmiss();
  AnalManager::GetInstance().LogStartGame(
      _settings.GetVariantName() + "_" + std::to_string(listPlayers.size()) + "_" +
      std::to_string(static_cast<int>(_settings.GetTurnDuration())));
  _choice = AnimStartGame(std::move(listPlayers), potMoney, stake);
}

Sequence Stud5GameController::AnimStartGame(std::vector<Stud5Player> listPlayers, Decimal potMoney,
                                            Decimal stake) {
  ShowSeats(listPlayers);
  for (const Stud5Player& player : listPlayers) _seats[player.id].ShowAction(BET, stake);
  co_await Wait(_constant.timeFadeInShowActionItem + 1);
  for (const Stud5Player& player : listPlayers) _seats[player.id].MoveActionItemToPot();
  co_await Wait(_constant.timePotMoneyItemMoveFromSeatToPot);
  _pot.UpdateMoney(potMoney, true);
  co_await Wait(1);
  for (int cardIndex = 0; cardIndex < 2; ++cardIndex) {
    for (const Stud5Player& player : listPlayers) {
      _cards.DealCardToSeat(player.id, player.hand.GetCardAtIndex(cardIndex).ID(), cardIndex,
                            player.id == HUMAN);
      co_await Wait(_constant.timeWaitBetweenEachCardDeal);
    }
  }
  co_await Wait(_constant.timeCardShowUp + _constant.timeWaitShowChooseCardPanelAfterDealCard);
  const CardHand& hand = listPlayers.front().hand;
  _chooseCardController.Show(hand.GetCardAtIndex(0).ID(), hand.GetCardAtIndex(1).ID(),
                             _constant.SelectCardDuration);
  // The player may choose at any moment: until then the table waits for him. His time, and its
  // bar, stand still while a panel or a message covers the table.
  co_await CountDownUncovered(
      *this, _constant.SelectCardDuration, [this] { return GetNode().Get("covered").AsBool(); },
      [this](bool covered, double left, double) {
        if (covered) return _chooseCardController.HoldBar();
        _chooseCardController.RunBar(left);
      });
  // Time is up: the first card shows. A choice made already is kept.
  _chooseCardController.Dismiss();
  _server.RequestOpenCard(hand.GetCardAtIndex(0).ID());
}

void Stud5GameController::HandleRevealCard(int myCardOpenID) {
  Follow(AnimRevealCard(myCardOpenID));
}

Sequence Stud5GameController::AnimRevealCard(int myCardOpenID) {
  _chooseCardController.Dismiss();
  const CardHand& hand = _server.GetPlayer(HUMAN).hand;
  const int first = hand.GetCardAtIndex(0).ID();
  // The card he shows takes the place of the table's up card, and the other stays his alone.
  if (myCardOpenID == first) _cards.SwapSeatCards(HUMAN, 0, 1);
  _cards.DoBlackoutCardAtSeat(HUMAN, myCardOpenID == first ? hand.GetCardAtIndex(1).ID() : first);
  // Seat after seat the second cards turn; the first round's betting opens a second after his
  // choice, however many seats there are.
  double waited = 0;
  for (const Stud5Player& player : _server.GetListPlayer()) {
    if (player.id == HUMAN) continue;
    co_await Wait(GAP_BETWEEN_REVEALS);
    waited += GAP_BETWEEN_REVEALS;
    _cards.RevealCard(player.id, 1);
  }
  if (waited < BETTING_AFTER_CHOICE) co_await Wait(BETTING_AFTER_CHOICE - waited);
  _server.HandleNextTurn();
}

void Stud5GameController::HandleNextRound(std::map<int, int> listCard, int myHandRank,
                                          int roundCount) {
  Follow(AnimDealRound(std::move(listCard), myHandRank, roundCount, false));
}

void Stud5GameController::HandleDealCard(std::map<int, int> listCard, int roundCount) {
  Follow(AnimDealRound(std::move(listCard), -1, roundCount, true));
}

Sequence Stud5GameController::AnimDealRound(std::map<int, int> listCard, int myHandRank,
                                            int roundCount, bool runOut) {
  const double began = Clock::Time();
  const int cardIndex = roundCount + 1;
  const bool hole = IsHoleCard(roundCount);
  for (const auto& [seat, card] : listCard) {
    _cards.DealCardToSeat(seat, card, cardIndex, seat == HUMAN || !hole);
    if (seat == HUMAN && hole) {
      AfterRealtime(HOLE_CARD_DIM_DELAY,
                    [this, card] { _cards.DoBlackoutCardAtSeat(HUMAN, card); });
    }
    co_await Wait(_constant.timeWaitBetweenEachCardDeal);
  }
  if (runOut) {
    co_await AwaitRunOutLook(began);
    // Once the last card is out, a moment passes before the hands are turned.
    if (roundCount == Stud5Server::LAST_ROUND_INDEX) co_await Wait(RUN_OUT_PAUSE);
    co_return _server.Continue();
  }
  co_await Wait(_constant.timeCardMove + _constant.timeCardShowUp);
  if (listCard.contains(HUMAN) && myHandRank >= 0) _seats[HUMAN].ShowHandRank(myHandRank);
  _server.HandleNextTurn();
}

void Stud5GameController::HandleShowdown(std::vector<Stud5Player> listPlayers) {
  Follow(AnimShowdown(std::move(listPlayers)));
}

Sequence Stud5GameController::AnimShowdown(std::vector<Stud5Player> listPlayers) {
  for (const Stud5Player& player : listPlayers) {
    if (player.HasFolded()) continue;
    for (int index = 0; index < GameSetting::STUD5_MAX_CARD; ++index) {
      _cards.RevealCard(player.id, index);
    }
    co_await Wait(_constant.timeCardShowUp);
    RecordShownHand(player);
    _seats[player.id].ShowHandRank(player.hand.HandRank());
    ShowHighestCard(player.id);
    co_await Wait(_constant.timeWaitShowdownEachPlayer);
  }
  co_await Wait(_constant.timeWaitEndGameAfterShowdown);
  _server.HandleEndGame();
}

}  // namespace quenby
