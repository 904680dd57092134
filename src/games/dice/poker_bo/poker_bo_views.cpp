#include "games/dice/poker_bo/poker_bo_views.h"

#include <algorithm>

#include "games/dice/poker_bo/poker_bo_records.h"

namespace quenby {
namespace {

// A pair of sixes or better lights the hand as a win.
constexpr int WINNING_VALUE = 105;
constexpr double GAP_BETWEEN_CARDS = 0.5;
constexpr double FLIP_DELAY = 0.1;

}  // namespace

std::vector<BoardSlot> PokerBoBoardSlots() {
  std::vector<BoardSlot> slots;
  for (int number = 0; number < POKER_BO_SLOT_COUNT; ++number) {
    slots.push_back({SpotId(number), POKER_BO_SLOT_NAMES[number]});
  }
  return slots;
}

PokerBoChipController::PokerBoChipController(Node scene)
    : BaseChipController(scene, [] {
        SpotNames names;
        for (const BoardSlot& slot : PokerBoBoardSlots()) names.emplace_back(slot.spot, slot.name);
        return names;
      }()) {
  SetPace(Pace::WinsAsOnePile());
}

Sequence PokerBoChipController::AnimAddChipWin(SpotId spot, Decimal winMoney, Decimal betMoney) {
  constexpr double AFTER_STACK = 0.2;
  if (winMoney <= 0 || betMoney <= 0) co_return;
  const Decimal ratio = winMoney / betMoney;
  const int stacks =
      ratio == 1 ? 1
                 : static_cast<int>(std::clamp<int64_t>(ratio.Floor().ToInt64(), 1, WIN_PLACES));
  for (int stack = 0; stack < stacks; ++stack) {
    AddChipWinStack(spot, winMoney / stacks);
    co_await Wait(AFTER_STACK * _speed);
  }
}

// Each card turns up a moment after it lands, while the next is on its way.
Sequence PokerBoCardController::AnimStartGame(CardIds ids) {
  const std::vector<Node> places = PlacesOf(_row);
  for (const int id : ids) {
    CardView& card = DealCard(id, places.at(_listUserCard.size()));
    _listUserCard.push_back(&card);
    After((_timeCardMove + FLIP_DELAY) * _speed, [&card] { card.AnimFlipCard(); });
    co_await Wait(GAP_BETWEEN_CARDS * _timeCardMove * _speed);
  }
}

// The cards dim a tenth apart; a moment later those that make the hand light a fifth apart.
Sequence PokerBoCardController::ShowHighestCardPlayer(CardHand hand) {
  constexpr double DIM_GAP = 0.1, BEFORE_LIGHT = 0.2, LIGHT_GAP = 0.2;
  const bool isWin = hand.HandRank() > WINNING_VALUE;
  co_await DimThenFrame(_listUserCard, MakingCards(hand), isWin, DIM_GAP, BEFORE_LIGHT, LIGHT_GAP);
}

}  // namespace quenby
