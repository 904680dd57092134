/*
 * Plays Ultimate Texas Hold'em and its variants for the lab. The variant is fixed at construction,
 * where it selects the pay tables, and is passed again with the stakes at the start of each round.
 * After that the plan's words become bets, checks and folds through the callback given to
 * FollowDecisions.
 */
#include "games/holdem_dealer/ultimate/ultimate_pay_options.h"
#include "games/holdem_dealer/ultimate/ultimate_texas_holdem_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"

namespace quenby::lab {
namespace {

using enum UltimateTexasHoldemBettingPhase;

class UltimateTexasHoldemPlayer : public Player {
 public:
  explicit UltimateTexasHoldemPlayer(const Plan& plan)
      : _variant(static_cast<UltimateTexasHoldemVariant>(plan.variant)),
        _stakes{{Ante, plan.Stake("ante")},
                {Trip, plan.Stake("trips")},
                {BadBeat, plan.Stake("badbeat")},
                {SixCard, plan.Stake("sixcard")},
                {HoleCardBonus, plan.Stake("holecard")},
                {Bonus88, plan.Stake("bonus88")}},
        _play(plan.play) {
    _server.SetPays(UltimatePayOptions::Chosen(_variant));
  }

  void PlayRound() override {
    _server.RequestStartGame(_stakes, _variant);
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      // The last character is the size of the bet: "bet4" gives '4' - '0' = 4. This holds because
      // the bet words on offer end in a single digit.
      if (decision.starts_with("bet")) _server.RequestBet(decision.back() - '0');
      // At DJ Wild the size is a fixed constant, so the word carries no digit. At the other
      // variants this branch requests nothing for "play".
      if (decision == "play" && _variant == UltimateTexasHoldemVariant::DjWild) {
        _server.RequestBet(DJ_WILD_PLAY_ANTES);
      }
      if (decision == "check") _server.RequestCheck();
      if (decision == "fold") _server.RequestFold();
    });
  }

 private:
  UltimateTexasHoldemVariant _variant;
  Stakes _stakes;
  std::vector<std::string> _play;
  UltimateTexasHoldemServer::Client _nobody;
  UltimateTexasHoldemServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "UltimateTexasHoldem",
                         .stakes = {"ante", "trips", "badbeat", "sixcard", "holecard", "bonus88"},
                         .decisions = {"bet4", "bet3", "bet2", "bet1", "check", "fold", "play"},
                         .make = MakePlayer<UltimateTexasHoldemPlayer>,
                         .variants = 7}};

}  // namespace
}  // namespace quenby::lab
