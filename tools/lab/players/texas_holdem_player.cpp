/*
 * Fits TexasHoldemServer to the shared ComputerPokerPlayer through the struct below. The number of
 * players, the AI level and the raise limit come from the store, with 7, 0 and 3 as defaults, and
 * not from the plan.
 */
#include "engine/core/store.h"
#include "games/poker_players/texas_holdem/texas_holdem_scene_controller.h"
#include "lab/players/computer_poker_hand.h"

namespace quenby::lab {
namespace {

struct TexasHoldem {
  using Server = TexasHoldemServer;
  static constexpr const char* REFUSED = "the bankroll does not cover the big blind";

  explicit TexasHoldem(const Plan& /*plan*/) {}
  static Decimal DefaultStake() { return StoredStake("TexasHoldemStake", 14); }

  // DrawHandLevel is called at every start, so the hand level is drawn anew from the same stored
  // aiLevel.
  bool Start(Server& server, Decimal stake) const {
    return server.RequestStartGame(playerCount, stake, Server::NO_TURN_LIMIT,
                                   TexasHoldemGameController::DrawHandLevel(aiLevel), maxRaise);
  }

  int playerCount = Store::GetInstance().GetInt("TexasHoldemPlayerCount", 7);
  int aiLevel = Store::GetInstance().GetInt("TexasHoldemAiLevel", 0);
  int maxRaise = Store::GetInstance().GetInt("TexasHoldemMaxRaise", 3);
};

const PlayerEntry ENTRY{{.scene = "TexasHoldem",
                         .stakes = {"stake"},
                         .decisions = HumanDecisions::Names(),
                         .make = MakePlayer<ComputerPokerPlayer<TexasHoldem>>}};

}  // namespace
}  // namespace quenby::lab
