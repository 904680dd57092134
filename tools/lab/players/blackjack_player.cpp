// Blackjack and Lucky Lady. So that one list of decisions serves any cards, insurance is declined
// unless the list answers it, an answer that is not asked for is passed over, and a hand that
// outlasts the list stands, or with `basic` goes on by the trainer's chart for the table's rules.
#include <algorithm>

#include "games/blackjack/lucky_lady/lucky_lady_blackjack_server.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action_holder.h"
#include "lab/player.h"
#include "launch/launch.h"

namespace quenby::lab {
namespace {

using enum BlackjackAction;
using Chart = BlackjackTrainerCorrectAction;
using Stage = BlackjackServer::Stage;

// PlayRound looks each decision up here, so a name without an entry, such as insure, decline or
// basic, is never sent to the server as an action.
const std::map<std::string, BlackjackAction> ACTIONS{
    {"hit", Hit}, {"stand", Stand}, {"double", Double}, {"split", Split}, {"surrender", Surrender}};

// What a cell of the chart plays: the first of these that is on offer.
const std::map<BlackjackTrainerAction, std::vector<BlackjackAction>> PLAYS{
    {BlackjackTrainerAction::Split, {Split}},
    {BlackjackTrainerAction::Hit, {Hit}},
    {BlackjackTrainerAction::Stand, {Stand}},
    {BlackjackTrainerAction::DoubleHit, {Double, Hit}},
    {BlackjackTrainerAction::DoubleStand, {Double, Stand}},
    {BlackjackTrainerAction::SurrenderHit, {Surrender, Hit}},
    {BlackjackTrainerAction::SurrenderSplit, {Surrender, Split}},
    {BlackjackTrainerAction::SurrenderStand, {Surrender, Stand}},
};

// One class drives both engines. The constructor fills in the spots of both games, and each entry
// at the end lists just the stake names its own scene takes.
template <class Server>
class BlackjackPlayer : public Player {
 public:
  explicit BlackjackPlayer(const Plan& plan)
      : _stakes{{Spanish21BetingPhase::Ante, plan.Stake("ante")},
                {Spanish21BetingPhase::MatchDealerUp, plan.Stake("match")},
                {Spanish21BetingPhase::MatchDealerDown, plan.Stake("matchdown")},
                {Spanish21BetingPhase::SideBet213, plan.Stake("21+3")},
                {Spanish21BetingPhase::SideBetAnyPair, plan.Stake("anypair")},
                {Spanish21BetingPhase::Hot3, plan.Stake("hot3")},
                {BlackjackSpot::LuckyLady, plan.Stake("lucky")}},
        _play(plan.play) {
    const auto settings = BlackjackSettings::Load(BlackjackKeySet::Classic);
    _server.SetSettings(settings);
    // One "basic" anywhere in the list switches the chart on for the whole hand. Without it _chart
    // stays null, which PlayRound reads as stand.
    if (std::ranges::count(_play, "basic") == 0) return;
    // The chart is picked once from the settings the server was just given, so both follow the
    // same rules. One or two decks use the key 2, and three or more use FOUR_OR_MORE_DECKS. Lucky
    // Lady counts as allowing the double whatever enableDoubleAfterSplit says.
    _chart = _charts.GetTable({
        .deck = settings.deckCount > 2 ? BlackjackTrainerRules::FOUR_OR_MORE_DECKS : 2,
        .hit17 = settings.enableHit17,
        .allowDouble =
            settings.enableDoubleAfterSplit || std::is_same_v<Server, LuckyLadyBlackjackServer>,
        .surrenderKind = SurrenderKind::AnyUpCard,
        .peekBlackjack = true,
    });
  }

  void PlayRound() override {
    _server.RequestDeal(_stakes);
    // This answer is sent after every deal, and only the first decision can make it yes: "insure,
    // hit" insures, while "hit, insure" declines and later passes over the insure.
    _server.RequestInsurranceBet(!_play.empty() && _play.front() == "insure");
    for (const std::string& decision : _play) {
      const auto action = ACTIONS.find(decision);
      // A finished hand uses up the rest of the list without an error, so a long list still suits
      // a hand that ends at the deal. The throw below is for a real action refused while the hand
      // is still going.
      if (action == ACTIONS.end() || _server.GetStage() == Stage::Over) continue;
      if (!_server.IsOffered(action->second)) throw UsageError(decision + " is not on offer");
      _server.RequestAction(action->second);
    }
    while (_server.GetStage() == Stage::Playing) _server.RequestAction(_chart ? ByChart() : Stand);
  }

 private:
  // A pair that cannot be split is played by its total.
  BlackjackAction ByChart() const {
    // Once the server counts a double the chart is no longer asked, whatever the cards are.
    if (_server.GetDoubleCount() > 0) return Stand;
    const CardIds& cards = _server.GetListUserCard(_server.GetCurrentPot());
    const int upCard = _server.GetDealerUpCard();
    // The lookup by cards can name a split, so it is used only while Split is on offer. Otherwise
    // two eights are looked up as a total of 16.
    const BlackjackTrainerAction cell =
        _server.IsOffered(Split) ? _chart->GetAction(cards, upCard) : ByTotal(cards, upCard);
    // The order in PLAYS decides: for DoubleHit the answer is Double while that is on offer, and
    // Hit once it is not.
    return *std::ranges::find_if(PLAYS.at(cell),
                                 [&](auto play) { return _server.IsOffered(play); });
  }

  BlackjackTrainerAction ByTotal(const CardIds& cards, int upCard) const {
    using namespace BlackjackHandRanker;
    // Section 0 holds the hard totals and section 1 the soft ones, so this index depends on the
    // order of SECTIONS.
    const Chart::Section& rows = Chart::SECTIONS[IsSoft(cards) ? 1 : 0];
    // A total below the section's first row is read from that row. An ace up has a key of its own
    // in place of its points.
    return _chart->GetAction(rows.kind, std::max(GetHandInfo(cards).point, rows.firstKey),
                             IsAceCard(upCard) ? Chart::ACE_KEY : GetPointOfCard(upCard));
  }

  Stakes _stakes;
  std::vector<std::string> _play;
  BlackjackTrainerCorrectActionHolder _charts;
  const Chart* _chart = nullptr;
  // Must stay above _server, which is constructed from it: members are initialised in the order
  // they are declared.
  BlackjackServer::Client _nobody;
  Server _server{_nobody};
};

const std::vector<std::string> DECISIONS{"hit",       "stand",  "double",  "split",
                                         "surrender", "insure", "decline", "basic"};

const PlayerEntry CLASSIC{{.scene = "BlackJack",
                           .stakes = {"ante", "match", "matchdown", "21+3", "anypair", "hot3"},
                           .decisions = DECISIONS,
                           .make = MakePlayer<BlackjackPlayer<BlackjackServer>>}};

const PlayerEntry LUCKY_LADY{{.scene = "LuckyLadyBlackjack",
                              .stakes = {"ante", "lucky"},
                              .decisions = DECISIONS,
                              .make = MakePlayer<BlackjackPlayer<LuckyLadyBlackjackServer>>}};

}  // namespace
}  // namespace quenby::lab
