/*
 * Plays a round of the Mississippi Stud variants from a plan, either word by word or, for a lone
 * best, by expected net at Standard and Big Raise. PlayBest asks the strategy functions for a
 * raise at each street, giving them only the cards shown and, after the first street, the antes
 * already committed. The answer goes back through Take as a word, so planned and computed
 * decisions reach the server by the same route. The costly two-card answers are kept in a map that
 * outlives the single player.
 */
#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "games/stud_dealer/mississippi_stud/mis_stud_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "lab/players/mis_stud_strategy.h"
#include "table/settings/shared_options.h"

namespace quenby::lab {
namespace {

using enum MisStudBettingPhase;
using enum MisStudGameVariant;

// Raises where the expected net of the hand is best, looking at every card still to come.
constexpr char BEST[] = "best";

// The two-card choice depends only on the ranks and whether they are suited, so it is worked out
// once for each of the 169 starts.
int SecondStreetRaise(const CardIds& two) {
  static std::map<std::tuple<int, int, bool>, int> known;
  const int low = std::min(Card(two[0]).Rank(), Card(two[1]).Rank());
  const int high = std::max(Card(two[0]).Rank(), Card(two[1]).Rank());
  const bool isSuited = Card(two[0]).Suit() == Card(two[1]).Suit();
  const auto key = std::tuple(low, high, isSuited);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // Any two cards of the same ranks and suitedness give the same answer, so one fixed pair stands
  // for them, on the rule that ids run four to a rank. Ranks 3 and 7 become 12 and 28 when suited,
  // 12 and 29 when not. A pair is never suited, so its two ids always differ.
  const CardIds standIn{low * 4, high * 4 + (isSuited ? 0 : 1)};
  return known[key] = SecondStreet(standIn).raise;
}

class MisStudPlayer : public Player {
 public:
  explicit MisStudPlayer(const Plan& plan)
      : _variant(static_cast<MisStudGameVariant>(plan.variant)),
        _stakes{{Ante, plan.Stake("ante")},
                {ThreeCardBonus, plan.Stake("threecard")},
                {SixCardBonus, plan.Stake("sixcard")},
                {AllOrNothing, plan.Stake("allornothing")}},
        _play(plan.play) {
    if (_variant != FlushRush && _stakes[AllOrNothing] > 0) {
      throw UsageError("allornothing is bet at Flush Rush only");
    }
    _server.SetSixCardPays(SharedOptions::SixCardPays().Chosen());
  }

  void PlayRound() override {
    _server.RequestStartGame(_variant, _stakes);
    if (_play.size() == 1 && _play[0] == BEST) return PlayBest();
    FollowDecisions(_server, _play, [this](const std::string& decision) { Take(decision); });
  }

 private:
  void Take(const std::string& decision) {
    // Bare raise is the Flush Rush request; a sized raise carries one digit, and the variant
    // decides which of two requests gets it.
    if (decision == "fold") return _server.RequestEndGameFold();
    if (decision == "raise") return _server.RequestRaiseFlushRush();
    if (!decision.starts_with("raise") || decision.size() != 6) return;
    const int count = decision[5] - '0';
    _variant == BigRaiseStud ? _server.RequestBetStreetBigRaise(count)
                             : _server.RequestBetStreet(count);
  }

  void PlayBest() {
    if (_variant == FlushRush) throw UsageError("best is played at Standard and Big Raise");
    while (_server.GetRound().IsOpen()) {
      // The phase's number is used as the count of cards seen, so the enum's values must keep
      // matching the streets.
      const int shown = _server.GetCurrentRound();
      const CardIds cards(_server.GetCards().begin(), _server.GetCards().begin() + shown);
      // Read afresh on each turn because every raise adds to it, and folding costs exactly this
      // much. With 4 antes in and a mean factor of -0.5 on the last street, raise 1 nets -2.5
      // against -4 for folding, so a losing hand can still be worth a raise.
      const int committed = _server.GetCommittedAntes();
      // Big Raise has a single choice and weighs it against the ante alone, so it takes no
      // committed count.
      const int raise = _variant == BigRaiseStud ? BigRaise(cards).raise
                        : shown == 2             ? SecondStreetRaise(cards)
                        : shown == 3
                            ? ThirdStreet(FourthCardMeans(cards), committed).raise
                            : LastStreet(MeanFactor(MIS_STUD_PAYS, cards), committed).raise;
      Take(raise == 0 ? "fold" : "raise" + std::to_string(raise));
    }
  }

  MisStudGameVariant _variant;
  Stakes _stakes;
  std::vector<std::string> _play;
  MisStudServer::Client _nobody;
  MisStudServer _server{_nobody};
};

const PlayerEntry ENTRY{
    {.scene = "MisStud",
     .stakes = {"ante", "threecard", "sixcard", "allornothing"},
     .decisions = {"raise1", "raise2", "raise3", "raise4", "raise", "fold", BEST},
     .make = MakePlayer<MisStudPlayer>,
     .variants = 3}};

}  // namespace
}  // namespace quenby::lab
