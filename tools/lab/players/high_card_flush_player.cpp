/*
 * Plays a round of the High Card Flush variants from a plan, after the constructor has refused a
 * variant or side bet that does not belong here. PlayRound starts the game and then either follows
 * the plan's words or, for a lone best at Flush Rush, lets the strategy functions choose until the
 * round closes. Both paths end in Take, the one place where a word becomes a server request, so
 * the rules on which raise fits which variant are kept there.
 */
#include "games/flush/high_card_flush/hcf_pay_tables.h"
#include "games/flush/high_card_flush/high_card_flush_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "lab/players/flush_rush_strategy.h"

namespace quenby::lab {
namespace {

using enum HighCardFlushBettingPhase;
using enum HighCardflushVariant;

// Raises at Flush Rush wherever the expected net of the hand is best.
constexpr char BEST[] = "best";

class HighCardFlushPlayer : public Player {
 public:
  explicit HighCardFlushPlayer(const Plan& plan)
      : _variant(static_cast<HighCardflushVariant>(plan.variant)),
        _stakes{{Ante, plan.Stake("ante")},
                {FlushBet, plan.Stake("flush")},
                {StraightFlushBet, plan.Stake("sflush")},
                {AllOrNothing, plan.Stake("allornothing")},
                {SecondChance, plan.Stake("secondchance")},
                {SameSuit, plan.Stake("samesuit")}},
        _play(plan.play) {
    if (_variant == NINE_CARD_FORTUNE_FLUSH) {
      throw UsageError("variant 1 is played at NineCardFortuneFlush");
    }
    for (const auto& [name, spot] : {std::pair("flush", FlushBet),
                                     {"sflush", StraightFlushBet},
                                     {"allornothing", AllOrNothing},
                                     {"secondchance", SecondChance},
                                     {"samesuit", SameSuit}}) {
      // The amount is tested first, so a side bet left at zero passes in every variant; only money
      // on a spot the variant does not take stops the plan.
      if (_stakes[spot] > 0 && !HighCardFlushServer::Takes(_variant, spot)) {
        throw UsageError(std::string(name) + " is not bet in this variant");
      }
    }
    _server.SetFlushPays(HighCardFlushOptions::FlushPays().Chosen());
  }

  void PlayRound() override {
    _server.RequestStartGame(_variant, _stakes);
    if (_play.size() == 1 && _play[0] == BEST) return PlayBest();
    FollowDecisions(_server, _play, [this](const std::string& decision) { Take(decision); });
  }

 private:
  void Take(const std::string& decision) {
    if (decision == "fold") return _server.RequestFold();
    if (decision == "check") return _server.RequestCheck();
    if (decision == "raise") {
      // A bare raise has no size and belongs to Flush Rush; at the other variants it is dropped
      // without a request.
      if (_variant == FLUSH_RUSH) _server.RequestRaiseFlushRush();
      return;
    }
    // Six characters means raise and a single character after it, which the next line turns from
    // digit to number: raise3 gives '3' - '0' = 3. Flush Rush never gets this far with a sized
    // raise.
    if (_variant == FLUSH_RUSH || !decision.starts_with("raise") || decision.size() != 6) return;
    _server.RequestRaise(decision[5] - '0');
  }

  void PlayBest() {
    if (_variant != FLUSH_RUSH) throw UsageError("best is played at Flush Rush");
    // Each turn sends one raise or fold, and the phase is read again after it, so the loop relies
    // on those requests to move the round on and close it.
    while (_server.GetRound().IsOpen()) {
      const CardIds& cards = _server.Deal().listUserCard;
      const bool isFirst = _server.GetCurrentRound() == FlushRushRaise1;
      // The hand is cut to its first four cards, or first six later on, so the choice rests on
      // those alone however many the list holds. The list must hold at least that many.
      const bool raise = isFirst ? FlushRushRaisesAtFour({cards.begin(), cards.begin() + 4})
                                 : FlushRushRaisesAtSix({cards.begin(), cards.begin() + 6});
      Take(raise ? "raise" : "fold");
    }
  }

  HighCardflushVariant _variant;
  Stakes _stakes;
  std::vector<std::string> _play;
  HighCardFlushServer::Client _nobody;
  HighCardFlushServer _server{_nobody};
};

const PlayerEntry ENTRY{
    {.scene = "HighCardFlush",
     .stakes = {"ante", "flush", "sflush", "allornothing", "secondchance", "samesuit"},
     .decisions = {"raise1", "raise2", "raise3", "raise4", "raise", "check", "fold", BEST},
     .make = MakePlayer<HighCardFlushPlayer>,
     .variants = 5}};

}  // namespace
}  // namespace quenby::lab
