/*
 * Describes the Omaha table to the shared ComputerPokerPlayer template, which is given this struct
 * as its parameter: the server type, the default stake and how to start a game.
 */
#include "app/store/player_pref_key.h"
#include "engine/core/store.h"
#include "games/poker_players/omaha/omaha_server.h"
#include "lab/players/computer_poker_hand.h"

namespace quenby::lab {
namespace {

struct OmahaPoker {
  using Server = OmahaPokerServer;
  static constexpr const char* REFUSED = "the bankroll does not cover the big blind";

  // The plan is ignored here; the table's shape comes from the stored settings below.
  explicit OmahaPoker(const Plan& /*plan*/) {}
  static Decimal DefaultStake() { return StoredStake(PlayerPrefKey::OmahaPokerStake, 14); }

  bool Start(Server& server, Decimal stake) const {
    return server.RequestStartGame(playerCount, stake, TexasHoldemServer::NO_TURN_LIMIT, potLimit,
                                   highLow, maxRaise);
  }

  // Read when the object is built, so a setting stored later does not change it. The two modes are
  // stored as integers, any nonzero value meaning on.
  int playerCount = Store::GetInstance().GetInt(PlayerPrefKey::OmahaPokerPlayerCount, 7);
  bool highLow = Store::GetInstance().GetInt(PlayerPrefKey::OmahaHighLowMode, 1) != 0;
  bool potLimit = Store::GetInstance().GetInt(PlayerPrefKey::OmahaPotLimitMode, 1) != 0;
  int maxRaise = Store::GetInstance().GetInt(PlayerPrefKey::OmahaPokerMaxRaise, 3);
};

const PlayerEntry ENTRY{{.scene = "OmahaPoker",
                         .stakes = {"stake"},
                         .decisions = HumanDecisions::Names(),
                         .make = MakePlayer<ComputerPokerPlayer<OmahaPoker>>}};

}  // namespace
}  // namespace quenby::lab
