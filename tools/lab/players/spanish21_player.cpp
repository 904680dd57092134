// Spanish 21 in its rule sets. Insurance is declined unless the list answers it, Bet the Bust and
// the Caribbean 21 insurance are placed when offered if they are staked, and a hand that outlasts
// the list stands, or takes a card where it may not stand.
#include <algorithm>

#include "games/blackjack/spanish21/spanish21_server.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby::lab {
namespace {

using enum Spanish21Action;
using enum Spanish21BetingPhase;
using Stage = Spanish21Server::Stage;

// The words that Decide accepts while a hand is being played. The words insure, decline, play and
// fold are absent because PlayRound reads them itself at other stages.
const std::map<std::string, Spanish21Action> ACTIONS{{"hit", Hit},
                                                     {"stand", Stand},
                                                     {"double", Double},
                                                     {"split", Split},
                                                     {"surrender", Surrender},
                                                     {"rescue", Rescue},
                                                     {"freedouble", FreeDouble},
                                                     {"freesplit", FreeSplit},
                                                     {"doubleup", DoubleUp},
                                                     {"switch", Switch}};

// Drives the server by its stage until the round is over. Each pass of the loop answers one stage,
// and only some stages take a word from the list, which is read from its start again every round.
class Spanish21Player : public Player {
 public:
  explicit Spanish21Player(const Plan& plan)
      : _stakes{{Ante, plan.Stake("ante")},
                {MatchDealerUp, plan.Stake("match")},
                {MatchDealerDown, plan.Stake("matchdown")},
                {SideBet213, plan.Stake("21+3")},
                {SideBetAnyPair, plan.Stake("anypair")},
                {Hot3, plan.Stake("hot3")},
                {Push22, plan.Stake("push22")},
                {Bonus16, plan.Stake("bonus16")},
                {AcePlus, plan.Stake("aceplus")}},
        _betTheBust(plan.Stake("betthebust")),
        _caribbean21Insurance(plan.Stake("c21insurance")),
        _play(plan.play) {
    // The plan's number is used directly as the enum's value, so the two numberings have to agree.
    // Ban Luck is refused before any settings are loaded.
    const auto variant = static_cast<BlackjackVariant>(plan.variant);
    if (variant == BlackjackVariant::BanLuck) throw UsageError("Ban Luck has a table of its own");
    _server.SetSettings(BlackjackSettings::Load(BlackjackKeySet::Spanish21, variant));
  }

  void PlayRound() override {
    _server.RequestDeal(_stakes);
    auto next = _play.begin();
    while (_server.GetStage() != Stage::Over) {
      const bool isLeft = next != _play.end();
      switch (_server.GetStage()) {
        case Stage::Insurrance: {
          // Only a word that answers the offer is used up. With the list "hit", "stand" the
          // insurance is declined and "hit" is still next for the hand.
          const bool isAnswer = isLeft && (*next == "insure" || *next == "decline");
          _server.RequestInsurranceBet(isAnswer && *next == "insure");
          if (isAnswer) ++next;
          break;
        }
        case Stage::BetTheBust:
          // The stage is answered with the planned stake, even zero, and takes no word from the
          // list.
          _server.RequestBetTheBust(_betTheBust);
          break;
        case Stage::Playing:
          // Laid once, with the first decision.
          if (_server.CanInsureCaribbean21() &&
              _server.GetRound().StakeOn(Spanish21BetingPhase::Caribbean21Insurance) == 0) {
            // This does not replace the decision: the hand is still acted on below in the same
            // pass.
            _server.AddCaribbean21Insurance(_caribbean21Insurance);
          }
          // The iterator steps on before Decide runs, so a word is used once. At the end of the
          // list it is not read at all.
          isLeft ? Decide(*next++) : _server.RequestAction(ByDefault());
          break;
        case Stage::ThreeCard:
          // Without a decision the hand folds, which is all that its side bets need.
          if (isLeft && *next != "play" && *next != "fold")
            throw UsageError(*next + " is not on offer");
          // With nothing left, the && stops before the iterator is read or moved. Otherwise it
          // moves past either word, and only "play" gives true.
          _server.RequestThreeCardDecision(isLeft && *next++ == "play");
          break;
        case Stage::Over:
          return;
      }
    }
  }

 private:
  // Refuses an unknown word and a known one that the table does not offer at this moment, before
  // anything is requested.
  void Decide(const std::string& decision) {
    const auto action = ACTIONS.find(decision);
    if (action == ACTIONS.end() || !_server.IsOffered(action->second)) {
      throw UsageError(decision + " is not on offer");
    }
    _server.RequestAction(action->second);
  }

  // After a Hit the loop looks at the stage again, so a hand keeps drawing until Stand is offered
  // or the stage changes.
  Spanish21Action ByDefault() const { return _server.IsOffered(Stand) ? Stand : Hit; }

  Stakes _stakes;
  // This stake and the next are kept out of _stakes because they are laid by requests of their own
  // after the deal.
  Decimal _betTheBust;
  Decimal _caribbean21Insurance;
  std::vector<std::string> _play;
  Spanish21Server::Client _nobody;
  Spanish21Server _server{_nobody};
};

const PlayerEntry SPANISH21{
    {.scene = "Spanish21",
     .stakes = {"ante", "match", "matchdown", "21+3", "anypair", "hot3", "push22", "betthebust",
                "bonus16", "aceplus", "c21insurance"},
     .decisions = {"hit", "stand", "double", "split", "surrender", "rescue", "freedouble",
                   "freesplit", "doubleup", "switch", "insure", "decline", "play", "fold"},
     .make = MakePlayer<Spanish21Player>,
     .variants = 11}};

}  // namespace
}  // namespace quenby::lab
