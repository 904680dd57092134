// Three Card Blackjack. A natural is played as the table plays it, without asking. `optimal` (or
// `basic`) raises whenever that loses less than the ante on average, over every pair of cards the
// dealer could hold beneath the card he shows.
#include <algorithm>
#include <map>

#include "games/blackjack/three_card/three_card_blackjack_server.h"
#include "lab/player.h"

namespace quenby::lab {
namespace {

using enum ThreeCardBlackjackBettingPhase;
using namespace ThreeCardBlackjackRanker;

class ThreeCardBlackjackPlayer : public Player {
 public:
  explicit ThreeCardBlackjackPlayer(const Plan& plan)
      : _stakes{{Ante, plan.Stake("ante")}, {AcePlus, plan.Stake("aceplus")}}, _play(plan.play) {}

  void PlayRound() override {
    _server.RequestStartGame(_stakes);
    if (!_server.CanFold()) _server.RequestRaise(true);
    for (const std::string& decision : _play) {
      if (!_server.IsDecisionOpen()) return;
      const bool isStrategy = decision == "optimal" || decision == "basic";
      _server.RequestRaise(isStrategy ? RaisePays() : decision == "play");
    }
    _server.RequestRaise(false);
  }

 private:
  // Suits decide nothing, so one answer serves every hand with the same values.
  bool RaisePays() {
    const ThreeCardBlackjackDeal& deal = _server.GetDeal();
    std::vector<int> key;
    for (const int card : deal.listUserCard)
      key.push_back(BlackjackHandRanker::GetPointOfCard(card));
    std::ranges::sort(key);
    key.push_back(BlackjackHandRanker::GetPointOfCard(deal.listDealerCard[0]));
    const auto known = _answers.find(key);
    if (known != _answers.end()) return known->second;
    return _answers[key] = MeanOfRaise(deal) > -1;
  }

  // In antes.
  static double MeanOfRaise(const ThreeCardBlackjackDeal& deal) {
    CardIds unseen;
    for (int card = 0; card < Card::DECK_SIZE; ++card) {
      if (std::ranges::count(deal.listUserCard, card) == 0 && card != deal.listDealerCard[0]) {
        unseen.push_back(card);
      }
    }
    const BlackjackHandRank user = GetHandRank(deal.listUserCard);
    int total = 0;
    int count = 0;
    for (size_t i = 0; i < unseen.size(); ++i) {
      for (size_t j = i + 1; j < unseen.size(); ++j) {
        const ThreeCardBlackjackShowdownPays pays =
            Showdown(user, GetHandRank({deal.listDealerCard[0], unseen[i], unseen[j]}));
        total += pays.ante + pays.raise;
        ++count;
      }
    }
    return static_cast<double>(total) / count;
  }

  Stakes _stakes;
  std::vector<std::string> _play;
  std::map<std::vector<int>, bool> _answers;
  ThreeCardBlackjackServer::Client _nobody;
  ThreeCardBlackjackServer _server{_nobody};
};

const PlayerEntry ENTRY{{.scene = "ThreeCardBlackjack",
                         .stakes = {"ante", "aceplus"},
                         .decisions = {"play", "fold", "optimal", "basic"},
                         .make = MakePlayer<ThreeCardBlackjackPlayer>}};

}  // namespace
}  // namespace quenby::lab
