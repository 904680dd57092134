// The betting of a poker table against computer players: the players, whose turn it is, what each
// may do, the pots and their award. Stud, hold'em and the games after them add their deal and
// their showdown through the hooks below.
//
// The engine hands each step to its listener and waits to be called back (HandleNextTurn,
// RequestNextRound, ContinueRunOut, HandleEndGame), so a hand moves as fast as the table shows it;
// a call back that does not fit the moment is ignored. The human's chips move through the round's
// ledger by differences only, so a refill taken during a hand is never lost.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "games/poker_players/shared/poker_players_model.h"
#include "table/rules/base_game_server.h"

namespace quenby {

// One delayed call at a time, for a computer's think time or the human's turn time. The table
// plugs in the frame clock; the lab and the tests run the call when they please.
class TurnTimer {
 public:
  virtual void Start(double seconds, bool realtime, std::function<void()> call) = 0;
  virtual void Stop() = 0;

 protected:
  ~TurnTimer() = default;
};

class ComputerPokerServer : public BaseGameServer {
 public:
  static constexpr int HUMAN = 0;

  // What the table hears of the betting. Each one but the last waits for the table's call back.
  class Listener {
   public:
    virtual ~Listener() = default;

    virtual void HandleNextTurn(int /*seatPos*/, Stud5Actions /*possibleActions*/,
                                Decimal /*lastRaise*/, Decimal /*currentRaise*/,
                                double /*turnDuration*/) {}
    virtual void HandleActionResponse(int /*playerID*/, Decimal /*stackAmount*/,
                                      Decimal /*remainStack*/, Stud5Action /*action*/) {}
    virtual void HandleConcludeRound(Stud5PotPlayer /*returnStackPlayer*/, Decimal /*potMoney*/,
                                     std::vector<int> /*listPlayingPlayer*/) {}
    // The pots merged by winner; the winner's record holds what he won.
    virtual void HandleEndGame(std::vector<Stud5Pot> /*listPotWin*/, bool /*isAllFold*/) {}
    virtual void HandleOnEmoticon(int /*seatPos*/, EmoticonType /*type*/) {}
    // The engine values hands over the coming frames: call Continue once a frame while it waits
    // for that.
    virtual void HandleRanking() {}
  };

  // What the engine is waiting for.
  enum class Awaiting {
    Nothing,
    OpenCard,
    Action,
    NextTurn,
    NextRound,
    DealtCard,
    EndGame,
    Ranking
  };

  // A computer's decision, fixed when its turn starts.
  struct ComputerMove {
    Stud5Action action;
    Decimal amount;
    double thinkTime;
  };

  // The least and the most that a bet or raise may bring the seat's round total to.
  struct RaiseBounds {
    Decimal min;
    Decimal max;
  };

  ComputerPokerServer(Listener& listener, TurnTimer& timer) : _listener(listener), _timer(timer) {}

  // The human's and the computers' actions. Each is ignored unless it is the seat's turn and the
  // action is on offer; an amount is brought within the seat's bounds, so that a bet or raise of
  // more than the seat has takes all his chips. True when it was taken.
  bool RequestCheck(int seat);
  bool RequestFold(int seat);
  bool RequestBet(int seat, Decimal money);
  // Reaches the current raise exactly, whatever the amount.
  bool RequestCall(int seat, Decimal money = 0);
  // `money` is the new total of the seat's round.
  bool RequestRaise(int seat, Decimal money);
  bool RequestAllIn(int seat, Decimal ignored = 0);

  // The table's calls back.
  void HandleNextTurn();
  virtual void RequestNextRound() = 0;
  void HandleEndGame();

  // The emoticons that the computers show, asked for by the table when it shows an action.
  void RequestEmoticonPreComAction(int seat);
  void RequestComEmoticonPostPlayerAction(Stud5Action action);
  void RequestEmoticonPosComAction(int seatAction, Stud5Action action);

  // Stops the hand where it stands. The chips that the human put in stay lost.
  void RequestStopGame();

  // Calls whatever the engine waits for, as the table would once it has shown the step.
  void Continue();

