/*
 * Builds the rows of one page, working out each figure by joining what the sources hold for it.
 * Rows appear in the order they are written: each goes through Push, which stamps it with the
 * current frame, so NextFrame affects only the rows after it. The best and lowest hands come from
 * the player's saved data under keys made from the game's name, so the sources' variants and time
 * range have no bearing on them.
 */
#include "stats/pages/stat_sheet.h"

#include "app/catalogue/game_catalogue.h"
#include "app/store/my_player_data_saver.h"
#include "app/text/hand_text.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

// The two defaults sit at opposite ends: a missing best rank reads 0 and a missing lowest rank
// 99999, and a hand is shown only when its rank is strictly better than that default.
constexpr int NO_BEST_HAND = 0;
constexpr int NO_LOWEST_HAND = 99999;
constexpr int CARDS_ON_RECORD = 5;
constexpr int CARDS_IN_DECK = 52;

}  // namespace

StatSheet StatSheet::OfGame(GameType game, Variants variants) {
  // The game's own variant overrides the caller's choice, so MultiGame's 0 and SingleGame's full
  // set then read the same figures.
  if (const auto own = StatController::OwnVariant(game)) variants = *own;
  std::vector<StatSource> sources{{&StatController::GetStatReporterFromGameType(game), variants}};
  if (game == GameType::BAN_LUCK) {
    // The table's hand label counts busts, among the special hands, in a reporter of their own.
    sources.push_back({&StatController::BanLuck()});
  }
  return {game, std::move(sources)};
}

Decimal StatSheet::operator[](const Stat& stat) const {
  Decimal figure;
  for (const auto& [reporter, variants] : _sources) {
    // The stat itself decides how two sources combine, because adding would not suit them all:
    // biggest wins of 500 and 300 don't make one of 800.
    figure = stat.Join(figure, reporter->Get(stat, variants, _range));
  }
  return figure;
}

void StatSheet::Ratio(std::string label, Decimal count, Decimal total) {
  Push({StatRow::Kind::Ratio, std::move(label), count, total});
}

void StatSheet::Ratios(std::initializer_list<LabelledStat> stats, Decimal total) {
  for (const auto& [label, stat] : stats) Ratio(std::string(label), (*this)[stat], total);
}

void StatSheet::Categories(std::span<const PokerHandType> hands, Decimal total) {
  for (const PokerHandType hand : hands) {
    const bool needsJacks = _game == GameType::VIDEO_POKER && hand == PokerHandType::OnePair;
    // In video poker the pair row counts only jacks or better. Every other category passed in must
    // have a stat behind it, as the result of StatOfHand is dereferenced.
    const Stat& stat = needsJacks ? Stats::JACKS_OR_BETTER : *StatOfHand(hand);
    Ratio(Utility::GetHandTypeString(hand, _game), (*this)[stat], total);
  }
}

void StatSheet::Figures(std::initializer_list<LabelledStat> stats) {
  for (const auto& [label, stat] : stats) {
    const bool isMoney = stat.kind == Stat::Kind::Amount;
    Push({isMoney ? StatRow::Kind::Money : StatRow::Kind::Number, std::string(label),
          (*this)[stat]});
  }
}

void StatSheet::Number(std::string label, Decimal value) {
  Push({StatRow::Kind::Number, std::move(label), value});
}

void StatSheet::Heading(std::string label) {
  Push({StatRow::Kind::Heading, std::move(label)});
}

void StatSheet::Separator() {
  // An empty row is enough, since a StatRow starts out as a separator.
  Push({});
}

void StatSheet::Push(StatRow row) {
  row.frame = _frame;
  _rows.push_back(std::move(row));
}

void StatSheet::BestHand() {
  const int rank =
      MyPlayerDataSaver::GetInt(KeyOfGame(PlayerPrefKey::PokerHighestHandRank), NO_BEST_HAND);
  if (rank > NO_BEST_HAND) StoredHand("Best hand", PlayerPrefKey::PokerHighestHandCard);
}

void StatSheet::LowestHand() {
  const int rank =
      MyPlayerDataSaver::GetInt(KeyOfGame(PlayerPrefKey::PokerLowestHandRank), NO_LOWEST_HAND);
  if (rank < NO_LOWEST_HAND) StoredHand("Lowest hand", PlayerPrefKey::PokerLowestHandCard);
}

void StatSheet::StoredHand(std::string label, std::string_view cardKey) {
  StatRow row{StatRow::Kind::Hand, std::move(label)};
  // Each card has a key of its own, ending in its position from 0 to 4.
  for (int i = 0; i < CARDS_ON_RECORD; ++i) {
    row.cards.push_back(
        MyPlayerDataSaver::GetIndex(KeyOfGame(cardKey) + std::to_string(i), CARDS_IN_DECK));
  }
  Push(std::move(row));
}

void StatSheet::Reset() const {
  // Saving waits until every source is cleared, so one write covers them all.
  for (const auto& [reporter, variants] : _sources) reporter->Reset(variants);
  MyPlayerDataSaver::Save();
}

std::string StatSheet::KeyOfGame(std::string_view key) const {
  return Utility::GetGameNameFromGameType(_game).append(key);
}

}  // namespace quenby
