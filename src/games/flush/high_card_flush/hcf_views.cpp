#include "games/flush/high_card_flush/hcf_views.h"

#include "games/flush/high_card_flush/hcf_pay_tables.h"

namespace quenby {
namespace {

using enum HighCardFlushBettingPhase;
using enum HighCardflushVariant;
using enum MisStudFlushRushWinType;

constexpr double DEAL_GAP = 0.08;
constexpr double FLIP_GAP = 0.12;

// The pays of the Flush Rush rows, in the order of their types.
PayTable<MisStudFlushRushWinType> RowsOf(FlushRushPayList straightFlush, FlushRushPayList flush) {
  return {{StraightFlush7, straightFlush[0]},
          {StraightFlush6, straightFlush[1]},
          {StraightFlush5, straightFlush[2]},
          {StraightFlush4, straightFlush[3]},
          {Flush7, flush[0]},
          {Flush6, flush[1]},
          {Flush5, flush[2]},
          {Flush4, flush[3]}};
}

}  // namespace

HighCardFlushChipController::HighCardFlushChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {XTra, "xtraSpot"},
                                 {FlushBet, "flushSpot"},
                                 {StraightFlushBet, "straightFlushSpot"},
                                 {AllOrNothing, "allOrNothingSpot"},
                                 {SecondChance, "secondChanceSpot"},
                                 {SameSuit, "sameSuitSpot"},
                                 {Raise, "raiseSpot"},
                                 {FlushRushRaise1, "rush1Spot"},
                                 {FlushRushRaise2, "rush2Spot"}}) {}

HighCardFlushCardController::HighCardFlushCardController(Node scene)
    : BaseCardController(scene),
      _userRow(scene.Find("userCards")),
      _dealerRow(scene.Find("dealerCards")),
      _boardRow(scene.Find("boardCards")) {
  _sweepGap = 0.25;
}

Sequence HighCardFlushCardController::DealRound(CardIds user, CardIds dealer, CardIds board,
                                                int shownCount) {
  _board.clear();  // the last round's went to the pot with the rest
  for (size_t i = 0; i < user.size(); ++i) {
    CardIds own(1, user[i]);
    co_await DealRow(_listUserCard, std::move(own), _userRow, DEAL_GAP);
    if (i >= dealer.size()) continue;
    CardIds house(1, dealer[i]);
    co_await DealRow(_listDealerCard, std::move(house), _dealerRow, DEAL_GAP);
  }
  if (!board.empty()) co_await DealRow(_board, std::move(board), _boardRow, DEAL_GAP);
  co_await Wait(0.2 * _speed);
  co_await ShowUserCards(shownCount);
}

Sequence HighCardFlushCardController::ShowUserCards(int count) {
  co_await FlipCards(Slice(_listUserCard, 0, static_cast<size_t>(count)), FLIP_GAP);
}

Sequence HighCardFlushCardController::ShowBoard(int count) {
  co_await FlipCards(Slice(_board, 0, static_cast<size_t>(count)), FLIP_GAP * 2);
}

Sequence HighCardFlushCardController::ShowDealerCards() {
  co_await FlipCards(_listDealerCard, FLIP_GAP);
}

void HighCardFlushCardController::MarkUser(const CardIds& ids, bool isWin) {
  MarkCards(_listUserCard + _board, ids, isWin);
}

void HighCardFlushCardController::MarkDealer(const CardIds& ids) {
  MarkCards(_listDealerCard + _board, ids, false);
}

HighCardFlushPayoutTable::HighCardFlushPayoutTable(PayoutPanelController& panel)
    : flushRush(panel, "Flush Rush",
                RowsOf(HCF_FLUSH_RUSH_STRAIGHT_FLUSH_PAYS, HCF_FLUSH_RUSH_FLUSH_PAYS),
                FlushRushRowName, "Other"),
      allOrNothing(
          panel, "All Or Nothing",
          {{MisStudAllOrNothingWinType::All, 30}, {MisStudAllOrNothingWinType::Nothing, 5}},
          [](MisStudAllOrNothingWinType type) {
            return type == MisStudAllOrNothingWinType::All ? "All one suit" : "Four suits";
          }),
      flush(panel, "Flush", HighCardFlushOptions::FlushPays().Chosen(), FlushName),
      straightFlush(panel, "Straight Flush", HCF_STRAIGHT_FLUSH_PAYS, StraightFlushName),
      secondChance(panel, "Second Chance", HCF_SECOND_CHANCE_PAYS,
                   [](int length) {
                     return length == 7 ? "7+ card straight flush" : StraightFlushName(length);
                   }),
      sameSuit(panel, "Same Suit",
               RowsOf(HCF_SAME_SUIT_STRAIGHT_FLUSH_PAYS, HCF_SAME_SUIT_FLUSH_PAYS),
               FlushRushRowName),
      xtra(panel, "X-Tra", HCF_XTRA_PAYS, FlushName) {
  xtra.LostItem().SetPayText("Push");
}

void HighCardFlushPayoutTable::SetVariant(HighCardflushVariant variant) {
  flushRush.SetActive(variant == FLUSH_RUSH);
  xtra.SetActive(variant == CHASE_THE_FLUSH);
}

std::string FlushName(int length) {
  return std::to_string(length) + " card flush";
}

std::string StraightFlushName(int length) {
  return std::to_string(length) + " card straight flush";
}

std::string FlushRushRowName(MisStudFlushRushWinType winType) {
  const int index = static_cast<int>(winType);
  constexpr int FLUSHES = static_cast<int>(Flush7);
  if (winType == Lose) return "Other";
  return index < FLUSHES ? StraightFlushName(7 - index) : FlushName(7 - (index - FLUSHES));
}

}  // namespace quenby