  Awaiting GetAwaiting() const { return _awaiting; }
  bool IsGamePlaying() const { return _isGamePlaying; }
  const std::vector<Stud5Player>& GetListPlayer() const { return _listPlayer; }
  const Stud5Player& GetPlayer(int id) const;
  std::vector<Stud5Player> GetListPlayingPlayer() const;
  int CountPlayingPlayer() const;
  // Players still in, other than `myID` (-1 for none), who have chips left.
  int CountPlayerHaveMoneyLeftExceptMe(int myID) const;
  const std::vector<Stud5Pot>& GetListPot() const { return _listPot; }
  Decimal GetPotMoney() const { return _potMoney; }
  Decimal GetCurrentPotMoney() const;
  Decimal GetCurrentRoundBettingMoney() const;
  Decimal GetBetOf(int seat) const;
  // What the seat still has to put in to stay in the round.
  Decimal GetOwedBy(int seat) const;
  Decimal GetCurrentRaise() const { return _roundCurrentRaise; }
  Decimal GetLastRaise() const { return _roundLastRaise; }
  Decimal GetStake() const { return _currentStake; }
  int GetCurrentTurnIndex() const { return _currentTurnIndex; }
  int GetCurrentRoundIndex() const { return _currentRound; }
  // The actions on offer to the seat whose turn it is; empty between turns.
  const Stud5Actions& GetOfferedActions() const { return _offered; }
  RaiseBounds GetRaiseBounds(int seat) const;
  Stud5Actions GetListPossibleAction(int seat) const;
  bool CanCall(int seat) const;
  bool CanCheck(int seat) const;
  bool CanBet(int seat) const;
  bool CanRaise(int seat) const;
  bool CanAllIn(int seat) const;

  // Counts every step the engine has taken, so that a driver can tell whether a request was.
  int GetStepCount() const { return _steps; }

 protected:
  // The game's rules.
  virtual bool RoundAllowsRaise() const = 0;
  virtual bool RoundAllowsBet() const { return true; }
  virtual void AdjustPossibleActions(int /*seat*/, Stud5Actions& /*actions*/) const {}
  // The turn index from which a new round's first turn is sought.
  virtual int RoundFirstTurnIndex() const { return -1; }
  virtual ComputerMove DecideComputerMove(int seat) = 0;
  // A computer's turn: its move, and then its think time. A game whose computers take frames to
  // decide waits for them and then starts the move itself.
  virtual void DecideComputerTurn(int seat) { StartComputerMove(seat, DecideComputerMove(seat)); }
  void StartComputerMove(int seat, ComputerMove move);
  // The computer whose turn it is has decided, after frames of valuing.
  void ResumeComputerTurn() { Await(Awaiting::Action); }
  // The most that a raise may bring the seat's round total to: everything, unless a limit holds.
  virtual Decimal MaxRaiseTotal(int seat) const;
  // Whether a seat that may call and raise is offered all in beside them; not under a pot limit.
  virtual bool OffersAllInBesideRaise() const { return true; }
  // Whether the acting computer first rolls once for each other computer at the table, showing
  // its sticker only by chance, before the roll that always shows it.
  virtual bool RollsStickerForEachComputer() const { return false; }
  // The members who take a pot at the showdown; ties share it. Every player still in is ranked.
  virtual std::vector<int> PotWinners(const Stud5Pot& pot) const;
  // The parts into which the showdown divides a pot, each the winners who share it equally: one
  // part for a game of high hands alone, a high and a low half for a game that splits them.
  virtual std::vector<std::vector<int>> PotParts(const Stud5Pot& pot) const {
    return {PotWinners(pot)};
  }

