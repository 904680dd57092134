// The Texas Hold'em table against computer players: the deal and the blinds, the streets, the
// showdown and the two layouts, of five seats and of seven. Games played on hold'em's board bring
// their own engine and settings page and show the human's hand in their own way.
#pragma once

#include <memory>

#include "games/poker_players/shared/computer_poker_scene.h"
#include "games/poker_players/texas_holdem/texas_holdem_server.h"
#include "games/poker_players/texas_holdem/texas_holdem_setting_panel.h"

namespace quenby {

class TexasHoldemGameController : public ComputerPokerScene,
                                  private ComputerPokerScene::Relay<TexasHoldemServer::Client> {
 public:
  explicit TexasHoldemGameController(Node node);

  // The computers' level for one hand: none at Random, else one drawn below twice the setting.
  static int DrawHandLevel(int storedLevel);

  // Twice as slow at the slowest level, twice as fast at the fastest.
  double GetGameSpeed() const override;

 protected:
  using MakeServer =
      std::function<std::unique_ptr<TexasHoldemServer>(TexasHoldemServer::Client&, TurnTimer&)>;
  TexasHoldemGameController(Node node, std::unique_ptr<TexasHoldemSettingPanel> settings,
                            MakeServer makeServer);

  // Lays the table out for the settings' player count and sets the engine's pace; the count.
  int PrepareStart();
  // The human's best hand once a street is down.
  virtual void ShowHumanHand(int myHandRank);
  // Whether the board flies from the dealer's seat, as the hole cards do, or from the shoe.
  virtual bool DealsBoardFromDealer() const { return true; }
  // Whether the blinds are counted into the pot before the first turn.
  virtual bool ShowsPotAfterBlinds() const { return false; }
  // Whether a street dealt to a hand that nobody can bet on waits for its cards to land and turn,
  // as a street that is bet on does.
  virtual bool RunOutWaitsForCards() const { return true; }
  // Whether a computer's hand shown down turns over card by card where it was dealt, as the
  // table's scene lays it out, or lies face up at once and gathers beside his portrait.
  bool ShowsDownWhereDealt() const { return _table.Get("showsDownWhereDealt").AsBool(); }
  // Whether the gap between two board cards, half a card's flight at the table's pace, stretches
  // with the pace once more, so that a slow table deals its board slower still.
  virtual bool BoardGapFollowsPaceTwice() const { return true; }
  // How long the table stands, at its pace, once the swept cards have landed.
  virtual double SweepPause() const { return 0.66; }

  TexasHoldemServer& Server() const { return *_server; }
  const TexasHoldemSettingPanel& TableSettings() const { return *_settings; }
  Node _table = GetNode();

 private:
  Decimal LeastToStart() const override { return 2 * _settings->GetStake(); }
  Decimal Stake() const override { return _settings->GetStake(); }
  bool RequestStart() override;
  BaseStatReporterPoker& Reporter() const override;
  NextHandNotice::Choices HandChoices() const override { return _settings->HandChoices(); }
  bool ShowsStickers() const override { return _settings->ShowSticker(); }
  bool PausesBetweenHands() const override { return _settings->PauseBetweenHands(); }
  bool AutoStarts() const override { return _settings->AutoStart(); }
  Decimal AdvertReward() const override { return TexasHoldemServer::AdvertReward(ADVERT_STAKE); }
  void RequestRefill(int targetStake) override {
    _server->RequestGetMoneyAfterWatchAds(targetStake);
  }
  bool FitStake(bool afresh) override;
  bool ShowsBetsInPot() const override { return true; }
  void OnOpened() override;
  // The computers think at the new speed from their next turn.
  void OnSpeedChanged() override;

  void HandleStartGame(std::vector<Stud5Player> listPlayers, Decimal stake, int sbSeat, int bbSeat,
                       int dealerSeat) override;
  void AnimNextRound(CardIds listCards, int myHandRank) override;
  void AnimDealCard(CardIds listCards) override;
  void AnimShowdown(std::vector<Stud5Player> listPlayers, CardIds listCommunityCard) override;

  Sequence AnimStartGame(std::vector<Stud5Player> listPlayers, Decimal stake, int sbSeat,
                         int bbSeat, int dealerSeat);
  Sequence AnimStreet(CardIds listCards, int myHandRank, bool runOut);
  // Each hand still in turns over, with its name.
  Sequence AnimShowdownHands(std::vector<Stud5Player> listPlayers);
  // More than five players sit round the seven-seat table.
  void SetPlayer(bool is7Player);

  std::unique_ptr<TexasHoldemSettingPanel> _settings;
  std::unique_ptr<TexasHoldemServer> _server;
  int _dealerSeat = 0;
};

}  // namespace quenby
