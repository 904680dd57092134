// The trainer's drills. A drill is every chosen two-card hand against every up card, served at
// random until each has been answered rightly once. Nothing is staked.
#pragma once

#include <string>
#include <vector>

#include "cards/blackjack/blackjack_records.h"
#include "engine/core/owner.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action_holder.h"
#include "table/rules/base_game_server.h"

namespace quenby {

struct BlackjackTrainerDrill {
  BlackjackTrainerRules rules;
  bool hardHandEnable = true;
  bool softHandEnable = true;
  bool pairHandEnable = true;
  double timePerRound = 0;  // 0 is no limit.
};

struct BlackjackTrainerHand {
  int first = 0;
  int second = 0;
  int upCard = 0;

  // By rank: a ten and a king are a hard hand, although the chart reads them as a pair.
  BlackjackTrainerPlayerHandKind Kind() const;
};

struct BlackjackTrainerAnswer {
  BlackjackTrainerHand hand;
  BlackjackAction chosen;  // None when the time ran out.
  BlackjackAction correct;
  int handLeft;

  bool IsCorrect() const { return chosen == correct; }
};

class BlackjackTrainerServer : public BaseGameServer, public Owner {
 public:
  using Hand = BlackjackTrainerHand;

  class Client {
   public:
    virtual void HandleStartDrill(const BlackjackTrainerDrill& drill, int totalHandCount) = 0;
    virtual void HandleStartHand(double timePerRound, const Hand& hand) = 0;
    virtual void HandleHandResult(const BlackjackTrainerAnswer& answer) = 0;

   protected:
    ~Client() = default;
  };

  BlackjackTrainerServer(Client& client, BlackjackTrainerCorrectActionHolder& actionHolder)
      : _client(client), _actionHolder(actionHolder) {}

  // Replaces any drill in progress. False, with nothing changed, when its rules have no chart.
  // The hands are drawn a kind a frame, the hard ones at once, and the table hears of the drill
  // in the frame the last kind is drawn.
  bool RequestStartDrill(const BlackjackTrainerDrill& drill);
  void RequestStartHand();
  // Judges the hand in play, once.
  void RequestAction(BlackjackAction action);

  std::vector<BlackjackAction> GetListAction(const Hand& hand) const;
  BlackjackAction GetCorrectAction(const Hand& hand) const;
  // Empty for None.
  static std::string GetActionString(BlackjackAction action);

 private:
  Sequence GenerateListHand();

  Client& _client;
  BlackjackTrainerCorrectActionHolder& _actionHolder;
  BlackjackTrainerDrill _drill;
  const BlackjackTrainerCorrectAction* _currentCorrectActions = nullptr;
  std::vector<Hand> _listHand;
  int _currentHandIndex = 0;
  bool _isDrawing = false;
};

}  // namespace quenby