  // Seats the players of a new hand in order; each seat's money is his own.
  void BeginHand(std::vector<Stud5Player> players, Decimal stake, double turnDuration);
  // Computers keep their names and money from the last hand; a seat beyond a smaller table comes
  // back as a new player. One with less than `leastStakes` is given stake x [low, high) anew.
  // Seat by seat, `thenEach` follows each seat's money before the next seat's is drawn.
  void SeatComputers(std::vector<Stud5Player>& players, Decimal stake, int leastStakes,
                     int lowStakes, int highStakes,
                     const std::function<void(int seat)>& thenEach) const;
  // Puts a seat's chips into this round's bets, never more than he has.
  void PostBet(int seat, Decimal amount);
  // Opens the hand's first pot, each player a member with what he has bet so far.
  void OpenFirstPot(Decimal stackEach);
  // A new betting round.
  void ResetDataNextRound();
  void AwaitTurn() { Await(Awaiting::NextTurn); }
  void Await(Awaiting awaiting) { _awaiting = awaiting; }
  // The award when at most one player is still in.
  void HandleAllFold();
  // Pays every pot to its winners at the showdown; the table is told by HandleEndGame().
  void AwaitShowdown() { Await(Awaiting::EndGame); }
  // The rest of a hand that nobody can bet on any more; the game deals it out.
  virtual void ContinueRunOut() = 0;
  // Hands valued a step a frame: the table calls this once a frame while the engine waits for it.
  void AwaitRanking() {
    Await(Awaiting::Ranking);
    _listener.HandleRanking();
  }
  virtual void ContinueRanking() {}
  // The showdown's pots are paid: a game that pays them over frames goes on with `finish` once
  // the frames of the `paidPots` pots that held chips have passed.
  virtual void FinishSettlement(int /*paidPots*/, std::function<void()> finish) { finish(); }

  // Moves chips between a seat's money left and the table. The human's move through the ledger.
  void ChangeMoneyLeft(int seat, Decimal change);
  Stud5Player& PlayerAt(int id) { return _listPlayer.at(id); }
  // The first player in seat order still in, other than `seat`; the human when there is none.
  int OpponentOf(int seat) const;
  bool HumanHasFolded() const { return _listPlayer.front().HasFolded(); }
  Stud5Action GetCurrentRoundAction() const { return _currentRoundAction; }

  int _currentRound = 0;
  int _raiseCount = 0;
  int _currentTurnIndex = -1;
  Decimal _currentStake;
  Decimal _roundCurrentRaise;
  Decimal _roundLastRaise;
  Stud5Action _currentRoundAction = Stud5Action::NONE;
  std::map<int, Decimal> _listBetMoneyOfEachUserInRound;
  bool _isGamePlaying = false;

 private:
  struct ComputerTurn {
    int seat;
    ComputerMove move;
  };

  bool Takes(int seat, Stud5Action action);
  // The human plays with what his wallet holds: a bankroll that he lowers during the hand lowers
  // his stack with it, so that no bet can overdraw it.
  void FitHumanToWallet();
  // Brings the seat's round to `money`, within its bounds, as a bet or a raise.
  void RaiseTo(int seat, Decimal money, Stud5Action action);
  // Every chip the seat has, and a call that would take them all.
  void GoAllIn(int seat);
  void Report(int seat, Decimal stackAmount, Stud5Action action);
  void Offer(int seat);
  void TimeOutPlayerAction(int round);
  void CarryOut(int seat, ComputerMove move);
  // True while someone still in has to act in this round.
  bool IsEndOfRound() const;
  void CheckAndBroadCastEndOfRound();
  Stud5PotPlayer CalculatePotEndRound();
  // Pays `amount` of a pot to its winners: the first takes whatever cannot be split in cents.
  void Award(Stud5Pot& pot, Decimal amount, const std::vector<int>& winners,
             std::vector<Stud5Pot>& awards, int part = 0);
  void FinishHand(std::vector<Stud5Pot> awards, bool isAllFold);

  Listener& _listener;
  TurnTimer& _timer;
  Awaiting _awaiting = Awaiting::Nothing;
  std::vector<Stud5Player> _listPlayer;
  std::vector<Stud5Pot> _listPot;
  Decimal _potMoney;
  double _turnDuration = 0;
  Stud5Actions _offered;
  int _foldCount = 0;
  int _steps = 0;
};

// The pots merged by winner and part, each record where its winner first took that part: pot by
// pot, a pot's high part before its low one.
std::vector<Stud5Pot> MergePotEndGame(const std::vector<Stud5Pot>& list);

}  // namespace quenby
