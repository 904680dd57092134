// A page in the making: where its figures come from, and the rows written so far.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stats/pages/stat_row.h"
#include "stats/reporters/base_stat_reporter.h"

namespace quenby {

// Some variants of one reporter.
struct StatSource {
  BaseStatReporter* reporter;
  Variants variants = Variants::All();
};

struct LabelledStat {
  std::string_view label;
  Stat stat;
};

// The five-card categories, best first.
inline constexpr PokerHandType FIVE_CARD_HANDS[] = {
    PokerHandType::RoyalFlush,  PokerHandType::StraightFlush, PokerHandType::FourOfKind,
    PokerHandType::FullHouse,   PokerHandType::Flush,         PokerHandType::Straight,
    PokerHandType::ThreeOfKind, PokerHandType::TwoPair,       PokerHandType::OnePair,
    PokerHandType::Highcard};

class StatSheet {
 public:
  StatSheet(GameType game, std::vector<StatSource> sources,
            StatReporterTimeRange range = StatReporterTimeRange::AllTime)
      : _game(game), _sources(std::move(sources)), _range(range) {}

  // A game's own page: `variants` of its reporter, or just the one that is the game's own.
  static StatSheet OfGame(GameType game, Variants variants);

  // The figure over all the sources.
  Decimal operator[](const Stat& stat) const;
  Decimal Hands() const { return (*this)[Stats::ROUND]; }
  Decimal UnfoldedHands() const { return Hands() - (*this)[Stats::FOLD]; }

  void Ratio(std::string label, Decimal count, Decimal total);
  void Ratios(std::initializer_list<LabelledStat> stats, Decimal total);
  // A row for each poker category.
  void Categories(std::span<const PokerHandType> hands, Decimal total);
  // A single number, or an amount of chips, as the figure's kind has it.
  void Figures(std::initializer_list<LabelledStat> stats);
  void Number(std::string label, Decimal value);
  void Heading(std::string label);
  void Separator();
  // The rows from here on come so many frames later, where the page is filled a part at a time.
  void NextFrame(int frames = 1) { _frame += frames; }
  // Each is left out while the game has no such hand on record.
  void BestHand();
  void LowestHand();

  // Zeroes what the sources hold. The best and lowest hands stay on record.
  void Reset() const;

  const StatRows& Rows() const { return _rows; }

 private:
  void Push(StatRow row);
  void StoredHand(std::string label, std::string_view cardKey);
  std::string KeyOfGame(std::string_view key) const;

  GameType _game;
  std::vector<StatSource> _sources;
  StatReporterTimeRange _range;
  StatRows _rows;
  int _frame = 0;
};

}  // namespace quenby
