#include "games/four_card/four_card_pay_tables.h"
#include "games/four_card/four_card_poker_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "table/settings/shared_options.h"

namespace quenby::lab {
namespace {

using enum FourCardBettingPhase;

class FourCardPokerPlayer : public Player {
 public:
  explicit FourCardPokerPlayer(const Plan& plan)
      : _variant(static_cast<FourCardPokerVariant>(plan.variant)),
        _stakes{{Ante, plan.Stake("ante")},       {AceUp, plan.Stake("aceup")},
                {AceBaby, plan.Stake("acebaby")}, {Prime, plan.Stake("prime")},
                {SixCard, plan.Stake("sixcard")}, {PocketPair, plan.Stake("pocketpair")}},
        _play(plan.play) {
    _server.SetAceUpPays(FourCardOptions::AceUpPays().Chosen());
    _server.SetAceBabyPays(FourCardOptions::AceBabyPays().Chosen());
    _server.SetSixCardPays(SharedOptions::SixCardPays().Chosen());
  }

  void PlayRound() override {
    _server.RequestStartGame(_stakes, _variant);
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      for (int n = 1; n <= 3; ++n) {
        if (decision == "raise" + std::to_string(n)) _server.RequestRaise(n);
        if (decision == "discard" + std::to_string(n)) Discard(n - 1);
      }
      if (decision == "fold") Fold();
    });
  }

 private:
  void Discard(int position) {
    const CardIds& dealt = _server.GetDeal().listUserCard;
    if (position < std::ssize(dealt)) _server.RequestUserDiscard(dealt[position]);
  }

  // A fold before the discard throws the third card first.
  void Fold() {
    if (_variant == FourCardPokerVariant::NoFlopPineapple &&
        _server.GetCurrentRound() == MorvaneRound::Flop) {
      Discard(2);
    }
    _server.RequestFold();
  }

  FourCardPokerVariant _variant;
  Stakes _stakes;
  std::vector<std::string> _play;
  FourCardPokerServer::Client _nobody;
  FourCardPokerServer _server{_nobody};
};

const PlayerEntry ENTRY{
    {.scene = "FourCardPoker",
     .stakes = {"ante", "aceup", "acebaby", "prime", "sixcard", "pocketpair"},
     .decisions = {"raise1", "raise2", "raise3", "fold", "discard1", "discard2", "discard3"},
     .make = MakePlayer<FourCardPokerPlayer>,
     .variants = 3}};

}  // namespace
}  // namespace quenby::lab
