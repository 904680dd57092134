/*
 * Rolls three dice, finds the slots they win and settles the stakes against them. One win test,
 * run over the slot numbers in turn, gives the winning slots; a separate factor lookup then prices
 * a staked winner without testing it again. Both read a slot's face or total from its distance to
 * the first slot of its group, so the enum's order is part of the rules.
 */
#include "games/dice/sicbo/sicbo_server.h"

#include <algorithm>
#include <numeric>

#include "table/rules/dice.h"

namespace quenby {
namespace {

using enum SicboBetSlotType;

int Offset(SicboBetSlotType slot, SicboBetSlotType first) {
  return static_cast<int>(slot) - static_cast<int>(first);
}

bool Within(SicboBetSlotType slot, SicboBetSlotType first, SicboBetSlotType last) {
  return slot >= first && slot <= last;
}

int Total(const SicboDice& dice) {
  return std::accumulate(dice.begin(), dice.end(), 0);
}

// The pays of the totals from 4 to 10; 11 to 17 mirror them.
constexpr int TOTAL_FACTORS[] = {62, 31, 18, 12, 8, 7, 6};

int FixedFactor(SicboBetSlotType slot) {
  if (Within(slot, BIG, EVEN)) return 1;
  if (Within(slot, TRIPLE_1, TRIPLE_6)) return 180;
  if (slot == TRIPLE_ANY) return 31;
  if (Within(slot, DOUBLE_1, DOUBLE_6)) return 11;
  if (Within(slot, TOTAL_4, TOTAL_17)) {
    const int total = Offset(slot, TOTAL_4) + 4;
    // Mirrored totals add up to 21, so 15 folds onto 6 and takes the third pay, 18.
    return TOTAL_FACTORS[std::min(total, 21 - total) - 4];
  }
  if (Within(slot, COMB_1_2, COMB_5_6)) return 6;
  return 1;  // no slot of its own
}

// The groups are not exclusive: 4-4-4 wins big, even, triple 4, any triple, double 4, total 12 and
// dice 4.
bool Wins(SicboBetSlotType slot, const SicboDice& dice) {
  const int total = Total(dice);
  const auto count = [&dice](int face) {
    return SicboServer::CountDiceAppearTimesInListDice(dice, face);
  };
  switch (slot) {
    case BIG:
      return total >= 11 && total <= 17;
    case SMALL:
      return total >= 4 && total <= 10;
    case ODD:
      return total % 2 == 1;
    case EVEN:
      return total % 2 == 0;
    default:
      break;
  }
  if (Within(slot, TRIPLE_1, TRIPLE_6)) return count(Offset(slot, TRIPLE_1) + 1) == 3;
  if (slot == TRIPLE_ANY) return dice[0] == dice[1] && dice[1] == dice[2];
  if (Within(slot, DOUBLE_1, DOUBLE_6)) return count(Offset(slot, DOUBLE_1) + 1) >= 2;
  if (Within(slot, TOTAL_4, TOTAL_17)) return total == Offset(slot, TOTAL_4) + 4;
  if (Within(slot, COMB_1_2, COMB_5_6)) {
    const auto [low, high] = SicboCombinationFaces(slot);
    return count(low) > 0 && count(high) > 0;
  }
  if (Within(slot, DICE_1, DICE_6)) return count(Offset(slot, DICE_1) + 1) > 0;
  return false;
}

}  // namespace

// A name's index is its slot's number, which SicboBoardSlots relies on, so names must be pushed in
// enum order. The list is built on the first call and shared afterwards.
const std::vector<std::string>& SicboSlotNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list{"big", "small", "odd", "even"};
    const auto faces = [&list](const char* kind) {
      for (int face = 1; face <= Dice::FACES; ++face) list.push_back(kind + std::to_string(face));
    };
    faces("triple");
    list.emplace_back("anytriple");
    faces("double");
    for (int total = 4; total <= 17; ++total) list.push_back("total" + std::to_string(total));
    for (int comb = 0; comb <= Offset(COMB_5_6, COMB_1_2); ++comb) {
      const auto [low, high] =
          SicboCombinationFaces(static_cast<SicboBetSlotType>(static_cast<int>(COMB_1_2) + comb));
      list.push_back("comb" + std::to_string(low) + std::to_string(high));
    }
    faces("dice");
    return list;
  }();
  return names;
}

std::pair<int, int> SicboCombinationFaces(SicboBetSlotType slot) {
  int rest = Offset(slot, COMB_1_2);
  // Each lower face owns a run of pairs, and whole runs are skipped until the offset falls inside
  // one. Offset 6 passes the five pairs of face 1 and leaves 1, which gives 2 and 4.
  for (int low = 1; low < Dice::FACES; ++low) {
    const int highs = Dice::FACES - low;
    if (rest < highs) return {low, low + 1 + rest};
    rest -= highs;
  }
  return {0, 0};
}

int SicboServer::CountDiceAppearTimesInListDice(const SicboDice& dice, int face) {
  return static_cast<int>(std::ranges::count(dice, face));
}

int SicboServer::GetMoneyWinFactorOfBetSlot(SicboBetSlotType slot, const SicboDice& dice) {
  if (!Within(slot, DICE_1, DICE_6)) return FixedFactor(slot);
  const int shown = CountDiceAppearTimesInListDice(dice, Offset(slot, DICE_1) + 1);
  // No match also falls to 2, so ask only for a slot that has won, as RequestStartGame does.
  return shown == 3 ? 12 : shown == 1 ? 1 : 2;
}

// Odd and even never win together, so the order of the slots is the order of the wins.
std::vector<SicboBetSlotType> SicboServer::GetListBetSlotWinFromDices(const SicboDice& dice) {
  std::vector<SicboBetSlotType> slots;
  for (int number = 0; number < SICBO_SLOT_COUNT; ++number) {
    const auto slot = static_cast<SicboBetSlotType>(number);
    if (Wins(slot, dice)) slots.push_back(slot);
  }
  return slots;
}

void SicboServer::RequestStartGame(const Stakes& stakes) {
  if (!ResetStartGame(stakes)) return;
  SicboRollResult result;
  for (int& die : result.dice) die = Dice::Roll();
  result.winningSlots = GetListBetSlotWinFromDices(result.dice);
  for (const SpotId spot : stakes.Spots()) {
    // A spot's index is the slot number, as SicboBoardSlots assigns it.
    const auto slot = static_cast<SicboBetSlotType>(spot.index);
    if (std::ranges::count(result.winningSlots, slot) == 0) {
      _round.Lose(spot);
      continue;
    }
    // A stake of 10 on dice 2 wins 20 when 2-2-5 is rolled.
    const Decimal win = _round.StakeOn(spot) * GetMoneyWinFactorOfBetSlot(slot, result.dice);
    _round.Settle(spot, win);
    result.winMoney[slot] = win;
  }
  // The client hears last, once the round is finished, so the result it gets is complete.
  _round.Finish();
  _client.AnimResult(result);
}

}  // namespace quenby
