/*
 * Plays a round of the four-card tables from a plan: the constructor fixes the variant, the stakes
 * and the chosen pay tables, and PlayRound starts the game and then takes one of two paths. A lone
 * plain word runs PlayPlain, which discards, looks at what is left and folds or raises. Other
 * plans go through FollowDecisions, whose handler turns each word into a raise, a discard or a
 * fold on the same server. Variant and server round together decide whether a fold needs a discard
 * before it.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <tuple>

#include "cards/card_utils.h"
#include "cards/crazy_four_poker_hand_ranker.h"
#include "games/four_card/four_card_pay_tables.h"
#include "games/four_card/four_card_poker_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "table/settings/shared_options.h"

namespace quenby::lab {
namespace {

using enum FourCardBettingPhase;

// No Flop Pineapple's plain discard: keep a pair, else the two best-connected cards. Then raise
// every hand, or only a pair or better.
constexpr char PLAIN[] = "plain";
constexpr char PLAIN_PAIR[] = "plainpair";

// How far apart two ranks stand, the ace counting high or low.
int Gap(int first, int second) {
  // Without an ace both readings agree. An ace and a three come out 2 apart through the low
  // reading, where the high one alone would put them far apart.
  const auto low = [](int rank) { return rank == CardRankNumber::Ace ? 1 : rank; };
  return std::min(std::abs(first - second), std::abs(low(first) - low(second)));
}

class FourCardPokerPlayer : public Player {
 public:
  explicit FourCardPokerPlayer(const Plan& plan)
      : _variant(static_cast<FourCardPokerVariant>(plan.variant)),
        _stakes{{Ante, plan.Stake("ante")},       {AceUp, plan.Stake("aceup")},
                {AceBaby, plan.Stake("acebaby")}, {Prime, plan.Stake("prime")},
                {SixCard, plan.Stake("sixcard")}, {PocketPair, plan.Stake("pocketpair")}},
        _play(plan.play) {
    // Pay tables are read once, at construction, so an option changed afterwards does not reach
    // this player.
    _server.SetAceUpPays(FourCardOptions::AceUpPays().Chosen());
    _server.SetAceBabyPays(FourCardOptions::AceBabyPays().Chosen());
    _server.SetSixCardPays(SharedOptions::SixCardPays().Chosen());
  }

  void PlayRound() override {
    _server.RequestStartGame(_stakes, _variant);
    // The plain words are whole strategies and count only when they stand alone in the plan; next
    // to other decisions they reach the handler below, where no test matches them.
    if (_play.size() == 1 && _play.front() == PLAIN) return PlayPlain(false);
    if (_play.size() == 1 && _play.front() == PLAIN_PAIR) return PlayPlain(true);
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      // Plans count cards from 1 and the hand from 0, so discard3 throws dealt[2], while raise3
      // asks for a raise of exactly 3.
      for (int n = 1; n <= 3; ++n) {
        if (decision == "raise" + std::to_string(n)) _server.RequestRaise(n);
        if (decision == "discard" + std::to_string(n)) Discard(n - 1);
      }
      if (decision == "fold") Fold();
    });
  }

 private:
  void PlayPlain(bool foldsBelowPair) {
    if (_variant != FourCardPokerVariant::NoFlopPineapple) {
      throw UsageError("plain is a strategy of No Flop Pineapple");
    }
    // The discard's answer carries the hand that remains, which the pair test ranks, so fold or
    // raise can be settled only after it.
    const auto kept = _server.RequestUserDiscard(PlainDiscard(_server.GetDeal().listUserCard));
    if (foldsBelowPair && kept->userHand.HandRank() < NoFlopPineappleHandRank::ONE_PAIR_RANK) {
      return _server.RequestFold();
    }
    _server.RequestRaise(NO_FLOP_PINEAPPLE_RAISE);
  }

  // The card that is left when the kept two are the closest in rank (a pair at 0), then suited,
  // then the higher.
  static int PlainDiscard(const CardIds& dealt) {
    using CardUtils::GetCardRankNumber, CardUtils::GetCardSuit;
    constexpr std::array<std::array<int, 3>, 3> KEEP_KEEP_DISCARD{
        {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}}};
    std::optional<std::tuple<int, int, int>> best;
    int discard = dealt[2];
    for (const auto& [first, second, left] : KEEP_KEEP_DISCARD) {
      const int a = GetCardRankNumber(dealt[first]), b = GetCardRankNumber(dealt[second]);
      const bool suited = GetCardSuit(dealt[first]) == GetCardSuit(dealt[second]);
      // Tuples compare from the left, so closeness beats suit and suit beats height; the gap is
      // negated because the larger score wins. From a suited nine and eight with an offsuit four,
      // the scores are (-1, 1, 17), (-5, 0, 13) and (-4, 0, 12), and the four is thrown.
      const std::tuple<int, int, int> score{-Gap(a, b), suited ? 1 : 0, a + b};
      // Only a strictly better score replaces the best, so a full tie keeps the earlier row: three
      // of a kind in three suits throws dealt[2].
      if (!best || score > *best) {
        best = score;
        discard = dealt[left];
      }
    }
    return discard;
  }

  void Discard(int position) {
    const CardIds& dealt = _server.GetDeal().listUserCard;
    // A position past the end of the hand is ignored, not read.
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
  // Declared before the server because members are built in this order and destroyed in reverse:
  // the client exists before the server is handed it and outlives it.
  FourCardPokerServer::Client _nobody;
  FourCardPokerServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "FourCardPoker",
                         .stakes = {"ante", "aceup", "acebaby", "prime", "sixcard", "pocketpair"},
                         .decisions = {"raise1", "raise2", "raise3", "fold", "discard1", "discard2",
                                       "discard3", PLAIN, PLAIN_PAIR},
                         .make = MakePlayer<FourCardPokerPlayer>,
                         .variants = 3}};

}  // namespace
}  // namespace quenby::lab
