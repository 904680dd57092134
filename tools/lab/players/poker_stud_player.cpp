/*
 * Plays a round of Caribbean Stud from a plan and is also the server's client, so it can react to
 * a switch of cards. PlayRound deals, and the handler turns each word into a bet, a fold or a
 * switch, the last by way of positions in the hand.
 */
#include "games/stud_dealer/caribbean_stud/poker_stud_server.h"
#include "lab/player.h"
#include "lab/players/decisions.h"
#include "lab/players/positions.h"
#include "table/settings/shared_options.h"

namespace quenby::lab {
namespace {

using enum PokerStudBettingPhase;

constexpr char SWITCH[] = "switch";

std::vector<std::string> Decisions() {
  // The switch words are generated for a hand of five, and the two plain words are added after
  // them.
  std::vector<std::string> names = PositionDecisions(SWITCH, 5);
  names.insert(names.end(), {"bet", "fold"});
  return names;
}

class PokerStudPlayer : public Player, private PokerStudServer::Client {
 public:
  explicit PokerStudPlayer(const Plan& plan)
      : _variant(static_cast<PokerStudGameVariant>(plan.variant)),
        _stakes{{Ante, plan.Stake("ante")},
                {SixCard, plan.Stake("sixcard")},
                {PowerPlay, plan.Stake("powerplay")}},
        _play(plan.play) {
    _server.SetSixCardPays(SharedOptions::SixCardPays().Chosen());
  }

  void PlayRound() override {
    _server.RequestDealCard(_stakes, _variant);
    FollowDecisions(_server, _play, [this](const std::string& decision) {
      if (decision == "bet") _server.RequestBet();
      if (decision == "fold") _server.RequestFold();
      if (const auto positions = PositionsOf(decision, SWITCH)) Switch(*positions);
    });
  }

 private:
  void Switch(const std::vector<int>& positions) {
    CardIds cards;
    // Positions are turned into card ids before the request is sent; at() throws on a position
    // outside the hand.
    for (const int position : positions) cards.push_back(_server.GetListUserCard().at(position));
    _server.RequestSwitchCard(cards);
  }

  // Three cards switched place the raise without asking, as at the table.
  Sequence AnimSwitchCard(CardIds out, CardIds, CardHand, int) override {
    // The raise is placed here, so a plan that switches three cards needs no bet after it. With
    // one or two cards the plan still has to decide.
    if (out.size() == 3) _server.RequestBet();
    return {};
  }

  PokerStudGameVariant _variant;
  Stakes _stakes;
  std::vector<std::string> _play;
  // The private base converts to Client only inside the class, and as a base it is already built
  // when this member receives it.
  PokerStudServer _server{*this};
};

const PlayerEntry ENTRY{{.scene = "StudPoker",
                         .stakes = {"ante", "sixcard", "powerplay"},
                         .decisions = Decisions(),
                         .make = MakePlayer<PokerStudPlayer>,
                         .variants = 2}};

}  // namespace
}  // namespace quenby::lab
