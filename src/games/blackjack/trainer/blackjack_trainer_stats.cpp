/*
 * Keeps the tallies of answers, stores them under keys that begin with the name of the rules, and
 * sums them for display. Each answer goes into the drill's reporter, and the all-time group saves
 * its own counts plus the drill's. The drill is folded into the groups in memory only when the
 * next one begins, so until then totals must add it in, as WithDrill does.
 */
#include "games/blackjack/trainer/blackjack_trainer_stats.h"

#include <algorithm>

#include "app/store/my_player_data_saver.h"

namespace quenby {
namespace {

using Reporter = BlackjackTrainerStatReporter;

// Tallies 0 to 2 are the kinds of hand, and 3 to 7 the plays.
constexpr size_t FIRST_PLAY = 3;
// The endings are part of the stored format, capitals included: changing one would cut off the
// counts already saved.
constexpr char TOTAL_HAND_KEY[] = "_totalHand";
// The ends of the stored keys, in the order of the tallies.
constexpr struct {
  const char* total;
  const char* correct;
} KEYS[] = {{"_totalHard", "_hardCorrect"},     {"_totalSoft", "_softCorrect"},
            {"_totalPair", "_pairCorrect"},     {"_totalSplit", "_SplitCorrect"},
            {"_totalHit", "_hitCorrect"},       {"_totalStand", "_standCorrect"},
            {"_totalDouble", "_doubleCorrect"}, {"_totalSurrender", "_surrenderCorrect"}};

// Bounded, so that sums over a damaged store cannot overflow.
int64_t ReadCount(const std::string& key) {
  // Even 72 reporters at the limit sum to 7.2e13, and 100 times that for the accuracy still fits
  // in 64 bits.
  return std::clamp<int64_t>(MyPlayerDataSaver::GetLong(key), 0, 1'000'000'000'000);
}

size_t IndexOf(BlackjackTrainerPlayerHandKind kind) {
  return static_cast<size_t>(kind);
}

size_t IndexOf(BlackjackAction action) {
  // Split is 0 and lands on 3, Surrender on 7. None would land on 8, past the end, so Report
  // leaves it out and Of checks the range.
  return FIRST_PLAY + static_cast<size_t>(action);
}

}  // namespace

void Reporter::Init() {
  _totalHand = ReadCount(_name + TOTAL_HAND_KEY);
  for (size_t i = 0; i < _tallies.size(); ++i) {
    _tallies[i] = {ReadCount(_name + KEYS[i].total), ReadCount(_name + KEYS[i].correct)};
  }
}

void Reporter::Save() const {
  using MyPlayerDataSaver::SetLong;
  SetLong(_name + TOTAL_HAND_KEY, _totalHand);
  for (size_t i = 0; i < _tallies.size(); ++i) {
    SetLong(_name + KEYS[i].total, _tallies[i].total);
    SetLong(_name + KEYS[i].correct, _tallies[i].correct);
  }
}

// Two eights answered with Hit where Split was right add one to the total of hands, of pairs and
// of hits, and nothing to the correct counts. An answer that ran out of time counts under its kind
// only.
void Reporter::Report(const BlackjackTrainerAnswer& answer) {
  const auto count = [&](Tally& tally) {
    ++tally.total;
    tally.correct += answer.IsCorrect();
  };
  ++_totalHand;
  count(_tallies[IndexOf(answer.hand.Kind())]);
  if (answer.chosen != BlackjackAction::None) count(_tallies[IndexOf(answer.chosen)]);
}

void Reporter::AddData(const Reporter& newData) {
  _totalHand += newData._totalHand;
  for (size_t i = 0; i < _tallies.size(); ++i) {
    _tallies[i].total += newData._tallies[i].total;
    _tallies[i].correct += newData._tallies[i].correct;
  }
}

Reporter::Tally Reporter::Of(BlackjackTrainerPlayerHandKind kind) const {
  return _tallies[IndexOf(kind)];
}

Reporter::Tally Reporter::Of(BlackjackAction action) const {
  return _tallies.at(IndexOf(action));
}

int64_t Reporter::GetTotalCorrect() const {
  using enum BlackjackTrainerPlayerHandKind;
  // Each answer is counted under exactly one kind, so the kinds add up to all right answers;
  // adding the plays would count them twice.
  return Of(Hard).correct + Of(Soft).correct + Of(Pair).correct;
}

BlackjackTrainerStatGroup::BlackjackTrainerStatGroup(bool isStored) : _isStored(isStored) {
  if (!isStored) return;
  const std::string index = MyPlayerDataSaver::GetString(PlayerPrefKey::BlackjackTrainerStatIndex);
  // Each name ends in a semicolon: "A;B;" gives A and B, and a tail without one is ignored.
  for (size_t start = 0, end; (end = index.find(';', start)) != index.npos; start = end + 1) {
    ReporterNamed(index.substr(start, end - start));
  }
}

void BlackjackTrainerStatGroup::AddData(const Reporter& newData) {
  ReporterNamed(newData.ReporterName()).AddData(newData);
}

void BlackjackTrainerStatGroup::SaveCurrentData(const Reporter& newData) {
  // A copy, so the group keeps the counts from before the drill. With 10 stored, the first answer
  // saves 11 and the second 12; adding to the group itself would make the second 13. The lookup
  // also loads a new reporter before anything of this drill is saved.
  Reporter sum = ReporterNamed(newData.ReporterName());
  sum.AddData(newData);
  sum.Save();
  std::string index;
  // The lookup above has already put the new name in the list, so the index includes it.
  for (const Reporter& reporter : _listStat) index += reporter.ReporterName() + ";";
  MyPlayerDataSaver::SetString(PlayerPrefKey::BlackjackTrainerStatIndex, index);
}

Reporter BlackjackTrainerStatGroup::Sum() const {
  Reporter sum;
  for (const Reporter& reporter : _listStat) sum.AddData(reporter);
  return sum;
}

// Adding a reporter may move the others, so use the reference before the next call.
Reporter& BlackjackTrainerStatGroup::ReporterNamed(const std::string& name) {
  const auto known = std::ranges::find(_listStat, name, &Reporter::ReporterName);
  if (known != _listStat.end()) return *known;
  Reporter& reporter = _listStat.emplace_back(name);
  if (_isStored) reporter.Init();
  return reporter;
}

void BlackjackTrainerStatsController::SetDrillReporter(const BlackjackTrainerRules& rules) {
  // A drill without answers would only add an empty reporter to the groups.
  if (_drillReporter.GetTotalHand() > 0) {
    _currentSessionGroup.AddData(_drillReporter);
    // Nothing is saved here, since Report stored these counts with every answer.
    _allTimeGroup.AddData(_drillReporter);
  }
  _drillReporter = Reporter(rules.GetFileName());
}

void BlackjackTrainerStatsController::Report(const BlackjackTrainerAnswer& answer) {
  _drillReporter.Report(answer);
  _allTimeGroup.SaveCurrentData(_drillReporter);
}

Reporter BlackjackTrainerStatsController::WithDrill(const BlackjackTrainerStatGroup& group) const {
  Reporter sum = group.Sum();
  sum.AddData(_drillReporter);
  return sum;
}

}  // namespace quenby
