// How many hands were answered, and how many rightly: for the drill in progress, for this visit to
// the trainer, and for all time. The counts are kept for each set of rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/blackjack/trainer/blackjack_trainer_server.h"

namespace quenby {

class BlackjackTrainerStatReporter {
 public:
  struct Tally {
    int64_t total = 0;
    int64_t correct = 0;
  };

  // The name is that of the rules, and begins every stored key.
  explicit BlackjackTrainerStatReporter(std::string name = {}) : _name(std::move(name)) {}

  const std::string& ReporterName() const { return _name; }
  // Reads the stored counts.
  void Init();
  void Save() const;

  // An answer counts under the play that was chosen, right or wrong.
  void Report(const BlackjackTrainerAnswer& answer);
  void AddData(const BlackjackTrainerStatReporter& newData);

  Tally Of(BlackjackTrainerPlayerHandKind kind) const;
  Tally Of(BlackjackAction action) const;
  int64_t GetTotalHand() const { return _totalHand; }
  int64_t GetTotalCorrect() const;
  int64_t GetTotalWrong() const { return _totalHand - GetTotalCorrect(); }
  // In whole percent, rounded down.
  int64_t GetAccuracy() const { return _totalHand > 0 ? 100 * GetTotalCorrect() / _totalHand : 0; }

 private:
  std::string _name;
  int64_t _totalHand = 0;
  // The three kinds of hand, then the five plays.
  std::array<Tally, 8> _tallies;
};

// At most one reporter for each set of rules.
class BlackjackTrainerStatGroup {
 public:
  // A stored group starts from the store, and so does each reporter that joins it.
  explicit BlackjackTrainerStatGroup(bool isStored);

  void AddData(const BlackjackTrainerStatReporter& newData);
  // Stores the counts as they would be with `newData`, which the group does not take in.
  void SaveCurrentData(const BlackjackTrainerStatReporter& newData);
  BlackjackTrainerStatReporter Sum() const;

 private:
  BlackjackTrainerStatReporter& ReporterNamed(const std::string& name);

  bool _isStored;
  std::vector<BlackjackTrainerStatReporter> _listStat;
};

class BlackjackTrainerStatsController {
 public:
  // Folds the last drill, finished or not, into the totals, and begins another.
  void SetDrillReporter(const BlackjackTrainerRules& rules);
  // Counts an answer and stores it at once, so that an interrupted drill loses nothing.
  void Report(const BlackjackTrainerAnswer& answer);

  // The drill in progress, or the one that has just ended. The two totals include it.
  const BlackjackTrainerStatReporter& GetCurrentDrillReporter() const { return _drillReporter; }
  BlackjackTrainerStatReporter GetCurrentSession() const { return WithDrill(_currentSessionGroup); }
  BlackjackTrainerStatReporter GetAllTimeStat() const { return WithDrill(_allTimeGroup); }

 private:
  BlackjackTrainerStatReporter WithDrill(const BlackjackTrainerStatGroup& group) const;

  BlackjackTrainerStatReporter _drillReporter;
  BlackjackTrainerStatGroup _currentSessionGroup{false};
  BlackjackTrainerStatGroup _allTimeGroup{true};
};

}  // namespace quenby
