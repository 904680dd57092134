/*
 * Plays a round of Pai Gow Poker from a plan, after the constructor has refused bets the variant
 * does not offer. PlayRound starts the game, applies the plan's words through Decide while the
 * hand is still being set, and finishes the hand if no word did. Requests that the server turns
 * down come back as false or empty and are raised as UsageError, so a bad plan stops instead of
 * playing on.
 */
#include <charconv>

#include "games/pai_gow/pai_gow_poker_server.h"
#include "games/pai_gow/pai_gow_settings.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby::lab {
namespace {

using enum PaiGowSpot;

int CardId(std::string_view text) {
  int id = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The number must fill the whole text: 49 passes, while 49x stops early at the x and an empty
  // text sets the error, and both throw.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw UsageError("set= wants two card ids, such as set=49+34");
  }
  return id;
}

class PaiGowPokerPlayer : public Player {
 public:
  explicit PaiGowPokerPlayer(const Plan& plan)
      : _variant(static_cast<PaiGowPokerVariant>(plan.variant)),
        _stakes{{Ante, plan.Stake("ante")},           {Fortune, plan.Stake("fortune")},
                {PushAceHigh, plan.Stake("acehigh")}, {HighHand, plan.Stake("high")},
                {LowHand, plan.Stake("low")},         {EmperorChallenge, plan.Stake("emperor")},
                {Insurance, plan.Stake("insurance")}, {Lucky8s, plan.Stake("lucky8s")},
                {Jokolo, plan.Stake("jokolo")}},
        _play(plan.play) {
    for (const SpotId spot : _stakes.Spots()) {
      if (!PaiGowOffers(_variant, static_cast<PaiGowSpot>(spot.index))) {
        throw UsageError("variant " + std::to_string(plan.variant) + " offers no such bet");
      }
    }
  }

  void PlayRound() override {
    _server.RequestStartGame(_stakes, PaiGowSettings::Current(_variant));
    // A start that does not leave the hand open for setting is reported as a missing ante.
    if (!_server.IsSetting()) throw UsageError("the hand needs an ante");
    if (_play.empty()) _server.RequestHouseWay();
    for (const std::string& decision : _play) {
      // Words left over once the hand has ended are skipped, not refused, so this test must come
      // before Decide.
      if (!_server.IsSetting()) return;
      if (!Decide(decision)) throw UsageError(decision + " is not on offer");
    }
    // Finishing is implied when the plan leaves it out. The order of the tests matters: a hand
    // already finished must not be ended twice.
    if (_server.IsSetting() && !_server.RequestEndGame()) {
      throw UsageError("a foul hand is finished only in train mode");
    }
  }

 private:
  bool Decide(const std::string& decision) {
    if (decision == "houseway") return _server.RequestHouseWay().has_value();
    if (decision == "finish") return _server.RequestEndGame();
    if (decision.starts_with("set=")) {
      const std::string_view ids = std::string_view(decision).substr(4);
      // For set=49+34 the view holds 49+34 and the plus sits at 2, giving 49 and 34. Without a
      // plus the answer is false and PlayRound reports it; a bad number throws from CardId with
      // its own message.
      const size_t plus = ids.find('+');
      if (plus == std::string_view::npos) return false;
      return _server.RequestSet({CardId(ids.substr(0, plus)), CardId(ids.substr(plus + 1))});
    }
    return false;
  }

  PaiGowPokerVariant _variant;
  Stakes _stakes;
  std::vector<std::string> _play;
  PaiGowPokerServer::Client _nobody;
  PaiGowPokerServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "PaiGowPoker",
                         .stakes = {"ante", "fortune", "acehigh", "high", "low", "emperor",
                                    "insurance", "lucky8s", "jokolo"},
                         .decisions = {"houseway", "set=ID+ID", "finish"},
                         .make = MakePlayer<PaiGowPokerPlayer>,
                         .variants = PAI_GOW_VARIANT_COUNT}};

}  // namespace
}  // namespace quenby::lab
