#include "lab/soak.h"

#include <QQuickItem>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/text/money_text.h"
#include "engine/ui/node_state.h"
#include "engine/ui/scenes.h"
#include "lab/naming.h"
#include "lab/restless_player.h"
#include "lab/screen.h"
#include "table/scene/base_game_scene.h"

namespace quenby::lab {
namespace {

// No round takes the bankroll below nothing, the jackpot bet with it.
constexpr Decimal DEEPEST_OVERDRAFT = 0;

// Tables whose rules let a round cost more than the bankroll, and by how much of the bankroll that
// the round began with. At Ban Luck the banker pays every seat: five bets of up to twice a wager of
// a twelfth of the bankroll, three times over, are two and a half bankrolls.
const std::map<std::string, Decimal, std::less<>> DEEPER_ROUNDS{{"BanLuck", 1.5_m}};

// Tells a count that keeps growing from one that only has its ups and downs.
class GrowthWatch {
 public:
  GrowthWatch(std::string what, int (*count)()) : _what(std::move(what)), _count(count) {}

  void Sample() { _samples.push_back(_count()); }

  // Growing means that the lowest count of each quarter lies well above the last quarter's.
  void Check() const {
    const auto quarter = std::ssize(_samples) / 4;
    if (quarter < 10) return;
    std::array<int, 4> lowest;
    for (int i = 0; i < 4; ++i) {
      lowest[i] = *std::min_element(&_samples[i * quarter], &_samples[i * quarter] + quarter);
      if (i > 0 && lowest[i] - lowest[i - 1] < std::max<int>(quarter / 4, 8)) return;
    }
    // Panels that are made once, on first use, come in a few large steps; a leak comes steadily.
    int rises = 0, highest = _samples[0];
    for (const int sample : _samples) {
      rises += sample > highest;
      highest = std::max(highest, sample);
    }
    if (rises < std::max<int>(quarter / 2, 30)) return;
    throw Failure(_what + " keep growing: from " + std::to_string(lowest[0]) + " to " +
                  std::to_string(lowest[3]));
  }

 private:
  std::string _what;
  int (*_count)();
  std::vector<int> _samples;
};

// Finding it walks the whole table, so it is kept for as long as it stays in the table.
Text MoneyLabel(const BaseGameScene& table) {
  static Text label;
  QQuickItem* item = NodeState::ItemOf(label);
  if (!item || !NodeState::ItemOf(table.GetNode())->isAncestorOf(item)) {
    label = table.FindOptional<Text>("userMoneyPanel/moneyText");
  }
  return label;
}

void CheckBalance(const Driver& app) {
  const auto table = BaseGameScene::Instance;
  if (!table || table->IsGamePlaying()) return;
  const Text label = MoneyLabel(*table);
  if (!label.IsShown()) return;
  const Decimal balance = app.Bankroll() - table->GetLaidBet();
  const std::string shown = label.GetText();
  if (shown != Utility::ConvertMoneyExact(balance) &&
      shown != Utility::ConvertToKM(balance.Round())) {
    throw Failure("the balance shows " + shown + " and should be " + balance.ToString());
  }
}

void CheckNames(const std::vector<Control>& controls) {
  if (const auto faults = NameFaults(controls); !faults.empty()) throw Failure(faults.front());
}

// At rest, mid-hand too, no card, seat or chip may hide the words printed on the felt, no chip a
// card or another pile, no hand's result the cards, the trays, the lettering or a hand's name, and
// no chip may stand away from its bet.
void CheckLettering() {
  const auto [covered, piled] = FindFeltFaults();
  if (!covered.empty()) throw Failure("the felt's lettering is hidden: " + covered.front());
  if (!piled.empty()) throw Failure("chips lie over each other or a card: " + piled.front());
  if (const auto words = WordsOnTheTable(); !words.empty())
    throw Failure("a hand's result hides what lies under it: " + words.front());
  if (const auto astray = ChipsOffTheirSpots(); !astray.empty())
    throw Failure("chips stand away from their bet: " + astray.front());
}

}  // namespace

void OverdraftWatch::Check(Decimal bankroll, Decimal bound) {
  if (bankroll < bound && (!_last || bankroll < *_last)) {
    throw Failure("the bankroll is overdrawn: " + bankroll.ToString());
  }
  _last = bankroll;
}

SoakResult Soak(Driver& app, const std::string& scene, int rounds, uint64_t seed) {
  const auto deeper = DEEPER_ROUNDS.find(scene);
  Decimal deepest = DEEPEST_OVERDRAFT, startMoney, startBankroll;
  OverdraftWatch overdraft;
  // A round may go as deep as its rules allow from the bankroll that it started with: that of the
  // last frame at which the table was idle, for a round that won since the player last looked
  // raised the stakes of the next. Until a refill a round cannot start below 0, and the last bound
  // holds. The round's cost is told by the money, so that what the player sets aside from the
  // bankroll in the middle of a round counts as kept.
  const auto checkOverdraft = [&] {
    const auto table = BaseGameScene::Instance;
    if (deeper == DEEPER_ROUNDS.end() || app.Scene() != scene || !table) {
      return overdraft.Check(app.Bankroll(), deepest);
    }
    if (!table->IsGamePlaying() && app.Bankroll() >= 0) {
      startMoney = app.Money();
      startBankroll = app.Bankroll();
      deepest = DEEPEST_OVERDRAFT - deeper->second * startBankroll;
    }
    overdraft.Check(startBankroll + app.Money() - startMoney, deepest);
  };
  RestlessPlayer player(app, scene, seed,
                        {.onFrame = checkOverdraft,
                         .onRest =
                             [&] {
                               CheckBalance(app);
                               // A paused table holds its cards where they stood, in flight
                               // too: nothing on it has come to rest.
                               const auto table = BaseGameScene::Instance;
                               if (!table || !table->IsHeld()) CheckLettering();
                             },
                         .onLook = CheckNames});
  std::array watches{
      GrowthWatch("nodes", CountNodes),
      GrowthWatch("sequences", [] { return Job::Count(Job::Kind::Sequence); }),
      GrowthWatch("tweens", [] { return Job::Count(Job::Kind::Tween); }),
      GrowthWatch("timers", [] { return Job::Count(Job::Kind::Timer); }),
      GrowthWatch("subscriptions", [] { return Job::Count(Job::Kind::Subscription); })};

  SoakResult result;
  try {
    for (; result.rounds < rounds && result.faults.empty(); ++result.rounds) {
      // It comes and goes in the first half. In the second it stays, so that a leak adds up.
      const bool stays = result.rounds >= rounds / 2;
      player.PlayRound(!stays);
      if (stays) std::ranges::for_each(watches, &GrowthWatch::Sample);
      result.faults = app.TakeFaults();
      if (std::getenv("QUENBY_SOAK_TRACE")) {
        std::fprintf(stderr, "%s %d %016llx %s %s\n", scene.c_str(), result.rounds,
                     static_cast<unsigned long long>(player.Digest()),
                     app.Bankroll().ToString().c_str(), player.Trail().c_str());
      }
    }
    std::ranges::for_each(watches, &GrowthWatch::Check);
  } catch (const Failure& failure) {
    result.faults = app.TakeFaults();
    result.faults.push_back(failure.what());
  }
  if (!result.faults.empty()) result.faults.back() += " (after: " + player.Trail() + ")";
  return result;
}

}  // namespace quenby::lab
