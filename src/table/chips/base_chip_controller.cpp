/*
 * Turns bet, payout and clearing requests into chip flights between the player, the dealer, the
 * bet spots and the jackpot. Each BetSpot keeps its own chips and amount, and Take empties it and
 * hands the chips to a mover inherited from ChipMover. Chips that leave spots are sorted by
 * _pileMoves: counted spots go first, then those with a pace of their own, then piles, and the
 * rest are swept or spread. Jackpot chips lie on no spot, so _listChipJackPot holds them from
 * AddChipJackPot until MoveJackpotChip.
 */
#include "table/chips/base_chip_controller.h"

#include <algorithm>
#include <utility>

#include "app/constants/game_setting.h"
#include "table/chips/jackpot_show.h"

namespace quenby {
namespace {

constexpr int WIN_COLUMNS = 5;
constexpr int WIN_ROWS = BaseChipController::WIN_PLACES / WIN_COLUMNS;

}  // namespace

BaseChipController::BaseChipController(Node scene, SpotNames spots)
    : ChipMover(scene.Find("chipLayer")) {
  std::vector<std::string_view> names;
  for (const auto& spot : spots) names.push_back(spot.second);
  const std::vector<Node> nodes = scene.FindEach(names);
  for (size_t i = 0; i < spots.size(); ++i) {
    // Built in place inside the map, because a BetSpot registers handlers that hold its own
    // address. An id listed twice keeps its first spot.
    BetSpot& spot = _spots.try_emplace(spots[i].first, nodes[i], *this).first->second;
    // A bet that lies on the spot of one listed before it, as a bonus paid on that bet, leaves the
    // amount written there to that one.
    if (std::ranges::find(names.begin(), names.begin() + i, names[i]) != names.begin() + i) {
      spot.LeaveAmount();
    }
  }
}

void BaseChipController::AddChipBet(SpotId spot, Decimal money) {
  (*this)[spot].Add(StartPos(), money, true);
}

void BaseChipController::AddChipStacks(SpotId spot, Decimal moneyEach, int count, Decimal rest,
                                       int places) {
  (*this)[spot].AddStacks(StartPos(), moneyEach, count, rest, places, true);
}

void BaseChipController::SetBet(SpotId spot, Decimal money) {
  // A lower amount is never made by taking single chips off. From 50 to 30, all chips go back,
  // Take leaves the spot's money at 0, and the step below then finds 30 missing and lays it anew.
  if (money < (*this)[spot].Money()) {
    const bool piled = std::ranges::find(_pileMoves.clears, spot) != _pileMoves.clears.end();
    piled ? MoveListChipTo({spot}, true, false) : MoveChipToUser({spot}, false);
    (*this)[spot].ClearAmount();
  }
  if (const Decimal missing = money - (*this)[spot].Money(); missing > 0) AddChipBet(spot, missing);
}

void BaseChipController::MoveBet(SpotId from, SpotId to) {
  // The target is filled before the source is emptied, since Take sets the source's money to 0.
  BetSpot& source = (*this)[from];
  (*this)[to].Add(PositionOf(source.Place()), source.Money());
  Remove(source.Take());
}

double BaseChipController::AddChipWin(SpotId spot, Decimal winMoney, bool sounds) {
  return (*this)[spot].Pay(DealerPos(), winMoney, sounds);
}

double BaseChipController::AddChipWinStack(SpotId spot, Decimal money) {
  return (*this)[spot].PayStack(DealerPos(), money);
}

Spots BaseChipController::CountOff(const Spots& spots, bool isUser, bool isWinChip) {
  Spots others;
  for (const SpotId spot : spots) {
    const auto counted = _pileMoves.counted.find(spot);
    if (counted == _pileMoves.counted.end()) {
      others.push_back(spot);
      continue;
    }
    const PileMoves::Count& count = counted->second;
    // Taken spot by spot, so that each runs its count over its own seconds. The winnings flag only
    // holds on the way to the player.
    CountOffTo(Take({spot}), isUser ? StartPos() : DealerPos(), isUser && isWinChip,
               isUser ? count.toPlayer : count.toDealer);
  }
  return others;
}

Spots BaseChipController::LeaveAtOwnPace(const Spots& spots, bool isUser, bool isWinChip) {
  const std::map<SpotId, FlightPace>& own =
      isUser ? _pileMoves.ownToPlayer : _pileMoves.ownToDealer;
  Spots others;
  // Spots are grouped by equal pace, so two spots at one pace leave in a single call, while a
  // third at another pace gets its own.
  std::vector<std::pair<FlightPace, Spots>> paced;
  for (const SpotId spot : spots) {
    const auto found = own.find(spot);
    if (found == own.end()) {
      others.push_back(spot);
      continue;
    }
    const auto same = std::ranges::find(paced, found->second, &std::pair<FlightPace, Spots>::first);
    (same == paced.end() ? paced.emplace_back(found->second, Spots{}).second : same->second)
        .push_back(spot);
  }
  for (const auto& [pace, together] : paced) {
    LeaveAtPace(Take(together), isUser ? StartPos() : DealerPos(), isUser && isWinChip, pace);
  }
  return others;
}

double BaseChipController::MoveChipToUser(const Spots& all, bool isWinChip) {
  // Each step takes the chips of the spots it handles and passes on only the others, so no spot is
  // sent off twice.
  const Spots spots = LeaveAtOwnPace(CountOff(all, true, isWinChip), true, isWinChip);
  MoveListChipTo(Piled(spots, _pileMoves.toPlayer, true), true, isWinChip);
  const ChipList swept = Take(Piled(spots, _pileMoves.toPlayer, false));
  // A table with a spread pace reports no extra time, however many chips it sends.
  if (const auto spread = GetPace().toPlayer) {
    SpreadTo(swept, StartPos(), isWinChip, *spread * _speed);
    return 0;
  }
  return MoveListChipToUser(swept, isWinChip, 1);
}

double BaseChipController::MoveListChipToUser(const ChipList& chips, bool isWinChip, double time) {
  // Only the usual pace leaves a large pile half a second more for every thirty chips.
  const double extra = time == 1 ? 0.5 * static_cast<double>(chips.size() / 30) : 0;
  // The division is between whole numbers: 29 chips add nothing, 65 chips add 2 * 0.5 = 1 second.
  SweepTo(chips, StartPos(), isWinChip, time + extra);
  return extra;
}

void BaseChipController::MoveChipToDealer(const Spots& all) {
  const Spots spots = LeaveAtOwnPace(CountOff(all, false, false), false, false);
  MoveListChipTo(Piled(spots, _pileMoves.toDealer, true), false, false);
  const ChipList swept = Take(Piled(spots, _pileMoves.toDealer, false));
  if (const auto spread = GetPace().toDealer)
    return SpreadTo(swept, DealerPos(), false, *spread * _speed, 1, false);
  SweepTo(swept, DealerPos(), false, 1, true);
}

double BaseChipController::MoveListChipTo(const Spots& spots, bool isUser, bool isWinMoney) {
  if (spots.empty()) return 0;
  return MoveChipsToTargetPos(Take(spots), isUser ? StartPos() : DealerPos(), isUser && isWinMoney,
                              _pileMoves.heardOnce, _pileMoves.throttled);
}

void BaseChipController::ClearBets(const Spots& spots) {
  // With a clearing sweep set, the spots' own ways of leaving in _pileMoves are passed over.
  if (const auto sweep = GetPace().clearSweep)
    return SpreadTo(Take(spots), StartPos(), false, *sweep, 2, false);
  MoveChipToUser(spots, false);
}

void BaseChipController::MoveAllChipToUser(bool isWinChip) {
  MoveHeapTo(TakeAll(), StartPos(), isWinChip);
}

void BaseChipController::MoveAllChipToDealer() {
  MoveHeapTo(TakeAll(), DealerPos(), false, false);
}

void BaseChipController::MoveAllChipToDealerTogether(double flight) {
  SendTogether(TakeAll(), DealerPos(), flight);
}

void BaseChipController::Reset() {
  // Sequences stop first, so that a jackpot show waiting between two stacks does not lay more
  // chips on the cleared table.
  StopSequences();
  Remove(TakeAll());
  // Needed besides Take, which leaves the amount written on a spot that keeps it.
  for (auto& [id, spot] : _spots) spot.ClearAmount();
}

void BaseChipController::BetJackPot() {
  AddChipInto(StartPos(), PositionOf(_jackPotPos), GameSetting::JackpotBetMoney);
}

Sequence BaseChipController::AddChipJackPot(JackpotHand hand, Decimal money) {
  const JackpotShow show = GetJackpotShow(hand, money);
  const std::vector<Vec2> places = WinPositions();
  // A share of 0.5 fills 10 of the 20 places, and a share above 1 counts as 1. At a count of 0 the
  // loop does not run, so money is never divided by it.
  const int count = static_cast<int>(std::min(show.share, 1.0) * places.size());
  for (int i = 0; i < count; ++i) {
    const ChipList stack = AddChip(PositionOf(_jackPotPos), places[i], (money / count).Truncate(),
                                   0, MAX_CHIP_PER_POS);
    for (ChipItem* chip : stack) chip->GetNode().Set("jackpot", true);
    _listChipJackPot.insert(_listChipJackPot.end(), stack.begin(), stack.end());
    co_await Wait(show.interval * _speed);
  }
}

Sequence BaseChipController::MoveJackpotChip(double time) {
  // The exchange empties the list as the chips set off, so a second call has none of them to send.
  const double extra = MoveListChipToUser(std::exchange(_listChipJackPot, {}), true, time);
  co_await Wait(extra * _speed);
}

ChipList BaseChipController::Take(const Spots& spots) {
  ChipList chips;
  for (const SpotId spot : spots) {
    const ChipList taken = (*this)[spot].Take();
    chips.insert(chips.end(), taken.begin(), taken.end());
  }
  return chips;
}

Spots BaseChipController::Piled(const Spots& spots, const Spots& piled, bool wanted) {
  Spots chosen;
  for (const SpotId spot : spots) {
    if ((std::ranges::find(piled, spot) != piled.end()) == wanted) chosen.push_back(spot);
  }
  return chosen;
}

ChipList BaseChipController::TakeAll() {
  // The returned lists are dropped because ChipsOnTable supplies the result; the call is there to
  // clear each spot's record of its chips and money.
  for (auto& [id, spot] : _spots) spot.Take();
  _listChipJackPot.clear();
  return ChipsOnTable();
}

// A heap that fills its area from the front row back, every other row set off by half a place.
std::vector<Vec2> BaseChipController::WinPositions() const {
  const Vec2 size = _winArea.Size();
  const Vec2 corner = PositionOf(_winArea) - size * 0.5;
  std::vector<Vec2> places;
  for (int row = 0; row < WIN_ROWS; ++row) {
    for (int column = 0; column < WIN_COLUMNS; ++column) {
      // With a width of 90 the step is 90 / 4.5 = 20: even rows stand at 0 to 80, odd rows at 10
      // to 90, so the shifted rows still end at the area's edge. The order matters, as the jackpot
      // fills the places from the first on.
      places.push_back(corner + Vec2{size.x * (column + row % 2 * 0.5) / (WIN_COLUMNS - 0.5),
                                     size.y * row / (WIN_ROWS - 1)});
    }
  }
  return places;
}

}  // namespace quenby
