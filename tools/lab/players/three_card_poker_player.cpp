/*
 * Plays Three Card Poker and its variants for the lab. The player is also the server's client: the
 * start callbacks store the user's hand in _userHand, and the strategies q64 and best then judge
 * that hand. They rely on a callback having run by the time RequestStartGame returns. Any other
 * plan is followed word by word.
 */
#include "cards/three_card_poker_hand_ranker.h"
#include "games/three_card/three_card_poker/three_card_poker_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "table/settings/shared_options.h"

namespace quenby::lab {
namespace {

using enum ThreeCardPokerBettingPhase;

using enum ThreeCardPokerVariant;
using namespace CardRankNumber;

// Plays Q-6-4 or better and folds the rest.
constexpr char Q64[] = "q64";
// Ultimate's best play: 3x with a pair or better, once with J-7-4 or better.
constexpr char BEST[] = "best";

// Client is a private base, so the callbacks stay out of the player's public interface while the
// class can still pass itself to the server.
class ThreeCardPokerPlayer : public Player, private ThreeCardPokerServer::Client {
 public:
  explicit ThreeCardPokerPlayer(const Plan& plan)
      : _variant(static_cast<ThreeCardPokerVariant>(plan.variant)),
        _stakes{{Ante, plan.Stake("ante")},
                {PairPlus, plan.Stake("pairplus")},
                {PairSuited, plan.Stake("pairsuited")},
                {StraightUp, plan.Stake("straightup")},
                {SixCard, plan.Stake("sixcard")}},
        _play(plan.play) {
    // Both pay choices are read once, here, and hold for all rounds of this player.
    _server.SetThreeCardPays(SharedOptions::ThreeCardPays().Chosen());
    _server.SetSixCardPays(SharedOptions::SixCardPays().Chosen());
  }

  void PlayRound() override {
    _server.RequestStartGame(_stakes, _variant);
    // A strategy applies only when it is the whole plan.
    if (_play.size() == 1 && _play.front() == Q64) return PlayQueenSixFour();
    if (_play.size() == 1 && _play.front() == BEST) return PlayUltimateBest();
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      const bool isHoldem = _variant == Holdem3Card;
      if (decision == "play") _server.RequestPlay(1);
      if (decision == "raise3") _server.RequestPlay(3);
      // Hold'em has a fold request of its own. At the other variants a fold is a play bet of zero.
      if (decision == "fold") isHoldem ? _server.RequestFold() : _server.RequestPlay(0);
      if (decision == "raise") _server.RequestBet();
      if (decision == "check") _server.RequestCheck();
    });
  }

 private:
  // An empty sequence is returned since there is nothing to animate; the callback is used only to
  // learn the hand.
  Sequence AnimStartGame(ThreeCardPokerDeal deal) override {
    _userHand = deal.userHandRank;
    return {};
  }
  Sequence AnimStartGame3CardHoldem(PokerVMStartGameModel, CardHand hand,
                                    PairSuitedWinType) override {
    _userHand = hand;
    return {};
  }

  // At hold'em the hand is the best of the hole cards and the first board card, and a raised hand
  // is checked.
  void PlayQueenSixFour() {
    // The highest cards are compared first: Q-7-2 plays, Q-6-4 just plays, and Q-6-3 folds.
    const bool plays = IsAtLeastHighCard(_userHand, Queen, 6, 4);
    if (_variant != Holdem3Card) return _server.RequestPlay(plays ? 1 : 0);
    if (!plays) return _server.RequestFold();
    _server.RequestBet();
    _server.RequestCheck();
  }

  void PlayUltimateBest() {
    if (_variant != Ultimate) throw UsageError("best is the strategy of Ultimate");
    // Relies on the hand ranks growing with strength, so that whatever beats a pair passes too.
    const bool hasPair = _userHand.HandRank() >= ThreeCardHandRank::ONE_PAIR_RANK;
    // A pair of twos sends 3, J-8-2 sends 1, and J-7-3 sends 0, which folds.
    _server.RequestPlay(hasPair ? 3 : IsAtLeastHighCard(_userHand, Jack, 7, 4) ? 1 : 0);
  }

  ThreeCardPokerVariant _variant;
  Stakes _stakes;
  std::vector<std::string> _play;
  CardHand _userHand;
  // Declared last, so that _userHand already exists when the server is given this object, and is
  // destroyed only after the server.
  ThreeCardPokerServer _server{*this};
};

const PlayerEntry ENTRY{{.scene = "ThreeCardPoker",
                         .stakes = {"ante", "pairplus", "pairsuited", "straightup", "sixcard"},
                         .decisions = {"play", "raise3", "fold", "raise", "check", Q64, BEST},
                         .make = MakePlayer<ThreeCardPokerPlayer>,
                         .variants = 4}};

}  // namespace
}  // namespace quenby::lab
