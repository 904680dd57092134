#include <algorithm>
#include <array>

#include "cards/card_hand_ranker.h"
#include "games/three_card/bonus_six/bonus_six_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"

namespace quenby::lab {
namespace {

// Net antes of a finished hand of this value, the card bets included.
double HandNet(int value) {
  const std::optional<Decimal> pay = BONUS_SIX_PAYS.PayOf(value);
  return pay ? 3 * pay->ToDouble() : -3;
}

CardIds Unseen(const CardIds& shown) {
  CardIds unseen;
  for (int id = 0; id < Card::DECK_SIZE; ++id) {
    if (std::ranges::find(shown, id) == shown.end()) unseen.push_back(id);
  }
  return unseen;
}

// The expected net, in antes, of playing on from these cards at the best, counting only what is
// still to be won or staked from here: the card bets are part of the hand's net.
double BestValue(CardIds shown, bool isInsured);

double BuyValue(CardIds shown) {
  double total = 0;
  const CardIds unseen = Unseen(shown);
  shown.push_back(0);
  for (const int id : unseen) {
    shown.back() = id;
    total += HandNet(BonusSixServer::RankShown(shown).HandRank()) - 1;
  }
  return total / static_cast<double>(unseen.size());
}

double BestValue(CardIds shown, bool isInsured) {
  if (std::ssize(shown) == BonusSixServer::HAND_CARDS) {
    const double stand = HandNet(CardHandRanker::CalculateValue(shown));
    return isInsured ? std::max(stand, BuyValue(shown)) : stand;
  }
  double total = 0;
  const CardIds unseen = Unseen(shown);
  shown.push_back(0);
  for (const int id : unseen) {
    shown.back() = id;
    total += BestValue(shown, isInsured);
  }
  const double fold = -static_cast<double>(shown.size() - BonusSixServer::SHOWN_AT_DEAL);
  return std::max(fold, total / static_cast<double>(unseen.size()));
}

class BonusSixPlayer : public Player {
 public:
  explicit BonusSixPlayer(const Plan& plan)
      : _ante(plan.Stake("ante")), _isInsured(plan.Stake("insurance") > 0), _play(plan.play) {
    if (_isInsured && plan.Stake("insurance") * 2 != _ante) {
      throw UsageError("insurance is half the ante or left out");
    }
  }

  void PlayRound() override {
    _server.RequestStartGame(_ante, _isInsured);
    if (_play.size() == 1 && _play[0] == "best") return PlayBest();
    FollowDecisions(_server, _play, [this](const std::string& decision) { Take(decision); });
  }

 private:
  void Take(const std::string& decision) {
    if (decision == "bet") _server.RequestBet();
    if (decision == "buy") _server.RequestBuy6Card();
    if (decision == "stand") _server.RequestStand();
    if (decision == "fold") _server.RequestFold();
  }

  // Looks ahead at every card still to come, as a player who knows the pays would.
  void PlayBest() {
    while (_server.GetRound().IsOpen()) {
      const int count = _server.GetCurrentRound();
      const CardIds shown(_server.GetCards().begin(), _server.GetCards().begin() + count);
      if (_server.CanBuySixCard()) {
        const bool buy = BuyValue(shown) > HandNet(CardHandRanker::CalculateValue(shown));
        Take(buy ? "buy" : "stand");
        continue;
      }
      const double fold = -static_cast<double>(count - BonusSixServer::SHOWN_AT_DEAL + 1);
      Take(BestValue(shown, _isInsured) > fold ? "bet" : "fold");
    }
  }

  Decimal _ante;
  bool _isInsured;
  std::vector<std::string> _play;
  BonusSixServer::Client _nobody;
  BonusSixServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "BonusSix",
                         .stakes = {"ante", "insurance"},
                         .decisions = {"bet", "fold", "buy", "stand", "best"},
                         .make = MakePlayer<BonusSixPlayer>}};

}  // namespace
}  // namespace quenby::lab
