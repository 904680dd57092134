#include "games/poker_players/texas_holdem/texas_holdem_scene_controller.h"

#include "app/wallet/user_controller.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "services/analytics/anal_manager.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum Stud5Action;

// The seats of a small table stand apart; a larger one sits round the seven-seat layout.
constexpr int SMALL_TABLE = 5;

}  // namespace

TexasHoldemGameController::TexasHoldemGameController(Node node)
    : TexasHoldemGameController(node, std::make_unique<TexasHoldemSettingPanel>(),
                                [](TexasHoldemServer::Client& client, TurnTimer& timer) {
                                  return std::make_unique<TexasHoldemServer>(client, timer);
                                }) {}

TexasHoldemGameController::TexasHoldemGameController(
    Node node, std::unique_ptr<TexasHoldemSettingPanel> settings, MakeServer makeServer)
    : ComputerPokerScene(node, TexasHoldemServer::MAX_PLAYER),
      Relay<TexasHoldemServer::Client>(static_cast<ComputerPokerScene&>(*this)),
      _settings(std::move(settings)),
      _server(makeServer(*this, _timer)) {
  SetEngine(*_server, *_settings);
  _cards.DealHoleCardsSilently();
  // Its cards turn over in the show time slowed by its pace twice over.
  _cards.FlipAtPace(2);
  _settings->SetConfirm([this] { OnSettingsConfirmed(); });
  // The speed and the settings come a frame after the table starts, the money at its pause after
  // them.
  _opening.framesFirst = 1;
  // The settings opened from the bar, during a hand too, offer chips where the bankroll is short
  // of the stake.
  OnClick("settings", [this] { OfferRefillWhenShort(); });
  SetPlayer(_settings->GetPlayerCount() > SMALL_TABLE);
}

int TexasHoldemGameController::DrawHandLevel(int storedLevel) {
  return storedLevel <= 0 ? 0 : Random::Range(0, 2 * storedLevel);
}

double TexasHoldemGameController::GetGameSpeed() const {
  const int level = _speedPanel.GetCurrentSpeed();
  const double step = level > SpeedPanelController::NORMAL_LEVEL - 1 ? 0.25 : 0.5;
  return 1 - step * (level - SpeedPanelController::NORMAL_LEVEL);
}

// The speed stays in reach from the opening on, between hands too.
void TexasHoldemGameController::OnOpened() {
  KeepSpeedInReach();
  ComputerPokerScene::OnOpened();
}

void TexasHoldemGameController::OnSpeedChanged() {
  ComputerPokerScene::OnSpeedChanged();
  if (_server) _server->SetSpeed(_speed);
}

bool TexasHoldemGameController::FitStake(bool afresh) {
  return _settings->FitStake(UserController::GetInstance().BankRoll(), afresh);
}

BaseStatReporterPoker& TexasHoldemGameController::Reporter() const {
  return StatController::TexasHoldem();
}

void TexasHoldemGameController::SetPlayer(bool is7Player) {
  _table.Set("sevenSeats", is7Player);
}

int TexasHoldemGameController::PrepareStart() {
  const int playerCount = _settings->GetPlayerCount();
  SetPlayer(playerCount > SMALL_TABLE);
  _server->SetSpeed(_speed);
  _cards.SetSweepPause(SweepPause());
  return playerCount;
}

bool TexasHoldemGameController::RequestStart() {
  const int playerCount = PrepareStart();
  return _server->RequestStartGame(playerCount, _settings->GetStake(), _settings->GetTurnDuration(),
                                   DrawHandLevel(_settings->GetStoredLevel()),
                                   _settings->GetMaxRaise());
}

void TexasHoldemGameController::HandleStartGame(std::vector<Stud5Player> listPlayers, Decimal stake,
                                                int sbSeat, int bbSeat, int dealerSeat) {
  AnalManager::GetInstance().LogStartGame();
  Follow(AnimStartGame(std::move(listPlayers), stake, sbSeat, bbSeat, dealerSeat));
}

