// The Texas Hold'em table against computer players: the deal and the blinds, the streets, the
// showdown and the two layouts, of five seats and of seven.
#pragma once

#include "games/poker_players/shared/computer_poker_scene.h"
#include "games/poker_players/texas_holdem/texas_holdem_server.h"
#include "games/poker_players/texas_holdem/texas_holdem_setting_panel.h"

namespace quenby {

class TexasHoldemGameController : public ComputerPokerScene, private TexasHoldemServer::Client {
 public:
  explicit TexasHoldemGameController(Node node);

  // The computers' level for one hand: none at Random, else one drawn below twice the setting.
  static int DrawHandLevel(int storedLevel);

 private:
  Decimal LeastToStart() const override { return 2 * _settings.GetStake(); }
  bool RequestStart() override;
  BaseStatReporterPoker& Reporter() const override;
  bool ShowsStickers() const override { return _settings.ShowSticker(); }
  bool PausesBetweenHands() const override { return _settings.PauseBetweenHands(); }
  bool AutoStarts() const override { return _settings.AutoStart(); }
  void RequestGetMoneyAfterWatchAds() override { _server.RequestGetMoneyAfterWatchAds(20); }

  void HandleStartGame(std::vector<Stud5Player> listPlayers, Decimal stake, int sbSeat, int bbSeat,
                       int dealerSeat) override;
  void AnimNextRound(CardIds listCards, int myHandRank) override;
  void AnimDealCard(CardIds listCards) override;
  void AnimShowdown(std::vector<Stud5Player> listPlayers, CardIds listCommunityCard) override;
  void OnRequestGetMoneyAfterWatchAds() override {
    ComputerPokerScene::OnRequestGetMoneyAfterWatchAds();
  }

  void HandleNextTurn(int seatPos, Stud5Actions possibleActions, Decimal lastRaise,
                      Decimal currentRaise, double turnDuration) override {
    ComputerPokerScene::HandleNextTurn(seatPos, std::move(possibleActions), lastRaise, currentRaise,
                                       turnDuration);
  }
  void HandleActionResponse(int playerID, Decimal stackAmount, Decimal remainStack,
                            Stud5Action action) override {
    ComputerPokerScene::HandleActionResponse(playerID, stackAmount, remainStack, action);
  }
  void HandleConcludeRound(Stud5PotPlayer returnStackPlayer, Decimal potMoney,
                           std::vector<int> listPlayingPlayer) override {
    ComputerPokerScene::HandleConcludeRound(returnStackPlayer, potMoney,
                                            std::move(listPlayingPlayer));
  }
  void HandleEndGame(std::vector<Stud5Pot> listPotWin, bool isAllFold) override {
    ComputerPokerScene::HandleEndGame(std::move(listPotWin), isAllFold);
  }
  void HandleOnEmoticon(int seatPos, EmoticonType type) override {
    ComputerPokerScene::HandleOnEmoticon(seatPos, type);
  }

  Sequence AnimStartGame(std::vector<Stud5Player> listPlayers, Decimal stake, int sbSeat,
                         int bbSeat, int dealerSeat);
  Sequence AnimStreet(CardIds listCards, int myHandRank, bool runOut);
  // Each hand still in turns over, with its name.
  Sequence AnimShowdownHands(std::vector<Stud5Player> listPlayers);
  // More than five players sit round the seven-seat table.
  void SetPlayer(bool is7Player);

  TexasHoldemSettingPanel _settings;
  TexasHoldemServer _server{*this, _timer};
  Node _table = GetNode();
};

}  // namespace quenby
