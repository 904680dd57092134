/*
 * Builds the pay tables that a player can pick from and gathers the ones picked. Each option
 * function returns a fresh PayTableOption, whose lines are hands and whose columns are the
 * alternative tables, so the lines of one option need equally many pays. Chosen collects the picks
 * into one UltimatePays and adapts them to the variant. The result is a snapshot, so a changed
 * setting takes effect only when Chosen is called again and its result passed on.
 */
#include "games/holdem_dealer/ultimate/ultimate_pay_options.h"

#include "app/store/player_pref_key.h"
#include "table/settings/shared_options.h"

namespace quenby::UltimatePayOptions {
namespace {

using namespace CardHandRank;

// The second half of a DjWildHand key, by which ChosenDjWildTrips parts the rows.
constexpr bool NATURAL = false;
constexpr bool WILD = true;

// Splits the one chosen table in two and drops the flag from the key. Without the split a category
// could stand twice under one key: in the first column a natural three of a kind pays 7 and a wild
// one 1, and both would be ThreeKind.
PayTable<DjWildHandRank> ChosenDjWildTrips(bool isWild) {
  std::vector<PayTable<DjWildHandRank>::Row> rows;
  for (const auto& [hand, pay] : DjWildTrips().Chosen()) {
    if (hand.second == isWild) rows.push_back({hand.first, pay});
  }
  return PayTable<DjWildHandRank>(std::move(rows));
}

}  // namespace

// The last column, for one, pays 20, 7, 6 and 5 from four of a kind down to a straight.
// strayReadsAs is 4, the last column when counted from firstValue, so look at it again when a
// column is added or removed.
PayTableOption<int> Trips() {
  return {.key = PlayerPrefKey::UltimateTexasHoldemTripPayTable,
          .name = "Trips pays",
          .lines = {{ROYAL_FLUSH_RANK, "Royal Flush", {50, 50, 50, 50}},
                    {STRAIGHT_FLUSH_RANK, "Straight Flush", {40, 40, 40, 40}},
                    {FOUR_OF_KIND_RANK, "Four of Kind", {30, 30, 30, 20}},
                    {FULL_HOUSE_RANK, "Full House", {8, 8, 9, 7}},
                    {FLUSH_RANK, "Flush", {7, 6, 7, 6}},
                    {STRAIGHT_RANK, "Straight", {4, 5, 4, 5}},
                    {THREE_OF_KIND_RANK, "Three of Kind", {3, 3, 3, 3}}},
          .defaultValue = 1,
          .firstValue = 1,
          .strayReadsAs = 4};
}

// One choice sets both halves, since the natural and the wild rows share their columns. Five of a
// kind has a wild row alone, as no natural hand holds five cards of one rank.
PayTableOption<DjWildHand> DjWildTrips() {
  using enum DjWildHandRank;
  return {.key = PlayerPrefKey::UltimateTexasHoldemTripDjWildPayTable,
          .name = "Trips pays",
          .lines = {{{RoyalFlush, NATURAL}, "Natural Royal Flush", {1000, 1000, 1000, 1000}},
                    {{StraightFlush, NATURAL}, "Natural Straight Flush", {200, 200, 200, 200}},
                    {{FourKind, NATURAL}, "Natural Four of Kind", {90, 90, 90, 60}},
                    {{FullHouse, NATURAL}, "Natural Full House", {40, 40, 30, 30}},
                    {{Flush, NATURAL}, "Natural Flush", {25, 30, 25, 25}},
                    {{Straight, NATURAL}, "Natural Straight", {20, 20, 20, 20}},
                    {{ThreeKind, NATURAL}, "Natural Three of Kind", {7, 6, 6, 6}},
                    {{FiveWild, WILD}, "Five Wilds", {2000, 2000, 2000, 2000}},
                    {{RoyalFlush, WILD}, "Wild Royal Flush", {100, 100, 100, 90}},
                    {{FiveKind, WILD}, "Wild Five of Kind", {100, 100, 100, 70}},
                    {{StraightFlush, WILD}, "Wild Straight Flush", {30, 30, 30, 25}},
                    {{FourKind, WILD}, "Wild Four of Kind", {6, 6, 6, 6}},
                    {{FullHouse, WILD}, "Wild Full House", {5, 5, 5, 5}},
                    {{Flush, WILD}, "Wild Flush", {4, 4, 4, 4}},
                    {{Straight, WILD}, "Wild Straight", {3, 3, 3, 3}},
                    {{ThreeKind, WILD}, "Wild Three of Kind", {1, 1, 1, 1}}},
          .defaultValue = 1,
          .firstValue = 1};
}

// A royal flush has no row because it cannot be beaten. Three of a kind has to stay the last line,
// as Chosen takes the last one off for Heads Up.
PayTableOption<int> BadBeat() {
  return {.key = PlayerPrefKey::UltimateTexasHoldemBadBeatPayTable,
          .name = "Bad Beat pays",
          .lines = {{STRAIGHT_FLUSH_RANK, "Straight Flush", {7500, 10000}},
                    {FOUR_OF_KIND_RANK, "Four of Kind", {500, 500}},
                    {FULL_HOUSE_RANK, "Full House", {50, 40}},
                    {FLUSH_RANK, "Flush", {30, 25}},
                    {STRAIGHT_RANK, "Straight", {20, 20}},
                    {THREE_OF_KIND_RANK, "Three of Kind", {9, 9}}},
          .defaultValue = 1,
          .firstValue = 1,
          .strayReadsAs = 2};
}

// Only the first two of the tables that other games offer.
PayTableOption<int> SixCard() {
  PayTableOption<int> option = SharedOptions::SixCardPays();
  // Each line is cut alike to keep the columns matched. A line with fewer than two pays would be
  // padded instead.
  for (auto& line : option.lines) line.pays.resize(2);
  // Set here and not left to the shared option, since the default must be one of the two tables
  // kept.
  option.defaultValue = 0;
  return option;
}

// Two sorts of table share these lines, with 0 where a table has no pay for a kind. The first two
// columns differ only in the 1000 of the top line. The other four pay the ace kinds at the bottom,
// and Pair221010 is the only line with a pay in all six.
PayTableOption<HoleCardWinType> HoleCard() {
  using enum HoleCardWinType;
  const auto line = [](HoleCardWinType kind, std::vector<Decimal> pays) {
    return PayTableOption<HoleCardWinType>::Line{kind, GetHoleCardRowName(kind), std::move(pays)};
  };
  // clang-format off
  return {PlayerPrefKey::HoleCardBonusPayTable, "Hole Card pays",
          {line(PlayerAA_DealerAA, {1000,  0,   0,  0,  0,  0}),
           line(AA,                {  30, 30,   0,  0,  0,  0}),
           line(AkSuited,          {  25, 25,   0,  0,  0,  0}),
           line(AqAjSuited,        {  20, 20,   0,  0,  0,  0}),
           line(AkUnsuited,        {  15, 15,   0,  0,  0,  0}),
           line(KKQQJJ,            {  10, 10,   0,  0,  0,  0}),
           line(AqAjUnsuited,      {   5,  5,   0,  0,  0,  0}),
           line(RedAces,           {   0,  0, 100,  0, 50,  0}),
           line(PairAces,          {   0,  0,  30, 30, 25, 25}),
           line(AceFaceSuited,     {   0,  0,  20, 20, 20, 20}),
           line(AceFaceUnsuited,   {   0,  0,  10, 10, 10, 10}),
           line(Pair221010,        {   3,  3,   4,  5,  5,  5})}};
  // clang-format on
}

UltimatePays Chosen(UltimateTexasHoldemVariant variant) {
  // A local copy, so the line removed for Heads Up is still there for the other variants.
  PayTableOption<int> badBeat = BadBeat();
  // In Heads Up a bad beat starts at a straight.
  if (variant == UltimateTexasHoldemVariant::HeadUp) badBeat.lines.pop_back();
  const bool isFlorida = variant == UltimateTexasHoldemVariant::Florida;
  // Florida pays trips by its own fixed table, whatever choice is stored. The two DJ Wild tables
  // are filled in for every variant.
  return {.trips = isFlorida ? FLORIDA_TRIPS_PAYS : Trips().Chosen(),
          .badBeat = badBeat.Chosen(),
          .sixCard = SixCard().Chosen(),
          .holeCard = HoleCard().Chosen(),
          .naturalTrips = ChosenDjWildTrips(NATURAL),
          .wildTrips = ChosenDjWildTrips(WILD)};
}

}  // namespace quenby::UltimatePayOptions