Sequence TexasHoldemGameController::AnimStartGame(std::vector<Stud5Player> listPlayers,
                                                  Decimal /*stake*/, int sbSeat, int bbSeat,
                                                  int dealerSeat) {
  ShowSeats(listPlayers);
  _dealerSeat = dealerSeat;
  co_await Beat(0.5);
  _seats[dealerSeat].ShowDealer();
  for (int cardIndex = 0; cardIndex < _server->GetHoleCardCount(); ++cardIndex) {
    for (const Stud5Player& player : listPlayers) {
      const int id = player.hand.GetCardAtIndex(cardIndex).ID();
      _cards.DealCardToSeat(player.id, id, cardIndex, player.id == HUMAN,
                            _seats[dealerSeat].DealFrom());
      co_await Wait(_constant.timeWaitBetweenEachCardDeal);
    }
  }
  co_await Wait(_constant.timeCardMove);
  _seats[sbSeat].ShowAction(SMALL_BLIND, _server->GetBetOf(sbSeat));
  _seats[sbSeat].UpdateStackLeft(_server->GetPlayer(sbSeat).moneyLeft);
  co_await Wait(_constant.timeFadeInShowActionItem * 2);
  _seats[bbSeat].ShowAction(BIG_BLIND, _server->GetBetOf(bbSeat));
  _seats[bbSeat].UpdateStackLeft(_server->GetPlayer(bbSeat).moneyLeft);
  UpdateBettingUI();
  co_await Beat(0.45);
  if (ShowsPotAfterBlinds()) _pot.UpdateMoney(_server->GetCurrentPotMoney(), true);
  _server->HandleNextTurn();
}

void TexasHoldemGameController::AnimNextRound(CardIds listCards, int myHandRank) {
  Follow(AnimStreet(std::move(listCards), myHandRank, false));
}

void TexasHoldemGameController::AnimDealCard(CardIds listCards) {
  Follow(AnimStreet(std::move(listCards), -1, true));
}

Sequence TexasHoldemGameController::AnimStreet(CardIds listCards, int myHandRank, bool runOut) {
  const double began = Clock::Time();
  const Node from = DealsBoardFromDealer() ? _seats[_dealerSeat].DealFrom() : Node();
  // What the human's cards made of the last street is taken off them as the next is dealt.
  if (!runOut) _cards.ShowBadges(HUMAN, {});
  const double gap = _constant.timeCardMove * 0.5 * (BoardGapFollowsPaceTwice() ? _speed : 1);
  for (const int card : listCards) {
    _cards.DealCommunityCard(card, from);
    co_await Wait(gap);
  }
  if (!runOut || RunOutWaitsForCards()) {
    co_await Wait(_constant.timeCardMove + _constant.timeCardShowUp);
  }
  // A hand he has folded is still named, street by street, as it would have stood.
  if (myHandRank >= 0) ShowHumanHand(myHandRank);
  if (!runOut) co_return _server->HandleNextTurn();
  co_await Beat(0.1);
  co_await AwaitRunOutLook(began);
  // Once the board is out, a moment passes before the hands are turned.
  if (_server->GetCurrentRound() == TexasHoldemRound::END) co_await Wait(RUN_OUT_PAUSE);
  _server->Continue();
}

void TexasHoldemGameController::AnimShowdown(std::vector<Stud5Player> listPlayers,
                                             CardIds /*listCommunityCard*/) {
  Follow(AnimShowdownHands(std::move(listPlayers)));
}

void TexasHoldemGameController::ShowHumanHand(int myHandRank) {
  _seats[HUMAN].ShowHandRank(myHandRank);
}

Sequence TexasHoldemGameController::AnimShowdownHands(std::vector<Stud5Player> listPlayers) {
  const bool whereDealt = ShowsDownWhereDealt();
  for (const Stud5Player& player : listPlayers) {
    if (player.HasFolded()) continue;
    for (int slot = 0; slot < _server->GetHoleCardCount(); ++slot)
      _cards.RevealCard(player.id, slot, whereDealt);
    if (!whereDealt) _cards.MoveCardGroupToMiddle(player.id);
    co_await Wait(_constant.timeCardShowUp);
    RecordShownHand(player);
    _seats[player.id].ShowHandRank(player.hand.HandRank());
    co_await Wait(_constant.timeWaitShowdownEachPlayer);
  }
  co_await Wait(_constant.timeWaitEndGameAfterShowdown);
  _server->HandleEndGame();
}

}  // namespace quenby
