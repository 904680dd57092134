/*
 * Plays Video Poker rounds through the game's server. The play words either name the dealt
 * positions to keep or leave the choice to FindBestHold, and both ways end in Hold, which makes
 * the draw and asks for the hands' results. ENTRY ties the scene's name, its stakes and its words
 * to this player.
 */
#include "games/video_poker/video_poker_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "lab/players/positions.h"
#include "lab/players/video_poker_best_hold.h"

namespace quenby::lab {
namespace {

constexpr char HOLD[] = "hold";
// Holds what returns the most on average.
constexpr char BEST[] = "best";

std::vector<std::string> Decisions() {
  std::vector<std::string> names = PositionDecisions(HOLD, 5);
  names.push_back(BEST);
  return names;
}

// One hold for every hand, at one chip a credit.
class VideoPokerPlayer : public Player {
 public:
  explicit VideoPokerPlayer(const Plan& plan)
      : _credits(Int(plan.Stake("credits"))), _hands(Int(plan.Stake("hands"))), _play(plan.play) {
    if (!VideoPokerServer::IsValidBet(_credits, _hands)) {
      throw UsageError("Video Poker takes 1 to 5 credits on 1, 3, 5 or 10 hands");
    }
  }

  void PlayRound() override {
    // Loads the stake of the whole round before the deal: 5 credits on 10 hands make 50.
    _server.SetCredits(_credits * _hands, 1);
    _server.RequestStartGame(_credits, _hands);
    // A lone word takes this path. The search gets the credits of one hand, not the total over all
    // hands.
    if (_play.size() == 1 && _play.front() == BEST) {
      return Hold(FindBestHold(_server.GetListOriginCard(), _credits).positions);
    }
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      if (const auto positions = PositionsOf(decision, HOLD)) Hold(*positions);
      // A hand played out without a word holds nothing.
      if (decision == "fold") Hold({});
    });
  }

 private:
  // Cuts toward zero, and the constructor checks the cut value: 0.9 credits count as 0.
  static int Int(Decimal amount) { return static_cast<int>(amount.ToDouble()); }

  void Hold(const std::vector<int>& positions) {
    _server.RequestHold(positions);
    for (int hand = 0; hand < _server.GetHandCount(); ++hand) {
      _server.GetHandResult(_server.GetListCardOfHand());
    }
  }

  int _credits;
  int _hands;
  std::vector<std::string> _play;
  // Must stay above _server, which is built from it: members are initialised in the order of their
  // declaration.
  VideoPokerServer::Client _nobody;
  VideoPokerServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "VideoPoker",
                         .stakes = {"credits", "hands"},
                         .decisions = Decisions(),
                         .make = MakePlayer<VideoPokerPlayer>}};

}  // namespace
}  // namespace quenby::lab
