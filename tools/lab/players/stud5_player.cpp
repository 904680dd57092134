/*
 * Fits Stud5Server to the shared ComputerPokerPlayer, which receives the struct below as its
 * template argument. The struct supplies the server type, the default stake, the start of a game
 * and the opening of a card.
 */
#include "app/constants/game_setting.h"
#include "app/store/my_player_data_saver.h"
#include "engine/core/store.h"
#include "games/poker_players/stud5/stud5_server.h"
#include "lab/players/computer_poker_hand.h"

namespace quenby::lab {
namespace {

struct Stud5 {
  using Server = Stud5Server;
  static constexpr const char* REFUSED = "the bankroll does not cover the ante";

  explicit Stud5(const Plan& plan) : variant(static_cast<Stud5Variants>(plan.variant)) {}
  static Decimal DefaultStake() {
    return StoredStake("Stud5Stake", GameSetting::STUD5_DEFAULT_STAKE);
  }

  bool Start(Server& server, Decimal stake) const {
    return server.RequestStartGame(playerCount, stake, GameSetting::STUD5_DEFAULT_TURN_DURATION,
                                   variant);
  }
  void OpenCard(Server& server, const HumanDecisions& human) const {
    // The decision gives a place in the hand but the server wants a card's id, so the place is
    // looked up in the hand of player 0.
    server.RequestOpenCard(server.GetPlayer(0).hand.GetCardAtIndex(human.CardToShow()).ID());
  }

  Stud5Variants variant;
  // Read from the store when the struct is built, not at each Start.
  int playerCount =
      Store::GetInstance().GetInt("Stud5PlayerCount", GameSetting::STUD5_DEFAULT_PLAYER);
};

const PlayerEntry ENTRY{{.scene = "Stud5",
                         .stakes = {"stake"},
                         .decisions = HumanDecisions::Names(),
                         .make = MakePlayer<ComputerPokerPlayer<Stud5>>,
                         .variants = 2}};

}  // namespace
}  // namespace quenby::lab
