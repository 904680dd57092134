/*
 * Draws the hands of a drill, serves them at random and judges the answers against the chart for
 * the drill's rules. Starting a drill sets the chart and the drill, then fills the list of hands
 * over a few frames; hands can be asked for once that is done. The index of the hand in play ties
 * a served hand to its answer: a right answer takes the hand off the list, a wrong one leaves it
 * to come up again.
 */
#include "games/blackjack/trainer/blackjack_trainer_server.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace quenby {
namespace {

using Chart = BlackjackTrainerCorrectAction;
using TwoCards = std::pair<int, int>;

constexpr int ALL_SUITS = 4;
constexpr int ALL_BUT_HEARTS = 3;

// Turns a chart key into a rank, where 0 is the ace and 1 the two. Key 10 picks one of the four
// ranks 9 to 12, so two calls may differ.
int RankOfKey(int key) {
  if (key == Chart::ACE_KEY) return 0;
  return key == 10 ? Random::Range(9, 13) : key - 1;
}

// The upper end of the range is left out: 3 gives suits 0 to 2, and 4 gives all of them.
int CardOfRank(int rank, int suits = ALL_BUT_HEARTS) {
  return rank * 4 + Random::Range(0, suits);
}

// Two different ranks, so that the hand is no pair. Twenty is two different ten-valued ones.
TwoCards HardHand(int total) {
  while (true) {
    // The lower bound keeps the other card at 10 or less, so no ace gets in: for 16 the first is 6
    // or 7 and the second 10 or 9. Totals must be 5 to 20, since 4 could only be a pair of twos.
    const int low = std::max(Random::Range(2, total < 10 ? total - 2 : 8), total - 10);
    const int first = RankOfKey(low);
    const int second = RankOfKey(total - low);
    if (first != second) return {CardOfRank(first), CardOfRank(second)};
  }
}

TwoCards SoftHand(int besideAce) {
  return {CardOfRank(0, ALL_SUITS), CardOfRank(RankOfKey(besideAce), ALL_SUITS)};
}

TwoCards PairHand(int key, bool isSingleDeck) {
  // The rank is drawn once for both cards, so a pair of key 10 is two kings, say, and not a ten
  // and a king, which Kind would call hard.
  const int rank = RankOfKey(key);
  TwoCards pair{CardOfRank(rank), CardOfRank(rank)};
  while (isSingleDeck && pair.first == pair.second) pair.second = CardOfRank(rank);
  return pair;
}

}  // namespace

BlackjackTrainerPlayerHandKind BlackjackTrainerHand::Kind() const {
  using enum BlackjackTrainerPlayerHandKind;
  using namespace BlackjackHandRanker;
  if (Card(first).Rank() == Card(second).Rank()) return Pair;
  const bool hasAce = IsAceCard(first) || IsAceCard(second);
  // An ace with a ten-valued card is a blackjack and counts as hard; two aces have already been
  // taken as a pair.
  return hasAce && !IsTenCard(first) && !IsTenCard(second) ? Soft : Hard;
}

bool BlackjackTrainerServer::RequestStartDrill(const BlackjackTrainerDrill& drill) {
  const Chart* chart = _actionHolder.GetTable(drill.rules);
  if (!chart) return false;
  // A sequence still drawing the previous drill would otherwise go on adding to the same list.
  StopSequences();
  _round.Finish();
  _currentCorrectActions = chart;
  _drill = drill;
  // Runs up to its first wait within this call and reads _drill, so the drill must be set before
  // it.
  GenerateListHand();
  return true;
}

Sequence BlackjackTrainerServer::GenerateListHand() {
  _isDrawing = true;
  _listHand.clear();
  // Adds ten hands for each key, one for each up card. With every kind on that is 160 hard, 80
  // soft and 100 pairs, 340 in all.
  const auto addRows = [this](int firstKey, int lastKey, auto makeHand) {
    for (int key = firstKey; key <= lastKey; ++key) {
      for (int dealer = Chart::FIRST_DEALER_KEY; dealer <= Chart::ACE_KEY; ++dealer) {
        const auto [first, second] = makeHand(key);
        _listHand.push_back({first, second, CardOfRank(RankOfKey(dealer))});
      }
    }
  };
  if (_drill.hardHandEnable) addRows(5, 20, HardHand);
  co_await NextFrame();
  // The key here is the card beside the ace, so 2 to 9 makes soft 13 to 20.
  if (_drill.softHandEnable) addRows(2, 9, SoftHand);
  co_await NextFrame();
  if (_drill.pairHandEnable) {
    addRows(2, Chart::ACE_KEY, [this](int key) { return PairHand(key, _drill.rules.deck == 1); });
    Log::Info(std::to_string(_listHand.size()));
  }
  // Cleared before the client hears of the drill, so that it may ask for a hand from within the
  // call.
  _isDrawing = false;
  _client.HandleStartDrill(_drill, std::ssize(_listHand));
}

void BlackjackTrainerServer::RequestStartHand() {
  // A hand asked for by the drill before is not served from one still being drawn.
  if (_isDrawing || _listHand.empty() || !ResetStartGame()) return;
  _currentHandIndex = Random::Range(0, static_cast<int>(_listHand.size()));
  _client.HandleStartHand(_drill.timePerRound, _listHand[_currentHandIndex]);
}

void BlackjackTrainerServer::RequestAction(BlackjackAction action) {
  if (!_round.IsOpen()) return;
  _round.Finish();
  // A copy, because the erase below would leave a reference pointing at another hand.
  const Hand hand = _listHand[_currentHandIndex];
  const BlackjackAction correct = GetCorrectAction(hand);
  // Running out of time is never right, since GetCorrectAction never gives None.
  if (action == correct) _listHand.erase(_listHand.begin() + _currentHandIndex);
  _client.HandleHandResult({hand, action, correct, static_cast<int>(_listHand.size())});
}

std::vector<BlackjackAction> BlackjackTrainerServer::GetListAction(const Hand& hand) const {
  using enum BlackjackAction;
  std::vector actions{Stand, Hit, Double};
  if (hand.Kind() == BlackjackTrainerPlayerHandKind::Pair) actions.push_back(Split);
  if (_drill.rules.surrenderKind != SurrenderKind::None) actions.push_back(Surrender);
  return actions;
}

BlackjackAction BlackjackTrainerServer::GetCorrectAction(const Hand& hand) const {
  using enum BlackjackAction;
  // In the order of the chart's actions: the play, and the one to make where it is not offered.
  static constexpr std::pair<BlackjackAction, BlackjackAction> PLAYS[] = {
      {Split, Split},   {Hit, Hit},         {Stand, Stand},     {Double, Hit}, {Double, Stand},
      {Surrender, Hit}, {Surrender, Split}, {Surrender, Stand}, {Stand, Stand}};
  // The chart is null until a drill has started, so call this only after that.
  const auto cell = _currentCorrectActions->GetAction({hand.first, hand.second}, hand.upCard);
  const auto [play, otherwise] = PLAYS[static_cast<int>(cell)];
  // Without surrender in the rules, a SurrenderHit cell finds no Surrender on offer and gives Hit.
  return std::ranges::count(GetListAction(hand), play) > 0 ? play : otherwise;
}

std::string BlackjackTrainerServer::GetActionString(BlackjackAction action) {
  static constexpr std::array NAMES{"Split", "Hit", "Stand", "Double", "Surrender", ""};
  return NAMES[static_cast<int>(action)];
}

}  // namespace quenby
